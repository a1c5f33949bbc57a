/*
 * Runs the curl web client against a small local HTTP server. Send and Ping hand back a transfer
 * that is filled in while the client is polled, so each test keeps polling until isDone is set.
 * The tests cover redirects, posts, refused requests, silent servers and pings.
 */
#include "platform/desktop/curl_web_client.h"

#include <gtest/gtest.h>

#include "support/http_server.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;

// Sleeps a millisecond between polls so as not to spin. It has no limit of its own, so a transfer
// that is not finished by the client would hang the test.
WebTransfer Await(CurlWebClient& client, const std::shared_ptr<const WebTransfer>& transfer) {
  for (; !transfer->isDone; std::this_thread::sleep_for(1ms)) client.Poll();
  return *transfer;
}

TEST(CurlWebClient, GetsPostsAndFollowsRedirects) {
  HttpServer server;
  server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.Serve("/new", {.body = "here"});
  CurlWebClient client;
  EXPECT_EQ(Await(client, client.Send({server.Url("/old")})).body, "here");

  // The length is given because the text would otherwise end at the zero byte; the server must
  // receive all three bytes.
  const std::string binary("a\0b", 3);
  EXPECT_TRUE(Await(client, client.Send({server.Url("/new"), binary, {{"X-Colour", "red"}}})).Succeeded());
  const HttpServer::Request post = server.Requests().back();
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.body, binary);
  EXPECT_EQ(post.headers.at("x-colour"), "red");

  const WebTransfer missing = Await(client, client.Send({server.Url("/missing")}));
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Succeeded());
}

TEST(CurlWebClient, RefusesOtherSchemesAndOversizedAnswers) {
  HttpServer server;
  const std::string file = "file:///proc/self/comm";
  server.Serve("/to-file", {.status = 302, .headers = {{"Location", file}}});
  server.Serve("/large", {.body = std::string(1001, 'x')});
  CurlWebClient client({.bodyBytes = 1000});
  // In order: a local file, an empty address, a redirect to a local file, a body one byte over the
  // limit of 1000, and a header value with a line break that would smuggle in a second header.
  const WebRequest requests[] = {
      {file}, {""}, {server.Url("/to-file")}, {server.Url("/large")}, {server.Url("/"), {}, {{"A", "1\r\nB: 2"}}}};
  for (const WebRequest& request : requests) {
    const WebTransfer transfer = Await(client, client.Send(request));
    EXPECT_NE(transfer.error, "") << request.url;
    // An answer that grows too large must not be handed over in part.
    EXPECT_EQ(transfer.body, "") << request.url;
  }
}

TEST(CurlWebClient, ASilentServerHoldsUpNoFrameAndIsGivenUpOn) {
  HttpServer server;
  server.Serve("/silent", {.stalls = true});
  server.Serve("/next", {});
  CurlWebClient patient;
  auto transfer = patient.Send({server.Url("/silent")});
  while (server.TimesAsked("/silent") == 0) patient.Poll();
  EXPECT_FALSE(transfer->isDone);
  transfer.reset();  // Hangs up, which frees the server.
  EXPECT_TRUE(Await(patient, patient.Send({server.Url("/next")})).Succeeded());

  // The same silent page, now with a limit of 50 ms, has to end in an error by itself.
  CurlWebClient hasty({.time = 50ms});
  EXPECT_NE(Await(hasty, hasty.Send({server.Url("/silent")})).error, "");
}

TEST(CurlWebClient, PingTellsWhetherTheHostAnswers) {
  // Optional so that the server can be shut down halfway through the test; its address is saved
  // first, as it is needed afterwards.
  std::optional<HttpServer> server(std::in_place);
  const std::string host = server->Host();
  CurlWebClient client;
  EXPECT_EQ(Await(client, client.Ping(host)).error, "");
  server.reset();
  EXPECT_NE(Await(client, client.Ping(host)).error, "");
}

}  // namespace
}  // namespace quillory
