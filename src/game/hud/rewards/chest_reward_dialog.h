#pragma once

#include "game/hud/rewards/celebration_dialog.h"
#include "game/hud/rewards/reward_views.h"

namespace game::profile {
class RewardSettings;
}
namespace game::side_events {
class ArmorStageRewardItem;
}
namespace game::ui {
class Fade;
class ObjectsOnCurve;
class SmoothText;
}  // namespace game::ui

namespace game::hud {

namespace ChestReward {

class BoxItem;

// The occasion of a reward.
NAMED_ENUM(TypeMode, MediumLocationReward, FinalLocationReward, MediumAcademyReward, FinalAcademyReward,
           RewardArcherTournament, MediumArmorReward, FinalArmorReward, MediumCastleJourneyReward,
           FinalCastleJourneyReward);

}  // namespace ChestReward

// Presents rewards that the player has earned: a box flies in from where the gift stood and opens, the rewards fan out,
// and a tap collects them. It grants nothing; that is up to the caller, who calls one of the `Init` forms and `Show`.
class ChestRewardDialog : public CelebrationDialog {
 public:
  using Packs = std::vector<Ref<profile::Rewards>>;

  static void Describe(Fields<ChestRewardDialog>& fields);

  void InitMediumLocationReward(Packs rewards);
  // With `wasTransitionToNewLocation`, closing the dialog loads the player's new location.
  void InitFinalLocationReward(Packs rewards, bool wasTransitionToNewLocation);
  // The academy's gifts are numbered from 1.
  void InitAcademyMediumReward(Packs rewards, int rewardIndex);
  void InitAcademyFinalReward(Packs rewards, int rewardIndex);
  // Takes the caller's box over; it goes away with this dialog.
  void InitArcherTournamentReward(std::vector<Ref<profile::RewardSettings>> rewards, Ref<ChestReward::BoxItem> box);
  void InitArmorMediumReward(Packs rewards, Ref<side_events::ArmorStageRewardItem> stageReward);
  void InitArmorFinalReward(Packs rewards, Ref<side_events::ArmorStageRewardItem> stageReward);
  void InitCastleJourneyReward(Packs rewards, Ref<SceneObject> chest, bool isFinal);

  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;

 private:
  // Where the box starts, and how that place shows that its gift has been taken.
  struct Source {
    Ref<SceneObject> anchor;
    Action markTaken;
  };

  void OnShownComplete() override;

  void InitMode(ChestReward::TypeMode mode, Packs rewards);
  bool IsLocationReward() const;

  // The presentation, step by step.
  void BuildRewardItems();
  Ref<ChestReward::RewardItem> CreateItem(profile::TypeReward type);
  Source FindSource() const;
  void BuildBox();
  void FlyBoxIn();
  void OpenBox();
  void FlyRewardsOut();
  void PlayTakeRewards(Action onComplete) override;

  void LeaveLocationReward();

  Ref<ui::Fade> _fade;
  Ref<ui::SmoothText> _subHeader;
  Ref<ui::ObjectsOnCurve> _objectsOnCurve;
  Ref<SceneObject> _giftDummy;

  ChestReward::TypeMode _typeMode = ChestReward::TypeMode::MediumLocationReward;
  Packs _rewards;
  // The pack that a loose list of rewards is shown as.
  std::shared_ptr<profile::Rewards> _ownPack;
  Ref<ChestReward::BoxItem> _boxItem;
  ChestReward::RewardViews _rewardItems;
  bool _wasTransitionToNewLocation = false;
  int _rewardIndex = 0;
  Ref<side_events::ArmorStageRewardItem> _armorStageRewardItem;
  Ref<SceneObject> _castleJourneyChest;
};

}  // namespace game::hud
