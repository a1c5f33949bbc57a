/*
 * Builds the dialogs that lie over a game and fills in the fields of the script that runs each
 * one. Each builder makes the dialog first, puts the script on its root, then adds labels and
 * buttons and stores them in the script's fields. The rate-us prompt is the exception, as its
 * script sits above the dialog. The pause and result screens share the table and row helpers, and
 * the prompt made with the result screen can be handed on to the online one.
 */
#include "scenes/game_dialogs.h"

#include "board/seat.h"
#include "scenes/sounds.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

constexpr int kMostPlayers = 4;
constexpr Vec2 kRowSize{760, 90};

Ref<Table> AddRowTable(const Node& panel, float y) {
  Ref<Table> table = panel->AddChild("Rows", {0, y})->Add<Table>();
  table->spacing = 10;
  return table;
}

// The name's box starts 56 to the right of the badge's middle. Labels are placed by their middle,
// hence the half width: a badge at -325 and a width of 520 give a middle of -9 and a box from -269
// to 251, which ends before the remove button at 290.
Ref<PodiumRow> AddRow(const Table& table, int index, float badge_x, float name_width) {
  const Node root = AddPanel(table.node(), "Row" + std::to_string(index + 1), Surface::Well, {}, kRowSize, 30)->node();
  const auto row = root->Add<PodiumRow>();
  row->sprAvatar = AddSprite(root, "BlueHud", {badge_x, 0}, {76, 76});
  row->lbl_Name = AddLabel(root, "Name", {badge_x + 56 + name_width / 2, 0}, {name_width, 70},
                           kInkText.Aligned(Align::Left).Cuttable());
  return row;
}

// Only `x` is chosen by the caller. The y of 0 is provisional, since PinToBottom sets the height
// from the panel's lower edge.
Button AddFooterButton(const Node& panel, std::string name, Tone tone, const std::string& icon, float x, float width,
                       float inset = 118) {
  Button button = AddButton(panel, std::move(name), tone, {x, 0}, {width, 126}, icon);
  PinToBottom(button.root, inset);
  return button;
}

// The script sits on a node of its own with the dialog beneath it, so hiding the dialog does not
// hide the script's node.
Ref<RateUsScript> BuildRateUs(const Node& parent) {
  const auto rate_us = parent->AddChild("RateUs")->Add<RateUsScript>();
  const Dialog dialog = AddDialog(rate_us->node(), "RateUsPrompt", {880, 700}, Tone::Purple, Layer::Popup);
  rate_us->soundManager = SharedSoundManager();
  rate_us->m_RateUsScreenContainer = dialog.root;
  rate_us->lbl_Header = dialog.title;
  rate_us->m_CloseButton = AddCloseButton(dialog);
  for (int star = -2; star <= 2; ++star) {
    // The five stars form an arch, largest in the middle: the sides are 108, 122, 136, 122 and
    // 108, and the heights 142, 163, 170, 163 and 142.
    const float side = 136.f - 14 * std::abs(star);
    AddSprite(dialog.panel, "FxStar", {star * 135.f, 170.f - 7 * star * star}, {side, side});
  }
  rate_us->lbl_EnjoyOver = AddLabel(dialog.panel, "Message", {0, -30}, {740, 200}, kBodyText);
  const Button rate = AddFooterButton(dialog.panel, "RateButton", Tone::Green, "Icon_Star", 0, 520);
  rate_us->m_RateUsButton = rate.root;
  rate_us->lbl_RateUs = rate.label;
  return rate_us;
}

}  // namespace

Ref<PauseScreenScript> BuildPauseScreen(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "PauseScreen", {860, 600});
  const auto pause = dialog.root->Add<PauseScreenScript>();
  pause->soundManager = SharedSoundManager();
  pause->lbl_Pause = dialog.title;
  pause->bgSprite = dialog.panel;
  pause->m_Trancparact = dialog.scrim;
  pause->m_CloseButton = AddCloseButton(dialog);

  pause->m_SFXButton = AddSpriteButton(dialog.panel, "SoundButton", "SoundOnButton", {-100, 0});
  pause->m_MusicButton = AddSpriteButton(dialog.panel, "MusicButton", "MusicOnButton", {100, 0});
  pause->lbl_RemovePlayers = AddLabel(dialog.panel, "RemovePlayers", {}, {760, 56}, kInkText.Sized(42));
  pause->lbl_Msg = AddLabel(dialog.panel, "Message", {}, {760, 48}, kNoteText.Sized(34));
  // These four are placed from the panel's upper edge, whereas the table's -12 below is an
  // ordinary position in the panel.
  PinToTop(pause->m_SFXButton, 166);
  PinToTop(pause->m_MusicButton, 166);
  PinToTop(pause->lbl_RemovePlayers->node(), 277);
  PinToTop(pause->lbl_Msg->node(), 327);

  pause->table = AddRowTable(dialog.panel, -12);
  // The builder does not know how many will play, so it makes a row for the largest number.
  // `arrRows` keeps them in order, with Row1 at index 0.
  for (int index = 0; index < kMostPlayers; ++index) {
    const Ref<PodiumRow> row = AddRow(*pause->table, index, -325, 520);
    row->m_RemoveButton = AddIconButton(row->node(), "RemoveButton", Tone::Red, "Icon_Minus", {325, 3}, 70).root;
    row->isShowCloseButton = true;
    pause->arrRows.push_back(row);
  }

  // The insets differ by 134 and the buttons are 126 high, which leaves a gap of 8 between them.
  const Button resume = AddFooterButton(dialog.panel, "ResumeButton", Tone::Green, "Icon_Play", 0, 600, 246);
  const Button menu = AddFooterButton(dialog.panel, "MainMenuButton", Tone::Blue, "Icon_Home", 0, 600, 112);
  pause->m_ResumeButton = resume.root;
  pause->lbl_Resume = resume.label;
  pause->m_MainMenuButton = menu.root;
  pause->lbl_MainMenu = menu.label;
  return pause;
}

