// The room client, fed by a scripted connection with events in any order and any state, and with garbage, while the
// game makes requests of its own and from inside the client's reports, as the game's handlers do: they leave, hang up,
// call, join and connect again. Most of what comes is what a server would say: a server of the script's own answers
// the client's requests and fills its room with others who join, leave, call and hand the master on, and answers its
// pings by the lane beside the stream, late, twice or never. It holds the client to what it promises:
// - it sends nothing before its connection opens or after it closes it, and every message is exactly one request,
//   the first a hello; each request of the game goes out at once as its request, where the state allows it, and
//   nothing else does but the pings, which go by the lane beside the stream four times a second once it is welcomed,
//   and a join that the server put off, which goes again when the server said, and at most 10 s later;
// - beside it runs a model of what it must make of each event that it takes in, by its state, as RoomClient and
//   docs/protocol.md tell it: it reports exactly what the model does, in the same order and with the same contents,
//   and its state, room, players, master and objects are the model's at every report; so the client follows the
//   server's master and players, destroys a leaver's objects, runs a receipt once and only in the room of its call,
//   and a call to all reaches the sender at once;
// - a loss comes only for what ended the line: a goodbye, the transport closing, garbage on the stream, silence, or
//   the background time-out; garbage by the lane beside the stream is passed over;
// - the ping stays within the quickest and the slowest round trip of the pongs that it was given, and the network
//   time within half a round trip of the server's clock.
// The wire format is held to its round trip as well: see CheckExact and CheckRoundTrip.
#include <algorithm>
#include <deque>
#include <set>

#include "fuzz/message_source.h"
#include "net/room_client.h"

namespace quillory::net::fuzz {
namespace {

using namespace std::chrono_literals;
using Kind = TransportEvent::Kind;

constexpr int kMostSteps = 2000;
// How many requests a handler may make from inside the reports that they bring about.
constexpr int kDeepestHandlers = 4;
// The client pings this often once it is welcomed.
constexpr Time kPingInterval{250};
// However long a server asks it to wait before it asks again to join.
constexpr Time kLongestJoinDelay = 10s;
// The server answers only the latest pings.
constexpr std::size_t kPingsAnswered = 16;
// Of one player, as a server allows.
constexpr int kMostObjects = 8;
// The client takes the pings that are not answered after so many more for lost, as docs/protocol.md has it: a few
// seconds without an answer leave the ping as it was.
constexpr std::size_t kMostUnanswered = 40;

// The one freedom of the bytes (docs/protocol.md): a table may hold its keys in any order, and one key more than once,
// of which the last counts. So what decodes encodes again into the same bytes, but with such a table in its canonical
// form: its keys in ascending order of their bytes, each once. That form is the same length or shorter, of the same
// bytes where no key repeats, and encodes again into itself.
template <class Message>
void CheckRoundTrip(const Bytes& bytes, std::optional<Message> (*decode)(std::span<const std::uint8_t>)) {
  const std::optional<Message> message = decode(bytes);
  if (!message) return;
  const Bytes again = Encode(*message);
  if (again == bytes) return;
  const std::optional<Message> canonical = decode(again);
  Expect(canonical && Encode(*canonical) == again, "a message's canonical form does not encode into itself");
  Bytes sorted = bytes, sorted_again = again;
  std::ranges::sort(sorted);
  std::ranges::sort(sorted_again);
  Expect(again.size() < bytes.size() || sorted == sorted_again,
         "a message encodes again into other bytes than a table's canonical form");
}

// What is written decodes, within the limit, into what encodes into the same bytes again.
template <class Message>
void CheckExact(const Bytes& bytes, std::optional<Message> (*decode)(std::span<const std::uint8_t>),
                std::size_t limit) {
  const std::optional<Message> message = decode(bytes);
  Expect(message.has_value() == (bytes.size() <= limit), "a message that was written does not decode, or too large");
  Expect(!message || Encode(*message) == bytes, "a message that was written decodes into another");
}

bool Same(const RoomOptions& a, const RoomOptions& b) {
  return a.visible == b.visible && a.open == b.open && a.maxPlayers == b.maxPlayers;
}
bool Same(const Player& a, const Player& b) { return a.actor == b.actor && a.properties == b.properties; }
bool Same(const std::vector<Player>& a, const std::vector<Player>& b) {
  return std::ranges::equal(a, b, [](const Player& x, const Player& y) { return Same(x, y); });
}
bool Same(const RemoteCall& a, const RemoteCall& b) {
  return a.view == b.view && a.name == b.name && a.arguments == b.arguments;
}

// The name that a creation or a join asks for.
std::string NameOf(const Request& request) {
  if (const auto* create = std::get_if<request::CreateRoom>(&request)) return create->name;
  if (const auto* join = std::get_if<request::JoinRoom>(&request)) return join->name;
  return {};
}

// The script's server for one connection: what it knows of the client, its room, and what it has still to answer.
struct ServerSide {
  std::size_t answered = 0;  // Of the requests that the client sent.
  std::optional<Request> queued;
  Properties properties;
  std::optional<RoomInfo> room;
  ActorId you = 0;
  ActorId lastActor = 0;
  std::map<ActorId, int> objects;
  Time clockAhead{};  // Of the script's time.
};

// One connection that the client made, and what it has sent on it.
struct Line {
  std::vector<TransportEvent> arrivals;
  bool hasOpened = false;  // The client has been told.
  bool isOpening = false;  // The opening is on its way.
  bool isEnded = false;    // The transport has closed it, or will tell the client so at its next poll.
  bool wasClosed = false;  // The client closed it.
  bool isLost = false;     // The client has taken in why it ended, or will at its next poll.
  Time lastHeard{};
  std::vector<Request> sent;  // Reliably, in order.
  std::vector<Time> pings;    // As each says when it was sent.
  std::deque<Time> unanswered;
  ServerSide server;
  // The round trips of the pongs that were the first answers to its pings.
  std::optional<Time> quickest, slowest;
  std::optional<std::uint32_t> playersOnline;  // As the last pong said.
};

// What the client must report next, once the one before has been reported: an event that it took in, or an object of
// a player who left.
struct Destroyed {
  ViewId view;
};
using Report = std::variant<Event, Destroyed>;

template <class T>
const T* As(const Report& report) {
  if constexpr (std::is_same_v<T, Destroyed>) {
    return std::get_if<Destroyed>(&report);
  } else {
    const Event* event = std::get_if<Event>(&report);
    return event ? std::get_if<T>(event) : nullptr;
  }
}

// What a report is of, to tell what the client reported in the place of what.
std::string WhatIsOwed(const Report& report) {
  if (const Event* event = std::get_if<Event>(&report))
    return std::holds_alternative<event::Goodbye>(*event) ? "a lost connection" : KindOf(*event);
  return "a leaver's object";
}

class Game;

class ScriptedConnection final : public Connection {
 public:
  ScriptedConnection(std::shared_ptr<Line> line, Game& game) : line_(std::move(line)), game_(game) {}

