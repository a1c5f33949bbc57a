// The player's lasting facts. Every access goes to the store, and a first read stores the default.
#pragma once

#include <string>

namespace quillory {

class PlayerProfile {
 public:
  static int Coins();
  static void SetCoins(int coins);
  static std::string PlayerName();
  static void SetPlayerName(const std::string& name);
  static int AvatarIndex();
  static void SetAvatarIndex(int index);
  // The sprite of the player's avatar, and of anybody's.
  static std::string AvatarName() { return AvatarNameOf(AvatarIndex()); }
  static std::string AvatarNameOf(int index);

  static bool IsShowRateUS();
  static void SetIsShowRateUS(bool show);
  static int RateUsShowAt();
  static void SetRateUsShowAt(int count);
  static int RateUsCout();
  static void SetRateUsCout(int count);

  // How many more times the Pipquest set-up screen, and its rules page, open by themselves.
  static int pipquestScreenShowCount();
  static void SetPipquestScreenShowCount(int count);
  static int pipquestRulesShowCount();
  static void SetPipquestRulesShowCount(int count);

  static bool isProfileInit();
  static void SetIsProfileInit(bool done);
  static bool IsShowPrivacy();
  static void SetIsShowPrivacy(bool show);

  // Kept for this run only, to hand choices from one scene to the next.
  static bool& IsFriendMode();
  static bool& IsCreateRoom();
  static std::string& RoomCode();  // "" for none.
  static bool& IsComingFromSplash();
};

}  // namespace quillory
