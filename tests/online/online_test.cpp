// From the friend-room dialogs through the lobby into a match and out of it, on several devices.
#include <gmock/gmock.h>

#include "base/script_localization.h"
#include "online/player_properties.h"
#include "online/prize_text.h"
#include "platform/localization.h"
#include "stand_ins.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;
using sim::Device;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MatchNotes& Notes(Device& device) { return device.app().State<MatchNotes>(); }
Network& NetworkOf(Device& device) { return device.app().Service<Network>(); }
// PlayerProfile::Coins takes no device, so the wanted device's app is made current first. It is
// still current after the call, which matters to a test that reads another such static value next.
int Coins(Device& device) {
  device.app().MakeCurrent();
  return PlayerProfile::Coins();
}

// Drives several simulated devices against the party's one room server, in simulated time.
// CreateRoom leaves the room's code in code, where JoinRoom picks it up, so a room has to exist
// before a friend can join. Actor numbers follow the order of joining: the creator is 1, the first
// guest 2, and a number is not handed out again when its player leaves.
class Online : public testing::Test {
 protected:
  // Counting up gives each device a seed of its own; two devices with one seed would draw the same
  // room code, and the second could not create its room.
  Device& Launch() { return party.Add(StandInOptions(++devices)); }
  // The limit is in simulated seconds. The wait ends as soon as the path is shown, so the short
  // limits some tests pass also state how long the game may take.
  void WaitFor(Device& device, const std::string& path, double seconds = 30) {
    party.RunUntil([&] { return device.IsShown(path); }, path, seconds);
  }

  // Starts a session directly with friend mode off, instead of going through the friend-room
  // dialogs, and returns once the device's own player stands in the lobby.
  Device& PlayRandom() {
    Device& device = Launch();
    PlayerProfile::IsFriendMode() = false;
    OnlineSessionStart(*device.FindComponent<PlayWithFriendScript>(), nullptr);
    WaitFor(device, "Me_Parent/OnLinePlayer");
    return device;
  }

  // A second call overwrites code, so a test with two rooms must save the first code before it
  // creates the next.
  Device& CreateRoom() {
    Device& device = Launch();
    device.Tap("CreateRoomButton");
    WaitFor(device, "Me_Parent/OnLinePlayer");
    code = device.TextOf("RoomCode/Code");
    return device;
  }

  // After a complaint the dialog can still be open with the join button out of sight, so that tap
  // is conditional. The field keeps what was typed before, and new text is added to it.
  static void EnterCode(Device& device, const std::string& text) {
    if (device.IsShown("JoinRoomButton")) device.Tap("JoinRoomButton");
    device.Tap("RoomIdInput");
    device.Type(text);
    device.Press(Key::Enter);
  }

  Device& JoinRoom() {
    Device& device = Launch();
    EnterCode(device, code);
    WaitFor(device, "Me_Parent/OnLinePlayer");
    // The device's own player shows first. The extra time lets the guest and the others in the
    // room turn up on each other's screens, which tests read straight after this call.
    party.Run(0.2);
    return device;
  }

  // Six seconds cover the filling of the pot and the lobby's callback, and exactly one start must
  // have been noted. A failed ASSERT leaves this helper but not the test that called it.
  void StartMatch(Device& host) {
    host.Tap("GoButton");
    party.Run(6);
    ASSERT_EQ(Notes(host).starts.size(), 1u);
  }

  sim::Party party{1};
  std::uint64_t devices = 0;
  std::string code;
};

