#include "engine/core/class_registry.h"
#include "game/side_events/dig/armor_about_dialog.h"
#include "game/side_events/journey/board_activities_controller.h"

namespace game::side_events {

// How to play the journey. The run is told for as long as it is open.
class CastleJourneyAboutDialog : public ArmorAboutDialog {
 public:
  void Init() override {
    _activity = JourneyRun();
    _activity->SetAboutDialogOpen(true);
    ArmorAboutDialog::Init();
  }

 private:
  void WhenDestroyed() override {
    if (_activity) _activity->SetAboutDialogOpen(false);
  }

  Ref<BoardActivity> _activity;
};

REGISTER_CLASS(CastleJourneyAboutDialog);

}  // namespace game::side_events
