/*
 * Searches a building for tagged descendants and creates a particle system for each. The operation
 * does this for the component's own node, while `AddTo` takes any building and needs no component.
 */
#include "game/ui/decorations/build_complete_particles.h"

#include "engine/animation/particle_system.h"
#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game::ui {
namespace {

constexpr std::string_view kTag = "NeedBuildParticles";
constexpr std::string_view kParticlesPath = "Particles/ParticleToObject/particle_to_object";

}  // namespace

REGISTER_CLASS(BuildCompleteParticles);

void BuildCompleteParticles::Describe(Fields<BuildCompleteParticles>& fields) {
  // Called by this name, so the string has to match the one in the clips.
  fields.Operation("AddBuildCompleteParticles", &BuildCompleteParticles::AddBuildCompleteParticles);
}

void BuildCompleteParticles::AddBuildCompleteParticles() {
  AddTo(Node());
}

std::vector<Ref<ParticleSystem>> BuildCompleteParticles::AddTo(SceneObject& building) {
  // Gathered first, so that no particles are added to the tree while `Visit` is walking it. The
  // building itself is left out even if it has the tag.
  std::vector<Ref<SceneObject>> parts;
  building.Visit([&](SceneObject& object) {
    if (&object != &building && object.Tag() == kTag) parts.emplace_back(object);
  });
  std::vector<Ref<ParticleSystem>> added;
  for (const Ref<SceneObject>& part : parts) {
    const Ref<ParticleSystem> particles = Assets::Instantiate<ParticleSystem>(kParticlesPath, part);
    // A part without an image keeps the shape set in the template.
    if (const Ref<Image> image = part->Get<Image>()) particles->SetShapeSprite(image->GetSprite());
    added.push_back(particles);
  }
  return added;
}

}  // namespace game::ui
