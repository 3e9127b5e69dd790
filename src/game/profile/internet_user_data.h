#pragma once

#include "game/prelude.h"

namespace game::profile {

// The player as others would see them: the name, portrait and flag that the tournaments show. Saved in the profile.
class InternetUserData {
 public:
  static void Describe(Fields<InternetUserData>& fields);

  std::string userId;
  std::string userName;
  // A country code in lower case.
  std::string region;
  // A person's name in lower case.
  std::string avatarName;
  int ban = 0;
  bool wasEditProfile = false;

  Event<> OnChangeUserName;
  Event<> OnChangeUserAvatar;

  // Fills in whatever is still empty.
  void Init();

  const std::string& GetUserId() const { return userId; }
  void SetUserId(std::string value);
  const std::string& GetUserName() const { return userName; }
  void SetUserName(std::string value);
  const std::string& GetRegion() const { return region; }
  void SetRegion(std::string value);
  const std::string& GetAvatarName() const { return avatarName; }
  void SetAvatarName(std::string_view value);
  int GetBan() const { return ban; }
  void SetBan(int value);
  bool GetWasEditProfile() const { return wasEditProfile; }
  void SetWasEditProfile(bool value);

  static void Log(std::string_view message);
  static void Assert(std::string_view message);
};

}  // namespace game::profile
