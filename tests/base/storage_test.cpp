// The stores, and the profile and settings that live in them.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/json_local_storage.h"
#include "base/player_profile.h"
#include "base/settings.h"
#include "engine/files.h"
#include "engine/text.h"
#include "platform/data_troubles.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;

class Storage : public testing::Test {
 protected:
  static LocalStorage& store() { return LocalStorage::Instance(); }
  static std::string Registry() { return store().GetString("__KEYS"); }
  long LinesLogged(std::string_view words) const {
    return std::ranges::count_if(device.log(),
                                 [&](const std::string& line) { return line.find(words) != std::string::npos; });
  }

  sim::Device device{{.scene = ""}};
};

TEST_F(Storage, TheRegistryKeepsEachKeyOnceWithItsFirstTypeAcrossRuns) {
  store().DeleteAll();
  store().SetInt("COINS", 700);
  store().SetString("NAME", "Ann");
  store().SetBool("ON", true);
  store().SetFloat("COINS", 0.5f);
  EXPECT_EQ(store().GetIntOrDefault("ABSENT"), 0);
  EXPECT_EQ(Registry(), "COINS:int,NAME:string,ON:int");

  device.Restart();
  store().DeleteKey("NAME");
  EXPECT_THAT(Registry(), testing::StartsWith("COINS:int,ON:int"));
  EXPECT_FALSE(store().HasKey("NAME"));
  EXPECT_EQ(store().GetFloat("COINS"), 0.5f);
}

TEST_F(Storage, ADamagedRegistryStillComesUp) {
  Service<Preferences>().Set("__KEYS", "A:int,,bare,A:string,B:float:more");
  Service<Preferences>().Flush();
  device.Restart();
  store().SetInt("C", 1);
  EXPECT_THAT(Registry(), testing::StartsWith("A:int,B:float,"));
}

TEST_F(Storage, BoolsAndListsHaveTheirEncodings) {
  store().SetBool("flag", true);
  EXPECT_TRUE(store().GetBool("flag"));
  store().Increment("flag");
  EXPECT_FALSE(store().GetBool("flag")) << "only 1 is true";

  store().SetStringArray("list", {"a", "", "b"});
  EXPECT_EQ(store().GetString("list"), "a,,b");
  EXPECT_THAT(*store().GetStringArray("list"), ElementsAre("a", "", "b"));
  store().SetStringArray("list", {});
  EXPECT_EQ(store().GetStringArray("list"), std::nullopt);
}

TEST_F(Storage, SerializedDataIsJsonWhateverItHolds) {
  store().DeleteAll();
  store().SetInt("n", 7);
  store().SetFloat("f", 0.5f);
  store().SetString("say \"", "a\\b\n\"");
  EXPECT_EQ(store().GetSerializedDataJSON(), R"({ "n":7, "f":0.5, "say \"":"a\\b\n\"" })");
  EXPECT_TRUE(Json::accept(store().GetSerializeDataForHashJSON()));
}

TEST_F(Storage, TheProfileStoresItsDefaultsOnFirstReadAndOnlyTheyOutlastTheRun) {
  EXPECT_EQ(PlayerProfile::Coins(), 700);
  EXPECT_EQ(PlayerProfile::AvatarName(), "UserIcon_01");
  EXPECT_FALSE(PlayerProfile::isProfileInit());
  EXPECT_EQ(store().GetInt("COINS"), 700);
  EXPECT_FALSE(store().HasKey("IS_PROFILE_INIT"));

  PlayerProfile::SetCoins(0);
  PlayerProfile::SetAvatarIndex(10);
  PlayerProfile::SetIsShowPrivacy(false);
  PlayerProfile::RoomCode() = "1234";
  device.Restart();
  EXPECT_EQ(PlayerProfile::Coins(), 0);
  EXPECT_EQ(PlayerProfile::AvatarName(), "UserIcon_10");
  EXPECT_FALSE(PlayerProfile::IsShowPrivacy());
  EXPECT_EQ(PlayerProfile::RoomCode(), "");
}

TEST_F(Storage, SettingsStartSwitchedOnAndKeepWhatThePlayerChose) {
  EXPECT_TRUE(Settings::get().isGameMusic());
  EXPECT_EQ(Settings::get().RedPlayerName(), "Red");
  EXPECT_EQ(Settings::get().GetTextureId("Ann"), -1);
  Settings::get().SetIsGameMusic(false);
  Settings::get().SetPlayerNameOf(SeatColor::Red, "Ann");
  Settings::get().SetTextureId("Ann", 0);
  Settings::get().iAiCounrt = 3;

  device.Restart();
  EXPECT_FALSE(Settings::get().isGameMusic());
  EXPECT_TRUE(Settings::get().isGameSoundFX());
  EXPECT_EQ(store().GetString("RedPlayer"), "Ann");
  EXPECT_EQ(Settings::get().GetTextureId("Ann"), 0);
  EXPECT_EQ(Settings::get().iAiCounrt, 1);
}

