#include "engine/files.h"

#include <glib.h>

#include <memory>
#include <stdexcept>

namespace quillory {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  char* bytes = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &bytes, &length, nullptr)) return std::nullopt;
  const std::unique_ptr<char, decltype(&g_free)> owner(bytes, g_free);
  return std::string(bytes, length);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code reported_by_the_write;
  std::filesystem::create_directories(path.parent_path(), reported_by_the_write);
  GError* error = nullptr;
  if (g_file_set_contents_full(path.c_str(), bytes.empty() ? "" : bytes.data(), static_cast<gssize>(bytes.size()),
                               G_FILE_SET_CONTENTS_CONSISTENT, 0644, &error)) {
    return;
  }
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw std::runtime_error(error->message);
}

}  // namespace quillory
