/*
 * Collects log messages as coloured lines and shows them in a scrolling text. Log, added as a
 * listener on creation, only stores the line and raises a flag; Tick then redraws once, however
 * many lines came in since the last tick. ClearLogs redraws at once.
 */
#include "game/devtools/custom_console.h"

#include "engine/core/class_registry.h"
#include "engine/core/log_listeners.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/helpers/color_extensions.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace game::devtools {
namespace {

// With more lines than this, the console starts afresh.
constexpr size_t kMaxLines = 100;

Color ColorOf(LogLevel kind) {
  if (kind == LogLevel::Info) return {1, 1, 1};
  return kind == LogLevel::Warning ? Color{1, 235.0f / 255, 4.0f / 255} : Color{1, 0, 0};
}

}  // namespace

REGISTER_CLASS(CustomConsole);

void CustomConsole::Describe(Fields<CustomConsole>& fields) {
  fields.Required("_consoleText", &CustomConsole::_consoleText);
  fields.Required("_scrollView", &CustomConsole::_scrollView);
}

void CustomConsole::WhenCreated() {
  OnLog().Add({this, &CustomConsole::Log});
}

void CustomConsole::Tick() {
  if (std::exchange(_wasAddLog, false)) UpdateConsole();
}

void CustomConsole::Log(LogLevel kind, std::string_view logString) {
  // Checked before the push, so the list can reach 101 lines; the next message then clears them
  // and stands alone.
  if (logs.size() > kMaxLines) logs.clear();
  logs.push_back(fmt::format("<color=\"{}\">{}: {}</color>\n", shell::ColorExtensions::ConvertColorToHex(ColorOf(kind)),
                             platform::Get().clock.LocalNow().ToString(), logString));
  _wasAddLog = true;
}

void CustomConsole::ClearLogs() {
  logs.clear();
  UpdateConsole();
}

void CustomConsole::UpdateConsole() {
  _consoleText->SetText(Join(logs, ""));
  // Rebuilt before the position is set, so that the position applies to the new text's size.
  Layout::RebuildNow(*_scrollView->Content());
  _scrollView->SetVerticalNormalizedPosition(0);
}

}  // namespace game::devtools
