#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/assets/asset_sources.h"
#include "engine/assets/assets.h"
#include "engine/assets/build_folders.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sorting_layers.h"
#include "support/harness.h"

// The content check. Whatever is unknown or unbound in an asset is logged as an error, and so fails the test. There is
// a test for each top folder of the store: --gtest_filter='*Content*Dialogs' checks one.
namespace game {
namespace {

using engine::Assets;
using engine::SceneObject;
using engine::Unowned;

// What stands for the files that are in no folder.
constexpr const char* kTop = "Top";

std::set<std::string> TopFolders() {
  std::set<std::string> folders = {kTop};
  for (const auto& entry : std::filesystem::directory_iterator(engine::OptionsForThisBuild().assetFolder)) {
    const std::string name = entry.path().filename();
    if (entry.is_directory() && name != "art" && name != "sounds" && name != "Music") folders.insert(name);
  }
  return folders;
}

// 0 is "no text".
std::set<std::string> TextIds() {
  std::set<std::string> ids = {"0"};
  for (const char* file : {"Data/Localizations/game_text_english", "Data/Localizations/book_text_english"}) {
    std::istringstream lines(Assets::LoadText(file).value());
    for (std::string line; std::getline(lines, line);) ids.insert(line.substr(0, line.find(' ')));
  }
  return ids;
}

// A template with a parameter that has no default exists only to be extended, and is checked through those that do.
bool IsAbstract(const std::string& path) {
  return std::ranges::any_of(
      engine::PerRun<engine::AssetSources>().FindTemplate(path)->children,
      [](const engine::Markup& child) { return child.tag == "Param" && !child.attributes.Find("default"); });
}

class ContentTest : public testing::TestWithParam<std::string> {
 protected:
  std::vector<std::string> InFolder(std::vector<std::string> (*list)(std::string_view)) const {
    if (GetParam() != kTop) return list(GetParam());
    std::vector<std::string> paths = list("");
    std::erase_if(paths, [](const std::string& path) { return path.find('/') != std::string::npos; });
    return paths;
  }

  std::vector<std::string> Templates() const {
    std::vector<std::string> paths = InFolder(Assets::ListTemplates);
    std::erase_if(paths, IsAbstract);
    return paths;
  }

  support::Harness game;
};

TEST_P(ContentTest, EveryAssetLoadsAndNamesOnlyWhatExists) {
  game.LaunchBlank();
  Assets::SetCheck("text", Unowned([ids = TextIds()](const std::string& id) { return ids.contains(id); }));
  Assets::SetCheck("cue", [](const std::string& cue) { return engine::AudioClip::Load("sounds/" + cue) != nullptr; });
  Assets::SetCheck("layer",
                   [](const std::string& layer) { return engine::PerRun<engine::SortingLayers>().Has(layer); });

  for (const std::string& path : InFolder(Assets::ListSettings)) Assets::Load<engine::Settings>(path);
  for (const std::string& path : Templates()) Assets::Load<SceneObject>(path);
}

// Views expect the game's services when they are created, so this runs inside the game. They stay switched off, as
// nobody initialises them.
TEST_P(ContentTest, EveryTemplateCanBeInstantiatedAndDestroyed) {
  if (GetParam() == "Scenes") GTEST_SKIP() << "instantiating a scene is starting it, which the scenarios do";
  game.Launch();
  const engine::Ref<SceneObject> shelf = SceneObject::Create("Shelf");
  shelf->SetActive(false);

  for (const std::string& path : Templates()) {
    engine::DestroyImmediate(Assets::Instantiate(path, shelf));
    for (const std::string& error : game.TakeErrors()) ADD_FAILURE() << path << ": " << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Store, ContentTest, testing::ValuesIn(TopFolders()),
                         [](const auto& folder) { return folder.param; });

}  // namespace
}  // namespace game
