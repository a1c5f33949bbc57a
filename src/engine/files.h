// Whole files, read and replaced in one go.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file so that, whenever the process dies, the old bytes or the new are left. Makes the folder if need
// be. Throws std::runtime_error when it fails.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quillory
