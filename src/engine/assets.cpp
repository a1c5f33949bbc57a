/*
 * Indexes art and resource files by name at construction and reads their contents only on demand.
 * A sprite name maps to a function that yields SVG text, so files and drawn sprites share one
 * lookup; FindSprite parses the size once and keeps it, while SpriteSource calls the function anew
 * each time.
 */
#include "engine/assets.h"

#include <charconv>
#include <stdexcept>

#include "engine/files.h"

namespace quillory {
namespace fs = std::filesystem;
namespace {

// Reading three numbers off the root tag spares a device without a window from parsing any SVG.
float RootAttribute(std::string_view svg, const std::string& name) {
  const size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return 0;
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  // The leading space keeps a search for width from matching the end of stroke-width.
  const std::string lead = " " + name + "=\"";
  const size_t at = tag.find(lead);
  float value = 0;
  // Parsing stops at the first character that is no part of a number, so "120px" gives 120; a
  // missing attribute leaves 0.
  if (at != std::string_view::npos) std::from_chars(tag.data() + at + lead.size(), tag.data() + tag.size(), value);
  return value;
}

}  // namespace

Assets::Assets(fs::path root) : root_(std::move(root)) {
  if (!fs::is_directory(root_ / "art")) throw std::runtime_error("no assets found in " + root_.string());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / "art")) {
    if (entry.path().extension() != ".svg") continue;
    DefineSprite(entry.path().stem(), [path = entry.path()] { return ReadFile(path).value_or(""); });
  }
  AddResourceFolder(root_ / "resources");
}

void Assets::DefineSprite(const std::string& name, std::function<std::string()> draw) {
  // The first definition of a name holds, so the art files found by the constructor win over later
  // calls.
  sprites_.try_emplace(name, SpriteEntry{std::move(draw)});
}

const SpriteInfo* Assets::FindSprite(std::string_view name) {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) return nullptr;
  std::optional<SpriteInfo>& info = found->second.info;
  if (!info) {
    const std::string svg = found->second.source();
    info = SpriteInfo{{RootAttribute(svg, "width"), RootAttribute(svg, "height")}, RootAttribute(svg, "data-slice")};
  }
  // A sprite without a positive size counts as not found, yet its info is kept, so its source is
  // not read again for it.
  return info->size.x > 0 && info->size.y > 0 ? &*info : nullptr;
}

std::string Assets::SpriteSource(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? "" : found->second.source();
}

const fs::path* Assets::FindResource(std::string_view name) const {
  const auto found = resources_.find(name);
  return found == resources_.end() ? nullptr : &found->second;
}

std::optional<std::string> Assets::ReadResource(std::string_view name) const {
  const fs::path* path = FindResource(name);
  return path ? ReadFile(*path) : std::nullopt;
}

void Assets::AddResourceFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    fs::path name = entry.path().lexically_relative(folder);
    resources_[name] = entry.path();
    // Sounds/a.ogg is found as "Sounds/a.ogg" and as "Sounds/a". The full name goes in first
    // because replace_extension changes name itself.
    resources_.try_emplace(name.replace_extension(), entry.path());
  }
}

}  // namespace quillory
