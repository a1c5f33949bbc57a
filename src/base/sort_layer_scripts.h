// Components that lift the line or particle effects on and below their object above the boards.
#pragma once

#include "engine/widgets/effects.h"

namespace quillory {

template <class Effect>
class SortLayerScript : public Component {
 public:
  int iSortingOrder = 10;

 private:
  void OnStart() override {
    for (const Ref<Effect>& effect : object().template GetAllInChildren<Effect>()) {
      effect->node()->SetLayer(Layer::Foreground);
      effect->node()->SetDepth(iSortingOrder);
    }
  }
};

using LineRendererSortLayerScript = SortLayerScript<LineRenderer>;
using ParticleSortLayerScript = SortLayerScript<ParticleSystem>;

}  // namespace quillory
