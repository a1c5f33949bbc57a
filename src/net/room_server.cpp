#include "net/room_server.h"

#include <algorithm>
#include <utility>

namespace quillory::net {
namespace {

constexpr Time kCheckInterval{250};  // For clients that have gone silent or idle.
// A player's table, which the server keeps twice: the game sets three keys. Tiny entries cost far more than their
// bytes.
constexpr std::size_t kMaxProperties = 16;
// A connection's creations and joins by name up to this many are first tries, which the address's allowance for them
// may let through: the one that a player asks for, and that one again after the connection was told to wait.
constexpr int kFirstTries = 2;

}  // namespace

RoomServer::RoomServer(std::unique_ptr<Listener> transport, ServerLimits limits)
    : transport_(std::move(transport)), limits_(limits) {}

void RoomServer::Service(Time now) {
  now_ = now;
  for (const TransportEvent& event : transport_->Poll()) {
    if (event.kind == TransportEvent::Kind::Opened) {
      Admit(event.peer, event.address);
    } else if (auto found = clients_.find(event.peer); found == clients_.end()) {
      continue;  // Already sent away.
    } else if (event.kind == TransportEvent::Kind::Message) {
      Receive(found->second, event);
    } else {
      Forget(found->second);
    }
  }
  ServeWaitingGuesses();
  if (now_ >= next_check_) {
    LetGoOfTheGone();
    std::erase_if(guesses_by_address_, [&](const auto& entry) {
      return entry.second.any.IsWhole(now_) && entry.second.firstTries.IsWhole(now_);
    });
  }
  transport_->Flush();
}

void RoomServer::Admit(PeerId peer, std::uint32_t address) {
  int& connections = connections_by_address_[address];
  if (connections >= limits_.connectionsPerAddress) return SayGoodbye(peer, DisconnectCause::TooManyConnections);
  ++connections;
  clients_.emplace(peer, Client{.peer = peer,
                                .address = address,
                                .lastHeard = now_,
                                .idleSince = now_,
                                .allowance = static_cast<double>(limits_.messageBurst)});
}

void RoomServer::Receive(Client& client, const TransportEvent& arrival) {
  if (!SpendAllowance(client)) return Expel(client, DisconnectCause::TooFast);
  const std::optional<Request> request = DecodeRequest(arrival.message);
  const bool is_hello_due = !client.gameVersion;
  // Only a ping may come by the unreliable lane, which keeps no order with the rest.
  const bool is_in_its_lane = !arrival.isUnreliable || (request && std::holds_alternative<request::Ping>(*request));
  if (!request || std::holds_alternative<request::Hello>(*request) != is_hello_due || !is_in_its_lane) {
    return Expel(client, DisconnectCause::BadMessage);
  }
  std::visit([&](const auto& what) { Handle(client, what); }, *request);
}

bool RoomServer::SpendAllowance(Client& client) {
  const double earned = std::chrono::duration<double>(now_ - client.lastHeard).count() * limits_.messagesPerSecond;
  client.allowance = std::min<double>(client.allowance + earned, limits_.messageBurst) - 1;
  client.lastHeard = now_;
  return client.allowance >= 0;
}

// A silent client is gone, phone and all, so its slot is freed at once; an idle one still hears its goodbye.
void RoomServer::LetGoOfTheGone() {
  next_check_ = now_ + kCheckInterval;
  std::vector<Client*> silent, idle;
  for (auto& [peer, client] : clients_) {
    if (now_ - client.lastHeard > limits_.silence) {
      silent.push_back(&client);
    } else if (!client.room && now_ - client.idleSince > limits_.idle) {
      idle.push_back(&client);
    }
  }
  // All are cut off before any leaves a room, or the last would hear the others go and think it had won.
  for (Client* client : silent) transport_->Drop(client->peer);
  for (Client* client : silent) Forget(*client);
  for (Client* client : idle) Expel(*client, DisconnectCause::Idle);
}

Time RoomServer::GuessWait(const Client& client) const {
  return std::chrono::ceil<Time>(client.guesses.Wait(now_, limits_.guessBurst, limits_.guessInterval));
}

bool RoomServer::MayGuessNow(const Client& client) const {
  const auto found = guesses_by_address_.find(client.address);
  if (found == guesses_by_address_.end()) return true;
  const AddressGuesses& guesses = found->second;
  if (guesses.any.Wait(now_, limits_.addressGuessBurst, limits_.addressGuessInterval) == Allowance::Span{}) return true;
  return client.tries <= kFirstTries &&
         guesses.firstTries.Wait(now_, limits_.firstTryBurst, limits_.firstTryInterval) == Allowance::Span{};
}

void RoomServer::CountGuess(Client& client) {
  client.guesses.Spend(now_, limits_.guessInterval);
  AddressGuesses& guesses = guesses_by_address_[client.address];
  const bool is_spent =
      guesses.any.Wait(now_, limits_.addressGuessBurst, limits_.addressGuessInterval) > Allowance::Span{};
  is_spent&& client.tries <= kFirstTries ? guesses.firstTries.Spend(now_, limits_.firstTryInterval)
                                         : guesses.any.Spend(now_, limits_.addressGuessInterval);
}

// A guess beyond the connection's own allowance is refused before it is looked at, and one beyond its address's waits
// behind those that wait already: whoever asks often cannot get ahead of those who ask once.
void RoomServer::TakeGuess(Client& client, Guess guess) {
  if (const Time wait = GuessWait(client); wait > Time{}) {
    return Send(client, event::JoinFailed{Refusal::TooManyGuesses, wait});
  }
  if (waiting_by_address_.contains(client.address) || !MayGuessNow(client)) {
    waiting_by_address_[client.address].push_back({client.peer, std::move(guess), now_});
    client.isWaiting = true;
    return Send(client, event::JoinQueued{});
  }
  Enter(client, FindWay(client, guess));
}

// A join that finds its room costs nothing, so one free guess may let several through, and joins go before creations,
// so that a friend who has the code does not wait behind those who are still making their rooms.
void RoomServer::ServeWaitingGuesses() {
  for (auto entry = waiting_by_address_.begin(); entry != waiting_by_address_.end();) {
    std::vector<Waiting>& queue = entry->second;
    for (;;) {
      const auto rank = [&](const Waiting& waiting) {
        const Client& client = clients_.at(waiting.peer);
        const bool is_creation = std::holds_alternative<request::CreateRoom>(waiting.guess);
        return std::tuple(!MayGuessNow(client), client.tries, is_creation, waiting.asked);
      };
      const auto first = std::ranges::min_element(queue, {}, rank);
      if (first == queue.end() || std::get<0>(rank(*first))) break;
      Client& client = clients_.at(first->peer);
      const Guess guess = std::move(first->guess);
      queue.erase(first);
      client.isWaiting = false;
      Enter(client, FindWay(client, guess));
    }
    entry = queue.empty() ? waiting_by_address_.erase(entry) : std::next(entry);
  }
}

void RoomServer::StopWaiting(Client& client) {
  if (!std::exchange(client.isWaiting, false)) return;
  const auto entry = waiting_by_address_.find(client.address);
  std::erase_if(entry->second, [&](const Waiting& waiting) { return waiting.peer == client.peer; });
  if (entry->second.empty()) waiting_by_address_.erase(entry);
}

void RoomServer::SayGoodbye(PeerId peer, DisconnectCause cause) {
  transport_->Send(peer, Encode(event::Goodbye{cause}));
  transport_->Close(peer);
}

void RoomServer::Expel(Client& client, DisconnectCause cause) {
  SayGoodbye(client.peer, cause);
  Forget(client);
}

void RoomServer::Forget(Client& client) {
  LeaveRoom(client);
  if (--connections_by_address_[client.address] == 0) connections_by_address_.erase(client.address);
  clients_.erase(PeerId{client.peer});
}

void RoomServer::Handle(Client& client, const request::Hello& request) {
  if (request.protocol != kProtocolVersion) return Expel(client, DisconnectCause::OtherProtocol);
  if (request.gameVersion.size() > kMaxNameBytes) return Expel(client, DisconnectCause::BadMessage);
  client.gameVersion = request.gameVersion;
  Send(client, event::Welcome{});
}

// Unreliably, so that one answer lost or late holds up nothing that follows.
void RoomServer::Handle(Client& client, const request::Ping& request) {
  transport_->SendUnreliable(client.peer,
                             Encode(event::Pong{request.sent, now_, static_cast<std::uint32_t>(clients_.size())}));
}

void RoomServer::Handle(Client& client, const request::JoinLobby&) {
  client.isInLobby = true;
  Send(client, event::LobbyJoined{});
}

void RoomServer::Handle(Client& client, const request::SetProperties& request) {
  if (request.properties.size() > kMaxProperties) return Expel(client, DisconnectCause::BadMessage);
  client.properties = request.properties;
  if (client.room) client.room->SetProperties(client.actor, request.properties);
}

void RoomServer::Handle(Client& client, const request::LeaveRoom&) {
  LeaveRoom(client);
  Send(client, event::RoomLeft{});
}

// What is left either leads into a room or is meant for the sender's room.
template <class OtherRequest>
void RoomServer::Handle(Client& client, const OtherRequest& request) {
  if constexpr (requires { FindWay(client, request); }) {
    // Every try at a name counts towards the client's place in the queue, also one that is turned away at once.
    if constexpr (std::is_constructible_v<Guess, OtherRequest>) ++client.tries;
    if (!client.isInLobby || client.room || client.isWaiting) return Enter(client, Refusal::NotInLobby);
    if constexpr (std::is_constructible_v<Guess, OtherRequest>) return TakeGuess(client, request);
    Enter(client, FindWay(client, request));
  } else {
    const std::optional<Refusal> refusal =
        client.room ? client.room->Handle(client.actor, request) : Refusal::NotInRoom;
    if (refusal) Send(client, event::Refused{*refusal});
  }
}

RoomServer::Way RoomServer::FindWay(Client& client, const request::CreateRoom& request) {
  CountGuess(client);
  const auto& [name, options] = request;
  if (name.empty() || name.size() > kMaxNameBytes || options.maxPlayers < 1 || options.maxPlayers > kMaxRoomPlayers) {
    return Refusal::BadRoomOptions;
  }
  const auto [entry, is_new] =
      rooms_.try_emplace({*client.gameVersion, name}, *transport_, name, options, limits_.roomBufferBytes);
  if (!is_new) return Refusal::RoomExists;
  return &entry->second;
}

// Only once the guess may be made: a refusal that came only for names that are free would tell which are taken.
RoomServer::Way RoomServer::FindWay(Client& client, const request::JoinRoom& request) {
  const auto found = rooms_.find({*client.gameVersion, request.name});
  const std::optional<Refusal> refusal = found == rooms_.end() ? Refusal::NoSuchRoom : found->second.WhyNotJoinable();
  if (!refusal) return &found->second;
  CountGuess(client);
  return *refusal;
}

RoomServer::Way RoomServer::FindWay(Client& client, const Guess& guess) {
  return std::visit([&](const auto& request) { return FindWay(client, request); }, guess);
}

// The fullest room that has a seat, so that matches fill up rather than spread thin.
RoomServer::Way RoomServer::FindWay(const Client& client, const request::JoinRandomRoom&) {
  Room* best = nullptr;
  const std::string& version = *client.gameVersion;
  for (auto entry = rooms_.lower_bound({version, ""}); entry != rooms_.end() && entry->first.first == version;
       ++entry) {
    Room& room = entry->second;
    if (!room.Info().options.visible || room.WhyNotJoinable()) continue;
    if (!best || room.Info().players.size() > best->Info().players.size()) best = &room;
  }
  if (!best) return Refusal::NoRandomRoom;
  return best;
}

void RoomServer::Enter(Client& client, Way way) {
  if (const Refusal* refusal = std::get_if<Refusal>(&way)) return Send(client, event::JoinFailed{*refusal});
  client.room = std::get<Room*>(way);
  client.actor = client.room->Join(client.peer, client.properties);
}

void RoomServer::LeaveRoom(Client& client) {
  StopWaiting(client);
  Room* room = std::exchange(client.room, nullptr);
  if (!room) return;
  client.idleSince = now_;
  room->Leave(client.actor);
  if (room->Info().players.empty()) rooms_.erase({*client.gameVersion, room->Info().name});
}

void RoomServer::Send(const Client& client, const Event& event) { transport_->Send(client.peer, Encode(event)); }

}  // namespace quillory::net
