// The room server, driven through a scripted transport by connections that open (a few of them behind one address),
// send requests and garbage, fall silent and close, while time passes and now and then leaps past the silence and idle
// limits. What the server sends is held to what a client may count on:
// - it sends only to connections that have opened, and each message is exactly one event;
// - a goodbye is the last that a connection is sent, and it is closed right after; none is let go twice;
// - it keeps a record of exactly the connections that it has not let go, and a room for exactly the names that its
//   members were told they are in;
// - the members of a room agree on who is in it, who the master is and what objects there are; an actor is numbered
//   above those before it, and everyone that an event names is a member, but for the senders of the story that a
//   newcomer hears.
// And beside it runs a model of the server as docs/protocol.md tells it, which says what each connection must be sent,
// to the byte and in order: the answer that each request gets, who hears of a call (the others, or all with the echo,
// and a receipt for its sender), what a late joiner hears of the room's story (its objects and the calls kept for
// late joiners, of a call kept as the latest only the last of its sender, view and name, and nothing of a leaver's
// objects), the pong to each ping by the lane beside the stream, and the queue of put-off guesses: which request is
// refused for its connection's guesses, which waits for its address's, and when and in what order those that wait are
// answered. Only when the server lets go of the silent and the idle is its own: the model takes that as it comes,
// where the limits allow it, and holds the server to letting go by the next of its looks, four times a second.
#include <algorithm>
#include <deque>
#include <set>

#include "fuzz/message_source.h"
#include "net/allowance.h"
#include "net/room_server.h"

namespace quillory::net::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kAddresses = 4;
// The steps of one input, so that a long one still runs in a moment.
constexpr int kMostSteps = 2000;
// Peers that the transport never opened are named from here on.
constexpr PeerId kFirstStranger = PeerId{1} << 40;

// A room as the game version and the name that its members were told.
using RoomKey = std::pair<std::string, std::string>;

// One connection as its client would see it.
struct Line {
  std::optional<Bytes> firstMessage;
  std::optional<std::string> version;  // Since its welcome.
  bool hasClosed = false;              // The client closed it, and the server has been told.
  bool isClosing = false;              // The client has closed it; the server is told at its next service.
  bool isClosedByServer = false;
  bool isDropped = false;
  bool saidGoodbye = false;
  bool isInLobby = false;
  bool isQueued = false;  // Its creation or join waits its turn at the server.

  // Its room, while it is in one.
  std::optional<RoomKey> room;
  ActorId you = 0;
  ActorId master = 0;
  ActorId lastActor = 0;
  std::vector<ActorId> actors;  // In join order.
  std::set<ViewId> objects;

  bool IsGone() const { return hasClosed || isClosedByServer || isDropped; }
  bool Has(ActorId actor) const { return std::ranges::count(actors, actor) == 1; }
  void LeaveRoom() {
    isQueued = false;
    room.reset();
    actors.clear();
    objects.clear();
  }
};

class Ledger {
 public:
  Line& Open(PeerId peer) { return lines_[peer]; }
  Line* Find(PeerId peer) {
    const auto found = lines_.find(peer);
    return found == lines_.end() ? nullptr : &found->second;
  }
  std::map<PeerId, Line>& Lines() { return lines_; }

  void Sent(PeerId peer, const Bytes& message) {
    Line* line = Find(peer);
    Expect(line, "the server sent to a connection that never opened");
    Expect(!line->saidGoodbye, "the server sent more after its goodbye");
    Expect(!line->isClosedByServer, "the server sent to a connection that it had closed");
    Expect(!line->hasClosed, "the server sent to a connection that had closed, a service later");
    const std::optional<Event> event = DecodeEvent(message);
    Expect(event.has_value(), "the server sent what is no event");
    // The transport does not deliver to a peer that it has dropped.
    if (!line->isDropped) std::visit([&](const auto& what) { Note(*line, what); }, *event);
  }

  void Closed(PeerId peer, bool is_drop) {
    Line* line = Find(peer);
    Expect(line, "the server closed a connection that never opened");
    Expect(!line->isClosedByServer && !line->isDropped, "the server let go of a connection twice");
    (is_drop ? line->isDropped : line->isClosedByServer) = true;
    line->LeaveRoom();
  }