// What the game itself stored, with one entry put in or changed by hand, raw JSON as it would be typed.
struct OddEntry {
  std::string key;
  std::string json;
  bool isRefused = false;
  int coins = 4321;
  std::string name = "Ann";
};

std::vector<OddEntry> OddEntries() {
  const std::string huge = Json(std::string(1 << 20, 'x')).dump();
  return {
      {"flag", "true"},
      {"IS_GAME_MUSIC", "false"},
      {"IS_GAME_MUSIC", R"("0")"},
      {"list", "[1, 2]", true},
      {"object", R"({"COINS": 9})", true},
      {"nothing", "null", true},
      {"COINS", "1099511627776", true, 700},
      {"COINS", "1e300", true, 700},
      {"COINS", "-1e300", true, 700},
      {"COINS", "-2147483649", true, 700},
      {"COINS", R"("lots")", true, 700},
      {"COINS", R"("12345")", false, 12345},
      {"COINS", "12345.0", false, 12345},
      {"COINS", "12345.5", false, 12345},
      {"COINS", R"(" -12e3 ")", false, -12000},
      {"PLAYER_NAME", "12345", false, 4321, "12345"},
      // A name is kept to what can be typed, which the menus lay out at once.
      {"PLAYER_NAME", huge, false, 4321, std::string(kLongestTypedLine, 'x')},
      {"junk", huge},
      {"", R"("no key")"},
      // A key that stands twice counts with its last value, here the real one.
      {"COINS", "5"},
      {"__KEYS", "5"},
      {"__KEYS", "[]", true},
      {"__KEYS", R"("COINS,::,:int,PLAYER_NAME:string:x,,,COINS:string")"},
  };
}

// The profile that a player made: coins, a name, music off and a language.
Json PlayedProfile(sim::Device& device) {
  PlayerProfile::SetCoins(4321);
  PlayerProfile::SetPlayerName("Ann");
  Settings::get().SetIsGameMusic(false);
  Service<Localization>().SetCurrentLanguage("French");
  return Json::parse(*ReadFile(device.folder() / "preferences.json"));
}

// Puts the entry first. Any entry of its key stays in too, except where it is the played one, so that a key can
// stand twice.
std::string WithEntry(Json profile, const OddEntry& entry) {
  if (entry.json != "5") profile.erase(entry.key);
  std::string text = profile.dump(1);
  return text.insert(1, Json(entry.key).dump() + ": " + entry.json + ",");
}

TEST_F(Storage, AnOddEntryCostsOnlyItsOwnKeyOverTwoStarts) {
  const Json played = PlayedProfile(device);
  const std::filesystem::path file = device.folder() / "preferences.json";
  const std::filesystem::path copy = device.folder() / "preferences.json.damaged-1";
  for (const OddEntry& entry : OddEntries()) {
    const std::string written = WithEntry(played, entry);
    WriteFileAtomically(file, written);
    for (int start = 1; start <= 2; ++start) {
      const std::string where = entry.key + ": " + entry.json.substr(0, 40) + ", start " + std::to_string(start);
      device.Restart();
      EXPECT_EQ(PlayerProfile::Coins(), entry.coins) << where;
      EXPECT_TRUE(PlayerProfile::PlayerName() == entry.name) << where;
      EXPECT_FALSE(Settings::get().isGameMusic()) << where;
      EXPECT_TRUE(Settings::get().isGameSoundFX()) << where;
      EXPECT_EQ(Service<Localization>().current().name, "French") << where;
      EXPECT_TRUE(entry.key == "__KEYS" || Registry().find("COINS:int") != std::string::npos) << where;
      // Only the first start finds anything amiss, and the file that it writes is the game's own.
      const bool is_told = start == 1 && entry.isRefused;
      EXPECT_EQ(Service<DataTroubles>().HasUntold(), is_told) << where;
      EXPECT_EQ(exists(copy), entry.isRefused) << where;
      EXPECT_FALSE(exists(device.folder() / "preferences.json.damaged-2")) << where;
    }
    EXPECT_TRUE(!entry.isRefused || ReadFile(copy) == written) << entry.key;
    EXPECT_TRUE(entry.key != "flag" || store().GetBool("flag"));
    remove(copy);
  }
}

