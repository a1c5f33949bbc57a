// Online matches in which the test, not the simulator's person, decides who acts when.
#include <gmock/gmock.h>

#include "base/player_profile.h"
#include "base/script_localization.h"
#include "base/settings.h"
#include "ludo/table.h"
#include "online/network.h"
#include "sim/online_match.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;
using enum SeatColor;
using Phase = Seat::Phase;

class Match {
 public:
  explicit Match(int seats, std::string room = "random", const std::string& language = "")
      : match_({.game = "online", .seats = seats, .room = room}, nullptr, language), seats_(seats) {
    match_.RunToStart();
    for (int index = 0; index < seats; ++index) match_.player(index).isAtDevice = false;
    match_.RunUntil([&] { return device(0).CanTap(own(0).m_Button); }, "the first turn");
  }

  sim::OnlineMatch* operator->() { return &match_; }
  sim::Device& device(int index) { return match_.player(index).device(); }
  LudoInGameScript& game(int index) {
    device(index).app().MakeCurrent();
    return *match_.player(index).game();
  }
  PlayerScript& own(int index) { return *game(index).arrPlayers.front().As<PlayerScript>(); }
  HeroScript& hero(int index) { return *own(index).node()->GetInChildren<HeroScript>(); }
  int Coins(int index) {
    device(index).app().MakeCurrent();
    return PlayerProfile::Coins();
  }

  // Takes the same moment on every device, and not long enough to use up a turn.
  void PlaceEverywhere(SeatColor color, const std::vector<int>& steps) {
    for (int index = 0; index < seats_; ++index) PlaceTokens(*SeatShownAs(game(index), color), steps);
  }
  void Throw(int index, int number) {
    match_.RunUntil([&] { return device(index).CanTap(own(index).m_Button); }, "the turn");
    RigThrow(device(index), own(index), number);
    device(index).Tap(own(index).m_Button);
  }
  void Leave(int index) {
    device(index).Press(Key::Back);
    device(index).Tap("MainMenuButton");
  }
  // Blue has one step to go, and takes it.
  void LetBlueFinish() {
    PlaceEverywhere(Blue, {56});
    for (int index = 0; index < seats_; ++index) SeatShownAs(game(index), Blue)->iFinishGotuCount = 3;
    match_.Run(1.1);
    Throw(0, 1);
    match_.RunUntil([&] { return own(0).bIsFullFinish; }, "the finish");
  }

 private:
  sim::OnlineMatch match_;
  int seats_;
};

TEST(OnlineSeating, GoesByJoinOrderWithTheOwnSeatAtTheBottomLeft) {
  const std::vector<SeatColor> cases[] = {{Blue, Green}, {Blue, Red, Green}, {Blue, Red, Green, Yellow}};
  for (const std::vector<SeatColor>& colors : cases) {
    Match match(static_cast<int>(colors.size()));
    for (int index = 0; index < std::ssize(colors); ++index) {
      const LudoInGameScript& game = match.game(index);
      EXPECT_TRUE(match.own(index).isMine);
      EXPECT_EQ(match.own(index).ShownColor(), colors[index]);
      EXPECT_EQ(game.m_LudoBoardArea->rotation(), 90 * static_cast<int>(colors[index]));
      EXPECT_EQ(game.SelectedPlayer->ShownColor(), Blue);
      for (const Ref<Seat>& seat : game.Players)
        EXPECT_EQ(seat->ShownColor(), SeatColorAfter(seat->color, static_cast<int>(colors[index])));
    }
  }
}

// Blue lands on red's token as red leaves. Whichever the room hears of first, both who stay see the same.
TEST(OnlineReplay, ALeaveThatCrossesALandingEndsAlikeEverywhere) {
  for (const bool throw_is_first : {true, false}) {
    Match match(3);
    match.PlaceEverywhere(Blue, {15});
    match.PlaceEverywhere(Red, {5});
    match->Run(0.5);
    match.device(throw_is_first ? 2 : 0).link().Stall(2s);
    match.Throw(0, 3);
    match->Run(0.1);
    match.Leave(1);
    match->Run(7);
    for (int index : {0, 2}) {
      EXPECT_EQ(match.game(index).Players.size(), 2u);
      EXPECT_EQ(match.game(index).SelectedPlayer->ShownColor(), throw_is_first ? Blue : Green) << "device " << index;
    }
  }
}

TEST(OnlineReplay, ALateHandOverDoesNotEndItsSendersNextTurn) {
  Match match(2);
  match.Throw(0, 2);
  match->Run(0.3);
  // Blue's call is held up until green has thrown and, on green's device, blue is on turn again.
  match.device(0).app().SetInBackground(true);
  match.Throw(1, 2);
  match->Run(3);
  match.device(0).app().SetInBackground(false);
  match.Throw(0, 4);
  match->Run(1);
  EXPECT_EQ(SeatShownAs(match.game(1), Blue)->iChaalNumber, 4);
  EXPECT_EQ(match.own(0).iLife, 3) << "the time away came after the throw";
}

