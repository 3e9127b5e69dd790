#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::ui {

struct Transition;

// A count that runs up or down to its new value. A run starts from the last value asked for, not from the one shown.
class ProgressLabel : public Component {
 public:
  static void Describe(Fields<ProgressLabel>& fields);

  // "3/10", never more than the whole.
  void SetProgress(int from, int to, bool smoothly, float time = 0, float delay = 0, Action onComplete = {},
                   Action onUpdate = {}, Ease easy = Ease::Linear);
  // The same between two texts.
  void SetProgress(int from, int to, const std::string& prefix, const std::string& postfix, bool smoothly,
                   float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {},
                   Ease easy = Ease::Linear);
  // One number between two texts. Only this form calls `onUpdate` also for a change made at once.
  void SetProgress(int progress, bool smoothly, float time, float delay, const std::string& prefix,
                   const std::string& postfix, Action onComplete = {}, Action onUpdate = {}, Ease easy = Ease::Linear);
  // "12/10": the count may pass the whole.
  void SetProgressMaxMode(int to, int max, bool smoothly, float time = 0, float delay = 0, Action onComplete = {},
                          Action onUpdate = {}, Ease easy = Ease::Linear);
  void SetText(std::string_view value);

 private:
  void Run(int target, const Transition& transition, Callback<int> show, Action onComplete, Action onUpdate);

  Ref<Text> _label;

  float _currentValue = 0;
  Tween _changeLtd;
};

}  // namespace game::ui
