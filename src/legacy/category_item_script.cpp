/*
 * Fills a list row from its category and keeps the player's counter up to date. Two routines run
 * side by side: one animates the loading text, the other fetches the picture, and hiding the
 * loading label when the picture arrives ends the first. Without a category, filling and tapping
 * do nothing.
 */
#include "legacy/category_item_script.h"

#include "legacy/categories.h"
#include "platform/system.h"

namespace quillory {
namespace {

constexpr float kLoadingStepSeconds = 0.5f;

// Counting from 0, the lengths run 2, 1, 2, 3, 2, 1 and then repeat.
const char* LoadingDots(int index) {
  if (index % 2 == 0) return "..";
  return index % 3 == 0 ? "..." : ".";
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == name.npos && name.find('\0') == name.npos;
}

}  // namespace

void CategoryItemScript::OnStart() {
  OnTap(m_AddButton, &CategoryItemScript::AddButtonOnTap);
  OnTap(m_RemoveButton, &CategoryItemScript::RemoveButtonOnTap);
}

void CategoryItemScript::UpdateItem() {
  if (!category) return;
  spr_Image->Hide();
  // The label must be shown before the routine starts, since the animation stops as soon as it
  // finds it hidden.
  lbl_Loading->Show();
  tex_Image->Show();
  StartRoutine(UpdateLoadingText(0, 0));
  StartRoutine(LoadImage(category->TextureName().value_or("")));

  lbl_Name->SetText(category->Name().value_or(""));
  lbl_Cost->SetText(std::to_string(category->Cost()));
  lbl_Quantity->SetText(category->Quantity().value_or(""));
  ShowCount();
}

void CategoryItemScript::AddButtonOnTap() {
  if (!category) return;
  category->SetCount(category->Count() + 1);
  ShowCount();
}

void CategoryItemScript::RemoveButtonOnTap() {
  if (!category) return;
  // The count stops at 0, and at 0 nothing is written.
  if (category->Count() > 0) category->SetCount(category->Count() - 1);
  ShowCount();
}

void CategoryItemScript::ShowCount() { lbl_Count->SetText(std::to_string(category->Count())); }

Routine CategoryItemScript::UpdateLoadingText(float delay, int index) {
  co_await Seconds(delay);
  while (lbl_Loading->IsShown()) {
    lbl_Loading->SetText(std::string("Loading") + LoadingDots(index++));
    co_await Seconds(kLoadingStepSeconds);
  }
}

// Not a coroutine itself: it uses the name before it returns, so the temporary string from
// UpdateItem lives long enough. With a `co_await` in here, the name would have to be taken by
// value.
Routine CategoryItemScript::LoadImage(const std::string& ImgName) {
  // The name comes from a document that can be replaced, and must not lead out of the data folder.
  const bool is_cached = IsPlainFileName(ImgName);
  if (!is_cached) LogWarning("The picture \"" + ImgName + "\" is not cached, since that is no plain file name");
  return LoadSampleIcon(Service<System>().DataFolder() / (ImgName + ".png"),
                        is_cached ? CacheUse::ReadAndWrite : CacheUse::None, Bind(&CategoryItemScript::ShowPicture));
}

void CategoryItemScript::ShowPicture(const Picture& picture) {
  lbl_Loading->Hide();
  tex_Image->SetBitmap(picture);
}

}  // namespace quillory
