/*
 * Logs how the dialogs around a change of location open and close, and what state the castle
 * screen is in. TraceTransitionDialogs() is meant to be called repeatedly: it looks for new
 * dialogs and attaches handlers that report their later stages. UpdateLocationDiagnostics() builds
 * one line from the player, the locations, the interface and the dialogs, at a limited rate, and
 * logs it when it differs from the last. Both show the dialog queue, where each waiting action is
 * named after the function that made it.
 */
#include "game/devtools/bot/location_trace.h"

#include "engine/animation/animation_loop.h"
#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/locations/locations_controller.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::devtools {
namespace {

constexpr double kDiagnosticsPeriod = 0.5;

// A lambda's type is named after the function in which it was written, which is all that says what a delegate does.
class DelegateOrigin : engine::detail::DelegateBase {
 public:
  // The closure is read through a copy that has this class as its type, which gives Name() access
  // to the base's member.
  explicit DelegateOrigin(const DelegateBase& delegate) : DelegateBase(delegate) {}

  // As "game::shell::MainScene.QueueIfBusy".
  std::string Name() const {
    if (!_closure) return {};
    std::string name = ReadableTypeName(typeid(*_closure).name());
    // The name is cut down from both sides. From
    // "Holder<game::shell::MainScene::QueueIfBusy(...)::..." the part up to the bracket goes
    // first, then everything from the first parenthesis, which leaves
    // "game::shell::MainScene::QueueIfBusy"; the last "::" then becomes a dot.
    const size_t start = name.find("Holder<");
    if (start != std::string::npos) name.erase(0, name.find('<', start) + 1);
    // Without a parenthesis, find() gives the largest size_t, and the minimum keeps the name
    // whole.
    name.resize(std::min(name.find('('), name.size()));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.replace(scope, 2, ".");
  }
};

std::string QueueText() {
  std::vector<std::string> entries;
  for (const ui::DialogQueue& entry : Dialogs().Queue()) {
    // The number of entries so far serves as the index, so the first one in the queue is 0.
    entries.push_back(
        fmt::format("{}: marker={}, action={}", entries.size(), entry.marker, DelegateOrigin(entry.action).Name()));
  }
  return Join(entries, "; ");
}

void LogDialog(Ref<ui::Dialog> dialog, std::string_view stage) {
  shell::Log::Message(
      "[GamePlayTest] Диалог {} #{}: {}, state={}, frame={}, scale={}, active={}, rootTweens={}, queue=[{}]",
      EnumName(dialog->Type()), dialog.Identity().slot, stage, EnumName(dialog->StateDialog()), Time::FrameCount(),
      Time::Scale(), dialog->Node().IsActiveInHierarchy(), PerRun<AnimationLoop>().TweensOf(&dialog->Node()).size(),
      QueueText());
}

// Gives the builders on show out of the total, and the introduction with the player's flag for it,
// as "name:true". A missing location or introduction is written out rather than skipped, so the
// text keeps its form.
std::string BuildersText(Ref<castle::Location> location) {
  if (!location) return "builders=0/0, intro=нет";
  const std::vector<Ref<castle::BuilderObject>> builders = location->GetAllBuilderObjects();
  const auto shown = std::ranges::count_if(builders, [](Ref<castle::BuilderObject> builder) {
    return builder && builder->IsShown() && builder->Node().IsActiveInHierarchy();
  });
  const Ref<castle::PersonsDialogContent> intro = location->LocationSettings()->PersonsDialogAfterTransition();
  return fmt::format("builders={}/{}, intro={}", shown, builders.size(),
                     intro ? fmt::format("{}:{}", intro->AssetName(), Player().IsHaveFlag(intro->AssetName())) : "нет");
}

std::string DialogsText() {
  std::vector<std::string> entries;
  for (const Ref<ui::Dialog>& dialog : Dialogs().GetAllDialogs()) {
    entries.push_back(fmt::format("{}:{}:closing={}", EnumName(dialog->Type()), EnumName(dialog->StateDialog()),
                                  dialog->WillBeHide()));
  }
  return Join(entries, ", ");
}

}  // namespace

void LocationTrace::TraceTransitionDialogs() {
  // References that have become null are dropped, so the list does not grow with dialogs that are
  // gone.
  std::erase(_tracedTransitionDialogs, nullptr);
  for (const Ref<ui::Dialog>& dialog : Dialogs().GetAllDialogs()) {
    using enum ui::TypeDialog;
    const ui::TypeDialog type = dialog->Type();
    if (type != NewLocation && type != PersonsDialog && type != ChestReward) continue;
    // A dialog is taken up once. Otherwise each call would add its handlers again, and one closing
    // would be logged many times.
    if (shell::ListExtensions::Contains(_tracedTransitionDialogs, dialog)) continue;
    _tracedTransitionDialogs.push_back(dialog);
    LogDialog(dialog, "обнаружен");
    dialog->OnShowCompleted.Add({dialog, [dialog] { LogDialog(dialog, "показ завершён"); }});
    dialog->OnStarHide.Add({dialog, [dialog] { LogDialog(dialog, "начало закрытия"); }});
    dialog->OnHideComplete.Add({dialog, [dialog] { LogDialog(dialog, "закрытие завершено"); }});
  }
}

void LocationTrace::UpdateLocationDiagnostics(double testTime) {
  // With a period of 0.5, a report at 10 puts the next at 10.5, and a call at 10.3 returns here.
  if (testTime < _nextLocationDiagnosticsTime) return;
  // The time is moved on before the scene is tested, so a scene that is not ready is also looked
  // at again only after a full period.
  _nextLocationDiagnosticsTime = testTime + kDiagnosticsPeriod;
  const Ref<shell::MainScene> scene = App().MainScene();
  // The interface and the locations are used below without further tests, so these parts must
  // exist first. A missing current location is allowed, as BuildersText() deals with it.
  if (!scene || !scene->LocationsController || !scene->MainScreen || !scene->MainScreen->MainScreenInterface) return;

  const castle::MainScreenInterface& hud = CastleHud();
  // No time or frame number goes into this text: it would differ at each call, and the comparison
  // below could no longer hold back repeats.
  std::string text = fmt::format(
      "location={}, main={}, loading={}, building={}, hudTop={}/{}, hudBottom={}/{}, {}, dialogsAndQueue={}, "
      "dialogs=[{}], queue=[{}]",
      Player().GetCurrentLocationId(), scene->MainScreen->IsEnable(), Locations().IsLoadLocation(),
      Locations().BuildObjectNow(), hud.IsTopHudShown(), hud.IsTopHupShowComplete(), hud.IsBottomHudShown(),
      hud.IsBottomHupShowComplete(), BuildersText(Locations().CurrentLocation()), Dialogs().GetCountDialogs(),
      DialogsText(), QueueText());
  if (text == _lastLocationDiagnostics) return;
  _lastLocationDiagnostics = std::move(text);
  shell::Log::Message("[GamePlayTest] Состояние локации: {}", _lastLocationDiagnostics);
}

}  // namespace game::devtools
