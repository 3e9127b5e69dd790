/*
 * Keeps a table from id to text for one language and answers lookups from it. Each lookup first
 * compares the language of the loaded table with the device's current one and reloads on a
 * difference, so a change of language needs no notification. Both text files fill the same map,
 * and each falls back to English on its own.
 */
#include "game/shell/text/text_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/text/unicode.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/text/text_line.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::shell {
namespace {

using platform::SystemLanguage;

struct AvailableLanguage {
  SystemLanguage language;
  std::string_view fileNamePart;
};

constexpr AvailableLanguage kAvailableLanguages[] = {
    {SystemLanguage::Russian, "russian"},       {SystemLanguage::English, "english"},
    {SystemLanguage::German, "german"},         {SystemLanguage::French, "french"},
    {SystemLanguage::Portuguese, "portuguese"}, {SystemLanguage::Spanish, "spanish"},
    {SystemLanguage::Japanese, "japanese"},
};

// Empty for a language that is not supported.
std::string_view FileNamePart(SystemLanguage language) {
  for (const AvailableLanguage& available : kAvailableLanguages) {
    if (available.language == language) return available.fileNamePart;
  }
  return {};
}

std::optional<std::string> LoadFile(std::string_view fileName, SystemLanguage language) {
  return Assets::LoadText(fmt::format("Data/Localizations/{}_{}", fileName, FileNamePart(language)));
}

}  // namespace

std::string GetText(int id, bool isUpper) {
  return TextManager::Instance().GetText(id, isUpper);
}

TextManager& TextManager::Instance() {
  return PerRun<TextManager>();
}

// Ukrainian and Belarusian are served with Russian. Another language without a row in the table
// becomes English, and so does every language while the platform is not connected; a manager built
// that early changes over at the first lookup after the connection.
SystemLanguage TextManager::GetLanguage() {
  if (!platform::IsConnected()) return SystemLanguage::English;
  const SystemLanguage language = platform::Get().device.language;
  if (language == SystemLanguage::Ukrainian || language == SystemLanguage::Belarusian) return SystemLanguage::Russian;
  return FileNamePart(language).empty() ? SystemLanguage::English : language;
}

TextManager::TextManager() {
  ReloadTexts();
}

std::string TextManager::GetText(int id, bool isUpper) {
  // The check has to come before the read, because it may reload the table. The view points into
  // the map and is used up before anything can clear it.
  const std::string_view text = CheckContainsTextId(id) ? std::string_view(_lines.at(id)) : "not text";
  return isUpper ? CommonFunctions::BuildTextWithColorTags(ToUpperCase(text))
                 : CommonFunctions::BuildTextWithColorTags(text);
}

bool TextManager::CheckContainsTextId(int id) {
  if (_loadedLanguage != GetLanguage()) ReloadTexts();
  return _lines.contains(id);
}

void TextManager::ReloadTexts() {
  // Set before the files are read, since LoadGameText takes the language from this field.
  _loadedLanguage = GetLanguage();
  _lines.clear();
  LoadGameText("game_text");
  LoadGameText("book_text");
}

void TextManager::LoadGameText(std::string_view fileName) {
  std::optional<std::string> file = LoadFile(fileName, _loadedLanguage);
  if (!file) file = LoadFile(fileName, SystemLanguage::English);
  if (!file || Trim(*file).empty()) return Log::Assert("no texts in {}", fileName);
  // Either line ending, or both together, separates lines: "\r\n" becomes two line feeds with
  // nothing between them.
  for (const std::string& line : Split(ReplaceAll(*file, "\r", "\n"), '\n')) ReadTextLine(line, _lines);
}

}  // namespace game::shell