TEST_F(Online, FriendsMeetByCodeBetAndStartTogether) {
  Device& host = CreateRoom();
  EXPECT_THAT(code, testing::MatchesRegex("[1-9][0-9]{4}"));
  EXPECT_EQ(host.TextOf("Timer"), "07:00");
  EXPECT_FALSE(host.IsShown("GoButton"));
  // Each tap adds 70, so two of them take the bet from 70 over 140 to 210.
  host.Tap("IncBetButton");
  host.Tap("IncBetButton");
  EXPECT_EQ(host.TextOf("Prizes"), "1st : 378 , 2nd : 0 ");

  // The guest joins after the bet was raised, so the 210 it sees must come from the state of the
  // room and not from the taps.
  Device& guest = JoinRoom();
  EXPECT_EQ(guest.TextOf("Opp_Parent/OnLinePlayer/Coins"), "210");
  EXPECT_FALSE(guest.IsShown("GoButton"));
  EXPECT_FALSE(guest.IsShown("Timer"));
  guest.Tap("ShareButton");
  EXPECT_THAT(guest.analytics().events, testing::Contains("share_room_id"));
  EXPECT_THAT(guest.TextOf("ShareSheet/Text"),
              testing::AllOf(HasSubstr("\nhttps://quillory.example/deeplink/quillory/?roomID=" + code + "\n"),
                             HasSubstr("room code \"" + code + "\""), testing::EndsWith("Server version : v1.17")));

  host.Tap("GoButton");
  party.Run(3);
  // The pot holds both bets: 210 from the host and 70 from the guest.
  EXPECT_EQ(guest.TextOf("Pot"), "280");
  EXPECT_FALSE(guest.IsShown("IncBetButton"));
  // Go has been tapped by now, so the room no longer takes anyone in and the late device ends up
  // at the friend-room screen again.
  Device& late = Launch();
  EnterCode(late, code);
  party.Run(3);
  EXPECT_TRUE(late.IsShown("PlayWithFriendScreen"));

  // A start is a moment on the party's clock, still more than 3 seconds ahead here. Both devices
  // must hold the same value, or their matches would begin apart.
  EXPECT_THAT(Notes(guest).starts, ElementsAre(testing::Gt(party.Seconds() + 3)));
  EXPECT_EQ(Notes(host).starts, Notes(guest).starts);
  EXPECT_THAT(Notes(guest).seating, ElementsAre(1, 2));
  EXPECT_EQ(Coins(guest), 630);
  // The host is read last, which leaves its app current: the 210 below is the host's bet, not the
  // guest's 70. The coins fit the bets, 700 - 70 = 630 and 700 - 210 = 490.
  EXPECT_EQ(Coins(host), 490);
  EXPECT_EQ(Settings::PlayerBetAmounts(), 210);
  EXPECT_EQ(Settings::MaxOnLinePlayers(), 2);
}

TEST_F(Online, ABetStaysBetweenTheLeastAndTheCoins) {
  Device& host = CreateRoom();
  // With 200 coins, the bet of 70 cannot go down, the first raise to 140 is allowed, and the
  // second to 210 is more than the player has. The refused raise must leave the bet at 140.
  PlayerProfile::SetCoins(200);
  host.Tap("DecBetButton");
  EXPECT_EQ(host.TextOf("Alert/Message"), "This is Miniman amount to play game");
  host.Tap("PositiveButton");
  host.Tap("IncBetButton");
  host.Tap("IncBetButton");
  EXPECT_EQ(host.TextOf("Alert/Message"), "Not enough coins");
  EXPECT_EQ(host.FindComponent<HeroScript>()->iBetValues, 140);
}

// A child who waits for a friend plays with the bet all the while, and the friend still gets in and sees it as it is.
TEST_F(Online, AFriendWhoComesLateSeesTheBetAfterAThousandTaps) {
  for (const bool is_friend_room : {true, false}) {
    SCOPED_TRACE(is_friend_room ? "friend room" : "random room");
    Device& host = is_friend_room ? CreateRoom() : PlayRandom();
    // Both counts are odd and even-numbered taps raise the bet, so the last tap is a raise: tap
    // 1300 takes it from 70 to 140, which both devices must show.
    const int taps = is_friend_room ? 1301 : 101;
    for (int tap = 0; tap < taps; ++tap) {
      host.Tap(tap % 2 == 0 ? "IncBetButton" : "DecBetButton");
      // 1301 taps at 0.2 s take about 260 s, within the 7 minutes on a friend room's timer. 101
      // taps at 0.28 s take about 28 s, before a random room starts or times out by itself.
      party.Run(is_friend_room ? 0.2 : 0.28);
    }
    Device& guest = is_friend_room ? JoinRoom() : PlayRandom();
    party.Run(1);  // The bets count up to what they are.
    EXPECT_EQ(host.TextOf("Me_Parent/OnLinePlayer/Coins"), "140");
    EXPECT_EQ(guest.TextOf("Opp_Parent/OnLinePlayer/Coins"), "140");
    EXPECT_EQ(guest.TextOf("Me_Parent/OnLinePlayer/Coins"), "70");
    EXPECT_TRUE(host.IsShown("GoButton"));
  }
}

TEST_F(Online, TheCodeDialogChecksBeforeItLoads) {
  Device& device = Launch();
  // With the network reported as unreachable, even a code that passes the dialog's own checks
  // stops at a complaint, and the lobby is not loaded.
  device.system().isReachable = false;
  // The texts add up in the field: nothing, then "12äb" with four characters, then "12äb3" with
  // five. The last one passes the length check and gets as far as the check for the internet. The
  // "ä" has to count as one character although it takes two bytes in UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"", "enter a room code"}, {"12äb", "5 digits"}, {"3", "internet"}};
  for (const auto& [more_text, complaint] : cases) {
    EnterCode(device, more_text);
    EXPECT_THAT(device.TextOf("Alert/Message"), HasSubstr(complaint));
    device.Tap("PositiveButton");
  }
  EXPECT_EQ(PlayerProfile::RoomCode(), "12ÄB3");
  EXPECT_EQ(device.SceneName(), Constants::kMainMenuScene);
}

