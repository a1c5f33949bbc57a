// Util: time stamps and the time zone.
#pragma once

#include <chrono>
#include <cstdint>

namespace quillory::Util {

// A date and time in ticks of 100 ns. It knows no time zone.
using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

// Whole seconds since 1970-01-01 00:00:00, rounded toward zero.
constexpr std::int64_t ToUnixTimestamp(DateTime dt) { return dt.time_since_epoch() / std::chrono::seconds(1); }
constexpr DateTime FromUnixTimestamp(std::int64_t timestamp) { return DateTime(std::chrono::seconds(timestamp)); }

// The hours that the device's clock is ahead of UTC now, rounded to one decimal.
double GetTimeZone();

}  // namespace quillory::Util
