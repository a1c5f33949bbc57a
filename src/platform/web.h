// Web requests that never hold up a frame. A routine sends one and waits for it:
//
//   const auto transfer = Service<WebClient>().Send({.url = url});
//   while (!transfer->isDone) co_await NextFrame();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillory {

struct WebRequest {
  // Only http and https are fetched, redirects included.
  std::string url;
  // With a body the request is a POST.
  std::optional<std::string> body;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct WebTransfer {
  bool isDone = false;
  // Why no whole answer came (no connection, too slow, too large); "" when one did.
  std::string error;
  int status = 0;
  std::string body;

  bool Succeeded() const { return isDone && error.empty() && status >= 200 && status < 300; }
  // For the log, of one that is done and has not succeeded.
  std::string Failure() const { return error.empty() ? "status " + std::to_string(status) : error; }
};

class WebClient {
 public:
  virtual ~WebClient() = default;

  // The transfer changes on the main thread, between frames. Dropping it abandons the request.
  virtual std::shared_ptr<const WebTransfer> Send(WebRequest request) = 0;
  // Is done, without an error, as soon as the host has answered.
  virtual std::shared_ptr<const WebTransfer> Ping(const std::string& host) = 0;
};

}  // namespace quillory
