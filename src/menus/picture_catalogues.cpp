/*
 * Decides which catalogue records are fit to offer, by their visibility, sort value and sprites.
 */
#include "menus/picture_catalogues.h"

#include "base/player_profile.h"
#include "engine/text.h"
#include "engine/widgets/sprite.h"

namespace quillory {

// A hidden record is dropped without a log line. The sort value is tried here because
// AllVisibleAvatars sorts the survivors by it later, outside this catch.
bool PictureItem::IsOffered() const {
  std::string flaw = "its picture is unknown";
  try {
    if (!IsVisible()) return false;
    SortOrder();  // Throws for a value that is no number.
    if (HasArt()) return true;
  } catch (const std::invalid_argument& error) {
    flaw = error.what();
  }
  LogWarning("The catalogue record \"" + Name() + "\" is left out: " + flaw);
  return false;
}

// The image name must equal the name rebuilt from its number, so another spelling of a known
// number is refused.
bool AvatarItem::HasArt() const {
  const std::optional<int> index = AvatarIndexOf(Image());
  return index && PlayerProfile::AvatarNameOf(*index) == Image() && SpriteExists(Image());
}

bool EmojiItem::HasArt() const { return SpriteExists(Image()) && SpriteExists("Emoji_" + Name()); }

std::optional<int> AvatarIndexOf(std::string_view image) {
  const size_t bar = image.find('_');
  return bar == image.npos ? std::nullopt : ParseNumber<int>(image.substr(bar + 1));
}

}  // namespace quillory
