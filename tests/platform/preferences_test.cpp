#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <limits>

#include <set>

#include "base/json.h"
#include "engine/files.h"
#include "platform/json_entries.h"
#include "sim/device.h"
#include "support/hostile_files.h"

namespace quillory {
namespace {

// Whatever the game writes, the next start reads back without refusing any of it.
TEST(Preferences, KeepTheirValuesAndTypesOnceFlushed) {
  const sim::TemporaryFolder folder;
  Preferences written(folder.path());
  const std::pair<std::string, Preferences::Value> values[] = {
      {"int", -7},
      {"least int", std::numeric_limits<int>::min()},
      {"most int", std::numeric_limits<int>::max()},
      {"whole float", 2.f},
      {"least float", -std::numeric_limits<float>::max()},
      {"tiny float", std::numeric_limits<float>::denorm_min()},
      {"text", "\"Zoë\"\n"},
      {"digits", "007"},
      {"", ""},
      {"key, with: \"marks\"", "x"},
      {"every mark to escape", std::string("\0\x01\b\t\n\f\r\x1F \"\\/\x7F\0", 14)},
  };
  for (const auto& [key, value] : values) written.Set(key, value);
  written.Set("infinite", INFINITY);
  written.Set("not a number", NAN);
  written.Set("bad bytes", "\xFF");
  written.Set("deleted", 1);
  written.Delete("deleted");
  written.Flush();

  // As the parser's own writer lays it out.
  const std::string text = *ReadFile(folder.path() / "preferences.json");
  EXPECT_EQ(text, Json::parse(text).dump(1));
  const auto troubles = std::make_shared<DataTroubles>();
  const Preferences read(folder.path(), troubles);
  EXPECT_FALSE(troubles->HasUntold());
  for (const auto& [key, value] : values) {
    std::visit([&](const auto& held) { EXPECT_EQ(read.Get<std::decay_t<decltype(held)>>(key), held) << key; }, value);
  }
  EXPECT_EQ(read.Get<float>("infinite"), std::numeric_limits<float>::max());
  EXPECT_FALSE(read.Has("not a number"));
  EXPECT_EQ(read.Get<std::string>("bad bytes"), "\uFFFD");
  EXPECT_FALSE(read.Has("deleted"));
  // A number serves as any type, and a text as a number only when it spells one.
  EXPECT_EQ(read.Get<int>("text"), 0);
  EXPECT_EQ(read.Get<int>("digits"), 7);
  EXPECT_EQ(read.Get<std::string>("int"), "-7");
  EXPECT_EQ(read.Get<int>("whole float"), 2);
  EXPECT_EQ(read.Find<int>("least float"), std::nullopt);
}

// A number of the file that the game cannot keep as it is written keeps the value that it was read as from then on,
// also when that float is whole.
TEST(Preferences, ANumberReadsTheSameAtEveryStart) {
  const std::pair<const char*, const char*> numbers[] = {
      {"1234567890.1", "1234567936"}, {"16777217.5", "16777218"},     {"-2147483648.4", "-2147483648"},
      {"1234567890.0", "1234567890"}, {"0.1", "0.10000000149011612"}, {"1e10", "10000000000.0"},
  };
  for (const auto& [written, read] : numbers) {
    const sim::TemporaryFolder folder;
    WriteFileAtomically(folder.path() / "preferences.json", std::string("{\"n\": ") + written + "}");
    Preferences first(folder.path());
    EXPECT_EQ(first.Get<std::string>("n"), read) << written;
    first.Flush();
    for (int start = 0; start < 2; ++start) {
      Preferences next(folder.path());
      EXPECT_EQ(next.Get<std::string>("n"), read) << written;
      next.Set("other", start);
      next.Flush();
    }
  }
}

// Long enough for a write to take a while, and different at every count.
std::string Padding(int count) { return std::string(100'000, static_cast<char>('a' + count % 26)); }

[[noreturn]] void CountForever(const std::filesystem::path& folder, int ready_pipe) {
  Preferences preferences(folder);
  for (int writes = 0;; ++writes) {
    const int count = preferences.Get<int>("count") + 1;
    preferences.Set("count", count);
    preferences.Set("padding", Padding(count));
    preferences.Flush();
    if (writes == 0) close(ready_pipe);
  }
}

TEST(Preferences, AWriterKilledAtAnyMomentLeavesTheOldOrTheNew) {
  const sim::TemporaryFolder folder;
  Random random(1);
  int last_count = 0;
  for (int round = 0; round < 100; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) CountForever(folder.path(), ready[1]);
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(random.Below(5000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Preferences left(folder.path());
    const int count = left.Get<int>("count");
    ASSERT_GT(count, std::exchange(last_count, count)) << "round " << round;
    ASSERT_TRUE(left.Get<std::string>("padding") == Padding(count)) << "round " << round;
  }
}

TEST(Preferences, AFileThatIsNoJsonObjectIsSetAsideWholeAndTheGameStartsOnDefaults) {
  const sim::Device device({.scene = ""});
  const sim::TemporaryFolder folder;
  int number = 0;
  for (const char* damaged : {"", R"({"COINS": 9)", "[9]", R"({"COINS": 1e400})", "\xFF\xFE{}"}) {
    WriteFileAtomically(folder.path() / "preferences.json", damaged);
    const auto troubles = std::make_shared<DataTroubles>();
    Preferences preferences(folder.path(), troubles);
    EXPECT_FALSE(preferences.Has("COINS")) << damaged;
    preferences.Set("COINS", 700);
    preferences.Flush();

    const std::filesystem::path aside = folder.path() / ("preferences.json.damaged-" + std::to_string(++number));
    EXPECT_EQ(ReadFile(aside), damaged);
    EXPECT_TRUE(device.HasLogged(aside.string()));
    const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
    ASSERT_TRUE(told) << damaged;
    EXPECT_EQ(told->cause, DataTroubles::Cause::DamagedProfile);
    EXPECT_EQ(told->file, aside);
    EXPECT_EQ(Preferences(folder.path()).Get<int>("COINS"), 700);
  }
}

TEST(Preferences, WhatIsNoRegularFileIsSetAsideAsItIsAndTheGameStartsOnDefaults) {
  const GiveUpAfter give_up(kSecondsBeforeGivingUp);
  const sim::Device device({.scene = ""});
  for (const Hostile hostile : kEveryHostile) {
    const sim::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "preferences.json";
    Make(hostile, file);
    const std::filesystem::file_type type = symlink_status(file).type();
    const auto troubles = std::make_shared<DataTroubles>();
    Preferences preferences(folder.path(), troubles);
    EXPECT_FALSE(preferences.Has("COINS")) << NameOf(hostile);
    preferences.Set("COINS", 700);
    preferences.Flush();

    const std::filesystem::path aside = folder.path() / "preferences.json.damaged-1";
    EXPECT_EQ(symlink_status(aside).type(), type) << NameOf(hostile);
    EXPECT_TRUE(device.HasLogged(file.string() + " is a")) << NameOf(hostile);
    const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
    ASSERT_TRUE(told) << NameOf(hostile);
    EXPECT_EQ(told->cause, DataTroubles::Cause::DamagedProfile) << NameOf(hostile);
    EXPECT_EQ(told->file, aside) << NameOf(hostile);
    EXPECT_EQ(Preferences(folder.path()).Get<int>("COINS"), 700) << NameOf(hostile);
  }
}

// A profile as the game writes it: one entry to a line, in the order of the keys.
std::string PlayedProfile() {
  const sim::TemporaryFolder folder;
  Preferences written(folder.path());
  written.Set("__KEYS", "COINS:int,PLAYER_NAME:string,AUTO_PLAY_MODE:int,CURRENT_LANG:string");
  written.Set("AUTO_PLAY_MODE", 1);
  written.Set("AVATAR_INDEX", 2);
  written.Set("COINS", 4321);
  written.Set("CURRENT_LANG", "English (United States)");
  written.Set("IsShowPrivacy", 0);
  written.Set("Localization.Language", "English (United States)");
  written.Set("PLAYER_NAME", "Zoë \"Z\"");
  written.Flush();
  return *ReadFile(folder.path() / "preferences.json");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::invalid_argument("no " + from);
  return text.replace(at, from.size(), to);
}

// As some editors write it, and as the releases before read it: whole.
TEST(Preferences, AProfileThatBeginsWithAByteOrderMarkIsReadWhole) {
  const sim::TemporaryFolder folder;
  const std::string played = PlayedProfile();
  WriteFileAtomically(folder.path() / "preferences.json", "\xEF\xBB\xBF" + played);
  const auto troubles = std::make_shared<DataTroubles>();
  const Preferences read(folder.path(), troubles);
  EXPECT_FALSE(read.IsPartlyRead());
  EXPECT_FALSE(troubles->HasUntold());
  EXPECT_FALSE(exists(folder.path() / "preferences.json.damaged-1"));
  const Json expected = Json::parse(played);
  for (const auto& [key, value] : expected.items()) {
    EXPECT_EQ(read.Get<std::string>(key), value.is_string() ? value.get<std::string>() : value.dump()) << key;
  }
}

// Only the entries around the damage are lost; the file is set aside and the notice names what it can.
TEST(Preferences, EveryEntryThatStandsWholeIsKeptOfAFileThatIsNoJson) {
  const sim::Device device({.scene = ""});
  const std::string played = PlayedProfile();
  const std::string one_line = Json::parse(played).dump();
  // A hand edit that left a text open on each of many lines, before the entries that stand whole.
  std::string cut_short;
  std::vector<std::string> notes;
  for (int note = 0; note < 10; ++note) {
    notes.push_back("NOTE_" + std::to_string(note));
    cut_short += " \"" + notes.back() + "\": \"cut short,\n";
  }
  struct Damage {
    std::string what;
    std::string text;
    std::set<std::string> gone;
    std::vector<std::string> told = {};
  };
  const Damage damages[] = {
      {"a number beyond any float",
       Replaced(played, "\"AVATAR_INDEX\": 2", "\"AVATAR_INDEX\": 1e400"),
       {"AVATAR_INDEX"},
       {"AVATAR_INDEX"}},
      {"not a number",
       Replaced(played, "\"AUTO_PLAY_MODE\": 1", "\"AUTO_PLAY_MODE\": NaN"),
       {"AUTO_PLAY_MODE"},
       {"AUTO_PLAY_MODE"}},
      {"a byte that is no UTF-8 in another text",
       Replaced(played, "(United States)", "(United\xFFStates)"),
       {"CURRENT_LANG"},
       {"CURRENT_LANG"}},
      {"a value nested deeper than any reader goes",
       Replaced(played, "\"AVATAR_INDEX\": 2", "\"AVATAR_INDEX\": " + NestedLists(100'000)),
       {"AVATAR_INDEX"},
       {"AVATAR_INDEX"}},
      {"a lost quotation mark", Replaced(played, "\"IsShowPrivacy\":", "\"IsShowPrivacy:"), {"IsShowPrivacy"}},
      {"a quotation mark too many",
       Replaced(played, "(United States)", "(United \"States)"),
       {"CURRENT_LANG"},
       {"CURRENT_LANG"}},
      {"one line, and a byte gone",
       Replaced(one_line, "\"AVATAR_INDEX\":2,", "\"AVATAR_INDEX\":2"),
       {"AVATAR_INDEX"},
       {"AVATAR_INDEX"}},
      {"texts left open on many lines", Replaced(played, "{\n", "{\n" + cut_short), {}, notes},
      // Beyond the bounds: only what lies beyond is lost.
      {"more entries than a profile may hold",
       Replaced(played, "\n}", ",\n" + ManyEntries(Preferences::kMostEntries) + "\n}"),
       {}},
      {"larger than a profile may be",
       Replaced(played, "\n}", ",\n \"zz\": \"" + std::string(17 << 20, 'z') + "\"\n}"),
       {},
       {"zz"}},
      {"cut off",
       played.substr(0, played.find("United States")),
       {"CURRENT_LANG", "IsShowPrivacy", "Localization.Language", "PLAYER_NAME", "__KEYS"},
       {"CURRENT_LANG"}},
  };
  const Json expected = Json::parse(played);
  for (const Damage& damage : damages) {
    const sim::TemporaryFolder folder;
    WriteFileAtomically(folder.path() / "preferences.json", damage.text);
    const auto troubles = std::make_shared<DataTroubles>();
    const Preferences read(folder.path(), troubles);
    for (const auto& [key, value] : expected.items()) {
      if (damage.gone.contains(key)) {
        EXPECT_FALSE(read.Has(key)) << damage.what << ": " << key;
      } else {
        EXPECT_EQ(read.Get<std::string>(key), value.is_string() ? value.get<std::string>() : value.dump())
            << damage.what << ": " << key;
      }
    }
    const std::filesystem::path aside = folder.path() / "preferences.json.damaged-1";
    EXPECT_TRUE(ReadFile(aside) == damage.text) << damage.what;
    const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
    ASSERT_TRUE(told) << damage.what;
    EXPECT_EQ(told->cause, DataTroubles::Cause::PartlyDamaged) << damage.what;
    EXPECT_EQ(told->file, aside) << damage.what;
    EXPECT_THAT(told->keys, testing::ElementsAreArray(damage.told)) << damage.what;
    EXPECT_FALSE(troubles->HasUntold()) << damage.what;
  }
}

// A text that is one JSON object is read in one pass of the game's own, which reads each entry as the parser does,
// takes no list or object apart, and leaves to the entry-by-entry reader whatever makes the text no JSON object.
TEST(Preferences, AWholeObjectIsReadAsTheParserReadsIt) {
  const std::string texts[] = {
      "{}",
      " {\n\t\"a\" : 1 ,\"b\":[1,{\"c\":[null, \"]\"]}], \"d\": {} } \r\n",
      R"({"a": "Zoë \"Z\" \\ \/ \b\f\n\r\t \u00e9 \ud83d\ude00", "b": -0.5e3, "c": true, "d": null, "e": 12345678901})",
      R"({"a": "\u00C9\u00e9 \uD83D\uDE00 \u0000", "\u00e9": "key"})",
      R"({"a": 1, "a": "twice", "b": [1], "b": 2})",
      R"({"": ""})",
      "{\"long\": \"" + std::string(1 << 20, 'z') + "\"}",
      "{\"deep\": " + NestedLists(100'000) + "}",
      "\xEF\xBB\xBF {\"a\": 1}",
      // No JSON objects, or none at all.
      "",
      "[1]",
      R"("a")",
      R"({"a": 1,})",
      R"({,})",
      R"({"a" 1})",
      R"({"a": 01})",
      R"({"a": tru})",
      R"({"a": 1} x)",
      R"({"a": 1}})",
      R"({"a": "\x"})",
      R"({"a": "\u12"})",
      R"({"a": "\uZZZZ"})",
      R"({"a": "\udc00"})",
      R"({"a": "\ud800x"})",
      R"({"a": "\ud800\u0041"})",
      R"({"a": "\"})",
      "{\"a\": \"tab\there\"}",
      "{\"a\": \"\xC0\x80\"}",
      "{\"a\": \"\xED\xA0\x80\"}",
      "{\"a\": \"\xFF\"}",
      R"({"a": 1e400})",
      R"({"a": [1,]})",
      R"({"a": [1 2]})",
      R"({"a": {"b" 1}})",
      R"({"a": {1: 2}})",
      R"({"a": [1})",
      "{\"a\": " + std::string(1000, '[') + "}",
      R"({"a": "open})",
      // A byte order mark only at the very start, and only whole.
      " \xEF\xBB\xBF{}",
      "\xEF\xBB\xBF\xEF\xBB\xBF{}",
      "\xEF\xBB{}",
  };
  for (const std::string& text : texts) {
    const std::string what = text.substr(0, 60);
    const Json parsed = Json::parse(text, nullptr, false);
    const JsonEntries entries = ReadJsonEntries(text, 1000);
    EXPECT_EQ(entries.isWholeObject, parsed.is_object()) << what;
    if (!parsed.is_object()) continue;
    for (const auto& [key, value] : parsed.items()) {
      if (value.is_structured()) {
        EXPECT_TRUE(entries.nested.contains(key)) << what << ": " << key;
      } else {
        EXPECT_EQ(entries.readable.at(key), value) << what << ": " << key;
      }
    }
    EXPECT_EQ(entries.readable.size() + entries.nested.size(), parsed.size()) << what;
    EXPECT_TRUE(entries.unreadable.empty()) << what;
  }
  // Where the two part: a number longer than any that is written is damage, and a nul the end of the text only for
  // the parser.
  EXPECT_FALSE(ReadJsonEntries(R"({"a": 1)" + std::string(64, '0') + "}", 1000).isWholeObject);
  EXPECT_FALSE(ReadJsonEntries(std::string("{}\0", 3), 1000).isWholeObject);
}

// Only the start of a text may have a byte order mark: one before a value is damage to the parser, and so to the entry
// reader, which keeps the entries around it.
TEST(Preferences, AByteOrderMarkBeforeAValueIsDamage) {
  struct Case {
    std::string text;
    std::map<std::string, Json> readable;
    std::string damaged;
  };
  const Case cases[] = {
      {"{\"volume\": \xEF\xBB\xBF"
       "5}",
       {},
       "volume"},
      {"{\"a\": \"b\", \"c\": \xEF\xBB\xBFtrue}", {{"a", "b"}}, "c"},
      {"\xEF\xBB\xBF{\"COINS\": \xEF\xBB\xBF"
       "700,\n \"n\": 1}",
       {{"n", 1}},
       "COINS"},
  };
  for (const Case& damaged : cases) {
    EXPECT_FALSE(Json::parse(damaged.text, nullptr, false).is_object()) << damaged.text;
    const JsonEntries entries = ReadJsonEntries(damaged.text, 1000);
    EXPECT_FALSE(entries.isWholeObject) << damaged.text;
    EXPECT_EQ(entries.readable, damaged.readable) << damaged.text;
    EXPECT_THAT(entries.unreadable, testing::ElementsAre(testing::Key(damaged.damaged))) << damaged.text;
  }
}

// Every byte of the game's own profile dropped, flipped in each of its bits, or with another put before it: outside
// the coins' and the name's own lines, neither is lost.
TEST(Preferences, OneDamagedByteAnywhereElseCostsNeitherTheCoinsNorTheName) {
  const std::string played = PlayedProfile();
  const auto line_of = [&](const std::string& key) {
    const size_t start = played.find("\"" + key + "\"");
    return std::pair(start, played.find('\n', start));
  };
  const auto [coins_start, coins_end] = line_of("COINS");
  const auto [name_start, name_end] = line_of("PLAYER_NAME");
  const auto is_outside = [&](size_t at, bool is_insertion) {
    const auto inside = [&](size_t start, size_t end) {
      return is_insertion ? at > start && at < end : at >= start && at < end;
    };
    return !inside(coins_start, coins_end) && !inside(name_start, name_end);
  };
  const std::string inserted = std::string("\"\\{}[],: \n0a\xFF\0", 14);
  int changes = 0;
  const auto expect_both_kept = [&](const std::string& text, const std::string& change) {
    ++changes;
    const JsonEntries entries = ReadJsonEntries(text, 1000);
    // The parser takes a nul for the end of the text, where the game's reader finds damage.
    const bool is_object = text.find('\0') == std::string::npos && Json::parse(text, nullptr, false).is_object();
    EXPECT_EQ(entries.isWholeObject, is_object) << change;
    const auto found = [&](const char* key) {
      return entries.readable.contains(key) ? entries.readable.at(key) : Json();
    };
    EXPECT_EQ(found("COINS"), 4321) << change;
    EXPECT_EQ(found("PLAYER_NAME"), "Zoë \"Z\"") << change;
  };
  for (size_t at = 0; at <= played.size(); ++at) {
    if (at < played.size() && is_outside(at, false)) {
      expect_both_kept(std::string(played).erase(at, 1), "byte " + std::to_string(at) + " dropped");
      for (int bit = 0; bit < 8; ++bit) {
        std::string flipped = played;
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
        expect_both_kept(flipped, "bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped");
      }
    }
    if (!is_outside(at, true)) continue;
    for (const char byte : inserted) {
      expect_both_kept(std::string(played).insert(at, 1, byte),
                       "byte " + std::to_string(int(byte)) + " put before byte " + std::to_string(at));
    }
  }
  EXPECT_GT(changes, 5000);
}

TEST(Preferences, AFailedWriteIsLoggedAndToldOnceAndTheNextFlushTriesAgain) {
  const sim::Device device({.scene = ""});
  const std::filesystem::path blocked = device.folder() / "blocked";
  WriteFileAtomically(blocked, "a file where the folder should be");
  const auto troubles = std::make_shared<DataTroubles>();
  Preferences preferences(blocked, troubles);
  preferences.Flush();
  EXPECT_TRUE(device.HasLogged("cannot save the preferences"));
  preferences.Set("COINS", 630);
  preferences.Flush();
  EXPECT_EQ(preferences.Get<int>("COINS"), 630);
  const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->cause, DataTroubles::Cause::CannotSave);
  EXPECT_EQ(told->file, blocked);
  EXPECT_FALSE(troubles->HasUntold());

  remove(blocked);
  preferences.Flush();
  EXPECT_EQ(Preferences(blocked).Get<int>("COINS"), 630);
  EXPECT_FALSE(troubles->HasUntold());
}

// A file that may not grow, as on a full disk or under a limit on the size of files, is found before anything has
// changed, since the first flush of a start writes the file anew.
TEST(Preferences, AFolderThatTakesNoWriteIsFoundAtTheFirstFlush) {
  const sim::Device device({.scene = ""});
  Preferences saved(device.folder());
  saved.Set("PLAYER_NAME", "Ann");
  saved.Flush();
  const std::optional<std::string> before = ReadFile(device.folder() / "preferences.json");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{.rlim_cur = 8, .rlim_max = limit.rlim_max};
  const auto signal_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const auto troubles = std::make_shared<DataTroubles>();
  Preferences(device.folder(), troubles).Flush();
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal_handler);

  ASSERT_TRUE(troubles->HasUntold());
  EXPECT_EQ(troubles->TakeUntold()->cause, DataTroubles::Cause::CannotSave);
  EXPECT_EQ(ReadFile(device.folder() / "preferences.json"), before);
}

}  // namespace
}  // namespace quillory