  // After each service, when every event of it has been sent.
  void Check(const RoomServer& server) {
    std::size_t open = 0;
    std::map<RoomKey, std::vector<const Line*>> rooms;
    for (auto& [peer, line] : lines_) {
      if (std::exchange(line.isClosing, false)) {
        line.hasClosed = true;
        line.LeaveRoom();
      }
      Expect(!line.saidGoodbye || line.isClosedByServer, "a goodbye was not followed by closing the connection");
      if (line.IsGone()) continue;
      ++open;
      if (line.room) rooms[*line.room].push_back(&line);
    }
    Expect(server.ClientCount() == open, "the server keeps a record of other connections than those that are open");
    Expect(server.RoomCount() == rooms.size(), "the server keeps other rooms than those that its clients are in");
    for (const auto& [key, members] : rooms) {
      const Line& first = *members.front();
      Expect(members.size() == first.actors.size(), "a room lists other players than its members");
      for (const Line* member : members) {
        Expect(member->actors == first.actors, "the members of a room disagree on who is in it");
        Expect(member->master == first.master, "the members of a room disagree on who its master is");
        Expect(member->objects == first.objects, "the members of a room disagree on its objects");
      }
      std::set<ActorId> yous;
      for (const Line* member : members) yous.insert(member->you);
      Expect(yous.size() == members.size(), "two members of a room were given the same actor");
    }
  }

 private:
  void Note(Line& line, const event::Goodbye&) {
    line.saidGoodbye = true;
    line.LeaveRoom();
  }
  void Note(Line& line, const event::Welcome&) {
    Expect(!line.version, "a connection was welcomed twice");
    const std::optional<Request> hello = line.firstMessage ? DecodeRequest(*line.firstMessage) : std::nullopt;
    Expect(hello && std::holds_alternative<request::Hello>(*hello), "a connection was welcomed without a hello");
    line.version = std::get<request::Hello>(*hello).gameVersion;
  }
  void Note(Line& line, const event::LobbyJoined&) {
    Expect(line.version.has_value(), "a connection was answered before its welcome");
    line.isInLobby = true;
  }
  void Note(Line& line, const event::JoinQueued&) {
    Expect(line.version.has_value(), "a connection was put in the queue before its welcome");
    Expect(!line.isQueued && !line.room, "a connection was put in the queue while it waited there or was in a room");
    line.isQueued = true;
  }
  void Note(Line& line, const event::RoomJoined& event) {
    line.isQueued = false;
    Expect(line.version.has_value(), "a connection that was not welcomed joined a room");
    Expect(!line.room, "a connection joined a room while it was in one");
    const RoomInfo& room = event.room;
    line.room = RoomKey{*line.version, room.name};
    line.you = event.you;
    line.master = room.master;
    line.actors.clear();
    line.objects.clear();
    for (const Player& player : room.players) line.actors.push_back(player.actor);
    line.lastActor = line.actors.empty() ? 0 : line.actors.back();
    Expect(std::ranges::is_sorted(line.actors) && std::ranges::adjacent_find(line.actors) == line.actors.end(),
           "a room's players are not in join order, each once");
    Expect(line.actors.size() <= std::min<std::size_t>(room.options.maxPlayers, kMaxRoomPlayers),
           "a room holds more players than it may");
    Expect(line.Has(event.you) && line.actors.back() == event.you, "a newcomer is not the last of a room's players");
    Expect(line.Has(room.master), "a room's master is not in it");
  }
  void Note(Line& line, const event::JoinFailed& event) {
    Expect(line.version.has_value(), "a connection was answered before its welcome");
    Expect((event.reason == Refusal::TooManyGuesses) == (event.retryAfter > Time{}),
           "a join that was put off does not say for how long, or one that was not does");
    // A request that comes while one waits is turned away; the one that waits is answered in its turn.
    if (event.reason != Refusal::NotInLobby) line.isQueued = false;
  }
  // It answers every leave, also of a connection in no room.
  void Note(Line& line, const event::RoomLeft&) { line.LeaveRoom(); }
  void Note(Line& line, const event::PlayerJoined& event) {
    Expect(line.room.has_value(), "a connection in no room heard of a player joining");
    Expect(event.player.actor > line.lastActor, "an actor's number was not above those before it");
    line.lastActor = event.player.actor;
    line.actors.push_back(event.player.actor);
  }
  void Note(Line& line, const event::PlayerLeft& event) {
    Expect(line.room && line.Has(event.actor), "a connection heard of a player leaving who was not in its room");
    Expect(event.actor != line.you, "a connection heard that it left its own room");
    std::erase(line.actors, event.actor);
    std::erase_if(line.objects, [&](ViewId view) { return OwnerOf(view) == event.actor; });
    Expect(line.Has(event.master), "the master after a leave is not in the room");
    line.master = event.master;
  }
  void Note(Line& line, const event::PropertiesChanged& event) {
    Expect(line.room && line.Has(event.player.actor), "the properties that changed are of nobody in the room");
  }
  void Note(Line& line, const event::RoomChanged& event) {
    Expect(line.room && line.Has(event.master), "a room's master is not in it");
    line.master = event.master;
  }
  void Note(Line& line, const event::Instantiated& event) {
    Expect(line.room && line.Has(OwnerOf(event.view)), "an object was made for somebody who is not in the room");
    Expect(line.objects.insert(event.view).second, "an object was made twice");
  }
  // A newcomer also hears the buffered calls on scene views of those who have left.
  void Note(Line& line, const event::Called& event) {
    const bool is_story = IsSceneView(event.call.view) && event.sender > 0 && event.sender < line.you;
    Expect(line.room && (line.Has(event.sender) || is_story), "a call came from somebody who was never in the room");
  }
  template <class Other>
  void Note(Line& line, const Other&) {
    Expect(line.version.has_value() || std::is_same_v<Other, event::Goodbye>,
           "a connection was answered before its welcome");
  }

