// The three catalogues of letters: to read, to spell and to write.
#pragma once

#include "base/local_storage.h"
#include "legacy/learning_catalogue.h"

namespace quillory {

// An entry that the player can hide. The flag is stored under the bare id, so entries of any catalogue that have the
// same id share it.
class HideableEntry : public BaseModel {
 public:
  using BaseModel::BaseModel;

  // Each kind of entry reads its id from its own schema, and the two flag methods below build on
  // whatever this returns.
  virtual OptionalText Id() const = 0;

  // True until it is set otherwise. The entry must have an id.
  bool IsCanShow() const { return LocalStorage::Instance().GetOrStoreBool(Id().value(), true); }
  // Writes to the local storage and leaves the record itself alone, so the choice is kept apart
  // from the catalogue's document. As with reading the flag, the entry must have an id.
  void SetIsCanShow(bool can_show) { LocalStorage::Instance().SetBool(Id().value(), can_show); }
};

// A letter together with the words that illustrate it. The letter and its words are hidden
// separately, each under its own id.
class ReadAlphabet : public HideableEntry {
 public:
  // A word is an entry in its own right, with its own id and flag; a word whose id equals a
  // letter's would be hidden and shown along with that letter.
  class Word : public HideableEntry {
   public:
    using HideableEntry::HideableEntry;

    OptionalText Id() const override { return GetString(Schema::ReadAlphabets::Word::Id); }
    OptionalText WordName() const { return GetString(Schema::ReadAlphabets::Word::Name); }
    OptionalText WordClipName() const { return GetString(Schema::ReadAlphabets::Word::ClipName); }
    OptionalText ImageUrl() const { return GetString(Schema::ReadAlphabets::Word::ImageUrl); }
    OptionalText ClipUrl() const { return GetString(Schema::ReadAlphabets::Word::ClipUrl); }
  };
  using Words = LazyItems<Word>::List;

  using HideableEntry::HideableEntry;

  OptionalText Id() const override { return GetString(Schema::ReadAlphabets::Id); }
  int Sequence() const { return GetInt(Schema::ReadAlphabets::Sequence); }
  OptionalText Name() const { return GetString(Schema::ReadAlphabets::Name); }
  OptionalText Description() const { return GetString(Schema::ReadAlphabets::Description); }
  OptionalText ClipName() const { return GetString(Schema::ReadAlphabets::ClipName); }
  // Only when the record holds a text in place of the array of words.
  OptionalText ArrayWord() const { return GetString(Schema::ReadAlphabets::ArrayWord); }
  // Reads the words through `_Items` from the same field that ArrayWord reads as a text. The list
  // is returned by reference, so keep the letter alive while using it.
  const Words& Items() const { return _Items.Read(*this, Schema::ReadAlphabets::ArrayWord); }
  // Builds a new list at each call from the stored flags, so a change made with SetIsCanShow
  // appears at the next call. The letter's own flag plays no part: a hidden letter still returns
  // its visible words. Words without an id break the rule of IsCanShow.
  Words GetListWordsCanShow() const { return Util::FilterList(Items(), &Word::IsCanShow); }

 private:
  // Belongs to this one letter and is reached through Items(), which supplies the record and the
  // field to read from.
  LazyItems<Word> _Items;
};

// Passes itself to the catalogue base as a type argument, which lets the base reach `kDocument`
// without a virtual call. The methods below merely give the inherited searches their public names.
class ReadAlphabetManager final : public LearningCatalogue<ReadAlphabetManager, ReadAlphabet> {
 public:
  // Names the catalogue's document; the other two managers declare the same constant with their
  // own values.
  static constexpr const char* kDocument = "ReadAlphabets";

  static std::shared_ptr<ReadAlphabet> GetReadAlphabetByName(const std::string& name) { return FindByName(name); }
  static std::shared_ptr<ReadAlphabet> GetReadAlphabetById(const std::string& id) { return FindById(id); }
  // Tests the letters' flags, not those of their words; use GetListWordsCanShow on a letter for
  // these.
  static ItemList GetListReadAlphabetsCanShow() { return ThoseToShow(); }
};

// Pairs a letter with a single word, whose fields lie directly in the record instead of in a
// nested array. There is one flag for the pair, so the letter and the word are hidden together.
class SpellAlphabet : public HideableEntry {
 public:
  using HideableEntry::HideableEntry;

  OptionalText Id() const override { return GetString(Schema::SpellAlphabets::Id); }
  OptionalText CharClipName() const { return GetString(Schema::SpellAlphabets::CharClipName); }
  OptionalText WordName() const { return GetString(Schema::SpellAlphabets::WordName); }
  OptionalText WordClipName() const { return GetString(Schema::SpellAlphabets::WordClipName); }
  OptionalText WordImageUrl() const { return GetString(Schema::SpellAlphabets::WordImageUrl); }
  OptionalText WordClipUrl() const { return GetString(Schema::SpellAlphabets::WordClipUrl); }
  // Merely reports the record's flag. The accessors for the names and addresses return their
  // fields whatever it says, so the choice between them is the caller's.
  bool IsLoadByUrl() const { return GetBool(Schema::SpellAlphabets::IsLoadByUrl); }
};

// Offers a search by id but none by name, as its entries have no general name, just that of their
// word.
class SpellAlphabetManager final : public LearningCatalogue<SpellAlphabetManager, SpellAlphabet> {
 public:
  static constexpr const char* kDocument = "SpellAlphabets";

  static std::shared_ptr<SpellAlphabet> GetSpellAlphabetById(const std::string& id) { return FindById(id); }
  static ItemList GetListSpellAlphabetsCanShow() { return ThoseToShow(); }
};

// Has the same descriptive fields as a letter to read, but no list of words.
class WriteAlphabet : public HideableEntry {
 public:
  using HideableEntry::HideableEntry;

  OptionalText Id() const override { return GetString(Schema::WriteAlphabets::Id); }
  int Sequence() const { return GetInt(Schema::WriteAlphabets::Sequence); }
  OptionalText Name() const { return GetString(Schema::WriteAlphabets::Name); }
  OptionalText Description() const { return GetString(Schema::WriteAlphabets::Description); }
  OptionalText ClipName() const { return GetString(Schema::WriteAlphabets::ClipName); }
};

class WriteAlphabetManager final : public LearningCatalogue<WriteAlphabetManager, WriteAlphabet> {
 public:
  static constexpr const char* kDocument = "WriteAlphabets";

  static std::shared_ptr<WriteAlphabet> GetWriteAlphabetByName(const std::string& name) { return FindByName(name); }
  static std::shared_ptr<WriteAlphabet> GetWriteAlphabetById(const std::string& id) { return FindById(id); }
  // Despite the "Read" in its name, this returns letters of the writing catalogue.
  static ItemList GetListWriteReadAlphabetsCanShow() { return ThoseToShow(); }
};

}  // namespace quillory
