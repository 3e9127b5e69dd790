/*
 * Scales a badge in and out over 0.4 seconds and writes its count as text, such as 2/3. Show and
 * Hide work on the same tween, _scaleLtd, and Hide hands its callback to that animation.
 */
#include "game/side_events/dig/armor_slot_progress.h"

#include <fmt/format.h>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

// The badge rests at 0.78 of full scale, not at 1.
constexpr float kShownScale = 0.78f;
constexpr float kShowTime = 0.4f;

}  // namespace

REGISTER_CLASS(ArmorSlotProgress);

void ArmorSlotProgress::Describe(Fields<ArmorSlotProgress>& fields) {
  fields.Required("_progressText", &ArmorSlotProgress::_progressText);
}

void ArmorSlotProgress::Show() {
  ui::Pop(true, true, kShowTime).Scale(_scaleLtd, this, kOne * kShownScale);
}

void ArmorSlotProgress::Hide(Action onComplete) {
  ui::Pop(false, true, kShowTime).Scale(_scaleLtd, this, kZero, std::move(onComplete));
}

void ArmorSlotProgress::SetProgress(int from, int to) {
  _progressText->SetText(fmt::format("{}/{}", from, to));
}

}  // namespace game::side_events
