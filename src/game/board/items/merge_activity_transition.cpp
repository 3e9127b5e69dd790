/*
 * Shows a portal as two images, one closed and one open, and changes state by fading one out while
 * the other fades in. Both Init variants end with an instant Close, and what this class adds to
 * the record is the covers, not the open state. AttachKey plays a key's flight into the portal,
 * and its end triggers Open.
 */
#include "game/board/items/merge_activity_transition.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/board/game_field.h"
#include "game/events/merge_activities/key_item.h"
#include "game/shell/main_controller.h"

namespace game::board {

namespace {
constexpr float kFadeTime = 0.2f;
constexpr int kKeyOrderStep = 100;
constexpr float kKeyScale = 1.4f;
constexpr float kKeyScaleTime = 0.2f;
constexpr float kKeyFlightTime = 1;
constexpr float kKeyCurveAngle = -90;
constexpr float kKeyCurveLength = 0.2f;
}  // namespace

REGISTER_CLASS(MergeActivityTransition);

void MergeActivityTransition::Describe(Fields<MergeActivityTransition>& fields) {
  fields.Base<Item>();
  fields.Required("_imageClose", &MergeActivityTransition::_imageClose);
  fields.Required("_imageOpen", &MergeActivityTransition::_imageOpen);
}

void MergeActivityTransition::Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) {
  Item::Init(typeItem, groupName, settingName);
  Close(false);
}

void MergeActivityTransition::Init(const shell::Record& itemData) {
  Item::Init(itemData);
  ReadCovers(itemData);
  Close(false);
}

shell::Record MergeActivityTransition::GetSerializeData() const {
  shell::Record itemData = Item::GetSerializeData();
  WriteCovers(itemData);
  return itemData;
}

void MergeActivityTransition::OnClick() {
  if (_ignoreTimeLeft <= 0 && _gameField) _gameField->CreatePortalBubble(this);
}

void MergeActivityTransition::CrossFade(Ref<Image> from, Ref<Image> to, bool smoothly, Action onComplete) {
  // Fades still running on either image would go on writing alpha against the new state, for
  // example when Close follows Open within 0.2 s.
  Tween::CancelAll(from);
  Tween::CancelAll(to);
  if (smoothly) {
    Tween::Alpha(from, 0, kFadeTime);
    // The completion hangs on the fade-in alone, so it runs once for the pair.
    Tween::Alpha(to, 1, kFadeTime).OnComplete(onComplete);
    return;
  }
  from->SetAlpha(0);
  to->SetAlpha(1);
  onComplete();
}

void MergeActivityTransition::AttachKey(Ref<events::KeyItem> keyItem, float delay, Action complete) {
  // Layer and order are copied when AttachKey is called; the deferred step further down applies
  // these values even if the portal's own order has changed by then.
  const auto drawInFront = [keyItem, layer = GetSortingLayer(), order = GetSortingOrder() + kKeyOrderStep] {
    keyItem->SetSortingLayerAndOrder(layer, order);
  };
  const auto shrink = [keyItem] { keyItem->SetScaleRoot(0, kKeyScaleTime, 0, {}, Ease::InCubic); };
  const auto arrive = [this, keyItem, complete] {
    Destroy(keyItem->Node());
    Open(true, complete);
  };
  keyItem->SetEnableOverrideSorting(true);
  App().DeferExecution(1, {keyItem, drawInFront});
  // The key becomes a child first, so that the flight's target `kZero` means the portal's own
  // origin.
  keyItem->SetParent(this);
  keyItem->SetScaleRoot(kKeyScale, kKeyScaleTime, 0, {keyItem, shrink}, Ease::InCubic);
  // The arrival is bound to the portal, not to the key, which it destroys before the portal opens.
  // `complete` then waits for the cross-fade.
  keyItem->MoveRootCurveToLocalPosition(kZero, kKeyFlightTime, delay, {this, arrive}, kKeyCurveAngle, kKeyCurveLength,
                                        Ease::OutBack);
}

}  // namespace game::board