TEST_F(Online, ALonePlayerMakesARoomAndTimesOut) {
  Device& device = PlayRandom();
  EXPECT_THAT(party.Seconds(), testing::AllOf(testing::Gt(3), testing::Lt(5.5)));  // Two retries.
  // The time-out is pinned between 44 and 46 seconds after the player appears in the lobby.
  party.Run(44);
  EXPECT_FALSE(device.IsShown("TimeOutScreen"));
  WaitFor(device, "TimeOutScreen", 2);
  device.Tap("OkButton");
  party.Run(0.2);
  EXPECT_EQ(device.SceneName(), Constants::kMainMenuScene);
  // A bet is taken when a match starts, not on entering the lobby, so all 700 coins are still
  // there, and the server must have no client left over.
  EXPECT_EQ(Coins(device), 700);
  EXPECT_EQ(party.rooms().server().ClientCount(), 0u);
}

TEST_F(Online, ARandomRoomStartsByItself) {
  Device& first = PlayRandom();
  Device& second = PlayRandom();
  // In a random room the Go button is there for the second player too; in a friend room a guest
  // does not get it.
  EXPECT_TRUE(second.IsShown("GoButton"));
  // Nothing may start within 39 seconds of the second player's arrival, and both must be seated 2
  // seconds later without a tap.
  party.Run(39);
  EXPECT_THAT(Notes(first).starts, IsEmpty());
  party.Run(2);
  EXPECT_THAT(Notes(first).seating, ElementsAre(1, 2));
  EXPECT_EQ(Notes(second).starts, Notes(first).starts);
}

TEST_F(Online, TwoGoTapsFillThePotAndStartOnce) {
  Device* const both[] = {&PlayRandom(), &PlayRandom()};
  party.Run(0.2);
  // Stalling both links for 300 ms makes the two taps cross: each player taps Go before the
  // other's tap can arrive.
  for (Device* device : both) device->link().Stall(300ms);
  for (Device* device : both) device->Tap("GoButton");
  party.Run(4);
  // Two bets of 70 make 140. If each tap counted for both players, the pot would be larger and
  // more than 70 coins would be gone from each.
  for (Device* device : both) EXPECT_EQ(device->TextOf("Pot"), "140");
  party.Run(4);
  EXPECT_EQ(Notes(*both[0]).starts, Notes(*both[1]).starts);
  for (Device* device : both) EXPECT_EQ(Coins(*device), 630);
}

TEST_F(Online, AStartThatNeverComesLeavesAWayOut) {
  Device& host = CreateRoom();
  Device& guest = JoinRoom();
  party.Run(10);
  host.Tap("GoButton");
  // In the background the host does not go on to send the start, so the guest is left waiting
  // after Go. It gets no way back for the first 6 seconds, and must get one within the 5 after
  // that.
  host.app().SetInBackground(true);
  party.Run(6);
  EXPECT_FALSE(guest.IsShown("BackButton"));
  WaitFor(guest, "BackButton", 5);
}

TEST_F(Online, ALeaveThatCrossesTheStartGivesAllOneSeating) {
  Device& host = CreateRoom();
  Device& leaver = JoinRoom();
  Device& stayer = JoinRoom();
  host.Tap("GoButton");
  party.Run(4);
  host.link().Stall(3s);  // The host sends the start before it hears of the leave, which the server has first.
  party.Remove(leaver);
  party.Run(4);
  // The leaver was actor 2. Although the host's start was sent while it still counted three
  // players, both remaining devices must leave out the same seat, or they would disagree about
  // whose turn it is.
  EXPECT_THAT(Notes(host).seating, ElementsAre(1, 3));
  EXPECT_THAT(Notes(stayer).seating, ElementsAre(1, 3));
}

TEST_F(Online, APlayerWhoseObjectComesTooLateGetsTheTimeOutDialog) {
  Device& host = CreateRoom();
  JoinRoom();
  Device& slow = Launch();
  EnterCode(slow, code);
  // Waits for the third player to be listed in the room, not for its object to appear as JoinRoom
  // does, so that the link can be stalled between the two.
  party.RunUntil([&] { return NetworkOf(host).Room().players.size() == 3; }, "the third player");
  // The stall outlasts the 6 seconds of StartMatch, so the object misses the start. The 2 seconds
  // run afterwards let the slow device catch up and learn that it was left out.
  slow.link().Stall(7s);
  StartMatch(host);
  party.Run(2);
  EXPECT_THAT(Notes(host).seating, ElementsAre(1, 2));
  // The match is set up for the two who were seated, not for the three who were listed in the
  // room.
  EXPECT_EQ(Settings::MaxOnLinePlayers(), 2);
  EXPECT_FALSE(NetworkOf(host).Room().options.open);
  EXPECT_TRUE(slow.IsShown("TimeOutScreen"));
  EXPECT_EQ(Coins(slow), 700);
}

