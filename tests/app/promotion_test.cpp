/*
 * Checks the cross-promotion banner, its list of apps and the house ad on a simulated device, with
 * a test server in place of the web. The fixture serves settings that carry a version and point to
 * a main page, which in turn points to the banner icon and the list. A test changes what is
 * served, calls Open to build the scene anew and TapBanner to open the list, and then compares
 * what is shown with how often a path was asked for. The cache and the stored version outlast
 * Open, so pages are fetched afresh when the version changes.
 */
#include "scenes/promotion.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/cross_promo_manager.h"
#include "app/cross_promo_script.h"
#include "app/cross_promo_util.h"
#include "base/local_storage.h"
#include "engine/files.h"
#include "platform/config.h"
#include "sim/device.h"
#include "support/hostile_files.h"
#include "support/http_server.h"
#include "support/pictures.h"

namespace quillory {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

constexpr const char* kSettings = "/crosspromo/quillory/settings.json";

class CrossPromotion : public testing::Test {
 protected:
  CrossPromotion() {
    SetAddress();
    ServeVersion(1);
    ServeMainPage("Our games");
    ServeList(2);
    server.Serve("/banner.png", {.body = Png(300)});
  }

  // The setting goes to the app that is running, so Restart has to make it again for the new run.
  void SetAddress() { device.app().Service<Config>().Set("crossPromoAddress", server.Url("/crosspromo")); }
  // A later run, on the same folder.
  void Restart(std::chrono::minutes later) {
    // The clock moves before the restart, so that the new run finds the later time from its start.
    // The division gives plain milliseconds: 10 minutes are 600,000, and a negative span sets the
    // clock back.
    device.clock().SetUtcMillis(device.clock().UtcMillis() + later / std::chrono::milliseconds(1));
    device.Restart();
    SetAddress();
  }
  static std::string Png(int side) { return PngOf(side, side); }
  void Serve(const std::string& path, const Json& document) { server.Serve(path, {.body = document.dump()}); }
  // Takes any JSON value, since tests also serve a version as a text or an array.
  void ServeVersion(const Json& version) {
    Serve(kSettings, {{"isShow", true}, {"vr", version}, {"mainPageUrl", server.Url("/main.json")}});
  }
  // With opens_list false, a tap on the banner opens gpsUrl instead of the list.
  void ServeMainPage(const std::string& title, bool opens_list = true) {
    Serve("/main.json", {{"ttl", title},
                         {"iconUrl", server.Url("/banner.png")},
                         {"openList", opens_list},
                         {"gpsUrl", "market://all"},
                         {"listJsonUrl", server.Url("/list.json")}});
  }
  // The icon of app N is 10 + N pixels wide. Only the apps that the list can show have one.
  void ServeList(int count) {
    Json apps = Json::array();
    for (int i = 0; i < count; ++i) {
      const std::string app = "app" + std::to_string(i);
      if (i < CrossPromo::kMostAppsShown) server.Serve("/" + app + "/icon.png", {.body = Png(10 + i)});
      apps.push_back({{"ttl", "<b>" + app},
                      {"det", "Fun & games"},
                      {"iconUrl", server.Url("/" + app + "/icon.png")},
                      {"gpsUrl", "market://" + app}});
    }
    Serve("/list.json", {{"CrossPromoAppObjects", apps}});
  }

  // Lets 0.3 seconds pass for the settings, the main page and the icon to arrive. After another
  // Open, manager refers to the new scene, and rows taken from the old one are of no more use.
  void Open() {
    device.OpenScene([](const Node& scene) { BuildCrossPromo(scene, {0, -800}); });
    device.Run(0.3);
    manager = device.FindComponent<CrossPromo::CrossPromoManager>();
  }
  // Needs Open first, as the rows are looked up below manager. The result is empty if the tap led
  // to the store or the list could not be had.
  std::vector<Ref<CrossPromo::CrossPromoScript>> TapBanner() {
    device.Tap("PromoBanner");
    device.Run(0.3);
    return manager->node()->GetAllInChildren<CrossPromo::CrossPromoScript>();
  }

