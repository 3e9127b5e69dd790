#pragma once

#include "game/shell/helpers/game_object_info.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

namespace game::castle {

class BuilderButton;
class DescriptionPanel;
class DirectionArrow;
class DragObject;
class DragTarget;
class LocationObjectSettings;

// The pop-up over an object that can be built. Closed, it is a round button whose ring fills with the player's stars.
// Open, it shows the price and offers a hammer, or a speech bubble, to drag onto a target; the drop asks its owner to
// build.
class BuilderObject : public ui::Interactable {
 public:
  static void Describe(Fields<BuilderObject>& fields);

  // Asked at a drop on the target; true when the build has started.
  Delegate<bool()> OnDragComplete;
  // Emptied by the next `Close`.
  Event<> OnClose;
  bool LockDrag = false;
  bool LockClosed = false;

  void Init(Ref<castle::LocationObjectSettings> settings);

  Ref<castle::LocationObjectSettings> LocationObjectSettings() const { return _settings; }
  shell::GameObjectInfo& GameObjectInfo() { return _gameObjectInfo; }
  Ref<engine::Button> Button() const;
  Ref<castle::DragObject> DragObject() const { return _dragObject; }
  Ref<castle::DragTarget> DragTarget() const { return _dragTarget; }
  // Where the stars of a purchase land.
  Ref<SceneObject> StarDummy() const;

  bool IsShown() const { return _isShown; }
  bool IsOpen() const { return _isOpen; }
  // The opening animation still runs.
  bool OpenNow() const { return _openNow; }
  bool WellBeRemove() const { return _wellBeRemove; }

  void Show(bool smoothly, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float delay = 0, Action onComplete = {});
  // Hides, and is then destroyed.
  void Remove(bool smoothly);
  void Open(bool smoothly);
  void Close(bool smoothly);
  // For that long `Open`, `Close` and `Hide` do nothing.
  void SetLockStateTime(float delta);
  void OnStartBuild();

  // The share of the price that the player has. It waits at 0.9 until it is whole.
  float GetProgress() const;
  void UpdateProgress(bool smoothly, float delay);
  void DisableParticle();

  Vec2 GetSize() const { return Node().Size(); }
  void SetAlpha(float alpha, float time);
  void InitScale();
  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);
  const std::string& GetSortingLayer() const;
  int GetSortingOrder() const;

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;

  void OnChangeStarCount(bool smoothly) { UpdateProgress(smoothly, 0); }
  void OnClickBuilderButton();
  bool IsPerson() const;
  void SetRestingLook();
  void UpdateGlow();
  void Fold(bool smoothly, Action onComplete);
  void Vanish(bool smoothly, float delay, Action onComplete);
  void Unfold(bool smoothly);
  void LiftFade();

  void CreateDragItem();
  void CheckTapOutside();
  void UpdateDrag();
  void StartDrag();
  void Drop();

  Ref<Canvas> _canvas;
  Ref<SceneObject> _dummyToBuilderButton;
  Ref<DescriptionPanel> _descriptionPanel;
  Ref<ParticleSystem> _readyParticle;
  Ref<castle::DragObject> _dragObject;
  Ref<DirectionArrow> _directionArrow;
  Ref<BuilderButton> _builderButton;
  Ref<castle::DragTarget> _dragTarget;
  Ref<CanvasGroup> _canvasGroup;

  Ref<castle::LocationObjectSettings> _settings;
  shell::GameObjectInfo _gameObjectInfo;
  Tween _alphaLtd;
  bool _isShown = true;
  bool _isOpen = true;
  bool _openNow = false;
  bool _wellBeRemove = false;
  bool _isEnable = false;
  float _remainingTimeLockState = 0;

  float _maxDragDistance = 1000;
  bool _dragNow = false;
  bool _wasDragDistanceExceeded = false;
  Vec2 _startDragPosition;
};

}  // namespace game::castle
