// The room server: it admits clients, keeps them within their limits and leads them into rooms.
#pragma once

#include <unordered_map>

#include "net/room.h"

namespace quillory::net {

struct ServerLimits {
  int connectionsPerAddress = 32;
  int messagesPerSecond = 50;  // From one client, on average.
  int messageBurst = 250;      // And at once, as after a stall.
  std::size_t roomBufferBytes = 32 * 1024;
  Time silence = std::chrono::seconds(10);  // A client that says nothing for this long is gone.
  // Guesses at a room's name from one address, so that nobody finds a friend room by trying every code: so many at
  // once, then one each interval. A join by name that fails is a guess, and so is every creation, which tells as much.
  int guessBurst = 5;
  Time guessInterval = std::chrono::seconds(3);
};

class RoomServer {
 public:
  explicit RoomServer(std::unique_ptr<Listener> transport, ServerLimits limits = {});

  // Answers all that has arrived and drops the clients that have gone silent. `now` is also the network time.
  void Service(Time now);

  std::size_t ClientCount() const { return clients_.size(); }
  std::size_t RoomCount() const { return rooms_.size(); }

 private:
  // Game version, then name: players of different versions never meet.
  using RoomKey = std::pair<std::string, std::string>;

  struct Client {
    PeerId peer = 0;
    std::uint32_t address = 0;
    Time lastHeard{};
    double allowance = 0;                    // Messages that it may send right now.
    std::optional<std::string> gameVersion;  // Known from its hello.
    bool isInLobby = false;
    Properties properties;
    Room* room = nullptr;
    ActorId actor = 0;
  };

  void Admit(PeerId peer, std::uint32_t address);
  void Receive(Client& client, const Bytes& message);
  bool SpendAllowance(Client& client);
  void DropSilentClients();
  bool MayGuess(const Client& client) const;
  void CountGuess(const Client& client);
  void SayGoodbye(PeerId peer, DisconnectCause cause);
  void Expel(Client& client, DisconnectCause cause);
  void Forget(Client& client);

  void Handle(Client& client, const request::Hello& request);
  void Handle(Client& client, const request::Ping& request);
  void Handle(Client& client, const request::JoinLobby& request);
  void Handle(Client& client, const request::SetProperties& request);
  void Handle(Client& client, const request::LeaveRoom& request);
  template <class OtherRequest>
  void Handle(Client& client, const OtherRequest& request);

  // The room that a request leads into, or why there is none.
  using Way = std::variant<Room*, Refusal>;
  Way FindWay(const Client& client, const request::CreateRoom& request);
  Way FindWay(const Client& client, const request::JoinRoom& request);
  Way FindWay(const Client& client, const request::JoinRandomRoom& request);
  void Enter(Client& client, Way way);
  void LeaveRoom(Client& client);
  void Send(const Client& client, const Event& event);

  std::unique_ptr<Listener> transport_;
  ServerLimits limits_;
  Time now_{};
  Time next_silence_check_{};
  std::map<PeerId, Client> clients_;
  std::unordered_map<std::uint32_t, int> connections_by_address_;
  // When the guesses of each address that has made any lately are paid off. One more costs an interval.
  std::unordered_map<std::uint32_t, Time> guesses_paid_off_by_address_;
  std::map<RoomKey, Room> rooms_;
};

}  // namespace quillory::net
