#include "net/allowance.h"

#include <random>

namespace quillory::net {

Allowance::Span Allowance::Wait(Span now, int burst, Span interval) const {
  return std::max(Span{}, paid_off_ - now - (burst - 1) * interval);
}

bool Allowance::TrySpend(Span now, int burst, Span interval) {
  if (Wait(now, burst, interval) > Span{}) return false;
  Spend(now, interval);
  return true;
}

AddressAllowances::AddressAllowances(Rate each, Rate all)
    : each_(each), all_(all), key_(std::random_device()() | std::uint64_t{std::random_device()()} << 32 | 1) {}

bool AddressAllowances::TrySpend(std::uint32_t address, Allowance::Span now) {
  // Multiplying by an odd secret and keeping the top bits spreads addresses that an outsider cannot line up.
  constexpr int kPlaceBits = 12;
  static_assert(std::size_t{1} << kPlaceBits == kPlaces);
  Allowance& place = by_place_[(address * key_) >> (64 - kPlaceBits)];
  if (place.Wait(now, each_.burst, each_.interval) > Allowance::Span{}) return false;
  if (!of_all_.TrySpend(now, all_.burst, all_.interval)) return false;
  place.Spend(now, each_.interval);
  return true;
}

}  // namespace quillory::net
