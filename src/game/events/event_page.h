#pragma once

#include "game/ui/interactable.h"

namespace engine {
class Canvas;
}

namespace game::events {

class EventsScreen;

// The base of a page of the events screen, which passes on to it what the carousel does.
class EventPage : public ui::Interactable {
 public:
  static void Describe(Fields<EventPage>& fields);

  virtual void Init(Ref<EventsScreen> eventsScreen) { _eventsScreen = eventsScreen; }
  // A page that is not active is taken away.
  virtual bool IsActive() const = 0;
  virtual bool IsAvailableScrollScreen() const = 0;
  void Hide();

  virtual void SetSortingLayerAndOrder(std::string_view layer, int order);

  virtual void OnChangeCanvasSize() = 0;
  virtual void OnEnableScreen() = 0;
  virtual void OnReadyForInteraction() = 0;
  virtual void OnChangeTopNotchScreen() = 0;

 private:
  Ref<Canvas> _canvas;
  Ref<EventsScreen> _eventsScreen;
};

}  // namespace game::events
