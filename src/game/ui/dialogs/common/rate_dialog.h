#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {
class StarButton;
}

namespace game::ui {

// Asks for one to five stars, and takes a pleased player to the store.
class RateDialog : public ClosableDialog {
 public:
  static void Describe(Fields<RateDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  static const std::string& GetUrlToStore();

 private:
  void InitButtons();
  void ClickStar(int rating);
  void ShowStarComplete(bool needOpenStore);

  std::vector<Ref<StarButton>> _starButtons;
};

}  // namespace game::ui
