// The device's wall clock, which tests replace.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quillory {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t UtcMillis() const = 0;
  // Seconds of real time since any fixed moment; never set back, and running in the background too.
  virtual double SteadySeconds() const = 0;
  // A zone name such as "Europe/Berlin", or "" for the zone that the system is set to.
  virtual std::string TimeZone() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t UtcMillis() const override {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  }
  double SteadySeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  std::string TimeZone() const override { return ""; }
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  std::int64_t UtcMillis() const override { return epoch_millis_ + ElapsedMillis(); }
  double SteadySeconds() const override { return elapsed_; }
  std::string TimeZone() const override { return zone_; }

  void Advance(double seconds) { elapsed_ += seconds; }
  void SetUtcMillis(std::int64_t millis) { epoch_millis_ = millis - ElapsedMillis(); }
  void SetTimeZone(std::string zone) { zone_ = std::move(zone); }

 private:
  std::int64_t ElapsedMillis() const { return static_cast<std::int64_t>(elapsed_ * 1000); }

  std::int64_t epoch_millis_ = 0;
  double elapsed_ = 0;
  std::string zone_ = "UTC";
};

}  // namespace quillory
