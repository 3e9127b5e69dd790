/*
 * Drives the layout editor scenes through their fields and buttons and checks the JSON that saving
 * writes. Open comes first in each test, since it sets the editor that the other steps use and
 * points its output at a temporary folder. To check a saved board, a test reads the written text,
 * adds it as an asset under another name and loads it back as board settings.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/ui/controls/input_field.h"
#include "game/board/settings/cover_settings.h"
#include "game/devtools/editors/cell.h"
#include "game/devtools/editors/item.h"
#include "game/devtools/editors/layout_editor.h"
#include "support/harness.h"
#include "support/temporary_folder.h"

namespace game::devtools::EditorScene {
namespace {

const std::string kField = "Scene/Screens/Game/GameField/";

class LayoutEditorsPlay : public testing::Test {
 protected:
  void Open(const std::string& scene) {
    game.LaunchBlank();
    Scene::Current().Load(scene);
    game.Step(3);
    editor = game.Find<LayoutEditor>();
    editor->SetOutputFolder(folder.Path());
  }

  void Enter(const std::string& field, const std::string& text) {
    game.Tap(field);
    // The text is set whole, not typed key by key; the Enter that follows ends the edit.
    game.Get(field)->Get<InputField>()->SetText(text);
    game.PressKey(Key::Enter);
  }

  void Add(const std::string& item, Coordinates place) {
    Enter("ItemField", item);
    game.Tap(editor->GetCell(place));
    game.Tap("AddButton");
  }

  // A file that does not exist gives an empty string, because nothing can be read into the stream.
  // The locker test relies on this to show that nothing was written.
  std::string Written(const std::string& path) const {
    std::stringstream text;
    text << std::ifstream(folder.Path() + "/" + path + ".json").rdbuf();
    return text.str();
  }

  support::TemporaryFolder folder;
  support::Harness game;
  Ref<LayoutEditor> editor;
};

TEST_F(LayoutEditorsPlay, TheStartingBoardIsSavedAsItWasOpened) {
  Open("EditorScene");
  const std::string path = kField + "StartingBoardSettings";
  const auto before = Assets::Load<board::GameFieldSettings>(path)->GetItemsData();
  game.Tap("OpenButton");
  game.Tap("SaveButton");
  Assets::AddFile("Test/Copy.json", Written(path));
  // The order of the items may change on the way through the editor, so only their contents are
  // compared.
  EXPECT_THAT(Assets::Load<board::GameFieldSettings>("Test/Copy")->GetItemsData(),
              testing::UnorderedElementsAreArray(before));
}

TEST_F(LayoutEditorsPlay, ItemsStayInsideTheGridAndApart) {
  Open("EditorScene");
  // Only the 4 takes effect. The later entries are refused and leave the width alone, so column 3
  // exists and column 4 does not.
  for (const char* width : {"4", "0", "8", "abc"}) Enter("WidthField", width);
  EXPECT_TRUE(editor->GetCell({3, 8}));
  EXPECT_FALSE(editor->GetCell({4, 0}));

  // The locker reaches from its place towards higher x and lower y. At (3,3) it would leave the
  // four columns, at (1,3) it fits and covers (2,2), and at (0,4) it would overlap the one already
  // there. One of the three remains.
  Add("locker/locker_02", {3, 3});
  EXPECT_EQ(game.TextOf("SelectedCell"), "Selected cell: x=3;y=3");
  Add("locker/locker_02", {1, 3});
  Add("locker/locker_02", {0, 4});
  EXPECT_EQ(game.FindAll<Item>().size(), 1);
  EXPECT_FALSE(editor->GetCell({2, 2})->IsEmpty());

  game.Tap(editor->GetCell({2, 2}));
  EXPECT_FALSE(game.IsVisible("AddButton"));
  // Removing from any covered cell takes the whole item: (2,2) is not the cell the locker was
  // placed at.
  game.Tap("RemoveButton");
  EXPECT_TRUE(editor->GetCell({2, 2})->IsEmpty());

  // An empty name adds nothing, so the fruit below is the only item in the saved layout.
  Add("", {0, 0});
  game.Tap("WebToggle");
  Add("01_fruit/02_fruit_01", {1, 0});
  Enter("PathField", "Layouts/Small");
  game.Tap("SaveButton");
  Assets::AddFile("Test/Copy.json", Written("Layouts/Small"));
  const auto layout = Assets::Load<board::GameFieldSettings>("Test/Copy");
  EXPECT_EQ(layout->GetWidthField(), 4);
  ASSERT_EQ(layout->GetItemSettings().size(), 1);
  EXPECT_EQ(layout->GetItemSettings()[0].GetCoordinates(), Coordinates(1, 0));
  EXPECT_TRUE(layout->GetItemSettings()[0].GetLockedWeb());
}

TEST_F(LayoutEditorsPlay, ALockerIsSavedIntoItsGroup) {
  Open("EditorLockerScene");
  const std::string path = kField + "Items/locker/locker";
  game.Tap("SaveButton");
  // Saving before a group has been opened must not write a file.
  EXPECT_EQ(Written(path), "");

  game.Tap("OpenButton");
  game.Tap(editor->GetCell({0, 0}));
  game.Tap("RemoveButton");
  game.Tap("SaveButton");
  const Value group = Value::ParseJson(Written(path));
  // The item is taken from the first locker only: it is left with three, while the second keeps
  // its four.
  EXPECT_EQ(group.At("_itemSettings").Items().at(0).At("_items").Items().size(), 3);
  EXPECT_EQ(group.At("_itemSettings").Items().at(1).At("_items").Items().size(), 4);
}

}  // namespace
}  // namespace game::devtools::EditorScene
