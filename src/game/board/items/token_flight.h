#pragma once

#include "game/board/surroundings.h"

namespace game::board {

// Small spinning icons that fan out round an item and then fly to a counter or a button.
struct TokenFlight {
  // `onArrived` runs once, when the last token has faded, also if the tokens are destroyed on their way.
  void Launch(Ref<SceneObject> parent, Action onArrived) const;

  // The template of one token.
  std::string path;
  int count = 0;
  Surroundings::FlightTarget target;
  float scale = 0.8f;
  float arrivalScale = 0.75f;
  int turns = 3;
  // How long the tokens linger on the item.
  float delay = 0;
};

}  // namespace game::board