// The registry may have lost the key, or be damaged itself; a balance that is no number still cannot read as 0 coins.
TEST_F(Storage, ACoinBalanceThatIsNoNumberGoesAlsoWhereTheRegistryDoesNotKnowIt) {
  for (const char* registry : {R"("PLAYER_NAME:string")", "[1]"}) {
    WriteFileAtomically(device.folder() / "preferences.json",
                        fmt::format(R"({{"__KEYS": {}, "COINS": "12,345", "PLAYER_NAME": "Ann"}})", registry));
    for (int start = 1; start <= 2; ++start) {
      device.Restart();
      EXPECT_EQ(PlayerProfile::Coins(), 700) << registry << ", start " << start;
      EXPECT_EQ(PlayerProfile::PlayerName(), "Ann") << registry;
      const std::optional<DataTroubles::Trouble> told = Service<DataTroubles>().TakeUntold();
      EXPECT_EQ(told.has_value(), start == 1) << registry;
      if (told) {
        EXPECT_THAT(told->keys, testing::Contains("COINS")) << registry;
      }
    }
    remove(device.folder() / "preferences.json.damaged-1");
  }
}

// The type that the game asks a key for is what counts, not the registry's: a registry that disagrees with a value is
// mended at the next save, and the value is kept where it reads as the type asked for.
TEST_F(Storage, ARegistryThatDisagreesWithAValueIsMendedAndTheValueKept) {
  struct Disagreement {
    std::string registry;
    std::string coins;
    int coinsRead;
    std::string mended;
  };
  const Disagreement disagreements[] = {
      {"COINS:int,PLAYER_NAME:int", "4321", 4321, "COINS:int,PLAYER_NAME:string"},
      {"COINS:string,PLAYER_NAME:float", "4321", 4321, "COINS:string,PLAYER_NAME:string"},
      {"COINS:float,PLAYER_NAME:bool", "4321.5", 4321, "COINS:float,PLAYER_NAME:string"},
      {"COINS:string,PLAYER_NAME:string", R"("lots")", 700, "COINS:string,PLAYER_NAME:string"},
      {"COINS:text,PLAYER_NAME:", R"("4321")", 4321, "COINS:int,PLAYER_NAME:string"},
  };
  for (const Disagreement& disagreement : disagreements) {
    WriteFileAtomically(device.folder() / "preferences.json",
                        fmt::format(R"({{"__KEYS": "{}", "COINS": {}, "PLAYER_NAME": "Zoe"}})", disagreement.registry,
                                    disagreement.coins));
    for (int start = 1; start <= 3; ++start) {
      const std::string where = disagreement.registry + ", start " + std::to_string(start);
      device.Restart();
      EXPECT_EQ(PlayerProfile::PlayerName(), "Zoe") << where;
      EXPECT_EQ(PlayerProfile::Coins(), disagreement.coinsRead) << where;
      EXPECT_EQ(Service<DataTroubles>().HasUntold(), start == 1 && disagreement.coinsRead == 700) << where;
      store().Save();
      EXPECT_THAT(Json::parse(*ReadFile(device.folder() / "preferences.json"))["__KEYS"].get<std::string>(),
                  testing::StartsWith(disagreement.mended))
          << where;
    }
    remove(device.folder() / "preferences.json.damaged-1");
  }
}

// Of a profile that is no JSON, what is missing of the registry's keys, and the coins, were lost with the damage.
TEST_F(Storage, WhatADamagedProfileLostIsToldByItsKeys) {
  const Json played = PlayedProfile(device);
  std::string text = played.dump(1);
  const std::string coins = "\"COINS\": 4321";
  text.replace(text.find(coins), coins.size(), "\"COINS\": 43x21");
  WriteFileAtomically(device.folder() / "preferences.json", text);
  device.Restart();
  EXPECT_TRUE(PlayerProfile::PlayerName() == "Ann");
  EXPECT_EQ(Service<Localization>().current().name, "French");
  const std::optional<DataTroubles::Trouble> told = Service<DataTroubles>().TakeUntold();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->cause, DataTroubles::Cause::PartlyDamaged);
  EXPECT_THAT(told->keys, ElementsAre("COINS"));
  EXPECT_EQ(PlayerProfile::Coins(), 700);
}

// However many keys a damaged profile lost, the log counts them in one line, and entries that cannot be used in a few.
TEST_F(Storage, ManyKeysLostOrRefusedAreLoggedInAFewLines) {
  std::string registry = "COINS:int";
  for (int key = 0; key < 100'000; ++key) registry += ",k" + std::to_string(key) + ":int";
  std::string text = R"({"__KEYS": ")" + registry + R"(", "COINS": 4321)";
  for (int list = 10; list < 30; ++list) {
    text += ", \"list" + std::to_string(list) + "\": [" + std::to_string(list) + "]";
  }
  WriteFileAtomically(device.folder() / "preferences.json", text + ", \"damage\": 1x}");
  device.Restart();
  EXPECT_EQ(PlayerProfile::Coins(), 4321);
  // The key list is read as far as a profile may hold entries.
  EXPECT_EQ(LinesLogged(" lost "), 1);
  EXPECT_EQ(LinesLogged(R"(: 9999 keys were lost ("k0", "k1", "k2", "k3", "k4" and 9994 more); they start afresh)"), 1);
  EXPECT_EQ(LinesLogged("which the game cannot use"), 5);
  EXPECT_EQ(
      LinesLogged(R"(: 16 more entries cannot be used either ("list15", "list16", "list17", "list18", "list19" and )"
                  R"(11 more); they start afresh)"),
      1);
  const std::optional<DataTroubles::Trouble> told = Service<DataTroubles>().TakeUntold();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->keys.size(), 20u + 1 + 9999);
}

