/*
 * Carries transport events between clients and a listener in one process, through queues that a
 * virtual clock releases. A connection is a Circuit of two Pipes, held both by the client's end
 * and by the listener's map; the sender's end pushes events with a drawn arrival time, and the
 * receiver's Poll takes out those that are due. Links share the network's clock and random
 * generator, so the order of calls decides which delay each event draws. Nothing arrives until
 * AdvanceTo has moved the clock far enough and the receiving end polls.
 */
#include "net/memory_network.h"

#include <algorithm>
#include <deque>
#include <random>

namespace quillory::net {
namespace {

using Kind = TransportEvent::Kind;
struct Circuit;
using Circuits = std::map<PeerId, std::shared_ptr<Circuit>>;

}  // namespace

struct MemoryNetwork::State {
  std::mt19937_64 random;
  Time now{};
  std::uint32_t lastAddress = 0;
  PeerId lastPeer = 0;
  // Weak, so that it expires with the listener, and a connection made after that finds no server
  // and is told Closed.
  std::weak_ptr<Circuits> listening;
};

struct MemoryLink::State {
  std::shared_ptr<MemoryNetwork::State> network;
  std::uint32_t address = 0;
  Time leastDelay{};
  Time mostDelay{};
  Time stalledUntil{};
  bool isCut = false;
  // Only ever grows. A pipe compares it with the count at its birth, so it stays dead after Mend
  // has cleared isCut.
  int cuts = 0;
};

namespace {

// One direction of one connection.
class Pipe {
 public:
  // A pipe born on a cut link starts shut, so even its Opened is dropped and its end hears nothing
  // at all.
  explicit Pipe(std::shared_ptr<MemoryLink::State> link)
      : link_(std::move(link)), cuts_at_birth_(link_->cuts), is_shut_(link_->isCut) {}

  void Push(TransportEvent event) {
    if (is_shut_ || WasCut()) return;
    // Closed is the last event a pipe takes; whatever is pushed later, a second Closed included,
    // is dropped.
    is_shut_ = event.kind == Kind::Closed;
    under_way_.push_back({DrawArrival(), std::move(event)});
  }

  void PushUnreliable(TransportEvent event) {
    MemoryNetwork::State& network = *link_->network;
    if (is_shut_ || WasCut() || network.now < link_->stalledUntil) return;
    event.isUnreliable = true;
    unreliable_.push_back({DrawArrival(), std::move(event)});
  }

  void Deliver(std::vector<TransportEvent>& arrived) {
    const Time now = link_->network->now;
    if (WasCut() || now < link_->stalledUntil) return;
    // Stops at the first parcel that is not due, which keeps the order sent. With one due at 40
    // and the next at 20, both arrive at 40.
    for (; !under_way_.empty() && under_way_.front().due <= now; under_way_.pop_front()) {
      arrived.push_back(std::move(under_way_.front().event));
    }
    std::erase_if(unreliable_, [&](Parcel& parcel) {
      if (parcel.due > now) return false;
      // After a stall until 100, a parcel due at 80 or 100 is lost and one due at 101 arrives.
      // Once the pipe is shut they are dropped too, so that none follows Closed.
      if (parcel.due > link_->stalledUntil && !is_shut_) arrived.push_back(std::move(parcel.event));
      return true;
    });
  }

  bool IsSpent() const { return is_shut_ && under_way_.empty(); }

 private:
  struct Parcel {
    Time due;
    TransportEvent event;
  };

  bool WasCut() const { return link_->cuts != cuts_at_birth_; }
  Time DrawArrival() const {
    MemoryNetwork::State& network = *link_->network;
    const auto spread = link_->mostDelay - link_->leastDelay;
    // Both ends of the range can be drawn: delays of 10 to 50 give a remainder by 41, so 0 to 40
    // is added to 10. SetDelay keeps the spread from being negative, so the divisor is at least 1.
    return network.now + link_->leastDelay + Time(network.random() % (spread.count() + 1));
  }

  std::shared_ptr<MemoryLink::State> link_;
  int cuts_at_birth_;
  bool is_shut_;
  std::deque<Parcel> under_way_;
  std::vector<Parcel> unreliable_;  // In the order sent, each with its own time.
};

struct Circuit {
  explicit Circuit(const std::shared_ptr<MemoryLink::State>& link) : up(link), down(link) {}

