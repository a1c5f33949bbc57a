// The room client, fed by a scripted connection with events in any order and any state, and with garbage, while the
// game makes requests of its own and from inside the client's reports, as the game's handlers do: they leave, hang up,
// call, join and connect again. It holds the client to what it promises:
// - it sends nothing before its connection opens or after it closes it, and every message is exactly one request,
//   the first a hello;
// - a room's players are never one actor twice nor more than a room may hold, and outside a room it knows none;
// - it reports only what fits the state it says it is in: a player who joined is in the room, one who left is not, an
//   object is destroyed once and only after it was made, and nothing of a room comes after leaving it;
// - a receipt comes once, and only in the room whose call it answers.
// The wire format is held to its round trip as well: see CheckExact and CheckRoundTrip.
#include <algorithm>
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

// One connection that the client made, and what it has sent on it.
struct Line {
  std::vector<TransportEvent> arrivals;
  bool hasOpened = false;  // The client has been told.
  bool isOpening = false;  // The opening is on its way.
  bool isEnded = false;    // The transport has closed it, or will tell the client so at its next poll.
  bool wasClosed = false;  // The client closed it.
  int sent = 0;
};

class ScriptedConnection final : public Connection {
 public:
  explicit ScriptedConnection(std::shared_ptr<Line> line) : line_(std::move(line)) {}

  std::vector<TransportEvent> Poll() override {
    std::vector<TransportEvent> arrived = std::exchange(line_->arrivals, {});
    for (const TransportEvent& event : arrived) line_->hasOpened |= event.kind == Kind::Opened;
    return arrived;
  }

  void Send(const Bytes& message) override {
    Expect(line_->hasOpened, "the client sent before its connection opened");
    Expect(!line_->wasClosed, "the client sent on a connection that it had closed");
    const std::optional<Request> request = DecodeRequest(message);
    Expect(request.has_value(), "the client sent what is no request");
    Expect(std::holds_alternative<request::Hello>(*request) == (line_->sent++ == 0),
           "the client's first message, and only that, is a hello");
  }

  void Close() override { line_->wasClosed = true; }

 private:
  std::shared_ptr<Line> line_;
};

class Game final : public RoomObserver {
 public:
  explicit Game(Source& source) : source_(source), client_([this] { return Connect(); }, *this) {}

  void Run() {
    for (int step = 0; step < kMostSteps && !source_.IsSpent(); ++step) {
      Step();
      CheckState();
    }
  }

 private:
  enum class Joining { Create, Join, Random };

  std::unique_ptr<Connection> Connect() {
    lines_.push_back(std::make_shared<Line>());
    return std::make_unique<ScriptedConnection>(lines_.back());
  }

