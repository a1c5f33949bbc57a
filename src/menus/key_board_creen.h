// The letter keyboard on which the players of a local game are named.
#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace quillory {

class KeyBoardCreen : public Component {
 public:
  // How far the panel slides, in units.
  static constexpr float kHeight = 700;
  // The name of a row's key, counted from 1: "Button01" to "Button10".
  static std::string KeyName(int number);

  Node m_KeyBoardContainer;
  Ref<Sprite> spr_Avatar;
  Ref<Label> lbl_Playername;
  Node m_ClosedButtom;
  // Ten, nine and seven keys, each of which types the text of its first label.
  Node m_Row1;
  Node m_Row2;
  Node m_Row3;
  Node m_CLRButton1;
  Node m_CLRButton2;
  Node m_DoneButton1;
  Node m_DoneButton2;
  Node m_SpaceButton;

  // Show the object first. `callback` gets the new name, or "" when the keyboard is closed without one.
  void ShowKeyBoard(const std::string& avatarName, const std::string& playerName, Action<std::string> callback);
  void ClosedButtomTap() { Finish(""); }

 private:
  void OnStart() override;

  int NameLength() const;
  void Append(const std::string& text);
  void SpaceButtonTap();
  void CLRButtomTap();
  void DoneButtomTap();
  void Finish(const std::string& answer);
  Routine SlideOut();

  Action<std::string> _Callback;
};

}  // namespace quillory