TEST(OnlineReplay, CallsOutOfTurnChangeNothing) {
  Match match(2);
  match.hero(1).SendRoll(6);
  match.hero(1).SendTokenTap("0");
  match.hero(1).SendHandOver(6);
  match->Run(1);
  EXPECT_EQ(match.own(0).phase(), Phase::AwaitingThrow);
  match.Throw(0, 2);
  match->Run(3);
  EXPECT_EQ(SeatShownAs(match.game(0), Green)->phase(), Phase::AwaitingThrow);
}

TEST(OnlineTimer, ATimeOutPlaysOnceCostsOneLifeAndIgnoresALateThrow) {
  Match match(2);
  EXPECT_LT(match.own(0).spr_TimerBg->fill(), 0.02f) << "the loading screen has cost no time";
  match.PlaceEverywhere(Blue, {2, 20});
  match->RunUntil([&] { return match.own(0).spr_TimerBg->fill() > 0.995f; }, "the time-out");
  match.device(0).Press(Key::Space);
  EXPECT_EQ(match.own(0).phase(), Phase::AwaitingThrow);
  match->RunUntil([&] { return match.own(1).phase() == Phase::AwaitingThrow; }, "the next turn");
  for (int index : {0, 1}) {
    const Ref<PlayerScript> blue = SeatShownAs(match.game(index), Blue);
    EXPECT_EQ(blue->iLife, 2);
    EXPECT_EQ(blue->arrGotu[0]->iPos + blue->arrGotu[1]->iPos - 2, 22 + blue->iChaalNumber);
  }
}

TEST(OnlineTimer, TimeAwayCountsAndTheLastLifeSendsThePlayerOut) {
  Match match(2);
  match.device(0).app().SetInBackground(true);
  match->Run(11);
  match.device(0).app().SetInBackground(false);
  match->Run(1);
  EXPECT_EQ(match.own(0).iLife, 2);

  match->player(1).isAtDevice = true;
  match->RunUntil([&] { return match.device(0).IsShown("Alert"); }, "the alert");
  EXPECT_EQ(match.device(0).TextOf("Alert/Title"), "Out of lives");
  match.device(0).Press(Key::Back);  // Closes the alert; the player goes all the same.
  EXPECT_FALSE(match.device(0).IsShown("Alert"));
  match->RunToEnd();
  EXPECT_EQ(match.device(0).SceneName(), "MainMenu");
  EXPECT_EQ(match.device(1).TextOf("OnlinePodiumScreen/Place"), "1st place!");
}

// A long name is shrunk or cut to its box, so the box must end short of the turn timer's ring, and so must the mark of
// the own seat above it.
TEST(OnlineTimer, LeavesEverySeatsNameClear) {
  constexpr int kSeats = 4;
  Match match(kSeats);
  const auto bounds = [](const Node& node) { return node->WorldTransform().Bounds(node->size()); };
  for (int index = 0; index < kSeats; ++index) {
    for (const Ref<Seat>& seat : match.game(index).arrPlayers) {
      const Node disc = seat.As<PlayerScript>()->spr_TimerBg->node()->Find("Disc");
      for (const char* words : {"PlayerName", "OwnMark"}) {
        const Rect overlap = bounds(seat->node()->Find(words)).Intersection(bounds(disc));
        EXPECT_TRUE(overlap.IsEmpty()) << seat->node()->name() << "/" << words << " on device " << index;
      }
    }
  }
}

TEST(OnlineAlerts, TheBackKeyClosesTheDisconnectionAlertAndLeavesTheWayOutByThePauseScreen) {
  Match match(2);
  sim::Device& device = match.device(0);
  device.app().SetInBackground(true);
  match->Run(16);
  device.app().SetInBackground(false);
  match->RunUntil([&] { return device.IsShown("Alert"); }, "the alert");
  device.Press(Key::Back);
  match->Run(0.5);
  EXPECT_FALSE(device.IsShown("Alert"));
  EXPECT_EQ(device.SceneName(), Constants::kLudoScene);
  match.Leave(0);
  match->RunUntil([&] { return device.SceneName() == Constants::kMainMenuScene; }, "the main menu");
}

