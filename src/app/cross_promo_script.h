// One app in the cross-promotion's list.
#pragma once

#include "app/cross_promo_documents.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace quillory::CrossPromo {

class CrossPromoScript : public Component {
 public:
  Ref<Sprite> imgIcon;
  Node button;
  Ref<Label> textDetails;
  std::string SprLoadingImage;

  // `callBack` runs just before the store opens.
  void SetApp(CrossPromoAppObject app, Action<> callBack);

 private:
  void OnStart() override { OnTap(button, &CrossPromoScript::OpenStore); }
  void OpenStore();

  CrossPromoAppObject _CrossPromoAppObject;
  Action<> _CallBack;
};

}  // namespace quillory::CrossPromo
