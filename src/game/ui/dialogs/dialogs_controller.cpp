/*
 * Makes dialogs from templates, lists those that are up, and drives what hangs on that list:
 * sorting, the shared fade, the queue of waiting openers and the events. A dialog enters the list
 * in `CreateDialog` and leaves it through `RemoveDialog`, which it calls itself when hidden for
 * good. It also reports each show and hide, and the fade is then worked out afresh from the states
 * of the listed dialogs.
 */
#include "game/ui/dialogs/dialogs_controller.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/castle/locations/locations_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/effects/fade.h"

namespace game {

ui::DialogsController& Dialogs() {
  return App().DialogsController();
}

}  // namespace game

namespace game::ui {
namespace {

constexpr std::string_view kSortingLayer = "Dialogs";
constexpr int kOrderStep = 5;

Ref<Dialog> FirstOfType(const std::vector<Ref<Dialog>>& dialogs, TypeDialog type) {
  // The null check lets the search pass over empty entries.
  const auto found = std::ranges::find_if(dialogs, [type](Ref<Dialog> each) { return each && each->Type() == type; });
  return found != dialogs.end() ? *found : nullptr;
}

}  // namespace

// The enum's name is part of the asset's path, so a renamed value needs its template renamed too.
// What is loaded here is not kept in `_cash`.
Ref<Dialog> DialogsController::TemplateOf(TypeDialog type) const {
  const Ref<Dialog> original = GetCashDialog(type);
  return original ? original : Assets::Load<Dialog>("Dialogs/" + EnumName(type));
}

Ref<Dialog> DialogsController::CreateDialog(TypeDialog type) {
  const Ref<Dialog> original = TemplateOf(type);
  if (!original) {
    shell::Log::Assert("there is no template for the dialog " + EnumName(type));
    return nullptr;
  }
  const Ref<Dialog> dialog = Instantiate(original, App().MainScene()->DialogLayer);
  // The order is taken before the dialog joins the list, so it does not count itself. With an
  // empty list it is 5; over a dialog whose contents reach 8 it is 13.
  dialog->SetSortingLayerAndOrder(kSortingLayer, GetMaxDialogOrder());
  _dialogs.push_back(dialog);
  OnCreateDialog.Raise(type);
  return dialog;
}

bool DialogsController::OpenDialog(TypeDialog type, float delay) {
  // The template is asked, so a refusal creates nothing. A missing template does not count as a
  // refusal and goes on to `Open`.
  if (const Ref<Dialog> original = TemplateOf(type); original && !original->CanOpenAlone()) {
    shell::Log::Message("The dialog {} has nothing to show", EnumName(type));
    return false;
  }
  Open<Dialog>(type, delay);
  return true;
}

void DialogsController::CloseWaitDialog() {
  if (const Ref<Dialog> dialog = SearchDialogByType(TypeDialog::Wait)) dialog->Hide(true);
}

// Works as a switch. A dialog on its way out has already left the list, so a call during its hide
// animation opens a new one.
void DialogsController::OpenExitDialog() {
  if (const Ref<Dialog> dialog = SearchDialogByType(TypeDialog::Exit)) {
    dialog->Hide(true);
  } else if (App().MainScene()) {
    OpenDialog(TypeDialog::Exit);
  }
}

void DialogsController::OnOpenCheaterDialog() {
  if (!IsHaveDialog(TypeDialog::Cheater)) OpenDialog(TypeDialog::Cheater);
}

void DialogsController::OnOpenTestDialog() {
  if (!IsHaveDialog(TypeDialog::Test)) OpenDialog(TypeDialog::Test);
}

Ref<Dialog> DialogsController::SearchDialogByType(TypeDialog type) const {
  return FirstOfType(_dialogs, type);
}

bool DialogsController::IsHaveDialogExcept(std::initializer_list<TypeDialog> types) const {
  return std::ranges::any_of(_dialogs,
                             [&](Ref<Dialog> each) { return each && !std::ranges::count(types, each->Type()); });
}

int DialogsController::GetMaxDialogOrder() const {
  int order = 0;
  for (const Ref<Dialog>& dialog : _dialogs) {
    if (dialog) order = std::max(order, dialog->GetMaxSortingOrder());
  }
  return order + kOrderStep;
}

void DialogsController::RemoveDialog(Ref<Dialog> dialog) {
  if (std::erase(_dialogs, dialog) == 0) shell::Log::Assert("[" + dialog->Node().Name() + "] dialog not find");
}

void DialogsController::WasShowDialog(TypeDialog type) {
  UpdateFade();
  OnShowDialog.Raise(type);
}

void DialogsController::WasHideDialog(TypeDialog type) {
  UpdateFade();
  LogInfo("[LocationTransition] WasHideDialog({}). Active={}, dialogs={}, queue={}.", EnumName(type),
          GetCountActiveDialogs(), _dialogs.size(), _queue.size());
  // The openers run before the events, so the count below is taken after they have acted.
  if (_dialogs.empty()) InvokeNextFromQueue(GetQueueMarkerByTypeDialog(type));
  OnHideDialog.Raise(type);
  if (GetCountDialogs() == 0) OnHideAllDialogs.Raise(type);
}

void DialogsController::UpdateFade() {
  // Empty means that no dialog wants a fade, which differs from a wanted fade of 0. The strongest
  // wins: of 0.8 and 0.5 it is 0.8, and once that dialog starts to hide it no longer counts, which
  // leaves 0.5.
  std::optional<float> intensity;
  for (const Ref<Dialog>& dialog : _dialogs) {
    if (dialog && dialog->Info().EnableFade() && dialog->IsShowingOrShown()) {
      intensity = std::max(intensity.value_or(0), dialog->Info().IntensityFade());
    }
  }
  if (intensity) {
    App().MainScene()->DialogFade->EnableFade(*intensity, GetTimeFadeUd(), GetDelayFadeUp(), {});
  } else {
    ForceDisableFade(GetTimeFadeDown(), GetDelayFadeDown());
  }
}

// Does nothing without a main scene.
void DialogsController::ForceDisableFade(float time, float delay) {
  if (const Ref<shell::MainScene> scene = App().MainScene()) scene->DialogFade->DisableFade(time, delay, {});
}

float DialogsController::GetDelayFadeDown() {
  return App().MainScene()->LocationsController->IsLoadLocation() ? 0.5f : 0.1f;
}

void DialogsController::OnChangeCanvasSize() {
  for (const Ref<Dialog>& dialog : GetActiveDialogs()) dialog->OnChangeCanvasSize();
}

void DialogsController::UpdateAllDialogs() {
  for (const Ref<Dialog>& dialog : GetActiveDialogs()) dialog->OnUpdate();
}

void DialogsController::UpdateDialogByType(TypeDialog type) {
  if (const Ref<Dialog> dialog = SearchDialogByType(type)) dialog->OnUpdate();
}

Ref<Dialog> DialogsController::GetCashDialog(TypeDialog type) const {
  return FirstOfType(_cash, type);
}

void DialogsController::TryCashDialog(TypeDialog type) {
  if (!GetCashDialog(type)) _cash.push_back(Assets::Load<Dialog>("Prefabs/Dialogs/" + EnumName(type)));
}

// Does not go through `Hide`, so no animation plays and `WasHideDialog` is not called from here.
// The queue is emptied too, so no waiting opener outlives the dialogs.
void DialogsController::RemoveAllDialogs() {
  for (const Ref<Dialog>& dialog : GetActiveDialogs()) {
    if (dialog) DestroyImmediate(dialog->Node());
  }
  _dialogs.clear();
  _queue.clear();
  ForceDisableFade(0, 0);
}

}  // namespace game::ui
