// The client and the server together, over the in-memory network.
#include <gmock/gmock.h>

#include <list>
#include <random>

#include "net/memory_network.h"
#include "net/room_server.h"
#include "witness.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Pairs a network link with the witness whose client connects over it. Tests keep the link because
// delays, stalls and cuts are applied to it, and because a second guest built from a copy of it
// shares its address.
struct Guest {
  explicit Guest(MemoryLink way) : link(way), witness(way.MakeConnector()) {}
  RoomClient* operator->() { return &witness.client; }

  MemoryLink link;
  Witness witness;
  // Read by World::Run in each step. While it is set the client gets KeepAlive instead of
  // Dispatch, so what arrives is held back from its handlers.
  bool isInBackground = false;
};

// Holds the network, the server and the guests, and moves them all by one simulated clock. Nothing
// happens between calls of Run, so a test can queue several requests in the same instant and then
// let them play out. The seed goes to the network.
struct World {
  explicit World(ServerLimits limits = {}, std::uint64_t seed = 1)
      : network(seed), server(std::in_place, network.Listen(), limits) {}

  // Steps of 10ms until the span is reached or passed: Run(25ms) takes three steps and moves the
  // clock 30ms. In each step the network advances first, then the server works, then the guests in
  // the order they arrived, which keeps runs repeatable.
  void Run(Time span = 100ms) {
    for (const Time end = network.Now() + span; network.Now() < end;) {
      network.AdvanceTo(network.Now() + 10ms);
      // A test may have reset the server to see what clients make of its end; the guests must go
      // on running then. The server is given a clock one hour ahead, so a client that took its own
      // time for the server's would be found out.
      if (server) server->Service(network.Now() + kServerAhead);
      for (Guest& guest : guests) {
        guest.isInBackground ? guest->KeepAlive(network.Now()) : guest->Dispatch(network.Now());
      }
    }
  }

  // Passing another guest's link puts the newcomer at the same address; without one it gets a new
  // link. The 100ms that run before the return let the connection be answered, so a refusal is
  // already in the notes.
  Guest& Arrive(std::string version = "1", std::optional<MemoryLink> link = {}) {
    Guest& guest = guests.emplace_back(link ? *link : network.AddLink());
    guest->Connect(std::move(version), network.Now());
    Run();
    return guest;
  }

  // Players with one object each and nothing in their notes.
  template <std::size_t Count>
  std::array<Guest*, Count> FillRoom() {
    // Members enter one after another, and tests rely on the numbers that follow: the first is
    // player 1 and master with object 1001, the second player 2 with object 2001, and so on.
    std::array<Guest*, Count> members{};
    for (Guest*& member : members) {
      Guest& guest = *(member = &Arrive());
      // The loop variable is a reference into the array and was assigned one line up, so in the
      // first round it equals members[0] and that guest creates the room; later guests join it.
      member == members[0] ? guest->CreateRoom("room", {}) : guest->JoinRoom("room");
      Run();
      guest->Instantiate("Hero");
      Run();
    }
    // Cleared after the last one is in, because earlier members also took notes of those who came
    // after them. News hands over the notes and empties them.
    for (Guest* member : members) member->witness.News();
    return members;
  }

  static constexpr Time kServerAhead = 1h;
  // Must be declared before the server, which is built from network.Listen() and is destroyed
  // before the network.
  MemoryNetwork network;
  std::optional<RoomServer> server;
  // A list, because tests hold references and pointers to guests while more arrive; a vector would
  // move them when it grows.
  std::list<Guest> guests;
};

// For a Guest pointer, the arrow reaches the members of Guest itself and not its overloaded
// operator, so this gives the short way to the client.
RoomClient& Client(Guest* guest) { return guest->witness.client; }

