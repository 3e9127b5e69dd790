#pragma once

#include "game/prelude.h"

namespace game::profile {

// Placeholder: answers as when nothing is running.
class AuthorizationManager : public Object {
 public:
  Event<> OnLogin;
  Event<> OnLogout;

  void OnUpdate() {}
  std::string GetUserId() const { return {}; }
};

}  // namespace game::profile
