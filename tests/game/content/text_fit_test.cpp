#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/prelude.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/game_test.h"
#include "game/support/text_fit.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/widgets/string_getter.h"

namespace game {
namespace {

using platform::SystemLanguage;

class TextFit : public support::GameTest, public testing::WithParamInterface<SystemLanguage> {};

// Only the labels that templates fill; those that code fills are beyond it.
TEST_P(TextFit, EveryFixedLabelOfEveryDialogHoldsItsText) {
  game.Platform().device.language = GetParam();
  Start();
  for (const std::string& path : Assets::ListTemplates("Dialogs")) {
    if (!ParseEnum<ui::TypeDialog>(path.substr(path.find('/') + 1))) continue;
    const Ref<SceneObject> dialog = Assets::Instantiate(path, App().MainScene()->DialogLayer);
    Layout::RebuildNow(*dialog);
    for (const Ref<ui::StringGetter>& getter : dialog->GetAllInChildren<ui::StringGetter>()) {
      if (getter->TextId() == ui::StringGetter::kNoText) continue;
      getter->LoadText();
      Text& label = *getter->Node().Get<Text>();
      EXPECT_TRUE(support::TextFits(label))
          << getter->TextId() << " in " << getter->Node().Path() << ": " << label.GetText();
    }
    DestroyImmediate(dialog);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         testing::Values(SystemLanguage::English, SystemLanguage::German, SystemLanguage::French,
                                         SystemLanguage::Spanish, SystemLanguage::Portuguese, SystemLanguage::Russian,
                                         SystemLanguage::Japanese),
                         [](const auto& language) { return std::to_string(static_cast<int>(language.param)); });

}  // namespace
}  // namespace game
