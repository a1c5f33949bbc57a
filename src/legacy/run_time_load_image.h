// Shows a picture from the web. When a download fails, the sprite keeps what it had.
#pragma once

#include <string>

#include "engine/widgets/sprite.h"
#include "legacy/web_picture.h"

namespace quillory {

class RunTImeLoadImage : public Component {
 public:
  Ref<Sprite> m_Sprite;
  std::string url = SamplePhotoAddress();

  // The sample icon, cached in the data folder. This one runs by itself at the start.
  Routine LoadImage();
  // The sample icon, always downloaded, with a copy left in the cache folder. Despite its name it reads no JSON.
  Routine LoadJsonFromServer();
  // The sample photo.
  Routine DownloadImg();
  // The picture at `url`, after a pause.
  Routine LoadImage1();

  static Picture LoadPNG(const std::filesystem::path& filePath) {
    return LoadPictureFile(filePath, kLearningCardBounds);
  }

 private:
  void OnStart() override { StartRoutine(LoadImage()); }
  void ShowPicture(const Picture& picture);
};

}  // namespace quillory
