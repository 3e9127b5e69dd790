#include "game/events/merge_activities/merge_activity_dialog.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/board/items/merge_activity_transition.h"
#include "game/events/merge_activities/box_item.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/key_item.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/tornado_effect.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/effects/fade.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::events {
namespace {

using board::Item;
using board::MergeActivityTransition;
using board::TypeItem;

constexpr float kHandOverDelay = 0.5f;
constexpr float kKeyDelay = 0.7f;
constexpr float kFlashInTime = 0.6f;
constexpr float kFlashOutTime = 1;

constexpr int kTopOrder = 9999;
constexpr int kOrderAbovePortal = 5;
constexpr float kTornadoGrowTime = 0.4f;

// From where to where a tornado grows, and how long it takes to die away.
struct TornadoShape {
  float startScale;
  float fullScale;
  float shrinkTime;
};
constexpr TornadoShape kBoardTornado{0.7f, 1.3f, 0.4f};
constexpr TornadoShape kBoxTornado{0.2f, 0.45f, 0.6f};

// How the items are swept in. Each draws its own values, so that they do not move as one.
constexpr float kSweepInterval = 0.025f;
constexpr float kSweepRadians = 4.8f * kPi;
constexpr float kSweptAlpha = 0.05f;
constexpr std::pair kSweepRadiansSpread{-0.55f, 0.55f};
constexpr std::pair kSweepTimes{1.4f, 2.1f};
constexpr std::pair kSweptScales{0.08f, 0.22f};
constexpr std::pair kSpinDegrees{540.0f, 900.0f};

float Draw(std::pair<float, float> range) {
  return Random::Cosmetic().Range(range.first, range.second);
}

Ref<MergeActivityTransition> FindPortal(const EventGameField& field) {
  const auto portals = field.GetItemsByType<MergeActivityTransition>(TypeItem::MergeActivityTransition);
  return portals.empty() ? nullptr : portals.front();
}

// A tornado that grows, stays for `holdTime`, and goes.
Ref<TornadoEffect> PlayTornado(NodeRef parent, const TornadoShape& shape, float holdTime) {
  const auto tornado = Assets::Instantiate<TornadoEffect>("Dialogs/MinstrelFestival/TornadoEffect", parent);
  if (!tornado) {
    shell::Log::Assert("TornadoEffect prefab not found");
    return nullptr;
  }
  const Action destroy{tornado, [tornado] { Destroy(tornado->Node()); }};
  const Action shrink{tornado, [=] { tornado->HideScale(true, shape.shrinkTime, holdTime, destroy); }};
  TornadoEffect::PlaySound();
  tornado->ShowScale(false, shape.startScale);
  tornado->HideAlpha(false);
  tornado->ShowAlpha(true, kTornadoGrowTime);
  tornado->ShowScale(true, shape.fullScale, kTornadoGrowTime, 0, shrink);
  return tornado;
}

// Sends the item spiralling into the centre, and gives the time that this takes after the delay.
float Sweep(Ref<Item> item, Vec2 centre, float delay, Action onComplete) {
  const Vec2 offset = item->GetGlobalPosition() - centre;
  const float startAngle = std::atan2(offset.y, offset.x);
  const float turn = kSweepRadians + Draw(kSweepRadiansSpread);
  const float time = Draw(kSweepTimes);
  const auto place = [=](float progress) {
    const float angle = startAngle + progress * turn;
    item->Node().SetWorldPosition(centre + Vec2{std::cos(angle), std::sin(angle)} * (offset.Length() * (1 - progress)));
  };
  item->SetScale(Draw(kSweptScales), time, delay, {}, Ease::InBack);
  item->SetAlpha(kSweptAlpha, time, delay, {}, Ease::InCubic);
  item->SetLocalEulerAnglesZ(item->Node().LocalAngle() + Draw(kSpinDegrees), time, delay, {}, Ease::InCubic);
  // Not the item's own tween: the flash waits for it, whatever becomes of the item.
  Tween::Value(item->GetGameField(), 0.0f, 1.0f, time, {item, place})
      .Delay(delay)
      .Ease(Ease::InCubic)
      .OnComplete(onComplete);
  return time;
}

}  // namespace

void MergeActivityDialog::InitStage() {
  const Ref<MinstrelFestival> festival = _activity.As<MinstrelFestival>();
  if (!festival) return;
  _fieldCounterProgressLabel->SetProgress(festival->GetStage(), MinstrelFestival::GetMaxStage(), false);
  if (std::exchange(festival->wasTransitionToNextStage, false)) {
    StartTornadoEffect(_boxItem->Node().WorldPosition(), this);
  }
}

