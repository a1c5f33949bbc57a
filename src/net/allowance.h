// So many at once, then one each interval: what a client, an address or the whole server may do that it must not do
// without end. An allowance is whole from a moment on, and each one spent moves that moment an interval later.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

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

// A budget of so many a second, split evenly among shares: each share may spend its own part, and what a share leaves
// unspent goes to a pool that any busy share may draw from. So a flood that fills a few shares takes no more than their
// parts and what the others leave, and one spread over every share takes each share's part, but no more.
class SharedBudget {
 public:
  SharedBudget(int shares, double per_second, Allowance::Span burst);

  // Earns what the time since the last refill is worth: each share up to its burst, the rest into the pool.
  void Refill(Allowance::Span now);
  // Spends one of the share's own, or else one from the pool.
  bool TrySpend(int share);

 private:
  double per_share_per_microsecond_;
  double most_each_;
  double most_pooled_;
  std::vector<double> own_;
  double pooled_ = 0;
  Allowance::Span refilled_at_{};
};

}  // namespace quillory::net
