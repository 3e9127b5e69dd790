#pragma once

#include <map>

#include "game/prelude.h"

namespace platform {
enum class SystemLanguage;
}

namespace game::shell {

// The visible text of that id, in the player's language.
std::string GetText(int id, bool isUpper = false);

// Holds the game's and the books' texts in the device's language, and reloads them when that changes. A language that
// lacks one of its two files uses the English one; a single text that is missing reads "not text".
class TextManager {
 public:
  // The texts never change, so one manager serves the whole run, from the loader on and across restarts.
  static TextManager& Instance();

  // The device's language, or the supported one that stands in for it.
  static platform::SystemLanguage GetLanguage();
  static platform::SystemLanguage CurrentLanguage() { return GetLanguage(); }

  TextManager();

  platform::SystemLanguage Language() const { return GetLanguage(); }
  std::string GetText(int id, bool isUpper = false);
  bool CheckContainsTextId(int id);
  void ReloadTexts();

 private:
  void LoadGameText(std::string_view fileName);

  std::map<int, std::string> _lines;
  platform::SystemLanguage _loadedLanguage{};
};

}  // namespace game::shell
