/*
 * Builds and animates the views of chest rewards: a count shown in one of two labels, a particle
 * system, and for custom rewards a picture handed in later. A view goes from `Create`, which sets
 * its place, to `SetCount`, which picks the label by that place, so the place has to come first.
 * Sorting calls pass from the icon to the particles, and in the custom view on to the count
 * canvases and the board item. `Show`, `Hide` and the take animation all end in `SetShown`, which
 * calls the completion once.
 */
#include "game/hud/rewards/reward_item.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/board/items/item.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/log.h"

namespace game::hud::ChestReward {
namespace {

namespace Particles = shell::ParticleSystemExtensions;

// Relative to the view's own order, so at order 10 the particles are drawn at 8, behind the icon.
constexpr int kParticlesOrder = -2;
// Also relative: at order 10 the count canvases stand at 60, above the picture.
constexpr int kCountOrder = 50;
constexpr float kTakeRise = 150;
constexpr float kTakeRiseTime = 0.5f;
// Counted from the start of the rise. Hiding runs from 0.4 to 0.8 seconds while the rise ends at
// 0.5, so the two overlap for a tenth of a second.
constexpr float kTakeHideDelay = 0.4f;
constexpr float kTakeHideTime = 0.4f;

}  // namespace

REGISTER_CLASS_AS(RewardItem, "ChestReward.RewardItem");
REGISTER_CLASS_AS(SimpleRewardItem, "ChestReward.SimpleRewardItem");
REGISTER_CLASS_AS(CustomRewardItem, "ChestReward.CustomRewardItem");

void RewardItem::Describe(Fields<RewardItem>& fields) {
  fields.Base<FlyingIcon>();
  fields.Required("_typeReward", &RewardItem::_typeReward);
  fields.Required("_textForDialog", &RewardItem::_textForDialog);
  fields.Required("_textForPanel", &RewardItem::_textForPanel);
  fields.Optional("_showSingleCount", &RewardItem::_showSingleCount);
  fields.Required("_particleSystem", &RewardItem::_particleSystem);
}

Ref<RewardItem> RewardItem::Create(profile::TypeReward type, Ref<SceneObject> parent, std::string_view place) {
  // Crystals are the exception to the naming rule: their template ends in "Crystal", while the
  // other types use their enum name as it is.
  const std::string name = type == profile::TypeReward::Crystals ? "Crystal" : EnumName(type);
  const auto view = Assets::Instantiate<RewardItem>("Dialogs/ChestReward/RewardItems/" + name, parent);
  if (view) {
    view->SetPlace(place);
  } else {
    shell::Log::Assert("[RewardItem] No view for {}", name);
  }
  return view;
}

void RewardItem::SetCount(int count) {
  _count = count;
  UpdateCountText();
}

// Both labels are switched off before one is switched on, so a count that drops to one, or a
// changed place, leaves no old number behind. With an unknown place it returns before it touches
// either label.
void RewardItem::UpdateCountText() {
  if (_place != kDialog && _place != kPanel) return shell::Log::Assert("[RewardItem] Unknown place \"{}\"", _place);
  const Ref<Text> label = _place == kDialog ? _textForDialog : _textForPanel;
  _textForDialog->Node().SetActive(false);
  _textForPanel->Node().SetActive(false);
  // With `_showSingleCount` off, a count of 1 stays hidden; adding 2 to it makes 3, and the label
  // appears with "3".
  if (_count <= 1 && !_showSingleCount) return;
  label->Node().SetActive(true);
  label->SetText(std::to_string(_count));
}

void RewardItem::SetSortingLayer(std::string_view layer) {
  FlyingIcon::SetSortingLayer(layer);
  Particles::SetSortingLayerAllParticleSystems(_particleSystem, layer);
}

void RewardItem::SetSortingOrder(int order) {
  FlyingIcon::SetSortingOrder(order);
  // The particles do not follow the icon by themselves, so each change of order has to be passed
  // on with their offset.
  Particles::SetSortingOrderAllParticleSystems(_particleSystem, order + kParticlesOrder);
}

void RewardItem::Show(bool smoothly, float time, float delay, Action onComplete) {
  SetShown(true, smoothly, time, delay, std::move(onComplete));
}

void RewardItem::Hide(bool smoothly, float time, float delay, Action onComplete) {
  SetShown(false, smoothly, time, delay, std::move(onComplete));
}

// Scale and opacity run side by side with the same time, delay and easing. Without `smoothly` the
// time and delay are ignored, and the completion runs before the call returns.
void RewardItem::SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete) {
  const Vec2 scale = isShown ? kOne * kShownScale : kZero;
  const float alpha = isShown ? 1 : 0;
  if (smoothly) {
    const Ease ease = isShown ? Ease::OutBack : Ease::InBack;
    SetScale(scale, time, delay, {}, ease);
    // Only the fade carries the completion. Giving it to the scaling as well would call it twice.
    SetAlpha(alpha, time, delay, std::move(onComplete), ease);
  } else {
    SetScale(scale);
    SetAlpha(alpha);
    onComplete();
  }
}

