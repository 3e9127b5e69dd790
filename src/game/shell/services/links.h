#pragma once

#include <string>

// Where the game's links lead. An address that the configuration lacks is empty, and opening it does nothing.
namespace game::shell::Links {

// On the maker's web site, in the player's language. Without a site, the pages that ship with the game.
std::string PrivacyPolicy();
std::string TermsOfUse();

// A mail to the support that already names the game, the player and the device.
std::string SupportMail(const std::string& userId);

void Open(const std::string& address);

}  // namespace game::shell::Links