  std::map<PeerId, Line> lines_;
};

// What the server is expected to do with one connection next.
struct Expected {
  enum class Kind { Message, Unreliable, Close };
  Kind kind;
  Bytes message;
};

// What the server was to do, to tell what it did in its place.
std::string WhatWasDue(const Expected& expected) {
  if (expected.kind == Expected::Kind::Close) return "closing the connection";
  return KindOf(*DecodeEvent(expected.message)) + (expected.kind == Expected::Kind::Unreliable ? " by the lane" : "");
}

// The server as docs/protocol.md tells it. Each arrival is taken in the order that the server takes it, and what each
// connection must be sent is queued for it; the server's sends and closes are then checked off those queues as they
// come.
class Model {
 public:
  explicit Model(const ServerLimits& limits) : limits_(limits) {}

  // One service: what has arrived, then the guesses that may go now.
  void Serve(const std::vector<TransportEvent>& arrivals, Time now) {
    now_ = now;
    for (const TransportEvent& arrival : arrivals) Take(arrival);
    ServeWaiting();
  }

  void Sent(PeerId peer, const Bytes& message, bool is_unreliable) {
    if (dropped_.contains(peer)) return;  // The transport delivers nothing more to it.
    std::deque<Expected>& expected = expected_[peer];
    const Expected::Kind kind = is_unreliable ? Expected::Kind::Unreliable : Expected::Kind::Message;
    if (!expected.empty() && expected.front().kind == kind && expected.front().message == message) {
      expected.pop_front();
      return;
    }
    // Letting go of an idle connection is the server's to time.
    Client* client = Find(peer);
    const std::optional<Event> event = DecodeEvent(message);
    const auto* goodbye = event ? std::get_if<event::Goodbye>(&*event) : nullptr;
    if (expected.empty() && client && goodbye && goodbye->cause == DisconnectCause::Idle && !is_unreliable) {
      Expect(!client->room && now_ - client->idleSince > limits_.idle && !IsSilent(*client),
             "the server let go of a connection as idle that was not");
      expected.push_back({Expected::Kind::Close});
      return Forget(peer);
    }
    const std::string sent = (event ? KindOf(*event) : "what is no event") + (is_unreliable ? " by the lane" : "");
    if (expected.empty()) Fail("the server sent " + sent + ", which the protocol does not have it send");
    const std::string due = WhatWasDue(expected.front());
    Fail("the server sent " + sent +
         (sent == due ? " other than the protocol has it send" : " in the place of " + due));
  }

  void Closed(PeerId peer, bool is_drop) {
    std::deque<Expected>& expected = expected_[peer];
    if (is_drop) {
      // Letting go of a silent connection is the server's to time too.
      const Client* client = Find(peer);
      Expect(client && IsSilent(*client), "the server dropped a connection that was not silent");
      dropped_.insert(peer);
      expected.clear();
      return Forget(peer);
    }
    if (expected.empty()) Fail("the server closed a connection that the protocol does not have it close");
    if (expected.front().kind != Expected::Kind::Close) {
      Fail("the server closed a connection in the place of " + WhatWasDue(expected.front()));
    }
    expected.pop_front();
  }

  // After each service: all that was due has been sent, and nobody who has been silent or idle for a look longer is
  // kept.
  void CheckServed() const {
    for (const auto& [peer, expected] : expected_) {
      if (!expected.empty()) Fail("the server did not send " + WhatWasDue(expected.front()) + ", nor what follows it");
    }
    for (const auto& [peer, client] : clients_) {
      Expect(now_ - client.lastHeard <= limits_.silence + kLookInterval, "the server keeps a silent connection");
      Expect(client.room || now_ - client.idleSince <= limits_.idle + kLookInterval,
             "the server keeps a connection that is idle");
    }
  }

  std::size_t ClientCount() const { return clients_.size(); }

 private:
  // How often the server looks for the silent and the idle.
  static constexpr Time kLookInterval{250};
  // A connection's creations and joins by name up to this many are its first tries.
  static constexpr int kFirstTries = 2;
  static constexpr std::size_t kMostProperties = 16;
  static constexpr int kMostObjects = 8;
  static constexpr std::size_t kKeptOverheadBytes = 64;

  using Guess = std::variant<request::CreateRoom, request::JoinRoom>;
  // A call that only its latest is kept of: its sender, view and name.
  using Latest = std::tuple<ActorId, ViewId, std::string>;

