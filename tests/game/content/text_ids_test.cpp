#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/asset_sources.h"
#include "engine/assets/assets.h"
#include "engine/assets/build_folders.h"
#include "support/harness.h"

// Text ids are checked both ways: the code names none that is missing, and every text is named by the code or an asset.
// The content check sees to the missing ones of the assets.
namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Assets;

std::set<int> DefinedIds() {
  std::set<int> ids;
  for (const char* file : {"Data/Localizations/game_text_english", "Data/Localizations/book_text_english"}) {
    std::istringstream lines(Assets::LoadText(file).value());
    for (std::string line; std::getline(lines, line);) {
      if (int id = 0; std::istringstream(line) >> id) ids.insert(id);
    }
  }
  return ids;
}

// Each with a file that names it. An id is known by the name it is given (kTextSell, kTitleText, endTextId, kJoinLabel)
// or by standing in one of the tables. One that is written in another way shows up as an unused text.
std::map<int, std::string> IdsInCode() {
  const std::regex named(R"((?:\bkText[A-Z]\w*|Text|TextId|Label) = (-?\d+)[;,}])");
  const std::regex table(R"(constexpr .* k(Frames|\w+Wordings|SeasonTexts)(\[\] = )?\{)");
  const std::regex entry(R"([{ ](\d+)[,}])");

  std::map<int, std::string> ids;
  const fs::path sources = fs::canonical(engine::OptionsForThisBuild().assetFolder).parent_path() / "src/game";
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    std::ifstream lines(file.path());
    bool isInTable = false;
    for (std::string line; std::getline(lines, line);) {
      const auto has = [&line](const char* part) { return line.find(part) != std::string::npos; };
      isInTable = isInTable || (has("constexpr") && std::regex_search(line, table));
      if (!isInTable && (has("float ") || !has(" = ") || !(has("Text") || has("Label")))) continue;
      for (std::sregex_iterator id(line.begin(), line.end(), isInTable ? entry : named), end; id != end; ++id) {
        ids.emplace(std::stoi(id->str(1)), file.path().filename());
      }
      if (line.ends_with(';')) isInTable = false;
    }
  }
  ids.erase(0);  // "No text".
  return ids;
}

std::set<int> IdsInAssets() {
  const auto ids = std::make_shared<std::set<int>>();
  Assets::SetCheck("text", engine::Unowned([ids](const std::string& id) {
                     ids->insert(std::stoi(id));
                     return true;
                   }));
  for (const std::string& path : Assets::ListSettings("")) Assets::Load<engine::Settings>(path);
  for (const std::string& path : Assets::ListTemplates("")) {
    const bool isAbstract = std::ranges::any_of(
        engine::PerRun<engine::AssetSources>().FindTemplate(path)->children,
        [](const engine::Markup& child) { return child.tag == "Param" && !child.attributes.Find("default"); });
    if (!isAbstract) Assets::Load<engine::SceneObject>(path);
  }
  return *ids;
}

class TextRules : public testing::Test {
 protected:
  TextRules() { game.LaunchBlank(); }

  support::Harness game;
};

TEST_F(TextRules, TheCodeNamesOnlyTextsThatExist) {
  const std::set<int> defined = DefinedIds();
  for (const auto& [id, file] : IdsInCode()) EXPECT_TRUE(defined.contains(id)) << file << " names the text " << id;
}

TEST_F(TextRules, EveryTextIsUsed) {
  std::set<int> unused = DefinedIds();
  for (const int id : IdsInAssets()) unused.erase(id);
  for (const auto& [id, file] : IdsInCode()) unused.erase(id);
  EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
}  // namespace game