// The alerts that send a player out of a match, and those of the main menu's online buttons, are worded in English in
// every language, their "Ok" too, and that "Ok" still does what it does in English.
TEST(OnlineAlerts, KeepTheirEnglishWordsInAnyLanguage) {
  const auto back_in_the_menu = [](Match& match) {
    sim::Device& device = match.device(0);
    match.Leave(0);
    match->RunUntil([&] { return device.IsShown("Home"); }, "the main menu");
    // The first runs open Pipquest's screen over the menu by themselves.
    if (device.IsShown("PipquestSetup")) device.Tap("PipquestSetup/CloseButton");
  };
  const auto tap_online_without_internet = [&](const char* button) {
    return [&, button](Match& match) {
      back_in_the_menu(match);
      match.device(0).system().isReachable = false;
      match.device(0).Tap(button);
    };
  };
  struct Case {
    std::function<void(Match&)> raise;
    const char* title;
    const char* message;
    const char* shownAfterOk;
  };
  const Case cases[] = {
      {[](Match& match) { match.own(0).iLife = 1; }, "Out of lives", "You miss maximum chance\nto\nplay game.", "Home"},
      // Behind the loading screen the turn's timer stands still, and only the idle check is left to end the turn.
      {[](Match& match) { match.game(0).m_LoadingScreen->Show(); }, "Alert", "You did not play game from long time",
       "Home"},
      {[](Match& match) {
         match.device(0).app().SetInBackground(true);
         match->Run(16);
         match.device(0).app().SetInBackground(false);
       },
       "Disconnected", "Disconnected from Server!", "Home"},
      {tap_online_without_internet("OnlineButton"), "No Internet ", "Please check internet connectivity!", "Home"},
      {tap_online_without_internet("FriendsButton"), "No Internet ", "Please check internet connectivity!", "Home"},
      {[&](Match& match) {
         back_in_the_menu(match);
         match.device(0).app().MakeCurrent();
         PlayerProfile::SetCoins(69);
         match.device(0).Tap("OnlineButton");
       },
       "Alert", "Not enough coins.\nEarn coins by watching video.", "RewardedAd"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.message);
    Match match(2, "random", "Spanish");
    sim::Device& device = match.device(0);
    device.app().MakeCurrent();
    ASSERT_NE(ScriptLocalization::Get("Ok"), "Ok");
    each.raise(match);
    match->RunUntil([&] { return device.IsShown("Alert"); }, "the alert", 60);
    EXPECT_EQ(device.TextOf("Alert/Title"), each.title);
    EXPECT_EQ(device.TextOf("Alert/Message"), each.message);
    EXPECT_EQ(device.TextOf("Alert/PositiveButton"), "Ok");
    device.Tap("Alert/PositiveButton");
    match->RunUntil([&] { return device.IsShown(each.shownAfterOk); }, each.shownAfterOk, 2);
  }
}

// Blue, the first to finish of three, goes while the others play on, and is paid by the players at the start.
TEST(OnlinePayout, AFinishedPlayerIsPaidOnceHoweverTheyGo) {
  enum class Exit { ByThePauseScreen, LosesTheConnection, ClosesTheGame };
  for (const Exit exit : {Exit::ByThePauseScreen, Exit::LosesTheConnection, Exit::ClosesTheGame}) {
    SCOPED_TRACE(static_cast<int>(exit));
    Match match(3);
    const int before = match.Coins(0), bet = Settings::PlayerBetAmounts();
    match.own(0).iLife = 1;
    match.hero(0).SendTimerOver();  // The last life goes as the last token comes in.
    match.own(0).CancelInvoke("HideTimeOutBg");
    match.LetBlueFinish();
    match.hero(0).SendTimerOver();
    match->Run(4);
    EXPECT_FALSE(match.device(0).IsShown("Alert"));

    if (exit == Exit::ByThePauseScreen) match.Leave(0);
    if (exit == Exit::LosesTheConnection) match.device(0).link().Cut();
    if (exit == Exit::ClosesTheGame) match.device(0).Restart();
    match->player(1).isAtDevice = match->player(2).isAtDevice = true;
    match->RunToEnd();
    EXPECT_EQ(match.Coins(0), before + Payout(bet, 3, 1));
    EXPECT_EQ(match->Summary()["order"].size(), 3u) << "a finished seat stays in the game";
  }
}

