/*
 * Keeps one connection to the room server and turns what arrives on it into state changes and
 * observer calls. Dispatch and KeepAlive both run Exchange, which polls the connection and queues
 * decoded events in inbox_, but only Dispatch takes them out, passing each through IsExpected to
 * the matching Apply. Requests check state_ and are encoded and sent at once. A lost connection is
 * queued too, as a Goodbye, so state_ stays as it was until Dispatch reaches it. Time comes from
 * the caller, and now_ holds the latest value given to Connect, Dispatch or KeepAlive.
 */
#include "net/room_client.h"

#include <algorithm>

namespace quillory::net {
namespace {

// In the background the inbox fills for minutes, at a pace that the room's other members set.
constexpr std::size_t kMaxInboxBytes = 1024 * 1024;
// However long a server asks it to wait before it asks again to join, so that a confused one cannot hold it for good.
constexpr Time kLongestJoinDelay = std::chrono::seconds(10);

template <class... Kinds>
bool Is(const Event& event) {
  return (std::holds_alternative<Kinds>(event) || ...);
}

}  // namespace

const char* NameOf(ClientState state) {
  // Indexed by the enum's value, so the names must keep the order of ClientState and grow with it.
  constexpr const char* kNames[] = {"Disconnected", "Connecting", "Connected", "InLobby", "Joining", "InRoom"};
  return kNames[static_cast<int>(state)];
}

RoomClient::RoomClient(Connector connector, RoomObserver& observer)
    : connector_(std::move(connector)), observer_(observer) {}

void RoomClient::Dispatch(Time now) {
  Exchange(now);
  last_dispatch_ = now;
  while (!inbox_.empty()) {
    // Moved out and popped before it is applied, because a handler may disconnect, which clears
    // the inbox while the event is still in use.
    const Event event = std::move(inbox_.front());
    inbox_.pop_front();
    // Judged only now, since the events before it and their handlers may have changed the state.
    if (IsExpected(event)) std::visit([this](const auto& what) { Apply(what); }, event);
  }
}

void RoomClient::KeepAlive(Time now) {
  Exchange(now);
  // Exchange may have lost the connection already, and a second Lose would queue a second Goodbye.
  if (connection_ && now - last_dispatch_ > background_time_out_) Lose(DisconnectCause::BackgroundTimeOut);
}

// --- Requests ---

void RoomClient::Connect(std::string game_version, Time now) {
  if (state_ != ClientState::Disconnected) return;
  state_ = ClientState::Connecting;
  game_version_ = std::move(game_version);
  // The silence limit runs from here, so it also bounds the wait for the line to open: with
  // nothing heard for over 10 seconds, Exchange reports Unreachable.
  now_ = last_heard_ = last_dispatch_ = now;
  lost_at_.reset();
  clock_ = {};
  connection_ = connector_();
}

void RoomClient::Disconnect() { Reset(); }

// Shared by Disconnect and a dispatched Goodbye. It keeps lost_at_, so Ping goes on rising after a
// loss, and partings_, so closed connections can finish.
void RoomClient::Reset() {
  HangUp();
  state_ = ClientState::Disconnected;
  inbox_.clear();
  membership_ = {};
  // No confirmation can come from the old connection, and a count left over would make IsExpected
  // drop the next one's Welcome.
  unconfirmed_leaves_ = 0;
  join_request_.reset();
  join_again_at_.reset();
}

void RoomClient::JoinLobby() {
  if (state_ == ClientState::Connected) Send(request::JoinLobby{});
}

void RoomClient::SetProperties(Properties properties) { Send(request::SetProperties{std::move(properties)}); }

void RoomClient::CreateRoom(std::string name, RoomOptions options) {
  StartJoining(request::CreateRoom{std::move(name), options}, &RoomObserver::OnCreateFailed);
}

void RoomClient::JoinRoom(std::string name) {
  // The name may come from a link. One byte over the limit names no room either, and still fits a message.
  name.resize(std::min(name.size(), kMaxNameBytes + 1));
  StartJoining(request::JoinRoom{std::move(name)}, &RoomObserver::OnJoinFailed);
}

void RoomClient::JoinRandomRoom() { StartJoining(request::JoinRandomRoom{}, &RoomObserver::OnRandomJoinFailed); }

// Keeps a copy of the request, so that Exchange can send it again after a delay, and the handler
// that a final JoinFailed is to call, since that event does not say which kind of request failed.
void RoomClient::StartJoining(const Request& request, FailureHandler on_failure) {
  if (state_ != ClientState::InLobby) return;
  state_ = ClientState::Joining;
  on_join_failure_ = on_failure;
  join_request_ = request;
  Send(request);
}

void RoomClient::LeaveRoom() {
  if (state_ != ClientState::Joining && !InRoom()) return;
  join_request_.reset();
  join_again_at_.reset();
  state_ = ClientState::InLobby;
  membership_ = {};
  // The server answers each LeaveRoom with one RoomLeft, and until all have come IsExpected drops
  // the rest. Leave room A, join B and leave B at once, and the count is 2: B's RoomJoined,
  // arriving between the two answers, is ignored.
  ++unconfirmed_leaves_;
  Send(request::LeaveRoom{});
}

void RoomClient::SetRoomVisible(bool visible) { SendInRoom(request::SetVisible{visible}); }
void RoomClient::SetRoomOpen(bool open) { SendInRoom(request::SetOpen{open}); }
void RoomClient::SetMaster(ActorId actor) { SendInRoom(request::SetMaster{actor}); }
void RoomClient::Instantiate(std::string template_name) { SendInRoom(request::Instantiate{std::move(template_name)}); }

void RoomClient::Call(RemoteCall call, Target target, Buffering buffering, std::function<void()> receipt) {
  if (!InRoom()) return;
  // Ticket 0 means that no receipt is wanted. The counter runs on across rooms, so a late ticket
  // does not match a receipt of a newer room.
  const std::uint32_t ticket = receipt ? ++last_ticket_ : 0;
  if (receipt) membership_.receipts.emplace(ticket, std::move(receipt));
  Send(request::Call{call, target == Target::AllInOrder, buffering, ticket});
  // With Target::All the caller hears its own call here at once, without waiting for the server.
  if (target == Target::All) observer_.OnCall(LocalActor(), call);
}

// --- The line ---

void RoomClient::Exchange(Time now) {
  now_ = now;
  // Whatever a closed connection still brings is discarded; it is destroyed once Closed is the
  // last event polled or its deadline has passed.
  std::erase_if(partings_, [now](const Parting& parting) {
    const std::vector<TransportEvent> events = parting.connection->Poll();
    return now > parting.deadline || (!events.empty() && events.back().kind == TransportEvent::Kind::Closed);
  });
  if (!connection_) return;
  answers_.clear();
  for (const TransportEvent& event : connection_->Poll()) {
    Receive(event);
    // Receive may have lost the connection, and the rest of the batch is then ignored.
    if (!connection_) return;
  }
  clock_.NoteAnswers(answers_, now);
  if (now - last_heard_ > kSilenceLimit)
    return Lose(is_open_ ? DisconnectCause::Silence : DisconnectCause::Unreachable);
  // Not before the welcome: a ping may overtake the hello, which has to come first.
  if (is_open_ && IsConnected() && clock_.IsPingDue(now)) SendPing();
  if (join_again_at_ && now >= *join_again_at_ && join_request_) {
    // Cleared first so that the request goes out once; another JoinFailed with a wait sets it
    // again.
    join_again_at_.reset();
    Send(*join_request_);
  }
}

void RoomClient::Receive(const TransportEvent& arrival) {
  last_heard_ = now_;
  if (arrival.kind == TransportEvent::Kind::Closed) {
    return Lose(is_open_ ? DisconnectCause::Closed : DisconnectCause::Unreachable);
  }
  if (arrival.kind == TransportEvent::Kind::Opened) {
    is_open_ = true;
    // Send drops everything until is_open_ is set, so the hello is the first message on the line.
    return Send(request::Hello{.gameVersion = game_version_});
  }
  std::optional<Event> event = DecodeEvent(arrival.message);
  if (arrival.isUnreliable) {
    // Only pongs come that way, and one that is garbled or repeated is as good as lost.
    const auto* pong = event ? std::get_if<event::Pong>(&*event) : nullptr;
    if (pong) TakePong(*pong);
    return;
  }
  if (!event) {
    Lose(DisconnectCause::BadMessage);
  } else if (const auto* goodbye = std::get_if<event::Goodbye>(&*event)) {
    Lose(goodbye->cause);
  } else if (const auto* pong = std::get_if<event::Pong>(&*event)) {
    TakePong(*pong);
  } else {
    // The total does not shrink as events are taken out, but starts again once the inbox is empty.
    // Adding sizeof(Event) makes tiny messages count for the memory they occupy.
    inbox_bytes_ = (inbox_.empty() ? 0 : inbox_bytes_) + sizeof(Event) + arrival.message.size();
    if (inbox_bytes_ > kMaxInboxBytes) return Lose(DisconnectCause::TooFast);
    inbox_.push_back(std::move(*event));
  }
}

void RoomClient::TakePong(const event::Pong& pong) {
  answers_.push_back({pong.sent, pong.serverTime});
  players_online_ = static_cast<int>(pong.playersOnline);
}

void RoomClient::SendPing() {
  clock_.NotePing(now_);
  if (is_open_) connection_->SendUnreliable(Encode(request::Ping{now_}));
}

void RoomClient::Send(const Request& request) {
  if (is_open_) connection_->Send(Encode(request));
}

void RoomClient::SendInRoom(const Request& request) {
  if (InRoom()) Send(request);
}

void RoomClient::HangUp() {
  // Send checks only is_open_ before it uses connection_, so the flag must fall before the pointer
  // is moved away. A second call, as when Reset follows Lose, finds no connection and does
  // nothing.
  is_open_ = false;
  if (!connection_) return;
  connection_->Close();
  partings_.push_back({std::move(connection_), now_ + kSilenceLimit});
}

// The loss takes its place behind what has already arrived.
void RoomClient::Lose(DisconnectCause cause) {
  HangUp();
  lost_at_ = now_;
  inbox_.push_back(event::Goodbye{cause});
}

// --- Events ---

bool RoomClient::IsExpected(const Event& event) const {
  // Goodbye comes before the check for pending leaves, which would otherwise swallow the loss of
  // the connection.
  if (Is<event::Goodbye>(event)) return true;
  if (unconfirmed_leaves_ > 0) return Is<event::RoomLeft>(event);
  if (Is<event::Welcome>(event)) return state_ == ClientState::Connecting;
  if (Is<event::LobbyJoined>(event)) return state_ == ClientState::Connected;
  if (Is<event::RoomJoined, event::JoinFailed, event::JoinQueued>(event)) return state_ == ClientState::Joining;
  // A RoomLeft that no leave is waiting for is dropped, which keeps the count from falling below
  // zero.
  return InRoom() && !Is<event::RoomLeft>(event);
}

void RoomClient::Apply(const event::Goodbye& event) {
  // Read before Reset, which makes the state Disconnected. Reset in turn comes before the report,
  // so that a handler may call Connect straight away.
  const bool was_connected = IsConnected();
  Reset();
  if (was_connected) {
    observer_.OnConnectionLost(event.cause);
  } else {
    observer_.OnConnectFailed(event.cause);
  }
}

void RoomClient::Apply(const event::Welcome&) {
  state_ = ClientState::Connected;
  observer_.OnConnected();
}

void RoomClient::Apply(const event::LobbyJoined&) {
  state_ = ClientState::InLobby;
  observer_.OnLobbyJoined();
}

void RoomClient::Apply(const event::RoomJoined& event) {
  state_ = ClientState::InRoom;
  join_request_.reset();
  membership_ = {{event.room.name, event.room.options, event.room.master}, event.you};
  // As for a player who joins later, a server that names one twice, or more than a room holds, is not followed.
  for (const Player& player : event.room.players) {
    if (!Room().Find(player.actor) && Room().players.size() < kMaxRoomPlayers) {
      membership_.room.players.push_back(player);
    }
  }
  observer_.OnRoomJoined();
}

void RoomClient::Apply(const event::JoinFailed& event) {
  if (event.reason == Refusal::TooManyGuesses && event.retryAfter > Time{}) {
    // A wait of 3 seconds is kept, while one of 30 becomes 10. The state stays Joining and the
    // request is kept for Exchange to repeat.
    join_again_at_ = now_ + std::min(event.retryAfter, kLongestJoinDelay);
    return observer_.OnJoinDelayed(PutOff::ThisConnection);
  }
  // Set before the handler runs, so that it can start another join at once.
  state_ = ClientState::InLobby;
  join_request_.reset();
  (observer_.*on_join_failure_)(event.reason);
}

void RoomClient::Apply(const event::RoomLeft&) { --unconfirmed_leaves_; }

void RoomClient::Apply(const event::Refused& event) { observer_.OnRefused(event.reason); }

void RoomClient::Apply(const event::PlayerJoined& event) {
  if (Room().Find(event.player.actor) || Room().players.size() >= kMaxRoomPlayers) return;
  membership_.room.players.push_back(event.player);
  observer_.OnPlayerJoined(event.player);
}

void RoomClient::Apply(const event::PlayerLeft& event) {
  const Player* found = Room().Find(event.actor);
  if (!found || event.actor == LocalActor()) return;
  // A copy, because the erase below invalidates the pointer into the list.
  const Player leaver = *found;
  std::erase_if(membership_.room.players, [&](const Player& player) { return player.actor == leaver.actor; });
  membership_.room.master = event.master;
  observer_.OnPlayerLeft(leaver);

  // Any of these handlers may leave the room, which empties the list.
  for (const ViewId view : std::vector(membership_.objects)) {
    // The loop runs over a copy, so the erase also tells whether the view is still in the real
    // list; one that is already gone is not reported.
    if (OwnerOf(view) == leaver.actor && std::erase(membership_.objects, view) > 0) observer_.OnObjectDestroyed(view);
  }
}

void RoomClient::Apply(const event::PropertiesChanged& event) {
  Player* player = membership_.room.Find(event.player.actor);
  if (!player) return;
  *player = event.player;
  observer_.OnPropertiesChanged(event.player);
}

void RoomClient::Apply(const event::RoomChanged& event) {
  membership_.room.options = event.options;
  membership_.room.master = event.master;
}

void RoomClient::Apply(const event::Instantiated& event) {
  if (event.view < kViewsPerActor) return;  // The scene's views are not the room's to make or destroy.
  if (!Room().Find(OwnerOf(event.view)) || std::ranges::count(membership_.objects, event.view) > 0) return;
  membership_.objects.push_back(event.view);
  observer_.OnObjectCreated(event.view, event.templateName);
}

void RoomClient::Apply(const event::Called& event) { observer_.OnCall(event.sender, event.call); }

void RoomClient::Apply(const event::JoinQueued&) { observer_.OnJoinDelayed(PutOff::ThisAddress); }

void RoomClient::Apply(const event::Receipt& event) {
  // Extracting takes the receipt out of the map before it runs, so it runs once and may itself
  // leave the room, which empties the map. An unknown ticket is ignored.
  if (auto receipt = membership_.receipts.extract(event.ticket)) receipt.mapped()();
}

}  // namespace quillory::net
