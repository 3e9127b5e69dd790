#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Text;
}
namespace game::ui {
class AdvertisingButton;
class BuyCrystalsButton;
class Timer;
}  // namespace game::ui

namespace game::store {

// Sells energy for crystals, the first time for nothing, and a smaller amount for an advertisement, which is then
// locked for a while.
class BuyEnergyDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<BuyEnergyDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  static constexpr int _countEnergy = 100;
  static constexpr int _countEnergyByAds = 25;

  void Tick() override;
  void InitText();
  void InitButton();
  void UpdateCostBuyEnergy(bool smoothly);
  void UpdatePurchaseForAdvertising(bool smoothly);
  void OnUnlockedPurchaseOfEnergyForAdvertising() { UpdatePurchaseForAdvertising(true); }

  // The whole offer for an advertisement; its locked look; its ready look.
  void SetAdvertisingPanelShown(bool isShown, bool smoothly);
  void SetLockShown(bool isShown, bool smoothly, Action onComplete = {});
  void SetUnlockShown(bool isShown, bool smoothly, Action onComplete = {});
  void SetTimerShown(bool isShown, bool smoothly, Action onComplete = {});
  void RebuildAdvertisingOffer();

  void OnBuyCoins();
  void OnBuyAdvertising();
  // And then closes.
  void PlayTakeAnimation(Ref<SceneObject> picture);

  Ref<Text> _countEnergyWithCoinsText;
  Ref<Text> _countEnergyWithAdwertisingText;
  Ref<SceneObject> _countEnergyWithAdwertising;
  Ref<ui::BuyCrystalsButton> _buyCrystalsButton;
  Ref<ui::AdvertisingButton> _buyAdvertisingButton;
  Ref<SceneObject> _advertisingPurchaseBlockingHeader;
  Ref<ui::Timer> _timer;
  Ref<SceneObject> _advertisingPanel;
  Ref<SceneObject> _energyObjectForReal;
  Ref<SceneObject> _energyObjectForAdvertising;
  Ref<SceneObject> _energyWithAdwertising;

  Tween _panelLtd;
  Tween _lockLtd;
  Tween _unlockLtd;
};

}  // namespace game::store
