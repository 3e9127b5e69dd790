#pragma once

#include "engine/animation/tween.h"
#include "engine/input/handlers.h"
#include "game/board/i_dragged_item.h"
#include "game/shell/helpers/record.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace game::board {

class FreezeClock;

// An item sealed in a bubble, which floats over the main board for a while and can be pushed about.
class BubbleItem : public IDraggedItem, public PointerPressHandler {
 public:
  // What is saved of a bubble.
  struct Data {
    double liveTime = 0;
    shell::Record itemData;
  };

  static void Describe(Fields<BubbleItem>& fields);
  // None when the record holds no item that the catalogue knows.
  static std::optional<Data> ParseData(std::string_view text);

  void Init(const Data& data);
  shell::Record GetSerializeData() const;
  std::string Serialize() const;

  // The item inside.
  Ref<board::Item> Item() const { return _item; }
  Ref<SceneObject> Dummy() const { return _dummy; }
  // In crystals.
  int GetCostBurst() const;

  double GetLiveTime() const { return _liveTime; }
  void IncrementLiveTime(float seconds);
  // Holds the timer, as while the advertisement for this bubble plays.
  bool LockUpdateTime() const { return _lockUpdateTime; }
  void SetLockUpdateTime(bool value) { _lockUpdateTime = value; }

  // Grows from nothing.
  void Show();
  // Shrinks, and is destroyed with whatever is still inside.
  void Remove();

  const std::string& GetSortingLayer() const;
  int GetSortingOrder() const;
  void SetSortingLayerAndOrder(std::string_view layer, int order);

  // ---- Floating, in the space of the board's upper layer

  Vec2 GetRandomAvailableLocalPosition() const;
  void PlayBounce();
  void TryMoveToEmptyCell();

  Vec2 GetSize() const override { return _size; }
  bool CheckAvailableDrag() const override { return IgnoreTimeLeft() <= 0; }
  bool GetEnableBlockRayCast() const override { return true; }
  void SetGlobalPosition(Vec2 position) override;
  Vec2 GetGlobalPosition() const override { return Node().WorldPosition(); }
  Ref<board::Item> GetItem() override { return {}; }
  void OnCaptured() override {}
  void OnReleased() override {}
  void OnStartDrag() override;
  void OnEndDrag() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void CreateItem(const shell::Record& itemData);
  // How far from the middle of the layer the bubble can be and stay inside.
  Vec2 GetReach() const;
  Vec2 ConvertToAvailablePosition(Vec2 position) const;
  // Stops at the edge of the layer.
  void MoveToAvailableLocalPosition(Vec2 position, float time);
  void PlaySlowMotion();
  void PlayWobble(size_t step);

  Ref<SceneObject> _root;
  Ref<SceneObject> _dummy;
  Ref<Button> _button;
  Ref<Canvas> _canvas;
  Ref<FreezeClock> _freezeClock;
  double _liveTime = 0;
  Vec2 _initScale = kOne;
  Vec2 _size;
  Tween _scaleLtd;
  Tween _scaleRootLtd;
  Tween _moveLtd;
  Ref<board::Item> _item;
  bool _lockUpdateTime = false;
};

}  // namespace game::board
