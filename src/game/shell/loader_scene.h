#pragma once

#include "game/prelude.h"

namespace game::shell {

class MainController;

// The first scene, and the one that a restart returns to: it makes a fresh application controller and goes on to the
// main scene.
class LoaderScene : public Component {
 public:
  static constexpr std::string_view kName = "Loader";

  static void Describe(Fields<LoaderScene>& fields);

 private:
  void WhenCreated() override;
  void Tick() override;
  void WaitForStartupChecks();

  Ref<MainController> _mainController;
  bool _isReadyToLoadMainScene = false;
};

}  // namespace game::shell
