/*
 * Loads the consent texts once, when constructed, into a map from line id to text.
 */
#include "game/profile/consent/user_consent_texts.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "game/shell/log.h"
#include "game/shell/text/text_line.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::profile {
namespace {

std::optional<std::string> LoadFile(const std::string& language) {
  std::optional<std::string> file = Assets::LoadText("UserConsent/Localizations/user_consent_" + language);
  if (!file) shell::Log::Assert();
  return file;
}

}  // namespace

UserConsentTexts::UserConsentTexts() {
  std::optional<std::string> file;
  if (platform::Get().device.language == platform::SystemLanguage::Russian) file = LoadFile("russian");
  // English also steps in when the Russian file cannot be loaded. If both fail, the empty text
  // yields no lines and the check below reports it.
  if (!file) file = LoadFile("english");
  // Turning carriage returns into line feeds lets files with any of the usual line endings be
  // split the same way.
  for (const std::string& line : Split(ReplaceAll(file.value_or(""), "\r", "\n"), '\n')) {
    shell::ReadTextLine(line, _lines);
  }
  if (_lines.empty()) shell::Log::Assert();
}

std::string UserConsentTexts::GetText(int id) const {
  if (const auto found = _lines.find(id); found != _lines.end()) return found->second;
  // A missing id is reported and gives an empty string, so the caller needs no check of its own.
  shell::Log::Assert("Text not found! TextId {}", id);
  return {};
}

}  // namespace game::profile
