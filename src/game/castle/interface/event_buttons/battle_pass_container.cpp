/*
 * Keeps one button for each active battle pass and shows on it how many rewards can be taken.
 * UpdateBattlePassButtons compares the controller's active passes with the buttons at hand, adding
 * and removing to match. A button listens to its own pass to recount, and hands its clicks to the
 * container.
 */
#include "game/castle/interface/event_buttons/battle_pass_container.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/widgets/counter.h"

namespace game::castle {

REGISTER_CLASS(BattlePassContainer);
REGISTER_CLASS(BattlePassButton);

// With buttons for passes A and B, and with B and C active, this creates a button for C, leaves B
// alone and removes A.
void BattlePassContainer::UpdateBattlePassButtons() {
  const auto active = events::BattlePassActivitiesController::Instance()->GetAllActiveBattlePass();
  for (const Ref<events::BattlePass>& pass : active) {
    if (!CheckContainsBattlePassButton(pass)) CreateBattlePassButton(pass);
  }
  std::erase_if(_battlePassButtons, [&](const Ref<BattlePassButton>& button) {
    const bool isOver = std::ranges::find(active, button->BattlePassData()) == active.end();
    // The button shrinks before it is destroyed, but it leaves the list at once. A pass that
    // returned meanwhile would get a new button.
    if (isOver) button->Remove();
    return isOver;
  });
}

bool BattlePassContainer::CheckContainsBattlePassButton(Ref<events::BattlePass> pass) const {
  return std::ranges::any_of(_battlePassButtons,
                             [&](const Ref<BattlePassButton>& button) { return button->BattlePassData() == pass; });
}

void BattlePassContainer::CreateBattlePassButton(Ref<events::BattlePass> pass) {
  // The type's name picks the template, so a new type needs one named to match: Mini asks for
  // "MiniBattlePassButton". If there is none, nothing is listed, and the next update tries again.
  const std::string kind = EnumName(pass->GetTypeEvent());
  const auto button = Create<BattlePassButton>(kind + "BattlePassButton", Content());
  if (!button) return shell::Log::Assert("not found button by name {0}", kind);
  button->Init(this, pass);
  _battlePassButtons.push_back(button);
}

void BattlePassContainer::OnClickBattlePassButton(const BattlePassButton& button) {
  // A pass of type Mini is not expected here, so its click changes no screen.
  if (button.BattlePassData()->GetTypeEvent() == events::TypeEvent::Mini) return shell::Log::Assert();
  App().MainScene()->ScreensController->ChangeScreenById(shell::ScreensController::kEventsScreen, false, true);
}

void BattlePassButton::Describe(Fields<BattlePassButton>& fields) {
  fields.Base<SideButton>();
  fields.Required("_counter", &BattlePassButton::_counter);
}

void BattlePassButton::Init(Ref<BattlePassContainer> container, Ref<events::BattlePass> pass) {
  _battlePassContainer = container;
  // The pass must be stored before the first count, which reads it.
  _battlePassData = pass;
  InitButton(*container);
  UpdateCountAvailableReward(false);

  const Action recount{this, [this] { UpdateCountAvailableReward(true); }};
  pass->OnChangeGoldPassStatus.Add(recount);
  pass->OnTakeReward.Add(recount);
  pass->OnPassLevel.Add(recount);
  pass->_OnIconFlyComplete.Add(recount);
}

void BattlePassButton::UpdateCountAvailableReward(bool smoothly) {
  _counter->SetCount(_battlePassData->GetCountAvailableRewards(), smoothly);
}

void BattlePassButton::UpdateTimeText() {
  // A tick may come before Init has set the pass.
  if (_battlePassData) ShowTime(_battlePassData->remainingTime);
}

}  // namespace game::castle
