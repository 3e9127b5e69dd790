#pragma once

#include <string>
#include <string_view>

// A player's name is made of letters of any script, digits, blanks, underscores and hyphens.
namespace game::profile {

// Also false for a name that is empty or all blanks.
bool IsValidPlayerName(std::string_view name);
// Drops every other character.
std::string SanitizePlayerName(std::string_view name);

}  // namespace game::profile
