#include "game/castle/interface/stickers_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/merge/merge_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/animation/transition.h"

namespace game::castle {
namespace {

using TypeMode = StickersButton::TypeMode;

constexpr std::string_view kBoardSeenFlag = "firstOpenGameScreen";
constexpr float kShowTime = 0.3f;
constexpr float kCounterTime = 0.2f;
constexpr float kCounterScale = 0.7f;

// Calls `use` with the record that keeps the mode's created items and stickers.
template <class Use>
auto WithRecord(TypeMode mode, Use use) {
  const Ref<events::MergeActivitiesController> activities = events::MergeActivitiesController::Instance();
  switch (mode) {
    case TypeMode::SummerHarvest:
      return use(*activities->summerHarvest);
    case TypeMode::CraftsFair:
      return use(*activities->craftsFair);
    case TypeMode::MinstrelFestival:
      return use(*activities->minstrelFestival);
    default:
      return use(Player().GetMainGameField());
  }
}

std::vector<Ref<merge::MergeSettings>> GroupsOf(TypeMode mode) {
  merge::MergeController& catalogue = merge::MergeController::Instance();
  const auto pair = [&](std::string_view bonus, std::string_view main) {
    return std::vector{catalogue.GetMergeGroup(bonus), catalogue.GetMergeGroup(main)};
  };
  switch (mode) {
    case TypeMode::SummerHarvest:
      return pair("01_summer_harvest_bonus", "01_summer_harvest_main");
    case TypeMode::CraftsFair:
      return pair("01_crafts_fair_bonus", "01_crafts_fair_main");
    case TypeMode::MinstrelFestival:
      return pair("01_minstrel_festival_bonus", "01_minstrel_festival_main");
    default:
      return catalogue.GetAvailableMergeSettingsForStickers();
  }
}

}  // namespace

REGISTER_CLASS(StickersButton);

void StickersButton::Describe(Fields<StickersButton>& fields) {
  fields.Required("_button", &StickersButton::_button);
  fields.Required("_counter", &StickersButton::_counter);
  fields.Required("_countText", &StickersButton::_countText);
}

void StickersButton::Init(TypeMode mode) {
  _typeMode = mode;
  const Action recount{this, [this] { UpdateCount(true, false); }};
  WithRecord(mode, [&](auto& record) {
    record.OnAddCreatedItem.Add(recount);
    record.OnTakeSticker.Add(recount);
  });
  UpdateCount(true, true);
  if (mode == TypeMode::Default && !Player().IsHaveFlag(kBoardSeenFlag)) Hide(false);
}

void StickersButton::OnEnableScreen() {
  if (Player().IsHaveFlag(kBoardSeenFlag)) Show(true);
  UpdateCount(true, false);
}

void StickersButton::UpdateCount(bool smoothly, bool force) {
  if (_typeMode == TypeMode::Default && !force && !App().MainScene()->MainScreen->IsEnable()) return;
  size_t count = 0;
  for (const Ref<merge::MergeSettings>& group : GroupsOf(_typeMode)) {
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
  board::ItemSettingsList items = group.GetAllItemSettings();
  WithRecord(_typeMode, [&](const auto& record) {
    std::erase_if(items, [&](const Ref<board::ItemSettings>& item) {
      const std::string hash = item->GetHash();
      return !record.CheckContainsCreatedItem(hash) || record.CheckContainsSticker(hash);
    });
  });
  return items;
}

void StickersButton::Show(bool smoothly) {
  ui::Pop(true, smoothly, kShowTime).Scale(_scaleLtd, this, kOne);
}

void StickersButton::Hide(bool smoothly) {
  ui::Pop(false, smoothly, kShowTime).Scale(_scaleLtd, this, kZero);
}

void StickersButton::ShowCounter(bool smoothly) {
  ui::Pop(true, smoothly, kCounterTime).Scale(_counterScaleLtd, _counter, kOne * kCounterScale);
}

void StickersButton::HideCounter(bool smoothly) {
  ui::Pop(false, smoothly, kCounterTime).Scale(_counterScaleLtd, _counter, kZero);
}

}  // namespace game::castle
