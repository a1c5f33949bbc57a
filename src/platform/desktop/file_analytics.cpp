/*
 * Appends each event as a line of JSON, and renames the file once it is full. Poll answers the
 * dependency check by trying an append of nothing.
 */
#include "platform/desktop/file_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/text.h"
#include "platform/data_troubles.h"

namespace quillory {

void FileAnalytics::Poll() {
  // The callback is taken out before it runs, so it is answered once and may ask again.
  if (const Action<bool> on_checked = std::exchange(on_checked_, nullptr)) on_checked(Append(""));
}

void FileAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  nlohmann::json line = {{"event", name}, {"utcMillis", App::Current().clock().UtcMillis()}};
  // dump() throws on invalid UTF-8, so values are made valid first.
  for (const auto& [key, value] : parameters) line["parameters"][key] = ValidUtf8(value);
  Append(line.dump() + '\n');
}

// What stands in the file's place and is no regular file is left alone for the rest of the run.
bool FileAnalytics::Append(std::string_view text) {
  if (is_left_alone_) return false;
  std::error_code error;
  // Checked before writing, so the last line may take the file past kFullBytes.
  if (is_regular_file(path_, error) && file_size(path_, error) >= kFullBytes && !error) {
    rename(path_, std::filesystem::path(path_).replace_extension("old.jsonl"), error);
    if (error) remove(path_, error);
  }
  const std::optional<AppendFailure> failure = AppendToRegularFile(path_, text);
  if (!failure) return true;
  if (failure->isNoFile) {
    is_left_alone_ = true;
    LeaveAlone(path_, failure->why, CurrentDataTroubles());
  } else {
    LogWarning("cannot write " + path_.string() + ": " + failure->why);
  }
  return false;
}

}  // namespace quillory
