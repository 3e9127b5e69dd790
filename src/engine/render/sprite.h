#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SpriteAtlas;
class Texture;

// One drawing under assets/art, known by its file name. Its measures are there without GL, and its pixels are not read
// before it is drawn. Sprites last as long as the run; a `Ref<Sprite>` field is written as the name in assets.
class Sprite : public Object {
 public:
  // The margins that keep their size when the sprite is drawn sliced.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  // None when there is no drawing of that name.
  static Ref<Sprite> Find(std::string_view name);

  Sprite(std::string name, Vec2 size, Border border, std::shared_ptr<SpriteAtlas> atlas, int indexInAtlas);

  const std::string& Name() const { return _name; }
  Vec2 Size() const { return _size; }  // in screen units
  const Border& GetBorder() const { return _border; }
  const std::string& AtlasName() const;

  // For Mesh::UseTexture; the coordinates 0 to 1 cover exactly this sprite.
  std::shared_ptr<Texture> GetTexture() const;

  // The silhouette: the points of a coarse grid where the sprite is opaque, as shares of its size from the
  // bottom left. Reads the picture on the first call. Particles are emitted from these.
  const std::vector<Vec2>& OpaquePoints() const;

 private:
  std::string _name;
  Vec2 _size;
  Border _border;
  std::shared_ptr<SpriteAtlas> _atlas;
  int _indexInAtlas;
  mutable std::optional<std::vector<Vec2>> _opaquePoints;
};

}  // namespace engine
