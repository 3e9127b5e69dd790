#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/dialogs/type_dialog.h"

namespace game::board {
class ArmorLocker;
class GameField;
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::side_events {
class ArmorDialog;
}

namespace game::tutorial {

class TutorialDialog;

// The script of steps that point a new player at one thing at a time. The rest of the game reports what happens through
// the hooks, and the hooks try the steps that this may have made due. A step that could not show is not remembered: it
// is tried again by a later hook. A passed step is a flag of the profile.
//
// A step's check tests its conditions and, given a `delay`, only arranges to be run again after that many seconds. It
// gives true when it has opened the overlay, or queued for it, there and then.
class TutorialController : public Object {
 public:
  using Items = std::vector<Ref<board::Item>>;
  using OnCreated = Callback<Ref<TutorialDialog>>;

  // The user levels at which the build hint ends, and the hints to play and towards the orders.
  static constexpr int NeedUserLevel = 103;
  static constexpr int CompleteTaskBeforeFlag = 105;

  TutorialController();

  // ---- Steps and the overlay
  bool CheckIfPassedTutorialStep(std::string_view step) const;
  void PassTutorialStep(std::string_view step);
  // Also hides the overlay if it shows that step.
  void TryPassTutorialStep(std::string_view step);
  // While any dialog is open, another overlay included, an unforced step is queued or, without `onNeedQueue`, dropped.
  void OpenTutorialDialog(bool force, OnCreated onCreated, Delegate<bool()> onNeedQueue);
  // False when the overlay shows none of them.
  bool TryHideTutorialDialogByNames(std::initializer_list<std::string_view> steps);
  void MakeWithDelay(float delay, Action action);
  // Spares the order hint's check.
  void CancelAllDelay();
  // The first and the last item of that name, the free ones counted first. Empty when there are not two.
  static Items GetMergePair(const board::GameField& gameField, std::string_view itemName);
  // The chip that the orders will miss least.
  static Ref<board::Item> GetItemForStorageTutorial();

  // ---- Hooks: the screens
  void OnMainScreenReadyForInteraction();
  void OnShowShowBottomHudInMainScreen();
  void OnGameScreenReadyForInteraction();
  void OnEventsScreenReadyForInteraction();
  void OnDisableMainScreen();
  void OnDisableGameScreen();
  void OnStartScrollScreens();

  // ---- Hooks: the castle
  void OnStartLoadLocation();
  void OpenBuilderObject();
  void OnCloseBuildingObject();
  void OnStartBuildObject();
  void OnBuildObject(const std::string& /*objectName*/) {}
  void OnAllActionAfterBuildLocationObjectComplete();
  void OnGiveSticker();

  // ---- Hooks: the boards
  void OnStartDragItem();
  void OnEndDragItem();
  void OnStartMerge(const std::string& nameA, const std::string& nameB);
  void OnSpawnItem(const std::string& itemName);
  void OnSpawnerDefrost();
  void OnCreateItem();
  void OnForgetItem();
  void OnDefrostTransitionItem(const std::string& itemName);
  void OnTransitionItem(const std::string& itemName);
  void OnUseFactory();
  void OnFactoryCompleteRecipe() {}
  void OnUnlockLocker(int locationId);
  void OnAddItemInStorage();

  // ---- Hooks: the event strip
  void OnAttachedItemInBox(const std::string& itemName);
  void OnCreatedItemInBox(const std::string& itemName);
  void OnAddItemInGameFieldFromBox(const std::string& itemName);
  void OnCompleteTask();
  void OnEndCompleteTask();
  void OnIncrementCountStartDailyTask();

  // ---- Hooks: timed events
  void OnOpenSummerHarvestDialog();
  void OnAddItemInGameField();
  void OnClickCreationHub();
  void OnDecrementHealthCreationHub();
  void TransitionItemToMainGameField();
  void OnUseBattlepassFieldItem(Ref<board::Item> item);
  void TryUpdateArmorDialogTutorial(Ref<side_events::ArmorDialog> armorDialog);
  void HideArmorDialogTutorial();

