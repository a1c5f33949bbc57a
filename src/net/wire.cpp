/*
 * Turns requests and events into bytes and back. Writer and Reader take a message apart in the
 * same way: a variant is a tag byte and its choice, a record is its fields in the order of one
 * table, and so on down to integers. The bytes carry no field names, so both ends must agree on
 * that order. Decoding gives up at the first value that does not hold, and then yields no message
 * at all.
 */
#include "net/wire.h"

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

namespace quillory::net {
namespace {

// Ignores const, so that one row of the table serves both sides: tie gives const references for a
// record being written and writable ones for a record being read.
template <class T, class... Options>
concept OneOf = (std::same_as<std::remove_const_t<T>, Options> || ...);

// The fields of every record in wire order. Writing and reading both follow this one table.
auto Fields(OneOf<RoomOptions> auto& m) { return std::tie(m.visible, m.open, m.maxPlayers); }
auto Fields(OneOf<Player> auto& m) { return std::tie(m.actor, m.properties); }
auto Fields(OneOf<RoomInfo> auto& m) { return std::tie(m.name, m.options, m.master, m.players); }
auto Fields(OneOf<RemoteCall> auto& m) { return std::tie(m.view, m.name, m.arguments); }
auto Fields(OneOf<request::Hello> auto& m) { return std::tie(m.protocol, m.gameVersion); }
auto Fields(OneOf<request::Ping> auto& m) { return std::tie(m.sent); }
auto Fields(OneOf<request::SetProperties> auto& m) { return std::tie(m.properties); }
auto Fields(OneOf<request::CreateRoom> auto& m) { return std::tie(m.name, m.options); }
auto Fields(OneOf<request::JoinRoom> auto& m) { return std::tie(m.name); }
auto Fields(OneOf<request::SetVisible> auto& m) { return std::tie(m.visible); }
auto Fields(OneOf<request::SetOpen> auto& m) { return std::tie(m.open); }
auto Fields(OneOf<request::SetMaster> auto& m) { return std::tie(m.actor); }
auto Fields(OneOf<request::Instantiate> auto& m) { return std::tie(m.templateName); }
auto Fields(OneOf<request::Call> auto& m) { return std::tie(m.call, m.echo, m.buffering, m.ticket); }
auto Fields(OneOf<event::Goodbye> auto& m) { return std::tie(m.cause); }
auto Fields(OneOf<event::Pong> auto& m) { return std::tie(m.sent, m.serverTime, m.playersOnline); }
auto Fields(OneOf<event::RoomJoined> auto& m) { return std::tie(m.you, m.room); }
auto Fields(OneOf<event::JoinFailed> auto& m) { return std::tie(m.reason, m.retryAfter); }
auto Fields(OneOf<event::Refused> auto& m) { return std::tie(m.reason); }
auto Fields(OneOf<event::PlayerJoined, event::PropertiesChanged> auto& m) { return std::tie(m.player); }
auto Fields(OneOf<event::PlayerLeft> auto& m) { return std::tie(m.actor, m.master); }
auto Fields(OneOf<event::RoomChanged> auto& m) { return std::tie(m.options, m.master); }
auto Fields(OneOf<event::Instantiated> auto& m) { return std::tie(m.view, m.templateName); }
auto Fields(OneOf<event::Called> auto& m) { return std::tie(m.sender, m.call); }
auto Fields(OneOf<event::Receipt> auto& m) { return std::tie(m.ticket); }
// A message without fields, such as JoinLobby, adds nothing after its tag. A struct that has
// fields but no row above is no Record, so using it in a message fails to compile.
template <class T>
requires std::is_empty_v<T>
auto Fields(T&) { return std::tuple{}; }

template <class T>
concept Record = requires(T& record) {
  Fields(record);
};
template <class T>
concept Enumeration = std::is_enum_v<T>;

// The length of a string, list or table. Whatever overflows it is far over the limit for a message too.
using Count = std::uint16_t;

// Some 140 years: sums and differences of such times cannot overflow.
constexpr Time kLatestTime{std::int64_t{1} << 42};

class Writer {
 public:
  Bytes Take() { return std::move(bytes_); }

