// A row in a list of categories: its texts, its picture, and the player's counter with a button on either side.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "legacy/web_picture.h"

namespace quillory {

class Category;

class CategoryItemScript : public Component {
 public:
  Node m_AddButton;
  Node m_RemoveButton;
  Ref<Label> lbl_Loading;
  Ref<Sprite> spr_Image;  // A placeholder, until the row is filled.
  Ref<Sprite> tex_Image;  // Stays empty when the download fails.
  Ref<Label> lbl_Name;
  Ref<Label> lbl_Cost;
  Ref<Label> lbl_Quantity;
  Ref<Label> lbl_Count;
  std::shared_ptr<Category> category;

  // Fills the row from `category`, if it has one.
  void UpdateItem();
  void AddButtonOnTap();
  void RemoveButtonOnTap();

  static Picture LoadPNG(const std::filesystem::path& filePath) {
    return LoadPictureFile(filePath, kLearningCardBounds);
  }

 private:
  void OnStart() override;
  Routine UpdateLoadingText(float delay, int index);
  Routine LoadImage(const std::string& ImgName);
  void ShowPicture(const Picture& picture);
  void ShowCount();
};

}  // namespace quillory
