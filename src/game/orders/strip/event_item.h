#pragma once

#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/interactable.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game::orders {

class SortingItem;

// The base of every button on the event strip. It comes and goes by fading and squeezing while its slot widens or
// narrows. Each tween helper takes the place of the running tween of its sort, whose completion is then never called.
class EventItem : public ui::Interactable {
 public:
  static void Describe(Fields<EventItem>& fields);

  // A button's badge draws this far above the button, and so above the orders as well.
  static constexpr int kCounterOrder = 400;

  virtual void Init();

  Ref<orders::SortingItem> SortingItem() const { return _sortingItem; }
  void SetSortingItem(Ref<orders::SortingItem> slot) { _sortingItem = slot; }
  bool IsShown() const { return _isShown; }
  bool IsPulsing() const { return _isPulsing; }

  virtual void SetSortingLayerAndOrder(std::string_view layer, int order);
  virtual void SetSortingLayer(std::string_view layer);
  virtual void SetSortingOrder(int order);
  std::string GetSortingLayer() const;
  int GetSortingOrder() const;

  virtual void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {});
  virtual void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {});

  void SetAlpha(float alpha);
  void SetAlpha(float alpha, float time, float delay, Action onComplete, Action onStart, Ease ease);
  void SetScale(float scale);
  void SetScale(float scale, float time, float delay = 0, Action onComplete = {}, Ease ease = Ease::Linear);
  void SetScaleX(float x);
  void SetScaleX(float x, float time, float delay, Action onComplete, Action onUpdate, Ease ease);
  void SetRootScale(float scale);
  void SetRootScaleX(float x);
  void SetRootScaleX(float x, float time, float delay, Action onComplete, Action onUpdate, Ease ease);
  void SetLocalPosition(Vec2 position);
  void MoveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Ease ease);
  void Delay(float time, Action action);

  // Grows by `delta` over `time`, calls `onDownScale`, shrinks back over `time` and calls `onUpScale`.
  void PlayBlinkRoot(float delta, float time, float delay = 0, Action onDownScale = {}, Action onUpScale = {});
  void PlayBlink(float delta, float time, float delay = 0, Action onDownScale = {}, Action onUpScale = {});

 protected:
  // What an animation scales: the whole button, or only its root.
  enum class Target { Button, Root };

  // The fade and the squeeze, without the slot. `onStart` runs when the fade starts.
  void Unfold(Target target, bool smoothly, float time, float delay, Action onComplete, Action onUpdate,
              Action onStart = {});
  void Fold(Target target, bool smoothly, float time, float delay, Action onComplete, Action onUpdate);

  // Calls for attention with a double blink and a pause, over and over. Once stopped, it ends with its present turn.
  void StartPulse(Target target);
  void StopPulse() { _isPulsing = false; }

  // Whether a click handler may act: the ignore time is over and no dialog is open.
  bool AcceptsClick(Ref<SceneObject> selectedObj);

  Ref<SceneObject> _root;
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  shell::LtdManager _ltdManager;
  bool _isShown = true;

 private:
  void Squeeze(Target target, float x, bool smoothly, float time, float delay, Action onComplete, Action onUpdate,
               Ease ease);
  void Blink(Target target, float delta, float time, float delay, Action onDownScale, Action onUpScale);
  void PlayPulseTurn(Target target);
  Ref<SceneObject> NodeOf(Target target) const;

  Vec2 _initScaleRoot = kOne;
  Ref<orders::SortingItem> _sortingItem;
  bool _isPulsing = false;
};

// A strip button that icons fly into, from the board or from an order.
class CollectingEventItem : public EventItem {
 public:
  static void Describe(Fields<CollectingEventItem>& fields);

  Ref<SceneObject> GetDummyToItem() const { return _dummyToItem; }
  virtual void OnIconFlyComplete() = 0;

 protected:
  Ref<SceneObject> _dummyToItem;
};

}  // namespace game::orders
