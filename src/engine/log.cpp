/*
 * Sends each message to the current app's log or, while there is no app, to standard error, which
 * leaves out Info. Escaped exceptions are logged as faults.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include "engine/app.h"

namespace quillory {

void LogToStandardError(LogLevel level, std::string_view message) {
  if (level != LogLevel::Info) std::fputs(fmt::format("quillory: {}\n", message).c_str(), stderr);
}

void Log(LogLevel level, std::string_view message) {
  if (App::HasCurrent()) return App::Current().log()(level, message);
  LogToStandardError(level, message);
}

void LogEscapedException(std::string_view where, const std::exception& error) {
  LogFault(fmt::format("exception in \"{}\": {}", where, error.what()));
}

}  // namespace quillory
