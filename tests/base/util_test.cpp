#include "base/util.h"

#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "base/util_conversions.h"
#include "base/util_device.h"
#include "base/util_files.h"
#include "base/util_lists.h"
#include "base/util_time.h"
#include "base/util_web.h"
#include "base/util_xml.h"
#include "engine/widgets/sprite.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::Pair;
using namespace std::chrono_literals;

class Utilities : public testing::Test {
 protected:
  sim::Device device{{.scene = ""}};
};

TEST_F(Utilities, AShuffleDependsOnTheMillisecondAndReachesEveryOrder) {
  std::map<std::vector<int>, int> orders;
  for (int millisecond = 0; millisecond < 1000; ++millisecond) {
    device.clock().SetUtcMillis(millisecond);
    const std::vector<int> order = Util::Shuffle<int>({1, 2, 3});
    device.clock().SetUtcMillis(5000 + millisecond);
    ASSERT_EQ(Util::Shuffle<int>({1, 2, 3}), order);
    ++orders[order];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, times] : orders) EXPECT_NEAR(times, 167, 45);
  EXPECT_TRUE(Util::Shuffle<int>({}).empty());
}

TEST_F(Utilities, ListsKeepTheirOrderAndNullIsEmpty) {
  std::vector<std::string> words{"bb", "a", "cc", "a"};
  const std::vector<std::string>* none = nullptr;
  const auto length = [](const std::string& word) { return word.size(); };
  const auto is_long = [](const std::string& word) { return word.size() > 1; };
  EXPECT_THAT(Util::FilterList(words, is_long), ElementsAre("bb", "cc"));
  EXPECT_THAT(Util::UniqueList(words), ElementsAre("bb", "a", "cc"));
  EXPECT_EQ(Util::SelectMany(words, std::identity()).size(), 6u);
  EXPECT_EQ(Util::FirstOrDefault(words, &std::string::empty), "");
  EXPECT_EQ(Util::Count(&words, is_long), 2);
  EXPECT_EQ(Util::MaxBy(words, length), "bb");
  EXPECT_EQ(Util::MaxBy(words, length, Util::GetComparisonDescending(std::identity())), "a");
  EXPECT_TRUE(Util::All(none, is_long));
  EXPECT_FALSE(Util::Any(none, is_long) || Util::Contains(none, "a"));
  EXPECT_THROW(Util::MaxBy(none, length), std::invalid_argument);

  Util::AddElementToArray(words, "ddd");
  Util::Sort(words, Util::GetComparisonDescending(length));
  std::string joined;
  Util::ForEach(words, [&](const std::string& word) { joined += word; });
  EXPECT_EQ(joined, "dddbbccaa");
}

TEST_F(Utilities, SpritesKeepTheirProportions) {
  const Node holder = device.app().scene()->AddChild("Holder"), node = holder->AddChild("Picture");
  const Ref<Sprite> sprite = node->Add<Sprite>();
  for (const auto& [native, fitted] : {std::pair<Vec2, Vec2>{{128, 64}, {64, 32}}, {{10, 40}, {16, 64}}}) {
    sprite->SetBitmap(std::make_shared<Bitmap>(Bitmap{static_cast<int>(native.x), static_cast<int>(native.y)}));
    Util::SetSize(64, holder);
    EXPECT_EQ(node->size(), fitted);
  }
  Util::SetSpriteWithHeight(*sprite, "Coin", 30);
  Util::SetSpriteWithScale(*sprite, "Coin", 0);
  Util::SetSpriteWithScale(*sprite, "", 5);
  EXPECT_EQ(node->size(), sprite->NativeSize());
  EXPECT_FLOAT_EQ(node->size().y * node->scale().y, 30);
}