  struct Client {
    std::uint32_t address = 0;
    Time lastHeard{};
    Time idleSince{};
    double allowance = 0;  // Requests that it may send at once.
    Allowance guesses;
    int tries = 0;
    bool isWaiting = false;
    std::optional<std::string> version;
    bool isInLobby = false;
    Properties properties;
    std::optional<RoomKey> room;
    ActorId actor = 0;
  };
  struct Kept {
    ActorId owner;  // Of the view.
    Bytes message;
    std::optional<Latest> latest;
  };
  struct ModelRoom {
    RoomInfo info;
    std::map<ActorId, PeerId> members;  // By actor, so the longest-standing first.
    std::map<ActorId, int> objects;
    ActorId lastActor = 0;
    std::vector<Kept> story;
    std::size_t storyBytes = 0;
    bool isSealed = false;
  };
  struct AddressGuesses {
    Allowance any;
    Allowance firstTries;
  };
  struct Waiting {
    PeerId peer;
    Guess guess;
    Time asked;
  };

  Client* Find(PeerId peer) {
    const auto found = clients_.find(peer);
    return found == clients_.end() ? nullptr : &found->second;
  }
  bool IsSilent(const Client& client) const { return now_ - client.lastHeard > limits_.silence; }

  void Send(PeerId peer, const Event& event) { expected_[peer].push_back({Expected::Kind::Message, Encode(event)}); }
  void SendToRoom(const ModelRoom& room, const Event& event, ActorId except = 0) {
    const Bytes message = Encode(event);
    for (const auto& [actor, peer] : room.members) {
      if (actor != except) expected_[peer].push_back({Expected::Kind::Message, message});
    }
  }
  void Expel(PeerId peer, DisconnectCause cause) {
    Send(peer, event::Goodbye{cause});
    expected_[peer].push_back({Expected::Kind::Close});
    Forget(peer);
  }

  void Take(const TransportEvent& arrival) {
    if (arrival.kind == TransportEvent::Kind::Opened) {
      int& connections = connections_[arrival.address];
      if (connections >= limits_.connectionsPerAddress) {
        Send(arrival.peer, event::Goodbye{DisconnectCause::TooManyConnections});
        expected_[arrival.peer].push_back({Expected::Kind::Close});
        return;
      }
      ++connections;
      clients_[arrival.peer] = {.address = arrival.address,
                                .lastHeard = now_,
                                .idleSince = now_,
                                .allowance = static_cast<double>(limits_.messageBurst)};
      return;
    }
    Client* client = Find(arrival.peer);
    if (!client) return;
    if (arrival.kind == TransportEvent::Kind::Closed) return Forget(arrival.peer);
    // So many at once, then so many a second.
    const double earned = std::chrono::duration<double>(now_ - client->lastHeard).count() * limits_.messagesPerSecond;
    client->allowance = std::min<double>(client->allowance + earned, limits_.messageBurst) - 1;
    client->lastHeard = now_;
    if (client->allowance < 0) return Expel(arrival.peer, DisconnectCause::TooFast);
    const std::optional<Request> request = DecodeRequest(arrival.message);
    const bool is_hello = request && std::holds_alternative<request::Hello>(*request);
    const bool is_ping = request && std::holds_alternative<request::Ping>(*request);
    if (!request || is_hello == client->version.has_value() || (arrival.isUnreliable && !is_ping)) {
      return Expel(arrival.peer, DisconnectCause::BadMessage);
    }
    std::visit([&](const auto& what) { Handle(arrival.peer, *client, what); }, *request);
  }