TEST(Rooms, JoinsFollowVersionFlagsAndSize) {
  World world;
  Guest& host = world.Arrive();
  Guest& guest = world.Arrive();
  Guest& stranger = world.Arrive("2");
  // Runs the world and then takes the notes, so each expectation sees the answer to the latest
  // request and nothing older.
  const auto answer = [&](Guest& asker) {
    world.Run();
    return asker.witness.News();
  };
  host->CreateRoom("A", {.visible = false, .maxPlayers = 2});
  world.Run();

  guest->JoinRandomRoom();
  EXPECT_THAT(answer(guest), ElementsAre(Line("no random", Refusal::NoRandomRoom)));
  // The name is taken even though the room is invisible, and although the random join just before
  // did not find it.
  guest->CreateRoom("A", {});
  EXPECT_THAT(answer(guest), ElementsAre(Line("no create", Refusal::RoomExists)));
  // A name far beyond any that could exist is answered like an unknown one, and the guest stays
  // connected for the requests that follow.
  guest->JoinRoom(std::string(5000, 'A'));
  EXPECT_THAT(answer(guest), ElementsAre(Line("no join", Refusal::NoSuchRoom)));
  host->SetRoomVisible(true);
  host->SetRoomOpen(false);
  guest->JoinRoom("A");
  EXPECT_THAT(answer(guest), ElementsAre(Line("no join", Refusal::RoomClosed)));

  // Open and visible now, the room still does not exist for a client of version 2, neither at
  // random nor by its name.
  host->SetRoomOpen(true);
  stranger->JoinRandomRoom();
  EXPECT_THAT(answer(stranger), ElementsAre(Line("no random", Refusal::NoRandomRoom)));
  stranger->JoinRoom("A");
  EXPECT_THAT(answer(stranger), ElementsAre(Line("no join", Refusal::NoSuchRoom)));
  guest->JoinRandomRoom();
  // Arrive runs the world, and that also completes the random join requested one line earlier. The
  // room then has two of its two players, so the third is turned away.
  Guest& third = world.Arrive();
  EXPECT_EQ(guest->Room().name, "A");
  third->JoinRoom("A");
  EXPECT_THAT(answer(third), ElementsAre(Line("no join", Refusal::RoomFull)));

  // One leaves and the other disconnects without leaving first. Both ways must free the seat, or
  // the empty room would still be counted.
  host->LeaveRoom();
  guest->Disconnect();
  world.Run();
  EXPECT_EQ(world.server->RoomCount(), 0u);
}

TEST(Rooms, ALateJoinerGetsTheStoryOfThoseStillThere) {
  World world;
  auto [first, second] = world.FillRoom<2>();
  // Three kinds of call are set up: one on the first player's own object, which goes with that
  // object; one on the default view, which outlives its sender; and later an unbuffered one, which
  // no newcomer may hear.
  first->witness.Say("first's own", Target::All, 1001);
  first->witness.Say("to the scene");
  Client(second).SetProperties({{"coinValues", 210}});
  second->witness.Say("second's own", Target::All, 2001);
  Client(second).Call({2001, "unbuffered"}, Target::All, Buffering::None);
  Client(first).LeaveRoom();
  world.Run();
  // The second player's own calls come first although they were made last: with Target::All the
  // sender hears itself at once, while the first player's calls have to come over the network.
  EXPECT_THAT(second->witness.News(),
              ElementsAre("second's own", "unbuffered", "first's own", "to the scene", "left 1", "destroyed 1001"));
  EXPECT_TRUE(Client(second).IsMaster());

  Guest& late = world.Arrive();
  late->JoinRoom("room");
  world.Run();
  late->Instantiate("Hero");
  world.Run();
  // The departed player's object and the call on it are gone from the story, as is the unbuffered
  // call. What remains comes in the order in which it happened, ahead of the newcomer's own
  // object.
  EXPECT_THAT(late.witness.News(), ElementsAre("created 2001", "to the scene", "second's own", "created 3001"));
  EXPECT_EQ(late->Room().Find(2)->properties.at("coinValues"), Value{210});
  EXPECT_EQ(late->Room().master, 2);
}

// Everyone talks at once over slow, stalling links, and one leaves midway. Answers what the stayers heard.
std::vector<Lines> PlayCrossTalk(std::uint64_t seed) {
  World world({}, seed);
  const auto members = world.FillRoom<4>();
  for (Guest* member : members) member->link.SetDelay({}, 300ms);
  std::mt19937_64 random(seed);
  for (int i = 0; i < 60; ++i) {
    // Drawn from a generator with the same seed as the network, so that a seed fixes who speaks as
    // well as how the links behave.
    Guest* member = members[random() % 4];
    const std::string name = std::to_string(i);
    if (i % 2 == 0) {
      member->witness.Say(name, Target::AllInOrder);
    } else {
      // Target::Others brings the sender no copy. The callback notes the name when the call's turn
      // in the room's order comes, so the sender's list can be compared with the others'.
      Client(member).Call({1, name}, Target::Others, Buffering::None, [=] { member->witness.heard.push_back(name); });
    }
    if (i % 17 == 0) member->link.Stall(2s);
    if (i == 30) Client(members[3]).Disconnect();
    world.Run(50ms);
  }
  // Long enough for the 2s stalls and the delays to run out. Ending sooner could leave a stayer
  // short of lines that the others already have.
  world.Run(6s);
  return {members[0]->witness.heard, members[1]->witness.heard, members[2]->witness.heard};
}