TEST_F(Online, OnlyTheCreatorIsAskedBeforeLeavingAndTheNextPlayerTakesOver) {
  Device& host = CreateRoom();
  Device& second = JoinRoom();
  Device& third = JoinRoom();
  host.Tap("BackButton");
  // The back key closes the question that the back button opened, and the host stays in the room.
  host.FindComponent<OnLineContainerScript>()->BackKey();
  EXPECT_FALSE(host.IsShown("QuitRoomScreen"));
  host.Tap("BackButton");
  host.Tap("YesButton");
  // Once the creator is gone, the next player gets its controls. The button shows while the third
  // player is still there to play with.
  WaitFor(second, "GoButton", 1);
  // The third player is no creator, so one tap leads to the menu with no question in between.
  third.Tap("BackButton");
  party.Run(0.2);
  EXPECT_TRUE(second.IsShown("Timer"));
  EXPECT_FALSE(second.IsShown("Opp_Parent/OnLinePlayer"));
  EXPECT_EQ(third.SceneName(), Constants::kMainMenuScene);
}

TEST_F(Online, ARoomEndsWithItsSceneAndTheConnectionServesTheNext) {
  Device& host = CreateRoom();
  Device& guest = JoinRoom();
  // Loading another scene, with no tap on a leave button, must be enough to leave the room.
  guest.app().LoadScene(Constants::kMainMenuScene);
  party.Run(0.2);
  EXPECT_FALSE(host.IsShown("Opp_Parent/OnLinePlayer"));
  EnterCode(guest, code);
  party.Run(0.5);
  StartMatch(host);
  // The returning guest comes in as a new actor, so it is seated as 3 and not under its old number
  // 2.
  EXPECT_THAT(Notes(guest).seating, ElementsAre(1, 3));
}

TEST_F(Online, WithoutAServerThePlayerCanGoBack) {
  party.rooms().Stop();
  Device& device = Launch();
  EnterCode(device, "12345");
  // The way back must appear between 9.5 and 10.5 seconds; until then the connecting screen stands
  // without it.
  party.Run(9.5);
  EXPECT_TRUE(device.IsShown("Connecting"));
  EXPECT_FALSE(device.IsShown("BackButton"));
  WaitFor(device, "BackButton", 1);
  device.Tap("BackButton");
  WaitFor(device, "PlayWithFriendScreen", 1);
}

// A code that leads into no room takes the player straight back to the menu, with nothing to answer, to try again.
TEST_F(Online, AJoinByCodeThatFailsGoesBackToTheMenuWithoutAWord) {
  CreateRoom();
  Device* last_guest = nullptr;
  // Three guests and the creator fill the room with four players, so the next one is turned away.
  for (int guests = 0; guests < 3; ++guests) last_guest = &JoinRoom();
  const std::string full_code = code;
  Device& starter = CreateRoom();
  JoinRoom();
  StartMatch(starter);
  // CreateRoom has overwritten code with the starter's room, whose match is running and which
  // takes nobody in any more.
  const std::string closed_code = code;
  constexpr const char* kNoRoomsCode = "99999";  // Friend codes go up to 99998.

  for (const std::string& tried : {std::string(kNoRoomsCode), full_code, closed_code}) {
    SCOPED_TRACE(tried);
    Device& device = Launch();
    EnterCode(device, tried);
    // Seeing the lobby first proves that the join was attempted, as the device also begins in the
    // menu and a single wait for it would pass at once.
    party.RunUntil([&] { return device.SceneName() == Constants::kLudoScene; }, "the lobby");
    party.RunUntil([&] { return device.SceneName() == Constants::kMainMenuScene; }, "the menu");
    party.Run(1);
    EXPECT_TRUE(device.IsShown("PlayWithFriendScreen"));
    EXPECT_FALSE(device.IsShown("Alert"));
    EXPECT_FALSE(NetworkOf(device).InRoom());
    EXPECT_EQ(Coins(device), 700);
  }
  // With one guest gone, the code that failed a moment ago lets a player in, so it was the full
  // room and not the code that kept the device out.
  last_guest->Tap("BackButton");
  Device& device = Launch();
  EnterCode(device, full_code);
  WaitFor(device, "Me_Parent/OnLinePlayer");
}