  // Declared before the device and therefore destroyed after it, so the server is there for as
  // long as the device may ask.
  HttpServer server;
  sim::Device device{{.scene = ""}};
  Ref<CrossPromo::CrossPromoManager> manager;
};

TEST_F(CrossPromotion, TheBannerLeadsThroughTheListOrStraightToTheStore) {
  Open();
  EXPECT_EQ(device.TextOf("PromoBanner"), "Our games");
  const auto rows = TapBanner();
  ASSERT_EQ(rows.size(), 2u);
  // 196 for each row and 120 around them: 2 rows make 512. The 7 rows below make 904, the height
  // of 4, so a longer list does not grow any further.
  EXPECT_EQ(manager->AppsList->size().y, 2 * 196 + 120);
  // The tag and the ampersand come out as they were served: a title is plain text, not markup.
  EXPECT_EQ(rows[1]->textDetails->text(), "<b>app1 : Fun & games");
  device.Tap(rows[1]->button);
  // The tap on a row closes the list and destroys its rows, which turns the reference to the other
  // row false.
  EXPECT_FALSE(rows[0] || manager->TransparentBG->IsShown());

  // Without a new version the two cached apps would be listed again.
  ServeVersion(2);
  ServeList(7);
  Open();
  EXPECT_EQ(TapBanner().size(), 7u);
  EXPECT_EQ(manager->AppsList->size().y, 4 * 196 + 120);

  ServeVersion(3);
  ServeMainPage("One game", false);
  Open();
  EXPECT_TRUE(TapBanner().empty());
  EXPECT_THAT(device.system().openedLinks, ElementsAre("market://app1", "market://all"));
}

TEST_F(CrossPromotion, OnlyANewVersionRefreshesTheCacheAndNeverTheRowIcons) {
  // The version, the downloads so far, and the banner icon's width: whole from the web, 256 from the cache.
  for (const auto& [version, downloads, width] : {std::tuple{1, 1, 300}, {1, 1, 256}, {2, 2, 300}}) {
    ServeVersion(version);
    Open();
    const auto rows = TapBanner();
    for (const char* path : {"/main.json", "/banner.png", "/list.json"}) {
      EXPECT_EQ(server.TimesAsked(path), downloads) << path;
    }
    EXPECT_EQ(manager->imgiCon->bitmap()->width, width);
    EXPECT_EQ(server.TimesAsked("/app0/icon.png"), 1);
    // Unlike the banner icon, which comes back 256 wide, these small ones keep their width in the
    // cache.
    EXPECT_EQ(rows.at(0)->imgIcon->bitmap()->width, 10);
    EXPECT_EQ(rows.at(1)->imgIcon->bitmap()->width, 11);
  }
}

TEST_F(CrossPromotion, BadDownloadsLeaveTheCacheAndTheButtonAsTheyWere) {
  Open();
  // An error status with a body that would parse, a page that is not JSON, JSON with values of the
  // wrong types, and a picture cut short.
  const HttpServer::Response failures[] = {{500, R"({"ttl": "Oops"})"},
                                           {200, "<html>Log in</html>"},
                                           {200, R"({"ttl": 1, "CrossPromoAppObjects": [2]})"},
                                           {200, Png(300).substr(0, 50)}};
  int version = 1;
  for (const HttpServer::Response& failure : failures) {
    for (const char* path : {"/main.json", "/banner.png", "/list.json"}) server.Serve(path, failure);
    // A new version each time, or the cached pages would be used and the bad ones not even asked
    // for.
    ServeVersion(++version);
    Open();
    EXPECT_EQ(device.TextOf("PromoBanner"), "Our games");
    EXPECT_TRUE(manager->imgiCon->bitmap());
    // The first Open did not tap the banner, so no list was cached before the failures began.
    EXPECT_TRUE(TapBanner().empty());
    EXPECT_FALSE(manager->AppsList->IsShown());
  }
  ServeList(1);
  // The same banner, tapped again, asks for the list anew, with no new version or scene.
  EXPECT_EQ(TapBanner().size(), 1u);
}

TEST_F(CrossPromotion, AnIconLargerThanItsBoundsIsNeitherShownNorCached) {
  const std::string huge = PngHeaderDeclaring(16000, 16000);
  // One pixel wider than allowed, whereas the banner's bytes merely declare a huge size in their
  // header.
  const std::string wide = PngOf(CrossPromo::Util::kIconBounds.width + 1, 1);
  server.Serve("/banner.png", {.body = huge});
  server.Serve("/app0/icon.png", {.body = wide});
  // Cached before the bounds were kept: row icons are never fetched again, unless their file cannot be used.
  WriteFileAtomically(CrossPromo::Util::CachePath(server.Url("/app1/icon.png")), huge);
  for (int visit = 1; visit <= 2; ++visit) {
    Open();
    EXPECT_FALSE(manager->imgiCon->bitmap());
    const auto rows = TapBanner();
    EXPECT_FALSE(rows.at(0)->imgIcon->bitmap());
    // The oversized file in the cache is replaced by a download on the first visit, and the second
    // visit uses that copy, so app1 is asked for once.
    EXPECT_EQ(rows.at(1)->imgIcon->bitmap()->width, 11);
    EXPECT_EQ(server.TimesAsked("/banner.png"), 1) << "not again in the same run";
    EXPECT_EQ(server.TimesAsked("/app0/icon.png"), 1);
    EXPECT_EQ(server.TimesAsked("/app1/icon.png"), 1);
  }
  for (const auto& file : std::filesystem::directory_iterator(device.folder() / "crosspromo")) {
    EXPECT_NE(ReadFile(file.path()), huge);
    EXPECT_NE(ReadFile(file.path()), wide);
  }
  EXPECT_TRUE(device.HasLogged("declares 16000 x 16000 pixels"));

  // A width of exactly the bound is accepted. The refused icon is asked for again in a later run,
  // once its first pause is over.
  server.Serve("/banner.png", {.body = Png(CrossPromo::Util::kIconBounds.width)});
  Restart(CrossPromo::Util::kFirstIconPause);
  ServeVersion(2);
  Open();
  EXPECT_EQ(manager->imgiCon->bitmap()->width, CrossPromo::Util::kIconBounds.width);
}

// Each step is a later run, so many minutes after the one before, which asks for the icons or not.
TEST_F(CrossPromotion, AnIconThatCannotBeHadIsAskedForAgainInLaterRunsAfterAGrowingPause) {
  using std::chrono::minutes;
  server.Serve("/banner.png", {.status = 404});
  server.Serve("/app0/icon.png", {.status = 500});
  // Counts the records of failed downloads, which lie beside the cached files.
  const auto pauses = [](const std::filesystem::path& cache) {
    return std::ranges::count_if(std::filesystem::directory_iterator(cache),
                                 [](const auto& file) { return file.path().extension() == ".failed"; });
  };
  // The pauses are 10, 20, 40 and 80 minutes; a clock set back by days leaves no pause of days.
  const struct {
    minutes later;
    bool isAsked;
  } steps[] = {{minutes(9), false},  {minutes(1), true}, {minutes(19), false},           {minutes(1), true},
               {minutes(39), false}, {minutes(1), true}, {-std::chrono::hours(48), true}};
  Open();
  TapBanner();
  int asked = 1;
  // The failure in the first run starts a pause of 10 minutes: 9 are too few, 1 more ends it.
  // Failing again doubles it to 20, so 19 are too few and 1 more is enough, and then likewise with
  // 39 and 1 of 40. The last step goes back 48 hours into a pause of 80 minutes and asks all the
  // same.
  for (const auto& [later, isAsked] : steps) {
    SCOPED_TRACE(later.count());
    Restart(later);
    // The second visit shows that a run asks once at most, even when the pause is over.
    for (int visit = 0; visit < 2; ++visit) {
      Open();
      TapBanner();
    }
    asked += isAsked;
    EXPECT_EQ(server.TimesAsked("/banner.png"), asked);
    EXPECT_EQ(server.TimesAsked("/app0/icon.png"), asked);
  }
  // One record for the banner and one for app0; the icon of app1 did arrive.
  EXPECT_EQ(pauses(device.folder() / "crosspromo"), 2);

  server.Serve("/banner.png", {.body = Png(300)});
  server.Serve("/app0/icon.png", {.body = Png(10)});
  // Longer than whichever pause is in force, so both icons are due.
  Restart(CrossPromo::Util::kLongestIconPause);
  Open();
  EXPECT_EQ(manager->imgiCon->bitmap()->width, 300);
  EXPECT_EQ(TapBanner().at(0)->imgIcon->bitmap()->width, 10);
  // A download that succeeds removes its record, so a later failure starts from the shortest
  // pause.
  EXPECT_EQ(pauses(device.folder() / "crosspromo"), 0);
}

// A pause kept in what is no regular file, or in a file larger than a pause is written, counts as none, and nothing
// waits on it.
TEST_F(CrossPromotion, APauseThatIsNoRecordCountsAsNone) {
  // Opening a named pipe that has no other end can block for good, so the test's time is limited.
  const GiveUpAfter give_up(kSecondsBeforeGivingUp);
  server.Serve("/banner.png", {.status = 404});
  Open();
  const std::filesystem::path record = CrossPromo::Util::CachePath(server.Url("/banner.png")).string() + ".failed";
  const std::string kept = *ReadFile(record);
  ASSERT_THAT(kept, testing::HasSubstr("retryAtMillis"));
  std::vector<std::function<void()>> records;
  // The loop variable is captured by value, because the functions run after the loop has ended.
  for (const Hostile hostile : kEveryHostile) records.emplace_back([&, hostile] { Make(hostile, record); });
  // A genuine record followed by 300 spaces: it would still parse, so its size alone must rule it
  // out.
  records.emplace_back([&] { WriteFileAtomically(record, kept + std::string(300, ' ')); });
  int asked = 1;
  for (const auto& make : records) {
    // One minute is well within the first pause of 10, so a record that was accepted would hold
    // the request back.
    Restart(std::chrono::minutes(1));
    std::filesystem::remove_all(record);
    make();
    Open();
    EXPECT_EQ(server.TimesAsked("/banner.png"), ++asked);
  }
  // The record as the game writes it holds the pause.
  std::filesystem::remove_all(record);
  // The counterpart to the cases above. This record dates from the first Open, so the minutes
  // passed since, one for each case and one more, have to stay below its 10.
  WriteFileAtomically(record, kept);
  Restart(std::chrono::minutes(1));
  Open();
  EXPECT_EQ(server.TimesAsked("/banner.png"), asked);
}

TEST_F(CrossPromotion, ALongListShowsItsFirstAppsAndFetchesTheirIconsAFewAtATimeInOrder) {
  const auto icons_asked = [&] {
    return std::ranges::count_if(server.Requests(),
                                 [](const auto& asked) { return asked.target.ends_with("/icon.png"); });
  };
  int version = 1;
  for (const int count : {36, 20'000}) {
    // With an empty cache and a new version, the list and its icons are all downloaded again.
    std::filesystem::remove_all(device.folder() / "crosspromo");
    ServeList(count);
    ServeVersion(++version);
    Open();
    // Not through TapBanner, which would let 0.3 seconds of frames go by without the checks below.
    device.Tap("PromoBanner");
    const auto asked_before = icons_asked();
    std::vector<Ref<CrossPromo::CrossPromoScript>> rows;
    // Goes frame by frame until the last row has its icon. The frame counter is a long because one
    // auto declares both variables, so their types must agree.
    for (auto asked = asked_before, frames = 0L; rows.empty() || !rows.back()->imgIcon->bitmap();) {
      ASSERT_LT(++frames, 1000) << "the icons do not all come";
      device.Frame();
      EXPECT_LE(icons_asked() - asked, CrossPromo::Util::kDownloadsAtOnce);
      asked = icons_asked();
      rows = manager->node()->GetAllInChildren<CrossPromo::CrossPromoScript>();
      ASSERT_LE(rows.size(), static_cast<size_t>(CrossPromo::kMostAppsShown));
      const auto lacking = [](const auto& row) { return !row->imgIcon->bitmap(); };
      // From the first row without an icon on, all must lack one: a gap would mean that a later
      // icon overtook an earlier one.
      EXPECT_TRUE(std::all_of(std::ranges::find_if(rows, lacking), rows.end(), lacking)) << "the icons come in order";
    }
    const int shown = std::min(count, CrossPromo::kMostAppsShown);
    ASSERT_EQ(rows.size(), static_cast<size_t>(shown));
    // App i was given a picture 10 + i wide, so the width tells that a row got its own icon and
    // not a neighbour's.
    for (int i = 0; i < shown; ++i) EXPECT_EQ(rows[i]->imgIcon->bitmap()->width, 10 + i);
    EXPECT_EQ(icons_asked() - asked_before, shown);
    EXPECT_EQ(manager->AppsList->size().y, 4 * 196 + 120);
  }
}

TEST_F(CrossPromotion, ATextIsCutToWhatTheBannerOrARowCanShowBeforeItIsLaidOut) {
  std::string long_text;
  for (int i = 0; i < 500'000; ++i) long_text += "ü";  // A megabyte, of two bytes a character.
  // The limit counts characters and substr counts bytes, hence the factor of 2.
  const std::string shown = long_text.substr(0, 2 * CrossPromo::Util::kLongestShownText);
  ServeMainPage(long_text);
  Serve("/list.json", {{"CrossPromoAppObjects", {{{"ttl", long_text}, {"det", long_text}}}}});
  Open();
  // Compared as sizes first, so that a failure does not print a megabyte.
  const std::string title = device.TextOf("PromoBanner");
  EXPECT_EQ(title.size(), shown.size());
  EXPECT_TRUE(title == shown);
  const auto rows = TapBanner();
  ASSERT_EQ(rows.size(), 1u);
  const std::string details = rows[0]->textDetails->text();
  // The title and the details are cut separately, each to the full limit; the 3 is for the
  // separator between them.
  EXPECT_EQ(details.size(), 2 * shown.size() + 3);
  EXPECT_TRUE(details == shown + " : " + shown);
}

TEST_F(CrossPromotion, TheCacheKeepsItsNewestFilesWithinItsBounds) {
  namespace fs = std::filesystem;
  const fs::path cache = device.folder() / "crosspromo";
  // Files from before, an hour apart and the last the newest: too many small ones, then too many bytes.
  const std::pair<int, size_t> fillings[] = {{CrossPromo::Util::kMostCachedFiles + 20, 10}, {20, 1 << 20}};
  int version = 1;
  for (const auto& [count, size] : fillings) {
    fs::remove_all(cache);
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < count; ++i) {
      const fs::path file = cache / ("old" + std::to_string(i));
      WriteFileAtomically(file, std::string(size, 'x'));
      // File i is count - i hours old: old0 is the oldest, and the last is one hour old, still
      // older than what this visit downloads.
      fs::last_write_time(file, now - std::chrono::hours(count - i));
    }
    ServeVersion(++version);
    Open();
    // Opening the list stores it and the row icons too, which have to fit in along with the old
    // files.
    TapBanner();

    std::vector<int> kept;
    int files = 0;
    std::uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(cache)) {
      ++files;
      bytes += file.file_size();
      const std::string name = file.path().filename();
      if (name.starts_with("old")) kept.push_back(std::stoi(name.substr(3)));
    }
    EXPECT_LE(files, CrossPromo::Util::kMostCachedFiles);
    EXPECT_LE(bytes, CrossPromo::Util::kMostCachedBytes);
    ASSERT_FALSE(kept.empty());
    // The files left must be the highest numbers without a gap: if 5 of 20 remain, they are 15 to
    // 19, and the lowest is 20 - 5 = 15.
    EXPECT_EQ(*std::ranges::min_element(kept), count - static_cast<int>(kept.size())) << "the oldest go first";
    // What the visit has just stored must not be cleared away to make room.
    for (const char* path : {"/main.json", "/banner.png", "/list.json", "/app0/icon.png", "/app1/icon.png"}) {
      EXPECT_TRUE(fs::exists(CrossPromo::Util::CachePath(server.Url(path)))) << path;
    }
  }
}

// The preferences are read at every start, so a version as long as a settings document can be stays out of them.
TEST_F(CrossPromotion, AVersionIsStoredInAFewBytesAndStillTellsANewOne) {
  const std::string whole(1 << 20, '7');
  const auto preferences_size = [&] { return std::filesystem::file_size(device.folder() / "preferences.json"); };
  // The version served, and the times the main page has been fetched since.
  for (const auto& [version, fetched] : {std::pair{Json(whole), 1},
                                         {Json(whole), 1},
                                         {Json(whole + "8"), 2},
                                         {Json::array({whole}), 3},
                                         {Json(5), 4},
                                         {Json(5), 4}}) {
    // A repeated version fetches nothing. The third differs from the second in one character after
    // a megabyte and still counts as new, so the short form has to depend on the whole text, not
    // on its beginning.
    ServeVersion(version);
    Open();
    EXPECT_TRUE(device.IsShown("PromoBanner"));
    EXPECT_EQ(server.TimesAsked("/main.json"), fetched);
    EXPECT_LT(preferences_size(), 4096u);
  }

  // As an older release stored it: the next start shortens it before its first save, so a player who leaves at the
  // splash does not read it whole at every start. Then a run with the banner on.
  LocalStorage::Instance().SetString("crsPrm_version", whole);
  device.Restart();
  device.app().LoadScene(Constants::kSplashScene);
  // One frame at the splash has to be enough for the shortened version to reach the file.
  device.Frame();
  EXPECT_LT(preferences_size(), 4096u);
  Restart(std::chrono::minutes(1));
  // What the start made of the old entry must equal what is made of the served text, or the main
  // page would be fetched a fifth time.
  ServeVersion(whole);
  Open();
  EXPECT_EQ(server.TimesAsked("/main.json"), 4) << "the same version";
}

TEST_F(CrossPromotion, SettingsThatDoNotAskForTheBannerChangeNothing) {
  // 200,000 nested arrays, which could overflow the stack of a parser that calls itself for each
  // level. Among the other texts, isShow as the string "true" does not count as true.
  const std::string deep = R"({"vr": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{"", "[]", "{}", R"({"isShow": "true", "vr": 1})", deep}) {
    server.Serve(kSettings, {.body = text});
    Open();
    EXPECT_FALSE(device.IsShown("PromoBanner"));
  }
  EXPECT_EQ(server.TimesAsked("/main.json"), 0);
}

