/*
 * Counts ticks and unscaled time, and writes their quotient to a label once half a second has
 * gathered.
 */
#include "game/devtools/cheats/fps_counter.h"

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/text/text.h"

namespace game::devtools {
namespace {

constexpr float kPeriod = 0.5f;

}  // namespace

REGISTER_CLASS(FpsCounter);

void FpsCounter::Describe(Fields<FpsCounter>& fields) {
  fields.Required("_label", &FpsCounter::_label);
}

void FpsCounter::Tick() {
  ++_frames;
  _seconds += Time::UnscaledDelta();
  if (_seconds < kPeriod) return;
  // Divides by the time really gathered, so 31 frames in 0.517 s show "60 fps".
  _label->SetText(fmt::format("{:.0f} fps", static_cast<float>(_frames) / _seconds));
  _frames = 0;
  _seconds = 0;
}

}  // namespace game::devtools
