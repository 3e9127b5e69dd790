#include "game/orders/strip/academy_item.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/side_events/academy/academy.h"
#include "game/ui/items/game_item.h"
#include "game/ui/widgets/counter.h"

namespace game::orders {

namespace {

constexpr std::string_view kStarPath = "Scene/Screens/Game/Events/Academy/Star";
constexpr int kStarOrder = 10;
constexpr float kAppearTime = 0.3f;
constexpr float kFlyTime = 0.4f;
constexpr float kFlyAngle = 90;
constexpr float kShrinkTime = 0.4f;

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
  _academyController = controller;
  ListenTo(_button);
  UpdateProgress();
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
  _progressText->SetText(fmt::format("{}/{}", academy.currentTaskIndex, academy.GetCountTasks()));
}

void AcademyItem::UpdateCounter(bool smoothly) {
  _counter->SetCount(Player().Academy().GetCountAvailableRewards(true), smoothly);
}

void AcademyItem::PlayStarFx(Vec2 startPosition, Action onComplete) {
  const Ref<ui::GameItem> star = Assets::Instantiate<ui::GameItem>(kStarPath, _dummyStar);
  const auto arrive = [star, onComplete] {
    onComplete();
    star->DisableTrail(kShrinkTime);
    star->SetScale({}, kShrinkTime, 0, {star, [star] { Destroy(star->Node()); }});
  };
  const auto fly = [star, arrive] {
    star->EnableTrail();
    star->MoveCurveToLocalPosition({}, kFlyTime, 0, {star, arrive}, {}, kFlyAngle, kFlyCurveLength, Ease::OutQuart);
  };
  star->SetGlobalPosition(startPosition);
  star->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kStarOrder);
  star->SetAlpha(0);
  star->SetScale({});
  star->SetAlpha(1, kAppearTime, 0, {}, Ease::OutBack);
  star->SetScale(kOne, kAppearTime, 0, {star, fly}, Ease::OutBack);
}

bool AcademyItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _academyController->OpenAcademyDialog(0, false);
  return true;
}

}  // namespace game::orders
