// The catalogue of categories in a shopping list, each with a counter of the player's.
#pragma once

#include "base/local_storage.h"
#include "legacy/learning_catalogue.h"

namespace quillory {

// Joins two sources: the descriptive fields come from the catalogue's record, while the count
// lives in the local storage and changes as the player taps.
class Category : public BaseModel {
 public:
  using BaseModel::BaseModel;

  OptionalText Id() const { return GetString(Schema::Categories::Id); }
  int Sequence() const { return GetInt(Schema::Categories::Sequence); }
  OptionalText Name() const { return GetString(Schema::Categories::Name); }
  OptionalText Description() const { return GetString(Schema::Categories::Description); }
  OptionalText TextureName() const { return GetString(Schema::Categories::TextureName); }
  int Cost() const { return GetInt(Schema::Categories::Cost); }
  // A text, unlike the cost, and unrelated to the player's Count().
  OptionalText Quantity() const { return GetString(Schema::Categories::Quantity); }
  OptionalText ImageURL() const { return GetString(Schema::Categories::Url); }
  OptionalText Type() const { return GetString(Schema::Categories::Type); }

  // Stored.
  int Count() const { return LocalStorage::Instance().GetIntOrDefault(CountKey()); }
  // Stores the number as given, without a lower limit; the row's remove button does its own check
  // for 0.
  void SetCount(int count) { LocalStorage::Instance().SetInt(CountKey(), count); }

 private:
  // The prefix keeps counters apart from the flags that letters store under their bare ids: id "7"
  // gives "Category_key_id_7". Categories without an id share one counter.
  std::string CountKey() const { return "Category_key_id_" + Id().value_or(""); }
};

class CategoryManager final : public LearningCatalogue<CategoryManager, Category> {
 public:
  static constexpr const char* kDocument = "Categories";

  static std::shared_ptr<Category> GetCategoryByName(const std::string& name) { return FindByName(name); }
  static std::shared_ptr<Category> GetCategoryById(const std::string& id) { return FindById(id); }
  // The match is exact, including case, and a category without a type matches no text at all.
  static ItemList GetCategoryByType(const std::string& type) {
    return Util::FilterList(AllItems(), [&](const auto& category) { return category->Type() == type; });
  }
};

}  // namespace quillory