TEST(Rooms, EveryMemberSeesOneOrderAndASeedRepeatsIt) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const std::vector<Lines> heard = PlayCrossTalk(seed);
    // Keeps the comparison below from passing on empty or shortened lists: the first call, the
    // calls around the moment of the disconnect, and the departure itself must all be there.
    EXPECT_THAT(heard[0], testing::IsSupersetOf({"0", "29", "30", "left 4"}));
    EXPECT_THAT(heard, testing::Each(heard[0])) << "seed " << seed;
    // Plays the whole scene a second time in a new world; the same seed has to give the same lines
    // in the same order.
    EXPECT_EQ(heard, PlayCrossTalk(seed));
  }
}

TEST(Rooms, ALeaverIsHeardOutAndHearsNoMore) {
  World world;
  auto [stayer, leaver] = world.FillRoom<2>();
  leaver->link.SetDelay({}, 300ms);
  stayer->witness.Say("too late");
  // Sent just before leaving, so the stayer must hear it ahead of the departure. Its callback
  // belongs to the room that was left and must not run any more, hence the failure inside it.
  Client(leaver).Call({2001, "last words"}, Target::Others, Buffering::None, [] { ADD_FAILURE(); });
  Client(leaver).LeaveRoom();
  // Requested without waiting for the leave to be answered. Notes stay empty although a call from
  // the old room was under way, and the client ends up in the new room.
  Client(leaver).CreateRoom("next", {});
  world.Run(1s);
  EXPECT_THAT(stayer->witness.News(), ElementsAre("last words", "left 2", "destroyed 2001"));
  EXPECT_THAT(leaver->witness.News(), IsEmpty());
  EXPECT_EQ(Client(leaver).Room().name, "next");
}

TEST(Rooms, AHandlerMayDisconnect) {
  World world;
  auto [first, second, third] = world.FillRoom<3>();
  // Disconnects from inside a handler, while the client is still dispatching. Neither the
  // destruction of object 2001, which normally follows a departure, nor the third player's call
  // may reach the notes after that.
  first->witness.onPlayerLeft = [&client = Client(first)] { client.Disconnect(); };
  Client(second).LeaveRoom();
  third->witness.Say("unheard");
  world.Run();
  EXPECT_THAT(first->witness.News(), ElementsAre("left 2"));
}

// The ping tells how slow the line is, not how long it was silent: a stall of a few seconds leaves it as it was, and a
// line that is slow in both directions reads as slow. A dead line costs the connection and nothing else.
TEST(Rooms, ThePingIsTheLinesRoundTripAndADeadLineIsNeverTheOthersLeaving) {
  World world;
  auto [stayer, cut, also_cut] = world.FillRoom<3>();
  world.Run(2s);
  EXPECT_LE(Client(cut).Ping(), 20ms);
  // The estimate of the server's clock may be off by one 10ms step of Run at most, once the hour
  // between the clocks is taken away.
  EXPECT_LE(abs(Client(cut).NetworkTime() - world.network.Now() - World::kServerAhead), 10ms);

  cut->link.Stall(5s);
  world.Run(7s);
  EXPECT_LE(Client(cut).Ping(), 20ms);
  // 400ms each way make a round trip of 800ms, and the ping has to settle between 700ms and that.
  // The clock estimate is checked again below, because slow round trips must not spoil what the
  // quick ones established.
  cut->link.SetDelay(400ms, 400ms);
  world.Run(20s);
  EXPECT_GE(Client(cut).Ping(), 700ms);
  EXPECT_LE(Client(cut).Ping(), 800ms);
  cut->link.SetDelay({}, {});
  EXPECT_LE(abs(Client(cut).NetworkTime() - world.network.Now() - World::kServerAhead), 10ms) << "from the quickest";

  cut->link.Cut();
  also_cut->link.Cut();
  // Both lines die at the same moment and are given time to be noticed on either side. The cut
  // client reports its own loss and no departures; the stayer sees two departures, in whichever
  // order they are found out.
  world.Run(15s);
  EXPECT_THAT(cut->witness.News(), ElementsAre(Line("lost", DisconnectCause::Silence)));
  EXPECT_GE(Client(cut).Ping(), 4s) << "it rises once the connection is lost";
  EXPECT_THAT(stayer->witness.News(),
              testing::UnorderedElementsAre("left 2", "destroyed 2001", "left 3", "destroyed 3001"));

  world.server.reset();
  world.Run();
  EXPECT_THAT(stayer->witness.News(), ElementsAre(Line("lost", DisconnectCause::Closed)));
  EXPECT_THAT(world.Arrive().witness.News(), ElementsAre(Line("no connection", DisconnectCause::Unreachable)));
}

