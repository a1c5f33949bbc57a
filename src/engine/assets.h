// The art and the resources that ship with the program. Devices in one process may share them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace quillory {

// What the root element of a sprite's SVG says.
struct SpriteInfo {
  Vec2 size;        // `width` and `height`, in canvas units.
  float slice = 0;  // `data-slice`: the border that keeps its size when the sprite is stretched.
};

class Assets {
 public:
  // Throws std::runtime_error when the folder holds no assets.
  explicit Assets(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // A sprite is a file art/**/NAME.svg, or SVG text that the program draws when it is first needed.
  void DefineSprite(const std::string& name, std::function<std::string()> draw);
  const SpriteInfo* FindSprite(std::string_view name);
  std::string SpriteSource(std::string_view name) const;

  // A resource is a file under resources/, named by its path with or without the extension.
  const std::filesystem::path* FindResource(std::string_view name) const;
  std::optional<std::string> ReadResource(std::string_view name) const;
  // Adds the files of one more folder, such as the resources that the build makes.
  void AddResourceFolder(const std::filesystem::path& folder);

 private:
  struct SpriteEntry {
    std::function<std::string()> source;
    std::optional<SpriteInfo> info;
  };

  std::filesystem::path root_;
  std::map<std::string, SpriteEntry, std::less<>> sprites_;
  std::map<std::string, std::filesystem::path, std::less<>> resources_;
};

}  // namespace quillory