  std::vector<TransportEvent> Poll() override;
  void Send(const Bytes& message) override;
  void SendUnreliable(const Bytes& message) override;
  void Close() override { line_->wasClosed = true; }

 private:
  void Check() const {
    Expect(line_->hasOpened, "the client sent before its connection opened");
    Expect(!line_->wasClosed, "the client sent on a connection that it had closed");
  }

  std::shared_ptr<Line> line_;
  Game& game_;
};

class Game final : public RoomObserver {
 public:
  explicit Game(Source& source) : source_(source), client_([this] { return Connect(); }, *this) {}

  void Run() {
    for (int step = 0; step < kMostSteps && !source_.IsSpent(); ++step) {
      Step();
      CheckFollows();
    }
  }

  // --- What the connection sees ---

  // The events that the client takes in from its connection, which its model takes in too, in order; what ends the
  // line ends them.
  void Polled(Line& line, const std::vector<TransportEvent>& events) {
    if (!IsCurrent(line) || line.isLost) return;
    if (!events.empty()) line.lastHeard = now_;
    for (const TransportEvent& event : events) {
      if (event.kind == Kind::Opened) {
        line.hasOpened = true;
        continue;
      }
      if (event.kind == Kind::Closed) {
        return Lost(line, line.hasOpened ? DisconnectCause::Closed : DisconnectCause::Unreachable);
      }
      std::optional<Event> taken = DecodeEvent(event.message);
      const auto* pong = taken ? std::get_if<event::Pong>(&*taken) : nullptr;
      if (pong) {
        TakePong(line, *pong);
      } else if (event.isUnreliable) {
        continue;  // Only pongs come that way, and one that is garbled is as good as lost.
      } else if (!taken) {
        return Lost(line, DisconnectCause::BadMessage);
      } else if (const auto* goodbye = std::get_if<event::Goodbye>(&*taken)) {
        return Lost(line, goodbye->cause);
      } else {
        inbox_.push_back(std::move(*taken));
      }
    }
    if (now_ - line.lastHeard > RoomClient::kSilenceLimit) {
      Lost(line, line.hasOpened ? DisconnectCause::Silence : DisconnectCause::Unreachable);
    }
  }

  void Sent(Line& line, const Bytes& message) {
    const std::optional<Request> request = DecodeRequest(message);
    Expect(request.has_value(), "the client sent what is no request");
    Expect(std::holds_alternative<request::Hello>(*request) == line.sent.empty(),
           "the client's first message, and only that, is a hello");
    Expect(!std::holds_alternative<request::Ping>(*request), "the client sent a ping by the stream");
    if (const auto* call = std::get_if<request::Call>(&*request); call && call->ticket != 0) {
      Expect(tickets_.insert(call->ticket).second, "the client gave two calls of a room the same ticket");
    }
    // A join that was put off goes again by itself, once the server's wait is over.
    if (resend_ && &line == lines_.back().get() && Encode(*request) == resend_->request) {
      Expect(now_ >= resend_->due, "the client asked again to join before the server's wait was over");
      resend_.reset();
    }
    line.sent.push_back(*request);
  }

  void SentUnreliably(Line& line, const Bytes& message) {
    const std::optional<Request> request = DecodeRequest(message);
    const auto* ping = request ? std::get_if<request::Ping>(&*request) : nullptr;
    Expect(ping, "the client sent other than a ping by the lane beside the stream");
    Expect(!line.sent.empty() && (!IsCurrent(line) || state_ >= ClientState::Connected),
           "the client pinged before it was welcomed");
    Expect(ping->sent == now_, "a ping does not say when it was sent");
    line.pings.push_back(ping->sent);
    line.unanswered.push_back(ping->sent);
    if (line.unanswered.size() > kMostUnanswered) line.unanswered.pop_front();
  }

