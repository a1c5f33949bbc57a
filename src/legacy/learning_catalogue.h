// What the seven read-only catalogues of the learning modules, and their items, have in common.
#pragma once

#include "base/base_config.h"
#include "base/util_lists.h"
#include "legacy/schema.h"

namespace quillory {

// Nothing where the record has no such text.
using OptionalText = std::optional<std::string>;

// Whether the locale sorts two texts as equals, as it does the two ways of writing an accented letter.
bool CollateEqual(std::string_view a, std::string_view b);

// T names its document, which is also its root key, in `kDocument`.
template <class T, class U>
class LearningCatalogue : public BaseConfig<T, U> {
 public:
  using typename BaseConfig<T, U>::Converter;
  using typename BaseConfig<T, U>::ItemList;

  // Empty when the document is missing or broken.
  static ItemList& AllItems() { return *T::Instance()->Items(); }

  std::string ResourceName() const override { return T::kDocument; }
  std::string RootKey() const override { return T::kDocument; }
  Converter ItemConverter() const override { return BaseConfig<T, U>::MakeItem; }
  void Save() override { throw std::logic_error("Saving " + ResourceName() + " is not implemented"); }

  void LoadItems() override {
    BaseConfig<T, U>::LoadItems();
    if (!this->_Items) this->_Items.emplace();
  }

  // Items with a sequence number are listed by it, and others in the order of the document.
  void PostLoad() override {
    BaseConfig<T, U>::PostLoad();
    if constexpr (requires { &U::Sequence; }) Util::Sort(*this->Items(), Util::GetComparisonAscending(&U::Sequence));
  }

 protected:
  // The first match, or null.
  static std::shared_ptr<U> FindById(const std::string& id) {
    return Util::FirstOrDefault(AllItems(), [&](const auto& item) { return item->Id() == id; });
  }
  static std::shared_ptr<U> FindByName(const std::string& name) {
    return Util::FirstOrDefault(AllItems(), [&](const auto& item) {
      const OptionalText own = item->Name();
      return own && CollateEqual(*own, name);
    });
  }
  static ItemList ThoseToShow() { return Util::FilterList(AllItems(), &U::IsCanShow); }
};

// The records of an array in a model's record. Throws std::invalid_argument for an element that is none.
std::vector<JsonRecord> RecordsUnder(const BaseModel& model, const std::string& key);

// The items made from one array of a record, built when they are first read.
template <class U>
class LazyItems {
 public:
  using List = std::vector<std::shared_ptr<U>>;

  const List& Read(const BaseModel& owner, const std::string& key) const {
    if (!list_) list_ = Util::Select(RecordsUnder(owner, key), [](JsonRecord r) { return std::make_shared<U>(r); });
    return *list_;
  }

 private:
  mutable std::optional<List> list_;
};

}  // namespace quillory
