/*
 * Shows how far a battle pass has come, as a bar, a label and an end piece. Show reads the pass
 * once, picks either the level in progress or the main reward as the source of its numbers, and
 * starts the bar and label together. The end piece changes in the completion handed to the label,
 * so the level number or gift does not jump ahead of the running points.
 */
#include "game/events/battle_pass/page/horizontal_progress.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::events {

namespace {

constexpr float kModeTime = 0.3f;
constexpr float kModeShowDelay = 0.2f;

}  // namespace

REGISTER_CLASS(HorizontalProgress);

void HorizontalProgress::Describe(Fields<HorizontalProgress>& fields) {
  fields.Required("_currentChainNumberText", &HorizontalProgress::_currentChainNumberText);
  fields.Optional("_progressBar", &HorizontalProgress::_progressBar);
  fields.Required("_progressLabel", &HorizontalProgress::_progressLabel);
  fields.Required("_chaniObject", &HorizontalProgress::_chaniObject);
  fields.Required("_mainGiftObject", &HorizontalProgress::_mainGiftObject);
  fields.Required("_mainPaidCounterObject", &HorizontalProgress::_mainPaidCounterObject);
  fields.Required("_mainPaidCounterText", &HorizontalProgress::_mainPaidCounterText);
}

void HorizontalProgress::Show(Ref<BattlePass> pass, bool smoothly, float time) {
  const int chainId = pass->GetCurrentChainId(true);
  const bool isSimple = !pass->IsAllSimpleChainsCompleted(true);
  // Only the chosen branch is evaluated, so the settings are not asked for a chain once the simple
  // ones are done. With 30 points earned in a chain that needs 40, the pair is 30 and 40.
  const auto [from, to] = isSimple ? std::pair(pass->GetCurrentPointsInChain(chainId, true),
                                               pass->GetBattlePassSettings()->GetChainById(chainId)->GetNeedPoints())
                                   : pass->GetProgressMainPaidReward(true);
  // While simple levels remain the count is zero, which keeps the counter hidden.
  const int countWaiting = isSimple ? 0 : pass->GetCountMainPaidReward(true);
  // The values are captured by copy because the completion can run after Show has returned.
  const auto updateEnd = [=, this] {
    UpdateMode(isSimple, smoothly);
    // The number shown is one above the id, so chain 4 reads as 5. In main gift mode the old text
    // stays, as its object is being hidden.
    if (isSimple) SetCurrentChainNumber(chainId + 1);
    UpdateMainPaidRewardCount(countWaiting, smoothly);
  };
  UpdateHorizontalProgress(from, to, smoothly, time, {this, updateEnd});
}

void HorizontalProgress::UpdateHorizontalProgress(int from, int to, bool smoothly, float time, Action onComplete) {
  // The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0. Points
  // beyond the need are clamped to a full bar, while the label still gets the raw numbers.
  const float share = Clamp01(static_cast<float>(from) / static_cast<float>(to));
  if (_progressBar) _progressBar->SetProgress(share, smoothly, time, 0, {}, Ease::OutExpo);
  // The completion hangs on the label because the bar is optional and may not be there to report
  // its end.
  _progressLabel->SetProgress(from, to, smoothly, time, 0, onComplete, {}, Ease::OutExpo);
}

void HorizontalProgress::UpdateMode(bool isSimple, bool smoothly) {
  const auto set = [&](Tween& ltd, Ref<SceneObject> object, bool isShown) {
    // Hiding starts at once and showing waits 0.2 s, so the outgoing object is well into its 0.3 s
    // before the other appears.
    ui::Pop(isShown, smoothly, kModeTime, isShown ? kModeShowDelay : 0).Scale(ltd, object, isShown ? kOne : kZero);
  };
  set(_chainLtd, _chaniObject, isSimple);
  set(_mainGiftLtd, _mainGiftObject, !isSimple);
}

void HorizontalProgress::SetCurrentChainNumber(int number) {
  _currentChainNumberText->SetText(std::to_string(number));
}

void HorizontalProgress::UpdateMainPaidRewardCount(int count, bool smoothly) {
  _mainPaidCounterText->SetText(std::to_string(count));
  ui::Pop(count > 0, smoothly, kModeTime).Scale(_counterLtd, _mainPaidCounterObject, count > 0 ? kOne : kZero);
}

}  // namespace game::events
