#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Button;
}

namespace game::board {
class Item;
class ItemSettings;
class Spawner;
}  // namespace game::board

namespace game::castle {
class BuilderObject;
}

namespace game::orders {
class TaskItem;
}

namespace game::tutorial {

class TutorialHand;

// The overlay through which one step shows: it finds the step's target and has the hand tap or drag it. It draws
// nothing else and takes no input, so the player is free to do something different. An operation that is called once
// the overlay has begun to close does nothing.
class TutorialDialog : public ui::Dialog {
 public:
  using Items = std::vector<Ref<board::Item>>;

  static void Describe(Fields<TutorialDialog>& fields);

  // The step that is showing.
  std::string TutorialName;
  // The next `Hide` takes the hand away without its fade.
  bool ForceHide = false;
  // What the order hint points at.
  Ref<orders::TaskItem> TaskItemForCompleteTasks;
  Ref<board::Spawner> SpawnerForCompleteTasks;
  Items ItemsForCompleteTasks;

  bool Hide(bool needRemove) override;
  // Made, hidden, on first use.
  Ref<TutorialHand> GetTutorialHand();

  // ---- The first steps, numbered as the controller's checks are
  void PlayStep_1();
  void PlayStep_2();
  void PlayStep_3();
  void PlayStep_4();
  void PlayStep_9();
  void PlayStep_10();
  void PlayStep_11();
  void PlayStep_11_1(Ref<castle::BuilderObject> builder);
  void PlayStep_12();
  void ClickPlayToButtonTutorial();
  void StickerTutorial_1();
  void StickerTutorial_2();

  // ---- Towards an order
  void CompleteTask();
  void Spawn(Ref<board::Spawner> spawner);
  void Transition(Ref<board::Item> item);
  void MergeItems(const Items& pair);
  void ClickOnBox();
  void ClickStorage();
  void TakeItemInStorage(Ref<board::ItemSettings> settings);

  // ---- The board's features
  void EnergyX2();
  void StorageTutorial_1();
  void StorageTutorial_2();
  void StorageTutorial_3();
  void DailyTask_1();
  void DailyTask_2();
  void TransitionToLampButterfly(Ref<board::Item> chip);
  void TransitionToServingdishes(Ref<board::Item> chip);
  void MergeAnvilParts(const Items& pair);
  void UseAnvil(const Items& pair);
  void TakeItemInAnvil(Ref<board::Item> factory);

  // ---- Timed events
  void TransitionCasketToMainGameField(Ref<board::Item> casket);
  void BoxItemsSummerHarvestDialogTutorial(Ref<Button> button);
  void MergeSummerHarvestDialogTutorial(const Items& pair);
  void DoubleClickByItem(Ref<board::Item> item, const std::string& name);
  void ClickByItem(Ref<board::Item> item, const std::string& name);
  void ClickByButton(Ref<Button> button, const std::string& name, Action onComplete);

 private:
  // The side from which the hand reaches in, as its vertical scale.
  static constexpr int kUpright = 1;
  static constexpr int kMirrored = -1;

  void Tick() override;
  void WhenDestroyed() override { DestroyHand(); }
  void DestroyHand();

  // Takes the step's name; false when the overlay is closing.
  bool Begin(std::string_view name);
  void Close() { Hide(true); }
  Action Closing() { return {this, &TutorialDialog::Close}; }
  // The pass takes effect even when the overlay is gone by then.
  Action PassingAndClosing(const std::string& step);
  void PlayMergeStep(std::string_view step, std::string_view itemName);
  void DragPair(const Items& pair);

  // ---- The gestures. Each closes the overlay when its target has gone since the step was chosen.
  // The side that keeps the hand on the screen.
  static int SideFor(NodeRef target);
  // `onComplete` runs at the first tap after the hand is fully shown.
  void ActionClickByButton(Ref<Button> button, int yScale, Action onComplete = {}, Vec2 shiftPosition = kZero);
  void ActionClickItem(Ref<board::Item> item, int yScale);
  void ActionDoubleClickItem(Ref<board::Item> item, int yScale);
  void ActionDragObject(NodeRef itemA, NodeRef itemB, Action startDragAnimation = {});
  static void ActionForceHelpMergePair(const Items& pair);
  // Puts the hand under the parent, and fades it in. A hand that will move on to `goal` keeps to the screen there too.
  Ref<TutorialHand> ShowHand(NodeRef parent, Vec2 position, Action onShown, NodeRef goal = {});

  Ref<TutorialHand> _handTemplate;
  Ref<TutorialHand> _tutorialHand;
  bool _isPointing = false;
};

// What a step does with its new overlay: shows it, and then plays the operation with these arguments.
template <class Operation, class... Arguments>
Callback<Ref<TutorialDialog>> Playing(Operation operation, Arguments... arguments) {
  return Unowned([=](Ref<TutorialDialog> overlay) {
    if (!overlay) return;
    overlay->Init();
    overlay->OnShowCompleted.Add({overlay, [=] { std::invoke(operation, *overlay, arguments...); }});
    overlay->Show(0);
  });
}

}  // namespace game::tutorial
