/*
 * Limits how often something may be done, either by the moment up to which an allowance is used up
 * or by a budget that refills with time. A request from an address needs one left both in its
 * place and in the common allowance. A shared budget grows only in Refill, so elapsed time counts
 * only once that has run.
 */
#include "net/allowance.h"

#include <algorithm>
#include <random>

namespace quillory::net {

// With a burst of 3 and an interval of 10 ms, three spent at time 0 put paid_off_ at 30 ms, so a
// fourth waits 30 - 0 - 20 = 10 ms.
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
  // This only looks. The place is charged once the common allowance has agreed, so a refusal by
  // either costs neither.
  if (place.Wait(now, each_.burst, each_.interval) > Allowance::Span{}) return false;
  if (!of_all_.TrySpend(now, all_.burst, all_.interval)) return false;
  place.Spend(now, each_.interval);
  return true;
}

// 100 a second over 4 shares with a burst of 2 s lets each share hold 50 and the pool 200. The
// floor of 1 keeps a low rate spendable, as TrySpend takes whole units.
SharedBudget::SharedBudget(int shares, double per_second, Allowance::Span burst)
    : per_share_per_microsecond_(per_second / shares / 1e6),
      most_each_(std::max(1.0, per_second / shares * std::chrono::duration<double>(burst).count())),
      most_pooled_(most_each_ * shares),
      own_(static_cast<std::size_t>(shares), most_each_) {}

void SharedBudget::Refill(Allowance::Span now) {
  if (refilled_at_ == Allowance::Span{}) refilled_at_ = now;  // It starts whole, with nothing to lend.
  const auto elapsed = static_cast<double>(std::max(Allowance::Span{}, now - refilled_at_).count());
  refilled_at_ = now;
  const double earned = std::min(elapsed * per_share_per_microsecond_, most_each_);
  for (double& own : own_) {
    own += earned;
    // At a limit of 50, a share with 45 that earns 10 keeps 50 and passes 5 to the pool.
    if (own > most_each_) pooled_ += own - most_each_, own = most_each_;
  }
  pooled_ = std::min(pooled_, most_pooled_);
}

bool SharedBudget::TrySpend(int share) {
  double& own = own_[static_cast<std::size_t>(share)];
  if (own >= 1) return own -= 1, true;
  if (pooled_ >= 1) return pooled_ -= 1, true;
  return false;
}

}  // namespace quillory::net
