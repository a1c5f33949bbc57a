// Notices between parts of the game that hold no reference to each other. Nothing is queued: every listener has run
// when a raise returns.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/app.h"

namespace quillory {

template <class... Args>
class Event {
 public:
  // `work` is a member function of the owner or any other callable.
  template <class Work>
  void Add(Component* owner, Work work) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, owner->Bind(work)});
  }

  // Takes back the owner's latest Add.
  void Remove(const Component* owner) {
    const auto last = std::find_if(listeners_.rbegin(), listeners_.rend(),
                                   [&](const Listener& listener) { return listener.owner.get() == owner; });
    if (last != listeners_.rend()) listeners_.erase(std::next(last).base());
  }

  // Calls those who were listening when it began, in the order in which they joined.
  void Raise(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) listener.call(args...);
  }

 private:
  struct Listener {
    Ref<Component> owner;
    Action<Args...> call;
  };
  std::vector<Listener> listeners_;
};

class EventManager {
 public:
  // A finger has entered a dot.
  static Event<Node>& OnAddDotInList() { return State<EventManager>().add_dot_; }
  static void RaiseOnAddDotInList(Node go) { OnAddDotInList().Raise(go); }
  // The chain that is drawn is to be thrown.
  static Event<>& OnRollTheDice() { return State<EventManager>().roll_; }
  static void RaiseOnRollTheDice() { OnRollTheDice().Raise(); }
  // A chain of that length was thrown.
  static Event<int>& OnDiceNumber() { return State<EventManager>().number_; }
  static void RaiseOnDiceNumber(int number) { OnDiceNumber().Raise(number); }
  // The computer wants to know which chains it can take.
  static Event<>& OnReadNodesForAI() { return State<EventManager>().read_nodes_; }
  static void OnRaiseReadNodesForAI() { OnReadNodesForAI().Raise(); }
  // The computer takes the dots at these positions.
  static Event<const std::vector<int>&>& OnDeleteDots() { return State<EventManager>().delete_dots_; }
  static void OnRaiseOnDeleteDots(const std::vector<int>& listDots) { OnDeleteDots().Raise(listDots); }
  // The dots of the turn colour are to stand out.
  static Event<>& OnHighlightDots() { return State<EventManager>().highlight_; }
  static void OnRaiseOnHighlightDots() { OnHighlightDots().Raise(); }

  // An invite link has arrived.
  static Event<>& OnDeepLink() { return State<EventManager>().deep_link_; }
  static void OnRaiseDeepLink() { OnDeepLink().Raise(); }

 private:
  Event<Node> add_dot_;
  Event<> roll_;
  Event<int> number_;
  Event<> read_nodes_;
  Event<const std::vector<int>&> delete_dots_;
  Event<> highlight_;
  Event<> deep_link_;
};

}  // namespace quillory