  void Step() {
    switch (source_.Below(12)) {
      case 0: return Open(AnyLine());
      case 1: return End(AnyLine());
      case 2: return Deliver(AnyLine(), source_.Raw(64));
      case 3: return client_.Dispatch(now_ += Time{source_.Below(1500)});
      case 4: return client_.KeepAlive(now_ += Time{source_.Below(1500)});
      case 5: {
        // Just past the silence, or the background time-out, before the next dispatch.
        const Time leaps[] = {RoomClient::kSilenceLimit + 1ms, 61s};
        now_ += leaps[source_.Below(2)];
        return source_.Flag() ? client_.Dispatch(now_) : client_.KeepAlive(now_);
      }
      case 6:
      case 7: return Act(0);
      case 8: return Answer();
      case 9: {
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
  void Deliver(Line* line, Bytes message) {
    CheckRoundTrip<Event>(message, &DecodeEvent);
    CheckRoundTrip<Request>(message, &DecodeRequest);
    Open(line);
    if (!line || line->isEnded) return;
    line->arrivals.push_back({.kind = Kind::Message, .message = std::move(message)});
  }

  // What a server would say next, so that a short input gets far: a welcome, the lobby, a room.
  void Answer() {
    switch (client_.State()) {
      case ClientState::Disconnected:
      case ClientState::InLobby: return Act(0);
      case ClientState::Connecting: return Deliver(lines_.back().get(), Encode(event::Welcome{}));
      case ClientState::Connected: return Deliver(lines_.back().get(), Encode(event::LobbyJoined{}));
      case ClientState::Joining:
      case ClientState::InRoom: {
        event::RoomJoined joined;
        Fill(joined, source_);
        return Deliver(lines_.back().get(), Encode(joined));
      }
    }
  }

  // A request of the game's, as a menu or a handler would make it.
  void Act(int depth) {
    if (depth > kDeepestHandlers) return;
    switch (source_.Below(16)) {
      case 0: return;  // Most handlers make none.
      case 1: return client_.Connect(source_.Version(), now_);
      case 2: return Leave(&RoomClient::Disconnect);
      case 3: return client_.JoinLobby();
      case 4: return client_.SetProperties(source_.Table());
      case 5: return Join(Joining::Create, [&] { client_.CreateRoom(source_.Name(), source_.Options()); });
      case 6: return Join(Joining::Join, [&] { client_.JoinRoom(source_.Name()); });
      case 7: return Join(Joining::Random, [&] { client_.JoinRandomRoom(); });
      case 8: return Leave(&RoomClient::LeaveRoom);
      case 9: return client_.SetRoomVisible(source_.Flag());
      case 10: return client_.SetRoomOpen(source_.Flag());
      case 11: return client_.SetMaster(source_.Actor());
      case 12: return client_.Instantiate(source_.Text(8));
      default: return Call(depth);
    }
  }

  void Join(Joining how, const std::function<void()>& request) {
    const bool may_join = client_.State() == ClientState::InLobby;
    request();
    if (may_join) joining_ = how;
  }

  // Whatever the client knew of its room is gone, and nothing more of it is reported.
  void Leave(void (RoomClient::*leave)()) {
    (client_.*leave)();
    joining_.reset();
    LeftRoom();
  }

  void LeftRoom() {
    ++membership_;
    objects_.clear();
  }

  void Call(int depth) {
    const auto target = source_.Choice<Target>();
    const auto buffering = source_.Choice<Buffering>();
    std::function<void()> receipt;
    if (source_.Flag()) {
      receipt = [this, depth, membership = membership_, is_done = std::make_shared<bool>(false)] {
        Expect(!std::exchange(*is_done, true), "a receipt came twice");
        Expect(membership == membership_ && client_.InRoom(), "a receipt came outside the room of its call");
        Report(depth);
      };
    }
    // A call to all reaches the sender at once, and so also a handler of the call that it made.
    call_depth_ = depth;
    client_.Call(source_.Call(), target, buffering, std::move(receipt));
  }

  // What the client knows holds together, whatever it has been told.
  void CheckState() const {
    const RoomInfo& room = client_.Room();
    std::set<ActorId> actors;
    for (const Player& player : room.players) actors.insert(player.actor);
    Expect(actors.size() == room.players.size(), "a room's players hold one actor twice");
    Expect(room.players.size() <= kMaxRoomPlayers, "a room holds more players than any may");
    if (!client_.InRoom()) {
      Expect(room.players.empty() && room.name.empty() && client_.LocalActor() == 0,
             "the client knows of a room while it is in none");
      Expect(!client_.IsMaster(), "the client is the master of no room");
    }
    Expect(client_.Ping() >= Time{}, "the ping is less than nothing");
  }

  // Every report is checked, and may lead to a request.
  void Report(int depth) {
    CheckState();
    Act(depth + 1);
    CheckState();
  }
  void Expect(bool holds, std::string_view what) const { fuzz::Expect(holds, what); }
  void ExpectState(ClientState state, std::string_view what) const { Expect(client_.State() == state, what); }

  void OnConnected() override {
    ExpectState(ClientState::Connected, "a connection was reported in another state");
    Report(0);
  }
  void OnConnectFailed(DisconnectCause) override {
    ExpectState(ClientState::Disconnected, "a failed connection was reported while connected");
    joining_.reset();
    LeftRoom();
    Report(0);
  }
  void OnConnectionLost(DisconnectCause) override {
    ExpectState(ClientState::Disconnected, "a lost connection was reported while connected");
    joining_.reset();
    LeftRoom();
    Report(0);
  }
  void OnLobbyJoined() override {
    ExpectState(ClientState::InLobby, "the lobby was reported in another state");
    Report(0);
  }
  void OnRoomJoined() override {
    ExpectState(ClientState::InRoom, "a room was reported joined in another state");
    Expect(joining_.has_value(), "a room was joined that nobody asked for");
    joining_.reset();
    LeftRoom();
    Report(0);
  }
  void JoinFailed(Joining how) {
    ExpectState(ClientState::InLobby, "a failed join did not lead back to the lobby");
    Expect(joining_ == how, "a join failed that was not asked for, or as another kind");
    joining_.reset();
    Report(0);
  }
  void OnCreateFailed(Refusal) override { JoinFailed(Joining::Create); }
  void OnJoinFailed(Refusal) override { JoinFailed(Joining::Join); }
  void OnRandomJoinFailed(Refusal) override { JoinFailed(Joining::Random); }
  void OnJoinDelayed(PutOff) override {
    ExpectState(ClientState::Joining, "a join was put off while none was under way");
    Report(0);
  }
  void OnRefused(Refusal) override {
    ExpectState(ClientState::InRoom, "a refusal was reported outside a room");
    Report(0);
  }
  void OnPlayerJoined(const Player& player) override {
    ExpectState(ClientState::InRoom, "a player joined outside a room");
    Expect(client_.Room().Find(player.actor), "a player who joined is not in the room");
    Report(0);
  }
  void OnPlayerLeft(const Player& player) override {
    ExpectState(ClientState::InRoom, "a player left outside a room");
    Expect(!client_.Room().Find(player.actor), "a player who left is still in the room");
    Expect(player.actor != client_.LocalActor(), "the client was told that it left");
    Report(0);
  }
  void OnPropertiesChanged(const Player& player) override {
    ExpectState(ClientState::InRoom, "properties changed outside a room");
    const Player* found = client_.Room().Find(player.actor);
    Expect(found && found->properties == player.properties, "the room holds other properties than reported");
    Report(0);
  }
  void OnObjectCreated(ViewId view, const std::string&) override {
    ExpectState(ClientState::InRoom, "an object was made outside a room");
    Expect(client_.Room().Find(OwnerOf(view)), "an object was made for somebody who is not in the room");
    Expect(objects_.insert(view).second, "an object was made twice");
    Report(0);
  }
  void OnObjectDestroyed(ViewId view) override {
    ExpectState(ClientState::InRoom, "an object was destroyed outside a room");
    Expect(objects_.erase(view) == 1, "an object was destroyed that had not been made, or twice");
    Expect(!client_.Room().Find(OwnerOf(view)), "an object was destroyed whose owner is in the room");
    Report(0);
  }
  void OnCall(ActorId, const RemoteCall&) override {
    ExpectState(ClientState::InRoom, "a call came outside a room");
    Report(std::exchange(call_depth_, 0));
  }

  Source& source_;
  std::vector<std::shared_ptr<Line>> lines_;
  RoomClient client_;
  Time now_ = 1h;
  std::optional<Joining> joining_;
  int membership_ = 0;  // Rises at every join and every leave.
  std::set<ViewId> objects_;
  int call_depth_ = 0;
};

}  // namespace
}  // namespace quillory::net::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  quillory::net::fuzz::Source source(bytes);
  quillory::net::fuzz::Game(source).Run();
  return 0;
}
