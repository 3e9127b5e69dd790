/*
 * Both functions share one filter: a name is valid if filtering leaves it unchanged and it is not
 * blank, so "Al_1" passes and "Al!" does not.
 */
#include "game/profile/dialogs/player_name.h"

#include "engine/core/strings.h"
#include "engine/text/unicode.h"

namespace game::profile {

bool IsValidPlayerName(std::string_view name) {
  return !engine::Trim(name).empty() && SanitizePlayerName(name) == name;
}

std::string SanitizePlayerName(std::string_view name) {
  // Filters whole characters, as a letter beyond ASCII takes several bytes in UTF-8.
  std::u32string characters = engine::DecodeUtf8(name);
  std::erase_if(characters, [](char32_t each) {
    return !engine::IsLetter(each) && !engine::IsDecimalDigit(each) && each != ' ' && each != '_' && each != '-';
  });
  return engine::EncodeUtf8(characters);
}

}  // namespace game::profile
