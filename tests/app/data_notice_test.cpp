// The notices that tell the player what has gone wrong with the files of their data.
#include "app/data_notice_script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/player_profile.h"
#include "base/script_localization.h"
#include "engine/files.h"
#include "platform/desktop/file_analytics.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "sim/menu_walk.h"
#include "support/hostile_files.h"

namespace quillory {
namespace {

using Cause = DataTroubles::Cause;

class DataNotice : public testing::Test {
 protected:
  std::filesystem::path File(const std::string& name) const { return device.folder() / name; }
  // The player has a profile and a language; then the file is changed by hand, and the game starts again.
  void RestartWith(const std::string& name, const std::string& text) {
    WriteFileAtomically(File(name), text);
    device.Restart();
  }
  bool IsNoticeShown() { return device.IsShown("DataNoticeDialog"); }
  void ExpectNoMore() {
    device.Run(1);
    EXPECT_FALSE(IsNoticeShown());
  }
  // Checks the next notice against the terms of its cause, in the current language, and closes it.
  void ExpectNotice(const DataTroubles::Trouble& trouble) {
    constexpr double kMostSeconds = 1;
    device.WaitFor("DataNoticeDialog", kMostSeconds);
    const DataNoticeScript::Wording wording = DataNoticeScript::WordingOf(trouble);
    EXPECT_EQ(device.TextOf("DataNoticeDialog/Title"), ScriptLocalization::Get(wording.title));
    EXPECT_EQ(device.TextOf("DataNoticeDialog/Message"), ScriptLocalization::Get(wording.message));
    EXPECT_EQ(device.TextOf("DataNoticeDialog/Place"), ScriptLocalization::Get(wording.place));
    EXPECT_EQ(device.TextOf("DataNoticeDialog/Path"), trouble.file.string());
    device.Tap("DataNoticeDialog/OkButton");
  }

