/*
 * Fills one row with an app's text and icon, and on a tap runs the list's callback and opens the
 * app's store link.
 */
#include "app/cross_promo_script.h"

#include "app/cross_promo_util.h"
#include "engine/app.h"
#include "platform/system.h"

namespace quillory::CrossPromo {

void CrossPromoScript::SetApp(CrossPromoAppObject app, Action<> callBack) {
  constexpr Color kTitleColor = Color::Hex(0x0000FF);
  textDetails->SetPieces({{Util::ShownText(app.ttl), kTitleColor}, {" : " + Util::ShownText(app.det)}});
  // The loading image stays if no icon can be had.
  imgIcon->SetSprite(SprLoadingImage);
  StartRoutine(Util::LoadIcon(app.iconUrl, /*IsNewVersionComing=*/false, imgIcon));
  _CrossPromoAppObject = std::move(app);
  _CallBack = std::move(callBack);
}

void CrossPromoScript::OpenStore() {
  if (_CallBack) _CallBack();
  Service<System>().OpenLink(_CrossPromoAppObject.gpsUrl);
}

}  // namespace quillory::CrossPromo
