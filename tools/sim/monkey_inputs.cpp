// What a monkey does to its device.
#include "engine/stage.h"
#include "engine/widgets/tap_area.h"
#include "platform/links.h"
#include "sim/monkey.h"

namespace quillory::sim {
namespace {

constexpr std::pair<Key, const char*> kKeys[] = {
    {Key::Back, "back"},           {Key::Space, "space"},   {Key::Enter, "enter"},
    {Key::Backspace, "backspace"}, {Key::Delete, "delete"}, {Key::Left, "left"},
    {Key::Right, "right"},         {Key::Home, "home"},     {Key::End, "end"}};

// The buttons that lead towards a game, and those that throw one away.
constexpr std::array kTowardsCompany{"OnlineButton", "FriendsButton", "CreateRoomButton", "GoButton"};
constexpr std::array kTowardsGame{"ComputerButton", "LocalButton",  "PipquestButton", "LudoButton",  "SnakesButton",
                                  "PlayButton",     "ResumeButton", "RemoveButton",   "ReplayButton"};
constexpr std::array kTowardsExit{"MainMenuButton", "YesButton"};

void CollectButtons(const Node& top, std::vector<Node>& buttons) {
  for (const Node& child : top->Children()) {
    if (!child->IsShown()) continue;
    if (child->Get<TapArea>()) buttons.push_back(child);
    CollectButtons(child, buttons);
  }
}

std::string PathOf(const Node& node) {
  return node->parent() ? node->parent()->name() + "/" + node->name() : node->name();
}

}  // namespace

void Monkey::DoAnything() {
  // Now and then several inputs fall into one frame.
  do {
    const int kind = random_.Below(100);
    if (kind < 50) {
      TapAnyButton();
    } else if (kind < 64) {
      Touch(AnyPoint());
    } else if (kind < 72) {
      Drag();
    } else if (kind < 75) {
      Note("wheel");
      const Vec2 point = AnyPoint();
      device_.app().input().Wheel(point, random_.Uniform(-30, 30));
    } else if (kind < 83) {
      PressKey(random_.OneIn(3) ? Key::Space : Key::Back);
    } else if (kind < 89) {
      PressKey(random_.Pick(kKeys).first);
    } else if (kind < 96) {
      Type();
    } else {
      return UpsetDevice();
    }
  } while (random_.OneIn(4));
}

void Monkey::UpsetDevice() {
  const int kind = random_.Below(100);
  if (kind < 25) {
    OpenLink(AnyLink(random_, troop_.roomCode));
  } else if (kind < 50) {
    Note("background");
    back_at_ = Now() + random_.Uniform(0, random_.OneIn(12) ? 40 : 2);
    device_.app().SetInBackground(true);
    if (random_.OneIn(4)) OpenLink(AnyLink(random_, troop_.roomCode));
  } else if (kind < 75) {
    Note("long frame");
    device_.Frame(random_.Uniform(0.05f, 1.5f));
    if (!device_.app().IsInBackground()) Watch();
  } else if (kind < 85) {
    Note("stall");
    device_.link().Stall(std::chrono::milliseconds(random_.Between(100, 6000)));
  } else if (kind < 92) {
    device_.system().isReachable = !random_.OneIn(4);
    Note(device_.system().isReachable ? "internet on" : "internet off");
  } else if (kind < 94) {
    Note("cut");
    device_.link().Cut();
    device_.link().Mend();
  } else if (kind < 95) {
    Note("server restart");
    troop_.party.rooms().Stop();
    troop_.party.rooms().Start();
  } else {
    Restart();
  }
}

// As someone does who wants to get off this screen.
void Monkey::FindAWayOn() {
  if (device_.app().input().WantsText() && random_.OneIn(3)) return Type();
  random_.OneIn(4) ? PressKey(Key::Back) : TapAnyButton();
}

bool Monkey::TapFavourite() {
  if (temper_.seeksCompany && device_.IsShown("Home") && random_.OneIn(12)) {
    OpenLink(InviteLink(troop_.roomCode));
    return true;
  }
  std::vector<Node> buttons;
  CollectButtons(device_.app().stage().root(), buttons);
  std::erase_if(buttons, [&](const Node& button) {
    const auto is_among = [&](const auto& names) { return std::count(names.begin(), names.end(), button->name()) > 0; };
    return !(temper_.seeksCompany ? is_among(kTowardsCompany) : is_among(kTowardsGame)) || !device_.CanTap(button);
  });
  // The choices on a set-up screen get their turn too.
  if (buttons.empty() || random_.OneIn(game_ || temper_.seeksCompany ? 8 : 2)) return false;
  Touch(random_.Pick(buttons)->WorldPosition());
  return true;
}

void Monkey::TapAnyButton() {
  const Node button = AnyButton();
  if (!button) return;
  const bool is_exit = std::count(kTowardsExit.begin(), kTowardsExit.end(), button->name()) > 0;
  if (is_exit && !(mood_ == Mood::Homing && game_) && !random_.OneIn(8)) return;
  const Vec2 point = button->WorldPosition();
  Touch(point);
  if (random_.OneIn(8)) Touch(point);
}

void Monkey::Touch(Vec2 point) {
  const Ref<TapArea> touched = troop_.trace ? device_.app().input().TopmostAt(point) : nullptr;
  Note("tap", touched ? PathOf(touched->node()) : "");
  device_.Touch(point);
}

// The finger goes on over the next frames, whatever else happens in them.
void Monkey::Drag() {
  const Node button = random_.OneIn(2) ? AnyButton() : nullptr;
  Note("drag", button ? PathOf(button) : "");
  Vec2 point = button ? button->WorldPosition() : AnyPoint();
  device_.app().input().PointerDown(point);
  stroke_.clear();
  const float stride = random_.Pick(std::array{8.f, 120.f, 700.f});
  for (int steps = random_.Between(1, 20); steps > 0; --steps) {
    point = point + Vec2{random_.Uniform(-stride, stride), random_.Uniform(-stride, stride)};
    stroke_.push_back(point);
  }
}

void Monkey::PressKey(Key key) {
  Note("key", std::ranges::find(kKeys, key, &std::pair<Key, const char*>::first)->second);
  device_.app().input().PressKey(key);
}

void Monkey::Type() {
  const std::string text = AnyText(random_, troop_.roomCode);
  Note("text", text);
  device_.app().input().TypeText(text);
}

void Monkey::OpenLink(const std::string& url) {
  Note("link", url);
  device_.app().Service<Links>().Deliver(url);
}

void Monkey::Restart() {
  Note("restart");
  game_.reset();
  stroke_.clear();
  device_.Restart();
}

// A wide window has room beside the canvas.
Vec2 Monkey::AnyPoint() {
  const Vec2 reach = kCanvasSize * 0.55f;
  return {random_.Uniform(-reach.x, reach.x), random_.Uniform(-reach.y, reach.y)};
}

// One that a finger can reach, if there is any.
Node Monkey::AnyButton() {
  std::vector<Node> buttons;
  CollectButtons(device_.app().stage().root(), buttons);
  // A long list would take nearly all the taps from the buttons around it.
  constexpr int kLongList = 15;
  if (random_.OneIn(2))
    std::erase_if(buttons, [](const Node& each) { return each->parent()->ChildCount() >= kLongList; });
  while (!buttons.empty()) {
    std::swap(buttons[random_.Below(static_cast<int>(buttons.size()))], buttons.back());
    if (device_.CanTap(buttons.back())) return buttons.back();
    buttons.pop_back();
  }
  return nullptr;
}

}  // namespace quillory::sim
