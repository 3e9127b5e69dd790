/*
 * Imitates advertisements by reporting the events of their life: loaded, opening, impression,
 * perhaps completed, closed, and loaded again. The events reach one listener through
 * `AnswerLater`, while the prompter's answer drives the closing. Two flags, together with the
 * simulated load failure, decide whether one can be shown.
 */
#include "platform/simulation/simulated_advertising.h"

#include "platform/later.h"

namespace platform::simulation {

using Type = AdEvent::Type;

void SimulatedAdvertising::Initialize(const Options&, engine::Action onInitialized,
                                      engine::Callback<const AdEvent&> listener) {
  _listener = std::move(listener);
  Later(engine::Unowned([this, onInitialized] {
    _initialized = true;
    onInitialized();
    ReportLoad(AdKind::Interstitial);
    ReportLoad(AdKind::Rewarded);
  }));
}

bool SimulatedAdvertising::IsReady(AdKind) const {
  // The kind does not matter: while one advertisement is showing, neither kind is ready.
  return _initialized && !_showing && !_fail.adLoad;
}

void SimulatedAdvertising::Show(AdKind kind) {
  if (!IsReady(kind)) return Report({kind, Type::FailedToShow, "No advertisement is ready"});
  if (_fail.adShow) return Report({kind, Type::FailedToShow, "Simulated failure"});

  // Set before the prompt opens, so a second `Show` reports a failure instead of opening another
  // prompt.
  _showing = true;
  Report({kind, Type::Opening});
  Report({kind, Type::Impression});
  _prompter.Ask(kind == AdKind::Rewarded ? Prompt::RewardedAd : Prompt::InterstitialAd, {},
                engine::Unowned([this, kind](bool finished) { Close(kind, finished); }));
}

void SimulatedAdvertising::Report(AdEvent event) {
  AnswerLater(_listener, std::move(event));
}

void SimulatedAdvertising::ReportLoad(AdKind kind) {
  Report(_fail.adLoad ? AdEvent{kind, Type::FailedToLoad, "Simulated failure"} : AdEvent{kind, Type::Loaded});
}

void SimulatedAdvertising::Close(AdKind kind, bool finished) {
  // Cleared before the events go out, so a listener that hears `Closed` can already show the next
  // one.
  _showing = false;
  // The completion is reported ahead of the closing; a skipped advertisement or an interstitial
  // gives only `Closed`.
  if (finished && kind == AdKind::Rewarded) Report({kind, Type::Completed});
  Report({kind, Type::Closed});
  ReportLoad(kind);
}

}  // namespace platform::simulation
