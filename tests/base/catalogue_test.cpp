/*
 * Checks how typed models read JSON fields, and how a configuration built on them loads, sorts and
 * edits its items. Catalogue is the configuration under test: it looks for a file in the data
 * folder of the current device, falls back to the game's own resource, and sorts once loaded. Each
 * new device gets a fresh Catalogue, so a test writes its file before the first call of Orders(),
 * which triggers the load.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/base_config.h"
#include "base/util_lists.h"
#include "engine/files.h"
#include "platform/data_troubles.h"
#include "sim/device.h"
#include "support/hostile_files.h"

namespace quillory {
namespace {

using testing::ElementsAre;

struct Item : BaseModel {
  using BaseModel::BaseModel;
  int Order() const { return GetInt("order"); }
};

// Reads the game's own avatar document unless the data folder has one, and sorts its items.
struct Catalogue : BaseConfig<Catalogue, Item> {
  std::string ResourceName() const override { return "Avatar"; }
  std::string RootKey() const override { return "avataritems"; }
  Converter ItemConverter() const override { return MakeItem; }
  void Save() override {}
  void PostLoad() override {
    // Counted ahead of the null check, so a load that yields no items counts as well.
    ++loads;
    // _Items is null when the root key holds no array, as with {"avataritems": 3}.
    if (_Items) Util::Sort(*_Items, Util::GetComparisonAscending(&Item::Order));
  }
  int loads = 0;
};

std::vector<int> Orders() { return Util::Select(Catalogue::Instance()->Items(), &Item::Order); }

TEST(BaseModel, ReadsFieldsByKind) {
  BaseModel model(Util::DeSerializeJSON(R"({"n": 7, "digits": "12", "whole": 3.0, "half": 0.5, "big": 5000000000,
      "yes": true, "word": "up", "list": ["a", 1, "b", {"order": 4}], "inner": {"order": 9}})"));
  EXPECT_EQ(model.GetInt("n"), 7);
  EXPECT_EQ(model.GetInt("digits"), 12);
  EXPECT_EQ(model.GetInt("whole"), 3);
  EXPECT_EQ(model.GetInt("absent"), 0);
  EXPECT_EQ(model.GetLong("big"), 5000000000);
  EXPECT_EQ(model.GetFloat("half"), 0.5f);
  EXPECT_TRUE(model.GetBool("yes"));
  // GetString does not convert, so a number gives nothing, while GetAsString turns it into text.
  EXPECT_EQ(model.GetString("n"), std::nullopt);
  EXPECT_EQ(model.GetAsString("n"), "7");
  EXPECT_EQ(model.Get<std::int64_t>("n"), 7);
  EXPECT_EQ(model.Get<double>("word"), 0);
  EXPECT_THAT(model.GetStringList("list"), ElementsAre("a", "b"));
  EXPECT_EQ(model.GetEnum<int>("word", {{"down", 1}, {"up", 2}}), 2);

  const auto make = [](JsonRecord record) { return std::make_shared<Item>(record); };
  EXPECT_EQ(model.GetModel<Item>("inner", make)->Order(), 9);
  EXPECT_EQ(model.GetModel<Item>("list", make), nullptr);
  // Elements that are no objects are passed over, so the fourth element of the array comes out at
  // index 0.
  EXPECT_EQ(model.GetModelListFromArray<std::shared_ptr<Item>>("list", make)->at(0)->Order(), 4);

  // None of these fits an int: "up" is no number, 0.5 has a fraction, unlike 3.0 above, and
  // 5000000000 exceeds 2147483647.
  for (const char* key : {"word", "half", "big"}) EXPECT_THROW(model.GetInt(key), std::invalid_argument) << key;
  EXPECT_THROW(model.GetBool("n"), std::invalid_argument);
  EXPECT_THROW(model.GetEnum<int>("word", {{"down", 1}}), std::invalid_argument);
  // Indexing is strict about an absent key, where GetInt gives 0.
  EXPECT_THROW(model["absent"], std::out_of_range);
  model.Set("absent", 5);
  EXPECT_EQ(model["absent"], 5);
}

TEST(BaseConfig, LoadsOncePerDeviceFromTheFileOrElseTheResource) {
  sim::Device with_file({.scene = ""});
  WriteFileAtomically(with_file.folder() / "Avatar", R"({"avataritems": [5, {"order": 2}, {"order": 1}]})");
  // The 5 is no object and is skipped; the other two come out sorted.
  EXPECT_THAT(Orders(), ElementsAre(1, 2));
  EXPECT_EQ(Catalogue::Instance()->loads, 1);

  sim::Device with_damaged_file({.scene = ""});
  WriteFileAtomically(with_damaged_file.folder() / "Avatar", "{\"avataritems\": [");
  // The cut-off JSON cannot be parsed, so the items come from the resource, which has more than
  // the two of the file above.
  EXPECT_GT(Orders().size(), 2u);

  WriteFileAtomically(with_damaged_file.folder() / "Avatar", R"({"avataritems": 3})");
  Catalogue::Instance()->Refresh();
  // This file parses, so there is no fallback to the resource, and a root of the wrong kind leaves
  // the items null.
  EXPECT_EQ(Catalogue::Instance()->Items(), nullptr);
  EXPECT_TRUE(Util::FilterList(Catalogue::Instance()->Items(), &Item::Order).empty());

  // What is no file is left alone, and told.
  const GiveUpAfter give_up(kSecondsBeforeGivingUp);
  sim::Device with_pipe({.scene = ""});
  Make(Hostile::NamedPipe, with_pipe.folder() / "Avatar");
  EXPECT_GT(Orders().size(), 2u);
  const std::optional<DataTroubles::Trouble> told = Service<DataTroubles>().TakeUntold();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->cause, DataTroubles::Cause::LeftAlone);
  EXPECT_EQ(told->file, with_pipe.folder() / "Avatar");
  EXPECT_TRUE(is_fifo(with_pipe.folder() / "Avatar"));
}

TEST(BaseConfig, RemovesAnItemsOwnRecordAfterSortingAndSkipping) {
  sim::Device device({.scene = ""});
  WriteFileAtomically(device.folder() / "Avatar", R"({"avataritems": [5, {"order": 2}, {"order": 1}]})");
  const auto catalogue = Catalogue::Instance();
  catalogue->Add(Util::DeSerializeJSON(R"({"order": 3})"));
  // Sorting put order 1 in front, though its record stands last in the raw array, behind the
  // skipped 5. Removing by position would take out the 5 instead.
  catalogue->Remove(catalogue->Items()->front());
  // An item that the catalogue never held changes nothing.
  catalogue->Remove(std::make_shared<Item>());
  EXPECT_THAT(Orders(), ElementsAre(2, 3));
  EXPECT_EQ((*catalogue)["avataritems"].dump(), R"([5,{"order":2},{"order":3}])");
}

}  // namespace
}  // namespace quillory
