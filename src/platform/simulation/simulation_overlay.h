#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform::simulation {

// A full-screen notice with two buttons. Like a real advertisement or payment sheet it is not part of the game, so it
// stays through a change of scene until the player answers.
class SimulationOverlay : public engine::Component {
 public:
  static void Describe(engine::Fields<SimulationOverlay>& fields);

  void Open(const std::string& detail, engine::Callback<bool> onAnswer);

 private:
  void Answer(bool accepted);

  engine::Ref<engine::Button> _acceptButton;
  engine::Ref<engine::Button> _declineButton;
  engine::Ref<engine::Text> _detail;
  engine::Callback<bool> _onAnswer;
};

}  // namespace platform::simulation