  void Handle(PeerId peer, Client& client, const request::Hello& hello) {
    if (hello.protocol != kProtocolVersion) return Expel(peer, DisconnectCause::OtherProtocol);
    if (hello.gameVersion.size() > kMaxNameBytes) return Expel(peer, DisconnectCause::BadMessage);
    client.version = hello.gameVersion;
    Send(peer, event::Welcome{});
  }
  void Handle(PeerId peer, Client&, const request::Ping& ping) {
    const event::Pong pong{ping.sent, now_, static_cast<std::uint32_t>(clients_.size())};
    expected_[peer].push_back({Expected::Kind::Unreliable, Encode(pong)});
  }
  void Handle(PeerId peer, Client& client, const request::JoinLobby&) {
    client.isInLobby = true;
    Send(peer, event::LobbyJoined{});
  }
  void Handle(PeerId peer, Client& client, const request::SetProperties& request) {
    if (request.properties.size() > kMostProperties) return Expel(peer, DisconnectCause::BadMessage);
    client.properties = request.properties;
    if (!client.room) return;
    ModelRoom& room = rooms_.at(*client.room);
    Player& player = *room.info.Find(client.actor);
    player.properties = request.properties;
    SendToRoom(room, event::PropertiesChanged{player});
  }
  void Handle(PeerId peer, Client& client, const request::LeaveRoom&) {
    LeaveRoom(peer, client);
    Send(peer, event::RoomLeft{});
  }
  void Handle(PeerId peer, Client& client, const request::CreateRoom& request) { TakeGuess(peer, client, request); }
  void Handle(PeerId peer, Client& client, const request::JoinRoom& request) { TakeGuess(peer, client, request); }
  void Handle(PeerId peer, Client& client, const request::JoinRandomRoom&) {
    if (!client.isInLobby || client.room || client.isWaiting) return Send(peer, event::JoinFailed{Refusal::NotInLobby});
    // The fullest of the version's visible rooms that has a seat, the first by name of those as full.
    ModelRoom* fullest = nullptr;
    for (auto& [key, room] : rooms_) {
      if (key.first != *client.version || !room.info.options.visible || WhyNotJoinable(room)) continue;
      if (!fullest || room.info.players.size() > fullest->info.players.size()) fullest = &room;
    }
    if (!fullest) return Send(peer, event::JoinFailed{Refusal::NoRandomRoom});
    Join(peer, client, *fullest);
  }
  // What only a member may ask.
  template <class InRoom>
  void Handle(PeerId peer, Client& client, const InRoom& request) {
    if (!client.room) return Send(peer, event::Refused{Refusal::NotInRoom});
    ModelRoom& room = rooms_.at(*client.room);
    if (const std::optional<Refusal> refusal = Ask(room, client.actor, request)) {
      Send(peer, event::Refused{*refusal});
    }
  }

  std::optional<Refusal> Ask(ModelRoom& room, ActorId, const request::SetVisible& request) {
    room.info.options.visible = request.visible;
    return AnnounceChange(room);
  }
  std::optional<Refusal> Ask(ModelRoom& room, ActorId, const request::SetOpen& request) {
    if (request.open && room.isSealed) return Refusal::RoomClosed;
    room.info.options.open = request.open;
    return AnnounceChange(room);
  }
  std::optional<Refusal> Ask(ModelRoom& room, ActorId sender, const request::SetMaster& request) {
    if (sender != room.info.master) return Refusal::NotMaster;
    if (!room.members.contains(request.actor)) return Refusal::NotInRoom;
    room.info.master = request.actor;
    return AnnounceChange(room);
  }
  std::optional<Refusal> Ask(ModelRoom& room, ActorId sender, const request::Instantiate& request) {
    int& objects = room.objects[sender];
    if (objects == kMostObjects) return Refusal::TooManyObjects;
    const event::Instantiated made{sender * kViewsPerActor + ++objects, request.templateName};
    SendToRoom(room, made);
    Keep(room, sender, Encode(made), std::nullopt);
    return std::nullopt;
  }
  std::optional<Refusal> Ask(ModelRoom& room, ActorId sender, const request::Call& request) {
    const ViewId view = request.call.view;
    const int ordinal = view % kViewsPerActor;
    const bool is_own = OwnerOf(view) == sender && ordinal >= 1 && ordinal <= room.objects[sender];
    if (!IsSceneView(view) && !is_own) return Refusal::NotYourView;
    const event::Called called{sender, request.call};
    SendToRoom(room, called, request.echo ? 0 : sender);
    if (request.ticket != 0) Send(room.members.at(sender), event::Receipt{request.ticket});
    if (request.buffering == Buffering::ForLateJoiners) Keep(room, OwnerOf(view), Encode(called), std::nullopt);
    if (request.buffering == Buffering::LatestForLateJoiners) {
      Keep(room, OwnerOf(view), Encode(called), Latest{sender, view, request.call.name});
    }
    return std::nullopt;
  }
  std::optional<Refusal> AnnounceChange(const ModelRoom& room) {
    SendToRoom(room, event::RoomChanged{room.info.options, room.info.master});
    return std::nullopt;
  }

  // The story that a newcomer hears: each event counts its bytes and 64 more, and a latest its name once more. Beyond
  // the limit the story is dropped and the room closed for good.
  void Keep(ModelRoom& room, ActorId owner, Bytes message, std::optional<Latest> latest) {
    if (room.isSealed) return;
    if (latest) std::erase_if(room.story, [&](const Kept& kept) { return kept.latest == latest; });
    room.story.push_back({owner, std::move(message), std::move(latest)});
    CountStory(room);
    if (room.storyBytes <= limits_.roomBufferBytes) return;
    room.isSealed = true;
    room.story.clear();
    room.storyBytes = 0;
    room.info.options.open = false;
    AnnounceChange(room);
  }
  static void CountStory(ModelRoom& room) {
    room.storyBytes = 0;
    for (const Kept& kept : room.story) {
      room.storyBytes +=
          kept.message.size() + kKeptOverheadBytes + (kept.latest ? std::get<std::string>(*kept.latest).size() : 0);
    }
  }

