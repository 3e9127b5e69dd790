#pragma once

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "game/prelude.h"
#include "support/harness.h"

namespace game {

// Widgets on an empty screen, with the real assets and texts but no game.
class WidgetTest : public testing::Test {
 protected:
  WidgetTest() {
    game.LaunchBlank();
    stage = SceneObject::Create("Stage");
  }

  template <class T>
  Ref<T> Make(std::string_view path) {
    return Assets::Instantiate<T>(path, stage);
  }
  // From a template written in the test.
  template <class T>
  Ref<T> MakeFrom(std::string markup) {
    const std::string path = "Test/Widget" + std::to_string(++_madeCount);
    Assets::AddFile(path + ".xml", std::move(markup));
    return Make<T>(path);
  }

  SceneObject& Part(std::string_view name) const { return *stage->FindDescendant(name); }
  std::string TextOf(std::string_view name) const { return Part(name).Get<Text>()->GetText(); }
  // A callback that adds its name to `calls`.
  Action Note(std::string name) {
    return {&game, [this, name] { calls += name; }};
  }

  support::Harness game;
  Ref<SceneObject> stage;
  std::string calls;

 private:
  int _madeCount = 0;
};

}  // namespace game
