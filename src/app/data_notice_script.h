// Tells the player what has gone wrong with the files of their data: what happened, what it means for their coins,
// and where the old file is. Each cause once a run, and only in the menus, lest it cover a board in play.
#pragma once

#include <optional>

#include "engine/game_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "platform/data_troubles.h"

namespace quillory {

class DataNoticeScript : public Component {
 public:
  Node m_Notice;  // The dialog, with a KeyShield; hidden until there is something to tell.
  Ref<Label> lbl_Title;
  Ref<Sprite> spr_Icon;
  Ref<Label> lbl_Message;
  Ref<Label> lbl_Place;  // What the path below it is.
  Ref<Label> lbl_Path;
  Node m_OkButton;
  Ref<Label> lbl_Ok;

  // The terms that a notice of this trouble shows.
  struct Wording {
    const char* icon;
    const char* title;
    const char* message;
    const char* place;
  };
  static Wording WordingOf(const DataTroubles::Trouble& trouble);

 private:
  void OnStart() override;
  void OnFrame() override;
  static bool IsInMenus();
  bool MayInterrupt() const;
  void Show(DataTroubles::Trouble trouble);
  void Close();

  std::optional<DataTroubles::Trouble> shown_;
};

}  // namespace quillory
