/*
 * Shows how many stickers can be taken and hides the badge when there are none. Init subscribes to
 * sticker changes and counts at once; later counts come from that subscription and from the screen
 * being enabled. In Default mode the button itself also depends on a profile flag, and stays
 * scaled to nothing until a screen is enabled with the flag set.
 */
#include "game/castle/interface/stickers_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/side_events/stickers/sticker_records.h"
#include "game/ui/animation/transition.h"

namespace game::castle {
namespace {

namespace Stickers = side_events::Stickers;

constexpr std::string_view kBoardSeenFlag = "firstOpenGameScreen";
constexpr float kShowTime = 0.3f;
constexpr float kCounterTime = 0.2f;
constexpr float kCounterScale = 0.7f;

}  // namespace

REGISTER_CLASS(StickersButton);

void StickersButton::Describe(Fields<StickersButton>& fields) {
  fields.Required("_button", &StickersButton::_button);
  fields.Required("_counter", &StickersButton::_counter);
  fields.Required("_countText", &StickersButton::_countText);
}

void StickersButton::Init(TypeMode mode) {
  _typeMode = mode;
  Stickers::Watch(mode, {this, [this] { UpdateCount(true, false); }});
  // Forced, because in Default mode the main screen may not be enabled yet and the count would be
  // skipped.
  UpdateCount(true, true);
  if (mode == TypeMode::Default && !Player().IsHaveFlag(kBoardSeenFlag)) Hide(false);
}

void StickersButton::OnEnableScreen() {
  if (Player().IsHaveFlag(kBoardSeenFlag)) Show(true);
  UpdateCount(true, false);
}

void StickersButton::UpdateCount(bool smoothly, bool force) {
  // Skipping leaves the old number in place; OnEnableScreen counts again when the screen comes
  // into view. Other modes are counted whether or not the main screen is enabled.
  if (_typeMode == TypeMode::Default && !force && !App().MainScene()->MainScreen->IsEnable()) return;
  size_t count = 0;
  for (const Ref<merge::MergeSettings>& group : Stickers::GroupsOf(_typeMode)) {
    // Null groups are passed over and add nothing to the total.
    if (group) count += GetAvailableItemSettingsForStickers(*group).size();
  }
  if (count > 0) {
    ShowCounter(smoothly);
  } else {
    HideCounter(smoothly);
  }
  _countText->SetText(std::to_string(count));
}

board::ItemSettingsList StickersButton::GetAvailableItemSettingsForStickers(const merge::MergeSettings& group) const {
  return Stickers::GetTakeable(_typeMode, group);
}

void StickersButton::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_scaleLtd, this, kOne);
}

void StickersButton::Hide(bool smoothly) {
  ui::Pop(false, smoothly, kShowTime).Scale(_scaleLtd, this, kZero);
}

void StickersButton::ShowCounter(bool smoothly) {
  // The badge rests at 0.7 of full scale, not at 1, so any other code that scales it should return
  // it to that value.
  ui::Pop(true, smoothly, kCounterTime).Scale(_counterScaleLtd, _counter, kOne * kCounterScale);
}

void StickersButton::HideCounter(bool smoothly) {
  ui::Pop(false, smoothly, kCounterTime).Scale(_counterScaleLtd, _counter, kZero);
}

}  // namespace game::castle
