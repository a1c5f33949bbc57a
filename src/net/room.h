// One room on the server. Everything that happens in it goes out to all members in the order it happened here.
#pragma once

#include "net/transport.h"
#include "net/wire.h"

namespace quillory::net {

class Room {
 public:
  Room(Listener& transport, std::string name, RoomOptions options, std::size_t buffer_limit);

  const RoomInfo& Info() const { return info_; }
  std::optional<Refusal> WhyNotJoinable() const;

  // The newcomer gets the room as it stands, then its objects and buffered calls in their first order.
  ActorId Join(PeerId peer, Properties properties);
  void Leave(ActorId actor);
  void SetProperties(ActorId actor, Properties properties);

  // A member's requests. Each answers why it was refused, if it was.
  std::optional<Refusal> Handle(ActorId sender, const request::SetVisible& request);
  std::optional<Refusal> Handle(ActorId sender, const request::SetOpen& request);
  std::optional<Refusal> Handle(ActorId sender, const request::SetMaster& request);
  std::optional<Refusal> Handle(ActorId sender, const request::Instantiate& request);
  std::optional<Refusal> Handle(ActorId sender, const request::Call& request);

 private:
  static constexpr ActorId kNobody = 0;

  struct Member {
    PeerId peer = 0;
    int objects = 0;
  };
  // A call of which only the latest is kept: one sender's, on one view, of one name.
  struct Latest {
    ActorId sender = kNobody;
    ViewId view = 0;
    std::string name;
    bool operator==(const Latest&) const = default;
  };
  struct BufferedEvent {
    ActorId owner;  // Of the view; it goes when they do.
    Bytes message;
    std::optional<Latest> replaces;  // Of a call that only its latest is kept for.
  };

  bool MayCall(ActorId sender, ViewId view) const;
  void Broadcast(const Bytes& message, ActorId except = kNobody);
  void AnnounceChange();
  void Buffer(ViewId view, Bytes message, std::optional<Latest> replaces = {});
  static std::size_t CostOf(const BufferedEvent& buffered);
  void CountBuffer();
  void Seal();

  Listener& transport_;
  RoomInfo info_;
  std::map<ActorId, Member> members_;
  ActorId last_actor_ = kNobody;
  std::vector<BufferedEvent> buffer_;
  std::size_t buffered_bytes_ = 0;
  std::size_t buffer_limit_;
  bool is_sealed_ = false;
};

}  // namespace quillory::net
