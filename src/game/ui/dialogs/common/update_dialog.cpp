/*
 * Shows the rewards of an update and grants them on a click. `Init` builds the tiles and sets the
 * player's flag. The take button then grants the rewards, plays the tiles' animation and hides the
 * dialog at its end.
 */
#include "game/ui/dialogs/common/update_dialog.h"

#include "engine/core/class_registry.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/settings/update_settings.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(UpdateDialog);

void UpdateDialog::Describe(Fields<UpdateDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_container", &UpdateDialog::_container);
  fields.Required("_takeButton", &UpdateDialog::_takeButton);
}

void UpdateDialog::Init() {
  const shell::UpdateSettings& settings = shell::UpdateSettings::Instance();
  _rewardSettings = settings.GetRewardsSettings();
  for (const Ref<profile::RewardSettings>& reward : _rewardSettings) {
    // A reward without a tile is still granted, since `TakeRewards` works from `_rewardSettings`.
    if (const auto tile = hud::DailyTasksEnd::RewardItem::Create(reward, _container)) _rewardItems.push_back(tile);
  }
  ListenTo(_takeButton);
  Player().SetFlag(settings.GetFlagName(), "true");
}

bool UpdateDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _takeButton)) TakeRewards();
  return true;
}

void UpdateDialog::TakeRewards() {
  // Shuts the input gate while the tiles animate, so a second click cannot grant twice. The base
  // `Hide` checks the state, not this mark, and still works.
  SetWillBeHide(true);
  profile::GrantRewards(_rewardSettings);
  hud::DailyTasksEnd::RewardItem::PlayTakeRewardAnimations(_rewardItems, {this, [this] { Hide(true); }});
}

}  // namespace game::ui