TEST(Rooms, TheBackgroundKeepsTheSeatUntilItsTimeOut) {
  World world;
  auto [present, away] = world.FillRoom<2>();
  Client(away).SetBackgroundTimeOut(15s);
  away->isInBackground = true;
  present->witness.Say("still there?");
  // One second short of the 15s allowed: the seat is kept, the other player hears of no departure,
  // and the waiting call is delivered with the first Dispatch after the return.
  world.Run(14s);
  EXPECT_THAT(away->witness.News(), IsEmpty());
  away->isInBackground = false;
  world.Run();
  EXPECT_THAT(away->witness.News(), ElementsAre("still there?"));
  EXPECT_THAT(present->witness.News(), IsEmpty());

  away->isInBackground = true;
  // Now one second too long. The room is told while the client is still away, but the client's own
  // handlers learn of the loss only when it is dispatched again.
  world.Run(16s);
  EXPECT_THAT(present->witness.News(), ElementsAre("left 2", "destroyed 2001"));
  EXPECT_THAT(away->witness.News(), IsEmpty());
  away->isInBackground = false;
  world.Run();
  EXPECT_THAT(away->witness.News(), ElementsAre(Line("lost", DisconnectCause::BackgroundTimeOut)));
}

TEST(Limits, NobodySpeaksForAnother) {
  World world;
  auto [victim, cheat] = world.FillRoom<2>();
  // The cheat is player 2 and owns 2001. The list tries the victim's object, a number beside its
  // own that no object has, the bare 2000, zero and a negative one; each must be refused to the
  // sender alone.
  for (const ViewId view : {1001, 2002, 2000, 0, -1}) {
    cheat->witness.Say("forged", Target::Others, view);
    world.Run();
    EXPECT_THAT(cheat->witness.News(), ElementsAre(Line("refused", Refusal::NotYourView))) << view;
  }
  Client(cheat).SetMaster(2);
  world.Run();
  EXPECT_THAT(cheat->witness.News(), ElementsAre(Line("refused", Refusal::NotMaster)));

  // A bare connection instead of a RoomClient, so that the test decides exactly which requests are
  // sent: here a call without having joined any room.
  const auto outsider = world.network.AddLink().MakeConnector()();
  outsider->Send(Encode(request::Hello{.gameVersion = "1"}));
  outsider->Send(Encode(request::Call{{1, "from outside"}}));
  world.Run();
  EXPECT_EQ(outsider->Poll().back().message, Encode(event::Refused{Refusal::NotInRoom}));
  EXPECT_THAT(victim->witness.News(), IsEmpty());
}

TEST(Limits, AbuseCostsTheConnectionAndNothingElse) {
  const Bytes hello = Encode(request::Hello{.gameVersion = "1"});
  // A thousand requests sent at once. The first is replaced by a valid hello, so that the
  // connection falls for its speed and not for a missing greeting.
  std::vector flood(1000, Encode(request::JoinLobby{}));
  flood[0] = hello;
  // A silent client is gone, so nothing more is sent to it.
  const std::pair<std::vector<Bytes>, std::optional<DisconnectCause>> cases[] = {
      {{Bytes{}}, DisconnectCause::BadMessage},
      {{Encode(request::JoinLobby{})}, DisconnectCause::BadMessage},
      {{hello, hello}, DisconnectCause::BadMessage},
      {{hello, Encode(request::SetProperties{{{"name", std::string(2000, 'x')}}})}, DisconnectCause::BadMessage},
      {{Encode(request::Hello{kProtocolVersion + 1})}, DisconnectCause::OtherProtocol},
      {flood, DisconnectCause::TooFast},
      {{}, std::nullopt},
  };
  World world;
  auto [first, second] = world.FillRoom<2>();
  for (const auto& [messages, cause] : cases) {
    const auto abuser = world.network.AddLink().MakeConnector()();
    for (const Bytes& message : messages) abuser->Send(message);
    first->witness.Say("all is well");
    // Long enough for the last case too, in which nothing is ever sent and the server has to give
    // up waiting.
    world.Run(11s);
    const std::vector<TransportEvent> answers = abuser->Poll();
    if (cause) {
      // The farewell with its cause comes right before the closing. With fewer than two events the
      // index is out of range, and at() throws instead of reading past the vector.
      EXPECT_EQ(answers.at(answers.size() - 2).message, Encode(event::Goodbye{*cause})) << Describe(*cause);
    } else {
      EXPECT_THAT(
          answers,
          testing::Not(testing::Contains(testing::Field(&TransportEvent::kind, TransportEvent::Kind::Message))));
    }
    EXPECT_EQ(answers.back().kind, TransportEvent::Kind::Closed);
    EXPECT_THAT(second->witness.News(), ElementsAre("all is well"));
  }
}