// Blue has finished first and red leaves, so the winner list counts two where three started. Blue's connection then
// gives up, or is lost, in the three seconds before the result screen. Whoever stays to the result screen is paid there
// by the winner list; whoever goes first, by answering the alert or by closing the game, by the players at the start.
TEST(OnlinePayout, TheResultScreenPaysWhoeverReachesItAfterTheConnectionGoes) {
  enum class Exit { WaitsForTheResult, AnswersTheAlert, ClosesTheGame };
  for (const bool gives_up : {true, false}) {
    for (const Exit exit : {Exit::WaitsForTheResult, Exit::AnswersTheAlert, Exit::ClosesTheGame}) {
      SCOPED_TRACE(testing::Message() << (gives_up ? "gives up, " : "is lost, ") << static_cast<int>(exit));
      Match match(3);
      const int before = match.Coins(0), bet = Settings::PlayerBetAmounts();
      match.LetBlueFinish();
      // Away, blue's device falls behind by two turns and red's leave, which it then plays out alone. A line that
      // gives up has been slow since.
      if (gives_up) match.device(0).link().SetDelay(1s, 1s);
      match.device(0).app().SetInBackground(true);
      match.Throw(1, 2);
      match.Throw(2, 2);
      match->Run(1.5);
      match.Leave(1);
      match->Run(1);
      match.device(0).app().SetInBackground(false);
      match.device(0).Frame();
      if (gives_up) {
        match->RunUntil([&] { return match.device(0).IsShown("Alert"); }, "six poor seconds", 8);
      } else {
        match->RunUntil([&] { return match.game(0).isGameOver; }, "the end of the match", 8);
        match.device(0).link().Cut();
        match.device(0).app().SetInBackground(true);
        match->Run(std::chrono::duration<double>(net::RoomClient::kSilenceLimit).count() + 1);
        match.device(0).app().SetInBackground(false);
        match.device(0).Frame();
      }
      ASSERT_TRUE(match.device(0).IsShown("Alert"));
      ASSERT_TRUE(match.game(0).isGameOver);
      ASSERT_FALSE(match.device(0).IsShown("OnlinePodiumScreen")) << "the result screen has yet to come";
      EXPECT_EQ(match.Coins(0), before) << "nothing is paid until it is clear which way the player goes";

      if (exit == Exit::WaitsForTheResult) {
        match->RunUntil([&] { return match.device(0).IsShown("OnlinePodiumScreen"); }, "the result", 3);
        EXPECT_EQ(match.device(0).TextOf("Winnings"), "You won " + std::to_string(Payout(bet, 2, 1)) + " coins.");
      } else if (exit == Exit::AnswersTheAlert) {
        match.device(0).Tap("PositiveButton");
      } else {
        match.device(0).Restart();
      }
      match->Run(8);
      EXPECT_EQ(match.Coins(0), before + Payout(bet, exit == Exit::WaitsForTheResult ? 2 : 3, 1));
    }
  }
}

// The match is over once blue has finished, and blue closes the game in the seconds before the result screen.
TEST(OnlinePayout, AWinnerWhoClosesTheGameBeforeTheResultIsPaid) {
  Match match(2);
  const int before = match.Coins(0), bet = Settings::PlayerBetAmounts();
  match.LetBlueFinish();
  match->RunUntil([&] { return match.game(0).isGameOver; }, "the end of the match", 3);
  ASSERT_FALSE(match.device(0).IsShown("OnlinePodiumScreen"));
  match.device(0).Restart();
  EXPECT_EQ(match.Coins(0), before + Payout(bet, 2, 1));
}

TEST(OnlineResult, PaysBySeatAndShowsTheCreatorTheRoomsCode) {
  Match match(2, "friend");
  const int loser_had = match.Coins(1), winner_had = match.Coins(0), prize = Payout(Settings::PlayerBetAmounts(), 2, 1);
  const std::string code = Network::get().Room().name;
  Settings::get().arrOfPlayerName = {"Ann", "Bob", "Cat"};  // Left over from a local game.
  match.device(0).Tap("PauseButton");
  EXPECT_FALSE(match.device(0).IsShown("PauseScreen/Row1"));
  match.device(0).Tap("ResumeButton");

  match.LetBlueFinish();
  match->RunToEnd();
  EXPECT_EQ(match.device(0).TextOf("Winnings"), "You won " + std::to_string(prize) + " coins.");
  EXPECT_EQ(match.device(0).TextOf("OnlinePodiumScreen/RoomCode"), "Room code: " + code);
  match->Run(1);
  match.device(0).link().Cut();
  match->Run(15);
  match.device(0).Restart();  // Closing the game at the result screen pays nothing more.
  EXPECT_EQ(match.Coins(0), winner_had + prize);
  EXPECT_EQ(match.Coins(1), loser_had);
}

// The result screen leaves the room, and the server then lets go of a connection that is in none: nothing to tell.
TEST(OnlineResult, StaysQuietWhenTheServerLetsGoAfterTheMatch) {
  Match match(2);
  match.LetBlueFinish();
  match->RunToEnd();
  match->Run(40);
  for (int index = 0; index < 2; ++index) {
    EXPECT_TRUE(match.device(index).HasLogged(net::Describe(net::DisconnectCause::Idle)));
    EXPECT_TRUE(match.device(index).IsShown("OnlinePodiumScreen"));
    EXPECT_FALSE(match.device(index).IsShown("Alert"));
  }
}

}  // namespace
}  // namespace quillory
