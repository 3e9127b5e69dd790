#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/dialogs/type_dialog.h"

namespace game::profile {
class Rewards;
}

namespace game::castle {

class BuilderObject;
class BuildObject;
class LocationObject;
class LocationObjectSettings;
class LocationSettings;
class PersonObject;

// The root of a location's picture. It keeps a builder over each object that can be built, and shows and hides them as
// dialogs, screens and builds come and go. A copy in view mode has no builders, and only replays the builds.
class Location : public Component {
 public:
  // Buildings first, each kind in the template's order.
  using Objects = std::vector<Ref<LocationObject>>;

  static void Describe(Fields<Location>& fields);

  Event<Ref<BuilderObject>> OnOpenBuilderObject;

  void Init(Ref<castle::LocationSettings> settings);
  // Makes it a preview with nothing built, drawn on that layer.
  void InitView(int locationId, std::string_view sortingLayer, int deltaSortingOrder);
  void SetLayer(std::string_view layer);

  Ref<castle::LocationSettings> LocationSettings() const { return _settings; }
  Vec2 SizeRoot() const { return _sizeRoot; }
  bool ViewMode() const { return _viewMode; }

  // ---- Objects

  Objects GetLocationObjects() const;
  // Not built, and in an open group.
  Objects GetLocationObjectsAvailableForBuild() const;
  // Those of them that the player can pay.
  Objects GetLocationObjectsReadyForBuild() const;
  Objects GetBuildNowObjects() const;
  Ref<LocationObject> GetLocationObject(Ref<LocationObjectSettings> settings) const;
  // Only buildings count for the first of these.
  bool CheckBuildNowObjects() const;
  bool CheckHaveBuildingNowObjects() const { return !GetBuildNowObjects().empty(); }
  bool CheckAllActionAfterBuildComplete() const;

  void SpeedUpBuild();
  // Marks everything as built, free of charge; for developers.
  void PassLocation();
  void RemoveBuildFlags();

  // ---- Gifts

  // The progress packs that are earned and not yet granted.
  std::vector<Ref<profile::Rewards>> GetAvailableRewardsForBuild() const;
  int GetRewardsId(Ref<profile::Rewards> rewards) const;
  Ref<profile::Rewards> GetFinalRewards() const;

  // ---- Builders

  std::vector<Ref<BuilderObject>> GetAllBuilderObjects() const;
  // Creates the missing ones, then shows them all.
  void CreateBuilderForAvailableLocationObjects(int framesToWait);
  // One after another, starting after `delay`.
  void ShowBuilders(float delay);
  void HideBuilders(float delay);
  void ShowAllBuilders();
  // Under a dialog, and in a new location until its first conversation.
  bool CheckNeedHideBuilders() const;
  void UpdateSafePositionBuilders();

  void OpenBuilderObject(Ref<BuilderObject> builder);
  void CloseBuilderObject(Ref<BuilderObject> builder);
  void RemoveBuilderObject(Ref<BuilderObject> builder);
  void CloseAllBuilderObjects();
  bool CheckAllBuilderObjectOpenComplete() const;
  bool CheckHaveOpenedBuilderObjects() const;

  void OnEnableScreen();
  void OnDisableScreen();

  // ---- Replay and effects

  // Plays the builds one after another, in the order of the groups.
  void ViewBuild();
  void ViewLocationObjects(std::vector<Ref<LocationObjectSettings>> objects, Action onComplete);
  void ForceCompleteAnimation();

  void PlayScaleEffect(Action onComplete = {});
  // Says so in a bubble under `parent`, and takes the player to the board.
  void CreateNotEnoughCoinsWarning(Ref<SceneObject> parent);

 private:
  void Tick() override;

  void KeepAnimatorStates();
  void OnCreateDialog(ui::TypeDialog type);
  void OnShowDialog(ui::TypeDialog type);
  void OnHideDialog(ui::TypeDialog type);

  Ref<SceneObject> _root;
  Ref<SceneObject> _buildObjectContainer;
  Ref<SceneObject> _personObjectContainer;
  std::vector<Ref<BuildObject>> _buildObjects;
  std::vector<Ref<PersonObject>> _personObjects;

  Ref<castle::LocationSettings> _settings;
  Vec2 _sizeRoot;
  bool _viewMode = false;
  Tween _scaleEffectLtd;
  std::string _currentLayer;
  int _deltaSortingOrder = 0;
  bool _needCheckCompleteAllAnimations = false;
  Action _allAnimationComplete;
  std::vector<Ref<BuilderObject>> _openBuilderObjects;
};

}  // namespace game::castle
