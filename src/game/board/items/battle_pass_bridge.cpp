/*
 * Turns play on the main board into points of the active battle pass and shows them as tokens that
 * fly to its button on the strip. PayOwedPoints serves passes without board items, while
 * TakeItemForMerge and UseItem serve the drop and use of an item. Points are booked before any
 * token flies, so the animation is only for show.
 */
#include "game/board/items/battle_pass_bridge.h"

#include "game/board/items/item.h"
#include "game/board/items/token_flight.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/strip/battle_pass_activities_controller.h"
#include "game/events/strip/battle_pass_activity_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::board {

using events::TypeEvent;

namespace {

constexpr float kScrollTime = 0.4f;
constexpr float kScrollBackDelay = 1.5f;
constexpr float kUsedTokenDelay = 0.4f;
constexpr float kSpawnTokenDelay = 0.3f;
constexpr float kSpawnTokenScale = 0.92f;
constexpr int kSpawnTokenTurns = 5;

Ref<events::BattlePass> ActivePass() {
  return events::BattlePassActivitiesController::Instance()->GetActiveBattlePass();
}

Ref<events::BattlePassActivityItem> ActiveButton() {
  return Strip().BattlePassActivitiesController()->GetActiveIcon();
}

// Mini has no token and falls through to the empty string, which PlayBellFx takes as a reason not
// to fly.
std::string TokenTemplate(TypeEvent type) {
  switch (type) {
    case TypeEvent::Christmas:
      return "Interface/BellFx";
    case TypeEvent::EasterPreparations:
      return "Interface/EggFx";
    case TypeEvent::FoolsKing:
      return "Interface/CapFx";
    case TypeEvent::NewMoon:
      return "Interface/NewMoonFx";
    case TypeEvent::Halloween:
      return "Interface/HalloweenFx";
    case TypeEvent::Mini:
      break;
  }
  return {};
}

Surroundings::FlightTarget TargetIn(const events::BattlePassActivityItem& button) {
  return {button.GetDummyToItem(), button.GetSortingLayer(), button.GetSortingOrder()};
}

// The strip scrolls to the pass's button for as long as the tokens fly.
void PlayBellFx(Ref<Item> item, Ref<events::BattlePass> pass) {
  const Ref<events::BattlePassActivityItem> button = ActiveButton();
  // The points are already added by now, so a missing button costs only the flight.
  if (!button) return shell::Log::Assert();
  const TokenFlight flight{.path = TokenTemplate(pass->GetTypeEvent()),
                           .count = pass->GetCountFxByItemName(item->GetName()),
                           .target = TargetIn(*button),
                           .delay = kUsedTokenDelay};
  // Checked before the strip is touched, so it does not scroll when no token will fly.
  if (flight.path.empty() || pass->GetTypeEvent() == TypeEvent::FoolsKing) return;

  // Noted before the scroll, as this is where the strip goes back to afterwards.
  const float position = Strip().GetCurrentNormalizedPositionX();
  const bool hasScrolled = Strip().TryFocusOnSortingItem(button->SortingItem(), true, kScrollTime, 0);
  const auto onArrived = [=] {
    if (button) button->OnIconFlyComplete();
    // If the strip did not have to move, it is not moved back either.
    if (hasScrolled) Strip().ScrollToNormalizedPositionX(position, true, kScrollTime, kScrollBackDelay);
  };
  flight.Launch(item->Node().Parent(), {Strip(), onArrived});
}

}  // namespace

// `delay` is the caller's own wait, and the tokens add 0.3 to it: 0.5 makes them start after 0.8.
void BattlePassBridge::PayOwedPoints(Ref<Item> parent, float delay) {
  const Ref<events::BattlePass> pass = ActivePass();
  if (!pass || pass->HasBoardItems() || !pass->IsHaveItemsForGameField()) return;
  const int count = pass->GetCountItemsForGameField();
  // The debt is cleared along with the payment, so the next spawn does not pay the same points
  // again. The count is kept in a local for the points and the tokens.
  pass->SetCountItemsForGameField(0);
  pass->AddPoints(count);

  const Ref<events::BattlePassActivityItem> button = ActiveButton();
  if (!button) return shell::Log::Assert();
  const TokenFlight flight{.path = TokenTemplate(pass->GetTypeEvent()),
                           .count = count,
                           .target = TargetIn(*button),
                           .scale = kSpawnTokenScale,
                           .arrivalScale = kSpawnTokenScale,
                           .turns = kSpawnTokenTurns,
                           .delay = delay + kSpawnTokenDelay};
  const auto onArrived = [] {
    // The button is looked up again on arrival, since the one aimed at may no longer be the active
    // one.
    if (const Ref<events::BattlePassActivityItem> current = ActiveButton()) current->OnIconFlyComplete();
  };
  // From the generator's cell, since its last spawn uses the generator up.
  flight.Launch(parent->Node().Parent(), {Strip(), onArrived});
}

Ref<ItemSettings> BattlePassBridge::TakeItemForMerge() {
  return events::BattlePassActivitiesController::Instance()->TryGetItemSettingsForGameField();
}

void BattlePassBridge::UseItem(Ref<Item> item, int points) {
  const Ref<events::BattlePass> pass = ActivePass();
  if (!pass) return;
  // Points come first, then the tutorial is told, and the flight starts last, from the parent of
  // the item's node.
  pass->AddPoints(points);
  App().TutorialController().OnUseBattlepassFieldItem(item);
  PlayBellFx(item, pass);
}

}  // namespace game::board
