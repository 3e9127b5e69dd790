/*
 * Builds the addresses of the legal pages and of a support mail from the platform's configuration,
 * and opens them through the host. Both pages share one builder, which prefers the web site and
 * falls back to local files. Text that goes into an address is escaped first, with the characters
 * the address needs then put back.
 */
#include "game/shell/services/links.h"

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/text/text_manager.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::shell::Links {
namespace {

using CommonFunctions::EscapeURL;

constexpr int kGameTitleTextId = -1;
constexpr int kMailSubjectTextId = 642;
constexpr int kMailOpeningTextId = 643;

// As the web site spells them.
std::string_view LanguageCode() {
  using enum platform::SystemLanguage;
  // Japanese is jp here, not the ISO code ja. A language without a case of its own gets the
  // English page.
  switch (TextManager::GetLanguage()) {
    case Russian:
      return "ru";
    case French:
      return "fr";
    case German:
      return "de";
    case Japanese:
      return "jp";
    case Portuguese:
      return "pt";
    case Spanish:
      return "es";
    default:
      return "en";
  }
}

std::string Page(std::string_view page) {
  const std::string& site = platform::Get().config.siteAddress;
  // The page name follows the site directly, so the configured address has to end with a slash.
  // The name is used twice, as folder and as file: the German privacy page is the file
  // privacy_de.html below the folder privacy.
  if (!site.empty()) return fmt::format("{0}{1}/fennimark/{1}_{2}.html", site, page, LanguageCode());
  // The whole path is escaped and its slashes are then restored: a/b becomes a%2Fb and then a/b
  // again. The local pages carry no language in their names.
  const std::string folder = ReplaceAll(EscapeURL(Runtime::Current().Options().assetFolder), "%2F", "/");
  return fmt::format("file://{}/Pages/{}.html", folder, page);
}

}  // namespace

std::string PrivacyPolicy() {
  return Page("privacy");
}

std::string TermsOfUse() {
  return Page("terms_of_use");
}

std::string SupportMail(const std::string& userId) {
  const std::string& recipient = platform::Get().config.supportEmail;
  // The empty result makes Open do nothing.
  if (recipient.empty()) return {};

  const platform::Device& device = platform::Get().device;
  const std::string title = GetText(kGameTitleTextId);
  const std::string body = fmt::format(
      "{}\n\n\n\n________\n\nGame: {}\n\nGame version: {}\n\nUser id: {}\n\nPackage name: {}\n\nPlatform: {}"
      "\n\nModel: {}\n\nOS: {}\n\n________",
      GetText(kMailOpeningTextId), title, platform::kApplicationVersion, userId, platform::kApplicationIdentifier,
      device.platformName, device.model, device.operatingSystem);
  // The body is escaped as a whole, so line breaks and any & in a device name stay inside the body
  // parameter. In the recipient the @ is put back, as it separates the mailbox from its domain.
  return fmt::format("mailto:{}?gameName={}&subject={}&body={}", ReplaceAll(EscapeURL(recipient), "%40", "@"),
                     EscapeURL(title), EscapeURL(GetText(kMailSubjectTextId)), EscapeURL(body));
}

void Open(const std::string& address) {
  if (!address.empty()) platform::Get().host.OpenUrl(address);
}

}  // namespace game::shell::Links
