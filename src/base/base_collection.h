// Typed items built from a JSON array of records, in the records' order or sorted.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/util_lists.h"

namespace quillory {

// For ToString, T has a ToString of its own.
template <class T>
class BaseCollection {
 public:
  using Item = std::shared_ptr<T>;
  using ItemCtor = std::function<Item(JsonRecord)>;
  using RawArray = std::shared_ptr<Json>;  // Null for none.

  // Walks the items as they were when it was made.
  struct Iterator {
    std::shared_ptr<const std::vector<Item>> items;
    size_t index = 0;

    const Item& operator*() const { return (*items)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index == items->size(); }
  };

  BaseCollection(RawArray itemArray, ItemCtor constructor) : _ItemCtor(std::move(constructor)) {
    UpdateRaw(std::move(itemArray));
  }
  virtual ~BaseCollection() = default;

  // Without an array the items stay. Throws std::invalid_argument, changing nothing, for an element that is no record.
  void UpdateRaw(RawArray itemArray) {
    if (itemArray) {
      if (!itemArray->is_array()) throw std::invalid_argument("a collection is made from an array");
      SetItems(Util::Select(*itemArray, [this](const Json& record) { return MakeItem(record); }));
    }
    _Collection = std::move(itemArray);
  }
  const RawArray& GetRaw() const { return _Collection; }

  const Item& operator[](int index) const { return _Items->at(index); }
  int Count() const { return static_cast<int>(_Items->size()); }
  Iterator begin() const { return {_Items}; }
  std::default_sentinel_t end() const { return {}; }

  // The raw array is left as it is.
  void Add(Item item) {
    std::vector<Item> items = *_Items;
    items.push_back(std::move(item));
    SetItems(std::move(items));
  }

  // The record goes into the raw array too.
  void Add(const Json& item) {
    Add(MakeItem(item));
    if (!_Collection) _Collection = std::make_shared<Json>(Json::array());
    _Collection->push_back(item);
  }

  // The raw array is left as it is.
  void Remove(const Item& item) {
    SetItems(Util::FilterList(*_Items, [&](const Item& each) { return each != item; }));
  }

  std::string ToString() const {
    const auto texts = Util::Select(*_Items, [](const Item& item) { return item->ToString(); });
    return fmt::format("[Collection Count:{0}\n{1}]", Count(),
                       texts.empty() ? "<empty>" : fmt::to_string(fmt::join(texts, "\n\t")));
  }

 protected:
  void SetItems(std::vector<Item> items) { _Items = std::make_shared<const std::vector<Item>>(std::move(items)); }

  RawArray _Collection;
  ItemCtor _ItemCtor;
  // Replaced, never changed, so that an iterator keeps what it began with.
  std::shared_ptr<const std::vector<Item>> _Items = std::make_shared<const std::vector<Item>>();

 private:
  Item MakeItem(const Json& record) const {
    if (!record.is_object()) throw std::invalid_argument("an element of the collection is not a record");
    return _ItemCtor(std::make_shared<Json>(record));
  }
};

// Sorted when it is made and when asked to; Add does not sort.
template <class T>
class BaseCollectionSorted : public BaseCollection<T> {
 public:
  using Base = BaseCollection<T>;
  using SortFunction = std::function<int(const typename Base::Item&, const typename Base::Item&)>;

  BaseCollectionSorted(typename Base::RawArray itemArray, typename Base::ItemCtor constructor,
                       SortFunction sortFunction)
      : Base(std::move(itemArray), std::move(constructor)), _SortFunction(std::move(sortFunction)) {
    BaseCollectionSorted::Sort();
  }

  virtual void Sort() {
    if (!_SortFunction) return;
    auto items = *this->_Items;
    Util::Sort(items, _SortFunction);
    this->SetItems(std::move(items));
  }

 protected:
  SortFunction _SortFunction;
};

}  // namespace quillory