  template <std::integral T>
  void Write(T number) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // Low byte first, whatever the machine's own order: an int32 of 1000 becomes E8 03 00 00.
      // Widening keeps the sign, so -1 becomes four times FF.
      bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(number) >> (8 * i)));
    }
  }
  void Write(Enumeration auto value) { Write(static_cast<std::uint8_t>(value)); }
  void Write(Time time) { Write(std::int64_t{time.count()}); }
  // Takes strings, lists and tables alike: "abc" becomes 03 00 61 62 63. A table goes out in the
  // order of its keys.
  void Write(const std::ranges::sized_range auto& items) {
    Write(static_cast<Count>(items.size()));
    for (const auto& item : items) Write(item);
  }
  void Write(const Properties::value_type& entry) {
    Write(entry.first);
    Write(entry.second);
  }
  template <class... Options>
  void Write(const std::variant<Options...>& choice) {
    Write(static_cast<std::uint8_t>(choice.index()));
    std::visit([this](const auto& option) { this->Write(option); }, choice);
  }
  void Write(const Record auto& record) {
    // A fold over the comma runs from left to right, which keeps the fields in table order.
    std::apply([&](const auto&... fields) { (Write(fields), ...); }, Fields(record));
  }

 private:
  Bytes bytes_;
};

// Every Read answers whether the bytes held a valid value.
class Reader {
 public:
  // Looks at the caller's bytes without owning them, so they must outlive the Reader. Each integer
  // read cuts its bytes off the front of rest_. A failed Read puts nothing back and may leave its
  // target half filled.
  explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
  bool AtEnd() const { return rest_.empty(); }

  template <std::integral T>
  bool Read(T& number) {
    if (rest_.size() < sizeof(T)) return false;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{rest_[i]} << (8 * i);
    rest_ = rest_.subspan(sizeof(T));
    number = static_cast<T>(bits);
    // A bool must be 0 or 1; for other integers any bits will do.
    return !std::same_as<T, bool> || bits <= 1;
  }
  template <Enumeration T>
  bool Read(T& value) {
    std::uint8_t number = 0;
    if (!Read(number)) return false;
    value = static_cast<T>(number);
    // Needs kLast to be the highest enumerator, with no gaps below it. DisconnectCause ends at 9,
    // so a 10 is refused.
    return value <= T::kLast;
  }
  bool Read(Time& time) {
    std::int64_t count = 0;
    if (!Read(count)) return false;
    time = Time{count};
    return time >= Time::zero() && time <= kLatestTime;
  }
  bool Read(OneOf<std::string, Arguments, std::vector<Player>> auto& items) {
    Count count = 0;
    // An item takes at least one byte, so a count above the bytes left cannot be true. Checking
    // before resize keeps a tiny message that claims 65535 players from allocating them.
    if (!Read(count) || count > rest_.size()) return false;
    items.resize(count);
    for (auto& item : items) {
      if (!Read(item)) return false;
    }
    return true;
  }
  bool Read(Properties& properties) {
    Count count = 0;
    if (!Read(count)) return false;
    // Entries are added one by one as their bytes turn up, so a false count runs out of bytes. If
    // a key comes twice, the later value stays.
    for (std::string key; count > 0; --count) {
      if (!Read(key) || !Read(properties[key])) return false;
    }
    return true;
  }
  template <class... Options>
  bool Read(std::variant<Options...>& choice) {
    std::uint8_t tag = 0;
    int index = 0;
    // Tries the choices in order until index meets the tag. For a Value with tag 2, 0 and 1 fail
    // to match, then the int64 is made and read. A tag past the last choice matches nothing and
    // gives false.
    return Read(tag) && ((index++ == tag && Read(choice.template emplace<Options>())) || ...);
  }
  bool Read(Record auto& record) {
    return std::apply([&](auto&... fields) { return (Read(fields) && ...); }, Fields(record));
  }

 private:
  std::span<const std::uint8_t> rest_;
};

template <class Message>
Bytes EncodeMessage(const Message& message) {
  Writer writer;
  writer.Write(message);
  return writer.Take();
}

template <class Message>
std::optional<Message> DecodeMessage(std::span<const std::uint8_t> bytes, std::size_t limit) {
  Reader reader(bytes);
  Message message;
  // The size is checked before anything is parsed, and bytes left over after a valid message spoil
  // it too.
  if (bytes.size() > limit || !reader.Read(message) || !reader.AtEnd()) return std::nullopt;
  return message;
}

}  // namespace

// Ping{250} becomes tag 01, then FA and seven zeros. Requests and events number their tags
// separately: 1 is Ping here but Welcome among events, so the receiver must pick the decoder that
// fits the direction.
Bytes Encode(const Request& request) { return EncodeMessage(request); }
Bytes Encode(const Event& event) { return EncodeMessage(event); }

std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes) {
  return DecodeMessage<Request>(bytes, kMaxRequestBytes);
}

std::optional<Event> DecodeEvent(std::span<const std::uint8_t> bytes) {
  return DecodeMessage<Event>(bytes, kMaxEventBytes);
}

}  // namespace quillory::net
