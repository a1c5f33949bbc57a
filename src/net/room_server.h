// The room server: it admits clients, keeps them within their limits and leads them into rooms.
#pragma once

#include <unordered_map>

#include "net/allowance.h"
#include "net/room.h"

namespace quillory::net {

struct ServerLimits {
  int connectionsPerAddress = 64;           // A class and their friends behind one school's router.
  int messagesPerSecond = 50;               // From one client, on average.
  int messageBurst = 250;                   // And at once, as after a stall.
  std::size_t roomBufferBytes = 16 * 1024;  // What a newcomer is told of the room's story: its lobby's calls.
  Time silence = std::chrono::seconds(10);  // A client that says nothing for this long is gone.
  Time idle = std::chrono::seconds(30);     // One that has been in no room this long is let go.
  // Guesses at a room's name, so that nobody finds a friend room by trying every code. A guess is a request whose
  // answer tells whether a name is taken: every creation, and a join by name that fails. Each connection has an
  // allowance of its own, so many at once and then one each interval, and spends it before its address's: one that
  // guesses spends no more of its address's allowance than that. Beyond its own, it is told when to ask again.
  int guessBurst = 4;
  Time guessInterval = std::chrono::seconds(10);
  // What all the connections of one address may spend together: enough at once for a class whose pupils all make a
  // room, and too little over a day to try every code. Beyond it, requests wait at the server, and each guess that
  // comes free goes to the connection that has tried least, then to a join before a creation, then to the one that
  // asked first.
  int addressGuessBurst = 60;
  Time addressGuessInterval = std::chrono::seconds(1);
  // And the first tries of its connections, when that is spent: a few at once and then one each interval, so that
  // friends who each make a room get in at once beside a neighbour who spends all the rest, for a few guesses a minute.
  int firstTryBurst = 4;
  Time firstTryInterval = std::chrono::seconds(30);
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

  // A creation or a join by name, and when it was asked.
  using Guess = std::variant<request::CreateRoom, request::JoinRoom>;
  struct Waiting {
    PeerId peer = 0;
    Guess guess;
    Time asked{};
  };

  struct Client {
    PeerId peer = 0;
    std::uint32_t address = 0;
    Time lastHeard{};
    Time idleSince{};      // When it last came to be in no room.
    double allowance = 0;  // Messages that it may send right now.
    Allowance guesses;
    int tries = 0;                           // Creations and joins by name since it connected.
    bool isWaiting = false;                  // With a guess in its address's queue.
    std::optional<std::string> gameVersion;  // Known from its hello.
    bool isInLobby = false;
    Properties properties;
    Room* room = nullptr;
    ActorId actor = 0;
  };

  void Admit(PeerId peer, std::uint32_t address);
  void Receive(Client& client, const TransportEvent& arrival);
  bool SpendAllowance(Client& client);
  void LetGoOfTheGone();
  // 0 when the client's own allowance lets it guess now.
  Time GuessWait(const Client& client) const;
  // Whether the client's address lets it guess now, by its guesses or by its first tries.
  bool MayGuessNow(const Client& client) const;
  void CountGuess(Client& client);
  void TakeGuess(Client& client, Guess guess);
  void ServeWaitingGuesses();
  void StopWaiting(Client& client);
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
  Way FindWay(Client& client, const request::CreateRoom& request);
  Way FindWay(Client& client, const request::JoinRoom& request);
  Way FindWay(Client& client, const Guess& guess);
  Way FindWay(const Client& client, const request::JoinRandomRoom& request);
  void Enter(Client& client, Way way);
  void LeaveRoom(Client& client);
  void Send(const Client& client, const Event& event);

  std::unique_ptr<Listener> transport_;
  ServerLimits limits_;
  Time now_{};
  Time next_check_{};
  std::map<PeerId, Client> clients_;
  std::unordered_map<std::uint32_t, int> connections_by_address_;
  // Of each address that has made any guesses lately.
  struct AddressGuesses {
    Allowance any;
    Allowance firstTries;
  };
  std::unordered_map<std::uint32_t, AddressGuesses> guesses_by_address_;
  // Of each address whose guesses wait, in the order they were asked.
  std::map<std::uint32_t, std::vector<Waiting>> waiting_by_address_;
  std::map<RoomKey, Room> rooms_;
};

}  // namespace quillory::net