// A room that cannot be made is told in the room server's own words, under a title and an "Ok" that stand in English
// in every language, and the lobby waits for that "Ok".
TEST_F(Online, AFailedCreationTellsWhatTheServerSaidAndWaitsForOk) {
  constexpr std::uint64_t kSeed = 7;
  Device& first = party.Add(StandInOptions(kSeed));
  first.Tap("CreateRoomButton");
  WaitFor(first, "Me_Parent/OnLinePlayer");
  Device& second = party.Add(StandInOptions(kSeed));  // It draws the same code.
  second.app().MakeCurrent();
  Service<Localization>().SetCurrentLanguage("Spanish");
  // If Spanish had no word of its own for "Ok", the later check for an English button would prove
  // nothing.
  ASSERT_NE(ScriptLocalization::Get("Ok"), "Ok");
  second.Tap("CreateRoomButton");
  WaitFor(second, "Alert", 5);
  EXPECT_EQ(second.TextOf("Alert/Title"), "Error");
  EXPECT_EQ(second.TextOf("Alert/Message"), "A room with this code already exists.");
  EXPECT_EQ(second.TextOf("Alert/PositiveButton"), "Ok");
  // Twenty seconds without a tap show that the lobby does not leave by itself while the alert is
  // open.
  party.Run(20);
  EXPECT_EQ(second.SceneName(), Constants::kLudoScene);
  second.Tap("Alert/PositiveButton");
  party.Run(0.2);
  EXPECT_EQ(second.SceneName(), Constants::kMainMenuScene);
  EXPECT_FALSE(NetworkOf(second).InRoom());
}

// Devices behind one address, as in a household: they share its allowance of room codes.
class OneAddress : public Online {
 protected:
  // The party's server is already running with other limits, so it is stopped and started again. A
  // subclass can change limits in its constructor, which runs before this; a test that changes
  // them later must call SetUp again.
  void SetUp() override {
    party.rooms().Stop();
    party.rooms().Start(limits);
  }
  Device& CreateRoomAtHome() {
    sim::Device::Options options = StandInOptions(++devices);
    options.prepare = [prepare = options.prepare, connector = home.MakeConnector()](App& app) {
      prepare(app);
      app.Provide(std::make_shared<Network>(connector));
    };
    Device& device = party.Add(options);
    device.Tap("CreateRoomButton");
    return device;
  }

  // The first room uses up what the address is allowed at once, and the next has to wait up to 4
  // seconds.
  net::ServerLimits limits{.addressGuessBurst = 1, .addressGuessInterval = 4s, .firstTryBurst = 0};
  net::MemoryLink home = party.rooms().AddLink();
};

TEST_F(OneAddress, APlayerPutOffIsToldWhyAndGetsInByItself) {
  Device& first = CreateRoomAtHome();
  WaitFor(first, "Me_Parent/OnLinePlayer");
  Device& second = CreateRoomAtHome();
  WaitFor(second, "Connecting/Note", 1);
  EXPECT_EQ(second.TextOf("Connecting/Note"),
            "Many players on your network are joining at once. Trying again in a moment…");
  WaitFor(second, "Me_Parent/OnLinePlayer", 5);
  EXPECT_FALSE(second.IsShown("Connecting"));
  EXPECT_EQ(second.SceneName(), Constants::kLudoScene);
}

// A connection to a room server that never answers, or one whose hello goes out as an older game's would.
class Unanswered final : public net::Connection {
 public:
  std::vector<net::TransportEvent> Poll() override { return {}; }
  void Send(const net::Bytes&) override {}
  void Close() override {}
};
class OlderGame final : public net::Connection {
 public:
  explicit OlderGame(std::unique_ptr<net::Connection> connection) : connection_(std::move(connection)) {}
  std::vector<net::TransportEvent> Poll() override { return connection_->Poll(); }
  void Send(const net::Bytes& message) override {
    const auto request = net::DecodeRequest(message);
    // Just the hello is swapped for one with the previous protocol number; other messages pass
    // through as they are.
    const bool is_hello = request && std::holds_alternative<net::request::Hello>(*request);
    connection_->Send(is_hello ? net::Encode(net::request::Hello{net::kProtocolVersion - 1, "1.16"}) : message);
  }
  void Close() override { connection_->Close(); }

 private:
  std::unique_ptr<net::Connection> connection_;
};

