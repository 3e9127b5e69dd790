/*
 * Plays the castle screen for tests: finds an object's builder, opens it, drags its item, and sees
 * dialogs off. The steps wait for the state in which the game accepts input, because a tap made
 * too early would be lost. `DragToBuild` builds on `OpenBuilder`, and the two dialog helpers start
 * with `WaitForDialog`.
 */
#include "game/support/castle.h"

#include "engine/ui/controls/button.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/locations_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace support {

using namespace game;

// The first object of that name decides. Null means either that no such object is in the current
// location or that it has no builder.
Ref<castle::BuilderObject> BuilderOf(std::string_view object) {
  for (const Ref<castle::LocationObject>& each : Locations().CurrentLocation()->GetLocationObjects()) {
    if (each->GetName() == object) return each->BuilderObject();
  }
  return nullptr;
}

Ref<castle::BuilderObject> OpenBuilder(Harness& game, std::string_view object) {
  // The builder is looked up anew on each try, as it may not exist yet. It takes a tap only when
  // it is shown, its button has grown to full size, and neither it nor the main scene is still
  // ignoring input.
  game.WaitUntil([&] {
    const Ref<castle::BuilderObject> builder = BuilderOf(object);
    return builder && builder->IsShown() && builder->IgnoreTimeLeft() <= 0 &&
           builder->Button()->Node().LocalScale() == kOne && App().MainScene()->IgnoreTimeLeft() <= 0;
  });
  const Ref<castle::BuilderObject> builder = BuilderOf(object);
  game.Tap(builder->Button());
  // Being open is not enough: `OpenNow` must be false as well before the item can be dragged.
  game.WaitUntil([&] { return builder->IsOpen() && !builder->OpenNow(); }, 2);
  return builder;
}

void DragToBuild(Harness& game, std::string_view object) {
  const Ref<castle::BuilderObject> builder = OpenBuilder(game, object);
  game.Drag(builder->DragObject(), builder->DragTarget());
}

void WaitForDialog(Harness& game, ui::TypeDialog type) {
  // The search gives null until the dialog exists, so that is tested first. A dialog that is shown
  // may still ignore input for a moment, and that time has to run out too.
  game.WaitUntil([&] {
    const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(type);
    return dialog && dialog->StateDialog() == ui::StateDialog::Shown && dialog->IgnoreTimeLeft() <= 0;
  });
}

void SkipConversation(Harness& game) {
  WaitForDialog(game, ui::TypeDialog::PersonsDialog);
  // Taken while the dialog is up, since the end of the wait below is recognised by this very
  // reference turning empty.
  const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(ui::TypeDialog::PersonsDialog);
  game.Tap(game.WaitFor("SkipMessages"));
  // The hide button is waited for separately, after the messages have been skipped.
  game.Tap(game.WaitFor("HideButton"));
  game.WaitUntil([&] { return !dialog; });
}

void CollectChest(Harness& game) {
  WaitForDialog(game, ui::TypeDialog::ChestReward);
  const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(ui::TypeDialog::ChestReward);
  game.WaitUntil([&] { return game.IsVisible("TapToGet"); });
  game.Wait(0.5);
  game.Tap("TapToGet");
  // Returns only when the dialog is gone, so the caller's next tap cannot land on it.
  game.WaitUntil([&] { return !dialog; });
}

}  // namespace support
