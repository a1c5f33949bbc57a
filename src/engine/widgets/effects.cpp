/*
 * A particle system makes all its sprites at once, invisible, and then places each one every frame
 * by a formula of its age, until it destroys them all together. A line renderer keeps no points,
 * just the bars it made, and replaces them all on each call.
 */
#include "engine/widgets/effects.h"

#include "engine/app.h"
#include "engine/widgets/sprite.h"

namespace quillory {

std::vector<ParticleSystem::Particle> ParticleSystem::MakeParticles() {
  // Decoration has a generator of its own, so that it never changes the dice.
  Random random(static_cast<std::uint64_t>(App::Current().frame()) + count);
  constexpr float kGoldenAngle = 137.5f;  // Degrees. It spreads any number of particles evenly all round.
  const float first_angle = random.Uniform(0, 360);
  std::vector<Particle> particles;
  for (int i = 0; i < count; ++i) {
    Node node = object().AddChild("Particle", {}, Vec2{size, size} * (0.25f * random.Between(2, 4)));
    node->Add<Sprite>()->SetSprite(sprite);
    node->SetColor(random.Pick(tints));
    node->SetAlpha(0);
    const Vec2 velocity = Vec2{speed * random.Uniform(0.35f, 1), 0}.Rotated(first_angle + kGoldenAngle * i);
    // Multiplying before dividing keeps this in floats. With 20 particles over 1 s, births are 0,
    // 0.05 and so on up to 0.95.
    particles.push_back({node, velocity, emitSeconds * i / count});
  }
  return particles;
}

Routine ParticleSystem::Fly() {
  const std::vector<Particle> particles = MakeParticles();
  // The last birth comes before emitSeconds is over, so each particle gets its full lifetime.
  for (float time = 0; time < emitSeconds + lifetime; time += FrameTime()) {
    for (const Particle& particle : particles) {
      const float age = time - particle.birth;
      if (age < 0) continue;
      // The place follows from the age alone, so the path does not depend on the frame rate.
      particle.node->SetPosition(particle.velocity * age - Vec2{0, gravity * age * age / 2});
      particle.node->SetAlpha(std::clamp(3 * (1 - age / lifetime), 0.f, 1.f));  // Fades over its last third.
    }
    co_await NextFrame();
  }
  for (const Particle& particle : particles) particle.node->Destroy();
}

void LineRenderer::SetPoints(const std::vector<Vec2>& points) {
  for (const Node& bar : std::exchange(bars_, {})) bar->Destroy();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 step = points[i] - points[i - 1];
    // A bar reaches half a width beyond both points, so that neighbours overlap at corners. From
    // (0, 0) to (30, 40) with width 10 it is 60 long, around (15, 20).
    Node bar = object().AddChild("Bar", points[i] - step * 0.5f, {step.Length() + width, width});
    bar->SetRotation(std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>);
    bar->SetColor(color);
    bar->Add<Sprite>()->SetSprite(sprite);
    bars_.push_back(bar);
  }
}

}  // namespace quillory
