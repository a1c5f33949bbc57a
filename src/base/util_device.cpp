/*
 * Shows a named picture at its native size before scaling its object, and passes on device facts
 * from the System service.
 */
#include "base/util_device.h"

#include "engine/app.h"
#include "engine/widgets/sprite.h"
#include "platform/system.h"

namespace quillory::Util {

void SetSpriteWithScale(Sprite& sprite, const std::string& iconName, float scale) {
  if (iconName.empty()) return;
  sprite.SetSprite(iconName);
  sprite.UseNativeSize();
  if (scale != 0) sprite.node()->SetScale(scale);
}

void SetSpriteWithHeight(Sprite& sprite, const std::string& iconName, float height) {
  if (iconName.empty()) return;
  SetSpriteWithScale(sprite, iconName, 1);
  // A native height of 200 and a wanted height of 100 give 0.5. When either is 0, the scale of 1
  // set just above stays.
  if (const float native = sprite.NativeSize().y; native > 0 && height != 0) sprite.node()->SetScale(height / native);
}

std::string DeviceId() { return Service<System>().DeviceId(); }
std::string DeviceModel() { return Service<System>().DeviceModel(); }

}  // namespace quillory::Util
