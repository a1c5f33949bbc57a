/*
 * Converts between a clock's UTC milliseconds and local seconds through GLib's time zones. The
 * zone is looked up again in each call, so one that the clock changes counts from the next call
 * on.
 */
#include "platform/local_time.h"

#include <glib.h>

#include "engine/clock.h"
#include "engine/handle.h"

namespace quillory {
namespace {

constexpr std::int64_t kMillisPerSecond = 1000;

Handle<GTimeZone, g_time_zone_unref> ZoneOf(const Clock& clock) {
  const std::string name = clock.TimeZone();
  GTimeZone* named = name.empty() ? nullptr : g_time_zone_new_identifier(name.c_str());
  // A name that GLib cannot load gives null, and then the system's own zone stands in.
  return Handle<GTimeZone, g_time_zone_unref>(named ? named : g_time_zone_new_local());
}

}  // namespace

std::chrono::seconds UtcOffset(const Clock& clock) {
  const auto zone = ZoneOf(clock);
  const int interval =
      g_time_zone_find_interval(zone.get(), G_TIME_TYPE_UNIVERSAL, clock.UtcMillis() / kMillisPerSecond);
  return std::chrono::seconds(g_time_zone_get_offset(zone.get(), interval));
}

std::chrono::local_seconds LocalNow(const Clock& clock) {
  return std::chrono::local_seconds(std::chrono::seconds(clock.UtcMillis() / kMillisPerSecond) + UtcOffset(clock));
}

std::int64_t ToUtcMillis(std::chrono::local_seconds time, const Clock& clock) {
  const auto zone = ZoneOf(clock);
  gint64 local = time.time_since_epoch().count();
  // May move `local` out of a skipped hour, so it has to run before the subtraction. For a
  // repeated hour, the standard-time reading is taken.
  const int interval = g_time_zone_adjust_time(zone.get(), G_TIME_TYPE_STANDARD, &local);
  return (local - g_time_zone_get_offset(zone.get(), interval)) * kMillisPerSecond;
}

}  // namespace quillory