TEST(Limits, AClientInTheBackgroundHoldsOnlySoMuch) {
  World world;
  auto [chatty, away] = world.FillRoom<2>();
  Client(away).SetBackgroundTimeOut(420s);
  away->isInBackground = true;
  // 2000 calls at 30ms take 60s, well inside the 420s time-out, so it is the 1.8 MB of text and
  // not the time away that ends the connection. On return the client hears what it held, and the
  // loss as the last line.
  for (int call = 0; call < 2000; ++call) {
    Client(chatty).Call({1, std::string(900, 'x')}, Target::Others, Buffering::None);
    world.Run(30ms);
  }
  away->isInBackground = false;
  world.Run();
  const Lines heard = away->witness.News();
  EXPECT_LT(heard.size(), 1200u);
  EXPECT_EQ(heard.back(), Line("lost", DisconnectCause::TooFast));
}

// A device back in the menus keeps nothing in the server; members and those that just left a room are not idle.
TEST(Limits, AConnectionInNoRoomIsLetGo) {
  World world;
  auto [stayer, leaver] = world.FillRoom<2>();
  Guest& idler = world.Arrive();
  // The limit lies between the two checks: about 29s after its arrival the idler is still
  // connected, 2s later it is gone. For the leaver the time counts from leaving the room, not from
  // connecting, so it goes 29s later still.
  world.Run(29s);
  EXPECT_TRUE(idler->IsConnected());
  Client(leaver).LeaveRoom();
  world.Run(2s);
  EXPECT_THAT(idler.witness.News(), ElementsAre(Line("lost", DisconnectCause::Idle)));
  EXPECT_TRUE(Client(leaver).IsConnected());
  world.Run(29s);
  EXPECT_THAT(leaver->witness.News(), ElementsAre(Line("lost", DisconnectCause::Idle)));
  EXPECT_TRUE(Client(stayer).InRoom());
}

TEST(Limits, AnAddressHoldsOnlySoManyConnections) {
  World world({.connectionsPerAddress = 1});
  Guest& first = world.Arrive();
  EXPECT_THAT(world.Arrive("1", first.link).witness.News(),
              ElementsAre(Line("no connection", DisconnectCause::TooManyConnections)));
  EXPECT_TRUE(world.Arrive()->IsConnected());
  // The place at the address has to come free with the disconnect; otherwise the last arrival
  // would be refused like the second one.
  first->Disconnect();
  EXPECT_TRUE(world.Arrive("1", first.link)->IsConnected());
}

struct Sweep {
  int guesses = 0;  // That the server answered. Connections that have been in no room for long are let go meanwhile.
  // Counts the notes that begin with "put off", where the server answered without telling whether
  // the code exists.
  int putOff = 0;
  bool isFound = false;
};

