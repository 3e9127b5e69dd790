/*
 * Reads the baked index of sprites, one line each, into sprites that can be found by name, and
 * groups them into atlases by the atlas name on their line. Lines that report or cause a problem
 * are collected in _problems, and reading goes on.
 */
#include "engine/render/sprite_catalog.h"

#include <fstream>
#include <locale>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/render/sprite_atlas.h"

namespace engine {

SpriteCatalog::SpriteCatalog() {
  AddFolder(Runtime::Current().Options().bakedFolder + "/art");
}

void SpriteCatalog::AddFolder(const std::string& folder) {
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  std::ifstream index(folder + "/sprites.tsv");
  std::istringstream columns;
  // Keeps the point as the decimal separator whatever the global locale is.
  columns.imbue(std::locale::classic());
  for (std::string line; std::getline(index, line);) {
    if (line.starts_with('!')) {
      _problems.push_back(line.substr(1));
      continue;
    }
    // Reading the last number runs to the end of the line and sets the end flag; left set, it
    // would make every read of the next line fail.
    columns.clear();
    columns.str(line);
    std::string name, atlasName, file;
    for (std::string* text : {&name, &atlasName, &file}) std::getline(columns, *text, '\t');
    int pixelWidth = 0;
    int pixelHeight = 0;
    Vec2 size;
    Sprite::Border border;
    columns >> pixelWidth >> pixelHeight >> size.x >> size.y >> border.left >> border.bottom >> border.right >>
        border.top;
    if (!columns) {
      _problems.push_back(folder + "/sprites.tsv: damaged line: " + line);
      continue;
    }
    // This map only serves the grouping; afterwards the sprites' shared pointers keep the atlases
    // alive.
    std::shared_ptr<SpriteAtlas>& atlas = atlases[atlasName];
    if (!atlas) atlas = std::make_shared<SpriteAtlas>(atlasName);
    const int indexInAtlas = atlas->Add(folder + '/' + file, pixelWidth, pixelHeight);
    _sprites.emplace(name, std::make_unique<Sprite>(name, size, border, atlas, indexInAtlas));
  }
}

Ref<Sprite> SpriteCatalog::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : found->second.get();
}

std::vector<Ref<Sprite>> SpriteCatalog::All() const {
  std::vector<Ref<Sprite>> sprites;
  for (const auto& [name, sprite] : _sprites) sprites.emplace_back(sprite.get());
  return sprites;
}

}  // namespace engine
