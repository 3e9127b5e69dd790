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

// A second loss in a row keeps the first mark, as the timers have stood still since then.
void TimedDocument::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return ApplyTimeWithoutFocus();
  if (std::exchange(_hasFocus, false)) _timeFromLastFocus = GetTimeStamp();
  Save(false);
}

// A mark that the clock has not passed yet stays; only the next loss of focus sets it anew, so the time away is
// never counted twice.
void TimedDocument::ApplyTimeWithoutFocus() {
  if (std::exchange(_hasFocus, true) || _timeFromLastFocus <= 0) return;
  const int64_t now = GetTimeStamp();
  if (_timeFromLastFocus >= now) return;
  const double seconds = static_cast<double>(now - std::exchange(_timeFromLastFocus, 0)) / 1000;
  UpdateTime(seconds, false, true);
}

// The timers have stood still since the focus was lost.
void TimedDocument::WhenWriting() {
  timeStamp = !_hasFocus && _timeFromLastFocus > 0 ? _timeFromLastFocus : GetTimeStamp();
}

}  // namespace game::profile
