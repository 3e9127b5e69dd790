#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}
namespace game::orders {
class TaskData;
}

namespace game::side_events {

class AcademyDialog;
class SwitcherImages;

// The card of one order in the academy's dialog: its number, its items, and a lock that gives way to a check mark.
class AcademyTasksItem : public Component {
 public:
  static void Describe(Fields<AcademyTasksItem>& fields);

  void Init(const AcademyDialog& academyDialog, std::shared_ptr<orders::TaskData> taskData);
  const std::shared_ptr<orders::TaskData>& TaskData() const { return _taskData; }

  // Takes the look that goes with the count that the academy has noted as shown.
  void UpdateStay(bool smoothly, float delay = 0, Action onComplete = {});

 private:
  // What one update is about.
  struct Change {
    bool IsCompleted() const { return taskId <= countCompleted; }

    bool smoothly = false;
    int countCompleted = 0;
    int taskId = 0;
  };

  void UpdateSubstrate(const Change& change, float delay, Action onComplete);
  void UpdatePointer(const Change& change, float delay, Action onComplete);
  void UpdateLock(const Change& change, float delay, Action onComplete);
  void UpdateChecker(const Change& change, float delay, Action onComplete);

  Ref<Text> _idText;
  Ref<SceneObject> _itemsContainer;
  Ref<SwitcherImages> _substarte;
  Ref<SwitcherImages> _pointer;
  Ref<SceneObject> _checkerObject;
  Ref<SceneObject> _lockObject;

  std::shared_ptr<orders::TaskData> _taskData;
  Tween _scalePointerLtd;
  Tween _scaleLockLtd;
  Tween _scaleCheckerLtd;
};

}  // namespace game::side_events
