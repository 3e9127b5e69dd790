#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}

namespace game::ui {
class ActivityTimer;
}

namespace game::side_events {

class BoardActivity;

// The notice at each end of a journey: the invitation, and the farewell that puts the run to rest.
class CastleJourneyInfoDialog : public ui::Dialog {
 public:
  static void Describe(Fields<CastleJourneyInfoDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnChangeSafeArea(bool smoothly) override;

 private:
  void Tick() override;

  Ref<Text> _descriptionText;
  Ref<Text> _continueButtonText;
  Ref<ui::AnimatedButton> _continueButton;
  Ref<ui::ActivityTimer> _activityTimer;

  Ref<BoardActivity> _activity;
  bool _finished = false;
};

}  // namespace game::side_events