  static std::optional<Refusal> WhyNotJoinable(const ModelRoom& room) {
    if (!room.info.options.open) return Refusal::RoomClosed;
    if (room.members.size() >= room.info.options.maxPlayers) return Refusal::RoomFull;
    return std::nullopt;
  }

  void Join(PeerId peer, Client& client, ModelRoom& room) {
    const ActorId actor = ++room.lastActor;
    room.info.players.push_back({actor, client.properties});
    if (room.members.empty()) room.info.master = actor;
    SendToRoom(room, event::PlayerJoined{room.info.players.back()});
    room.members[actor] = peer;
    Send(peer, event::RoomJoined{actor, room.info});
    for (const Kept& kept : room.story) expected_[peer].push_back({Expected::Kind::Message, kept.message});
    client.room = RoomKey{*client.version, room.info.name};
    client.actor = actor;
  }

  void LeaveRoom(PeerId peer, Client& client) {
    StopWaiting(peer, client);
    if (!client.room) return;
    const RoomKey key = *std::exchange(client.room, std::nullopt);
    client.idleSince = now_;
    ModelRoom& room = rooms_.at(key);
    const ActorId actor = client.actor;
    room.members.erase(actor);
    std::erase_if(room.info.players, [&](const Player& player) { return player.actor == actor; });
    std::erase_if(room.story, [&](const Kept& kept) { return kept.owner == actor; });
    CountStory(room);
    if (room.info.master == actor && !room.members.empty()) room.info.master = room.members.begin()->first;
    SendToRoom(room, event::PlayerLeft{actor, room.info.master});
    if (room.members.empty()) rooms_.erase(key);
  }

  void Forget(PeerId peer) {
    Client& client = clients_.at(peer);
    LeaveRoom(peer, client);
    if (--connections_[client.address] == 0) connections_.erase(client.address);
    clients_.erase(peer);
  }

  // --- Guesses ---

  // Beyond its connection's own allowance a guess is refused with the time to wait; beyond its address's, or behind
  // others of its address, it waits its turn.
  void TakeGuess(PeerId peer, Client& client, const Guess& guess) {
    ++client.tries;
    if (!client.isInLobby || client.room || client.isWaiting) return Send(peer, event::JoinFailed{Refusal::NotInLobby});
    const Time wait = std::chrono::ceil<Time>(client.guesses.Wait(now_, limits_.guessBurst, limits_.guessInterval));
    if (wait > Time{}) return Send(peer, event::JoinFailed{Refusal::TooManyGuesses, wait});
    std::vector<Waiting>& waiting = waiting_[client.address];
    if (!waiting.empty() || !MayGuessNow(client)) {
      waiting.push_back({peer, guess, now_});
      client.isWaiting = true;
      return Send(peer, event::JoinQueued{});
    }
    Guessed(peer, client, guess);
    if (waiting.empty()) waiting_.erase(client.address);
  }

  bool MayGuessNow(const Client& client) {
    AddressGuesses& guesses = address_guesses_[client.address];
    return guesses.any.Wait(now_, limits_.addressGuessBurst, limits_.addressGuessInterval) == Allowance::Span{} ||
           (client.tries <= kFirstTries &&
            guesses.firstTries.Wait(now_, limits_.firstTryBurst, limits_.firstTryInterval) == Allowance::Span{});
  }

  // A guess that is made costs the connection one of its own, and its address one of all or, when those are spent,
  // one of the first tries.
  void CountGuess(Client& client) {
    client.guesses.Spend(now_, limits_.guessInterval);
    AddressGuesses& guesses = address_guesses_[client.address];
    const bool is_spent =
        guesses.any.Wait(now_, limits_.addressGuessBurst, limits_.addressGuessInterval) > Allowance::Span{};
    if (is_spent && client.tries <= kFirstTries) {
      guesses.firstTries.Spend(now_, limits_.firstTryInterval);
    } else {
      guesses.any.Spend(now_, limits_.addressGuessInterval);
    }
  }

  // A creation is always a guess; a join only when it finds no room to enter.
  void Guessed(PeerId peer, Client& client, const Guess& guess) {
    const RoomKey key{*client.version, std::visit([](const auto& request) { return request.name; }, guess)};
    if (const auto* create = std::get_if<request::CreateRoom>(&guess)) {
      CountGuess(client);
      const RoomOptions& options = create->options;
      if (key.second.empty() || key.second.size() > kMaxNameBytes || options.maxPlayers < 1 ||
          options.maxPlayers > kMaxRoomPlayers) {
        return Send(peer, event::JoinFailed{Refusal::BadRoomOptions});
      }
      if (rooms_.contains(key)) return Send(peer, event::JoinFailed{Refusal::RoomExists});
      return Join(peer, client, rooms_[key] = ModelRoom{.info = {key.second, options}});
    }
    const auto found = rooms_.find(key);
    const std::optional<Refusal> refusal = found == rooms_.end() ? Refusal::NoSuchRoom : WhyNotJoinable(found->second);
    if (!refusal) return Join(peer, client, found->second);
    CountGuess(client);
    Send(peer, event::JoinFailed{*refusal});
  }

