#pragma once

#include <vector>

#include "game/ui/dialogs/dialog.h"

namespace engine {
class InputField;
class ScrollView;
class Text;
}  // namespace engine
namespace game::events {
class OfferSettings;
}

namespace game::devtools {

class TestCrystalOfferItem;

// A developer's control panel, reached from the options on a listed device. It edits the balances, jumps to a location,
// wipes progress, switches the overlays and the bot, and has a second page on which every offer can be bought.
class CheaterDialog : public ui::Dialog {
 public:
  static void Describe(Fields<CheaterDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void TestOffers();

 private:
  void Tick() override;
  void OnShownComplete() override;

  void InitButtons();
  void InitInputFields();
  void InitOffers();
  void CreateOfferItem(Ref<events::OfferSettings> offer);
  void UpdatePlayTimeLabelText();
  void UpdateEnableDebugConsoleButton();
  void UpdateEnableFpsCounterButton();

  void LoadLocation();
  void OnEnableDebugConsole();
  void OnEnableFpsCounter();
  void OnRemoveAllLocationObjects();
  void OnRemoveSaves();
  void OnRemoveAllFlagsObjects();
  void OpenTestDialog();
  void StartAutoTest();

  Ref<ScrollView> _mainPage;
  Ref<ScrollView> _offerPage;
  Ref<ui::AnimatedButton> _closeButton;
  Ref<ui::AnimatedButton> _enableFpsCounterButton;
  Ref<ui::AnimatedButton> _enableDebugConsoleButton;
  Ref<ui::AnimatedButton> _loadLocationButton;
  Ref<ui::AnimatedButton> _removeAllLocationObjectsButton;
  Ref<ui::AnimatedButton> _removeAllFlagsButton;
  Ref<ui::AnimatedButton> _removeSavesButton;
  Ref<ui::AnimatedButton> _openTestDialogButton;
  Ref<ui::AnimatedButton> _startAutoTestButton;
  // The orders offer nothing for these three to call.
  Ref<ui::AnimatedButton> _removeAllTasksButton;
  Ref<ui::AnimatedButton> _removeTasksButton;
  Ref<ui::AnimatedButton> _createTaskButton;
  Ref<InputField> _locationIdInput;
  Ref<InputField> _crystalsCountInput;
  Ref<InputField> _energyCountInput;
  Ref<InputField> _starCountInput;
  Ref<Text> _playTimeInfoLabel;
  Ref<TestCrystalOfferItem> _offerItemPrefab;

  std::vector<Ref<TestCrystalOfferItem>> _offerItems;
};

}  // namespace game::devtools
