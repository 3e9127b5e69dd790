/*
 * Shows one battle pass on its strip button and forwards a tap to the strip controller. `Init`
 * stores both, fills in the progress and the reward counter, and then listens for changes. Later
 * updates run through a common refresh, except that a change of the gold status touches the
 * counter alone. The time has no event and is written at each tick.
 */
#include "game/events/strip/battle_pass_activity_item.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/page/horizontal_progress.h"
#include "game/events/strip/battle_pass_activities_controller.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/decorations/blink_object.h"
#include "game/ui/widgets/counter.h"

namespace game::events {

namespace {

constexpr float kProgressTime = 0.4f;
constexpr int kCountBlinks = 2;
constexpr float kBlinkScale = 1.07f;
constexpr float kBlinkTime = 0.2f;

}  // namespace

REGISTER_CLASS(BattlePassActivityItem);

void BattlePassActivityItem::Describe(Fields<BattlePassActivityItem>& fields) {
  fields.Base<CollectingEventItem>();
  fields.Required("_button", &BattlePassActivityItem::_button);
  fields.Required("_timeText", &BattlePassActivityItem::_timeText);
  fields.Required("_horizontalProgress", &BattlePassActivityItem::_horizontalProgress);
  fields.Required("_blinkObject", &BattlePassActivityItem::_blinkObject);
  fields.Required("_counter", &BattlePassActivityItem::_counter);
}

// The pass must be stored before the two updates, since they read it from the field. The time text
// is left to the first tick after this.
void BattlePassActivityItem::Init(Ref<strip::BattlePassActivitiesController> controller, Ref<BattlePass> battlePass) {
  _battlePassActivitiesController = controller;
  _battlePass = battlePass;
  ListenTo(_button);
  UpdateProgress(false);
  UpdateCountAvailableReward(false);
  // The gold status affects how many rewards can be taken, not the progress, so the bar is left as
  // it is.
  battlePass->OnChangeGoldPassStatus.Add({this, [this] { UpdateCountAvailableReward(true); }});
  battlePass->OnTakeReward.Add({this, &BattlePassActivityItem::Refresh});
  battlePass->OnPassLevel.Add({this, &BattlePassActivityItem::Refresh});
}

void BattlePassActivityItem::Tick() {
  CollectingEventItem::Tick();
  // Ticks that come before `Init` find no pass and skip the text. The time is held at zero once
  // the pass has run past its end.
  if (_battlePass) _timeText->SetText(shell::CommonFunctions::TimeString(std::max(_battlePass->remainingTime, 0.0)));
}

// False leaves the click unaccepted. Once accepted it gives true, even if the button itself was
// not pressed.
bool BattlePassActivityItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _battlePassActivitiesController->ClickOnBattlePassItem();
  return true;
}

void BattlePassActivityItem::PlayBlink(float delay) {
  _blinkObject->Play(kCountBlinks, kBlinkScale, kBlinkTime, delay);
}

// The button is refreshed before the pass is told of the landing, so whatever the pass does in
// response finds the button already up to date.
void BattlePassActivityItem::OnIconFlyComplete() {
  Refresh();
  _battlePass->OnIconFlyComplete();
}

// Taking a reward, passing a level and a landed icon all end here, because each can change both
// the bar and the counter.
void BattlePassActivityItem::Refresh() {
  UpdateProgress(true);
  UpdateCountAvailableReward(true);
}

void BattlePassActivityItem::UpdateProgress(bool smoothly) {
  _horizontalProgress->Show(_battlePass, smoothly, kProgressTime);
}

void BattlePassActivityItem::UpdateCountAvailableReward(bool smoothly) {
  // The count is read anew from the pass rather than adjusted by one, so repeated or missed events
  // cannot make it drift.
  _counter->SetCount(_battlePass->GetCountAvailableRewards(), smoothly);
}

}  // namespace game::events
