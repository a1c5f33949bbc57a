// Starting the quillory-server program: for players who have set none up, and for benchmarks and tests.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "net/endpoint.h"
#include "net/transport.h"

namespace quillory::net {

// The server program that was built or installed beside the running one.
std::filesystem::path ServerProgramBesideThisOne();

// Connects over ENet. When `server` is a loopback address and nothing listens there, `program` is started on it. That
// server outlives this process, so that other windows can play on, and exits once it has been idle for `idle_limit`.
Connector MakeSelfServingConnector(Endpoint server, std::filesystem::path program,
                                   std::chrono::seconds idleLimit = std::chrono::seconds(60));

// A server on a free loopback port that ends with this object.
class ServerProcess {
 public:
  // Returns once the server listens. Throws std::runtime_error if it doesn't.
  ServerProcess(const std::filesystem::path& program, std::vector<std::string> options);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  const Endpoint& Address() const { return address_; }
  pid_t Id() const { return id_; }
  // Sends the signal and waits. True when the server exited by itself and with success.
  bool Stop(int signal);

 private:
  pid_t id_ = 0;
  Endpoint address_;
};

}  // namespace quillory::net
