#pragma once

#include "game/ui/dialogs/type_dialog.h"
#include "game/ui/interactable.h"

namespace game::shell {

// One of the three screens of the carousel. It is switched on as soon as it comes into view, and off only when the
// carousel has come to rest without it. Overrides of the hooks call their base.
class ApplicationScreen : public ui::Interactable {
 public:
  static void Describe(Fields<ApplicationScreen>& fields);
  // Shortens a stretched container by what lies outside the safe area.
  static void FitToSafeArea(SceneObject& container, bool smoothly);

  // The visible share, from 0 to 1.
  Event<float> _OnChangeViewProgressScreen;

  bool IsEnable() const { return _isEnable; }
  bool IsReadyForInteraction() const { return _isReadyForInteraction; }
  bool IsScrolling() const { return _isScrolling; }
  // -1 while the carousel moves towards the screens on the left, 1 towards those on the right.
  int HorizontalScrollDirection() const { return _horizontalScrollDirection; }
  SceneObject& SafeAreaContainer() const { return *_safeAreaContainer; }
  float GetProgressScreen() const;
  void UpdateViewProgressScreen() { OnChangeViewProgressScreen(GetProgressScreen()); }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  virtual void Init();
  virtual void UpdateSize(Vec2 size);
  virtual void OnChangeCanvasSize() {}
  virtual bool IsAvailable() const { return true; }
  virtual bool IsAvailableScroll() const { return true; }
  virtual void OnGameFocus(bool /*hasFocus*/) {}
  virtual void OnGameQuit() {}
  virtual void OnShowDialog(ui::TypeDialog) {}
  virtual void OnHideAllDialogs(ui::TypeDialog) {}

  virtual void OnStartScroll();
  virtual void OnScrollToLeft() { _horizontalScrollDirection = -1; }
  virtual void OnScrollToRight() { _horizontalScrollDirection = 1; }
  virtual void OnScrollScreen();
  virtual void OnEndScroll();
  virtual void OnReadyForInteraction() { _isReadyForInteraction = true; }
  virtual void OnChangeViewProgressScreen(float progress) { _OnChangeViewProgressScreen.Raise(progress); }
  virtual void OnEnableScreen();
  virtual void OnDisableScreen();

 protected:
  void LateTick() override { MoveDependentObjects(); }

  Ref<SceneObject> _safeAreaContainer;
  Ref<SceneObject> _root;

 private:
  void FitSafeArea(bool smoothly);
  void CheckVisibility();
  void SetInView(bool isInView);
  void MoveDependentObjects();

  // Objects outside the screen's own tree that follow its place and visibility.
  std::vector<Ref<SceneObject>> _dependentObjects;
  bool _isEnable = false;
  bool _isReadyForInteraction = true;
  bool _isScrolling = false;
  int _horizontalScrollDirection = 0;
};

}  // namespace game::shell
