#pragma once

#include <memory>
#include <vector>

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Text;
}

namespace game::ui {
class ActivityTimer;
class Fade;
class ProgressFilledRounded;
}  // namespace game::ui

namespace game::side_events {

class ArmorActivity;
class ArmorGameField;
class ArmorItemsContainer;
class ArmorRewardPanel;
class ArmorSlotItemsContainer;
class ArmorStageRewardItem;
struct ArmorItemData;

// The screen of the dig, which shows one board. The board's last piece pays its rewards and moves the dig on at once;
// the dialog then only presents them, and gives way to a new one behind a white curtain. When time is up it is the
// player's last look, and closing it ends the dig.
class ArmorDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<ArmorDialog>& fields);

  // With `needBlink`, the strip button blinks once the dialog has closed.
  void Init(bool needBlink);

  Ref<ArmorActivity> GetArmorActivity() const { return _activity; }
  Ref<side_events::ArmorGameField> ArmorGameField() const { return _armorGameField; }
  bool IsBoardComplete() const { return _isBoardComplete; }

  // No shield is left over that piece.
  void OpenArmorItems(const std::shared_ptr<ArmorItemData>& piece);

  // Neither opens while one of the two is open.
  void OpenAboutDialog(float delay);
  void OpenOfferDialog(float delay);

  void OpenRewardsPanel(Ref<ArmorStageRewardItem> stageItem);
  void RemoveRewardsPanel();

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;

 private:
  void Tick() override;
  void OnShownComplete() override;

  void InitGameField();
  void InitStageRewards();
  void Subscribe();

  void UpdateMoveCountText();
  void UpdatePlayButton(bool smoothly);
  void UpdateOfferButton(bool smoothly);
  void UpdateLastChance();
  void UpdateFoundItemsProgress(bool smoothly, Action onComplete = {});
  void UpdateTutorial();
  void UpdateBackgroundSize();
  void UpdateContainers();

  // The end of a board, step by step.
  void TryApplyRewards();
  void UpdateStay();
  void OpenRewardDialog();
  void ChangeBehindCurtain();

  Ref<ui::Fade> _fade;
  Ref<SceneObject> _background;
  Ref<SceneObject> _gameFieldContainer;
  Ref<SceneObject> _rewardsContainer;
  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _playButton;
  Ref<ui::AnimatedButton> _offerButton;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<Text> _moveCountText;
  Ref<Text> _currentBoardId;
  Ref<ui::ProgressFilledRounded> _progress;
  Ref<ArmorSlotItemsContainer> _armorSlotItemsContainer;
  Ref<side_events::ArmorGameField> _armorGameField;
  Ref<ArmorItemsContainer> _armorItemsContainer;
  Ref<ArmorStageRewardItem> _armorStageRewardItemPrefab;
  Ref<ArmorStageRewardItem> _armorStageMainRewardItem;

  Ref<ArmorActivity> _activity;
  // The gift of the board on show.
  Ref<ArmorStageRewardItem> _stageRewardItem;
  Ref<ArmorRewardPanel> _rewardsPanel;
  bool _needBlinkIcon = false;
  // A piece is flying, or the bar is catching up.
  bool _updateStateNow = false;
  bool _isBoardComplete = false;
  bool _rewardDialogWasOpened = false;
};

}  // namespace game::side_events
