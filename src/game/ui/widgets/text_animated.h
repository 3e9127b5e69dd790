#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Text;
}

namespace game::ui {

// Animates each character of a label on its own, for the headers of reward dialogs. Give it the text first, then hide
// or play it. The text must hold no markup.
class TextAnimated : public SortedView {
 public:
  static void Describe(Fields<TextAnimated>& fields);

  void SetText(std::string_view value);
  void Hide();
  // The characters pop up one after another, each taking `time`.
  void PlayScaleOneAfterAnotherAnimation(float time, float delay = 0, Action onComplete = {});
  // The characters leap into sight one after another, and fall back into their line.
  void PlayWaveAnimation(float time, float delay = 0, Action onComplete = {});

 private:
  // The pose of one character. It starts out of sight.
  struct AnimationData {
    float ShiftYPosition = 0;
    float Alpha = 0;
    float Scale = 0;
  };
  // Shared with the tweens, so that those of an earlier play run out on records that are no longer shown.
  using Records = std::vector<std::shared_ptr<AnimationData>>;

  void LateTick() override;

  void ParseAnimationData();
  Tween Animate(const std::shared_ptr<AnimationData>& record, float AnimationData::*value, float from, float to,
                float time);
  void ShowPoses();

  Ref<Text> _text;

  Records _animationData;
  bool _arePosesStale = false;
};

}  // namespace game::ui