  sim::Device device;
};

TEST_F(DataNotice, ADamagedProfileIsToldOnceTheNewPlayerHasALanguageAndNeverAgain) {
  sim::ReachMainMenu(device);
  RestartWith("preferences.json", "{\"COINS\": 43");  // Cut short, so that nothing in it can be read.
  device.Run(1);
  EXPECT_FALSE(IsNoticeShown()) << "not over the language screen";
  sim::PickLanguage(device, "Tamil");
  device.Run(1);
  EXPECT_FALSE(IsNoticeShown()) << "not while the player may choose another";
  device.Tap("LanguageScreen/ContinueButton");
  EXPECT_EQ(ScriptLocalization::Get("Ok"), "சரி");
  ExpectNotice({Cause::DamagedProfile, File("preferences.json.damaged-1")});
  ExpectNoMore();

  device.Tap("PrivacyNotice/OkButton");
  device.Restart();
  ExpectNoMore();
}

TEST_F(DataNotice, LostCoinsAreToldAsSuchAndOtherLostEntriesAsHarmless) {
  sim::ReachMainMenu(device);
  PlayerProfile::SetCoins(4321);
  Json played = Json::parse(*ReadFile(File("preferences.json")));
  played["COINS"] = "lots";
  RestartWith("preferences.json", played.dump());
  EXPECT_EQ(PlayerProfile::Coins(), 700);
  ExpectNotice({Cause::PartlyDamaged, File("preferences.json.damaged-1"), {"COINS"}});

  played["COINS"] = 4321;
  played["odd"] = Json::array({1});
  RestartWith("preferences.json", played.dump());
  EXPECT_EQ(PlayerProfile::Coins(), 4321);
  ExpectNotice({Cause::PartlyDamaged, File("preferences.json.damaged-2"), {"odd"}});
  ExpectNoMore();
  EXPECT_NE(DataNoticeScript::WordingOf({Cause::PartlyDamaged, {}, {"odd"}}).message,
            DataNoticeScript::WordingOf({Cause::PartlyDamaged, {}, {"odd", "COINS"}}).message);
}

TEST_F(DataNotice, SettingsWithAMistakeAndADamagedProfileAreToldInTurn) {
  sim::ReachMainMenu(device);
  WriteFileAtomically(File("preferences.json"), "");
  RestartWith("config.json", "{\"server\": \"127.0.0.1:27460\"\n");
  device.Tap("LanguageScreen/ContinueButton");
  ExpectNotice({Cause::BrokenSettings, File("config.json")});
  ExpectNotice({Cause::DamagedProfile, File("preferences.json.damaged-1")});
  ExpectNoMore();
  EXPECT_EQ(ReadFile(File("config.json")), "{\"server\": \"127.0.0.1:27460\"\n");
}

TEST_F(DataNotice, AFolderThatCannotBeWrittenIsToldOnceAtTheStart) {
  sim::ReachMainMenu(device);
  remove_all(device.folder());
  WriteFileAtomically(device.folder(), "a file where the data folder should be");
  device.Restart();
  device.Tap("LanguageScreen/ContinueButton");
  ExpectNotice({Cause::CannotSave, device.folder()});
  PlayerProfile::SetCoins(1);
  ExpectNoMore();
}

// The program tells this when its data folder cannot be made. That nothing can be saved follows from it, and is not
// told again, whichever is heard of first.
TEST_F(DataNotice, AFolderThatCannotBeMadeIsToldInWordsOnce) {
  sim::ReachMainMenu(device, "Maya", "French");
  const std::filesystem::path folder = device.folder() / "read-only" / "quillory";
  for (const Cause cause : {Cause::CannotSave, Cause::CannotMakeFolder, Cause::CannotSave}) {
    Service<DataTroubles>().Report({cause, folder});
  }
  ExpectNotice({Cause::CannotMakeFolder, folder});
  ExpectNoMore();
  EXPECT_THAT(ScriptLocalization::Get(DataNoticeScript::WordingOf({Cause::CannotMakeFolder}).message),
              testing::HasSubstr("--data-dir"));
}

// A write that fails in the middle of a game waits for the menus, lest it cover the board.
TEST_F(DataNotice, ATroubleInAGameWaitsForTheMenus) {
  sim::ReachMainMenu(device);
  sim::StartComputerGame(device, sim::GameKind::Ludo, SeatColor::Blue, 1);
  Service<DataTroubles>().Report({Cause::CannotSave, device.folder()});
  device.Run(4);
  ExpectNoMore();
  device.app().LoadScene(Constants::kMainMenuScene);
  device.Run(1);
  ExpectNotice({Cause::CannotSave, device.folder()});
}

// A link can lead on into a game while a notice is up; it waits there for the menus, and is told in full then.
TEST_F(DataNotice, ANoticeThatALinkTakesIntoAGameComesBackInTheMenus) {
  sim::ReachMainMenu(device);
  Json played = Json::parse(*ReadFile(File("preferences.json")));
  played["odd"] = Json::array({1});
  RestartWith("preferences.json", played.dump());
  device.WaitFor("DataNoticeDialog");
  device.DeliverLink("quillory://onlinepvp?roomID=12345");
  device.RunUntil([&] { return device.SceneName() == Constants::kLudoScene; }, "the invited room");
  device.Frame();
  EXPECT_FALSE(IsNoticeShown());
  // There is no such room, so the game goes back to the main menu.
  device.RunUntil([&] { return device.SceneName() == Constants::kMainMenuScene; }, "the main menu");
  ExpectNotice({Cause::PartlyDamaged, File("preferences.json.damaged-1"), {"odd"}});
  ExpectNoMore();
}

// A data folder as a sync tool, a hand edit or a curious child leaves it. Each starts to the main menu with the coins
// and the name the player had, tells its notice, and leaves what is no file as it was, also once the game has saved.
TEST(HostileDataFolder, EachStartsToTheMainMenuWithTheCoinsAndTheNameAndIsTold) {
  const GiveUpAfter give_up(kSecondsBeforeGivingUp);
  sim::Device device({.prepare = [](App& app) {
    app.Provide<Analytics>(std::make_shared<FileAnalytics>(app.Service<System>().DataFolder()));
  }});
  const auto file = [&](const std::string& name) { return device.folder() / name; };
  sim::ReachMainMenu(device);
  PlayerProfile::SetCoins(4321);
  const std::string played = *ReadFile(file("preferences.json"));
  const auto with_entry = [&](const std::string& entry) {
    return [=](const std::filesystem::path& preferences) {
      WriteFileAtomically(preferences, std::string(played).insert(played.find('\n') + 1, entry + ",\n"));
    };
  };
  const auto changed = [&](const std::string& from, const std::string& to) {
    return [=](const std::filesystem::path& preferences) {
      std::string text = played;
      WriteFileAtomically(preferences, text.replace(text.find(from), from.size(), to));
    };
  };
  const auto made = [](Hostile hostile) { return [=](const std::filesystem::path& path) { Make(hostile, path); }; };
  const std::string avatar = R"("AVATAR_INDEX": )" + std::to_string(PlayerProfile::AvatarIndex());
  struct Case {
    std::string what;
    std::string name;  // Of the file that is changed or replaced.
    std::function<void(const std::filesystem::path&)> make;
    DataTroubles::Trouble told;
  };
  const Case cases[] = {
      {"an entry nested 100,000 lists deep",
       "preferences.json",
       with_entry(R"( "deep": )" + NestedLists(100'000)),
       {Cause::PartlyDamaged, file("preferences.json.damaged-1"), {"deep"}}},
      {"a number beyond any float",
       "preferences.json",
       changed(avatar, R"("AVATAR_INDEX": 1e400)"),
       {Cause::PartlyDamaged, file("preferences.json.damaged-1"), {"AVATAR_INDEX"}}},
      {"not a number",
       "preferences.json",
       changed(R"("AUTO_PLAY_MODE": 1)", R"("AUTO_PLAY_MODE": NaN)"),
       {Cause::PartlyDamaged, file("preferences.json.damaged-1"), {"AUTO_PLAY_MODE"}}},
      {"a byte that is no UTF-8 in another entry's text",
       "preferences.json",
       changed("(United States)\",\n \"IS_GAME", "(United\xFFStates)\",\n \"IS_GAME"),
       {Cause::PartlyDamaged, file("preferences.json.damaged-1"), {"CURRENT_LANG"}}},
      {"analytics.jsonl as a named pipe",
       "analytics.jsonl",
       made(Hostile::NamedPipe),
       {Cause::LeftAlone, file("analytics.jsonl")}},
      {"config.json as a named pipe", "config.json", made(Hostile::NamedPipe), {Cause::LeftAlone, file("config.json")}},
      {"config.json as a link to itself",
       "config.json",
       made(Hostile::LinkToItself),
       {Cause::LeftAlone, file("config.json")}},
      {"notifications.json as a link to /dev/zero",
       "notifications.json",
       made(Hostile::EndlessDevice),
       {Cause::LeftAlone, file("notifications.json")}},
      // As on a failing disk: the first page of the process's memory is not mapped, so its reads fail.
      {"config.json whose reads fail",
       "config.json",
       [](const std::filesystem::path& path) { create_symlink("/proc/self/mem", path); },
       {Cause::LeftAlone, file("config.json")}},
      {"a profile larger than it may be",
       "preferences.json",
       changed("\n}", ",\n \"zz\": \"" + std::string(17 << 20, 'z') + "\"\n}"),
       {Cause::PartlyDamaged, file("preferences.json.damaged-1"), {"zz"}}},
      {"a profile of more entries than it may hold",
       "preferences.json",
       changed("\n}", ",\n" + ManyEntries(Preferences::kMostEntries) + "\n}"),
       {Cause::PartlyDamaged, file("preferences.json.damaged-1")}},
  };
  for (const Case& hostile : cases) {
    remove(file(hostile.name));
    hostile.make(file(hostile.name));
    const std::filesystem::file_type type = symlink_status(file(hostile.name)).type();
    const std::optional<std::string> written = ReadFile(file(hostile.name));  // Nothing for what is no file.
    device.Restart();
    device.WaitFor("DataNoticeDialog", 1);
    const DataNoticeScript::Wording wording = DataNoticeScript::WordingOf(hostile.told);
    EXPECT_EQ(device.TextOf("DataNoticeDialog/Message"), ScriptLocalization::Get(wording.message)) << hostile.what;
    EXPECT_EQ(device.TextOf("DataNoticeDialog/Path"), hostile.told.file.string()) << hostile.what;
    device.Tap("DataNoticeDialog/OkButton");
    sim::ReachMainMenu(device);
    device.Run(1);
    EXPECT_FALSE(device.IsShown("DataNoticeDialog")) << hostile.what;
    EXPECT_EQ(PlayerProfile::Coins(), 4321) << hostile.what;
    EXPECT_EQ(PlayerProfile::PlayerName(), "Maya") << hostile.what;
    EXPECT_EQ(symlink_status(hostile.told.file).type(), type) << hostile.what;
    EXPECT_TRUE(ReadFile(hostile.told.file) == written) << hostile.what;
    remove(hostile.told.file);
    WriteFileAtomically(file("preferences.json"), played);
  }
}

}  // namespace
}  // namespace quillory
