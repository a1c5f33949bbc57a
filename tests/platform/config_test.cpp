#include "platform/config.h"

#include <gmock/gmock.h>

#include "engine/files.h"
#include "sim/temporary_folder.h"

namespace quillory {
namespace {

using testing::HasSubstr;

class Configuration : public testing::Test {
 protected:
  Config With(const std::string& overrides) {
    WriteFileAtomically(assets.path() / "config.json", R"({"server": "here", "seconds": 5, "banners": false})");
    WriteFileAtomically(data.path() / "config.json", overrides);
    return Config(assets.path(), data.path());
  }

  sim::TemporaryFolder assets, data;
};

TEST_F(Configuration, TheDataFolderOverridesTheDefaults) {
  const Config config = With(R"({"banners": true, "seconds": -9})");
  EXPECT_EQ(config.String("server"), "here");
  EXPECT_EQ(config.Int("seconds"), -9);
  EXPECT_TRUE(config.Bool("banners"));
}

TEST_F(Configuration, AMistakeIsNamedWithItsFile) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"{\n\"server\": ", "line 2"},
      {"[]", "must hold a JSON object"},
      {R"({"sever": "there"})", "no setting \"sever\""},
      {R"({"banners": "yes"})", "\"banners\" must be true or false"},
      {R"({"seconds": 1.5})", "\"seconds\" must be"},
      {R"({"seconds": 4294967301})", "\"seconds\" is too large"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { With(mistake.first); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                  HasSubstr(data.path() / "config.json"), HasSubstr(mistake.second))))
        << mistake.first;
  }
}

}  // namespace
}  // namespace quillory
