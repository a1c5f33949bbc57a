// So many at once, then one each interval: what a client, an address or the whole server may do that it must not do
// without end. An allowance is whole from a moment on, and each one spent moves that moment an interval later.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace quillory::net {

class Allowance {
 public:
  using Span = std::chrono::microseconds;

  // 0 when one may be spent now.
  Span Wait(Span now, int burst, Span interval) const;
  void Spend(Span now, Span interval) { paid_off_ = std::max(paid_off_, now) + interval; }
  // Spends one if one may be spent now.
  bool TrySpend(Span now, int burst, Span interval);
  bool IsWhole(Span now) const { return paid_off_ <= now; }

 private:
  Span paid_off_{};
};

// An allowance for each address and one for all of them together. The addresses share a table of fixed size, by a
// keyed hash, so that requests from made-up addresses cost no memory; an address that shares its place with a busy
// one shares its allowance too.
class AddressAllowances {
 public:
  struct Rate {
    int burst = 1;
    Allowance::Span interval{};
  };

  AddressAllowances(Rate each, Rate all);

  // Spends one of the address's and one of all, if both may be spent now.
  bool TrySpend(std::uint32_t address, Allowance::Span now);

 private:
  static constexpr std::size_t kPlaces = 4096;

  Rate each_, all_;
  std::uint64_t key_;
  std::array<Allowance, kPlaces> by_place_{};
  Allowance of_all_;
};

}  // namespace quillory::net
