/*
 * Gives typed access to the player's facts in LocalStorage::Instance(), and to a few choices that
 * live in memory for this run. Most getters go through a GetOrStore call, so after the first read
 * the key exists with its default. Nothing is cached here, so a value that is set shows in the
 * next read.
 */
#include "base/player_profile.h"

#include "base/local_storage.h"
#include "engine/app.h"
#include "engine/text.h"

namespace quillory {
namespace {

using Keys = LocalStorageKeys;

// Matters only while COINS is missing. Once the first read has stored it, a change here no longer
// reaches that player.
constexpr int kStartingCoins = 700;
// The name under which the answer is stored. With another text the old answer would not be found,
// and IsShowPrivacy would be true again.
constexpr const char* kPrivacyKey = "IsShowPrivacy";

// Never written to the store, so each run starts from these values.
struct ProfileOfThisRun {
  bool is_friend_mode = true;
  bool is_create_room = true;
  std::string room_code;
  bool is_coming_from_splash = false;
};

LocalStorage& Store() { return LocalStorage::Instance(); }

}  // namespace

// A balance of 0 is a stored value like any other and does not bring the starting coins back.
int PlayerProfile::Coins() { return Store().GetOrStoreInt(Keys::COINS, kStartingCoins); }
void PlayerProfile::SetCoins(int coins) { Store().SetInt(Keys::COINS, coins); }
// A name is one plain line of a length that can be typed, also one that an older version stored or that was written
// into the file by hand.
std::string PlayerProfile::PlayerName() { return PlainName(Store().GetOrStoreString(Keys::PLAYER_NAME, "Quillory")); }
// Cleaned before storing, and once more by PlayerName on reading.
void PlayerProfile::SetPlayerName(const std::string& name) { Store().SetString(Keys::PLAYER_NAME, PlainName(name)); }
// Starts at 1, which AvatarName turns into "UserIcon_01".
int PlayerProfile::AvatarIndex() { return Store().GetOrStoreInt(Keys::AVATAR_INDEX, 1); }
void PlayerProfile::SetAvatarIndex(int index) { Store().SetInt(Keys::AVATAR_INDEX, index); }

std::string PlayerProfile::AvatarNameOf(int index) {
  // Pads the number to two digits: 7 gives "UserIcon_07" and 12 gives "UserIcon_12".
  return (index < 10 ? "UserIcon_0" : "UserIcon_") + std::to_string(index);
}

// Booleans are stored as 1 or 0, so the default leaves a 1 under the key.
bool PlayerProfile::IsShowRateUS() { return Store().GetOrStoreBool(Keys::IS_RATEUS, true); }
void PlayerProfile::SetIsShowRateUS(bool show) { Store().SetBool(Keys::IS_RATEUS, show); }
int PlayerProfile::RateUsShowAt() { return Store().GetOrStoreInt(Keys::RATEUS_SHOW_AT, 1); }
void PlayerProfile::SetRateUsShowAt(int count) { Store().SetInt(Keys::RATEUS_SHOW_AT, count); }
int PlayerProfile::RateUsCout() { return Store().GetOrStoreInt(Keys::RATEUS_COUT, 0); }
void PlayerProfile::SetRateUsCout(int count) { Store().SetInt(Keys::RATEUS_COUT, count); }

// Starts at 3. Reading does not count it down; the new number has to be stored with the setter.
int PlayerProfile::pipquestScreenShowCount() { return Store().GetOrStoreInt(Keys::PIPQUEST_SCREEN_SHOW_COUNT, 3); }
void PlayerProfile::SetPipquestScreenShowCount(int count) { Store().SetInt(Keys::PIPQUEST_SCREEN_SHOW_COUNT, count); }
int PlayerProfile::pipquestRulesShowCount() { return Store().GetOrStoreInt(Keys::PIPQUEST_RULES_SHOW_COUNT, 2); }
void PlayerProfile::SetPipquestRulesShowCount(int count) { Store().SetInt(Keys::PIPQUEST_RULES_SHOW_COUNT, count); }

// Unlike its neighbours this read stores nothing: a missing key means false and stays missing.
bool PlayerProfile::isProfileInit() { return Store().GetBoolOrDefault(Keys::IS_PROFILE_INIT); }
void PlayerProfile::SetIsProfileInit(bool done) { Store().SetBool(Keys::IS_PROFILE_INIT, done); }
bool PlayerProfile::IsShowPrivacy() { return Store().GetOrStoreBool(kPrivacyKey, true); }
void PlayerProfile::SetIsShowPrivacy(bool show) { Store().SetBool(kPrivacyKey, show); }

// These four return references into the shared state, so callers set a choice by assigning to the
// result.
bool& PlayerProfile::IsFriendMode() { return State<ProfileOfThisRun>().is_friend_mode; }
bool& PlayerProfile::IsCreateRoom() { return State<ProfileOfThisRun>().is_create_room; }
std::string& PlayerProfile::RoomCode() { return State<ProfileOfThisRun>().room_code; }
bool& PlayerProfile::IsComingFromSplash() { return State<ProfileOfThisRun>().is_coming_from_splash; }

}  // namespace quillory
