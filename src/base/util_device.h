// Util: sprites at their own size, and facts about the device.
#pragma once

#include <string>

namespace quillory {
class Sprite;
}

namespace quillory::Util {

// These show the picture at its native size and then scale its object. They do nothing for an empty name.
// A scale of 0 leaves the object's scale as it is.
void SetSpriteWithScale(Sprite& sprite, const std::string& iconName, float scale);
void SetSpriteWithHeight(Sprite& sprite, const std::string& iconName, float height);

std::string DeviceId();
std::string DeviceModel();

}  // namespace quillory::Util
