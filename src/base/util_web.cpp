/*
 * Runs web requests as coroutines that wait frame by frame and then hand the transfer to a
 * callback. The GET and POST commands share Execute, while pings go straight to the client and
 * report only a time.
 */
#include "base/util_web.h"

#include <glib.h>

#include <atomic>

#include "base/util.h"
#include "base/util_conversions.h"
#include "engine/app.h"

namespace quillory::Util {
namespace {

struct WebState {
  std::atomic<int> _RequestNumber = 0;
  bool _IsInternetReachable = true;
};

Routine Execute(WebRequest request, WebCallback callback) {
  // The reachable flag holds back only requests without a body. Their callback gets null, so it
  // must test the pointer before reading a result.
  if (!request.body && !IsInternetReachable()) {
    if (callback) callback(nullptr);
    co_return;
  }
  // This Log writes nothing, but its argument is still evaluated, and that advances the request
  // number. The URL must be read here, before the request is moved away.
  Log(fmt::format("[Util] Request {} - {}", GetRequestNumber(), request.url));
  const auto transfer = Service<WebClient>().Send(std::move(request));
  while (!transfer->isDone) co_await NextFrame();
  if (callback) callback(transfer.get());
}

WebRequest JsonPost(std::string url, std::string data) {
  return {std::move(url), std::move(data), {{"Content-Type", "application/json"}}};
}

std::string Base64(const std::string& bytes) {
  const std::unique_ptr<char, decltype(&g_free)> text(
      g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
  return text.get();
}

}  // namespace

// Returns a reference, so the same function also serves to set the flag.
bool& IsInternetReachable() { return State<WebState>()._IsInternetReachable; }

int GetRequestNumber() { return ++State<WebState>()._RequestNumber; }

Routine ExecuteGetCommand(std::string url, WebCallback callback) {
  return Execute({.url = std::move(url)}, std::move(callback));
}

Routine ExecutePostCommand(std::string url, std::string data, WebCallback callback) {
  return Execute(JsonPost(std::move(url), std::move(data)), std::move(callback));
}

Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password, std::string data,
                                        WebCallback callback) {
  WebRequest request = JsonPost(std::move(url), std::move(data));
  // The credentials become ASCII first, with "?" for other characters, and are then encoded: user
  // a with password b is "a:b", sent as "YTpi".
  request.headers.emplace_back("Authorization", "Basic " + Base64(AsciiBytes(username + ":" + password)));
  return Execute(std::move(request), std::move(callback));
}

Routine ExecutePingCommand(std::string address, float timeOut, Action<float> callback) {
  constexpr float kStepsPerSecond = 10;
  const auto ping = Service<WebClient>().Ping(address);
  int steps = 0;
  // A ping that has failed is no answer, so it takes the whole time-out.
  for (; !(ping->isDone && ping->error.empty()) && steps / kStepsPerSecond < timeOut; ++steps) {
    co_await Seconds(1 / kStepsPerSecond);
  }
  // Three waits report 0.3. A time-out of 2 ends after 20 waits and reports 2, so a value at or
  // above timeOut can mean that no answer came.
  if (callback) callback(steps / kStepsPerSecond);
}

}  // namespace quillory::Util
