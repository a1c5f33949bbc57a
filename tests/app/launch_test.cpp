/*
 * Checks what happens when the game starts: which managers the launch creates, how the invitation
 * blocks the scene, when analytics events are delivered, and which links lead to a room. The tests
 * run the launch in an almost empty scene and reach the managers through their shared instances.
 * Events and links are handled over frames, so a test has to let a frame pass where it depends on
 * that.
 */
#include <gmock/gmock.h>

#include "app/deep_link_manager.h"
#include "app/game_analytics_manager.h"
#include "app/game_initializer.h"
#include "app/game_manager.h"
#include "base/event_manager.h"
#include "engine/stage.h"
#include "scenes/launch.h"
#include "sim/device.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A device in a scene that holds nothing but the launch.
sim::Device::Options LaunchOnly(std::string opening_link = "") {
  return {.scene = "Bare",
          .prepare = [](App& app) { app.DefineScene("Bare", AddLaunch); },
          .openingLink = std::move(opening_link)};
}

// The names of the objects that a change of scene leaves in place, in the order in which they
// stand.
std::vector<std::string> LastingObjects(sim::Device& device) {
  std::vector<std::string> names;
  for (const Node& object : device.app().stage().lasting()->Children()) names.push_back(object->name());
  return names;
}

TEST(Launch, TheManagersComeUpOnceInOrderAndOutliveScenes) {
  sim::Device device(LaunchOnly());
  const Ref<GameManager> first = GameManager::Instance();
  // A second launch must not add a second set of managers, and the empty scene after it must not
  // take the first set away.
  device.OpenScene(AddLaunch);
  device.OpenScene([](const Node&) {});
  EXPECT_THAT(LastingObjects(device), ElementsAre("GameManager", "AdMobAndroidManager", "DeepLinkManager",
                                                  "GameAnalyticsManager", "__LocalNotificationMannager__"));
  EXPECT_EQ(GameManager::Instance().get(), &*first);
}

TEST(Launch, AnUnsetTemplateSkipsOnlyItsOwnManager) {
  sim::Device device({.scene = ""});
  device.OpenScene([](const Node& scene) {
    // The other templates stay unset, and the launch has to pass over them without stopping before
    // or after this one.
    scene->Add<GameInitializer>()->m_GameAnalyticsManager.build = [](const Node& n) { n->Add<GameAnalyticsManager>(); };
  });
  EXPECT_THAT(LastingObjects(device), ElementsAre("GameAnalyticsManager"));
}

TEST(Launch, TheInvitationBlocksTheSceneUntilItIsTappedOrTimesOut) {
  sim::Device device(LaunchOnly());
  const Ref<GameManager> manager = GameManager::Instance();
  for (const bool taps : {true, false}) {
    manager->ShowInvitation();
    device.Run(4.5);
    EXPECT_TRUE(device.CanTap(manager->m_BoxCollider));
    if (taps) device.Tap("PlayNowButton");
    // With a tap the invitation is gone within 0.1 seconds. Without one it still blocks at 4.5
    // seconds and is gone at 5.1.
    device.Run(taps ? 0.1 : 0.6);
    EXPECT_FALSE(device.CanTap(manager->m_BoxCollider) || device.CanTap(manager->m_PlayNow));
  }
}

TEST(Analytics, EventsWaitInOrderUntilTheServiceIsReady) {
  sim::Device device(LaunchOnly());
  GameAnalyticsManager::Instance()->Event("first");
  GameAnalyticsManager::Instance()->Event("second");
  EXPECT_THAT(device.analytics().events, IsEmpty());
  device.Frame();
  // This one goes straight through, so the two that waited must have been sent before it to keep
  // the order.
  GameAnalyticsManager::Instance()->Event("third");
  EXPECT_THAT(device.analytics().events, ElementsAre("first", "second", "third"));

  // With no service to become ready, the event is not delivered after a frame either. The device's
  // record outlives the restart, so its last entry is still the earlier one.
  device.analytics().isAvailable = false;
  device.Restart();
  device.Frame();
  GameAnalyticsManager::Instance()->Event("never");
  EXPECT_EQ(device.analytics().events.back(), "third");
}

TEST(DeepLinks, OnlyALinkToTheRunningAppIsCounted) {
  sim::Device device(LaunchOnly("quillory://onlinepvp?roomID=12345"));
  // The link that opened the app sets the room just the same, but sends no event.
  device.Frame();
  EXPECT_EQ(GameManager::Instance()->sDeepLinkRoomId, "12345");
  EXPECT_THAT(device.analytics().events, IsEmpty());

  device.app().SetInBackground(true);
  device.DeliverLink("quillory://onlinepvp?roomID=54321");
  device.app().SetInBackground(false);
  device.Frame();
  EXPECT_EQ(GameManager::Instance()->sDeepLinkRoomId, "54321");
  EXPECT_THAT(device.analytics().events, ElementsAre("via_deeplink"));
}

TEST(DeepLinks, AnInviteSetsTheRoomAndAnythingElseChangesNothing) {
  // The key matches in any letter case and after decoding (%49 is I), the last of several keys
  // wins, and extra slashes around the path are ignored. A plus becomes a space, and a byte that
  // is no UTF-8 becomes U+FFFD. A key without a value still counts as an invite, to an empty room.
  // A longer path, a path in other letter case, a missing scheme or a cut escape such as %2 is
  // refused.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"quillory://onlinepvp/?ROOMID=12345#top", "12345"},
      {"https://quillory.example//onlinepvp//?item=x&&roomID=1&roomid=2", "2"},
      {"quillory://onlinepvp?room%49D=a%20b+c=d%26", "a b+c=d&"},
      {"quillory://onlinepvp?roomID=%FF", "\uFFFD"},
      {"quillory://onlinepvp?roomID", ""},
      {"quillory://onlinepvp?item=12345", std::nullopt},
      {"quillory://onlinepvp/more?roomID=1", std::nullopt},
      {"https://quillory.example/OnlinePvp?roomID=1", std::nullopt},
      {"HTTPS://onlinepvp?roomID=1", std::nullopt},
      {"onlinepvp?roomID=1", std::nullopt},
      {"quillory://onlinepvp?roomID=1%2", std::nullopt},
      {"", std::nullopt},
  };
  sim::Device device(LaunchOnly());
  const Ref<GameManager> game = GameManager::Instance();
  bool raised = false;
  EventManager::OnDeepLink().Add(game.get(), [&] { raised = true; });
  for (const auto& [url, room] : cases) {
    // Put back before each link, so that a refused one can be told from one that sets an empty
    // room.
    game->sDeepLinkRoomId = "earlier";
    raised = false;
    device.DeliverLink(url);
    EXPECT_EQ(game->sDeepLinkRoomId, room.value_or("earlier")) << url;
    EXPECT_EQ(raised, room.has_value()) << url;
  }
  EXPECT_TRUE(device.HasLogged("[DeepLink] Could not parse url: onlinepvp?roomID=1 err="));
}

}  // namespace
}  // namespace quillory