TEST_F(CrossPromotion, NoAddressNamesAFileOutsideTheCache) {
  // The parent folder, no name at all, a backslash, dots behind a query, and a name longer than
  // the 255 bytes that common file systems allow.
  for (const std::string& end : std::vector<std::string>{"..", "", "..\\x", "a?b=/../..", std::string(500, 'x')}) {
    const std::filesystem::path path = CrossPromo::Util::CachePath("http://host.example/" + end);
    // Normalizing resolves any ".." in the path as text, so a name that climbed out would show up
    // as another parent.
    EXPECT_EQ(path.lexically_normal().parent_path(), device.folder() / "crosspromo") << end;
    EXPECT_NO_THROW(WriteFileAtomically(path, "x")) << end;
  }
}

TEST(HouseAd, ItShowsOnceARunWhenItHasALinkAndInstallLeavesItOpen) {
  sim::Device device({.scene = ""});
  device.OpenScene(BuildHouseAd);
  // Without a link nothing shows, and this attempt does not use up the one showing of the run.
  EXPECT_FALSE(device.IsShown("HouseAd"));

  device.app().Service<Config>().Set("houseAdStoreLink", "market://glintfind");
  device.OpenScene(BuildHouseAd);
  device.Run(0.5);
  device.Tap("InstallButton");
  // The close button can still be tapped here because Install has opened the store without closing
  // the ad.
  device.Tap("HouseAd/CloseButton");
  EXPECT_THAT(device.system().openedLinks, ElementsAre("market://glintfind"));
  EXPECT_FALSE(device.IsShown("HouseAd"));
  device.OpenScene(BuildHouseAd);
  EXPECT_FALSE(device.IsShown("HouseAd"));
}

}  // namespace
}  // namespace quillory
