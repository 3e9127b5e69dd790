#pragma once

#include <fmt/core.h>

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_catalog.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace support {

// A scene busier than any in the game: 2,000 objects in a masked grid, 500 sprites that are each on a canvas of their
// own and as different as the item art allows, and 50 outlined labels among them.
inline engine::Ref<engine::SceneObject> MakeBenchmarkScene() {
  using namespace engine;
  constexpr int kCells = 500;
  constexpr int kCellsPerLabel = 10;

  Assets::AddFile("Benchmark/Scene.xml", R"(<Templates>
    <Object name="Grid" size="1060 2000"><RectMask/><GridLayoutGroup cellSize="54 80" columns="20"/></Object>
    <Object name="Cell">
      <Object name="Root"><CanvasGroup/>
        <Object name="Icon" size="76 76"><Canvas order="1"/><Image raycast="true"/></Object>
        <Object name="Label" pos="0 -24" size="60 30"/>
      </Object>
    </Object>
  </Templates>)");

  std::vector<Ref<Sprite>> sprites = PerRun<SpriteCatalog>().All();
  std::erase_if(sprites, [](Ref<Sprite> sprite) { return sprite->AtlasName() != "items"; });

  const Ref<SceneObject> grid = Assets::Instantiate("Benchmark/Grid");
  for (int index = 0; index < kCells; ++index) {
    const Ref<SceneObject> cell = Assets::Instantiate("Benchmark/Cell", grid);
    cell->GetInChildren<Image>()->SetSprite(sprites.at(index % sprites.size()));
    if (index % kCellsPerLabel != 0) continue;
    const Ref<SceneObject> label = cell->FindDescendant("Label");
    label->Add<Canvas>()->SetOrder(1);
    label->Add<Text>()->SetText(fmt::format("x{}", index));
    label->Get<Text>()->SetOutlineWidth(4);
  }
  return grid;
}

}  // namespace support
