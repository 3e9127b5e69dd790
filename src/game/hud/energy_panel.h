#pragma once

#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace game::ui {
class AnimatedButton;
class GameItem;
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::hud {

// Mirrors the profile's energy at the top of the board screen: the count, the wait for the next point, and the switch
// that doubles what a generator spends and gives. Its buttons are answered by `GameScreenInterface`.
class EnergyPanel : public ui::SortedView {
 public:
  static void Describe(Fields<EnergyPanel>& fields);

  void Init();

  Ref<ui::AnimatedButton> AnimatedButton() const { return _animatedButton; }
  Ref<ui::AnimatedButton> SwitchEnergyMultiplierButton() const { return _switchEnergyMultiplierButton; }
  // Where flying energy heads for.
  Ref<SceneObject> EnergyDummy() const { return _energyDummy; }

  void UpdateProgress(bool smoothly);
  void UpdateChangeModeButtonLabel();

  // The icon is kept just above the panel.
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  void WhenCreated() override { ExpectCanvas(); }
  void Tick() override { UpdateTimeForEnergyRegenerateLabel(); }

  void UpdateTimeForEnergyRegenerateLabel();
  void UpdateVisualPanel();
  void CheckNeedEnableChangeModeButton(bool smoothly);
  void OnChangeFlag(const std::string& name);

  Ref<ui::AnimatedButton> _animatedButton;
  Ref<ui::ProgressFilledRounded> _progressFilled;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<ui::GameItem> _energyItem;
  Ref<SceneObject> _energyDummy;
  Ref<Text> _timeForEnergyRegenerateLabel;
  Ref<ui::AnimatedButton> _switchEnergyMultiplierButton;
  Ref<Text> _switchEnergyMultiplierText;
  Ref<Image> _energyIconImage;
  Ref<Image> _progressFilingImage;
  Ref<Image> _switchEnergyMultiplierButtonImage;
};

}  // namespace game::hud