  // Each guess that comes free goes to the connection that has tried least, then to a join before a creation, then to
  // the one that asked first.
  void ServeWaiting() {
    for (auto entry = waiting_.begin(); entry != waiting_.end();) {
      std::vector<Waiting>& waiting = entry->second;
      for (;;) {
        const auto rank = [&](const Waiting& one) {
          const Client& client = clients_.at(one.peer);
          return std::tuple(!MayGuessNow(client), client.tries, std::holds_alternative<request::CreateRoom>(one.guess),
                            one.asked);
        };
        const auto next = std::ranges::min_element(waiting, {}, rank);
        if (next == waiting.end() || std::get<0>(rank(*next))) break;
        const Waiting chosen = std::move(*next);
        waiting.erase(next);
        Client& client = clients_.at(chosen.peer);
        client.isWaiting = false;
        Guessed(chosen.peer, client, chosen.guess);
      }
      entry = waiting.empty() ? waiting_.erase(entry) : std::next(entry);
    }
  }

  void StopWaiting(PeerId peer, Client& client) {
    if (!std::exchange(client.isWaiting, false)) return;
    std::vector<Waiting>& waiting = waiting_.at(client.address);
    std::erase_if(waiting, [&](const Waiting& one) { return one.peer == peer; });
    if (waiting.empty()) waiting_.erase(client.address);
  }

  ServerLimits limits_;
  Time now_{};
  std::map<PeerId, Client> clients_;
  std::map<std::uint32_t, int> connections_;
  std::map<RoomKey, ModelRoom> rooms_;
  std::map<std::uint32_t, AddressGuesses> address_guesses_;
  std::map<std::uint32_t, std::vector<Waiting>> waiting_;
  std::map<PeerId, std::deque<Expected>> expected_;
  std::set<PeerId> dropped_;
};

class ScriptedListener final : public Listener {
 public:
  ScriptedListener(Ledger& ledger, Model& model) : ledger_(ledger), model_(model) {}

  std::vector<TransportEvent> Poll() override { return std::exchange(arrivals, {}); }
  void Send(PeerId peer, const Bytes& message) override { Sent(peer, message, false); }
  void SendUnreliable(PeerId peer, const Bytes& message) override { Sent(peer, message, true); }
  void Close(PeerId peer) override { Closed(peer, false); }
  void Drop(PeerId peer) override { Closed(peer, true); }

  std::vector<TransportEvent> arrivals;

 private:
  void Sent(PeerId peer, const Bytes& message, bool is_unreliable) {
    ledger_.Sent(peer, message);
    model_.Sent(peer, message, is_unreliable);
  }
  void Closed(PeerId peer, bool is_drop) {
    ledger_.Closed(peer, is_drop);
    model_.Closed(peer, is_drop);
  }

  Ledger& ledger_;
  Model& model_;
};

// Smaller limits than the real ones now and then, so that a short input can reach them: so few guesses, say, that an
// address's run out and its requests wait. Silence and idleness keep the real ones, which the clock leaps past.
ServerLimits LimitsOf(Source& source) {
  ServerLimits limits;
  if (source.Flag()) limits.connectionsPerAddress = 1 + source.Below(4);
  if (source.Flag()) limits.messageBurst = 1 + source.Below(8);
  if (source.Flag()) limits.roomBufferBytes = source.Below<std::size_t>(512);
  if (source.Flag()) {
    limits.guessBurst = 1 + source.Below(4);
    limits.addressGuessBurst = 1 + source.Below(4);
    limits.firstTryBurst = 1 + source.Below(2);
  }
  return limits;
}

class Script {
 public:
  explicit Script(Source& source) : Script(source, LimitsOf(source)) {}

  void Run() {
    for (int step = 0; step < kMostSteps && !source_.IsSpent(); ++step) Step();
    // Long after what is still on its way, every connection has gone silent, and with it every room.
    Service(now_);
    Service(now_ + 2 * ServerLimits{}.idle);
    Expect(server_.ClientCount() == 0 && server_.RoomCount() == 0, "the server keeps what every client has left");
  }

 private:
  Script(Source& source, const ServerLimits& limits)
      : source_(source), model_(limits), server_(MakeListener(), limits) {}

  std::unique_ptr<Listener> MakeListener() {
    auto listener = std::make_unique<ScriptedListener>(ledger_, model_);
    listener_ = listener.get();
    return listener;
  }

