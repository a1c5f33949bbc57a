// Rates the tracing of a letter with up to three stars, by the share of its dots that have been traced.
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/sprite.h"
#include "legacy/message_bus.h"

namespace quillory {

class PlayHandler : public MessageHandler {
 public:
  // As the IntValue of RESET_ALPHABET: start over on the letter that is shown.
  static constexpr int kSameLetter = -1;

  // One set of dots for each capital letter and each small one.
  std::vector<Node> arrAlphPoints;
  std::vector<Node> arrSmallAlphPoints;
  // Each star is two sprites.
  Ref<Sprite> m_Start_1_On, m_Start_1_On_Free;
  Ref<Sprite> m_Start_2_On, m_Start_2_On_Free;
  Ref<Sprite> m_Start_3_On, m_Start_3_On_Free;

  // RESET_ALPHABET shows the letter numbered IntValue; PLAY counts one traced dot.
  void HandleMessage(GameMessage message) override;
  void ParticalEffect(const Node& go);

 private:
  struct Star {
    int number;
    int fromPercent;
    int toPercent;
    std::array<Ref<Sprite>, 2> sprites;
  };

  std::array<Star, 3> Stars() const;
  void ResetAlphabet(int letter);
  void ShowLetter(int letter);
  void CountDot();
  void Light(const Star& star);
};

}  // namespace quillory
