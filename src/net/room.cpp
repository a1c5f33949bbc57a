/*
 * Keeps a room's members, their objects and a buffer of encoded events, and turns each accepted
 * request into events for the members. Instantiate and Call requests feed the buffer, which Join
 * replays to a newcomer. When the buffer outgrows its limit or the actor numbers run out, Seal
 * drops it and closes the room for good. Join checks nothing itself, so WhyNotJoinable has to be
 * asked first.
 */
#include "net/room.h"

#include <limits>

namespace quillory::net {
namespace {

constexpr int kMaxObjectsPerPlayer = 8;
// What a buffered message takes beside its bytes, so that many small ones count for what they cost.
constexpr std::size_t kBufferedOverheadBytes = 64;

// The last actor whose view numbers still fit in a ViewId. If the maximum were 65535 with 1000
// views each, this would be 65 - 1 = 64, whose views end at 64999.
constexpr ActorId kLastActor = std::numeric_limits<ViewId>::max() / kViewsPerActor - 1;

}  // namespace

Room::Room(Listener& transport, std::string name, RoomOptions options, std::size_t buffer_limit)
    : transport_(transport), info_{std::move(name), options}, buffer_limit_(buffer_limit) {}

std::optional<Refusal> Room::WhyNotJoinable() const {
  if (!info_.options.open) return Refusal::RoomClosed;
  if (members_.size() >= info_.options.maxPlayers) return Refusal::RoomFull;
  return std::nullopt;
}

ActorId Room::Join(PeerId peer, Properties properties) {
  // Numbers are not reused after a player leaves, so view numbers made from them stay unique in
  // the room.
  const ActorId actor = ++last_actor_;
  info_.players.push_back({actor, std::move(properties)});
  if (members_.empty()) info_.master = actor;
  Broadcast(Encode(event::PlayerJoined{info_.players.back()}));

  // Added only after the broadcast, so the newcomer does not get its own PlayerJoined; it finds
  // itself in the RoomJoined that comes next.
  members_[actor].peer = peer;
  transport_.Send(peer, Encode(event::RoomJoined{actor, info_}));
  for (const BufferedEvent& buffered : buffer_) transport_.Send(peer, buffered.message);
  // Comes after the replay, because Seal empties the buffer that this last newcomer still needs.
  if (actor == kLastActor) Seal();
  return actor;
}

void Room::Leave(ActorId actor) {
  // Goes first, so that the leaver can neither be picked as the new master nor be sent PlayerLeft.
  members_.erase(actor);
  std::erase_if(info_.players, [&](const Player& player) { return player.actor == actor; });
  std::erase_if(buffer_, [&](const BufferedEvent& buffered) { return buffered.owner == actor; });
  CountBuffer();

  // The map is ordered by actor number, so the member who has been here longest takes over. In an
  // empty room the old number stays until the next Join replaces it.
  if (info_.master == actor && !members_.empty()) info_.master = members_.begin()->first;
  Broadcast(Encode(event::PlayerLeft{actor, info_.master}));
}

void Room::SetProperties(ActorId actor, Properties properties) {
  // The actor must be in the room, as the result of Find is dereferenced at once.
  Player& player = *info_.Find(actor);
  player.properties = std::move(properties);
  Broadcast(Encode(event::PropertiesChanged{player}));
}

std::optional<Refusal> Room::Handle(ActorId, const request::SetVisible& request) {
  info_.options.visible = request.visible;
  AnnounceChange();
  return std::nullopt;
}

std::optional<Refusal> Room::Handle(ActorId, const request::SetOpen& request) {
  if (request.open && is_sealed_) return Refusal::RoomClosed;
  info_.options.open = request.open;
  AnnounceChange();
  return std::nullopt;
}

std::optional<Refusal> Room::Handle(ActorId sender, const request::SetMaster& request) {
  if (sender != info_.master) return Refusal::NotMaster;
  if (!members_.contains(request.actor)) return Refusal::NotInRoom;
  info_.master = request.actor;
  AnnounceChange();
  return std::nullopt;
}

std::optional<Refusal> Room::Handle(ActorId sender, const request::Instantiate& request) {
  int& objects = members_.at(sender).objects;
  if (objects == kMaxObjectsPerPlayer) return Refusal::TooManyObjects;
  // Ordinals run from 1 to 8 and only count up: the second object of actor 3 is 3 * kViewsPerActor
  // + 2.
  const ViewId view = sender * kViewsPerActor + ++objects;
  Bytes message = Encode(event::Instantiated{view, request.templateName});
  Broadcast(message);
  Buffer(view, std::move(message));
  return std::nullopt;
}

std::optional<Refusal> Room::Handle(ActorId sender, const request::Call& request) {
  if (!MayCall(sender, request.call.view)) return Refusal::NotYourView;
  Bytes message = Encode(event::Called{sender, request.call});
  // Actor numbers start at 1, so excepting kNobody leaves nobody out. The message is moved into
  // the buffer further down, so it has to be sent before that.
  Broadcast(message, request.echo ? kNobody : sender);
  if (request.ticket != 0) transport_.Send(members_.at(sender).peer, Encode(event::Receipt{request.ticket}));
  if (request.buffering == Buffering::ForLateJoiners) Buffer(request.call.view, std::move(message));
  if (request.buffering == Buffering::LatestForLateJoiners) {
    Buffer(request.call.view, std::move(message), Latest{sender, request.call.view, request.call.name});
  }
  return std::nullopt;
}

bool Room::MayCall(ActorId sender, ViewId view) const {
  if (IsSceneView(view)) return true;
  const int ordinal = view % kViewsPerActor;
  // Only objects already made count: a player with two may call on ordinals 1 and 2, but not on 0
  // or 3.
  return OwnerOf(view) == sender && ordinal >= 1 && ordinal <= members_.at(sender).objects;
}

void Room::Broadcast(const Bytes& message, ActorId except) {
  for (const auto& [actor, member] : members_) {
    if (actor != except) transport_.Send(member.peer, message);
  }
}

void Room::AnnounceChange() { Broadcast(Encode(event::RoomChanged{info_.options, info_.master})); }

// A buffered event costs its bytes, what the buffer keeps beside them, and the name it is kept by.
std::size_t Room::CostOf(const BufferedEvent& buffered) {
  // A 36-byte message kept by a 4-letter name costs 36 + 64 + 4 = 104.
  return buffered.message.size() + kBufferedOverheadBytes + (buffered.replaces ? buffered.replaces->name.size() : 0);
}

void Room::Buffer(ViewId view, Bytes message, std::optional<Latest> replaces) {
  if (is_sealed_) return;
  if (replaces &&
      std::erase_if(buffer_, [&](const BufferedEvent& buffered) { return buffered.replaces == replaces; })) {
    CountBuffer();
  }
  // A replacing call goes to the end, not to the place of the one it replaces, so the replay
  // follows the order of the latest calls.
  buffer_.push_back({OwnerOf(view), std::move(message), std::move(replaces)});
  buffered_bytes_ += CostOf(buffer_.back());
  if (buffered_bytes_ > buffer_limit_) Seal();
}

void Room::CountBuffer() {
  buffered_bytes_ = 0;
  for (const BufferedEvent& buffered : buffer_) buffered_bytes_ += CostOf(buffered);
}

// The room can no longer tell a newcomer its whole story, so it takes none. Its members play on.
void Room::Seal() {
  is_sealed_ = true;
  // Assigning a new vector gives the memory back, where clear would keep its capacity.
  buffer_ = std::vector<BufferedEvent>();
  buffered_bytes_ = 0;
  info_.options.open = false;
  AnnounceChange();
}

}  // namespace quillory::net