  void Step() {
    switch (source_.Below(12)) {
      case 0: return Open();
      case 1: return Close();
      case 2: return Arrive({.kind = TransportEvent::Kind::Message, .message = source_.Raw(64), .peer = Someone()});
      case 3: return Service(now_ + Time{source_.Below(1500)});
      case 4: {
        // Just past one of the limits, or anywhere within a minute.
        const Time leaps[] = {ServerLimits{}.silence + 1ms, ServerLimits{}.idle + 1ms, Time{source_.Below(60'000)}};
        return Service(now_ + leaps[source_.Below(3)]);
      }
      case 5: {
        // A peer that the transport never opened, as a stale or forged one would be.
        const PeerId stranger = kFirstStranger + source_.Below(4);
        const auto kind = source_.Flag() ? TransportEvent::Kind::Closed : TransportEvent::Kind::Message;
        return listener_->arrivals.push_back({.kind = kind, .message = source_.Raw(16), .peer = stranger});
      }
      case 6: {
        // By the lane beside the stream: mostly a ping, which may overtake what was sent before it, or anything else.
        Bytes message = source_.Below(4) > 0 ? Encode(request::Ping{source_.When()}) : ArrivingBytes<Request>(source_);
        return Arrive({.kind = TransportEvent::Kind::Message,
                       .message = std::move(message),
                       .peer = Someone(),
                       .isUnreliable = true});
      }
      case 7: return Progress();
      default:
        return Arrive(
            {.kind = TransportEvent::Kind::Message, .message = ArrivingBytes<Request>(source_), .peer = Someone()});
    }
  }

  // What a client would ask next, so that a short input gets far: its hello, the lobby, a room of a few names, and in
  // it objects and calls, mostly on views that it may call on.
  void Progress() {
    const PeerId peer = Someone();
    const Line& line = *ledger_.Find(peer);
    Request request;
    if (!line.firstMessage) {
      request = request::Hello{.gameVersion = "1"};
    } else if (!line.isInLobby) {
      request = request::JoinLobby{};
    } else if (!line.room) {
      std::string name(1, static_cast<char>('A' + source_.Below(2)));
      switch (source_.Below(3)) {
        case 0: request = request::CreateRoom{std::move(name), {true, true, source_.Below<std::uint8_t>(5)}}; break;
        case 1: request = request::JoinRoom{std::move(name)}; break;
        default: request = request::JoinRandomRoom{};
      }
    } else if (source_.Below(4) == 0) {
      request = request::Instantiate{source_.Text(8)};
    } else {
      // Of the game's few names, so that calls of several senders meet on one view.
      const ViewId view = source_.Flag() ? 1 + source_.Below(2) : line.you * kViewsPerActor + 1 + source_.Below(2);
      std::string name = source_.Flag() ? std::string(source_.Flag() ? "Bet" : "Go") : source_.Text(4);
      request = request::Call{
          {view, std::move(name), {source_.AnyValue()}}, source_.Flag(), source_.Choice<Buffering>(), source_.Ticket()};
    }
    Arrive({.kind = TransportEvent::Kind::Message, .message = Encode(request), .peer = peer});
  }

  void Open() {
    const PeerId peer = ++last_peer_;
    ledger_.Open(peer);
    listener_->arrivals.push_back(
        {.kind = TransportEvent::Kind::Opened, .peer = peer, .address = 1 + source_.Below(kAddresses)});
  }

  // One of the connections that have opened, or a new one.
  PeerId Someone() {
    if (last_peer_ == 0) Open();
    return 1 + source_.Below(last_peer_);
  }

  void Close() {
    const PeerId peer = Someone();
    Line& line = *ledger_.Find(peer);
    if (line.hasClosed || line.isClosing) return;
    line.isClosing = true;
    listener_->arrivals.push_back({.kind = TransportEvent::Kind::Closed, .peer = peer});
  }

  // Nothing comes from a connection after it has closed.
  void Arrive(TransportEvent event) {
    Line& line = *ledger_.Find(event.peer);
    if (line.hasClosed || line.isClosing) return;
    if (!line.firstMessage) line.firstMessage = event.message;
    listener_->arrivals.push_back(std::move(event));
  }

  void Service(Time now) {
    now_ = now;
    model_.Serve(listener_->arrivals, now_);
    server_.Service(now_);
    ledger_.Check(server_);
    model_.CheckServed();
    Expect(server_.ClientCount() == model_.ClientCount(),
           "the server keeps other connections than the protocol has it");
  }

  Source& source_;
  Ledger ledger_;
  Model model_;
  ScriptedListener* listener_ = nullptr;
  RoomServer server_;
  Time now_ = 1h;
  PeerId last_peer_ = 0;
};

}  // namespace
}  // namespace quillory::net::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  quillory::net::fuzz::Source source(bytes);
  quillory::net::fuzz::Script(source).Run();
  return 0;
}
