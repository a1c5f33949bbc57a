#include "net/wire.h"

#include <gtest/gtest.h>

#include "net/endpoint.h"

namespace quillory::net {
namespace {

TEST(Wire, ACallHasTheDocumentedBytes) {
  const Bytes expected = {12, 0xE9, 3, 0, 0, 2, 0, 'G', 'o', 1, 0, 0, 6, 0, 1, 7, 0, 0, 0};
  EXPECT_EQ(Encode(request::Call{{1001, "Go", {std::uint8_t{6}}}, false, Buffering::ForLateJoiners, 7}), expected);
}

TEST(Wire, ValuesKeepTheirTypesAndOnlyAWholeMessageDecodes) {
  const Properties properties = {
      {"byte", std::uint8_t{255}}, {"int", -70}, {"long", std::int64_t{-1} << 40}, {"name", "Māyā"}};
  Bytes bytes = Encode(event::RoomJoined{2, {"12345", {false, true, 4}, 1, {{1, properties}, {2, {}}}}});

  const RoomInfo room = std::get<event::RoomJoined>(DecodeEvent(bytes).value()).room;
  EXPECT_EQ(room.players.at(0).properties, properties);
  EXPECT_EQ(Encode(event::RoomJoined{2, room}), bytes);

  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodeEvent({bytes.data(), size})) << size;
  bytes.push_back(0);
  EXPECT_FALSE(DecodeEvent(bytes));
}

TEST(Wire, ValuesOutOfRangeAreGarbage) {
  EXPECT_FALSE(DecodeRequest(Bytes{200}));   // No such message.
  EXPECT_FALSE(DecodeRequest(Bytes{9, 2}));  // Neither true nor false.
  EXPECT_FALSE(DecodeEvent(Bytes{0, 99}));   // No such cause.
  EXPECT_FALSE(DecodeEvent(Encode(event::Pong{Time{0}, Time::max()})));
  EXPECT_FALSE(DecodeRequest(Encode(request::JoinRoom{std::string(kMaxRequestBytes, 'x')})));
}

TEST(Endpoint, ReadsHostAndPort) {
  EXPECT_EQ(Endpoint::Parse("games.example:4000")->ToString(), "games.example:4000");
  EXPECT_EQ(Endpoint::Parse("localhost")->port, kDefaultPort);
  for (const char* bad : {"", ":1", "a:", "a:0", "a:65536", "a:-1", "a:1x"}) EXPECT_FALSE(Endpoint::Parse(bad)) << bad;
  for (const char* here : {"localhost", "127.0.0.1", "127.1.2.3"}) EXPECT_TRUE(Endpoint{here}.IsLoopback()) << here;
  for (const char* away : {"192.0.2.1", "127.example"}) EXPECT_FALSE(Endpoint{away}.IsLoopback()) << away;
}

}  // namespace
}  // namespace quillory::net
