#include "sim/crowd.h"

#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;

// Every client is served this often even if nothing came for it, to ping and to send again what was lost.
constexpr auto kRoundTime = 250ms;
constexpr auto kDeafPingInterval = 1s;
constexpr auto kFarewellTime = 500ms;

}  // namespace

CrowdClient::CrowdClient(Crowd& crowd, const net::Endpoint& server, std::uint32_t from)
    : crowd_(crowd), client_([=, this] { return Dial(server, from); }, *this) {
  client_.Connect("load", net::RealTime());
}

CrowdClient::~CrowdClient() = default;

std::unique_ptr<net::Connection> CrowdClient::Dial(const net::Endpoint& server, std::uint32_t from) {
  auto connection = net::ConnectOverEnet(server, from);
  epoll_event interest{.events = EPOLLIN, .data = {.ptr = this}};
  if (epoll_ctl(crowd_.poller_, EPOLL_CTL_ADD, connection->Descriptor(), &interest) != 0) {
    throw std::runtime_error("out of sockets: raise the limit on open files");
  }
  connection_ = connection.get();
  is_reading_ = true;
  return connection;
}

void CrowdClient::Serve() {
  if (is_reading_) {
    client_.Dispatch(net::RealTime());
    return OnServe();
  }
  if (Clock::now() < next_deaf_ping_) return;
  next_deaf_ping_ = Clock::now() + kDeafPingInterval;
  connection_->Send(net::Encode(net::request::Ping{net::RealTime()}));
}

void CrowdClient::WakeAt(Clock::time_point moment) { crowd_.wake_ups_.emplace(moment, this); }

void CrowdClient::StopReading() {
  if (!is_reading_ || !client_.IsConnected()) return;
  is_reading_ = false;
  epoll_ctl(crowd_.poller_, EPOLL_CTL_DEL, connection_->Descriptor(), nullptr);
}

Crowd::Crowd() : poller_(epoll_create1(EPOLL_CLOEXEC)) {}

Crowd::~Crowd() {
  members_.clear();
  close(poller_);
}

void Crowd::Remove(const std::function<bool(const CrowdClient&)>& is_leaving) {
  std::vector<std::unique_ptr<CrowdClient>> leaving;
  for (auto& member : members_) {
    if (is_leaving(*member)) leaving.push_back(std::move(member));
  }
  std::erase(members_, nullptr);
  std::erase_if(wake_ups_, [&](const auto& wake_up) {
    return std::ranges::any_of(leaving, [&](const auto& leaver) { return leaver.get() == wake_up.second; });
  });
  for (const auto& leaver : leaving) leaver->Client().Disconnect();
  // What they said last, the leave among it, goes out while they are served once more.
  for (const auto end = Clock::now() + kFarewellTime; Clock::now() < end; Serve(10ms)) {
    for (const auto& leaver : leaving) leaver->Client().Dispatch(net::RealTime());
  }
}

bool Crowd::ServeUntil(Clock::duration limit, const std::function<bool()>& is_done) {
  for (const auto deadline = Clock::now() + limit; !is_done(); Serve(1ms)) {
    if (Clock::now() > deadline) return false;
  }
  return true;
}

void Crowd::ServeFor(Clock::duration span) {
  ServeUntil(span, [end = Clock::now() + span] { return Clock::now() >= end; });
}

void Crowd::Serve(std::chrono::milliseconds wait) {
  std::array<epoll_event, 256> ready;
  if (!wake_ups_.empty()) {
    wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(wake_ups_.begin()->first - Clock::now()), 0ms, wait);
  }
  const int count = epoll_wait(poller_, ready.data(), ready.size(), static_cast<int>(wait.count()));
  for (int i = 0; i < count; ++i) static_cast<CrowdClient*>(ready[i].data.ptr)->Serve();
  const auto now = Clock::now();
  while (!wake_ups_.empty() && wake_ups_.begin()->first <= now) {
    CrowdClient* member = wake_ups_.begin()->second;
    wake_ups_.erase(wake_ups_.begin());
    member->Serve();
  }
  if (members_.empty()) return;

  const auto step = Clock::duration(kRoundTime) / std::ssize(members_);
  for (next_turn_ = std::max(next_turn_, now - kRoundTime); next_turn_ < now; next_turn_ += step) {
    members_[turn_++ % members_.size()]->Serve();
  }
}

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace quillory::sim