  Pipe up;    // To the server.
  Pipe down;  // To the client.
};

class MemoryConnection final : public Connection {
 public:
  explicit MemoryConnection(const std::shared_ptr<MemoryLink::State>& link)
      : peer_(++link->network->lastPeer), circuit_(std::make_shared<Circuit>(link)) {
    const std::shared_ptr<Circuits> server = link->network->listening.lock();
    circuit_->down.Push({.kind = server ? Kind::Opened : Kind::Closed});
    circuit_->up.Push({.kind = Kind::Opened, .peer = peer_, .address = link->address});
    if (server) server->emplace(peer_, circuit_);
  }
  ~MemoryConnection() override { Close(); }

  std::vector<TransportEvent> Poll() override {
    // After its own Close the client hears Closed at once and on each Poll; what the server still
    // had under way to it is not handed out.
    if (is_closed_) return {{.kind = Kind::Closed}};
    std::vector<TransportEvent> arrived;
    circuit_->down.Deliver(arrived);
    return arrived;
  }

  void Send(const Bytes& message) override { circuit_->up.Push({Kind::Message, message, peer_}); }
  void SendUnreliable(const Bytes& message) override { circuit_->up.PushUnreliable({Kind::Message, message, peer_}); }

  void Close() override {
    circuit_->up.Push({.kind = Kind::Closed, .peer = peer_});
    is_closed_ = true;
  }

 private:
  PeerId peer_;
  std::shared_ptr<Circuit> circuit_;
  bool is_closed_ = false;
};

class MemoryListener final : public Listener {
 public:
  explicit MemoryListener(std::shared_ptr<Circuits> circuits) : circuits_(std::move(circuits)) {}
  ~MemoryListener() override {
    while (!circuits_->empty()) Close(circuits_->begin()->first);
  }

  std::vector<TransportEvent> Poll() override {
    std::vector<TransportEvent> arrived;
    for (auto& [peer, circuit] : *circuits_) circuit->up.Deliver(arrived);
    // A circuit goes only once its Closed has been delivered, or at once if it was born on a cut
    // link. One cut later is never spent and stays until the listener closes it.
    std::erase_if(*circuits_, [](const auto& entry) { return entry.second->up.IsSpent(); });
    return arrived;
  }

  void Send(PeerId peer, const Bytes& message) override { Push(peer, {Kind::Message, message}); }
  void SendUnreliable(PeerId peer, const Bytes& message) override {
    if (auto found = circuits_->find(peer); found != circuits_->end()) {
      found->second->down.PushUnreliable({Kind::Message, message});
    }
  }

  void Close(PeerId peer) override {
    Push(peer, {.kind = Kind::Closed});
    // Must follow the push, which finds the circuit in this map. The client's own hold on the
    // circuit lets Closed still reach it.
    circuits_->erase(peer);
  }

 private:
  void Push(PeerId peer, TransportEvent event) {
    if (auto found = circuits_->find(peer); found != circuits_->end()) found->second->down.Push(std::move(event));
  }

  std::shared_ptr<Circuits> circuits_;
};

}  // namespace

Connector MemoryLink::MakeConnector() const {
  return [state = state_] { return std::make_unique<MemoryConnection>(state); };
}

void MemoryLink::SetDelay(Time least, Time most) {
  // SetDelay(30, 10) makes every delay 30. Events already under way keep the arrival time they
  // drew.
  state_->leastDelay = std::max(least, Time::zero());
  state_->mostDelay = std::max(most, state_->leastDelay);
}

void MemoryLink::Stall(Time duration) {
  // A shorter stall never ends a longer one early: at time 50, a stall of 20 leaves one until 100
  // as it is.
  state_->stalledUntil = std::max(state_->stalledUntil, state_->network->now + duration);
}

void MemoryLink::Cut() {
  state_->isCut = true;
  ++state_->cuts;
}

void MemoryLink::Mend() { state_->isCut = false; }

MemoryNetwork::MemoryNetwork(std::uint64_t seed) : state_(std::make_shared<State>()) { state_->random.seed(seed); }

Time MemoryNetwork::Now() const { return state_->now; }

void MemoryNetwork::AdvanceTo(Time now) { state_->now = std::max(state_->now, now); }

std::unique_ptr<Listener> MemoryNetwork::Listen() {
  auto circuits = std::make_shared<Circuits>();
  // A second listener takes over new connections only; the first keeps the circuits it has.
  state_->listening = circuits;
  return std::make_unique<MemoryListener>(std::move(circuits));
}

MemoryLink MemoryNetwork::AddLink() {
  return MemoryLink(std::make_shared<MemoryLink::State>(MemoryLink::State{state_, ++state_->lastAddress}));
}

}  // namespace quillory::net
