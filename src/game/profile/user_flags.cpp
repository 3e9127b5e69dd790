/*
 * Stores named facts as text in one list inside the profile. The typed setters format their value
 * and pass it to the text version of SetFlag, and the number getters parse it back through
 * NumberOf. A name occurs once, because SetFlag replaces an entry that it finds and appends only
 * when there is none. Changes are announced through OnChangeFlag before the save is asked for.
 */
#include <algorithm>

#include "engine/core/fields.h"
#include "game/profile/user.h"
#include "game/shell/helpers/value_text.h"
#include "game/shell/log.h"

namespace game::profile {
namespace {

template <class Number>
Number NumberOf(const FlagInfo* flag, std::optional<Number> (*read)(std::string_view)) {
  // A missing flag quietly reads as 0, while one whose text is not a number asserts before it
  // does.
  if (!flag) return 0;
  const std::optional<Number> number = read(flag->_value);
  if (!number) shell::Log::Assert("The flag \"{}\" holds \"{}\" in place of a number", flag->_name, flag->_value);
  return number.value_or(0);
}

}  // namespace

void FlagInfo::Describe(Fields<FlagInfo>& fields) {
  fields.Optional("_name", &FlagInfo::_name);
  fields.Optional("_value", &FlagInfo::_value);
}

const FlagInfo* User::GetFlag(std::string_view name) const {
  const auto found = std::ranges::find(flags, name, &FlagInfo::_name);
  // Points into the vector itself, so adding or erasing a flag can leave it dangling.
  return found != flags.end() ? &*found : nullptr;
}

std::string User::GetFlagString(std::string_view name) const {
  const FlagInfo* flag = GetFlag(name);
  return flag ? flag->_value : "";
}

int User::GetFlagInt(std::string_view name) const {
  return NumberOf(GetFlag(name), shell::ValueText::ReadInt);
}

float User::GetFlagFloat(std::string_view name) const {
  return static_cast<float>(NumberOf(GetFlag(name), shell::ValueText::ReadNumber));
}

void User::SetFlag(std::string_view name, std::string_view value) {
  // A copy, because the arguments may lie in the list.
  const FlagInfo changed{std::string(name), std::string(value)};
  const auto found = std::ranges::find(flags, name, &FlagInfo::_name);
  (found != flags.end() ? *found : flags.emplace_back()) = changed;
  OnChangeFlag.Raise(changed._name);
  Save(true);
}

void User::SetFlag(std::string_view name, bool value) {
  SetFlag(name, shell::ValueText::Format(value));
}
void User::SetFlag(std::string_view name, int value) {
  SetFlag(name, shell::ValueText::Format(value));
}
void User::SetFlag(std::string_view name, float value) {
  SetFlag(name, shell::ValueText::Format(value));
}

int User::AddDeltaToFlag(std::string_view name, int delta) {
  // A missing flag counts from 0, so the first call with 2 stores and returns 2.
  const int sum = GetFlagInt(name) + delta;
  SetFlag(name, sum);
  return sum;
}

float User::AddDeltaToFlag(std::string_view name, float delta) {
  const float sum = GetFlagFloat(name) + delta;
  SetFlag(name, sum);
  return sum;
}

void User::ClearFlag(std::string_view name) {
  const auto found = std::ranges::find(flags, name, &FlagInfo::_name);
  if (found == flags.end()) return;
  // Copied before the erase, because the event still needs the name and the argument may be a view
  // of the erased entry.
  const std::string cleared = found->_name;
  flags.erase(found);
  OnChangeFlag.Raise(cleared);
  Save(true);
}

void User::ClearAllFlag() {
  flags.clear();
  // Raised even if the list was already empty, unlike ClearFlag, which stays silent when it finds
  // nothing.
  OnChangeFlag.Raise("");
  Save(true);
}

}  // namespace game::profile