// Connections of one address that try code after code, each as fast as it may send, by joining or by creating (and
// leaving the new room, which takes a request of its own).
Sweep SweepCodes(World& world, bool by_creating, const std::string& secret) {
  constexpr int kConnections = 31, kRequestsEachSecond = 45, kFirstCode = 50000;
  constexpr Time kSpan = 30s;
  const MemoryLink link = world.network.AddLink();
  std::vector<Guest*> sweepers;
  for (int i = 0; i < kConnections; ++i) sweepers.push_back(&world.Arrive("1", link));
  // What gives the secret away differs: a creator learns it from being told that the room exists,
  // a joiner by getting in, which the loop below notes itself.
  const std::string found = by_creating ? Line("no create", Refusal::RoomExists) : "in the room";

  Sweep sweep;
  int code = kFirstCode;
  std::vector<Time> next(kConnections, world.network.Now());
  for (const Time end = world.network.Now() + kSpan; world.network.Now() < end; world.Run(10ms)) {
    for (int i = 0; i < kConnections; ++i) {
      Guest& sweeper = *sweepers[i];
      // Being in a room is an answer as well: a joiner hit an existing code, a creator learned
      // that its code was free. Both leave at once to be able to try the next.
      if (sweeper->InRoom()) {
        if (sweeper->Room().name == secret) sweeper.witness.heard.push_back("in the room");
        sweeper->LeaveRoom();
        ++sweep.guesses;
      }
      if (sweeper->State() != ClientState::InLobby || world.network.Now() < next[i]) continue;
      // Advances from the planned time, not from now, so a sweeper that was held up catches up.
      // Joins are 22ms apart and creations 44ms; unhindered, 31 connections would make about
      // 42,000 or 21,000 guesses in 30s, while 54321 is the 4,322nd code.
      next[i] += (by_creating ? 2000ms : 1000ms) / kRequestsEachSecond;
      const std::string guess = std::to_string(code++);
      by_creating ? sweeper->CreateRoom(guess, {.visible = false}) : sweeper->JoinRoom(guess);
    }
  }
  for (Guest* sweeper : sweepers) {
    for (const std::string& line : sweeper->witness.News()) {
      sweep.putOff += line.starts_with("put off");
      sweep.guesses += line.starts_with("no join") || line.starts_with("no create");
      sweep.isFound |= line == found;
    }
  }
  return sweep;
}

TEST(Limits, NobodyFindsAFriendRoomByTryingEveryCode) {
  World world;
  Guest& host = world.Arrive();
  host->CreateRoom("54321", {.visible = false});
  Guest& friend_ = world.Arrive();
  // Three slips and then the right code, one after another: somebody mistyping must get in without
  // being put off once.
  for (const char* code : {"54312", "5432", "45321", "54321"}) {
    friend_->JoinRoom(code);
    world.Run();
  }
  EXPECT_THAT(friend_.witness.News(), testing::Each(Line("no join", Refusal::NoSuchRoom)));
  EXPECT_EQ(friend_->Room().name, "54321");

  const ServerLimits limits;
  // The most that the limits can let through in 30s: each burst may be spent at once, and after
  // that one more guess comes free per interval.
  const int allowed = limits.addressGuessBurst + static_cast<int>(30s / limits.addressGuessInterval) + 1 +
                      limits.firstTryBurst + static_cast<int>(30s / limits.firstTryInterval);
  for (const bool by_creating : {false, true}) {
    // Each sweep adds a link of its own, so the second starts from an address that has spent
    // nothing.
    const Sweep sweep = SweepCodes(world, by_creating, "54321");
    EXPECT_LE(sweep.guesses, allowed) << (by_creating ? "creating" : "joining");
    EXPECT_GE(sweep.putOff, 31) << "each connection";
    EXPECT_FALSE(sweep.isFound);
  }
}

