#pragma once

#include "game/events/battle_pass/dialogs/battle_pass_dialog.h"

namespace engine {
class LayoutElement;
}
namespace game::hud::DailyTasksEnd {
class RewardItem;
}

namespace game::events {

// The base of the two dialogs that end a season. It lists rewards, with one tile for all of a kind, and pays them.
class BattlePassEndDialog : public BattlePassDialog {
 public:
  static void Describe(Fields<BattlePassEndDialog>& fields);

 protected:
  void InitRewards(Ref<BattlePass> battlePass, BattlePass::RewardList rewardSettings);
  // Pays and ends the season in one go, so that quitting during the animation cannot pay twice. Then the dialog hides.
  void TakeRewards();

  BattlePass::RewardList _rewardSettings;

 private:
  Ref<LayoutElement> _scrollRectLayoutElement;
  Ref<SceneObject> _container;
  std::vector<Ref<hud::DailyTasksEnd::RewardItem>> _rewardItems;
};

// Pays what was earned and not taken. For a player who came far without the golden pass, the offer follows.
class BattlePassAvailableRewardDialog : public BattlePassEndDialog {
 public:
  static void Describe(Fields<BattlePassAvailableRewardDialog>& fields);

  using Dialog::Init;
  void Init(Ref<BattlePass> battlePass, BattlePass::RewardList rewardSettings);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void WhenHiding() override;

  Ref<Text> _bodyText;
  Ref<ui::AnimatedButton> _takeButton;
  // What the offer will list; noted before the season is cleared away.
  std::optional<BattlePass::RewardList> _offerRewards;
};

// The last chance to buy the golden pass, for all that it would have paid. Turning it down asks once more.
class BattlePassGoldenPassOfferDialog : public BattlePassEndDialog {
 public:
  static void Describe(Fields<BattlePassGoldenPassOfferDialog>& fields);
  static void Open(Ref<BattlePass> battlePass, const BattlePass::RewardList& rewardSettings, float delay);

  using Dialog::Init;
  void Init(Ref<BattlePass> battlePass, BattlePass::RewardList rewardSettings);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void OnShownComplete() override;
  void WhenHiding() override;
  void OnBuyOffer();
  void OpenConfirmation();

  Ref<ui::AnimatedButton> _buyButton;
  Ref<ui::AnimatedButton> _continueButton;
  bool _wasBuyOffer = false;
};

}  // namespace game::events
