#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::ui {
class AdvertisingStateVisualizer;
class AnimatedButton;
class Clock;
}  // namespace game::ui

namespace game::hud {

// What the info panel's four action buttons share. The panel shows, hides and answers them.
class InfoPanelButton : public Component {
 public:
  static void Describe(Fields<InfoPanelButton>& fields);

  Ref<engine::Button> Button() const { return _button; }
  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }

 private:
  Ref<engine::Button> _button;
  Ref<ui::AnimatedButton> _animatedButton;
};

// The price of skipping a wait.
class CrystalsButton : public InfoPanelButton {
 public:
  static void Describe(Fields<CrystalsButton>& fields);

  void SetValue(std::string_view value);

 private:
  Ref<Text> _labelText;
};

// What a chip sells for.
class StarButton : public InfoPanelButton {
 public:
  static void Describe(Fields<StarButton>& fields);

  void SetValue(int value);

 private:
  Ref<Text> _label;
};

// How long a chest will take to open.
class TimeButton : public InfoPanelButton {
 public:
  static void Describe(Fields<TimeButton>& fields);

  void SetTime(int seconds);

 private:
  void WhenCreated() override;

  Ref<Text> _labelText;
  Ref<ui::Clock> _clock;
};

// Offers an advertisement in place of crystals. While the profile's cool-down runs it is grey, and counts that down.
class AdvertisingButton : public InfoPanelButton {
 public:
  static void Describe(Fields<AdvertisingButton>& fields);

  void Init();
  bool IsAvailable() const;

 private:
  void Tick() override;

  void UpdateState(bool smoothly);
  void ShowCoolDown(bool smoothly);
  void ShowOffer(bool smoothly);

  Ref<ui::AdvertisingStateVisualizer> _advertisingStateVisualizer;
  Ref<SceneObject> _adsIcon;
  Ref<ui::Clock> _clock;
  Ref<Text> _timeLabel;
  Tween _scaleTextLtd;
  Tween _adsIconScaleLtd;
};

}  // namespace game::hud
