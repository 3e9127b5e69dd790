#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::events {

class BoxItem;
class EventGameField;

// Placeholder: answers as when nothing is running.
class MergeActivityDialog : public ui::Dialog {
 public:
  using Dialog::Init;
  void Init(bool /*needBlink*/) {}
  Ref<events::EventGameField> EventGameField() const { return nullptr; }
  Ref<events::BoxItem> BoxItem() const { return nullptr; }
  Ref<SceneObject> DummyForItemsMainGameField() const { return Node(); }
  void UpdateBoxItemContent(bool /*smoothly*/, bool /*needUpdateContent*/) {}
};

}  // namespace game::events
