#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}
namespace game::ui {
class ActivityTimer;
}

namespace game::side_events {

// Announces the start or the end of an academy. The announcement of the start leads on to the academy's dialog.
class AcademyInfoDialog : public ui::Dialog {
 public:
  NAMED_MEMBER_ENUM(TypeState, Start, End);

  static void Describe(Fields<AcademyInfoDialog>& fields);

  void InitStart();
  void InitEnd();
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void InitState(TypeState state, int descriptionId, int buttonId);

  Ref<ui::AnimatedButton> _continueButton;
  Ref<Text> _descriptionText;
  Ref<Text> _continueButtonText;
  Ref<ui::ActivityTimer> _activityTimer;

  TypeState _typeState = TypeState::Start;
};

}  // namespace game::side_events
