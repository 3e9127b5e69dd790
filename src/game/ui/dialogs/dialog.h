#pragma once

#include "engine/animation/tween.h"
#include "game/ui/dialogs/type_dialog.h"
#include "game/ui/interactable.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game::ui {

NAMED_ENUM(StateDialog, Created, Showing, Shown, Hiding, Hidden);
NAMED_ENUM(TypeVisualization, Move, Alpha, MoveAlpha, Scale, ScaleAlpha, Immediate, Animator);

// What the controller needs to know of a dialog.
struct DialogInfo {
  static void Describe(Fields<DialogInfo>& fields);

  ui::TypeDialog TypeDialog() const { return _typeDialog; }
  bool EnableFade() const { return _enableFade; }
  float IntensityFade() const { return _intensityFade; }

  ui::TypeDialog _typeDialog = ui::TypeDialog::None;
  bool _enableFade = true;
  float _intensityFade = 0.8f;
};

// How a dialog comes or goes.
struct VisualizationInfo {
  static void Describe(Fields<VisualizationInfo>& fields);
  static VisualizationInfo ShowVisualization() { return {._direction = kDown}; }
  static VisualizationInfo HideVisualization() { return {._tweenType = Ease::InBack, ._direction = kUp}; }

  TypeVisualization _type = TypeVisualization::Move;
  Ease _tweenType = Ease::OutBack;
  Vec2 _direction = kLeft;
  float _time = 0.4f;
  bool _enableSound = true;
  std::string _pathToSund = "open_dialog";
};

// The base of every modal window. It owns the dialog's life: the show and hide animations that its template chooses,
// the gate that keeps clicks away until it is fully shown, and the reports to the controller. Most dialogs have a close
// button and derive from `ClosableDialog`.
class Dialog : public Interactable {
 public:
  static void Describe(Fields<Dialog>& fields);

  // Each runs once and is then emptied, except `OnShowCompleted`, which is kept.
  Event<> OnStarShow;
  Event<> OnShowCompleted;
  Event<> OnStarHide;
  Event<> OnHideComplete;

  const DialogInfo& Info() const { return _info; }
  TypeDialog Type() const { return _info.TypeDialog(); }
  ui::StateDialog StateDialog() const { return _state; }
  void SetForceState(ui::StateDialog state) { _state = state; }
  bool IsShowingOrShown() const { return _state == StateDialog::Showing || _state == StateDialog::Shown; }
  // True from the moment a hide is decided. A dialog that plays an outro of its own first sets it early.
  bool WillBeHide() const { return _willBeHide; }
  void SetWillBeHide(bool value) { _willBeHide = value; }

  // A dialog that needs arguments declares its own `Init` instead.
  virtual void Init() {}
  // Whether `OpenDialog` may open it without arguments: a dialog that takes them, or one of an event that is not under
  // way, has nothing to show. Asked of the template.
  virtual bool CanOpenAlone() const { return true; }
  // These give false, and do nothing, when the dialog is already on that way.
  virtual bool Show(float delay);
  virtual bool ShowImmediately();
  // With `needRemove` it leaves the controller's list at once, and is destroyed when the animation ends.
  virtual bool Hide(bool needRemove);
  virtual bool HideImmediately(bool needRemove);

  bool KeyPressHandler() override { return AcceptsInput(); }
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  // True in the frame of a press anywhere, and of a press on anything but a button.
  virtual bool ClickHandler();
  virtual bool EmptyClickHandler();
  // Reports the click, after which an advertisement may be shown.
  virtual void OnClickCloseButton();

  virtual float GetShowTime() const { return GetTime(_showInfo, "show"); }
  virtual float GetHideTime() const { return GetTime(_hideInfo, "hide"); }
  virtual void Lock();
  virtual void Unlock();
  bool IsLock() const;

  virtual void OnChangeCanvasSize() {}
  virtual void OnUpdate() {}
  virtual void OnChangeSafeArea(bool smoothly);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);
  const std::string& GetSortingLayer() const;
  int GetSortingOrder() const;
  // The highest order that anything inside uses on the dialog's layer.
  int GetMaxSortingOrder() const;

 protected:
  // Overrides of these two call them first.
  void WhenCreated() override;
  void Tick() override;

  virtual void OnShownComplete() {}
  virtual void OnHiddenComplete() {}

  Vec2 GetPositionOffScreenByDirection(Vec2 direction) const;
  // Stretches a dialog's own backdrop over the whole scene, wherever its parent is.
  static void CoverScene(SceneObject& backdrop);

  DialogInfo _info;
  VisualizationInfo _showInfo = VisualizationInfo::ShowVisualization();
  VisualizationInfo _hideInfo = VisualizationInfo::HideVisualization();
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Animator> _animator;
  Ref<SceneObject> _root;

 private:
  bool AcceptsInput() const;
  float GetTime(const VisualizationInfo& info, std::string_view clip) const;
  void CancelTweens();
  void PlayAnimator(const std::string& state, Action onComplete);

  bool BeginShow();
  void PrepareShow();
  void StartShow(bool withSound);
  void AnimateShow();
  void ShownComplete();

  bool BeginHide(bool needRemove);
  void AnimateHide(TypeVisualization type);
  void HideComplete();

  ui::StateDialog _state = StateDialog::Created;
  bool _willBeHide = false;
  bool _needRemove = false;
  Tween _delayLtd;
  Tween _moveLtd;
  Tween _scaleLtd;
  Tween _alphaLtd;
  Tween _animatorLtd;
};

}  // namespace game::ui