// The board is closed along with the buttons: what the player did to it from here on would be lost, or done twice.
void MergeActivityDialog::TransitionToNextStage(int chainId, Ref<KeyItem> keyItem) {
  if (std::exchange(_transitionNow, true)) return;
  Lock();
  _slotsScrollRect->SetHorizontal(false);

  const Action tornado{this, [this] { StartTornadoEffect({this, &MergeActivityDialog::StartTransition}); }};
  const auto handOver = [=, this] {
    // All in one frame, so that a game closed at any moment has either the old stage and board or the new ones.
    _activity->AddGivenChain(chainId);
    _activity.As<MinstrelFestival>()->IncrementStage();
    TransitionItemsFromFieldToNextStage();
    StartFlyKeyToTransitionItem(keyItem, kKeyDelay, tornado);
  };
  Tween::DelayedCall(this, kHandOverDelay, {this, handOver});
}

MergeActivityDialog::Items MergeActivityDialog::GetSweptItems() const {
  return _eventGameField->GetItemsWhere(
      [](Item& item) { return !item.GetInBox() && item.GetTypeItem() != TypeItem::MergeActivityTransition; });
}

// The views stay where they are, for the tornado.
void MergeActivityDialog::TransitionItemsFromFieldToNextStage() {
  for (const Ref<Item>& item : GetSweptItems()) _activity->AddItemDataInBoxItems(item->ItemSettings()->Serialize());
  _activity.As<MinstrelFestival>()->RefreshBoard();
}

void MergeActivityDialog::StartFlyKeyToTransitionItem(Ref<KeyItem> keyItem, float delay, Action onComplete) {
  const Ref<MergeActivityTransition> portal = FindPortal(*_eventGameField);
  if (!portal || !keyItem) {
    shell::Log::Assert("not found transitionItems");
    if (keyItem) Destroy(keyItem->Node());
    return onComplete();
  }
  // The panel shrinks away before the key sets off.
  keyItem->Node().SetParent(_othersCanvas->Node());
  Tween::DelayedCall(this, delay, {portal, [=] { portal->AttachKey(keyItem, 0, onComplete); }});
}

void MergeActivityDialog::StartTornadoEffect(Action onComplete) {
  const Items items = GetSweptItems();
  if (items.empty()) return onComplete();

  const Ref<MergeActivityTransition> portal = FindPortal(*_eventGameField);
  const Vec2 centre = portal ? portal->GetGlobalPosition() : _eventGameField->Node().WorldPosition();
  const Action swept = shell::AfterAll(items.size(), onComplete);
  float longestTime = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->SetSortingLayerAndOrder(_eventGameField->OverGameFieldLayerName(), kTopOrder);
    items[i]->SetLockInteractable(true);
    items[i]->EnableBlockRayCast(false);
    longestTime = std::max(longestTime, Sweep(items[i], centre, static_cast<float>(i) * kSweepInterval, swept));
  }

  if (!portal) return;
  if (const Ref<TornadoEffect> tornado = PlayTornado(portal, kBoardTornado, longestTime - kTornadoGrowTime)) {
    tornado->SetSortingLayerAndOrder(portal->GetSortingLayer(), portal->GetSortingOrder() + kOrderAbovePortal);
  }
}

void MergeActivityDialog::StartTornadoEffect(Vec2 globalPosition, NodeRef parent) {
  const Ref<TornadoEffect> tornado = PlayTornado(parent, kBoxTornado, 0);
  if (!tornado) return;
  tornado->Node().SetWorldPosition(globalPosition);
  tornado->SetSortingLayerAndOrder(_eventGameField->OverGameFieldLayerName(), kTopOrder);
}

void MergeActivityDialog::StartTransition() {
  const Ref<ui::Fade> flash = App().MainScene()->GlobalWhiteFade;
  const auto reopen = [dialog = Ref<MergeActivityDialog>(this), festival = _activity.As<MinstrelFestival>(), flash] {
    // Set first, since the hide itself reopens the dialog when the last look is owed.
    festival->wasTransitionToNextStage = true;
    if (dialog) dialog->HideImmediately(true);
    Strip().MergeActivitiesController()->OpenDialog(festival, 0, false, true);
    MergeActivitiesController::Instance()->Save(true);
    flash->DisableFade(kFlashOutTime);
  };
  flash->EnableFade(1, kFlashInTime, 0, {_activity, reopen});
}

}  // namespace game::events