  // ---- The first steps
  bool TryStartStep_1(float delay);  // open the board
  bool TryStartStep_2(float delay);  // the three toolbox merges
  bool TryStartStep_3(float delay);
  bool TryStartStep_4(float delay);
  bool TryStartStep_9(float delay);   // take the basket out of the box
  bool TryStartStep_10(float delay);  // go and build, at the star cap
  bool TryStartStep_11(float delay);  // build
  bool TryStartStep_12(float delay);  // merge the baskets
  // Stage 1 points at the album's button, stage 2 at a sticker.
  bool StickerTutorial(int stage, float delay);
  bool ClickPlayToButtonTutorial(float delay);

  // ---- The board's features. The first two never wait.
  bool EnergyX2Tutorial();
  void DailyTaskTutorial();
  void StorageTutorial(float delay);
  void TransitionToServingdishesTutorial(float delay);
  bool MergeAnvilPartsTutorial(float delay);
  bool UseAnvilTutorial(float delay);
  bool TransitionCasketToMainGameField(float delay);

  // ---- Timed events
  bool BoxItemsSummerHarvestDialogTutorial(float delay);
  bool MergeItemsSummerHarvestDialogTutorial(float delay);
  bool ClearingFieldSummerHarvestDialogTutorial(float delay);
  bool UseSummerHarvestBonusTutorial(float delay);
  bool UseBattlepassFieldItemTutorial(float delay);
  bool TakeFreeRewardInBattlePassTutorial(float delay);
  bool BuyGoldenPassChristmasTutorial(float delay);

  // ---- Orders
  // The next useful move towards any order, for a new player.
  bool TutorialCompleteTask(float delay);
  // The next move towards the special order of that name, at any level.
  bool CompleteTask(const std::string& taskName, float delay);
  void CompleteSpecialTask3(float delay) { CompleteLoneTask("special_task_3", delay); }
  void CompleteSpecialTask5(float delay) { CompleteLoneTask("special_task_5", delay); }
  void CompleteSpecialTask7(float delay) { CompleteLoneTask("special_task_7", delay); }
  void CompleteSpecialTask8(float delay) { CompleteLoneTask("special_task_8", delay); }
  void CompleteSpecialTask9(float delay) { CompleteLoneTask("special_task_9", delay); }
  void CompleteSpecialTask11(float delay) { CompleteTask("special_task_11", delay); }

 private:
  using Check = bool (TutorialController::*)(float);

  void OnShowDialog(ui::TypeDialog type);
  void OnHideDialog(ui::TypeDialog type);
  void OnHideAllDialogs(ui::TypeDialog type);
  void OnDestroy();

  Delegate<bool()> Again(Check check, float delay = 0);
  // With a delay, arranges for `again` to run after it and gives true.
  bool Postpone(float delay, Delegate<bool()> again);
  // The usual end of a check: waits if asked to, or else opens the overlay or queues for it.
  bool Present(float delay, Check check, OnCreated onCreated);
  // The same, taking the place of the overlay that is open.
  bool PresentInstead(float delay, Check check, OnCreated onCreated);
  // Over whatever is open.
  bool PresentAbove(Delegate<bool()> again, OnCreated onCreated);

  void TryCastleSteps(float stickerDelay);
  void TryToolboxSteps();
  void TryFirstBoardSteps();
  void TryItemLessons();
  void TryHarvestBoardSteps();
  void TrySpecialTasks(float delay);
  void PassMergeStep(const std::string& itemName);
  bool IsToolboxStepDue(std::string_view before, std::string_view step) const;
  void HideStorageHintIfBoardIsFull();

  bool IsOrderHintDue() const;
  void TryUpdateCompleteTask();
  // Gives no hint while ordinary orders are open.
  void CompleteLoneTask(const std::string& taskName, float delay);
  bool TryHintAtItem(Ref<board::ItemSettings> item, Delegate<bool()> again);

  // Holds the delayed checks, so that they can be cancelled together.
  Ref<SceneObject> _objectForTweens;
  // How long the player is left alone before a hint.
  float _delay = 3;
  Tween _delayLtdTaskComplete;
  Ref<board::ArmorLocker> _armorTutorialLocker;
};

}  // namespace game::tutorial
