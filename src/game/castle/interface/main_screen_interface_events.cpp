/*
 * Keeps the side buttons in step with the events that are running. Flag, offer, pass and activity
 * changes each lead to an update that reads the current state, then dismisses the view, creates it
 * or refreshes it. The updates can therefore be repeated in any state, and CheckNeedCreateButtons
 * simply runs all four. The view fields are the shared record of what is on screen, with null
 * meaning no button.
 */
#include "game/castle/interface/main_screen_interface.h"

#include "game/castle/interface/event_buttons/balloon_adventure_button.h"
#include "game/castle/interface/event_buttons/battle_pass_container.h"
#include "game/castle/interface/event_buttons/offers_container.h"
#include "game/castle/interface/event_buttons/treasury_container.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/store/offers/offers.h"

namespace game::castle {
namespace {

// The field is free for a new view while the old one is still leaving.
template <class View>
void Dismiss(Ref<View>& view) {
  // An empty field is left alone, so an update may dismiss on every call while its event is not
  // running.
  if (view) std::exchange(view, nullptr)->Remove();
}

}  // namespace

void MainScreenInterface::ListenToEvents() {
  // Any flag may open or close an event, so the name is ignored and all the buttons are checked.
  Player().OnChangeFlag.Add({this, [this](const std::string&) { CheckNeedCreateButtons(); }});
  Player().Offers().OnRemoveOffer.Add({this, [this](auto...) { UpdateOfferButtons(); }});
  Player().BalloonAdventure().OnChangeState.Add({this, &MainScreenInterface::UpdateBallonAdventureButton});

  const auto passes = events::BattlePassActivitiesController::Instance();
  // The passes are listed by hand: one that is not in this list does not refresh the buttons when
  // its state changes.
  for (const auto& pass : std::vector<Ref<events::BattlePass>>{
           *passes->christmas, *passes->easterPreparations, *passes->halloween, *passes->foolsKing, *passes->newMoon}) {
    pass->OnChangeState.Add({this, &MainScreenInterface::UpdateBattlePassButtons});
  }
  const auto activities = events::MergeActivitiesController::Instance();
  // Only activities that are in the list at this moment are listened to.
  for (const auto& activity : activities->GetMergeActivities()) {
    activity->OnChangeState.Add({this, &MainScreenInterface::UpdateTreasuryButton});
  }
}

void MainScreenInterface::CheckNeedCreateButtons() {
  UpdateBallonAdventureButton();
  UpdateOfferButtons();
  UpdateBattlePassButtons();
  UpdateTreasuryButton();
}

void MainScreenInterface::UpdateBallonAdventureButton() {
  const side_events::BalloonAdventure& adventure = Player().BalloonAdventure();
  // Both conditions must hold: an adventure that is available but not yet generated has no button.
  if (!adventure.isAvailable || !adventure.isGenerate) return Dismiss(_balloonAdventureButton);
  if (!_balloonAdventureButton) {
    _balloonAdventureButton = SideView::Create<castle::BalloonAdventureButton>("BalloonAdventureButton", _leftHud);
    _balloonAdventureButton->Init();
  } else if (!_balloonAdventureButton->IsShow()) {
    // An existing view that is not showing is brought back instead of being created a second time.
    _balloonAdventureButton->Show(true);
  }
}

void MainScreenInterface::UpdateOfferButtons() {
  // The offers are refreshed before the active ones are read, so the choice below rests on their
  // updated state.
  Player().Offers().OnUpdateOfferButtons();
  if (Player().Offers().GetActiveOffers().empty()) return Dismiss(_offersContainer);
  if (!_offersContainer) _offersContainer = SideView::Create<castle::OffersContainer>("OffersConatiner", _rightHud);
  _offersContainer->UpdateOfferButtons();
}

void MainScreenInterface::UpdateBattlePassButtons() {
  Player().Offers().OnUpdateOfferButtons();
  if (!events::BattlePassActivitiesController::Instance()->GetActiveBattlePass()) return Dismiss(_battlePassContainer);
  if (!_battlePassContainer) {
    _battlePassContainer = SideView::Create<castle::BattlePassContainer>("BattlePassContainer", _rightHud);
  }
  // Runs for a new container and an existing one alike, so a change of pass reaches the buttons
  // without a new container.
  _battlePassContainer->UpdateBattlePassButtons();
}

void MainScreenInterface::UpdateTreasuryButton() {
  const auto activities = events::MergeActivitiesController::Instance();
  if (!activities->GetActiveMergeActivity() || !activities->IsTreasuryEnable()) return Dismiss(_treasuryContainer);
  if (!_treasuryContainer) {
    _treasuryContainer = SideView::Create<castle::TreasuryContainer>("TreasuryContainer", _rightHud);
    // Without a view there is nothing to initialise. The field stays null, so the next update
    // tries to create it again.
    if (!_treasuryContainer) return shell::Log::Assert("not found treasury container");
    _treasuryContainer->Init();
  } else if (!_treasuryContainer->IsShow()) {
    _treasuryContainer->Show(true);
  }
}

void MainScreenInterface::EnsureOffersContainerLastSibling() {
  if (!_offersContainer) return;
  SceneObject& offers = _offersContainer->Node();
  // Sibling places count from 0, so among 4 children the last is 3. The move is made only when
  // needed, and only while the container hangs directly under the right group, since its index
  // means nothing against another parent's count.
  if (offers.Parent() == _rightHud && offers.SiblingIndex() != _rightHud->ChildCount() - 1) offers.SetAsLastSibling();
}

}  // namespace game::castle
