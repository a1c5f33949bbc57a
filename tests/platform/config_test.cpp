/*
 * Checks how settings are read from two config.json files, the defaults in the assets folder and
 * the player's overrides in the data folder. Each test writes both files and builds a Config from
 * them, then compares the values, the device's log and the DataTroubles record kept for the
 * player. Mistakes in the overrides fall back to the defaults, while broken defaults throw.
 */
#include "platform/config.h"

#include <gmock/gmock.h>

#include "engine/files.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::HasSubstr;

class Configuration : public testing::Test {
 protected:
  // Writes the same three defaults each time, so a test can tell by the value which file it came
  // from.
  Config With(const std::string& overrides) {
    WriteFileAtomically(assets.path() / "config.json", R"({"server": "here", "seconds": 5, "banners": false})");
    WriteFileAtomically(data.path() / "config.json", overrides);
    return Config(assets.path(), data.path(), troubles);
  }

  const sim::Device device{{.scene = ""}};
  sim::TemporaryFolder assets, data;
  std::shared_ptr<DataTroubles> troubles = std::make_shared<DataTroubles>();
};

TEST_F(Configuration, TheDataFolderOverridesTheDefaults) {
  const Config config = With(R"({"banners": true, "seconds": -9})");
  EXPECT_EQ(config.String("server"), "here");
  EXPECT_EQ(config.Int("seconds"), -9);
  EXPECT_TRUE(config.Bool("banners"));
  EXPECT_FALSE(troubles->HasUntold());
}

// The start goes on: each mistake is logged with its file, the good entries count, and the defaults stand in for the
// rest. The player hears of the file once.
TEST_F(Configuration, AMistakeIsNamedWithItsFileAndTheDefaultStandsInForIt) {
  // 4294967301 is 2^32 + 5. Cut to 32 bits it would read as 5, just like the default, so the log
  // line is what proves that it was refused.
  const std::pair<const char*, const char*> mistakes[] = {
      {"", "parse error"},
      {"{\n\"seconds\": 3,\n\"server\": ", "line 3"},
      {"[]", "must hold a JSON object"},
      {R"({"seconds": 3, "sever": "there"})", "no setting \"sever\""},
      {R"({"seconds": 3, "banners": "yes"})", "\"banners\" must be true or false"},
      {R"({"seconds": 1.5})", "\"seconds\" must be"},
      {R"({"seconds": 4294967301})", "\"seconds\" is too large"},
  };
  for (const auto& [text, words] : mistakes) {
    // A fresh record, so that what was told in one case cannot hide the next.
    troubles = std::make_shared<DataTroubles>();
    const Config config = With(text);
    const std::string line = device.log().back();
    EXPECT_THAT(line, AllOf(HasSubstr(data.path() / "config.json"), HasSubstr(words))) << text;
    EXPECT_EQ(config.String("server"), "here") << text;
    EXPECT_FALSE(config.Bool("banners")) << text;
    // The 3 survives where the file parses and another entry is wrong. The text with line breaks
    // also holds a 3, but it is cut short, so nothing in it counts.
    EXPECT_EQ(config.Int("seconds"), std::string_view(text).starts_with("{\"seconds\": 3") ? 3 : 5) << text;
    // The player's file must be left as written, mistakes included.
    EXPECT_EQ(ReadFile(data.path() / "config.json"), text);
    const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
    ASSERT_TRUE(told) << text;
    EXPECT_EQ(told->cause, DataTroubles::Cause::BrokenSettings);
    EXPECT_EQ(told->file, data.path() / "config.json");
  }
}

TEST_F(Configuration, ARefusedSettingGetsItsDefaultBackAndIsToldOnce) {
  Config config = With(R"({"server": "no port", "banners": "yes"})");
  config.Refuse("server", "must be given as HOST:PORT");
  EXPECT_EQ(config.String("server"), "here");
  EXPECT_TRUE(device.HasLogged("\"server\" must be given as HOST:PORT"));
  // The file has two mistakes, one found on reading and one refused later, but taking one trouble
  // leaves none.
  EXPECT_TRUE(troubles->TakeUntold());
  EXPECT_FALSE(troubles->HasUntold());
}

TEST_F(Configuration, BrokenDefaultsStopTheStart) {
  WriteFileAtomically(assets.path() / "config.json", R"({"server": )");
  EXPECT_THAT([&] { Config(assets.path(), data.path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr(assets.path() / "config.json")));
}

}  // namespace
}  // namespace quillory
