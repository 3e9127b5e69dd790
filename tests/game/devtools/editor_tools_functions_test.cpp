/*
 * Points the device's data folder at a temporary folder and checks that the editor helpers create
 * and list inside it, then checks how a file path is cut down to a resource path.
 */
#include "game/devtools/editors/editor_tools_functions.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/harness.h"
#include "support/temporary_folder.h"

namespace game::devtools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EditorTools, FoldersLieUnderTheDataFolder) {
  const support::TemporaryFolder folder;
  support::Harness game;
  game.Platform().device.dataFolder = folder.Path();
  game.LaunchBlank();
  EXPECT_THAT(EditorToolsFunctions::GetFolderNames("Assets/Data"), IsEmpty());

  // Backslashes work as separators, and the leading Assets stands for the data folder, so this
  // makes Data/Persons under the temporary folder.
  EditorToolsFunctions::CreatePathIfNeeded("Assets\\Data\\Persons");
  std::ofstream(folder.Path() + "/Data/note.txt") << "x";
  EXPECT_THAT(EditorToolsFunctions::GetFolderNames("Assets/Data"), ElementsAre("Persons"));
  EXPECT_THAT(EditorToolsFunctions::GetFileNames("Data"), ElementsAre("note.txt"));
}

TEST(EditorTools, AFilePathBecomesAResourcePath) {
  using EditorScene::EditorHelper::ConvertPathToResourceFolder;
  EXPECT_EQ(ConvertPathToResourceFolder("/p/Assets/Resources/Data/Layout.asset"), "Data/Layout");
  // With no Resources folder to cut at, the path starts from Assets and keeps its extension.
  EXPECT_EQ(ConvertPathToResourceFolder("/p/Assets/Data/Layout.asset"), "Assets/Data/Layout.asset");
}

}  // namespace
}  // namespace game::devtools
