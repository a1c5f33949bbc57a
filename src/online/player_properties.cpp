/*
 * Packs the own name, bet and avatar into network properties, and reads a player's properties back
 * into values within known limits. Reading mends each field by itself, so one bad value does not
 * cost the others.
 */
#include "online/player_properties.h"

#include <fmt/format.h>

#include <charconv>

#include "base/player_profile.h"
#include "engine/text.h"
#include "engine/widgets/sprite.h"
#include "online/network.h"
#include "online/payout.h"

namespace quillory {
namespace {

constexpr const char* kNameKey = "name";
constexpr const char* kBetKey = "coinValues";
constexpr const char* kAvatarKey = "avatarIndex";

constexpr int kLongestName = 64;       // Characters; the table always fits a message.
// Four such bets make 400,000,000. As 70 does not divide the limit, the highest bet that passes is
// 99,999,970.
constexpr int kMostBet = 100'000'000;  // A pot of these still fits an int.
constexpr int kFirstAvatar = 1;

std::string TextOf(const net::Player& player, const char* key) {
  const auto found = player.properties.find(key);
  if (found == player.properties.end()) return "";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

// 0 for what is no number.
int NumberOf(const net::Player& player, const char* key) {
  // Going through text also accepts a number sent as a string. A missing key or a number too big
  // for an int leaves 0, while "140x" reads as 140.
  const std::string text = TextOf(player, key);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

bool IsPossibleBet(int bet) { return bet >= kBetStep && bet <= kMostBet && bet % kBetStep == 0; }

void OnlinePlayerProperties::Publish(int bet) {
  Network::get().SetProperties({{kNameKey, FirstCharacters(PlayerProfile::PlayerName(), kLongestName)},
                                {kBetKey, bet},
                                {kAvatarKey, PlayerProfile::AvatarIndex()}});
}

OnlinePlayerProperties OnlinePlayerProperties::Of(const net::Player& player) {
  const int bet = NumberOf(player, kBetKey);
  const int avatar = NumberOf(player, kAvatarKey);
  // A bet of 100 leaves 30 when divided by 70, so it reads as 70.
  return {FirstCharacters(PlainLine(TextOf(player, kNameKey)), kLongestName), IsPossibleBet(bet) ? bet : kBetStep,
          SpriteExists(PlayerProfile::AvatarNameOf(avatar)) ? avatar : kFirstAvatar};
}

}  // namespace quillory
