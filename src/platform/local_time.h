// Between the moments of a clock and the calendar of its time zone.
#pragma once

#include <chrono>
#include <cstdint>

namespace quillory {

class Clock;

// How far local time is ahead of UTC now.
std::chrono::seconds UtcOffset(const Clock& clock);
std::chrono::local_seconds LocalNow(const Clock& clock);
// A time that a daylight-saving change skips or repeats gives a moment beside that change.
std::int64_t ToUtcMillis(std::chrono::local_seconds time, const Clock& clock);

}  // namespace quillory