// Whatever keeps a player from getting in is told under the spinner, in the player's language, for as long as it
// lasts; where trying again can help, the lobby does so by itself, and gets in once it can.
TEST_F(OneAddress, EveryWayOfNotGettingInIsToldAndTriedAgainWhereThatHelps) {
  limits.connectionsPerAddress = 1;
  // The fixture's own SetUp ran before the limit was changed, so the server is restarted to take
  // it on.
  SetUp();
  enum class Server { Missing, Older, Crowded };
  const std::tuple<Server, const char*, bool> cases[] = {
      {Server::Missing,
       "The server cannot be reached. "
       "Check your connection, and any server you set on the command line or in config.json. Trying again…",
       true},
      {Server::Older, "This game and the server are of different versions. Update Quillory to play online.", false},
      {Server::Crowded, "Too many devices on your network are connected to the server. Waiting for a free place…",
       true},
  };
  for (const auto& [server, note, gets_in] : cases) {
    SCOPED_TRACE(note);
    // The network's factory holds a copy of this pointer, so setting the flag later changes what
    // the lobby gets at its next attempt.
    const auto is_mended = std::make_shared<bool>(false);
    sim::Device::Options options = StandInOptions(++devices);
    options.prepare = [prepare = options.prepare, connector = home.MakeConnector(), server, is_mended](App& app) {
      prepare(app);
      app.Provide(std::make_shared<Network>([=]() -> std::unique_ptr<net::Connection> {
        if (server == Server::Missing && !*is_mended) return std::make_unique<Unanswered>();
        if (server == Server::Older) return std::make_unique<OlderGame>(connector());
        return connector();
      }));
    };
    std::optional<std::reference_wrapper<Device>> neighbour;
    // The neighbour takes the single connection the address may have, and must be in its room
    // before the other device tries.
    if (server == Server::Crowded) neighbour = CreateRoomAtHome();
    if (neighbour) WaitFor(*neighbour, "Me_Parent/OnLinePlayer");
    Device& device = party.Add(options);
    device.app().MakeCurrent();
    Service<Localization>().SetCurrentLanguage("Spanish");
    const std::string told = ScriptLocalization::Get(note);
    // Makes sure that a Spanish text exists, so that the checks below tell a translated note from
    // an English one.
    EXPECT_NE(told, note);
    device.Tap("CreateRoomButton");
    party.Run(15);
    EXPECT_EQ(device.TextOf("Connecting/Note"), told) << "within 15 s";
    party.Run(45);
    EXPECT_EQ(device.TextOf("Connecting/Note"), told) << "still at 60 s";
    EXPECT_TRUE(device.IsShown("Connecting"));
    EXPECT_TRUE(device.IsShown("BackButton"));

    *is_mended = true;
    // The neighbour created its room, so leaving takes the question's answer as well. That frees
    // the address's one connection.
    if (neighbour) neighbour->get().Tap("BackButton"), neighbour->get().Tap("QuitRoomScreen/YesButton");
    party.Run(20);
    // An older game stays out however long it waits, since a new attempt sends the same old
    // version.
    EXPECT_EQ(device.IsShown("Me_Parent/OnLinePlayer"), gets_in);
    // The next case needs the address's only connection to be free again.
    party.Remove(device);
    if (neighbour) party.Remove(*neighbour);
  }
}

class IdleAtHome : public OneAddress {
 protected:
  // Set in the constructor so that it is in place when SetUp starts the server.
  IdleAtHome() { limits.idle = 2s; }
};

// Still put off when the server lets go of its connection for finding no room, the lobby connects afresh.
TEST_F(IdleAtHome, ALobbyLetGoForFindingNoRoomConnectsAfresh) {
  Device& first = CreateRoomAtHome();
  WaitFor(first, "Me_Parent/OnLinePlayer");
  Device& second = CreateRoomAtHome();
  // The server lets the second device go after 2 idle seconds, before the 4 seconds for the next
  // room have passed. Getting in therefore takes a new connection, and the log shows that the
  // first one did end as idle.
  WaitFor(second, "Me_Parent/OnLinePlayer", 8);
  EXPECT_TRUE(second.HasLogged(net::Describe(net::DisconnectCause::Idle)));
  EXPECT_FALSE(second.IsShown("Alert"));
  // The first player is in a room, so sitting still for longer than the idle limit must not cost
  // it the connection.
  party.Run(3);
  EXPECT_TRUE(first.IsShown("Me_Parent/OnLinePlayer"));
}

// A server that has no slot left says so, the first times it is asked.
class FullServer final : public net::Connection {
 public:
  std::vector<net::TransportEvent> Poll() override {
    using Kind = net::TransportEvent::Kind;
    // The exchange returns the old flag, so the first poll delivers the goodbye and the close
    // together, and later polls report the close alone.
    if (std::exchange(is_told_, true)) return {{Kind::Closed}};
    return {{Kind::Message, net::Encode(net::event::Goodbye{net::DisconnectCause::ServerFull})}, {Kind::Closed}};
  }
  void Send(const net::Bytes&) override {}
  void Close() override {}

 private:
  bool is_told_ = false;
};