 private:
  enum class Joining { Create, Join, Random };
  struct Resend {
    Time due;
    Bytes request;
  };

  std::unique_ptr<Connection> Connect() {
    lines_.push_back(std::make_shared<Line>());
    lines_.back()->lastHeard = now_;
    lines_.back()->server.clockAhead = Time{source_.Below(1'000'000)};
    last_dispatch_ = now_;
    return std::make_unique<ScriptedConnection>(lines_.back(), *this);
  }

  bool IsCurrent(const Line& line) const { return !lines_.empty() && &line == lines_.back().get() && !line.wasClosed; }
  Line* Current() { return lines_.empty() || lines_.back()->wasClosed ? nullptr : lines_.back().get(); }

  void Step() {
    switch (source_.Below(14)) {
      case 0: return Open(AnyLine());
      case 1: return End(AnyLine());
      case 2: return Deliver(AnyLine(), source_.Raw(64), source_.Below(4) == 0);
      case 3: return Dispatch(now_ + Time{source_.Below(1500)});
      case 4: return KeepAlive(now_ + Time{source_.Below(1500)});
      case 5: {
        // Just past the silence, or the background time-out, before the next dispatch.
        const Time leaps[] = {RoomClient::kSilenceLimit + 1ms, 61s};
        const Time then = now_ + leaps[source_.Below(2)];
        return source_.Flag() ? Dispatch(then) : KeepAlive(then);
      }
      case 6:
      case 7: return Act(0);
      case 8: return Serve();
      case 9: return Happen();
      case 10: return AnswerPing();
      case 11: {
        CheckExact(Encode(Arbitrary<Request>(source_)), &DecodeRequest, kMaxRequestBytes);
        Bytes event = Encode(Arbitrary<Event>(source_));
        CheckExact(event, &DecodeEvent, kMaxEventBytes);
        return Deliver(AnyLine(), std::move(event));
      }
      default: return Deliver(AnyLine(), ArrivingBytes<Event>(source_));
    }
  }

  // Mostly the newest, the one that the client uses.
  Line* AnyLine() {
    if (lines_.empty()) return nullptr;
    return lines_[source_.Flag() ? lines_.size() - 1 : source_.Below(lines_.size())].get();
  }

  void Open(Line* line) {
    if (!line || line->isOpening || line->isEnded) return;
    line->isOpening = true;
    line->arrivals.push_back({.kind = Kind::Opened});
  }

  void End(Line* line) {
    if (!line || line->isEnded) return;
    line->isEnded = true;
    line->arrivals.push_back({.kind = Kind::Closed});
  }

  // A message comes only on an open connection.
  void Deliver(Line* line, Bytes message, bool is_unreliable = false) {
    CheckRoundTrip<Event>(message, &DecodeEvent);
    CheckRoundTrip<Request>(message, &DecodeRequest);
    Open(line);
    if (!line || line->isEnded) return;
    line->arrivals.push_back({.kind = Kind::Message, .message = std::move(message), .isUnreliable = is_unreliable});
  }

  // What the server says, on its connection.
  void Say(Line& line, const Event& event) {
    Deliver(&line, Encode(event));
    if (std::holds_alternative<event::Goodbye>(event)) End(&line);
  }

  void Dispatch(Time now) {
    Exchange(now, [&] { client_.Dispatch(now); });
    last_dispatch_ = now;
    // All that was taken in has been reported by now.
    Expect(!TakeReported(), "the client did not report all that it took in");
  }

  // Past the background time-out since the last dispatch, the client gives its connection up.
  void KeepAlive(Time now) {
    Line* line = Current();
    Exchange(now, [&] { client_.KeepAlive(now); });
    if (line && !line->isLost && now - last_dispatch_ > background_time_out_) {
      Lost(*line, DisconnectCause::BackgroundTimeOut);
    }
  }

  // One turn of the line: what has arrived is taken in, then a ping goes out when one is due, and a join that was put
  // off goes again when its time has come.
  void Exchange(Time now, const std::function<void()>& exchange) {
    now_ = now;
    Line* line = Current();
    const bool is_welcomed = state_ >= ClientState::Connected;
    const std::optional<Time> last_ping =
        line && !line->pings.empty() ? std::optional(line->pings.back()) : std::nullopt;
    exchange();
    if (!line || !IsCurrent(*line) || line->isLost) return;
    if (is_welcomed && line->hasOpened && (!last_ping || now - *last_ping >= kPingInterval)) {
      Expect(!line->pings.empty() && line->pings.back() == now, "the client did not ping when a ping was due");
    }
    Expect(!resend_ || now < resend_->due, "the client did not ask again to join once the server's wait was over");
    Expect(!line->playersOnline || client_.PlayersOnline() == static_cast<int>(*line->playersOnline),
           "the client does not say how many are online as the last pong did");
    CheckPing(*line);
  }

  // The ping is a mean of the round trips that the clock took; the network time is the server's clock, judged from
  // one of them.
  void CheckPing(const Line& line) const {
    if (!line.quickest) return;
    Expect(client_.Ping() >= *line.quickest && client_.Ping() <= *line.slowest,
           "the ping is outside the round trips that the pongs took");
    const Time error = client_.NetworkTime() - (now_ + line.server.clockAhead);
    Expect(std::chrono::abs(error) <= (*line.slowest + 1ms) / 2, "the network time is not the server's");
  }

