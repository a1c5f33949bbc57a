#include "scenes/themed_dialogs.h"

#include "base/script_localization.h"
#include "engine/app.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "platform/system.h"

namespace quillory {
namespace {

void Close(const Node& dialog) {
  if (!dialog) return;
  dialog->Hide();
  dialog->Destroy();
}

// Shows a new dialog in place of the one in `slot`. It keeps the keys from the scene; the back key runs `on_back`.
Dialog Open(Node& slot, std::string name, Vec2 size, const std::string& title) {
  Close(slot);
  Dialog dialog = AddDialog(App::Current().stage().lasting(), std::move(name), size, Tone::Purple, Layer::Alert);
  dialog.title->SetText(title);
  if (title.empty()) AddSprite(dialog.title->node(), "Icon_Info", {}, {76, 76});
  dialog.root->Add<KeyShield>();
  dialog.root->Show();
  slot = dialog.root;
  return dialog;
}

}  // namespace

void ThemedDialogs::ShowAlert(Alert alert) {
  const Dialog dialog = Open(alert_, "Alert", {860, 600}, alert.title);
  AddLabel(dialog.panel, "Message", {0, 70}, {740, 270}, kBodyText, alert.message);

  const auto add_answer = [&](std::string name, const std::string& text, Tone tone, float x) {
    const Button button = AddButton(dialog.panel, std::move(name), tone, {x, -175}, {350, 130});
    button.label->SetText(text);
    const Action<> answer = [root = dialog.root, on_pressed = alert.onPressed, text] {
      Close(root);
      if (on_pressed) on_pressed(text);
    };
    button.root->Get<TapArea>()->onTap = [answer](const Node&) { answer(); };
    return answer;
  };
  const bool has_two = !alert.negativeButton.empty();
  add_answer("PositiveButton", alert.positiveButton, Tone::Green, has_two ? 195 : 0);
  // The back key says no where there is a no. The only button of an alert may start something, such as a video,
  // that a player who backs out has not asked for, so there the back key just closes the alert.
  const Action<> dismiss = [root = dialog.root] { Close(root); };
  dialog.root->Get<KeyShield>()->onBack =
      has_two ? add_answer("NegativeButton", alert.negativeButton, Tone::Red, -195) : dismiss;
}

void ThemedDialogs::ShowProgress(const std::string& title, const std::string& message) {
  const Dialog dialog = Open(progress_, "Progress", {860, 520}, title);
  AddLabel(dialog.panel, "Message", {0, -110}, {740, 180}, kBodyText, message);
  const Ref<Sprite> spinner = AddSprite(dialog.panel, "GotuRing", {0, 80}, {130, 130});
  spinner->SetColor(kPurple);
  TweenRotation(spinner->node(), -360, 2, Ease::Linear, Repeat::Loop);
}

void ThemedDialogs::HideProgress() { Close(progress_); }

void ThemedDialogs::ShowShareSheet(const std::string& subject, const std::string& text) {
  const Dialog dialog = Open(share_sheet_, "ShareSheet", {960, 1280}, ScriptLocalization::Get("Share"));
  AddLabel(dialog.panel, "Subject", {0, 500}, {840, 80}, kInkText, subject);
  const Node well = AddPanel(dialog.panel, "Well", Surface::Well, {0, 25}, {860, 830})->node();
  AddLabel(well, "Text", {}, {790, 770}, kBodyText.Sized(36).Aligned(Align::Left).FromTop().Cuttable(), text);

  const Button copy = AddButton(dialog.panel, "CopyButton", Tone::Green, {0, -505}, {480, 130}, "Icon_Copy");
  copy.label->SetText(ScriptLocalization::Get("Copy"));
  copy.root->Get<TapArea>()->onTap = [copy, text](const Node&) {
    Service<System>().SetClipboard(text);
    copy.label->SetText(ScriptLocalization::Get("Copied"));
    copy.icon->SetSprite("Icon_Check");
  };
  const auto close = [root = dialog.root](auto&&...) { Close(root); };
  AddCloseButton(dialog)->Get<TapArea>()->onTap = close;
  dialog.root->Get<KeyShield>()->onBack = close;
}

}  // namespace quillory
