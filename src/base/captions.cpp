/*
 * Gives a node one component that holds its refresh job, runs the job at once, and runs it again
 * whenever ChangeLanguage raises the shared event.
 */
#include "base/captions.h"

#include "base/event_manager.h"
#include "base/script_localization.h"
#include "platform/localization.h"

namespace quillory {
namespace {

struct LanguageChange : Event<> {};

class LanguageFollower : public Component {
 public:
  Action<> refresh;

  void Refresh() { refresh(); }
};

}  // namespace

void Localize(const Ref<Label>& label, std::string term) {
  FollowLanguage(label->node(), [label, term = std::move(term)] { label->SetText(ScriptLocalization::Get(term)); });
}

void FollowLanguage(const Node& node, Action<> refresh) {
  Ref<LanguageFollower> follower = node->Get<LanguageFollower>();
  // Only a new follower joins the event, so a later call swaps the job and it still runs once per
  // change. Localize uses the same slot and replaces any job already on the label's node.
  if (!follower) {
    follower = node->Add<LanguageFollower>();
    State<LanguageChange>().Add(follower.get(), &LanguageFollower::Refresh);
  }
  follower->refresh = std::move(refresh);
  follower->Refresh();
}

void ChangeLanguage(std::string_view language) {
  if (Service<Localization>().SetCurrentLanguage(language)) State<LanguageChange>().Raise();
}

bool IsRightToLeft() { return Service<Localization>().current().isRightToLeft; }

}  // namespace quillory
