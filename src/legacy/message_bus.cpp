#include "legacy/message_bus.h"

#include <algorithm>

#include "engine/app.h"

namespace quillory {

MessageBus& MessageBus::Instance() { return State<MessageBus>(); }

void MessageBus::AddSubscriber(const Subscriber& subscriber) {
  for (GameMessageType type : subscriber->MessageTypes) AddSubscriberToMessage(type, subscriber);
}

void MessageBus::AddSubscriberToMessage(GameMessageType type, const Subscriber& subscriber) {
  subscriberLists[type].push_back(subscriber);
}

void MessageBus::RemoveSubscriber(const Subscriber& subscriber) {
  if (!subscriber) return;
  for (GameMessageType type : subscriber->MessageTypes) RemoveSubscriberToMessage(type, subscriber);
}

void MessageBus::RemoveSubscriberToMessage(GameMessageType type, const Subscriber& subscriber) {
  std::vector<Subscriber>& list = subscriberLists[type];
  if (const auto found = std::ranges::find(list, subscriber); found != list.end()) list.erase(found);
}

void MessageBus::SendMessage(GameMessage message) {
  const std::vector<Subscriber>& list = subscriberLists[message.Type];
  // By position, because a handler may change the list.
  for (size_t i = 0; i < list.size(); ++i) SendMessageToSubscriber(message, *list[i]);
}

void MessageBus::SendMessageToSubscriber(const GameMessage& message, const MessageSubscriber& subscriber) {
  if (const Ref<MessageHandler> handler = subscriber.Handler) handler->HandleMessage(message);
}

void MessageSubscriberController::OnStart() {
  m_subscriber = std::make_shared<MessageSubscriber>(MessageSubscriber{MessageTypes, Handler});
  MessageBus::Instance().AddSubscriber(m_subscriber);
}

void MessageSubscriberController::OnDestroy() { MessageBus::Instance().RemoveSubscriber(m_subscriber); }

}  // namespace quillory
