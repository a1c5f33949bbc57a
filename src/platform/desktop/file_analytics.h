// Analytics that stay on the machine: one JSON object a line in analytics.jsonl. When that file is full it becomes
// analytics.old.jsonl, in place of the one before.
#pragma once

#include <filesystem>

#include "engine/app.h"
#include "platform/analytics.h"

namespace quillory {

class FileAnalytics final : public Analytics, public Poller {
 public:
  static constexpr std::uintmax_t kFullBytes = 256 * 1024;

  explicit FileAnalytics(const std::filesystem::path& data_folder) : path_(data_folder / "analytics.jsonl") {}

  void CheckDependencies(Action<bool> on_checked) override { on_checked_ = std::move(on_checked); }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void Poll() override;

 private:
  bool Append(std::string_view text);

  std::filesystem::path path_;
  Action<bool> on_checked_;
  bool is_left_alone_ = false;
};

}  // namespace quillory
