#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}
namespace game::orders {
class SubTaskData;
}

namespace game::side_events {

class AcademyTasksItem;

// One requested item on an order's card in the academy's dialog.
class AcademySubTaskItem : public Component {
 public:
  static void Describe(Fields<AcademySubTaskItem>& fields);

  void Init(const AcademyTasksItem& academyTasksItem, const orders::SubTaskData& subTaskData);

 private:
  Ref<Image> _substrate;
  Ref<SceneObject> _dummy;
};

}  // namespace game::side_events
