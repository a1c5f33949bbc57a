// The three catalogues of the picture cards: the cards, the items on them, and the places where those lie.
#pragma once

#include "engine/text.h"
#include "legacy/learning_catalogue.h"
#include "legacy/parsing.h"

namespace quillory {

class Card : public BaseModel {
 public:
  using BaseModel::BaseModel;

  OptionalText Id() const { return GetString(Schema::Defficulty::Cards::Id); }
  OptionalText Name() const { return GetString(Schema::Defficulty::Cards::Name); }
  OptionalText ObjectsCSV() const { return GetString(Schema::Defficulty::Cards::ArrayObject); }
  // Nothing when that text is empty or missing.
  const std::optional<std::vector<std::string>>& Objects() const {
    if (_Objects) return _Objects;
    if (const OptionalText csv = ObjectsCSV(); csv && !csv->empty()) _Objects = Split(*csv, ',');
    return _Objects;
  }

 private:
  mutable std::optional<std::vector<std::string>> _Objects;
};

class Dificulty : public BaseModel {
 public:
  using Cards = LazyItems<Card>::List;
  using BaseModel::BaseModel;

  const Cards& EasyItems() const { return _EasyItems.Read(*this, Schema::Defficulty::Easy); }
  const Cards& MediumItems() const { return _MediumItems.Read(*this, Schema::Defficulty::Medium); }
  const Cards& HardItems() const { return _HardItems.Read(*this, Schema::Defficulty::Hard); }

 private:
  LazyItems<Card> _EasyItems, _MediumItems, _HardItems;
};

class CardsManager final : public LearningCatalogue<CardsManager, Dificulty> {
 public:
  static constexpr const char* kDocument = "Cards";
};

class Item : public BaseModel {
 public:
  using BaseModel::BaseModel;

  OptionalText Id() const { return GetString(Schema::Items::Id); }
  OptionalText ImageName() const { return GetString(Schema::Items::ImageName); }
  OptionalText ClipName() const { return GetString(Schema::Items::ClipName); }
};

class ItemsManager final : public LearningCatalogue<ItemsManager, Item> {
 public:
  static constexpr const char* kDocument = "Items";

  static std::shared_ptr<Item> GetItemById(const std::string& id) { return FindById(id); }
};

class PCTransform : public BaseModel {
 public:
  using BaseModel::BaseModel;

  // These throw std::invalid_argument unless the record holds a text "x,y,z".
  Util::Vector3 Position() const { return ParseVector3(GetAsString(Schema::Transforms::Position)); }
  Util::Vector3 Rotation() const { return ParseVector3(GetAsString(Schema::Transforms::Rotation)); }
  Util::Vector3 Scale() const { return ParseVector3(GetAsString(Schema::Transforms::Scale)); }
};

class DificultyTransform : public BaseModel {
 public:
  using Places = LazyItems<PCTransform>::List;
  using BaseModel::BaseModel;

  const Places& EasyItemTrans() const { return _EasyItemTrans.Read(*this, Schema::Defficulty::Easy); }
  const Places& MediumItemTrans() const { return _MediumItemTrans.Read(*this, Schema::Defficulty::Medium); }
  const Places& HardItemTrans() const { return _HardItemTrans.Read(*this, Schema::Defficulty::Hard); }

 private:
  LazyItems<PCTransform> _EasyItemTrans, _MediumItemTrans, _HardItemTrans;
};

class TransformsManager final : public LearningCatalogue<TransformsManager, DificultyTransform> {
 public:
  static constexpr const char* kDocument = "Transforms";
};

}  // namespace quillory
