/*
 * Runs the hand that shows a tap or a drag, from its creation to its fade. A gesture closes the
 * overlay when its target is gone; otherwise ShowHand places the hand, keeps it on the screen and
 * fades it in, and a callback then starts the animation. Hide marks the overlay as closing, lets
 * the hand fade and only then hides the dialog. The gestures share one hand, created on demand and
 * destroyed with the overlay.
 */
#include "game/tutorial/tutorial_dialog.h"

#include <memory>

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/item.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_hand.h"

namespace game::tutorial {

namespace {

constexpr float kHandAngle = -90;
constexpr float kNudgeTime = 0.4f;

// Waits on a button for one tap. The button keeps it alive, so the tap still counts after the overlay has closed.
class PendingTap : public Object {
 public:
  static void Add(Ref<Button> button, Action action) {
    const auto tap = std::make_shared<PendingTap>();
    tap->_button = button;
    tap->_onClickByButton = std::move(action);
    // The handler holds the shared pointer, so the button's list owns the tap. The raw pointer is
    // the key by which Remove finds the handler again.
    button->OnClick.Add({tap.get(), [tap] { tap->OnClickByButton(); }});
  }

 private:
  void OnClickByButton() {
    // The action is moved out first, because Remove may drop the last reference to this object,
    // after which no member can be read. Removing before the call also keeps a second tap from
    // running the action again.
    const Action action = std::move(_onClickByButton);
    _button->OnClick.Remove(this);
    action();
  }

  Ref<Button> _button;
  Action _onClickByButton;
};

}  // namespace

REGISTER_CLASS(TutorialDialog);

void TutorialDialog::Describe(Fields<TutorialDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_handTemplate", &TutorialDialog::_handTemplate);
}

// _isPointing tells a hand that was lost from one not made yet: until ShowHand has run, a null
// hand is normal.
void TutorialDialog::Tick() {
  Dialog::Tick();
  // The hand went with its target. An overlay with nothing to show would hold up the dialog queue for good.
  if (_isPointing && !_tutorialHand) Close();
}

bool TutorialDialog::Hide(bool needRemove) {
  // A second call during the fade is refused, so the dialog is not hidden twice.
  if (WillBeHide()) return false;
  SetWillBeHide(true);
  const auto finish = [=, this] {
    DestroyHand();
    Dialog::Hide(needRemove);
  };
  // The exchange comes first in the condition, so ForceHide is cleared even when there is no hand,
  // and it applies to a single Hide.
  if (std::exchange(ForceHide, false) || !_tutorialHand) {
    finish();
    return true;
  }
  // Ends the running gesture so that it does not go on moving the hand during the fade.
  _tutorialHand->StopAllAnimations();
  // The target may be about to go.
  _tutorialHand->SetParent(_tutorialHand->Node().Parent()->Parent());
  _tutorialHand->Hide(true);
  // Timed here, since the hand may not live to the end of its fade.
  Tween::DelayedCall(this, TutorialHand::kFadeTime, {this, finish});
  return true;
}

Ref<TutorialHand> TutorialDialog::GetTutorialHand() {
  if (!_tutorialHand) {
    _tutorialHand = Instantiate(_handTemplate, _root);
    _tutorialHand->Init();
  }
  return _tutorialHand;
}

// Clearing the reference lets WhenDestroyed call this again after Hide has already removed the
// hand.
void TutorialDialog::DestroyHand() {
  if (_tutorialHand) Destroy(_tutorialHand->Node());
  _tutorialHand = nullptr;
}

bool TutorialDialog::Begin(std::string_view name) {
  if (WillBeHide()) return false;
  TutorialName = name;
  return true;
}

Action TutorialDialog::PassingAndClosing(const std::string& step) {
  // The wrapper has no owner and holds its own copy of the step, while the inner close still
  // belongs to the overlay.
  return Unowned([step, close = Closing()] {
    App().TutorialController().PassTutorialStep(step);
    close();
  });
}

int TutorialDialog::SideFor(NodeRef target) {
  // A target at x = 5 gives kUpright; x = -5, x = 0 and a null target give kMirrored.
  return target && target->WorldPosition().x > 0 ? kUpright : kMirrored;
}

Ref<TutorialHand> TutorialDialog::ShowHand(NodeRef parent, Vec2 position, Action onShown, NodeRef goal) {
  const Ref<TutorialHand> hand = GetTutorialHand();
  _isPointing = true;
  hand->SetupSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder());
  hand->SetParent(parent);
  hand->SetAngle(kHandAngle);
  hand->SetLocalPosition(position);
  // Read after the parent and local position are set, as it would otherwise give the hand's
  // previous place. Without a goal, the tip stands for both points.
  const Vec2 tip = hand->Node().WorldPosition();
  hand->KeepOnScreen({tip, goal ? goal->WorldPosition() : tip});
  hand->Show(true, 0, std::move(onShown));
  return hand;
}

void TutorialDialog::ActionClickByButton(Ref<Button> button, int yScale, Action onComplete, Vec2 shiftPosition) {
  if (!button) return Close();
  const auto press = [=, this] {
    _tutorialHand->PlayPressAnimation();
    // Without onComplete no listener is added and the hand merely points at the button.
    if (onComplete) PendingTap::Add(button, onComplete);
  };
  GetTutorialHand()->SetScaleY(yScale);
  ShowHand(button, shiftPosition, {this, press});
}

void TutorialDialog::ActionClickItem(Ref<board::Item> item, int yScale) {
  if (!item) return Close();
  GetTutorialHand()->SetScaleY(yScale);
  // The hand goes under the item's parent, not under the item as in a drag, and the item is then
  // named as its target.
  ShowHand(item->Node().Parent(), kZero, {this, [this] { _tutorialHand->PlayPressAnimation(); }})
      ->SetTargetObject(item->Node());
}

void TutorialDialog::ActionDoubleClickItem(Ref<board::Item> item, int yScale) {
  if (!item) return Close();
  GetTutorialHand()->SetScaleY(yScale);
  ShowHand(item->Node().Parent(), kZero, {this, [this] { _tutorialHand->PlayDoublePressAnimation(); }});
}

void TutorialDialog::ActionDragObject(NodeRef itemA, NodeRef itemB, Action startDragAnimation) {
  if (!itemA) return Close();
  // The last argument closes the overlay through the drag animation, so a drag needs no tap to end
  // it.
  const auto drag = [=, this] { _tutorialHand->PlayDragAnimation(itemA, itemB, 0, startDragAnimation, {}, Closing()); };
  ShowHand(itemA, kZero, {this, drag}, itemB);
}

void TutorialDialog::DragPair(const Items& pair) {
  // The pair is copied into the callback, so the nudge does not read overlay state. A list of
  // fewer than two items makes at() throw.
  ActionDragObject(pair.at(0), pair.at(1), Unowned([pair] { ActionForceHelpMergePair(pair); }));
}

void TutorialDialog::ActionForceHelpMergePair(const Items& pair) {
  if (pair.size() != 2) return shell::Log::Assert();
  // By the time the hand starts to drag, an item may be gone or already in the player's grip; the
  // nudge is then skipped.
  if (!pair[0] || !pair[1] || pair[0]->GetDrag() || pair[1]->GetDrag()) return;
  // Only the direction is kept: from (0, 0) to (3, 4) it is (0.6, 0.8), so items far apart give a
  // vector no longer than close ones.
  const Vec2 direction = (pair[1]->GetGlobalPosition() - pair[0]->GetGlobalPosition()).Normalized();
  pair[0]->StarDragAnimation(direction, kNudgeTime, 0, Ease::OutCubic);
}

}  // namespace game::tutorial
