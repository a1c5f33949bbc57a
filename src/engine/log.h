// The current device's log.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace quillory {

enum class LogLevel {
  Info,
  Warning,
  Error,
  // A mistake in the program or its assets. The game plays on; tests and the simulator fail.
  Fault,
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes warnings and worse to standard error.
void LogToStandardError(LogLevel level, std::string_view message);

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }
inline void LogFault(std::string_view message) { Log(LogLevel::Fault, message); }

void LogEscapedException(std::string_view where, const std::exception& error);

// Runs `work`; an exception that escapes it is logged as a fault of `where`, and the caller goes on.
template <class Name, class Work>
void Guarded(const Name& where, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogEscapedException(where, error);
  }
}

}  // namespace quillory
