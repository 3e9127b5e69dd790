#pragma once

#include "engine/core/ordered_map.h"
#include "game/castle/locations/special_actions.h"

namespace game::castle {

class BuilderObject;
class Location;
class LocationObjectSettings;

// Something in a location's picture that is bought with stars. This base looks after its builder, takes the payment,
// and keeps the list of what must still happen after the build; buildings and persons differ in what the stars start.
class LocationObject : public SpecialActionsHolder {
 public:
  static void Describe(Fields<LocationObject>& fields);

  virtual std::string GetName() const;
  virtual Ref<LocationObjectSettings> GetObjectSettings() const = 0;
  bool IsBuilt() const;
  // From the purchase until the animation or conversation ends.
  bool BuildNow() const { return _buildNow; }
  bool AnimationPlayNow() const { return _animationPlayNow; }

  // ---- The builder. It exists while the object is available, until the stars have arrived.

  Ref<castle::BuilderObject> BuilderObject() const { return _builderObject; }
  // It starts hidden.
  void CreateBuilder();
  void ShowBuilder(bool smoothly, float delay);
  void HideBuilder(bool smoothly, float delay);
  void UpdateSafePositionBuilder();
  void RemoveBuilder();

  // ---- Building

  // Pays and starts the build, or offers to play for stars and gives false.
  bool TryBuildObject();
  // Marks the object as built, free of charge and without a show.
  void ForceBuild();
  void RemoveBuildFlag();
  void LaunchSpecialActionsOnStartBuild() override;
  // Replays the build in a preview, and gives the length of its clip.
  virtual float ViewBuild() { return 0; }
  virtual void SpeedUpAnimation() {}
  void ForceCompleteAnimation() { _animationPlayNow = false; }
  // For clips: the kit's build sparkles, played, with a sound for each, and cleared away after a while.
  void AddBuildCompleteParticles();

  // ---- After the build. An action that is not listed counts as done.

  bool CheckCompleteAllActionsAfterBuild() const;
  bool CheckCompleteAction(const std::string& name) const;
  void OnCompleteActionPostBuild(const std::string& name);
  bool CheckNeedLockBoard() const;

 protected:
  void Attach(Ref<Location> location, bool viewMode);

  virtual std::string MissingAnchorMessage() const = 0;
  // The stars have been taken, and are about to fly.
  virtual void OnPurchase() = 0;
  virtual void OnStarsArrived() = 0;
  virtual void PlayNextActionAfterBuild() = 0;

  Ref<Location> _parentLocation;
  bool _viewMode = false;
  bool _isInitialized = false;
  bool _buildNow = false;
  bool _animationPlayNow = false;
  // Whether each is done.
  OrderedMap<std::string, bool> _postBuildActions;

 private:
  void WhenDestroyed() override;

  // Hands over the anchor's world position as it is while the castle screen is fully in view.
  void WithRestingAnchor(FunctionView<void(Vec2)> use) const;

  Ref<SpecialActionsStarter> _specialActionsStarter;
  Ref<SceneObject> _dummyToBuilder;
  Ref<castle::BuilderObject> _builderObject;
};

}  // namespace game::castle
