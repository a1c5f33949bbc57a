// Hands messages to the scene components that have subscribed to their type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/util_conversions.h"
#include "engine/component.h"

namespace quillory {

enum class GameMessageType { NONE, PLAY, RESET_ALPHABET, OBJECT_MATCH_TOUCH_TRUE, OBJECT_MATCH_TOUCH_FALSE };

struct GameMessage {
  GameMessageType Type = GameMessageType::NONE;
  bool BoolValue = false;
  int IntValue = 0;
  float FloatValue = 0;
  Util::Vector3 Vector3Value;
  Node GameObjectValue;
  std::string GameElementId;
};

class MessageHandler : public Component {
 public:
  virtual void HandleMessage(GameMessage message) = 0;
};

struct MessageSubscriber {
  std::vector<GameMessageType> MessageTypes;
  Ref<MessageHandler> Handler;
};

class MessageBus {
 public:
  using Subscriber = std::shared_ptr<const MessageSubscriber>;

  static MessageBus& Instance();

  // One that is added twice hears everything twice, and must be removed twice.
  void AddSubscriber(const Subscriber& subscriber);
  void RemoveSubscriber(const Subscriber& subscriber);
  // Each handler gets a copy of its own, in the order of subscribing.
  void SendMessage(GameMessage message);

 private:
  void AddSubscriberToMessage(GameMessageType type, const Subscriber& subscriber);
  void RemoveSubscriberToMessage(GameMessageType type, const Subscriber& subscriber);
  static void SendMessageToSubscriber(const GameMessage& message, const MessageSubscriber& subscriber);

  std::map<GameMessageType, std::vector<Subscriber>> subscriberLists;
};

// Keeps a handler subscribed from its own first frame until its object is destroyed.
class MessageSubscriberController : public Component {
 public:
  std::vector<GameMessageType> MessageTypes;
  Ref<MessageHandler> Handler;

 private:
  void OnStart() override;
  void OnDestroy() override;

  MessageBus::Subscriber m_subscriber;
};

}  // namespace quillory
