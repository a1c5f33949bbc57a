/*
 * Builds three overlays for a running match: a panel with the stakes that slides in at the top, a
 * small connection dot, and a notice of a lost connection. All get a script on their root and have
 * their moving, coloured or written parts stored in its fields. The slide depends on three things
 * that fit together: a clipping window, a scaled rail and a card that undoes that scale.
 */
#include "scenes/online_match.h"

#include "scenes/theme.h"

namespace quillory {

Ref<ShowInfoScreen> BuildInfoPanel(const Node& parent, Ref<SoundManager> sounds) {
  constexpr Vec2 kWindow{800, 260};
  // The window's upper edge lies on the canvas's upper edge. Since it clips its children, the
  // panel is invisible while it rests outside.
  const Node root = parent->AddChild("InfoScreen", {0, (kCanvasSize.y - kWindow.y) / 2}, kWindow);
  root->Hide();
  root->SetLayer(Layer::Screen);
  root->SetClipsChildren(true);
  const auto script = root->Add<ShowInfoScreen>();
  script->soundManager = sounds;

  // The rail is scaled so that the panel's fixed travel takes it right out of the window.
  constexpr float kRailScale = kWindow.y / ShowInfoScreen::kAway.y;
  const Node rail = root->AddChild("Rail");
  rail->SetScale(kRailScale);
  // Starts at the far end of its travel. If `kAway.y` were 520, the rail's scale would be 0.5 and
  // the panel would rest 260 away, exactly the window's height.
  script->MovingPanel = rail->AddChild("MovingPanel", ShowInfoScreen::kAway);
  // The division and the card's own scale cancel the rail's, so the card keeps its true size. At a
  // rail scale of 0.5, an offset of 84 comes out as 42 and a card scale of 2 restores 740 by 168.
  const Node card = AddPanel(script->MovingPanel, "Card", Surface::Paper, {0, 42 / kRailScale}, {740, 168})->node();
  card->SetScale(1 / kRailScale);
  card->Add<TapArea>();

  AddSprite(card, "Trophy", {-290, 6}, {120, 120});
  script->lbl_EntryAmount = AddLabel(card, "EntryAmount", {15, 52}, {470, 48}, kInkText.Sized(40).Colored(kPurple));
  script->lbl_WinnerPosRewards = AddLabel(card, "Rewards", {15, -17}, {470, 88}, kBodyText.Sized(34));
  script->m_ReturnButton = AddIconButton(card, "ReturnButton", Tone::Purple, "Icon_Close", {305, 6}, 84).root;
  return script;
}

// `position` is the centre of the dot, not of the whole piece: the pill behind it reaches from 34
// to its left to 90 to its right.
Ref<LowWifiNotificationScript> BuildConnectionDot(const Node& parent, Vec2 position) {
  const Node root = parent->AddChild("ConnectionDot", position, {52, 52});
  root->Hide();
  const auto script = root->Add<LowWifiNotificationScript>();
  AddPanel(root, "Pill", Surface::Glass, {28, 0}, {124, 60}, 30);
  AddSprite(root, "Icon_Wifi", {54, 0}, {44, 44})->SetColor(kLilac);
  script->spr_LowWifiNotification = AddSprite(root, "Disc", {}, {40, 40});
  // Takes the first colour from the script's own mapping, so that it agrees with the colours for
  // later counts.
  script->spr_LowWifiNotification->SetColor(LowWifiNotificationScript::ColorFor(0));
  script->lbl_Count = AddLabel(root, "Count", {}, {44, 48}, kLightText.Sized(34));
  return script;
}

Ref<DisconnectedScript> BuildDisconnectedNotice(const Node& parent, Ref<SoundManager> sounds) {
  const Dialog dialog = AddDialog(parent, "DisconnectedScreen", {860, 680}, Tone::Red, Layer::Popup);
  const auto script = dialog.root->Add<DisconnectedScript>();
  script->soundManager = sounds;
  script->lbl_Header = dialog.title;
  AddSprite(dialog.panel, "Icon_Wifi", {0, 160}, {150, 150})->SetColor(kSoftInk);
  script->lblMsg = AddLabel(dialog.panel, "Message", {0, -15}, {740, 170}, kBodyText);
  // The dialog gets no close button, so this is the one button on it.
  const Button ok = AddButton(dialog.panel, "OkButton", Tone::Green, {0, -215}, {350, 130});
  script->m_OkButton = ok.root;
  script->lblOk = ok.label;
  return script;
}

}  // namespace quillory
