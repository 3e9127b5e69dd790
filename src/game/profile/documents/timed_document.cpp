#include "game/profile/documents/timed_document.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace game::profile {
namespace {

constexpr float kMaxFrameTime = 1;

// 0 for a stamp that was never set, or that lies in the future.
double SecondsSince(int64_t stamp) {
  return stamp > 0 ? std::max<int64_t>(TimedDocument::GetTimeStamp() - stamp, 0) / 1000.0 : 0;
}

}  // namespace

void TimedDocument::Describe(Fields<TimedDocument>& fields) {
  fields.Base<SavedDocument>();
  fields.Optional("timeStamp", &TimedDocument::timeStamp);
}

int64_t TimedDocument::GetTimeStamp() {
  return platform::Get().clock.SteadyMilliseconds();
}

void TimedDocument::CalculateTimeFromLastSave() {
  _timeFromLastSave = SecondsSince(timeStamp);
  if (timeStamp <= 0) timeStamp = GetTimeStamp();
}

void TimedDocument::OnUpdate() {
  // After a restart in the background, frames are counted again although the focus has not come back.
  ApplyTimeWithoutFocus();
  UpdateTime(std::min(Time::UnscaledDelta(), kMaxFrameTime), false, false);
  SavedDocument::OnUpdate();
}

void TimedDocument::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return ApplyTimeWithoutFocus();
  if (_timeFromLastFocus == 0) _timeFromLastFocus = GetTimeStamp();
  Save(false);
}

void TimedDocument::ApplyTimeWithoutFocus() {
  if (_timeFromLastFocus == 0) return;
  const double seconds = SecondsSince(std::exchange(_timeFromLastFocus, 0));
  if (seconds > 0) UpdateTime(seconds, false, true);
}

// The timers have stood still since the focus was lost.
void TimedDocument::WhenWriting() {
  timeStamp = _timeFromLastFocus > 0 ? _timeFromLastFocus : GetTimeStamp();
}

}  // namespace game::profile
