/*
 * Keeps the player's public card, where each setter stores its value and then at once asks the
 * player's profile to save. The setters for name and portrait raise their event last, so a
 * listener that reads the getter finds the new value. `Init` goes through the same setters: three
 * empty fields mean three save requests and both events.
 */
#include "game/profile/internet_user_data.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "game/profile/country_code.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/ui/avatars/user_avatar.h"

namespace game::profile {

void InternetUserData::Describe(Fields<InternetUserData>& fields) {
  fields.Optional("userId", &InternetUserData::userId);
  fields.Optional("userName", &InternetUserData::userName);
  fields.Optional("region", &InternetUserData::region);
  fields.Optional("avatarName", &InternetUserData::avatarName);
  fields.Optional("ban", &InternetUserData::ban);
  fields.Optional("wasEditProfile", &InternetUserData::wasEditProfile);
}

void InternetUserData::Init() {
  // A field that already holds text is left alone, so a name or region that was loaded or chosen
  // earlier survives this call.
  if (userName.empty()) SetUserName("Player");
  if (region.empty()) SetRegion(CountryCode::GetCountry());
  if (avatarName.empty()) SetAvatarName(ui::UserAvatar::GetRandomPersonName());
}

void InternetUserData::SetUserId(std::string value) {
  userId = std::move(value);
  Player().Save(true);
}

void InternetUserData::SetUserName(std::string value) {
  userName = std::move(value);
  Player().Save(true);
  OnChangeUserName.Raise();
}

void InternetUserData::SetRegion(std::string value) {
  region = std::move(value);
  Player().Save(true);
}

void InternetUserData::SetAvatarName(std::string_view value) {
  // Lowering the case here keeps the field's rule whatever the caller passes: "Anna" is stored as
  // "anna".
  avatarName = AsciiLower(value);
  Player().Save(true);
  OnChangeUserAvatar.Raise();
}

void InternetUserData::SetBan(int value) {
  ban = value;
  Player().Save(true);
}

void InternetUserData::SetWasEditProfile(bool value) {
  wasEditProfile = value;
  Player().Save(true);
}

void InternetUserData::Log(std::string_view message) {
  shell::Log::Message("[InternetUserData] {}", message);
}

void InternetUserData::Assert(std::string_view message) {
  shell::Log::Assert("[InternetUserData] {}", message);
}

}  // namespace game::profile
