/*
 * Gives a scene a "Launch" object whose GameInitializer holds one builder for each app-wide
 * manager. The builders are stored as functions, so a manager comes into being only when its
 * builder is run on a node. The game manager's builder also makes the invitation banner and the
 * data notice beneath its own node, so they belong to the manager and not to the scene's own
 * dialogs.
 */
#include "scenes/launch.h"

#include "app/data_notice_script.h"
#include "app/deep_link_manager.h"
#include "app/game_analytics_manager.h"
#include "app/game_initializer.h"
#include "app/game_manager.h"
#include "app/google_ad_mob_controller.h"
#include "app/local_notification_mannager.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "platform/config.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

// Over everything, as an alert is, since it may come up over any dialog of the menus.
void BuildDataNotice(const Node& parent) {
  // The script's node is the parent of the dialog, so it stays shown while the dialog is hidden.
  const auto notice = parent->AddChild("DataNotice")->Add<DataNoticeScript>();
  const Dialog dialog = AddDialog(notice->node(), "DataNoticeDialog", {920, 1240}, Tone::Red, Layer::Alert);
  dialog.root->Add<KeyShield>();
  notice->m_Notice = dialog.root;
  notice->lbl_Title = dialog.title;
  const Ref<Sprite> disc = AddSprite(dialog.panel, "Disc", {0, 420}, {150, 150});
  disc->SetColor(InfoOf(SeatColor::Red).paint);
  notice->spr_Icon = AddSprite(disc->node(), "Icon_Info", {}, {90, 90});
  notice->lbl_Message = AddLabel(dialog.panel, "Message", {0, 110}, {820, 420}, kBodyText);
  notice->lbl_Place = AddLabel(dialog.panel, "Place", {0, -150}, {820, 60}, kNoteText);
  const Node well = AddPanel(dialog.panel, "Well", Surface::Well, {0, -275}, {840, 150}, 30)->node();
  notice->lbl_Path = AddLabel(well, "Path", {}, {790, 124}, kInkText.Sized(34).Wrapped());
  const Button ok = AddButton(dialog.panel, "OkButton", Tone::Green, {0, -490}, {400, 130});
  notice->m_OkButton = ok.root;
  notice->lbl_Ok = ok.label;
}

void BuildGameManager(const Node& root) {
  root->SetLayer(Layer::Popup);
  const auto manager = root->Add<GameManager>();
  manager->m_BoxCollider = AddScrim(root);
  manager->m_BoxCollider->Hide();

  // The place holds the offset of 810, so the banner's own resting position is zero and a slide
  // can be expressed as a distance from there.
  const Node rest = root->AddChild("InvitationPlace", {0, 810});
  const Node banner = AddPanel(rest, "Invitation", Surface::Paper, {}, {1000, 220})->node();
  AddSprite(banner, "Menu_Online", {-395, 5}, {150, 150});
  manager->lbl_Invitation = AddLabel(banner, "Message", {-50, 5}, {500, 170}, kBodyText.Sized(40));
  const Button play = AddButton(banner, "PlayNowButton", Tone::Green, {345, 5}, {240, 120});
  manager->m_PlayNow = play.root;
  manager->lbl_PlayNow = play.label;
  manager->m_PlayWithLive = banner;
  banner->Hide();
  BuildDataNotice(root);
}

// The setting is read when the manager is built, so Config must have been provided by then, and a
// later change to it does not reach this field.
void BuildAdManager(const Node& root) {
  root->Add<GoogleAdMobController>()->isAdFreeForEditor = Service<Config>().Bool("adFree");
}

// The resource is read once, as the manager is built, and needs a current app.
void BuildReminders(const Node& root) {
  root->Add<LocalNotificationMannager>()->jsonFile = App::Current().assets().ReadResource("Ludo_Notification");
}

// Each field takes a recipe and not a finished object. A new manager needs its field in
// GameInitializer as well as a builder here.
void BuildInitializer(const Node& root) {
  const auto launch = root->Add<GameInitializer>();
  launch->m_GameManager.build = BuildGameManager;
  launch->m_AdMobAndroidManager.build = BuildAdManager;
  launch->m_DeepLinkManager.build = [](const Node& manager) { manager->Add<DeepLinkManager>(); };
  launch->m_GameAnalyticsManager.build = [](const Node& manager) { manager->Add<GameAnalyticsManager>(); };
  launch->m_LocalNotificationMannager.build = BuildReminders;
}

}  // namespace

void AddLaunch(const Node& scene) { scene->Instantiate({"Launch", BuildInitializer}); }

}  // namespace quillory