  // Only the first answer to a ping that has not been given up on counts.
  void TakePong(Line& line, const event::Pong& pong) {
    line.playersOnline = pong.playersOnline;
    const auto ping = std::ranges::find(line.unanswered, pong.sent);
    if (ping == line.unanswered.end()) return;
    line.unanswered.erase(ping);
    const Time round_trip = now_ - pong.sent;
    line.quickest = std::min(line.quickest.value_or(round_trip), round_trip);
    line.slowest = std::max(line.slowest.value_or(round_trip), round_trip);
  }

  // The loss takes its place behind what was taken in before it, and nothing more is taken from the line.
  void Lost(Line& line, DisconnectCause cause) {
    line.isLost = true;
    inbox_.push_back(event::Goodbye{cause});
  }

  // --- The script's server ---

  // It answers the next request, or the join that waits its turn.
  void Serve() {
    Line* line = Current();
    if (!line || line->isEnded) return;
    if (!line->hasOpened) return Open(line);
    ServerSide& server = line->server;
    if (server.queued && source_.Flag()) return Enter(*line, *std::exchange(server.queued, std::nullopt));
    if (server.answered == line->sent.size()) return;
    std::visit([&](const auto& request) { Answer(*line, request); }, line->sent[server.answered++]);
  }

  void Answer(Line& line, const request::Hello&) {
    if (source_.Below(8) > 0) return Say(line, event::Welcome{});
    Say(line, event::Goodbye{source_.Choice<DisconnectCause>()});
  }
  void Answer(Line& line, const request::JoinLobby&) { Say(line, event::LobbyJoined{}); }
  void Answer(Line& line, const request::SetProperties& request) {
    ServerSide& server = line.server;
    server.properties = request.properties;
    if (!server.room) return;
    Player& you = *server.room->Find(server.you);
    you.properties = request.properties;
    Say(line, event::PropertiesChanged{you});
  }
  void Answer(Line& line, const request::CreateRoom& request) { Join(line, request); }
  void Answer(Line& line, const request::JoinRoom& request) { Join(line, request); }
  void Answer(Line& line, const request::JoinRandomRoom& request) { Join(line, request); }
  void Answer(Line& line, const request::LeaveRoom&) {
    line.server.room.reset();
    line.server.queued.reset();
    Say(line, event::RoomLeft{});
  }
  void Answer(Line& line, const request::SetVisible& request) {
    if (!line.server.room) return Say(line, event::Refused{Refusal::NotInRoom});
    line.server.room->options.visible = request.visible;
    AnnounceChange(line);
  }
  void Answer(Line& line, const request::SetOpen& request) {
    if (!line.server.room) return Say(line, event::Refused{Refusal::NotInRoom});
    line.server.room->options.open = request.open;
    AnnounceChange(line);
  }
  void Answer(Line& line, const request::SetMaster& request) {
    std::optional<RoomInfo>& room = line.server.room;
    if (!room) return Say(line, event::Refused{Refusal::NotInRoom});
    if (room->master != line.server.you) return Say(line, event::Refused{Refusal::NotMaster});
    if (!room->Find(request.actor)) return Say(line, event::Refused{Refusal::NotInRoom});
    room->master = request.actor;
    AnnounceChange(line);
  }
  void Answer(Line& line, const request::Instantiate& request) {
    ServerSide& server = line.server;
    if (!server.room) return Say(line, event::Refused{Refusal::NotInRoom});
    int& objects = server.objects[server.you];
    if (objects == kMostObjects) return Say(line, event::Refused{Refusal::TooManyObjects});
    Say(line, event::Instantiated{server.you * kViewsPerActor + ++objects, request.templateName});
  }
  void Answer(Line& line, const request::Call& request) {
    ServerSide& server = line.server;
    if (!server.room) return Say(line, event::Refused{Refusal::NotInRoom});
    const ViewId view = request.call.view;
    const bool is_own = OwnerOf(view) == server.you && view % kViewsPerActor >= 1 &&
                        view % kViewsPerActor <= server.objects[server.you];
    if (!IsSceneView(view) && !is_own) return Say(line, event::Refused{Refusal::NotYourView});
    if (request.echo) Say(line, event::Called{server.you, request.call});
    if (request.ticket != 0) Say(line, event::Receipt{request.ticket});
  }
  void Answer(Line&, const request::Ping&) {}

