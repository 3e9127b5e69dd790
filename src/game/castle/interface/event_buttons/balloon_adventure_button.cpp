/*
 * Opens the balloon adventure on a click and shows its remaining time. The base class calls
 * UpdateTimeText on each tick, so the time is read afresh from the player's state.
 */
#include "game/castle/interface/event_buttons/balloon_adventure_button.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/ui/decorations/blink_object.h"

namespace game::castle {
namespace {

constexpr int kBlinks = 2;
constexpr float kBlinkScale = 1.07f;
constexpr float kBlinkTime = 0.2f;

}  // namespace

REGISTER_CLASS(BalloonAdventureButton);

void BalloonAdventureButton::Describe(Fields<BalloonAdventureButton>& fields) {
  fields.Base<SideButton>();
  fields.Required("_blinkObject", &BalloonAdventureButton::_blinkObject);
}

void BalloonAdventureButton::OpenAdsRewardDialog() {
  // Despite the method's name, what opens is the balloon adventure's own dialog.
  App().MainScene()->OpenBalloonAdventureDialog(0);
}

void BalloonAdventureButton::PlayBlink(float delay) {
  _blinkObject->Play(kBlinks, kBlinkScale, kBlinkTime, delay);
}

void BalloonAdventureButton::UpdateTimeText() {
  const side_events::BalloonAdventure& adventure = Player().BalloonAdventure();
  // While isGenerate is false, the text keeps what it last showed.
  if (adventure.isGenerate) ShowTime(adventure.time);
}

}  // namespace game::castle
