#pragma once

#include "engine/core/routine.h"
#include "game/prelude.h"

namespace game::profile {
class Rewards;
}
namespace game::ui {
class Blur;
class Fade;
}  // namespace game::ui

namespace game::castle {

class BuilderObject;
class BuildObject;
class Location;
class LocationObject;
class LocationObjectSettings;
class LocationSettings;
class PersonObject;

// The castle's manager. It shows the player's current location and replaces it when they move on, answers the rest of
// the game's questions about it, and runs what follows every build: gifts, completion and the way to the next location.
class LocationsController : public Component {
 public:
  static void Describe(Fields<LocationsController>& fields);

  // Before the old location is removed, and once the new one is ready.
  Event<> _OnStartCreateLocation;
  Event<> _OnEndCreateLocation;
  // A build starts when the stars have arrived and ends with its animation or conversation. The third event comes once
  // a conversation that follows it is over too.
  Event<Ref<BuildObject>> _OnStartBuildObject;
  Event<Ref<BuildObject>> _OnEndBuildObject;
  Event<Ref<BuildObject>> _OnAllActionAfterBuildObjectComplete;
  Event<Ref<PersonObject>> _OnStartBuildPersonObject;
  Event<Ref<PersonObject>> _OnEndBuildPersonObject;
  Event<Ref<PersonObject>> _OnAllActionAfterBuildPersonObjectComplete;

  void Init();

  Vec2 Size() const { return _size; }
  Ref<ui::Blur> Blur() const { return _blur; }
  Ref<ui::Fade> Fade() const { return _fade; }
  Ref<Location> CurrentLocation() const { return _currentLocation; }
  // From the first to the third event of a build.
  bool BuildObjectNow() const { return _buildObjectNow; }
  bool IsLoadLocation() const { return _isLoadLocation; }

  // ---- Loading. A smooth load happens behind the curtain, which closes after `delay`.

  void LoadCurrentLocation(bool smoothly, float delay = 0, Action onComplete = {});
  void LoadLocation(int locationId, bool smoothly, float delay = 0, Action onComplete = {});
  void CreateLocation(int locationId);
  // A missing asset is an assertion, and gives nothing.
  static Ref<LocationSettings> GetLocationSettings(int locationId);
  static Ref<Location> GetLocationPrefab(int locationId);
  // A copy under `parent`, which keeps the template from being released while it is shown.
  static Ref<Location> InstantiateLocation(int locationId, Ref<SceneObject> parent);
  static Routine GetLocationSettingsAsync(int locationId, Callback<Ref<LocationSettings>> onLoaded);

  // ---- The current location. Without one, the first four do nothing and the others are assertions.

  void UpdateSafePositionBuilders();
  void PassCurrentLocation();
  void SpeedUpBuild();
  void CloseAllBuilderObjects();

  std::vector<Ref<profile::Rewards>> GetAvailableRewardsForBuild() const;
  std::vector<Ref<profile::Rewards>> GetRewards() const;
  Ref<profile::Rewards> GetFinalRewards() const;
  int GetRewardsId(Ref<profile::Rewards> rewards) const;
  bool IsRewardsReceived(Ref<profile::Rewards> rewards) const;

  // Those that are open for building and that the player can pay.
  std::vector<Ref<LocationObjectSettings>> GetLocationObjectsSettingsReadyForBuild() const;
  Ref<LocationObject> GetLocationObject(Ref<LocationObjectSettings> settings) const;
  int GetCountObjectsInLocation() const;
  int GetCountBuiltObjectsInLocation() const;
  float GetProgressBuiltObjectsInLocation() const;

  Vec2 GetLocationLocalPosition() const;
  void SetLocationLocalPosition(Vec2 position);

  bool CheckHaveOpenedBuilderObjects() const;
  bool CheckHaveBuildingNowObjects() const;
  bool CheckAllBuilderObjectOpenComplete() const;
  void OnOpenBuilder(Ref<BuilderObject> builder);
  void OnCloseBuilder(Ref<BuilderObject> builder);
  void OnRemoveBuilder(Ref<BuilderObject> builder);

  // ---- The location shows behind both the castle screen and the events screen.

  void OnEnableScreen();
  void OnDisableScreen();
  // Pans the picture by what the screen crops of it.
  void OnChangeViewProgressScreen(float progress);

  // ---- Reports from the object that is being built

  void OnStartFlyStartsForBuild();
  void OnStartBuildObject(Ref<BuildObject> building, float ignoreTime);
  void OnStartBuildPersonObject(Ref<PersonObject> person, float ignoreTime);
  void OnBuildObjectComplete(Ref<BuildObject> building);
  void OnBuildPersonObjectComplete(Ref<PersonObject> person);
  void OnAllActionAfterBuildObjectComplete(Ref<BuildObject> building);
  void OnAllActionAfterBuildPersonObjectComplete(Ref<PersonObject> person);
  // Runs once, when the running or the next build is all done.
  void AddOnAllActionAfterBuildComplete(Action action);

  // ---- Gifts, completion and the next location. Each does nothing when it is not due.

  void TryGiveRewardsForBuild(float delay);
  void ApplyFinalRewards();
  void CheckLocationComplete(float delay);
  void CheckComingSoon();
  void IncrementLocation();
  // Moves on from a finished location whose successor came with an update.
  void CheckNeedTransitionToNewLocation();
  // The title, then the conversation.
  void TryShowDialogsAfterTransitionToNewLocation(float delay);
  // These give true when the dialog opened or was queued.
  bool CheckNeedShowNewLocation();
  bool CheckNeedShowPeronDialogAfterTransition(float delay);

 private:
  // An assertion when there is none.
  bool CheckLocation() const;
  LocationSettings& CurrentSettings() const;
  bool IsCurrentLocationBuilt() const;

  void StartBuild(float ignoreTime);
  void OnAllActionAfterBuildComplete();
  void AllActionAfterBuildLocationObjectComplete();
  void GrantRewards(Ref<profile::Rewards> pack, bool updateLabels);

  Ref<SceneObject> _canvas;
  Ref<SceneObject> _dummy;
  Ref<ui::Blur> _blur;
  Ref<ui::Fade> _fade;

  Vec2 _size;
  Ref<Location> _currentLocation;
  bool _buildObjectNow = false;
  bool _isLoadLocation = false;
  std::vector<Action> _onAllActionAfterBuildComplete;
};

}  // namespace game::castle

namespace game {

// The main scene's locations controller.
castle::LocationsController& Locations();

}  // namespace game