// A key list that names more keys than a profile may hold is cut there, and keeps of the rest only what the profile
// holds; so the list that the next save writes is read whole, and keeps what is written later.
TEST_F(Storage, AKeyListLongerThanAProfileMayHoldIsCutOnceAndKeepsWhatIsWrittenLater) {
  std::string registry;
  for (size_t key = 0; key < Preferences::kMostEntries; ++key) registry += "k" + std::to_string(key) + ":int,";
  WriteFileAtomically(device.folder() / "preferences.json",
                      R"({"__KEYS": ")" + registry + R"(COINS:int,PLAYER_NAME:string", "COINS": 4321, "k7": 7})");
  device.Restart();
  EXPECT_EQ(PlayerProfile::Coins(), 4321);
  EXPECT_EQ(store().GetInt("k7"), 7);
  PlayerProfile::SetPlayerName("Ann");
  EXPECT_EQ(Registry(), "k7:int,PLAYER_NAME:string");
  for (int start = 1; start <= 2; ++start) {
    device.Restart();
    EXPECT_EQ(PlayerProfile::Coins(), 4321);
    EXPECT_EQ(Registry(), "k7:int,PLAYER_NAME:string");
  }
  EXPECT_EQ(LinesLogged("key list"), 1);
  EXPECT_FALSE(Service<DataTroubles>().HasUntold());
}

TEST_F(Storage, ARefusedCoinBalanceIsToldWithItsKeyAndWhereTheOldFileIs) {
  WriteFileAtomically(device.folder() / "preferences.json",
                      R"({"__KEYS": "COINS:int,PLAYER_NAME:string", "COINS": 1e300, "PLAYER_NAME": ["Ann"]})");
  device.Restart();
  EXPECT_TRUE(device.HasLogged("\"COINS\" holds 1e+300, which the game cannot use; it starts afresh"));
  const std::optional<DataTroubles::Trouble> told = Service<DataTroubles>().TakeUntold();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->cause, DataTroubles::Cause::PartlyDamaged);
  EXPECT_EQ(told->file, device.folder() / "preferences.json.damaged-1");
  EXPECT_THAT(told->keys, ElementsAre("COINS", "PLAYER_NAME"));
  EXPECT_FALSE(Service<DataTroubles>().HasUntold());
}

TEST_F(Storage, TheJsonStoreConvertsValuesAndLosesNoneToAWriteBeforeItsFirstRead) {
  WriteFileAtomically(device.folder() / "systemfile.sf", R"({"digits": "12", "gone": 1, "huge": 1e300})");
  JSONLocalStorage file;
  file.SetFloat("half", 2.75f);
  file.DeleteKey("gone");
  file.SetBool("on", true);
  file.SetFloat("infinite", -INFINITY);
  file.SetFloat("half", NAN);

  device.Restart();
  file.Initialize();
  EXPECT_EQ(file.GetInt("digits"), 12);
  EXPECT_EQ(file.GetInt("half"), 3);
  EXPECT_EQ(file.GetString("half"), "2.75");
  EXPECT_EQ(file.GetInt("gone"), 0);
  EXPECT_EQ(file.GetFloat("infinite"), -std::numeric_limits<float>::max());
  EXPECT_THROW(file.GetInt("huge"), std::invalid_argument);
  EXPECT_THAT(*ReadFile(JSONLocalStorage::FILE_PATH()), testing::Not(testing::HasSubstr("null")));
  file.DeleteKey("huge");
  file.DeleteKey("infinite");
  EXPECT_EQ(file.GetSerializedDataJSON(), R"({ "digits":"12", "half":2.75, "on":1 })");
}

TEST_F(Storage, TheJsonStoreLogsAFailedReadOrWriteAndGoesOn) {
  create_directory(JSONLocalStorage::FILE_PATH());
  JSONLocalStorage file;
  file.SetInt("n", 1);
  EXPECT_EQ(file.GetInt("n"), 1);
  EXPECT_TRUE(device.HasLogged("[JSONLocalStorage] Error in ReadDataFromFile - "));
  EXPECT_TRUE(device.HasLogged("[JSONLocalStorage] Error in WriteDataToFile - "));
}

}  // namespace
}  // namespace quillory