  // A join is answered with a room, turned away, put off for the connection's guesses, or put in the queue of its
  // address's.
  void Join(Line& line, const Request& request) {
    ServerSide& server = line.server;
    if (server.room || server.queued) return Say(line, event::JoinFailed{Refusal::NotInLobby});
    switch (source_.Below(5)) {
      case 0: return Say(line, event::JoinFailed{Refusal::TooManyGuesses, Time{1 + source_.Below(20'000)}});
      case 1: {
        server.queued = request;
        return Say(line, event::JoinQueued{});
      }
      default: return Enter(line, request);
    }
  }

  void Enter(Line& line, const Request& request) {
    ServerSide& server = line.server;
    if (source_.Below(3) == 0) return Say(line, event::JoinFailed{source_.Choice<Refusal>()});
    const auto* create = std::get_if<request::CreateRoom>(&request);
    RoomInfo room{std::holds_alternative<request::JoinRandomRoom>(request) ? source_.Name() : NameOf(request),
                  create ? create->options : source_.Options()};
    // Those who are there already, in join order.
    server.lastActor = source_.Below(3);
    server.objects.clear();
    for (int others = create ? 0 : source_.Below(kMaxRoomPlayers); others > 0; --others) {
      server.lastActor += 1 + source_.Below(2);
      room.players.push_back({server.lastActor, source_.Table()});
    }
    server.you = ++server.lastActor;
    room.players.push_back({server.you, server.properties});
    room.master = room.players[source_.Flag() ? 0 : source_.Below(room.players.size())].actor;
    server.room = room;
    Say(line, event::RoomJoined{server.you, room});
  }

  void AnnounceChange(Line& line) {
    Say(line, event::RoomChanged{line.server.room->options, line.server.room->master});
  }

  // What others in the room do, now and then.
  void Happen() {
    Line* line = Current();
    if (!line || line->isEnded || !line->hasOpened) return;
    ServerSide& server = line->server;
    if (!server.room) {
      if (source_.Below(8) == 0) Say(*line, event::Goodbye{DisconnectCause::Idle});
      return;
    }
    RoomInfo& room = *server.room;
    const ActorId someone = room.players[source_.Below(room.players.size())].actor;
    switch (source_.Below(8)) {
      case 0: {
        if (room.players.size() == kMaxRoomPlayers) return;
        room.players.push_back({server.lastActor += 1 + source_.Below(2), source_.Table()});
        return Say(*line, event::PlayerJoined{room.players.back()});
      }
      case 1: {
        if (someone == server.you) return;
        std::erase_if(room.players, [&](const Player& player) { return player.actor == someone; });
        server.objects.erase(someone);
        // The longest-standing takes over from a master who leaves, or, from a server that has it otherwise, anyone.
        if (room.master == someone) {
          room.master = room.players[source_.Flag() ? 0 : source_.Below(room.players.size())].actor;
        }
        return Say(*line, event::PlayerLeft{someone, room.master});
      }
      case 2: {
        Player& changed = *room.Find(someone);
        changed.properties = source_.Table();
        if (someone == server.you) server.properties = changed.properties;
        return Say(*line, event::PropertiesChanged{changed});
      }
      case 3: {
        room.options = source_.Options();
        room.master = someone;
        return AnnounceChange(*line);
      }
      case 4: {
        int& objects = server.objects[someone];
        if (someone == server.you || objects == kMostObjects) return;
        return Say(*line, event::Instantiated{someone * kViewsPerActor + ++objects, source_.Text(8)});
      }
      case 5: return Say(*line, event::Goodbye{source_.Choice<DisconnectCause>()});
      default: {
        if (someone == server.you) return;
        return Say(*line, event::Called{someone, source_.Call()});
      }
    }
  }

  // A pong, mostly by the lane beside the stream: to one of the latest pings, again, or to none.
  void AnswerPing() {
    Line* line = Current();
    if (!line || line->isEnded || !line->hasOpened) return;
    const std::size_t latest = std::min(line->pings.size(), kPingsAnswered);
    const Time sent = latest > 0 && source_.Below(4) > 0 ? line->pings[line->pings.size() - 1 - source_.Below(latest)]
                                                         : source_.When();
    const event::Pong pong{sent, now_ + line->server.clockAhead, source_.Any<std::uint32_t>()};
    Deliver(line, Encode(pong), source_.Below(4) > 0);
  }

  // --- The game ---

  // A request of the game's, as a menu or a handler would make it: it goes out at once, where the state allows it.
  void Act(int depth) {
    if (depth > kDeepestHandlers) return;
    Line* line = Current();
    const bool is_open = line && line->hasOpened && !line->isLost;
    const std::size_t sent = line ? line->sent.size() : 0;
    const ClientState state = client_.State();
    std::optional<Request> expected;
    switch (source_.Below(16)) {
      case 0: return;  // Most handlers make none.
      case 1: {
        const std::size_t lines = lines_.size();
        const bool may_connect = state == ClientState::Disconnected;
        client_.Connect(source_.Version(), now_);
        Expect(lines_.size() == lines + (may_connect ? 1 : 0), "the client connected in another state than none");
        if (may_connect) state_ = ClientState::Connecting;
        return;
      }
      case 2: {
        client_.Disconnect();
        Expect(!line || line->wasClosed, "the client did not hang up");
        return Disconnected();
      }
      case 3: {
        client_.JoinLobby();
        if (state == ClientState::Connected) expected = request::JoinLobby{};
        break;
      }
      case 4: {
        Properties table = source_.Table();
        client_.SetProperties(table);
        if (is_open) expected = request::SetProperties{std::move(table)};
        break;
      }
      case 5: {
        std::string name = source_.Name();
        const RoomOptions options = source_.Options();
        client_.CreateRoom(name, options);
        expected = StartedJoining(state, Joining::Create, request::CreateRoom{std::move(name), options});
        break;
      }
      case 6: {
        std::string name = source_.Name();
        client_.JoinRoom(name);
        // One byte over the limit names no room either.
        name.resize(std::min(name.size(), kMaxNameBytes + 1));
        expected = StartedJoining(state, Joining::Join, request::JoinRoom{std::move(name)});
        break;
      }
      case 7: {
        client_.JoinRandomRoom();
        expected = StartedJoining(state, Joining::Random, request::JoinRandomRoom{});
        break;
      }
      case 8: {
        client_.LeaveRoom();
        if (state == ClientState::Joining || state == ClientState::InRoom) {
          expected = request::LeaveRoom{};
          ++leaves_;
          LeftRoom();
          state_ = ClientState::InLobby;
        }
        break;
      }
      case 9: expected = AskAsMember(state, request::SetVisible{source_.Flag()}); break;
      case 10: expected = AskAsMember(state, request::SetOpen{source_.Flag()}); break;
      case 11: expected = AskAsMember(state, request::SetMaster{source_.Actor()}); break;
      case 12: expected = AskAsMember(state, request::Instantiate{source_.Text(8)}); break;
      default: return Call(depth, line, sent);
    }
    ExpectSent(line, sent, expected);
  }

  // The first of what the client sent from `sent` on is `expected`, and nothing is where nothing is.
  void ExpectSent(const Line* line, std::size_t sent, const std::optional<Request>& expected) const {
    if (!expected || !line || !line->hasOpened || line->isLost) {
      Expect(!line || line->sent.size() == sent, "the client sent a request that the state does not allow");
      return;
    }
    Expect(line->sent.size() > sent && Encode(line->sent[sent]) == Encode(*expected),
           "a request of the game did not go out at once as its request");
  }

  // A request that only a member may make goes out only from a room.
  template <class Member>
  std::optional<Request> AskAsMember(ClientState state, const Member& request) {
    Ask(request);
    return state == ClientState::InRoom ? std::optional<Request>(request) : std::nullopt;
  }
  void Ask(const request::SetVisible& request) { client_.SetRoomVisible(request.visible); }
  void Ask(const request::SetOpen& request) { client_.SetRoomOpen(request.open); }
  void Ask(const request::SetMaster& request) { client_.SetMaster(request.actor); }
  void Ask(const request::Instantiate& request) { client_.Instantiate(request.templateName); }

  // A join goes out only from the lobby.
  std::optional<Request> StartedJoining(ClientState state, Joining how, Request request) {
    if (state != ClientState::InLobby) return std::nullopt;
    state_ = ClientState::Joining;
    joining_ = how;
    join_request_ = Encode(request);
    return request;
  }

  void Call(int depth, Line* line, std::size_t sent) {
    const auto target = source_.Choice<Target>();
    const auto buffering = source_.Choice<Buffering>();
    const RemoteCall call = source_.Call();
    const bool is_in_room = state_ == ClientState::InRoom;
    std::function<void()> receipt;
    auto ticket = std::make_shared<std::uint32_t>(0);
    // A call made once the line is lost goes nowhere, and what the client holds of a receipt for it has no ticket
    // that the model could know a made-up receipt by.
    const bool is_sent = line && line->hasOpened && !line->isLost;
    if (source_.Flag() && (is_sent || !is_in_room)) {
      receipt = [this, depth, ticket, is_done = std::make_shared<bool>(false)] {
        Expect(!std::exchange(*is_done, true), "a receipt came twice");
        Expect(Owed<event::Receipt>("a receipt").ticket == *ticket, "a receipt came for another call");
        Reported(depth);
      };
    }
    const bool has_receipt = static_cast<bool>(receipt);
    // A call to all reaches the sender at once, and so also a handler of the call that it made.
    if (is_in_room && target == Target::All) local_calls_.push_back({depth, call});
    client_.Call(call, target, buffering, std::move(receipt));
    Expect(local_calls_.empty(), "a call to all did not reach its sender at once");
    if (!is_in_room) return ExpectSent(line, sent, std::nullopt);
    if (!is_sent) return;
    const request::Call* request = line->sent.size() > sent ? std::get_if<request::Call>(&line->sent[sent]) : nullptr;
    Expect(request && Same(request->call, call) && request->echo == (target == Target::AllInOrder) &&
               request->buffering == buffering && (request->ticket != 0) == has_receipt,
           "a call of the game did not go out at once as its request");
    if (has_receipt) {
      *ticket = request->ticket;
      receipts_.insert(request->ticket);
    }
  }

  // Nothing that was taken in is reported any more.
  void Disconnected() {
    LeftRoom();
    leaves_ = 0;
    inbox_.clear();
    state_ = ClientState::Disconnected;
  }

  // All that ends with leaving a room, or with a new one.
  void LeftRoom() {
    room_ = {};
    you_ = 0;
    objects_.clear();
    reported_objects_.clear();
    destroyed_.clear();
    receipts_.clear();
    joining_.reset();
    resend_.reset();
  }

  // --- The model of the client ---

  // The next that the client must report: an object of a player who left, or the next event of those that it took in
  // that it reports, when those before are applied that it reports nothing of.
  std::optional<Report> TakeReported() {
    if (!destroyed_.empty()) {
      const ViewId view = destroyed_.front();
      destroyed_.pop_front();
      std::erase(objects_, view);
      return Destroyed{view};
    }
    while (!inbox_.empty()) {
      Event event = std::move(inbox_.front());
      inbox_.pop_front();
      if (std::holds_alternative<event::Goodbye>(event)) {
        was_welcomed_ = state_ > ClientState::Connecting;
        Disconnected();
        return event;
      }
      // What comes before the answer to a leave is about the room that was left.
      if (leaves_ > 0) {
        if (std::holds_alternative<event::RoomLeft>(event)) --leaves_;
        continue;
      }
      if (Takes(event)) return event;
    }
    return std::nullopt;
  }

  // The next report that the client owes, which the one that it makes, of `what`, must be.
  const Report& Owed(std::string_view what) {
    std::optional<Report> owed = TakeReported();
    if (!owed) Fail("the client reported " + std::string(what) + " that it did not take in");
    return last_report_ = std::move(*owed);
  }
  template <class Wanted>
  const Wanted& Owed(std::string_view what) {
    const Wanted* wanted = As<Wanted>(Owed(what));
    if (!wanted) Fail("the client reported " + std::string(what) + " in the place of " + WhatIsOwed(last_report_));
    return *wanted;
  }

  // Applies an event as the client must, by its state; true when the client reports it.
  bool Takes(const Event& event) {
    if (std::holds_alternative<event::Welcome>(event)) return Becomes(ClientState::Connecting, ClientState::Connected);
    if (std::holds_alternative<event::LobbyJoined>(event)) return Becomes(ClientState::Connected, ClientState::InLobby);
    if (const auto* joined = std::get_if<event::RoomJoined>(&event)) {
      if (state_ != ClientState::Joining) return false;
      LeftRoom();
      state_ = ClientState::InRoom;
      you_ = joined->you;
      room_ = {joined->room.name, joined->room.options, joined->room.master};
      // A server that names a player twice, or more than a room holds, is not followed.
      for (const Player& player : joined->room.players) {
        if (!room_.Find(player.actor) && room_.players.size() < kMaxRoomPlayers) room_.players.push_back(player);
      }
      return true;
    }
    if (const auto* failed = std::get_if<event::JoinFailed>(&event)) {
      if (state_ != ClientState::Joining) return false;
      if (failed->reason == Refusal::TooManyGuesses && failed->retryAfter > Time{}) {
        resend_ = {now_ + std::min(failed->retryAfter, kLongestJoinDelay), join_request_};
        return true;
      }
      state_ = ClientState::InLobby;
      resend_.reset();
      return true;
    }
    if (std::holds_alternative<event::JoinQueued>(event)) return state_ == ClientState::Joining;
    if (state_ != ClientState::InRoom || std::holds_alternative<event::RoomLeft>(event)) return false;
    return std::visit([&](const auto& what) { return TakesInRoom(what); }, event);
  }

  bool Becomes(ClientState from, ClientState to) {
    if (state_ != from) return false;
    state_ = to;
    return true;
  }

  bool TakesInRoom(const event::PlayerJoined& joined) {
    if (room_.Find(joined.player.actor) || room_.players.size() >= kMaxRoomPlayers) return false;
    room_.players.push_back(joined.player);
    return true;
  }
  bool TakesInRoom(const event::PlayerLeft& left) {
    if (!room_.Find(left.actor) || left.actor == you_) return false;
    leaver_ = *room_.Find(left.actor);
    std::erase_if(room_.players, [&](const Player& player) { return player.actor == left.actor; });
    room_.master = left.master;
    // Then each of their objects goes, in the order they were made.
    for (const ViewId view : objects_) {
      if (OwnerOf(view) == left.actor) destroyed_.push_back(view);
    }
    return true;
  }
  bool TakesInRoom(const event::PropertiesChanged& changed) {
    Player* player = room_.Find(changed.player.actor);
    if (!player) return false;
    *player = changed.player;
    return true;
  }
  bool TakesInRoom(const event::RoomChanged& changed) {
    room_.options = changed.options;
    room_.master = changed.master;
    return false;
  }
  // The scene's views are not the room's to make or destroy.
  bool TakesInRoom(const event::Instantiated& made) {
    if (made.view < kViewsPerActor || !room_.Find(OwnerOf(made.view)) || std::ranges::count(objects_, made.view) > 0) {
      return false;
    }
    objects_.push_back(made.view);
    return true;
  }
  bool TakesInRoom(const event::Receipt& receipt) { return receipts_.erase(receipt.ticket) > 0; }
  bool TakesInRoom(const event::Called&) { return true; }
  bool TakesInRoom(const event::Refused&) { return true; }
  template <class Other>
  bool TakesInRoom(const Other&) {
    return false;
  }

  // The client's state, room and objects are the model's.
  void CheckFollows() const {
    Expect(client_.State() == state_, "the client is in another state than it was led into");
    const RoomInfo& room = client_.Room();
    if (state_ != ClientState::InRoom) {
      Expect(room.players.empty() && room.name.empty() && client_.LocalActor() == 0 && !client_.IsMaster(),
             "the client knows of a room while it is in none");
      return;
    }
    Expect(client_.LocalActor() == you_, "the client is another actor than the server made it");
    Expect(room.name == room_.name && Same(room.options, room_.options), "the client's room is not the server's");
    Expect(room.master == room_.master, "the client's master is not the server's");
    Expect(Same(room.players, room_.players), "the client's players are not the server's");
    Expect(client_.IsMaster() == (room_.master == you_), "the client does not know whether it is the master");
    Expect(reported_objects_ == std::set<ViewId>(objects_.begin(), objects_.end()),
           "the client's objects are not the room's");
  }

  // Every report is checked, and may lead to a request.
  void Reported(int depth) {
    CheckFollows();
    Act(depth + 1);
    CheckFollows();
  }

  void OnConnected() override {
    Owed<event::Welcome>("a welcome");
    Reported(0);
  }
  void OnConnectFailed(DisconnectCause cause) override { Ended(cause, false); }
  void OnConnectionLost(DisconnectCause cause) override { Ended(cause, true); }
  void Ended(DisconnectCause cause, bool is_lost) {
    const auto& goodbye = Owed<event::Goodbye>("a lost connection");
    Expect(goodbye.cause == cause, "a connection ended for another cause than what ended it");
    Expect(is_lost == was_welcomed_, "a connection that was welcomed failed, or one that was not was lost");
    Reported(0);
  }
  void OnLobbyJoined() override {
    Owed<event::LobbyJoined>("the lobby");
    Reported(0);
  }
  void OnRoomJoined() override {
    Owed<event::RoomJoined>("a room joined");
    Reported(0);
  }
  void JoinFailed(Joining how, Refusal reason) {
    const Joining asked = joining_.value_or(how);
    const auto& failed = Owed<event::JoinFailed>("a failed join");
    Expect(failed.reason == reason, "a join failed for another reason than the server's");
    Expect(asked == how, "a join failed as another kind than it was asked");
    joining_.reset();
    Reported(0);
  }
  void OnCreateFailed(Refusal reason) override { JoinFailed(Joining::Create, reason); }
  void OnJoinFailed(Refusal reason) override { JoinFailed(Joining::Join, reason); }
  void OnRandomJoinFailed(Refusal reason) override { JoinFailed(Joining::Random, reason); }
  void OnJoinDelayed(PutOff put_off) override {
    const Report& owed = Owed("a join put off");
    const bool is_queued = As<event::JoinQueued>(owed);
    Expect(is_queued || As<event::JoinFailed>(owed), "a join was put off that the server did not put off");
    Expect((put_off == PutOff::ThisAddress) == is_queued, "a join was put off for another reason than the server's");
    Reported(0);
  }
  void OnRefused(Refusal reason) override {
    Expect(Owed<event::Refused>("a refusal").reason == reason,
           "a refusal was reported for another reason than the server's");
    Reported(0);
  }
  void OnPlayerJoined(const Player& player) override {
    Expect(Same(Owed<event::PlayerJoined>("a newcomer").player, player),
           "a player joined other than the server brought");
    Reported(0);
  }
  void OnPlayerLeft(const Player& player) override {
    const auto& left = Owed<event::PlayerLeft>("a leaver");
    Expect(left.actor == player.actor && Same(leaver_, player), "a player left other than the server took");
    Reported(0);
  }
  void OnPropertiesChanged(const Player& player) override {
    Expect(Same(Owed<event::PropertiesChanged>("new properties").player, player),
           "properties changed other than the server changed them");
    Reported(0);
  }
  void OnObjectCreated(ViewId view, const std::string& template_name) override {
    const auto& made = Owed<event::Instantiated>("a new object");
    Expect(made.view == view && made.templateName == template_name, "an object was made other than the server made");
    Expect(reported_objects_.insert(view).second, "an object was made twice");
    Reported(0);
  }
  void OnObjectDestroyed(ViewId view) override {
    Expect(Owed<Destroyed>("a leaver's object").view == view, "a leaver's objects were destroyed out of their order");
    Expect(reported_objects_.erase(view) == 1, "an object was destroyed that had not been made, or twice");
    Reported(0);
  }
  void OnCall(ActorId sender, const RemoteCall& call) override {
    if (!local_calls_.empty()) {
      const auto [depth, local] = local_calls_.back();
      local_calls_.pop_back();
      Expect(sender == you_ && Same(call, local), "a call to all reached its sender as another");
      return Reported(depth);
    }
    const auto& called = Owed<event::Called>("a call");
    Expect(called.sender == sender && Same(called.call, call), "a call came other than the server sent it");
    Reported(0);
  }

  Source& source_;
  std::vector<std::shared_ptr<Line>> lines_;
  RoomClient client_;
  Time now_ = 1h;
  Time last_dispatch_ = 1h;
  Time background_time_out_ = 60s;

  // The model: the state that the client was led into, and its room.
  ClientState state_ = ClientState::Disconnected;
  bool was_welcomed_ = false;
  std::deque<Event> inbox_;  // What the client has taken in and not reported yet.
  RoomInfo room_;
  ActorId you_ = 0;
  std::vector<ViewId> objects_;        // In the order they were made.
  std::set<ViewId> reported_objects_;  // As the reports have it.
  std::deque<ViewId> destroyed_;       // Of a player who left, still to be reported.
  Player leaver_;
  std::set<std::uint32_t> receipts_;  // The tickets of the calls of the room that wait for their receipts.
  std::set<std::uint32_t> tickets_;
  int leaves_ = 0;  // Not answered yet.
  std::optional<Joining> joining_;
  Bytes join_request_;
  std::optional<Resend> resend_;
  std::vector<std::pair<int, RemoteCall>> local_calls_;  // Calls to all that reach the sender now, and their depth.
  Report last_report_;
};

std::vector<TransportEvent> ScriptedConnection::Poll() {
  std::vector<TransportEvent> arrived = std::exchange(line_->arrivals, {});
  game_.Polled(*line_, arrived);
  for (const TransportEvent& event : arrived) line_->hasOpened |= event.kind == Kind::Opened;
  return arrived;
}

void ScriptedConnection::Send(const Bytes& message) {
  Check();
  game_.Sent(*line_, message);
}

void ScriptedConnection::SendUnreliable(const Bytes& message) {
  Check();
  game_.SentUnreliably(*line_, message);
}

}  // namespace
}  // namespace quillory::net::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  quillory::net::fuzz::Source source(bytes);
  quillory::net::fuzz::Game(source).Run();
  return 0;
}
