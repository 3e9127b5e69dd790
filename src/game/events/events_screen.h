#pragma once

#include "game/shell/screens/application_screen.h"

namespace engine {
class CanvasGroup;
}
namespace game::ui {
class SACurve;
}

namespace game::events {

class EventPage;

// What lies over the page. It only keeps its container inside the device's safe area.
class EventsScreenInterface : public ui::Interactable {
 public:
  static void Describe(Fields<EventsScreenInterface>& fields);

  void Init();

 private:
  void CheckNeedOnChangeSafeAreaContainer(bool smoothly);

  Ref<SceneObject> _safeAreaContainer;
};

// The third screen of the carousel. It holds the page of the running battle pass over the dimmed castle, and is
// unavailable while no pass runs.
class EventsScreen : public shell::ApplicationScreen {
 public:
  static void Describe(Fields<EventsScreen>& fields);

  Ref<events::EventsScreenInterface> EventsScreenInterface;

  Ref<EventPage> CurrentEvent() const { return _currentEvent; }
  // Goes back to the board.
  void HideEvent();

  void Init() override;
  bool IsAvailable() const override;
  bool IsAvailableScroll() const override;
  void OnChangeCanvasSize() override;
  void OnEndScroll() override;
  void OnReadyForInteraction() override;
  void OnChangeViewProgressScreen(float progress) override;
  void OnEnableScreen() override;
  void OnDisableScreen() override;

 private:
  void TryUpdateEvent();
  void UpdateSizeAndPositionFade();
  void OnChangeTopNotchScreen(bool smoothly);

  Ref<SceneObject> _dummy;
  Ref<CanvasGroup> _fade;
  Ref<ui::SACurve> _saCurve;
  Ref<EventPage> _currentEvent;
};

}  // namespace game::events
