#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::orders {

// Somebody who places orders: from when, until when, and for which chains. Names are given in lower case.
class PersonSettings : public Settings {
 public:
  static void Describe(Fields<PersonSettings>& fields);

  // Also the name of the person's figure.
  const std::string& GetPersonName() const { return _personName; }
  const std::vector<std::string>& GetCompatibleGroups() const { return _compatibleGroups; }
  bool IsCompatibleWith(std::string_view groupName) const;
  // Going by the profile's flags.
  bool IsAvailable() const;

 private:
  void WhenLoaded() override;

  std::string _personName;
  std::string _availableAfterFlag;
  std::string _disableAfterFlag;
  std::vector<std::string> _compatibleGroups;
};

using PersonList = std::vector<Ref<PersonSettings>>;

}  // namespace game::orders
