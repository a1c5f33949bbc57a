// The avatars and the emoji on offer. Both catalogues hold records of one form.
#pragma once

#include <optional>
#include <string>

#include "base/base_config.h"
#include "base/util_lists.h"

namespace quillory {

struct PictureItemSchema {
  static constexpr const char* Id = "id";
  static constexpr const char* Name = "nm";
  static constexpr const char* Image = "img";
  static constexpr const char* Sort = "sort";
  static constexpr const char* IsVisible = "isv";
};
using AvatarItemSchema = PictureItemSchema;
using EmojiItemSchema = PictureItemSchema;

class PictureItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::string Id() const { return GetString(PictureItemSchema::Id).value_or(""); }
  std::string Name() const { return GetString(PictureItemSchema::Name).value_or(""); }
  std::string Image() const { return GetString(PictureItemSchema::Image).value_or(""); }
  int SortOrder() const { return GetInt(PictureItemSchema::Sort); }
  bool IsVisible() const { return GetBool(PictureItemSchema::IsVisible); }

  // Visible and sound. A file in the data folder can replace a catalogue, so a record may be anything; a broken one
  // is left out with a line in the log.
  bool IsOffered() const;

 private:
  virtual bool HasArt() const = 0;
};

class AvatarItem final : public PictureItem {
 public:
  using PictureItem::PictureItem;

 private:
  bool HasArt() const override;
};

class EmojiItem final : public PictureItem {
 public:
  using PictureItem::PictureItem;

 private:
  bool HasArt() const override;
};

// The number after the first "_" of an avatar's sprite name.
std::optional<int> AvatarIndexOf(std::string_view image);

template <class T, class U>
class PictureCatalogue : public BaseConfig<T, U> {
  using Base = BaseConfig<T, U>;

 public:
  using ItemList = typename Base::ItemList;

  typename Base::Converter ItemConverter() const override { return Base::MakeItem; }
  void Save() override {}

  // In document order.
  static ItemList AllAvatars() {
    const ItemList* items = Base::Instance()->Items();
    return items ? *items : ItemList();
  }

  // In display order.
  static ItemList AllVisibleAvatars() {
    ItemList offered = Util::FilterList(AllAvatars(), &U::IsOffered);
    Util::Sort(offered, Util::GetComparisonAscending(&U::SortOrder));
    return offered;
  }
};

class AvatarManager final : public PictureCatalogue<AvatarManager, AvatarItem> {
 public:
  std::string ResourceName() const override { return "Avatar"; }
  std::string RootKey() const override { return "avataritems"; }

  static ItemList AllVisibleAvatarsNoFB() { return AllVisibleAvatars(); }
};

class EmojiManager final : public PictureCatalogue<EmojiManager, EmojiItem> {
 public:
  std::string ResourceName() const override { return "Emoji"; }
  std::string RootKey() const override { return "emojiitems"; }
};

}  // namespace quillory
