/*
 * Checks how the message bus delivers to its handlers and how letter tracing answers those
 * messages, in scenes the tests build on a simulated device. The bus tests record what arrives in
 * a Listener. The Tracing fixture subscribes a PlayHandler, so its tests drive it by messages
 * alone: RESET_ALPHABET picks a set of dots and each PLAY then traces one. Results are read from
 * the star sprites, the dots and the shared Settings.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "legacy/play_handler.h"
#include "scenes/theme.h"
#include "sim/device.h"

namespace quillory {
namespace {

using enum GameMessageType;
using testing::ElementsAre;

struct Listener : MessageHandler {
  std::vector<int> heard;
  Action<> then;

  void HandleMessage(GameMessage message) override {
    // The increment must touch only this delivery's copy: were one message passed to both
    // subscriptions, the second would record 2, not 1.
    heard.push_back(message.IntValue++);
    if (then) then();
  }
};

void Send(GameMessageType type, int value = 0) {
  MessageBus::Instance().SendMessage({.Type = type, .IntValue = value});
}

Node Subscribe(const Node& scene, Ref<MessageHandler> handler, std::vector<GameMessageType> types) {
  auto controller = scene->AddChild("Subscription")->Add<MessageSubscriberController>();
  controller->Handler = handler;
  controller->MessageTypes = std::move(types);
  return controller->node();
}

TEST(MessageBusTest, DeliversACopyForEachSubscriptionWhileBothEndsLive) {
  sim::Device device({.scene = ""});
  Ref<Listener> listener;
  Node first;
  device.OpenScene([&](Node scene) {
    listener = scene->AddChild("Listener")->Add<Listener>();
    first = Subscribe(scene, listener, {PLAY, RESET_ALPHABET});
    Subscribe(scene, listener, {PLAY});
  });
  Send(PLAY, 1);
  Send(RESET_ALPHABET, 2);
  Send(OBJECT_MATCH_TOUCH_TRUE, 3);
  // Ends the subscription that took both types. The other knows only PLAY, so 4 is heard once and
  // 5 not at all.
  first->Destroy();
  device.Frame();
  Send(PLAY, 4);
  Send(RESET_ALPHABET, 5);
  EXPECT_THAT(listener->heard, ElementsAre(1, 1, 2, 4));

  listener->node()->Destroy();
  device.Frame();
  EXPECT_NO_THROW(Send(PLAY));
}

TEST(MessageBusTest, AHandlerMayChangeTheSubscribersDuringADelivery) {
  sim::Device device({.scene = ""});
  Ref<Listener> early, late;
  device.OpenScene([&](Node scene) {
    early = scene->Add<Listener>();
    late = scene->Add<Listener>();
  });
  const auto subscriber = [](Ref<Listener> listener) {
    return std::make_shared<MessageSubscriber>(MessageSubscriber{{PLAY}, listener});
  };
  MessageBus& bus = MessageBus::Instance();
  const auto newcomer = subscriber(late);
  bus.AddSubscriber(subscriber(early));
  bus.RemoveSubscriber(newcomer);
  // The newcomer joins while message 1 is being delivered, still receives it, and then removes
  // itself, so late hears 1 but not 2.
  early->then = [&] { bus.AddSubscriber(newcomer); };
  late->then = [&] { bus.RemoveSubscriber(newcomer); };
  Send(PLAY, 1);
  // Otherwise message 2 would add the newcomer again.
  early->then = nullptr;
  Send(PLAY, 2);
  EXPECT_THAT(early->heard, ElementsAre(1, 2));
  EXPECT_THAT(late->heard, ElementsAre(1));
}

class Tracing : public testing::Test {
 protected:
  // Indices into arrSmallAlphPoints, so their order must match the 10, 3, 0 of the constructor's
  // loop.
  enum Letter { kTenDots, kThreeDots, kNoDots };

  Tracing() {
    device.OpenScene([&](Node scene) {
      handler = scene->Add<PlayHandler>();
      Subscribe(scene, handler, {PLAY, RESET_ALPHABET});
      for (int dots : {10, 3, 0}) handler->arrSmallAlphPoints.push_back(AddDots(scene, dots));
      handler->arrAlphPoints.push_back(AddDots(scene, 5));
      const Node bar = scene->AddChild("Stars");
      for (Ref<Sprite>* star : {&handler->m_Start_1_On, &handler->m_Start_1_On_Free, &handler->m_Start_2_On,
                                &handler->m_Start_2_On_Free, &handler->m_Start_3_On, &handler->m_Start_3_On_Free}) {
        *star = AddSprite(bar, "FxStar", {100.f * bar->ChildCount(), 0});
        stars.push_back(*star);
      }
    });
  }

  static Node AddDots(const Node& scene, int count) {
    const Node set = scene->AddChild("Dots");
    for (int i = 0; i < count; ++i) AddSprite(set, "Disc");
    // A hidden sprite must not count as a dot: the set made for 5 has six children, yet
    // iMaxPointInAlph becomes 5.
    AddSprite(set, "Disc")->Hide();
    return set;
  }

  // For each dot traced, the number of the star that it lit, or a dash.
  std::string Trace(int dots) {
    std::string lit;
    for (int dot = 0; dot < dots; ++dot) {
      const std::array before = {IsLit(0), IsLit(1), IsLit(2)};
      Send(PLAY);
      lit += '-';
      for (int star = 0; star < 3; ++star) {
        // If one dot changes several stars, the highest number overwrites the others.
        if (IsLit(star) != before[star]) lit.back() = static_cast<char>('1' + star);
      }
    }
    return lit;
  }
  bool IsLit(int star) const { return stars[2 * star]->IsShown() && stars[2 * star + 1]->IsShown(); }

  sim::Device device{{.scene = ""}};
  Ref<PlayHandler> handler;
  std::vector<Ref<Sprite>> stars;
};

TEST_F(Tracing, StarsLightInTheirBands) {
  Send(RESET_ALPHABET, kNoDots);
  EXPECT_EQ(Trace(2), "--");
  Send(RESET_ALPHABET, kTenDots);
  // Of ten dots the fourth lights star 1 and the sixth star 2. The tenth, traced below, lights
  // star 3, and a PLAY beyond it changes nothing.
  EXPECT_EQ(Trace(9), "---1-2---");
  EXPECT_FALSE(Settings::get().isGotThreeStars());
  EXPECT_EQ(Trace(2), "3-");
  EXPECT_TRUE(Settings::get().isGotThreeStars());
  Send(RESET_ALPHABET, kThreeDots);
  EXPECT_EQ(Trace(3), "-23");
  Send(RESET_ALPHABET, PlayHandler::kSameLetter);
  EXPECT_EQ(Trace(3), "-23");
}

TEST_F(Tracing, AResetShowsOneSetOfDots) {
  Send(RESET_ALPHABET, kTenDots);
  EXPECT_FALSE(handler->arrAlphPoints[0]->IsShown());
  EXPECT_EQ(handler->arrSmallAlphPoints[kTenDots]->Children()[0]->color().a, 0);

  Settings::get().isCapLockOn = Settings::get().isShowDotsLine = true;
  Send(RESET_ALPHABET, 0);
  EXPECT_FALSE(handler->arrSmallAlphPoints[kTenDots]->IsShown());
  EXPECT_EQ(handler->arrAlphPoints[0]->Children()[0]->color(), kWhite);
  EXPECT_EQ(Settings::get().iMaxPointInAlph, 5);
  // Index 1 exists among the small sets, but the flags now select arrAlphPoints, which holds one
  // set.
  EXPECT_THROW(Send(RESET_ALPHABET, 1), std::out_of_range);
}

TEST_F(Tracing, AStarSparklesOnceAndBriefly) {
  Send(RESET_ALPHABET, kTenDots);
  Trace(5);
  const Node bar = device.Require("Stars");
  // The fourth dot lit star 1, adding a sparkle for each of its two sprites; the fifth adds none.
  // The second sprite stands at x 100, so its sparkle is offset by 6 and 12.
  ASSERT_EQ(bar->ChildCount(), 6 + 2);
  EXPECT_EQ(bar->Children().back()->position(), (Vec2{106, 12}));
  device.Run(0.5);
  EXPECT_TRUE(device.IsShown("fx_stars/Particle"));
  device.Run(2.7);
  EXPECT_EQ(bar->ChildCount(), 6);
}

}  // namespace
}  // namespace quillory
