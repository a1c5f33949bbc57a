#include "base/util_time.h"

#include <glib.h>

#include <cmath>
#include <memory>

#include "base/util.h"
#include "engine/app.h"
#include "engine/clock.h"

namespace quillory::Util {
namespace {

DateTime UtcNow() { return DateTime(std::chrono::milliseconds(App::Current().clock().UtcMillis())); }

}  // namespace

int CurrentUTCTimestamp() { return static_cast<int>(ToUnixTimestamp(UtcNow())); }

double GetTimeZone() {
  const std::string name = App::Current().clock().TimeZone();
  const std::unique_ptr<GTimeZone, decltype(&g_time_zone_unref)> zone(
      g_time_zone_new_identifier(name.empty() ? nullptr : name.c_str()), g_time_zone_unref);
  if (!zone) return 0;
  const int interval = g_time_zone_find_interval(zone.get(), G_TIME_TYPE_UNIVERSAL, ToUnixTimestamp(UtcNow()));
  constexpr double kSecondsInATenthOfAnHour = 360;
  return std::round(g_time_zone_get_offset(zone.get(), interval) / kSecondsInATenthOfAnHour) / 10;
}

}  // namespace quillory::Util
