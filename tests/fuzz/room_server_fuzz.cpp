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
#include <algorithm>
#include <set>

#include "fuzz/message_source.h"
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

class ScriptedListener final : public Listener {
 public:
  explicit ScriptedListener(Ledger& ledger) : ledger_(ledger) {}

  std::vector<TransportEvent> Poll() override { return std::exchange(arrivals, {}); }
  void Send(PeerId peer, const Bytes& message) override { ledger_.Sent(peer, message); }
  void Close(PeerId peer) override { ledger_.Closed(peer, false); }
  void Drop(PeerId peer) override { ledger_.Closed(peer, true); }

  std::vector<TransportEvent> arrivals;

 private:
  Ledger& ledger_;
};

// Smaller limits than the real ones now and then, so that a short input can reach them. Silence and idleness keep the
// real ones, which the clock leaps past.
ServerLimits LimitsOf(Source& source) {
  ServerLimits limits;
  if (source.Flag()) limits.connectionsPerAddress = 1 + source.Below(4);
  if (source.Flag()) limits.messageBurst = 1 + source.Below(8);
  if (source.Flag()) limits.roomBufferBytes = source.Below<std::size_t>(512);
  return limits;
}

class Script {
 public:
  explicit Script(Source& source) : source_(source), server_(MakeListener(), LimitsOf(source)) {}

  void Run() {
    for (int step = 0; step < kMostSteps && !source_.IsSpent(); ++step) Step();
    // Long after what is still on its way, every connection has gone silent, and with it every room.
    Service(now_);
    Service(now_ + 2 * ServerLimits{}.idle);
    Expect(server_.ClientCount() == 0 && server_.RoomCount() == 0, "the server keeps what every client has left");
  }

 private:
  std::unique_ptr<Listener> MakeListener() {
    auto listener = std::make_unique<ScriptedListener>(ledger_);
    listener_ = listener.get();
    return listener;
  }

  void Step() {
    switch (source_.Below(10)) {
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
      default:
        return Arrive(
            {.kind = TransportEvent::Kind::Message, .message = ArrivingBytes<Request>(source_), .peer = Someone()});
    }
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
    server_.Service(now_);
    ledger_.Check(server_);
  }

  Source& source_;
  Ledger ledger_;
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
