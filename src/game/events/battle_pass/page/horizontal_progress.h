#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}
namespace game::ui {
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::events {

class BattlePass;

// The bar of a pass's points, on its page and on its strip button. It ends in the number of the level in progress or,
// once the ladder is climbed, in the main gift with the count of golden rewards that wait.
class HorizontalProgress : public Component {
 public:
  static void Describe(Fields<HorizontalProgress>& fields);

  // Runs the bar to the earned points, and then brings its end up to date.
  void Show(Ref<BattlePass> pass, bool smoothly, float time);

 private:
  void UpdateHorizontalProgress(int from, int to, bool smoothly, float time, Action onComplete);
  void UpdateMode(bool isSimple, bool smoothly);
  void SetCurrentChainNumber(int number);
  void UpdateMainPaidRewardCount(int count, bool smoothly);

  Ref<Text> _currentChainNumberText;
  Ref<ui::ProgressFilledRounded> _progressBar;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<SceneObject> _chaniObject;
  Ref<SceneObject> _mainGiftObject;
  Ref<SceneObject> _mainPaidCounterObject;
  Ref<Text> _mainPaidCounterText;
  Tween _chainLtd;
  Tween _mainGiftLtd;
  Tween _counterLtd;
};

}  // namespace game::events