TEST_F(Online, AFullServerIsToldAndAskedAgain) {
  sim::Device::Options options = StandInOptions(++devices);
  options.prepare = [prepare = options.prepare, link = party.rooms().AddLink()](App& app) {
    prepare(app);
    app.Provide(
        std::make_shared<Network>([link, full = std::make_shared<int>(2)]() -> std::unique_ptr<net::Connection> {
          // The counter goes from 2 to 1 to 0, so two attempts meet a full server and the third
          // gets a real connection. It is shared because the factory is called anew for each
          // attempt.
          if ((*full)-- > 0) return std::make_unique<FullServer>();
          return link.MakeConnector()();
        }));
  };
  Device& device = party.Add(options);
  device.Tap("CreateRoomButton");
  WaitFor(device, "Connecting/Note", 1);
  EXPECT_EQ(device.TextOf("Connecting/Note"), "The server is full. Trying again in a moment…");
  WaitFor(device, "Me_Parent/OnLinePlayer", 12);
  // Two refusals mean two full waits, so getting in any sooner would show that the lobby had asked
  // too eagerly.
  EXPECT_GT(party.Seconds(), 2 * OnLineContainerScript::kBusyServerRetry);
}

TEST_F(Online, CallsReachTheSeatAndNonsenseDoesNot) {
  Device& host = CreateRoom();
  Device& guest = JoinRoom();
  StartMatch(host);
  const Ref<HeroScript> hero = Notes(host).own;
  // None of these may leave a trace in the guest's notes. Among them are rolls of 0 and 7, outside
  // a die's 1 to 6, a 6 sent as a plain int, a call without its argument, an emoji name that is a
  // path, and a negative bet.
  const net::RemoteCall nonsense[] = {
      {1001, "RollDaiOnTapRPC", {std::uint8_t{0}}},
      {1001, "RollDaiOnTapRPC", {std::uint8_t{7}}},
      {1001, "RollDaiOnTapRPC", {6}},
      {1001, "RollDaiOnTapRPC"},
      {1001, "GotuOnTapRPC", {"4"}},
      {1001, "PlayEmojiRPC", {"../Coin"}},
      {1001, "IncBetRPC", {-70}},
      {1001, "NoSuchRPC"},
      {2, "HideButtonRPC"},
      {1, "TimeOverAndStartGameRPC", {std::int64_t{1}}},
  };
  for (const net::RemoteCall& call : nonsense) NetworkOf(host).Call(call, net::Target::Others, net::Buffering::None);
  NetworkOf(host).Instantiate("FX/FX_Prefabs/fx_ludo_stars");
  hero->SendRoll(6, [] { State<MatchNotes>().heard.push_back("receipt"); });
  hero->SendTokenTap("3");
  hero->SendHandOver(6);
  hero->SendTimerOver();
  hero->SendEmoji("wink");
  party.Run(0.2);
  // The sender hears its own hand-over, time-over and emoji, but not its roll or token tap. The
  // receipt belongs to the roll, which was sent first, yet it comes last because it has to travel
  // back over the network.
  EXPECT_THAT(Notes(host).heard, ElementsAre("hand over 6", "time over", "emoji wink", "receipt"));
  party.Remove(host);
  party.Run(0.2);
  EXPECT_THAT(Notes(guest).heard, ElementsAre("roll 6", "token 3", "hand over 6", "time over", "emoji wink", "left 1"));
  EXPECT_EQ(Coins(guest), 630);
  // The host's object goes with the host, and the guest's own is the one that remains.
  EXPECT_EQ(guest.app().scene()->GetAllInChildren<HeroScript>().size(), 1u);
}

TEST_F(Online, AbsurdPropertiesReadAsDefaults) {
  Launch();
  // The cases cover missing entries, values out of range and values of the wrong type. 70 << 40 is
  // a multiple of 70 but does not fit in 32 bits, so it must not be cut down to an int.
  const net::Properties cases[] = {
      {},
      {{"name", "\xFF"}, {"coinValues", -70}, {"avatarIndex", 99}},
      {{"name", std::string(900, 'x')}, {"coinValues", std::int64_t{70} << 40}, {"avatarIndex", "none"}},
  };
  for (const net::Properties& properties : cases) {
    const auto read = OnlinePlayerProperties::Of({1, properties});
    // A missing name stays empty, a broken UTF-8 byte becomes the replacement character, and 900
    // letters are cut to 64.
    EXPECT_THAT(read.name, testing::AnyOf("", "\uFFFD", std::string(64, 'x')));
    EXPECT_EQ(read.coinValues, 70);
    EXPECT_EQ(read.avatarIndex, 1);
  }
  // Read backwards, "\u202Eevil" would show as "live", and a line break would give the seat a name of two lines.
  EXPECT_EQ(OnlinePlayerProperties::Of({1, {{"name", "\u202Eevil\n\u2066Maya\u2069\r"}}}).name, "evilMaya");
}

