#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Text;
}
namespace game::castle {
class LocationObjectSettings;
}
namespace game::ui {
class Counter;
}

namespace game::orders {

// The build prompt. It counts the objects that the player can pay for, and a tap leads to the builder of one of them.
// At the star cap it pulses, and can slide out a panel that explains why no orders come.
class BuildItem : public EventItem {
 public:
  using ObjectList = std::vector<Ref<castle::LocationObjectSettings>>;

  static void Describe(Fields<BuildItem>& fields);

  using EventItem::Init;
  void Init(ObjectList readyForBuild);
  void UpdateItem(ObjectList readyForBuild);
  void CheckCollectedMaxCountStar();

  Ref<engine::Button> Button() const { return _button; }
  bool MessagePanelShowNow() const { return _messagePanelShowNow; }
  void SetMessage(const std::string& text);
  void ShowMessage(bool smoothly, float delay);
  void HideMessage(bool smoothly);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void UpdateCounter();
  void SetWidth(float width, bool smoothly, float delay);
  void OpenRandomBuilder();

  Ref<engine::Button> _button;
  Ref<SceneObject> _messagePanel;
  Ref<Text> _messageText;
  Ref<ui::Counter> _counter;
  Tween _sizeLtd;
  Tween _scaleMessagePanelLtd;
  ObjectList _locationObjectSettings;
  bool _messagePanelShowNow = true;
};

}  // namespace game::orders
