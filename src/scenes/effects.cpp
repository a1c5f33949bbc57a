#include "scenes/effects.h"

#include "base/sort_layer_scripts.h"
#include "engine/app.h"
#include "engine/widgets/effects.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

struct Burst {
  int count;
  float size;
  float speed;
  float gravity;
  float lifetime;
  float emitSeconds;
};

Ref<ParticleSystem> AddBurst(const Node& effect, const std::string& sprite, const Burst& burst) {
  auto particles = effect->AddChild(sprite)->Add<ParticleSystem>();
  particles->sprite = sprite;
  particles->count = burst.count;
  particles->size = burst.size;
  particles->speed = burst.speed;
  particles->gravity = burst.gravity;
  particles->lifetime = burst.lifetime;
  particles->emitSeconds = burst.emitSeconds;
  return particles;
}

// A sparkle around a star that has just been earned, at scale 1.
void BuildStars(Node effect) {
  effect->Add<ParticleSortLayerScript>();
  AddBurst(effect, "FxSpark", {.count = 12, .size = 40, .speed = 260, .gravity = 120, .lifetime = 0.9f})->tints = {
      kWhite, kGold};
  AddBurst(effect, "FxStar",
           {.count = 9, .size = 52, .speed = 220, .gravity = 200, .lifetime = 1.1f, .emitSeconds = 0.15f});
}

// The cheer over the board when a player finishes. The games show it at scale 70, and remove it after 3.1 s.
void BuildFinishStars(Node effect) {
  effect->Add<ParticleSortLayerScript>();
  AddBurst(effect, "FxSpark",
           {.count = 34, .size = 1.2f, .speed = 10, .gravity = 2.5f, .lifetime = 1.6f, .emitSeconds = 0.9f})
      ->tints = {Color::Hex(0xFF5A8A), Color::Hex(0x3DE8B0), Color::Hex(0x4FC3FF), Color::Hex(0xFF9A2E), kPurple};
  AddBurst(effect, "FxStar",
           {.count = 30, .size = 1.6f, .speed = 9, .gravity = 2.5f, .lifetime = 2, .emitSeconds = 0.6f});
}

}  // namespace

void DefineEffects(App& app) {
  app.DefineTemplate({"FX/FX_Prefabs/fx_stars", BuildStars});
  app.DefineTemplate({"FX/FX_Prefabs/fx_ludo_stars", BuildFinishStars});
}

}  // namespace quillory
