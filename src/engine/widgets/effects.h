// Effects made of many small sprites: a burst of particles, and a line through points.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"

namespace quillory {

// Throws sprites out from its object's origin when it starts. Lengths are in the object's own units.
class ParticleSystem : public Component {
 public:
  std::string sprite;
  std::vector<Color> tints{kWhite};
  int count = 20;
  float size = 1;
  float speed = 1;    // At most, in units a second.
  float gravity = 0;  // Downwards, in units a second squared.
  float lifetime = 1;
  float emitSeconds = 0;  // The particles set off one after another during this time.

 private:
  struct Particle {
    Node node;
    Vec2 velocity;
    float birth;
  };

  void OnStart() override { StartRoutine(Fly()); }
  Routine Fly();
  std::vector<Particle> MakeParticles();
};

// Joins points of its object's space with bars of a sprite.
class LineRenderer : public Component {
 public:
  std::string sprite;
  float width = 10;
  Color color = kWhite;

  void SetPoints(const std::vector<Vec2>& points);

 private:
  std::vector<Node> bars_;
};

}  // namespace quillory