Ref<PodiumScreen> BuildPodiumScreen(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "PodiumScreen", {880, 560}, Tone::Yellow);
  // The panel is lowered to leave room for the trophy, whose negative inset puts it beyond the
  // panel's upper edge.
  dialog.panel->SetPosition({0, -110});
  PinToTop(AddSprite(dialog.panel, "Trophy", {}, {360, 360})->node(), -245);
  const auto podium = dialog.root->Add<PodiumScreen>();
  podium->soundManager = SharedSoundManager();
  podium->lbl_Winner = dialog.title;
  podium->bgSprite = dialog.panel;

  podium->table = AddRowTable(dialog.panel, 64);
  for (int index = 0; index < kMostPlayers; ++index) {
    const Ref<PodiumRow> row = AddRow(*podium->table, index, -225, 320);
    // A place with a picture in `arrCrown` shows that, and any later one shows its number. With
    // three pictures, for example, only index 3 would get a label, reading "4".
    if (index < std::ssize(Seat::arrCrown)) {
      AddSprite(row->node(), Seat::arrCrown[index], {-322, 0}, {80, 76});
    } else {
      AddLabel(row->node(), "Place", {-322, 0}, {70, 70}, kInkText.Colored(kSoftInk), std::to_string(index + 1));
    }
    row->lbl_Status = AddLabel(row->node(), "Status", {260, 0}, {200, 80}, kNoteText.Sized(34));
    podium->arrRows.push_back(row);
  }

  const Button home = AddFooterButton(dialog.panel, "HomeButton", Tone::Blue, "Icon_Home", -210, 340);
  const Button replay = AddFooterButton(dialog.panel, "ReplayButton", Tone::Green, "Icon_Replay", 180, 400);
  // This button spans -210 to 210 and so overlaps both of the others, which span -380 to -40 and
  // -20 to 380. It is an alternative to that pair and must not be shown along with it.
  const Button online_home = AddFooterButton(dialog.panel, "OnlineHomeButton", Tone::Blue, "Icon_Home", 0, 420);
  podium->m_HomeButton = home.root;
  podium->lbl_LeftHome = home.label;
  podium->m_ReplayButton = replay.root;
  podium->lbl_Replay = replay.label;
  podium->m_OnLineHomeButton = online_home.root;
  podium->lbl_CenterHome = online_home.label;
  // The prompt hangs from `parent` and not from the podium's root, so it can be seen while the
  // podium is hidden.
  podium->rateUsScript = BuildRateUs(parent);
  return podium;
}

Ref<OnlinePodiumScreen> BuildOnlinePodiumScreen(const Node& parent, Ref<RateUsScript> rate_us) {
  const Dialog dialog = AddDialog(parent, "OnlinePodiumScreen", {980, 510}, Tone::Yellow);
  // The scrim stays in place but is invisible, so the board is not dimmed.
  dialog.scrim->SetAlpha(0);
  const auto podium = dialog.root->Add<OnlinePodiumScreen>();
  podium->soundManager = SharedSoundManager();
  podium->rateUsScript = rate_us;
  podium->lbl_Header = dialog.title;
  // The panel moves under a node of its own, which can then be shifted with the pot and the texts
  // while the coins' source, a child of the root, stays where it is. The position is set after the
  // change of parent, so it counts from MovingPanel.
  podium->MovingPanel = dialog.root->AddChild("MovingPanel");
  dialog.panel->SetParent(podium->MovingPanel);
  dialog.panel->SetPosition({0, -685});

  podium->m_Go_To = AddSprite(dialog.panel, "Pot", {-330, 0}, {240, 240})->node();
  podium->m_Go_From = dialog.root->AddChild("CoinSource", {0, 275});
  podium->pfb_Coin = {"Coin", [](const Node& coin) { AddSprite(coin, "Coin"); }};
  podium->lbl_Pos = AddLabel(dialog.panel, "Place", {120, 130}, {640, 84}, kInkText.Sized(64));
  podium->lbl_PosMsg = AddLabel(dialog.panel, "Winnings", {120, 52}, {640, 66}, kInkText.Colored(kPurple));
  podium->lbl_RoomCode = AddLabel(dialog.panel, "RoomCode", {120, -14}, {640, 52}, kNoteText.Sized(34));
  const Button home = AddFooterButton(dialog.panel, "HomeButton", Tone::Blue, "Icon_Home", 120, 440);
  podium->m_HomeButton = home.root;
  podium->lbl_Home = home.label;
  return podium;
}

Ref<OutOfLiveScreenScript> BuildOutOfLivesNotice(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "OutOfLivesNotice", {860, 600}, Tone::Red, Layer::Popup);
  const auto notice = dialog.root->Add<OutOfLiveScreenScript>();
  notice->soundManager = SharedSoundManager();
  notice->lbl_Header = dialog.title;
  // The same picture stands for a life beside a seat in Ludo. The grey, translucent tint shows
  // them as spent, and their number should agree with `kLives` there.
  for (const float x : {-130.f, 0.f, 130.f})
    AddSprite(dialog.panel, "Color-Red", {x, 130}, {110, 110})->SetColor({0.5f, 0.5f, 0.6f, 0.6f});
  notice->lblMsg = AddLabel(dialog.panel, "Message", {0, -10}, {740, 120}, kBodyText);
  const Button ok = AddFooterButton(dialog.panel, "OkButton", Tone::Green, "", 0, 350);
  notice->m_OkButton = ok.root;
  notice->lblOk = ok.label;
  return notice;
}

}  // namespace quillory
