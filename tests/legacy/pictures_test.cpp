/*
 * Checks how pictures are downloaded, cached and shown, using a local HTTP server that returns
 * one-pixel-high PNGs of known widths. The fixture points the configured addresses at that server,
 * and OpenImage and OpenRow build the components under test in a new scene. Tests then let
 * simulated time pass and compare the shown width, the files on disk and the number of requests. A
 * row is returned before any frame has run, so a test must wait for its loading label to disappear
 * before judging its picture.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "legacy/categories.h"
#include "legacy/category_item_script.h"
#include "legacy/run_time_load_image.h"
#include "platform/config.h"
#include "platform/desktop/curl_web_client.h"
#include "scenes/theme.h"
#include "sim/device.h"
#include "support/http_server.h"
#include "support/pictures.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;

// The tests tell pictures apart by their width.
constexpr int kIconWidth = 3;
constexpr int kPhotoWidth = 5;

std::string Png(int width) { return PngOf(width, 1); }

// Zero stands for a sprite without a bitmap, which is how the tests recognise a failed load.
int WidthOf(const Ref<Sprite>& sprite) { return sprite->bitmap() ? sprite->bitmap()->width : 0; }

class Pictures : public testing::Test {
 protected:
  Pictures() {
    server.Serve("/icon", {.body = Png(kIconWidth)});
    server.Serve("/photo", {.body = Png(kPhotoWidth)});
  }

  void Prepare(App& app) {
    app.Service<Config>().Set("sampleIconAddress", server.Url("/icon"));
    app.Service<Config>().Set("samplePhotoAddress", server.Url("/photo"));
  }

  Ref<RunTImeLoadImage> OpenImage() {
    device.OpenScene([](Node scene) {
      const Node picture = scene->AddChild("Picture");
      picture->Add<RunTImeLoadImage>()->m_Sprite = picture->Add<Sprite>();
    });
    // The sprite is assigned before this, and the short run gives the component time to load its
    // picture before it is returned.
    device.Run(0.1);
    return device.FindComponent<RunTImeLoadImage>();
  }

  // Filled, but no frame has run since.
  Ref<CategoryItemScript> OpenRow(std::shared_ptr<Category> category = CategoryManager::GetCategoryById("apples")) {
    // The default category is looked up anew at each call, so a row opened after a restart gets
    // the category of the restarted program.
    Ref<CategoryItemScript> row;
    device.OpenScene([&](Node scene) {
      row = scene->Add<CategoryItemScript>();
      row->m_AddButton = AddIconButton(scene, "Add", Tone::Green, "Icon_Plus", {200, 0}).root;
      row->m_RemoveButton = AddIconButton(scene, "Remove", Tone::Red, "Icon_Minus", {-200, 0}).root;
      row->spr_Image = AddSprite(scene, "Disc");
      row->tex_Image = scene->AddChild("Picture")->Add<Sprite>();
      for (auto* label : {&row->lbl_Loading, &row->lbl_Name, &row->lbl_Cost, &row->lbl_Quantity, &row->lbl_Count}) {
        *label = AddLabel(scene, "Label", {}, {300, 60}, kLightText);
      }
    });
    row->category = std::move(category);
    row->UpdateItem();
    return row;
  }
  void WaitUntilLoaded(const Ref<CategoryItemScript>& row) {
    // The label is hidden after a failed download as well, so this marks the end of the attempt,
    // not its success.
    device.RunUntil([&] { return !row->lbl_Loading->IsShown(); }, "the end of the loading label");
  }

  // Must stay declared before device, whose prepare callback asks the server for its addresses.
  HttpServer server;
  sim::Device device{{.scene = "", .prepare = [this](App& app) { Prepare(app); }}};
};

TEST_F(Pictures, TheImageIsDownloadedOnceUnlessItsFileIsDamaged) {
  EXPECT_EQ(WidthOf(OpenImage()->m_Sprite), kIconWidth);
  EXPECT_EQ(ReadFile(device.folder() / "android.png"), Png(kIconWidth));
  device.Restart();
  EXPECT_EQ(WidthOf(OpenImage()->m_Sprite), kIconWidth);
  // One request for two openings: the second picture came from the file.
  EXPECT_EQ(server.TimesAsked("/icon"), 1);

  // A file that doesn't decode is not trusted; the picture is fetched again and the file
  // overwritten.
  WriteFileAtomically(device.folder() / "android.png", "damaged");
  EXPECT_EQ(WidthOf(OpenImage()->m_Sprite), kIconWidth);
  EXPECT_EQ(ReadFile(device.folder() / "android.png"), Png(kIconWidth));
}

TEST_F(Pictures, TheOtherRoutinesAlwaysDownload) {
  const Ref<RunTImeLoadImage> image = OpenImage();
  // Runs one routine for the given time and reports the width now shown. Icon and photo differ in
  // width, so the result also tells which address was used.
  const auto width_after = [&](Routine routine, double seconds = 0.1) {
    image->StartRoutine(std::move(routine));
    device.Run(seconds);
    return WidthOf(image->m_Sprite);
  };
  EXPECT_EQ(width_after(image->DownloadImg()), kPhotoWidth);

  const fs::path copy = device.system().CacheFolder() / "android.png";
  // An old copy of width 1 lies ready in the cache folder. Neither the sprite nor the file may
  // still have that width after the download.
  WriteFileAtomically(copy, Png(1));
  EXPECT_EQ(width_after(image->LoadJsonFromServer()), kIconWidth);
  EXPECT_EQ(ReadFile(copy), Png(kIconWidth));

  // The previous icon is still shown after 3.9 seconds and the photo has replaced it by 4.2, so
  // this routine waits before it shows its picture.
  EXPECT_EQ(width_after(image->LoadImage1(), 3.9), kIconWidth);
  device.Run(0.3);
  EXPECT_EQ(WidthOf(image->m_Sprite), kPhotoWidth);
}

TEST_F(Pictures, AFailedDownloadEndsTheLoadingAndCachesNothing) {
  const std::string png = Png(kIconWidth);
  // The first body is a valid PNG, so only the status can reject it. The others fail on their
  // content: no picture, no bytes, a file cut in half, and one pixel more than the allowed width.
  const std::vector<HttpServer::Response> failures = {{500, png},
                                                      {200, "<html>"},
                                                      {200, ""},
                                                      {200, png.substr(0, png.size() / 2)},
                                                      {200, Png(kLearningCardBounds.width + 1)}};
  for (const HttpServer::Response& response : failures) {
    server.Serve("/icon", response);
    const Ref<CategoryItemScript> row = OpenRow();
    WaitUntilLoaded(row);
    EXPECT_EQ(WidthOf(row->tex_Image), 0);
    EXPECT_EQ(WidthOf(OpenImage()->m_Sprite), 0);
    for (const auto& file : fs::directory_iterator(device.folder())) EXPECT_NE(file.path().extension(), ".png");
  }
  // Two requests per failure, one from the row and one from the image, so neither tries again by
  // itself.
  EXPECT_EQ(server.TimesAsked("/icon"), 2 * static_cast<int>(failures.size()));
}

TEST_F(Pictures, APhotoMayBeLargerThanALearningCard) {
  const Ref<RunTImeLoadImage> image = OpenImage();
  for (const int width : {kLearningCardBounds.width + 1, kPhotoBounds.width, kPhotoBounds.width + 1}) {
    server.Serve("/photo", {.body = Png(width)});
    // Clears the last result, so that a refused photo shows as 0 and not as the width before it.
    image->m_Sprite->SetBitmap(nullptr);
    image->StartRoutine(image->DownloadImg());
    device.Run(0.1);
    // The limit is inclusive: a photo of exactly the maximum width is shown, one pixel more is
    // not.
    EXPECT_EQ(WidthOf(image->m_Sprite), width <= kPhotoBounds.width ? width : 0) << width;
  }
}

TEST_F(Pictures, ARowKeepsItsCounterAndPictureOverARestart) {
  Ref<CategoryItemScript> row = OpenRow();
  EXPECT_THAT((std::array{row->lbl_Name->text(), row->lbl_Cost->text(), row->lbl_Quantity->text()}),
              testing::ElementsAre("Apples", "3", "1 kg"));
  std::string counts;
  for (const char* button : {"Remove", "Add", "Add", "Add", "Remove"}) {
    device.Tap(button);
    counts += row->lbl_Count->text();
  }
  // Removing at 0 stays at 0, then three additions reach 3 and the last removal gives 2.
  EXPECT_EQ(counts, "01232");
  WaitUntilLoaded(row);
  EXPECT_EQ(ReadFile(device.folder() / "category_apples.png"), Png(kIconWidth));

  device.Restart();
  row = OpenRow();
  WaitUntilLoaded(row);
  EXPECT_EQ(row->lbl_Count->text(), "2");
  EXPECT_EQ(WidthOf(row->tex_Image), kIconWidth);
  // Still the single request from before the restart, so the second row used the saved file.
  EXPECT_EQ(server.TimesAsked("/icon"), 1);
}

TEST_F(Pictures, ATextureNameCannotLeadOutOfTheDataFolder) {
  const sim::TemporaryFolder outside;
  WriteFileAtomically(outside.path() / "private.png", Png(1));
  const fs::path target = outside.path() / "private";
  // Tries an absolute path, which would replace the folder when joined to it, and a relative one
  // that climbs out of it.
  for (const fs::path& name : {target, target.lexically_relative(device.folder())}) {
    const auto row = OpenRow(std::make_shared<Category>(Util::DeSerializeJSON(R"({"tn": ")" + name.string() + "\"}")));
    WaitUntilLoaded(row);
    // The served icon appears, not the picture of width 1 outside, and that outside file isn't
    // overwritten either.
    EXPECT_EQ(WidthOf(row->tex_Image), kIconWidth);
    EXPECT_EQ(ReadFile(outside.path() / "private.png"), Png(1));
  }
}

TEST_F(Pictures, TheLoadingLabelMovesUntilItIsHidden) {
  server.Serve("/icon", {.stalls = true});
  device.app().Provide<WebClient>(std::make_shared<CurlWebClient>());  // The driver's own would wait for the answer.
  const Ref<CategoryItemScript> row = OpenRow();
  // The text changes every half second, so a quarter second's offset reads it midway between two
  // changes.
  device.Run(0.25);
  for (const char* text : {"Loading..", "Loading.", "Loading..", "Loading...", "Loading..", "Loading."}) {
    EXPECT_EQ(row->lbl_Loading->text(), text);
    device.Run(0.5);
  }
  row->lbl_Loading->Hide();
  device.Run(0.5);
  // The dots had come to two when the label was hidden. Had the animation gone on, there would be
  // three by now.
  EXPECT_EQ(row->lbl_Loading->text(), "Loading..");
}

}  // namespace
}  // namespace quillory
