/*
 * Shows the build prompt, whose width, message panel and strip slot change together. ShowMessage
 * and HideMessage set the flag, resize through SetWidth and scale the panel, cancelling earlier
 * tweens so that a reversal midway does not leave two running. A press changes to the castle
 * screen, with OpenRandomBuilder as that change's callback.
 */
#include "game/orders/strip/build_item.h"

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/locations_controller.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/strip/sorting_item.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/shell/text/text_extensions.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/widgets/counter.h"

namespace game::orders {

namespace {

constexpr float kWidth = 200;
constexpr float kWidthWithMessage = 541;
constexpr float kMessageTime = 0.4f;
constexpr float kTutorialDelay = 3;
constexpr float kChangeScreenIgnoreTime = 1.2f;

}  // namespace

REGISTER_CLASS(BuildItem);

void BuildItem::Describe(Fields<BuildItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_button", &BuildItem::_button);
  fields.Required("_messagePanel", &BuildItem::_messagePanel);
  fields.Required("_messageText", &BuildItem::_messageText);
  fields.Required("_counter", &BuildItem::_counter);
}

void BuildItem::Init(ObjectList readyForBuild) {
  Init();
  Player().OnChangeStarCount.Add({this, [this](bool) { CheckCollectedMaxCountStar(); }});
  ListenTo(_button);
  UpdateItem(std::move(readyForBuild));
  // The flag starts as true, so this call brings flag, width and panel to the closed state without
  // animation.
  HideMessage(false);
  CheckCollectedMaxCountStar();
}

void BuildItem::UpdateItem(ObjectList readyForBuild) {
  _locationObjectSettings = std::move(readyForBuild);
  UpdateCounter();
}

void BuildItem::UpdateCounter() {
  _counter->SetCount(static_cast<int>(_locationObjectSettings.size()), false);
}

void BuildItem::CheckCollectedMaxCountStar() {
  if (merge::GameHelper::CheckIfCollectedMaxCountStar()) {
    StartPulse(Target::Root);
  } else {
    StopPulse();
  }
}

void BuildItem::SetMessage(const std::string& text) {
  shell::SetLocalizedText(_messageText, text);
}

void BuildItem::ShowMessage(bool smoothly, float delay) {
  _messagePanelShowNow = true;
  App().TutorialController().TryStartStep_10(kTutorialDelay);
  SetWidth(kWidthWithMessage, smoothly, delay);
  _scaleMessagePanelLtd.Cancel();
  // An animated opening starts from the current scale, so a panel caught half closed does not
  // jump; otherwise it is fully open at once.
  _messagePanel->SetLocalScale({smoothly ? _messagePanel->LocalScale().x : 1, 1});
  if (!smoothly) return;
  // OnStart ties the sound to the moment the panel begins to open, after the delay. With a delay
  // of 1.7 the panel opens from 1.7 to 2.1, the same span as the width.
  _scaleMessagePanelLtd = Tween::ScaleX(_messagePanel, 1, kMessageTime).Delay(delay).Ease(Ease::OutBack).OnStart([] {
    shell::PlayCue("show_need_build_location");
  });
}

void BuildItem::HideMessage(bool smoothly) {
  _messagePanelShowNow = false;
  SetWidth(kWidth, smoothly, 0);
  _scaleMessagePanelLtd.Cancel();
  if (smoothly) {
    _scaleMessagePanelLtd = Tween::ScaleX(_messagePanel, 0, kMessageTime).Ease(Ease::InBack);
  } else {
    _messagePanel->SetLocalScale({0, 1});
  }
}

// The tap area is stretched over the button, and so follows it.
void BuildItem::SetWidth(float width, bool smoothly, float delay) {
  _sizeLtd.Cancel();
  if (smoothly) {
    _sizeLtd = shell::RectTransformExtensions::LeanSizeX(this, width, kMessageTime).Delay(delay);
  } else {
    shell::RectTransformExtensions::SetSizeX(this, width);
  }
  // A slot that is still opening must finish first, or it would stay narrow for the length of the delay.
  const Action widen{this, [=, this] {
                       // IsShown is asked when the widening runs, not when it is planned, as the
                       // slot may have been hidden by then. The delay is 0 because an animated
                       // call has already waited in the size tween.
                       if (IsShown()) SortingItem()->UpdateWidth(smoothly, width, kMessageTime, 0, {}, {});
                     }};
  if (smoothly) {
    _sizeLtd.OnStart(widen);
  } else {
    widen();
  }
}

bool BuildItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  const Ref<shell::MainScene> scene = App().MainScene();
  // The screen check is reached only for a press on the button; other accepted clicks count as
  // handled and do nothing.
  if (IsPressed(selectedObj, _button) && scene->ScreensController->CheckAvailableChangeScreen(false)) {
    scene->SetIgnoreTime(kChangeScreenIgnoreTime);
    scene->ScreensController->ChangeScreenById(shell::ScreensController::kCastleScreen, true, true,
                                               {this, &BuildItem::OpenRandomBuilder});
  }
  return true;
}

void BuildItem::OpenRandomBuilder() {
  // The list must not be empty, as at() throws for an index outside it. BuildController keeps to
  // this by creating or updating the prompt only with a non-empty list. With three objects the
  // valid indices are 0 to 2.
  const int index = Random::Range(0, static_cast<int>(_locationObjectSettings.size()));
  const Ref<castle::LocationObject> object = Locations().GetLocationObject(_locationObjectSettings.at(index));
  // Without an object or a builder nothing opens, and the player just stays on the castle screen.
  if (object && object->BuilderObject()) object->BuilderObject()->Open(true);
}

}  // namespace game::orders
