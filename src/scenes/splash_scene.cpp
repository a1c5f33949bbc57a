/*
 * Builds the opening screen: logo, board picture and play button, and the dialogs that
 * LudoSplashScript opens. Each piece is made first and then stored in the script's fields. The
 * privacy notice is shared with the language screen, which fixes the order in which they are
 * built.
 */
#include "scenes/splash_scene.h"

#include "base/captions.h"
#include "engine/tween.h"
#include "menus/ludo_splash_script.h"
#include "scenes/launch.h"
#include "scenes/menu_dialogs.h"
#include "scenes/menu_pieces.h"
#include "scenes/sounds.h"

namespace quillory {
namespace {

// The board with a pawn of each colour that glides to its side. They come to rest, as a still picture costs nothing.
void AddBoardPicture(const Node& parent, Vec2 position) {
  const Node picture = parent->AddChild("BoardPicture", position);
  // Added before the pawns, which stand partly over it.
  const Node frame = AddPanel(picture, "Frame", Surface::Paper, {}, {600, 610})->node();
  AddSprite(frame, "LudoBoard", {0, 8}, {550, 550});

  constexpr PerColor<Vec2> kPlaces{{{{-390, -185}, {-390, 165}, {390, 165}, {390, -185}}}};
  constexpr float kDrop = 90;
  // Grows by 0.13 before each use, so the pawns take 0.53, 0.66, 0.79 and 0.92 seconds and come to
  // rest one after another.
  float seconds = 0.4f;
  for (SeatColor color : kSeatColors) {
    // Each pawn starts 90 units below its place and glides up to it.
    const Node pawn = AddPawn(picture, color, kPlaces[color] + Vec2{0, kDrop}, 2.3f)->node();
    TweenPosition(pawn, kPlaces[color], seconds += 0.13f, Ease::Out);
  }
}

void BuildPrivacyNotice(const Node& parent, LudoSplashScript& splash) {
  const Dialog dialog = AddDialog(parent, "PrivacyNotice", {900, 880}, Tone::Blue);
  Localize(dialog.title, "Privacy");
  AddRoundIcon(dialog.panel, "Icon_Shield", InfoOf(SeatColor::Blue).paint, {0, 225}, 200);
  const Ref<PrivacyContainerScript> notice = dialog.root->Add<PrivacyContainerScript>();
  notice->lblPrivacyMsg = AddLabel(dialog.panel, "Message", {0, -55}, {760, 310}, kBodyText);
  const Button ok = AddButton(dialog.panel, "OkButton", Tone::Green, {0, -310}, {400, 130});
  notice->lblOkMsg = ok.label;
  // The script gets the whole dialog, not just its panel, so that all of it can be shown or hidden
  // together.
  splash.m_PrivacyContainer = dialog.root;
  splash.m_OKayButton = ok.root;
}

}  // namespace

void BuildSplashScene(const Node& scene) {
  AddLaunch(scene);
  AddBackdrop(scene);
  const Node root = scene->AddChild("SplashScreen");
  const Ref<LudoSplashScript> splash = root->Add<LudoSplashScript>();
  splash->m_LoopBGSoundManager = MusicTemplate();
  splash->soundManager = SharedSoundManager();

  AddLogo(root, {0, 560});
  AddBoardPicture(root, {0, -110});
  const Button play = AddButton(root, "PlayButton", Tone::Green, {0, -680}, {620, 190}, "Icon_Play");
  // Starts from the button's own style, so only the size changes.
  play.label->SetStyle(play.label->style().Sized(80));
  Localize(play.label, "Play");
  splash->m_PlayButton = play.root;

  // Must run before the language screen is linked below, as it sets the m_PrivacyContainer that is
  // passed on there.
  BuildPrivacyNotice(scene, *splash);
  const Ref<SelectLanguageScript> languages = BuildLanguageScreen(scene);
  languages->m_PrivacyContainer = splash->m_PrivacyContainer;
  splash->m_LanguageScreen = languages->node();
  splash->m_ExitScreen = BuildExitPrompt(scene)->node();
  splash->Deeplink_Panel_p1000 = BuildInvitePanel(scene);
}

}  // namespace quillory