// One connection that guesses spends its own allowance, and its address's only so far; a whole class at its address
// still makes its rooms and joins them at once.
TEST(Limits, AGuesserCostsItsNeighboursNothing) {
  constexpr int kPupils = 30;
  // Room for 30 creators, 30 joiners and the guesser, so that the limit on connections plays no
  // part here.
  World world({.connectionsPerAddress = 2 * kPupils + 1});
  const MemoryLink school = world.network.AddLink();
  Guest& guesser = world.Arrive("1", school);
  for (int code = 10'000; code < 10'100; ++code) {
    // A code is passed over while the client is not back in the lobby; the loop needs to get the
    // guesser put off, not to try every code.
    if (guesser->State() == ClientState::InLobby) guesser->JoinRoom(std::to_string(code));
    world.Run(25ms);
  }
  EXPECT_THAT(guesser.witness.News(), testing::Contains(testing::StartsWith("put off")));

  std::vector<Guest*> pupils;
  for (int pupil = 0; pupil < kPupils; ++pupil) {
    pupils.push_back(&world.Arrive("1", school));
    pupils.back()->witness.client.CreateRoom(std::to_string(20'000 + pupil), {.visible = false});
  }
  // The last pupil's room has to exist before the joiners come, since a join that arrives too
  // early would be refused.
  world.Run();
  for (int pupil = 0; pupil < kPupils; ++pupil) {
    pupils.push_back(&world.Arrive("1", school));
    pupils.back()->witness.client.JoinRoom(std::to_string(20'000 + pupil));
  }
  world.Run();
  for (Guest* pupil : pupils) {
    EXPECT_TRUE(pupil->witness.client.InRoom());
    EXPECT_THAT(pupil->witness.News(), testing::Not(testing::Contains(testing::StartsWith("put off"))));
  }
}

// A neighbour whose connections ask to join by made-up codes all the time, whatever they are told, and come straight
// back when they are let go. The guesses that come free at the address go first to those who have guessed least.
TEST(Limits, ANeighbourWhoGuessesAllTheTimeKeepsNobodyWaitingLong) {
  for (const int connections : {10, 30}) {
    SCOPED_TRACE(connections);
    World world;
    MemoryLink home = world.network.AddLink();
    home.SetDelay(50ms, 50ms);
    using Events = std::vector<TransportEvent>;
    struct Neighbour {
      std::unique_ptr<Connection> connection;
      Time next{};
    };
    std::vector<Neighbour> neighbours(connections);
    std::mt19937 random(7);
    const auto guess = [&](Neighbour& neighbour) {
      // The events are held in a vector of their own, so the connection may be dropped inside the
      // loop that goes through them.
      for (const TransportEvent& event : neighbour.connection ? neighbour.connection->Poll() : Events{}) {
        if (event.kind == TransportEvent::Kind::Closed) neighbour.connection.reset();
      }
      if (!neighbour.connection) {
        neighbour.connection = home.MakeConnector()();
        neighbour.connection->Send(Encode(request::Hello{.gameVersion = "1"}));
        neighbour.connection->Send(Encode(request::JoinLobby{}));
      }
      // Sends by the clock alone and takes no notice of answers, catching up on the turns missed
      // since the last call.
      for (; neighbour.next <= world.network.Now(); neighbour.next += 1000ms / 45) {
        neighbour.connection->Send(Encode(request::JoinRoom{std::to_string(10'000 + random() % 90'000)}));
      }
    };
    for (Neighbour& neighbour : neighbours) guess(neighbour);
    // Three minutes of guessing before the friends arrive, so they meet an address whose allowance
    // has long been under pressure.
    for (const Time end = world.network.Now() + 3min; world.network.Now() < end; world.Run(20ms)) {
      for (Neighbour& neighbour : neighbours) guess(neighbour);
    }

    // Four friends make rooms and three more join them, each as soon as their friend is in.
    std::vector<Guest*> creators, joiners;
    for (int room = 0; room < 7; ++room) {
      // Not through Arrive, which would run the world for 100ms per guest with the neighbours
      // idle. This way all seven connect at the same instant.
      Guest& guest = world.guests.emplace_back(home);
      guest->Connect("1", world.network.Now());
      (room < 4 ? creators : joiners).push_back(&guest);
    }
    const Time start = world.network.Now();
    // The neighbours are bare connections and not in world.guests, so this asks about the seven
    // friends alone.
    const auto are_in = [&] { return std::ranges::all_of(world.guests, [](Guest& guest) { return guest->InRoom(); }); };
    while (!are_in() && world.network.Now() - start < 1min) {
      world.Run(20ms);
      for (Neighbour& neighbour : neighbours) guess(neighbour);
      for (int room = 0; room < 4; ++room) {
        if ((*creators[room])->State() == ClientState::InLobby) (*creators[room])->CreateRoom(std::to_string(room), {});
        // The fourth room has no joiner, and the check also keeps the index inside the three
        // joiners.
        const bool may_join = room < 3 && (*creators[room])->InRoom();
        if (may_join && (*joiners[room])->State() == ClientState::InLobby)
          (*joiners[room])->JoinRoom(std::to_string(room));
      }
    }
    EXPECT_TRUE(are_in());
    EXPECT_LE(world.network.Now() - start, connections == 10 ? 5s : 30s);
  }
}

// Put off, a request goes again by itself when the server said it would be let through; leaving drops it.
TEST(Limits, APutOffJoinGoesAgainByItself) {
  World world({.guessBurst = 1, .guessInterval = 5s});
  Guest& host = world.Arrive();
  host->CreateRoom("11111", {.visible = false});
  Guest& friend_ = world.Arrive();
  // The wrong code uses up the single guess allowed, so the right one that follows is put off for
  // up to 5s and then goes through without another call by the test.
  friend_->JoinRoom("11112");
  world.Run();
  friend_->JoinRoom("11111");
  world.Run();
  EXPECT_THAT(friend_.witness.News(),
              ElementsAre(Line("no join", Refusal::NoSuchRoom), testing::StartsWith("put off")));
  world.Run(5s);
  EXPECT_TRUE(friend_->InRoom());

  Guest& other = world.Arrive();
  other->JoinRoom("11113");
  world.Run();
  other->JoinRoom("11111");
  world.Run();
  // Leaves while the join is still waiting. After 6s, more than the interval, the client must
  // still be in the lobby and the room must still have its two players.
  other->LeaveRoom();
  world.Run(6s);
  EXPECT_EQ(other->State(), ClientState::InLobby);
  EXPECT_EQ(friend_->Room().players.size(), 2u);
}

// A bet, say, that a player changes a thousand times while the room waits: a newcomer hears only the latest of each
// call, in its place, and the room never runs out of room for the story.
TEST(Rooms, ALateJoinerHearsOnlyTheLatestOfACallThatCarriesAState) {
  World world({.roomBufferBytes = 1000});
  auto [better] = world.FillRoom<1>();
  better->witness.Say("hello", Target::All, 1);
  // Odd bets are raises and even ones lowers, so 1999 and 2000 are the last of each name. Were
  // every call kept, 2000 of them could not fit into 1000 bytes and the newcomer would be turned
  // away.
  for (std::int32_t bet = 1; bet <= 2000; ++bet) {
    Client(better).Call({1001, bet % 2 ? "raise" : "lower", {bet}}, Target::All, Buffering::LatestForLateJoiners);
    world.Run(30ms);  // As fast as a client may send.
  }
  better->witness.Say("bye", Target::All, 1001);
  world.Run();
  Guest& late = world.Arrive();
  late->JoinRoom("room");
  world.Run();
  EXPECT_THAT(late.witness.News(), ElementsAre("created 1001", "hello", "raise 1999", "lower 2000", "bye"));
}

// On a view that every member may call, each member's latest call is its own; and the copy of the name that the room
// keeps each by counts against its buffer.
TEST(Rooms, TheLatestOfACallIsKeptForEachSenderAndCountsItsName) {
  World world;
  auto [first, second] = world.FillRoom<2>();
  for (std::int32_t bet = 1; bet <= 4; ++bet) {
    Client(bet % 2 ? first : second).Call({1, "bet", {bet}}, Target::All, Buffering::LatestForLateJoiners);
    world.Run();
  }
  Client(first).Call({1, "bet", {5}}, Target::All, Buffering::LatestForLateJoiners);
  world.Run();
  Guest& late = world.Arrive();
  late->JoinRoom("room");
  world.Run();
  // Bets 1 and 3 gave way to 5, and 2 to 4. A newer call takes the place of its own moment, not
  // that of the one it replaces, so 5 comes last although the first player bet first.
  EXPECT_THAT(late.witness.News(), ElementsAre("created 1001", "created 2001", "bet 4", "bet 5"));

  // Kept with what the buffer keeps beside it, a call by a 64-byte name costs 141 bytes, or 205 with its name's copy.
  constexpr std::size_t kNames = 6, kEachCost = 160;
  // The buffer holds 6 times 160, or 960 bytes. Six calls would fit at 141 bytes (846) but not at
  // 205 (1230), so the refusal below shows that the copies of the names are counted.
  World small({.roomBufferBytes = kNames * kEachCost});
  auto [caller] = small.FillRoom<1>();
  for (std::size_t name = 0; name < kNames; ++name) {
    Client(caller).Call({1, std::string(kMaxNameBytes - 1, 'a') + char('0' + name)}, Target::All,
                        Buffering::LatestForLateJoiners);
    small.Run();
  }
  Guest& turned_away = small.Arrive();
  turned_away->JoinRoom("room");
  small.Run();
  EXPECT_THAT(turned_away.witness.News(), ElementsAre(Line("no join", Refusal::RoomClosed)));
}

TEST(Limits, ARoomWithAFullBufferPlaysOnButTakesNobody) {
  World world({.roomBufferBytes = 500});
  auto [talker, listener] = world.FillRoom<2>();
  for (int i = 0; i < 100; ++i) talker->witness.Say("word");
  // Asking to open the room again does not help once its buffer has overflowed: a newcomer could
  // no longer be told the whole story. The members still get all hundred calls.
  Client(talker).SetRoomOpen(true);
  Guest& late = world.Arrive();
  late->JoinRoom("room");
  world.Run();
  EXPECT_EQ(listener->witness.News(), Lines(100, "word"));
  EXPECT_THAT(late.witness.News(), ElementsAre(Line("no join", Refusal::RoomClosed)));
}

}  // namespace
}  // namespace quillory::net
