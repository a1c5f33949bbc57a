// A catalogue: a JSON document, loaded on first use, whose root array becomes a list of items.
//
//   class AvatarManager final : public BaseConfig<AvatarManager, AvatarItem> {
//    public:
//     std::string ResourceName() const override { return "Avatar"; }
//     std::string RootKey() const override { return "avataritems"; }
//     Converter ItemConverter() const override { return MakeItem; }
//     void Save() override {}
//   };
#pragma once

#include <algorithm>
#include <mutex>

#include "base/base_model.h"
#include "base/util_files.h"
#include "engine/app.h"

namespace quillory {

// T is the catalogue class itself and U the class of its items.
template <class T, class U>
class BaseConfig : public BaseModel {
 public:
  using ItemList = std::vector<std::shared_ptr<U>>;
  using Converter = std::function<std::shared_ptr<U>(JsonRecord)>;
  using Deserializer = std::function<JsonRecord(const std::string&)>;

  using BaseModel::BaseModel;

  // This device's one catalogue. It is kept before it loads, so loading may ask for it.
  static std::shared_ptr<T> Instance() {
    Statics& statics = State<Statics>();
    const std::lock_guard lock(statics._padLock_);
    if (!statics._Instance) {
      statics._Instance = std::make_shared<T>();
      static_cast<BaseConfig&>(*statics._Instance).Load();
    }
    return statics._Instance;
  }

  // Null when the document or its root array is missing.
  virtual ItemList* Items() {
    const std::lock_guard lock(State<Statics>()._padLock_);
    if (!_Items) LoadItems();
    return _Items ? &*_Items : nullptr;
  }

  virtual std::string ResourceName() const = 0;
  virtual std::string RootKey() const = 0;
  virtual Deserializer DeserializeFunc() const { return Util::DeSerializeJsonDocFromCacheOrResource; }
  virtual Converter ItemConverter() const = 0;

  // After this the object lives only as long as its caller holds it; the next Instance makes a new one.
  virtual void Clear() {
    _Record = nullptr;
    _Items.reset();
    State<Statics>()._Instance = nullptr;
  }

  virtual void Refresh() {
    Clear();
    Load();
  }

  virtual void PreLoad() {}

  virtual void Load() {
    PreLoad();
    UpdateDoc(DeserializeFunc()(ResourceName()));
    LoadItems();
    PostLoad();
  }

  virtual void PostLoad() {}

  virtual void LoadItems() {
    if (!HasRootArray()) return;
    _Items = GetModelListFromArray<std::shared_ptr<U>>(RootKey(), ItemConverter());
    document_order_ = _Items.value_or(ItemList());
  }

  virtual void Add(const JsonRecord& record) {
    if (!record || !Items() || !HasRootArray()) return;
    _Items->push_back(ItemConverter()(record));
    document_order_.push_back(_Items->back());
    AppendRecord(RootKey(), *record);
  }

  virtual void Remove(std::shared_ptr<U> item) {
    if (!item || !Items() || !HasRootArray()) return;
    const auto place = std::find(document_order_.begin(), document_order_.end(), item);
    if (place == document_order_.end()) return;
    EraseRecord(RootKey(), place - document_order_.begin());
    document_order_.erase(place);
    std::erase(*_Items, item);
  }

  virtual void Save() = 0;

 protected:
  // The usual converter.
  static std::shared_ptr<U> MakeItem(JsonRecord record) { return std::make_shared<U>(std::move(record)); }

  std::optional<ItemList> _Items;

 private:
  struct Statics {
    std::shared_ptr<T> _Instance;
    std::recursive_mutex _padLock_;
  };

  bool HasRootArray() const { return Get<const Json*>(RootKey()) != nullptr; }

  ItemList document_order_;  // PostLoad may sort _Items; this still tells which record is whose.
};

}  // namespace quillory
