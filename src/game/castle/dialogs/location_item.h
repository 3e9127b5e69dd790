#pragma once

#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/interactable.h"

namespace engine {
class Text;
}
namespace game::ui {
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::castle {

class LocationIcon;
class ViewLocationsDialog;

// One entry of the locations list: completed, current, still locked, or the promise of more. Its own rectangle keeps
// its place in the list, while the card on it slides in and out, and is switched off when out of sight.
class LocationItem : public ui::Interactable {
 public:
  static void Describe(Fields<LocationItem>& fields);

  // The card is blank until its icon has loaded; `onComplete` runs then.
  void Init(Ref<ViewLocationsDialog> dialog, int locationId, Action onComplete = {});
  void InitComingSoon(Ref<ViewLocationsDialog> dialog);

  // 0 for the entry that announces more.
  int LocationId() const { return _locationId; }
  Ref<castle::LocationIcon> LocationIcon() const { return _locationIcon; }
  bool IsCurrent() const;

  void UpdateState();
  void UpdateProgress(bool smoothly);

  // In from the left, and out to the right.
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  // Gives whether the entry is in sight.
  bool RefreshVisibility();

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void ViewLocation();
  void OpenBook();

 private:
  enum class State { Blank, ComingSoon, Current, Completed, Next };

  void Tick() override;

  State ReadState() const;
  void ShowState(State state);
  bool CreateIcon(Ref<castle::LocationIcon> original, const std::string& path);
  void PrepareSlide();
  // `side` is -1 for beyond the left edge, 0 for the resting place and 1 for beyond the right edge.
  float CardX(float side) const;

  Ref<SceneObject> _rectTransform;
  Ref<SceneObject> _root;
  Ref<Text> _headerText;
  Ref<SceneObject> _dummyToIcon;
  Ref<SceneObject> _lock;
  Ref<ui::AnimatedButton> _viewButton;
  Ref<ui::AnimatedButton> _bookButton;
  Ref<SceneObject> _buttonsContainer;
  Ref<ui::ProgressFilledRounded> _progresLocation;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<SceneObject> _completeBanner;
  Ref<SceneObject> _lockBanner;

  Ref<ViewLocationsDialog> _viewLocationsDialog;
  Ref<castle::LocationIcon> _locationIcon;
  int _locationId = 0;
  bool _isComingSoon = false;
  bool _isVisible = false;
  std::optional<Vec2> _initRootAnchoredPosition;
  shell::LtdManager _ltdManager;
};

}  // namespace game::castle
