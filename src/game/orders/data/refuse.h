#pragma once

#include "game/shell/log.h"

namespace game::orders {

// Reports why a saved record cannot be read, and gives the reader's answer for it.
inline std::nullptr_t Refuse(std::string_view reason) {
  shell::Log::Assert(reason);
  shell::Log::MessageBox(reason);
  return nullptr;
}

}  // namespace game::orders
