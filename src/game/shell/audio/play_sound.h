#pragma once

#include "game/prelude.h"

namespace game::shell {

// Lets a template's calls and an animation's events play a cue.
class PlaySound : public Component {
 public:
  static void Describe(Fields<PlaySound>& fields);

  void SoundPlay(const std::string& cue);
};

}  // namespace game::shell
