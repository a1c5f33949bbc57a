// A real HTTP server on loopback for tests. It answers one request at a time, on a thread of its own.
//
//   HttpServer server;
//   server.Serve("/a.json", {.body = "{}"});
//   Fetch(server.Url("/a.json"));
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quillory {

// The server's thread takes a connection, reads one request, records it, looks up its answer,
// replies and closes. Tests call Serve and Requests from their own thread meanwhile, so mutex_
// guards responses_ and requests_.
class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;                          // The path with its query.
    std::map<std::string, std::string> headers;  // By their names in lower case.
    std::string body;
  };
  struct Response {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    // Says nothing until the client gives up.
    bool stalls = false;
  };

  HttpServer() {
    // The port is left at 0, so the system picks a free one and servers can run side by side;
    // getsockname then writes the chosen port back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, any, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, any, &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket already listens: a client may connect as soon as the
    // constructor returns.
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }
  ~HttpServer() {
    // The order matters. The stop is requested first, so that the loop ends when shutdown wakes a
    // waiting accept. The socket is closed only after the join, while no thread can still use its
    // number.
    thread_.request_stop();
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  // "127.0.0.1:PORT".
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Url(const std::string& path = "") const { return "http://" + Host() + path; }

  // The answer for a path from now on, whatever the method and the query. Other paths get 404.
  void Serve(const std::string& path, Response response) {
    const std::scoped_lock lock(mutex_);
    responses_[path] = std::move(response);
  }

  std::vector<Request> Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }
  // Counts requests whatever their query, and those answered with 404 too.
  int TimesAsked(const std::string& path) const {
    return static_cast<int>(std::ranges::count(Requests(), path, PathOf));
  }

 private:
  static std::string PathOf(const Request& request) { return request.target.substr(0, request.target.find('?')); }

  // False once the peer has gone or the server is to stop.
  static bool ReadMore(int peer, std::string& bytes, const std::stop_token& stop) {
    constexpr int kLookUpMillis = 20;
    pollfd wanted{peer, POLLIN};
    // Waits in short turns rather than in read, so a silent client holds up the destructor for
    // about 20 ms at most.
    while (poll(&wanted, 1, kLookUpMillis) <= 0) {
      if (stop.stop_requested()) return false;
    }
    char buffer[4096];
    const ssize_t count = read(peer, buffer, sizeof buffer);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
  }

  static std::optional<Request> ReadRequest(int peer, const std::stop_token& stop) {
    std::string bytes;
    while (bytes.find("\r\n\r\n") == bytes.npos) {
      if (!ReadMore(peer, bytes, stop)) return std::nullopt;
    }
    // Cuts off the text before `end` and drops `end` itself. From "GET /a?x=1 HTTP/1.1" two calls
    // with a space take "GET" and "/a?x=1"; braces evaluate in order, so the method comes first.
    const auto take_until = [&](std::string_view end) {
      const std::string part = bytes.substr(0, bytes.find(end));
      bytes.erase(0, part.size() + end.size());
      return part;
    };
    Request request{take_until(" "), take_until(" ")};
    for (take_until("\r\n"); !bytes.starts_with("\r\n");) {
      std::string name = take_until(": ");
      for (char& c : name) c = static_cast<char>(std::tolower(c));
      request.headers[name] = take_until("\r\n");
    }
    // The loop stops at the blank line, whose two bytes are skipped. What follows may be only the
    // start of the body, so the rest is read up to Content-Length; without that header, the body
    // is what has arrived so far.
    request.body = bytes.substr(2);
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
      if (!ReadMore(peer, request.body, stop)) return std::nullopt;
    }
    return request;
  }

  Response AnswerTo(const Request& request) {
    const std::scoped_lock lock(mutex_);
    // Recorded before the reply is sent, so a client that has its answer finds its request in the
    // list.
    requests_.push_back(request);
    const auto found = responses_.find(PathOf(request));
    return found == responses_.end() ? Response{404, "Not found"} : found->second;
  }

  static void Reply(int peer, const Response& response, const std::stop_token& stop) {
    std::string bytes;
    if (response.stalls) {
      while (ReadMore(peer, bytes, stop)) bytes.clear();
      return;
    }
    bytes = "HTTP/1.1 " + std::to_string(response.status) + " Status\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) bytes += name + ": " + value + "\r\n";
    bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\n\r\n" + response.body;
    // MSG_NOSIGNAL turns a write to a client that has gone into an error instead of a SIGPIPE that
    // would end the test program.
    send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      const int peer = accept(listener_, nullptr, nullptr);
      // After shutdown accept fails, and the loop's condition then sees the stop.
      if (peer < 0) continue;
      if (const std::optional<Request> request = ReadRequest(peer, stop)) Reply(peer, AnswerTo(*request), stop);
      close(peer);
    }
  }

  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Response> responses_;
  std::vector<Request> requests_;
  std::jthread thread_;
};

}  // namespace quillory
