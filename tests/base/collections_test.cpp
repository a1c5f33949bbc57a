/*
 * Pins down the containers under the models: collections that pair model objects with a raw JSON
 * array, a list over shared untyped records, and tuples. The expectations trace when the two sides
 * of a container move together and when they part.
 */
#include <gmock/gmock.h>

#include "base/base_collection.h"
#include "base/base_list.h"
#include "base/base_model.h"
#include "base/tuple.h"

namespace quillory {
namespace {

using testing::ElementsAre;

struct Word : BaseModel {
  using BaseModel::BaseModel;
  std::string ToString() const { return GetAsString("w"); }
};

std::shared_ptr<Word> MakeWord(JsonRecord record) { return std::make_shared<Word>(std::move(record)); }
std::shared_ptr<Json> Array(const char* text) { return std::make_shared<Json>(Json::parse(text)); }

TEST(BaseCollection, WorksWithoutAnArrayAndIgnoresAnAbsentItem) {
  BaseCollection<Word> words(nullptr, MakeWord);
  EXPECT_EQ(words.ToString(), "[Collection Count:0\n<empty>]");
  words.Add(MakeWord(Array(R"({"w": "a"})")));
  words.Add(Json{{"w", "b"}});
  // This is a new Word over the first one's record. The raw array matches by record and loses it,
  // while the list matches by object and keeps both.
  words.Remove(MakeWord(words[0]->GetRaw()));
  EXPECT_EQ(words.ToString(), "[Collection Count:2\na\n\tb]");
  EXPECT_EQ(words.GetRaw()->dump(), R"([{"w":"b"}])");

  EXPECT_THROW(words.UpdateRaw(Array(R"([{"w": "c"}, 5])")), std::invalid_argument);
  words.UpdateRaw(nullptr);
  int walked = 0;
  // Removing the current item during the walk skips none: both are visited.
  for (const auto& word : words) words.Remove(word), ++walked;
  EXPECT_EQ(walked, 2);
  EXPECT_EQ(words.Count(), 0);
}

TEST(BaseCollection, ASortedOneSortsWhenMadeAndWhenAsked) {
  BaseCollectionSorted<Word> words(Array(R"([{"w": "c"}, {"w": "b"}])"), MakeWord,
                                   Util::GetComparisonAscending(&Word::ToString));
  // Add appends without sorting, so "a" stays last until Sort is called.
  words.Add(Json{{"w", "a"}});
  EXPECT_EQ(words.ToString(), "[Collection Count:3\nb\n\tc\n\ta]");
  words.Sort();
  EXPECT_EQ(words[0]->ToString(), "a");
}

TEST(BaseList, SharesItsRecordsAndCopiesThemOut) {
  const auto records = std::make_shared<std::vector<std::any>>(2);
  BaseList<int> list(records);
  list.Set(0, 1);
  records->push_back(3);
  list.Insert(1, 2);
  // Remove goes by value, not position. The records grew from [1, empty] to [1, empty, 3] and [1,
  // 2, empty, 3]; without the 1, the empty one stands at index 1.
  EXPECT_TRUE(list.Remove(1));
  EXPECT_FALSE(list.Remove(9));
  EXPECT_EQ(list.IndexOf(std::nullopt), 1);

  std::vector<std::optional<int>> copy(4, 0);
  list.CopyTo(copy, 1);
  EXPECT_THAT(copy, ElementsAre(0, 2, std::nullopt, 3));
  // Three items from index 2 need five places, and the target has four.
  EXPECT_THROW(list.CopyTo(copy, 2), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
  EXPECT_THROW(for (const auto& item : list) list.Add(item), std::logic_error);
  // The shared vector takes any type, so a wrong one shows only when the list reads it.
  records->front() = "text";
  EXPECT_THROW(list[0], std::bad_any_cast);
}

TEST(Tuple, PrintsAndHashesItsElementsButEqualsOnlyItself) {
  const auto pair = Tuple<int, int>::Create(3, 7), twin = Tuple<int, int>::Create(3, 7);
  const auto triple = Tuple<int, int, int>::Creat(3, 7, 9);
  EXPECT_EQ(pair.ToString(), "3|7");
  EXPECT_EQ(triple.ToString(), "3|7|9");
  // The hash is the XOR of the element hashes, so adding a 9 to the twin's elements adds just one
  // more term.
  EXPECT_EQ(triple.GetHashCode(), twin.GetHashCode() ^ std::hash<int>()(9));
  EXPECT_FALSE(pair == twin);
}

}  // namespace
}  // namespace quillory
