#pragma once

#include "game/prelude.h"

namespace game::orders {

class AcademyItem;
class TaskData;
class TaskItem;

// The academy's presence on the board screen. It keeps the academy's current order on the strip, shows its button while
// it runs, and opens its dialogs when they are due.
class AcademyController : public Object {
 public:
  void Init();
  void OnReadyForInteraction() { CheckNeedOpenDialogs(); }

  // None until the academy first runs.
  Ref<orders::AcademyItem> AcademyItem() const { return _academyItem; }

  // The academy runs and has an order of its series left.
  bool CheckNeedCreateTask() const;
  // The order that the academy wants on the strip now; none when it wants none.
  std::shared_ptr<TaskData> GetCurrentTaskData() const;

  void CheckNeedOpenDialogs();
  // These wait in the queue while another dialog is open, and give true when the dialog opened or was queued.
  bool OpenAcademyDialog(float delay, bool skipInfoDialog);
  bool OpenAcademyEndInfoDialog(float delay);

  // An academy order has been handed in, and its items have arrived.
  void OnTaskComplete();
  void StartMoveStar(Ref<TaskItem> taskItem);

 private:
  void UpdateState(bool smoothly);
  void CreateAcademyItem();
  void OpenAcademyInfoDialog(float delay, bool isEnd);

  Ref<orders::AcademyItem> _academyItem;
};

}  // namespace game::orders
