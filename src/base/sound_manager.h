// The players of short effects and of the background music. Both obey the player's switches and outlive their scene.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"

namespace quillory {

class SoundManager : public Component {
 public:
  // Positions in `clipList`. Those from A_SOUND on belong to the learning modules.
  // clang-format off
  enum PLAY_LIST {
    BOTTON_TAP_SOUND, CORRECT_SOUND, INCORRECT_SOUND, WINNING_SOUND, CHEERUP_SOUND,
    A_SOUND, B_SOUND, C_SOUND, D_SOUND, E_SOUND, F_SOUND, G_SOUND, H_SOUND, I_SOUND, J_SOUND, K_SOUND, L_SOUND, M_SOUND,
    N_SOUND, O_SOUND, P_SOUND, Q_SOUND, R_SOUND, S_SOUND, T_SOUND, U_SOUND, V_SOUND, W_SOUND, X_SOUND, Y_SOUND, Z_SOUND,
    SOUND_apple, SOUND_ball, SOUND_cat, SOUND_dog, SOUND_egg, SOUND_fish, SOUND_goat, SOUND_hat, SOUND_ink, SOUND_joker,
    SOUND_kite, SOUND_lamp, SOUND_milk, SOUND_nest, SOUND_owl, SOUND_pen, SOUND_queen, SOUND_red, SOUND_sun, SOUND_tray,
    SOUND_urn, SOUND_van, SOUND_wall, SOUND_xmas, SOUND_yak, SOUND_zero, SOUND_FOR, SOUND_WRITE_A_LATTER,
  };
  // clang-format on
  static constexpr int ACTION_SOURCE = 0;

  std::vector<Ref<AudioSource>> sourceList;
  std::vector<std::string> clipList;
  int index = 9;  // The next clip of the drum series.

  void PlayAudio(int soundId);
  void PlayTap() { PlayAudio(BOTTON_TAP_SOUND); }
  void PlayBamSeries();

 private:
  void OnWake() override;
};

class Loop_BG_Sound_Manager : public Component {
 public:
  static constexpr const char* kObjectName = "LoopBGSoundManager";
  static constexpr int BG_SOURCE = 0;

  // The app's one music player; empty when there is none.
  static Ref<Loop_BG_Sound_Manager> Find();

  std::vector<Ref<AudioSource>> sourceList;
  std::vector<std::string> clipList;
  int iSoundTrackId = 0;

  // Moves on to the next track, and plays it if music is on.
  void PlayAudio();
  void StopAudio();

 private:
  void OnWake() override;
};

}  // namespace quillory
