// What the result screens of offline and online games share: the fanfare, the adverts and the way home.
#pragma once

#include "board/rate_us_script.h"

namespace quillory {

class ResultScreen : public Component {
 public:
  Ref<RateUsScript> rateUsScript;
  Ref<SoundManager> soundManager;
  Node m_HomeButton;

  virtual void HomeButtonTap();

 protected:
  void Celebrate();
  void ShowRateUsScreenAfter(float delay);
  static void ShowAdMobAds();
};

}  // namespace quillory