TEST_F(Utilities, TimeStampsAreWholeSecondsAndZonesTenthsOfHours) {
  device.clock().SetUtcMillis(10'999);
  EXPECT_EQ(Util::CurrentUTCTimestamp(), 10);
  EXPECT_EQ(Util::ToUnixTimestamp(Util::FromUnixTimestamp(-1) - 900ms), -1);
  for (const auto& [zone, hours] : {std::pair{"UTC", 0.0}, {"+05:45", 5.8}, {"-03:15", -3.3}}) {
    device.clock().SetTimeZone(zone);
    EXPECT_DOUBLE_EQ(Util::GetTimeZone(), hours) << zone;
  }
}

TEST_F(Utilities, Conversions) {
  const std::map<int, std::string> map{{1, "a"}, {2, "b,"}};
  EXPECT_EQ(Util::ConvertToString(map), "1:a,2:b");
  EXPECT_EQ(Util::ConvertToString(std::map<int, int>()), "");
  EXPECT_THAT(Util::ConvertToGenericDictionary(map), ElementsAre(Pair("1", "a"), Pair("2", "b,")));
  EXPECT_EQ(Util::ToTitleCase("élan vital"), "Élan vital");
  EXPECT_EQ(Util::ToTitleCase(""), "");
  EXPECT_EQ(Util::GetColorByCode("Ff0033"), (Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(Util::GetColorByCode(""), kWhite);
  for (const char* code : {"fff", "#ff003", "ff00zz"}) EXPECT_THROW(Util::GetColorByCode(code), std::invalid_argument);
  EXPECT_TRUE(Util::IsNumber(1) && Util::IsNumber(1.f));
  EXPECT_FALSE(Util::IsNumber(true) || Util::IsNumber("1"));
  EXPECT_EQ(Util::SHA1Encode("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Util::SHA1Encode("é中"), Util::SHA1Encode("??"));

  std::pair<std::vector<int>, int> medians[] = {{{9, 1, 5}, 5}, {{0, -3}, -1}, {{INT_MAX, INT_MAX}, INT_MAX}};
  for (auto& [list, median] : medians) EXPECT_EQ(Util::Median(list), median);
  EXPECT_THAT(medians[0].first, ElementsAre(1, 5, 9));
}

TEST_F(Utilities, AJsonFileGoesThroughItsCodecBothWays) {
  EXPECT_EQ(Util::ROT47Str("abc é~"), "234 éO");
  const std::filesystem::path path = Util::FileUpdateLocation();
  const JsonRecord document = Util::DeSerializeJSON(R"({"name": "Zoë"})");
  ASSERT_TRUE(Util::SerializeJsonDocToFile(path, document));
  EXPECT_FALSE(Util::SerializeJsonDocToFile(path, nullptr));
  EXPECT_FALSE(Util::SerializeJsonDocToFile(path, Util::DeSerializeJSON("{}")));
  EXPECT_FALSE(Util::SerializeJsonDocToFile(path / "below a file", document));
  EXPECT_EQ(*Util::DeSerializeJsonDocFromFile(path), *document);
  EXPECT_EQ(Util::DeSerializeJsonDocFromFile(path, nullptr), nullptr);
  EXPECT_EQ(Util::ReadBytesFromResource("No such resource"), std::nullopt);
}

struct Round {
  static void XmlFields(auto& round, auto field) {
    field("Won", round.won);
    field("Seconds", round.seconds);
  }
  bool won = false;
  float seconds = 0;
  bool operator==(const Round&) const = default;
};

struct Score {
  static constexpr const char* kXmlName = "Score";
  static void XmlFields(auto& score, auto field) {
    field("Player", score.player);
    field("Coins", score.coins);
    field("Rounds", score.rounds);
  }
  std::string player;
  int coins = 700;
  std::vector<Round> rounds;
  bool operator==(const Score&) const = default;
};

TEST_F(Utilities, AnObjectSurvivesXmlAndABrokenDocumentIsAnError) {
  const std::filesystem::path path = device.folder() / "score";
  const Score score{" <Ann> & Zoë ", -5, {{true, 0.1f}, {false, 90}}};
  EXPECT_EQ(Util::DeSerializeGameResourceObject<Score>("/score"), Score());
  Util::SerializeToXML(score, path);
  EXPECT_EQ(Util::DeSerializeGameResourceObject<Score>("/score"), score);

  WriteFileAtomically(path, "<Score><Other/><Player>Bo</Player></Score>");
  EXPECT_EQ(Util::DeSerializeFromFile<Score>(path), Score{"Bo"});
  for (const char* broken : {"", "<Score>", "<Other/>", "<Score><Coins>7x</Coins></Score>"}) {
    WriteFileAtomically(path, broken);
    EXPECT_THROW(Util::DeSerializeFromFile<Score>(path), std::runtime_error) << broken;
  }
  EXPECT_THROW(Util::DeSerializeFromResource<Score>("Avatar"), std::runtime_error);
}

class WebRoutines : public Utilities {
 protected:
  struct Owner : Component {};
  // The test finishes each transfer itself.
  struct Web : WebClient {
    std::shared_ptr<const WebTransfer> Send(WebRequest request) override {
      requests.push_back(std::move(request));
      return transfer = std::make_shared<WebTransfer>();
    }
    std::shared_ptr<const WebTransfer> Ping(const std::string& host) override { return Send({host}); }
    std::vector<WebRequest> requests;
    std::shared_ptr<WebTransfer> transfer;
  };

  WebRoutines() { device.app().Provide<WebClient>(web); }

  const std::shared_ptr<Web> web = std::make_shared<Web>();
  const Ref<Owner> owner = device.app().scene()->Add<Owner>();
  std::vector<std::string> answers;
  const Util::WebCallback note = [this](const WebTransfer* done) { answers.push_back(done ? done->body : "none"); };
};

TEST_F(WebRoutines, AGetWaitsForItsAnswerUnlessTheSwitchIsOff) {
  owner->StartRoutine(Util::ExecuteGetCommand("https://a.example", note));
  device.Run(1);
  EXPECT_TRUE(answers.empty());
  *web->transfer = {.isDone = true, .body = "hello"};
  device.Frame();
  Util::IsInternetReachable() = false;
  owner->StartRoutine(Util::ExecuteGetCommand("https://a.example", note));
  EXPECT_THAT(answers, ElementsAre("hello", "none"));
  EXPECT_EQ(web->requests.size(), 1u);
  EXPECT_EQ(Util::GetRequestNumber(), 2);
}

TEST_F(WebRoutines, APostCarriesJsonAndItsCredentials) {
  Util::IsInternetReachable() = false;
  owner->StartRoutine(Util::ExecutePostCommand("https://a.example", "{}", note));
  owner->StartRoutine(Util::ExecutePostCommandWithBasicAuth("https://a.example", "Aladdin", "open sesame", "[]", note));
  const auto json = Pair("Content-Type", "application/json");
  EXPECT_THAT(web->requests.at(0).headers, ElementsAre(json));
  EXPECT_THAT(web->requests.at(1).headers,
              ElementsAre(json, Pair("Authorization", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==")));
  EXPECT_EQ(web->requests.at(1).body, "[]");
}

TEST_F(WebRoutines, APingCountsTenthsUntilTheAnswerOrTheTimeOut) {
  std::vector<float> seconds;
  for (const char* error : {"", "no such host"}) {
    owner->StartRoutine(Util::ExecutePingCommand("a.example", 1, [&](float took) { seconds.push_back(took); }));
    device.Run(0.25);
    *web->transfer = {.isDone = true, .error = error};
    device.Run(2);
  }
  EXPECT_THAT(seconds, ElementsAre(0.3f, 1.f));
}

}  // namespace
}  // namespace quillory
