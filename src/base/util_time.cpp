/*
 * Turns the app clock's milliseconds into whole-second stamps, and the device's offset from UTC
 * into hours.
 */
#include "base/util_time.h"

#include <cmath>

#include "base/util.h"
#include "engine/app.h"
#include "engine/clock.h"
#include "platform/local_time.h"

namespace quillory::Util {
namespace {

DateTime UtcNow() { return DateTime(std::chrono::milliseconds(App::Current().clock().UtcMillis())); }

}  // namespace

int CurrentUTCTimestamp() { return static_cast<int>(ToUnixTimestamp(UtcNow())); }

double GetTimeZone() {
  constexpr double kSecondsInATenthOfAnHour = 360;
  // Rounds in tenths before dividing: 20700 seconds are 57.5 tenths, which become 58 and then 5.8
  // hours.
  return std::round(UtcOffset(App::Current().clock()).count() / kSecondsInATenthOfAnHour) / 10;
}

}  // namespace quillory::Util