TEST_F(Online, EveryLostConnectionSettlesAndAlerts) {
  Device& host = CreateRoom();
  Device& guest = JoinRoom();
  StartMatch(host);
  guest.app().SetInBackground(true);
  // Sixteen seconds in the background are enough for the server to drop the guest, and the host is
  // told once.
  party.Run(16);
  EXPECT_THAT(Notes(host).heard, ElementsAre("left 2"));
  guest.app().SetInBackground(false);
  WaitFor(guest, "Alert", 0.1);
  EXPECT_FALSE(Notes(guest).isSettled) << "a result screen may still come";
  EXPECT_THAT(Notes(guest).heard, IsEmpty());
  guest.Tap("PositiveButton");
  // Settling waits for the player's answer to the alert; losing the connection does not settle the
  // match by itself.
  EXPECT_TRUE(Notes(guest).isSettled);

  guest.Tap("CreateRoomButton");
  WaitFor(guest, "Me_Parent/OnLinePlayer");
  // In the lobby a lost connection has to raise the alert as well, though no match is running
  // there.
  party.rooms().Stop();
  WaitFor(guest, "Alert", 1);
}

// The dot reads the line's round trip: seconds of silence, on a mobile line that drops out for a while, cost nothing,
// and a line that stays slower than 700 ms ends the match here after six poor seconds.
TEST_F(Online, OnlyALineThatStaysSlowEndsTheMatch) {
  Device& host = CreateRoom();
  Device& guest = JoinRoom();
  StartMatch(host);
  bool has_counted = false;
  for (int stall = 0; stall < 2; ++stall) {
    guest.link().Stall(5s);
    // Steps frame by frame so that even a count shown for a single frame is caught. The 8 seconds
    // cover the 5-second stall and the time after it.
    for (const double end = party.Seconds() + 8; party.Seconds() < end; party.Step()) {
      has_counted |= guest.TextOf("ConnectionDot") != "";
    }
  }
  EXPECT_FALSE(has_counted);
  EXPECT_FALSE(guest.IsShown("Alert"));

  // 450 ms each way make a round trip of 900 ms, which is above the 700 ms limit for as long as
  // the delay stays.
  guest.link().SetDelay(450ms, 450ms);
  party.RunUntil([&] { return guest.TextOf("ConnectionDot") == "3"; }, "the dot's count", 30);
  WaitFor(guest, "Alert", 4);
  EXPECT_EQ(guest.TextOf("Alert/Message"), "Disconnected from Server!");
  EXPECT_FALSE(Notes(guest).isSettled);
  // Nobody taps the alert this time: it leads to the menu by itself within about 3 seconds, and
  // the match is settled on the way.
  party.Run(3.1);
  EXPECT_EQ(guest.SceneName(), Constants::kMainMenuScene);
  EXPECT_TRUE(Notes(guest).isSettled);

  // 149 is the last green value, and at 150 the colour jumps to the red end of a scale that has
  // reached yellow by 699.
  EXPECT_EQ(LowWifiNotificationScript::ColorFor(149), (Color{0, 1, 0}));
  EXPECT_EQ(LowWifiNotificationScript::ColorFor(150), (Color{1, 0.125f, 0}));
  EXPECT_EQ(LowWifiNotificationScript::ColorFor(699), (Color{1, 1, 0}));
}

TEST_F(Online, TheInfoPanelShowsThePrizesForFiveSeconds) {
  EXPECT_EQ(PrizeLine(420, 4), "1st : 672 , 2nd : 440 , 3th : 210 , 4th : 0 ");
  // Both functions give the same prizes; this one breaks the line before 3th when four play. With
  // three players, as below, the break comes before 2nd.
  EXPECT_EQ(PrizeLines(420, 4), "1st : 672 , 2nd : 440 \n 3th : 210 , 4th : 0 ");
  Device& host = CreateRoom();
  // The host bets 140 and the two guests 70 each, so the prizes are worked out from a pot of 280.
  host.Tap("IncBetButton");
  JoinRoom();
  JoinRoom();
  StartMatch(host);
  const auto info = host.app().scene()->GetInChildren<ShowInfoScreen>();
  info->Show();
  info->ShowInfo();
  party.Run(4.5);
  EXPECT_EQ(host.TextOf("Rewards"), "1st : 238 \n 2nd : 70 , 3th : 0 ");
  // The button can be tapped 4.5 seconds after the panel opens and no longer at 5.5, so the panel
  // closes by itself in between.
  EXPECT_TRUE(host.CanTap(info->m_ReturnButton));
  party.Run(1);
  EXPECT_FALSE(host.CanTap(info->m_ReturnButton));
}

}  // namespace
}  // namespace quillory
