/*
 * Each cell keeps the image name it was filled with. A tap turns that name back into an index for
 * the profile and then hands the cell's own node to the callback. A screen passes that node to
 * MarkOnly with its list of cells, because storing a choice does not move the marks.
 */
#include "menus/avatar_cell.h"

#include "base/player_profile.h"
#include "menus/picture_catalogues.h"

namespace quillory {

void ShowPlayerAvatar(const Ref<Sprite>& sprite) {
  const std::string stored = PlayerProfile::AvatarName();
  sprite->SetSprite(SpriteExists(stored) ? stored : PlayerProfile::AvatarNameOf(1));
  sprite->UseNativeSize();
}

void AvatarCell::MarkOnly(const std::vector<Node>& cells, const Node& go) {
  for (const Node& cell : cells) cell->Get<AvatarCell>()->SetMarked(cell == go);
}

void AvatarCell::SetMarked(bool marked) {
  SelecteBg->SetActive(marked);
  m_SelectedTick->SetActive(marked);
}

void AvatarCell::ShowAvatar(const std::string& imageName, Action<Node> callback) {
  object().SetName(imageName);
  m_AvatarIcon->SetSprite(imageName);
  m_AvatarIcon->UseNativeSize();
  ImageName = imageName;
  _Callback = std::move(callback);
}

void AvatarCell::BGOnTap() {
  // The call to value() needs a name that AvatarIndexOf can map to an index.
  PlayerProfile::SetAvatarIndex(AvatarIndexOf(ImageName).value());
  if (_Callback) _Callback(node());
}

void AvatarItemScript::UpdateUI(float gw, const std::string& imageName, Action<Node> callback) {
  ShowAvatar(imageName, std::move(callback));
  m_BG->SetSize({gw, gw});
  SetMarked(imageName == PlayerProfile::AvatarName());
}

}  // namespace quillory
