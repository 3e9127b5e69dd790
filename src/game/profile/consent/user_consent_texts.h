#pragma once

#include <map>
#include <string>

namespace game::profile {

// The consent dialog's own texts, in Russian on a Russian device and otherwise in English.
class UserConsentTexts {
 public:
  UserConsentTexts();

  std::string GetText(int id) const;

 private:
  std::map<int, std::string> _lines;
};

}  // namespace game::profile
