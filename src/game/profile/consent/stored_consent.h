#pragma once

#include "engine/core/strings.h"
#include "game/prelude.h"
#include "platform/preferences.h"
#include "platform/services.h"

// A consent's state is kept in the preferences by its name.
namespace game::profile::StoredConsent {

// Ignores letter case. What is missing or is no name of a state has not been requested.
template <NamedEnum State>
State Read(std::string_view key) {
  const std::string stored = AsciiLower(platform::Get().preferences.GetString(key));
  for (const State state : EnumValues<State>()) {
    if (AsciiLower(EnumName(state)) == stored) return state;
  }
  return State::NotRequested;
}

template <NamedEnum State>
void Write(std::string_view key, State state) {
  platform::Get().preferences.SetString(key, EnumName(state));
  platform::Get().preferences.Flush();
}

}  // namespace game::profile::StoredConsent
