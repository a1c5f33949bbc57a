// Requests, events and their parts, made of a fuzzer's bytes. Most values come from a few that meet one another, such
// as the names that rooms share and the actors that a room hands out, so that requests find rooms and calls find their
// senders; now and then a value is anything at all.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/wire.h"

namespace quillory::net::fuzz {

// A property that does not hold: the fuzzer keeps the input that broke it.
[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline void Expect(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

// What an event is, to tell in a broken property what came in the place of what.
inline std::string KindOf(const Event& event) {
  constexpr const char* kEvents[] = {"a goodbye",     "a welcome",     "a pong",         "the lobby",
                                     "a room joined", "a failed join", "a room left",    "a refusal",
                                     "a newcomer",    "a leaver",      "new properties", "a changed room",
                                     "a new object",  "a call",        "a receipt",      "a join that waits its turn"};
  static_assert(std::size(kEvents) == std::variant_size_v<Event>);
  return kEvents[event.index()];
}

class Source {
 public:
  explicit Source(FuzzedDataProvider& bytes) : bytes_(bytes) {}

  bool IsSpent() const { return bytes_.remaining_bytes() == 0; }
  bool Flag() { return bytes_.ConsumeBool(); }
  template <std::integral T>
  T Any() {
    return bytes_.ConsumeIntegral<T>();
  }
  // From 0 up to, but not including, `count`.
  template <std::integral T>
  T Below(T count) {
    return bytes_.ConsumeIntegralInRange<T>(0, count - 1);
  }
  template <class T>
  requires std::is_enum_v<T> T Choice() { return static_cast<T>(Below(static_cast<int>(T::kLast) + 1)); }
  std::string Text(std::size_t most) { return bytes_.ConsumeRandomLengthString(most); }
  Bytes Raw(std::size_t most) {
    const std::string text = Text(most);
    return Bytes(text.begin(), text.end());
  }

  // A few that a room hands out, 0 for none, and now and then any.
  ActorId Actor() { return Flag() ? Below(5) : Any<ActorId>(); }
  // A scene view, one of a player's first objects, or any.
  ViewId View() {
    switch (Below(3)) {
      case 0: return 1 + Below(3);
      case 1: return Below(5) * kViewsPerActor + Below(10);
      default: return Any<ViewId>();
    }
  }
  // Room names and game versions: the same few, at the bounds of their size, or any.
  std::string Name() {
    switch (Below(4)) {
      case 0: return "";
      case 1: return std::string(1, static_cast<char>('A' + Below(3)));
      case 2: return std::string(kMaxNameBytes + Below(2), 'n');
      default: return Text(kMaxNameBytes + 2);
    }
  }
  std::string Version() { return Flag() ? std::string(1, static_cast<char>('1' + Below(2))) : Name(); }
  Time When() { return Time{Below<std::int64_t>((std::int64_t{1} << 42) + 1)}; }
  std::uint32_t Ticket() { return Flag() ? Below(4u) : Any<std::uint32_t>(); }

  Value AnyValue() {
    switch (Below(4)) {
      case 0: return Any<std::uint8_t>();
      case 1: return Any<std::int32_t>();
      case 2: return Any<std::int64_t>();
      default: return Text(24);
    }
  }
  Properties Table() {
    Properties table;
    // Beyond the 16 keys that the server takes, now and then.
    for (int count = Flag() ? Below(4) : Below(20); count > 0; --count) {
      table[Flag() ? std::string(1, static_cast<char>('a' + Below(3))) : Text(12)] = AnyValue();
    }
    return table;
  }
  RoomOptions Options() {
    return {Flag(), Flag(), static_cast<std::uint8_t>(Flag() ? 1 + Below(8) : Any<std::uint8_t>())};
  }
  RemoteCall Call() {
    RemoteCall call{View(), Text(8)};
    for (int count = Below(4); count > 0; --count) call.arguments.push_back(AnyValue());
    return call;
  }
  Player AnyPlayer() { return {Actor(), Table()}; }
  RoomInfo Room() {
    RoomInfo room{Name(), Options(), Actor()};
    for (int count = Below(kMaxRoomPlayers + 3); count > 0; --count) room.players.push_back(AnyPlayer());
    return room;
  }

 private:
  FuzzedDataProvider& bytes_;
};

// The fields of each message that has any. A new kind of message needs one of these, and nothing else here.
inline void Fill(request::Hello& m, Source& s) {
  m.protocol = s.Flag() ? kProtocolVersion : s.Any<std::uint16_t>();
  m.gameVersion = s.Version();
}
inline void Fill(request::Ping& m, Source& s) { m.sent = s.When(); }
inline void Fill(request::SetProperties& m, Source& s) { m.properties = s.Table(); }
inline void Fill(request::CreateRoom& m, Source& s) {
  m.name = s.Name();
  m.options = s.Options();
}
inline void Fill(request::JoinRoom& m, Source& s) { m.name = s.Name(); }
inline void Fill(request::SetVisible& m, Source& s) { m.visible = s.Flag(); }
inline void Fill(request::SetOpen& m, Source& s) { m.open = s.Flag(); }
inline void Fill(request::SetMaster& m, Source& s) { m.actor = s.Actor(); }
inline void Fill(request::Instantiate& m, Source& s) { m.templateName = s.Text(8); }
inline void Fill(request::Call& m, Source& s) {
  m.call = s.Call();
  m.echo = s.Flag();
  m.buffering = s.Choice<Buffering>();
  m.ticket = s.Ticket();
}

inline void Fill(event::Goodbye& m, Source& s) { m.cause = s.Choice<DisconnectCause>(); }
inline void Fill(event::Pong& m, Source& s) {
  m.sent = s.When();
  m.serverTime = s.When();
  m.playersOnline = s.Any<std::uint32_t>();
}
inline void Fill(event::RoomJoined& m, Source& s) {
  m.you = s.Actor();
  m.room = s.Room();
}
inline void Fill(event::JoinFailed& m, Source& s) {
  m.reason = s.Choice<Refusal>();
  m.retryAfter = s.Flag() ? Time{s.Below(20'000)} : s.When();
}
inline void Fill(event::Refused& m, Source& s) { m.reason = s.Choice<Refusal>(); }
inline void Fill(event::PlayerJoined& m, Source& s) { m.player = s.AnyPlayer(); }
inline void Fill(event::PlayerLeft& m, Source& s) {
  m.actor = s.Actor();
  m.master = s.Actor();
}
inline void Fill(event::PropertiesChanged& m, Source& s) { m.player = s.AnyPlayer(); }
inline void Fill(event::RoomChanged& m, Source& s) {
  m.options = s.Options();
  m.master = s.Actor();
}
inline void Fill(event::Instantiated& m, Source& s) {
  m.view = s.View();
  m.templateName = s.Text(8);
}
inline void Fill(event::Called& m, Source& s) {
  m.sender = s.Actor();
  m.call = s.Call();
}
inline void Fill(event::Receipt& m, Source& s) { m.ticket = s.Ticket(); }

// A message without fields is all kind.
template <class Message>
requires std::is_empty_v<Message>
void Fill(Message&, Source&) {}

template <class Message, std::size_t Kind>
Message MakeKind(Source& source) {
  std::variant_alternative_t<Kind, Message> message;
  Fill(message, source);
  return message;
}

// Any Request or Event: first its kind, by its place in the variant, then its fields.
template <class Message>
Message Arbitrary(Source& source) {
  return [&]<std::size_t... Kinds>(std::index_sequence<Kinds...>) {
    constexpr Message (*kMakers[])(Source&) = {&MakeKind<Message, Kinds>...};
    return kMakers[source.Below(sizeof...(Kinds))](source);
  }
  (std::make_index_sequence<std::variant_size_v<Message>>());
}

// The bytes of a message as they come in: mostly well formed, now and then with a byte cut off or one too many, or
// anything at all.
template <class Message>
Bytes ArrivingBytes(Source& source) {
  switch (source.Below(8)) {
    case 0: return source.Raw(64);
    case 1: {
      Bytes bytes = Encode(Arbitrary<Message>(source));
      if (source.Flag()) {
        bytes.push_back(source.Any<std::uint8_t>());
      } else if (!bytes.empty()) {
        bytes.pop_back();
      }
      return bytes;
    }
    default: return Encode(Arbitrary<Message>(source));
  }
}

}  // namespace quillory::net::fuzz