void RewardItem::PlayParticleSystem() {
  _particleSystem->Play();
}

void RewardItem::PlayTakeAnimation(float delay, Action onComplete) {
  // Runs when the delay is over, so the rise starts from where the view stands then, not from
  // where it stood at the call.
  const auto take = [this, onComplete] {
    shell::PlayCue("buy_crystal");
    MoveToLocalPosition(Node().LocalPosition() + kUp * kTakeRise, kTakeRiseTime, 0, {}, Ease::OutQuart);
    // The completion goes to the hiding, which ends 0.8 seconds after take-off; the rise is over
    // at 0.5 and reports nothing.
    Hide(true, kTakeHideTime, kTakeHideDelay, onComplete);
  };
  Tween::DelayedCall(this, delay, {this, take});
}

void SimpleRewardItem::SetEnableOverrideSorting(bool value) {
  _canvas->SetOverrideSorting(value);
}

// Shifts from the canvas's present order: 20 with a delta of 5 becomes 25. The particles keep
// their order, unlike in `SetSortingOrder`.
void SimpleRewardItem::AddDeltaSortingOrder(int delta) {
  _canvas->SetOrder(_canvas->Order() + delta);
}

void CustomRewardItem::Describe(Fields<CustomRewardItem>& fields) {
  fields.Base<RewardItem>();
  fields.Required("_countTextDialogCanvas", &CustomRewardItem::_countTextDialogCanvas);
  fields.Required("_countTextPanelCanvas", &CustomRewardItem::_countTextPanelCanvas);
}

// The picture must exist. It is placed at the view's origin, and from then on its name identifies
// the reward. Layer and order are not applied here, so they have to be set afterwards.
void CustomRewardItem::SetCustomReward(Ref<SceneObject> picture) {
  _customReward = picture;
  picture->SetParent(Node(), false);
  picture->SetLocalPosition(kZero);
}

std::string CustomRewardItem::GetCustomRewardName() const {
  return _customReward ? AsciiLower(_customReward->Name()) : std::string();
}

// Null both without a picture and for a picture that has no board item on it, which is why the
// sorting methods test the result.
Ref<board::Item> CustomRewardItem::BoardItem() const {
  return _customReward ? _customReward->Get<board::Item>() : nullptr;
}

void CustomRewardItem::SetSortingLayer(std::string_view layer) {
  RewardItem::SetSortingLayer(layer);
  ui::MoveToLayer(*_countTextDialogCanvas, layer);
  ui::MoveToLayer(*_countTextPanelCanvas, layer);
  if (const Ref<board::Item> item = BoardItem()) item->SetSortingLayer(layer);
}

void CustomRewardItem::SetSortingOrder(int order) {
  RewardItem::SetSortingOrder(order);
  _countTextDialogCanvas->SetOrder(order + kCountOrder);
  _countTextPanelCanvas->SetOrder(order + kCountOrder);
  if (const Ref<board::Item> item = BoardItem()) item->SetSortingOrder(order);
}

// The item's order is read back and shifted, so any distance between item and count is kept. The
// particles are not moved either.
void CustomRewardItem::AddDeltaSortingOrder(int delta) {
  _countTextDialogCanvas->SetOrder(_countTextDialogCanvas->Order() + delta);
  if (const Ref<board::Item> item = BoardItem()) item->SetSortingOrder(item->GetSortingOrder() + delta);
}

}  // namespace game::hud::ChestReward
