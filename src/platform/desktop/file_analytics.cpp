#include "platform/desktop/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/text.h"

namespace quillory {

void FileAnalytics::Poll() {
  if (const Action<bool> on_checked = std::exchange(on_checked_, nullptr)) on_checked(Append(""));
}

void FileAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  nlohmann::json line = {{"event", name}, {"utcMillis", App::Current().clock().UtcMillis()}};
  for (const auto& [key, value] : parameters) line["parameters"][key] = ValidUtf8(value);
  Append(line.dump() + '\n');
}

bool FileAnalytics::Append(std::string_view text) {
  std::error_code error;
  if (file_size(path_, error) >= kFullBytes && !error) {
    rename(path_, std::filesystem::path(path_).replace_extension("old.jsonl"), error);
    if (error) remove(path_, error);
  }
  std::ofstream file(path_, std::ios::app);
  if (!(file << text << std::flush)) LogWarning("cannot write " + path_.string());
  return file.good();
}

}  // namespace quillory
