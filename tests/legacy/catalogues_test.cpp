/*
 * Feeds the catalogue managers small JSON documents and checks order, lookup, hidden ids and
 * failures. Tests with records of their own write them through Replace into the simulated device's
 * folder before the first read, then ask the static managers. The first test reads the documents
 * that ship with the program instead. Vector parsing is checked alone, without a device.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "legacy/alphabets.h"
#include "legacy/categories.h"
#include "legacy/picture_cards.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

auto Ids(const auto& items) {
  return Util::Select(items, [](const auto& item) { return item->Id().value(); });
}

class Catalogues : public testing::Test {
 protected:
  // The records must already be JSON text: they are pasted unescaped under a key equal to the file
  // name, so "Categories" and "7" give {"Categories": 7}. Doubled braces are how fmt writes
  // literal ones.
  void Replace(const std::string& name, const std::string& records) {
    WriteFileAtomically(device.folder() / name, fmt::format(R"({{"{}": {}}})", name, records));
  }

  sim::Device device{{.scene = ""}};
};

TEST_F(Catalogues, TheShippedDocumentsFitTogether) {
  EXPECT_EQ(CategoryManager::GetCategoryByName("Milk")->Quantity(), "1 litre");
  EXPECT_EQ(ReadAlphabetManager::GetReadAlphabetByName("B")->Items().at(1)->WordName(), "Bee");
  EXPECT_EQ(SpellAlphabetManager::GetSpellAlphabetById("spell_cup")->WordName(), "Cup");
  EXPECT_EQ(WriteAlphabetManager::GetWriteAlphabetByName("D"), WriteAlphabetManager::GetWriteAlphabetById("write_d"));

  const Dificulty& cards = *CardsManager::AllItems().at(0);
  const DificultyTransform& layouts = *TransformsManager::AllItems().at(0);
  // Each deck is paired with the layout of the same difficulty, because a card needs exactly one
  // place per object.
  for (const auto& [deck, places] : {std::pair(cards.EasyItems(), layouts.EasyItemTrans()),
                                     std::pair(cards.MediumItems(), layouts.MediumItemTrans()),
                                     std::pair(cards.HardItems(), layouts.HardItemTrans())}) {
    // Without this an empty deck would pass, as the loop below would check nothing.
    ASSERT_FALSE(deck.empty());
    for (const auto& card : deck) {
      EXPECT_EQ(card->Objects().value().size(), places.size());
      for (const std::string& id : *card->Objects()) EXPECT_TRUE(ItemsManager::GetItemById(id)) << id;
    }
    // The comma expression calls all three getters in turn, so a failure in any of them is caught.
    for (const auto& place : places) EXPECT_NO_THROW((place->Position(), place->Rotation(), place->Scale()));
  }
}

TEST_F(Catalogues, AreSortedWhereItemsHaveASequenceAndSearchedExactly) {
  const std::string records =
      R"([{"id": "c", "sq": 3, "nm": "Caf\u00e9", "type": "x"}, {"id": "a", "sq": 1, "type": "x"},
                                  {"id": "b", "sq": 2}])";
  // The document order is c, a, b with sequences 3, 1, 2. Three catalogues sort that to a, b, c,
  // while the spelling catalogue keeps the document order.
  for (const char* name : {"Categories", "ReadAlphabets", "WriteAlphabets", "SpellAlphabets"}) Replace(name, records);
  EXPECT_THAT(Ids(CategoryManager::AllItems()), ElementsAre("a", "b", "c"));
  EXPECT_THAT(Ids(ReadAlphabetManager::AllItems()), ElementsAre("a", "b", "c"));
  EXPECT_THAT(Ids(WriteAlphabetManager::AllItems()), ElementsAre("a", "b", "c"));
  EXPECT_THAT(Ids(SpellAlphabetManager::AllItems()), ElementsAre("c", "a", "b"));

  EXPECT_THAT(Ids(CategoryManager::GetCategoryByType("x")), ElementsAre("a", "c"));
  // This name spells the accented letter as e plus a combining mark, yet it finds the record that
  // uses the single character. Case still counts, as the next check shows.
  EXPECT_TRUE(CategoryManager::GetCategoryByName("Cafe\u0301"));
  EXPECT_FALSE(CategoryManager::GetCategoryByName("caf\u00e9"));
  EXPECT_FALSE(CategoryManager::GetCategoryByName(""));
  EXPECT_FALSE(CategoryManager::GetCategoryById("A"));
  EXPECT_THROW(CategoryManager::Instance()->Save(), std::logic_error);
}

TEST_F(Catalogues, ABrokenDocumentIsAnEmptyCatalogue) {
  Replace("Categories", "7");
  EXPECT_THAT(CategoryManager::AllItems(), IsEmpty());
  EXPECT_FALSE(CategoryManager::GetCategoryById("milk"));
}

TEST_F(Catalogues, ASequenceThatIsNoNumberIsAnErrorThatLosesNoItem) {
  Replace("Categories", R"([{"id": "a", "sq": 2}, {"id": "b", "sq": "last"}])");
  // The first read reports the bad sequence; the second succeeds and still holds both items.
  EXPECT_THROW(CategoryManager::AllItems(), std::invalid_argument);
  EXPECT_THAT(Ids(CategoryManager::AllItems()), ElementsAre("a", "b"));
}

TEST_F(Catalogues, AnIdThatIsHiddenStaysHiddenInEveryCatalogue) {
  Replace("ReadAlphabets", R"([{"id": "a", "arrayWord": [{"id": "b"}, {"id": "c"}]}, {"id": "b"}])");
  Replace("SpellAlphabets", R"([{"id": "b"}, {"id": "d"}])");
  Replace("WriteAlphabets", R"([{"id": "b"}])");
  EXPECT_THAT(Ids(SpellAlphabetManager::GetListSpellAlphabetsCanShow()), ElementsAre("b", "d"));
  // The flag is stored under the bare item id, with no catalogue name in the key, which is why
  // hiding "b" in one catalogue hides it in the others.
  EXPECT_TRUE(LocalStorage::Instance().GetBool("d"));
  SpellAlphabetManager::GetSpellAlphabetById("b")->SetIsCanShow(false);

  // After the restart the flag can only come from storage. It also filters the words inside "a",
  // leaving "c".
  device.Restart();
  EXPECT_THAT(Ids(ReadAlphabetManager::GetListReadAlphabetsCanShow()), ElementsAre("a"));
  EXPECT_THAT(Ids(ReadAlphabetManager::GetReadAlphabetById("a")->GetListWordsCanShow()), ElementsAre("c"));
  EXPECT_THAT(WriteAlphabetManager::GetListWriteReadAlphabetsCanShow(), IsEmpty());
}

TEST_F(Catalogues, ListsInsideARecordAreBuiltOnceAndRefuseWhatIsNoRecord) {
  Replace("Cards", R"([{"Easy": [{"arrayObject": "a,, b,"}, {"arrayObject": ""}], "Medium": [{}, 7]}])");
  const Dificulty& cards = *CardsManager::AllItems().at(0);
  const std::shared_ptr<Card> first = cards.EasyItems().at(0);
  // Equal pointers show that the second read returns the same card and doesn't build a new one.
  EXPECT_EQ(cards.EasyItems().at(0), first);
  // Splitting neither trims nor drops empty pieces: the double comma, the space and the trailing
  // comma all leave their trace.
  EXPECT_THAT(first->Objects().value(), ElementsAre("a", "", " b", ""));
  EXPECT_FALSE(cards.EasyItems().at(1)->Objects());
  EXPECT_THAT(cards.HardItems(), IsEmpty());
  // Reading twice shows that a failed list is not kept half built: the 7 is refused again the
  // second time.
  for (int read = 0; read < 2; ++read) EXPECT_THROW(cards.MediumItems(), std::invalid_argument);
}

TEST(Vectors, AreThreeNumbersWithDecimalPoints) {
  EXPECT_THAT(ParseVector3("1.5, -2,+3e1,ignored"), FieldsAre(1.5f, -2.f, 30.f));
  // Each of the three parts must be a complete, finite number that fits a float, so 3x, nan and
  // 1e99 fail. A single plus is accepted above, but not one followed by a minus.
  for (const char* text : {"", "1,2", "1,,3", "1,2,3x", "1,2,nan", "1,2,1e99", "1,2,+-3"}) {
    EXPECT_THROW(ParseVector3(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace quillory
