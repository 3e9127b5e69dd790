#pragma once

#include "game/ui/interactable.h"

namespace game::ui {

// Leads to the page of one of the studio's games. Without an address it does nothing.
class GameButton : public Interactable {
 public:
  static void Describe(Fields<GameButton>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void WhenCreated() override { ListenTo(_button); }

  std::string _urlAndroid;
  std::string _urlIos;
  std::string _urlWebGL;
  std::string _urlUWP;
  Ref<AnimatedButton> _button;
};

}  // namespace game::ui
