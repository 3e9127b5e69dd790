#pragma once

#include "game/orders/views/widgets/task_item_widget.h"

namespace engine {
class Text;
}

namespace game::orders {

class CollectingEventItem;

// A widget that shows what an order earns in an activity. When the order is handed in, it credits that at once and
// flies its icon to the activity's strip button.
class IconWidget : public TaskItemWidget {
 public:
  static void Describe(Fields<IconWidget>& fields);

  void SetTaskItem(Ref<TaskItem> taskItem) override;
  void OnCompleteTask() override;
  void OnRemove() override { ShiftCompleteButton(0); }

  void ShowIcon(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void HideIcon(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 protected:
  virtual int GetCount(int difficulty) const = 0;
  // False when the activity takes nothing now.
  virtual bool Credit(int count) = 0;
  // None while the activity has no button.
  virtual Ref<CollectingEventItem> GetTarget() const = 0;

  int GetDifficulty() const;

 private:
  void ShiftCompleteButton(float x);
  void MoveIconToActivity();

  Ref<SceneObject> _iconObject;
  Ref<Text> _countText;
  Ref<TaskItem> _taskItem;
  Tween _scaleIconLtd;
  int _count = 0;
};

}  // namespace game::orders
