// The stores, and the profile and settings that live in them.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/json_local_storage.h"
#include "base/player_profile.h"
#include "base/settings.h"
#include "engine/files.h"
#include "platform/preferences.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;

class Storage : public testing::Test {
 protected:
  static LocalStorage& store() { return LocalStorage::Instance(); }
  static std::string Registry() { return store().GetString("__KEYS"); }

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

TEST_F(Storage, TheJsonStoreConvertsValuesAndLosesNoneToAWriteBeforeItsFirstRead) {
  WriteFileAtomically(device.folder() / "systemfile.sf", R"({"digits": "12", "gone": 1})");
  JSONLocalStorage file;
  file.SetFloat("half", 2.75f);
  file.DeleteKey("gone");
  file.SetBool("on", true);

  device.Restart();
  file.Initialize();
  EXPECT_EQ(file.GetInt("digits"), 12);
  EXPECT_EQ(file.GetInt("half"), 3);
  EXPECT_EQ(file.GetString("half"), "2.75");
  EXPECT_EQ(file.GetInt("gone"), 0);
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
