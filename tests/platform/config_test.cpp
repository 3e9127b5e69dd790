/*
 * Checks two parsers by example: JSON settings laid over defaults, and locale names split into a
 * language and a country. Wrong settings throw with one exact message for each kind of mistake,
 * while an unknown locale is no error and gives `Other` and an empty country.
 */
#include "platform/config.h"

#include <gmock/gmock.h>

#include "platform/device.h"

namespace platform {
namespace {

TEST(Config, OverridesOnlyWhatTheFileNames) {
  const Config config =
      Config::Parse(R"({"serverAddress": "https://example.org/game/", "siteAddress": "http://a.example",
                                          "developerDevices": ["abc"], "fail": ["purchase"]})");
  // Addresses are normalized in opposite ways: the server's loses its final slash, the site's
  // gains one.
  EXPECT_EQ(config.serverAddress, "https://example.org/game");
  EXPECT_EQ(config.siteAddress, "http://a.example/");
  EXPECT_THAT(config.developerDevices, testing::ElementsAre("abc"));
  EXPECT_TRUE(config.fail.purchase);
  EXPECT_FALSE(config.fail.billing);
  EXPECT_EQ(config.supportEmail, Config().supportEmail);
}

TEST(Config, SaysWhatIsWrong) {
  // The messages are compared whole, so a parse error may name the line but not quote the file,
  // whose text can hold a key, as in the second case.
  const std::pair<const char*, const char*> kCases[] = {
      {"", "line 1 is not valid JSON"},
      {"{\n\"attributionKey\": \"SECRET\n}", "line 2 is not valid JSON"},
      {"[]", "it must hold a JSON object"},
      {R"({"server": ""})", R"(unknown key "server")"},
      {R"({"accountId": 7})", R"("accountId" must be a text)"},
      {R"({"developerDevices": [7]})", R"("developerDevices" must be a list of texts)"},
      {R"({"fail": ["all"]})", R"(unknown failure "all")"},
      {R"({"serverAddress": "file:///etc"})", R"("serverAddress" must start with https:// or http://)"},
  };
  for (const auto& [json, message] : kCases) {
    EXPECT_THAT([json = json] { Config::Parse(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
  }
}

TEST(Locale, GivesLanguageAndCountry) {
  // The encoding after a dot and the variant after an at sign are cut off, both separators work,
  // and the country is raised to capitals. The digits in "es-419" name no country, so it stays
  // empty.
  const std::tuple<const char*, SystemLanguage, const char*> kCases[] = {
      {"de_DE.UTF-8", SystemLanguage::German, "DE"},
      {"pt-br", SystemLanguage::Portuguese, "BR"},
      {"ja", SystemLanguage::Japanese, ""},
      {"be_BY@latin", SystemLanguage::Belarusian, "BY"},
      {"es-419", SystemLanguage::Spanish, ""},
      {"C.UTF-8", SystemLanguage::Other, ""},
      {"", SystemLanguage::Other, ""},
  };
  for (const auto& [locale, language, country] : kCases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    EXPECT_EQ(CountryOfLocale(locale), country) << locale;
  }
}

}  // namespace
}  // namespace platform
