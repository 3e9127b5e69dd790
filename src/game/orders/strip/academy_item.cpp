/*
 * Runs the academy's button on the strip. Tick rewrites the time left, UpdateState refreshes
 * progress and badge from the player's academy, and a press asks the controller for the dialog.
 */
#include "game/orders/strip/academy_item.h"

#include <fmt/core.h>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/star_flight.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/side_events/academy/academy.h"
#include "game/ui/widgets/counter.h"

namespace game::orders {

namespace {

constexpr float kStarTrailTime = 0.4f;

}  // namespace

REGISTER_CLASS(AcademyItem);

void AcademyItem::Describe(Fields<AcademyItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_button", &AcademyItem::_button);
  fields.Required("_timeText", &AcademyItem::_timeText);
  fields.Required("_progressText", &AcademyItem::_progressText);
  fields.Required("_dummyStar", &AcademyItem::_dummyStar);
  fields.Required("_counter", &AcademyItem::_counter);
}

void AcademyItem::Init(Ref<AcademyController> controller) {
  Init();
  // Stored before the button is listened to, as the click handler uses it without a null check.
  _academyController = controller;
  ListenTo(_button);
  UpdateProgress();
  // The first count is set without animation; later ones come through UpdateState, which asks for
  // it.
  UpdateCounter(false);
}

void AcademyItem::Tick() {
  EventItem::Tick();
  _timeText->SetText(shell::CommonFunctions::TimeString(Player().Academy().time));
}

void AcademyItem::UpdateState() {
  UpdateProgress();
  UpdateCounter(true);
}

void AcademyItem::UpdateProgress() {
  const side_events::Academy& academy = Player().Academy();
  // An index of 3 in a series of 10 reads 3/10.
  _progressText->SetText(fmt::format("{}/{}", academy.currentTaskIndex, academy.GetCountTasks()));
}

void AcademyItem::UpdateCounter(bool smoothly) {
  _counter->SetCount(Player().Academy().GetCountAvailableRewards(true), smoothly);
}

void AcademyItem::PlayStarFx(Vec2 startPosition, Action onComplete) {
  PlayStarFlight(*this, _dummyStar, startPosition, kStarTrailTime, std::move(onComplete));
}

bool AcademyItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _academyController->OpenAcademyDialog(0, false);
  // An accepted click counts as handled even when it was not on the button.
  return true;
}

}  // namespace game::orders
