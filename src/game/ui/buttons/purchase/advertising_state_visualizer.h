#pragma once

#include "game/prelude.h"
#include "game/ui/effects/gray_scale_text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// Dresses a button that plays a rewarded advertisement: in colour while one is ready, grey while not. It asks by itself
// from time to time, unless its owner locks it to force a look.
class AdvertisingStateVisualizer : public Component {
 public:
  static void Describe(Fields<AdvertisingStateVisualizer>& fields);

  bool LockUpdateState() const { return _lockUpdateState; }
  void SetLockUpdateState(bool value) { _lockUpdateState = value; }

  void UpdateState(bool smoothly);
  // Changes the colours and leaves the icons. The next unlocked poll brings back the true look.
  void SetStatus(bool value);
  void TryUpdateIcons(bool smoothly);

 private:
  void WhenCreated() override;
  void Tick() override;

  float _effectAmount = 0.8f;
  std::vector<Ref<Image>> _images;
  std::vector<Ref<Text>> _texts;
  Ref<SceneObject> _readyIcon;
  Ref<SceneObject> _notReadyIcon;

  std::vector<GrayScaleText> _grayScaleTexts;
  int _updateCount = 0;
  bool _state = true;
  bool _lockUpdateState = false;
};

}  // namespace game::ui
