#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

// A picture that meshes draw with. It only says where its pixels come from: the renderer uploads it when it is first
// drawn and lets go of it when the last owner does, so textures can be made and used without a GL context.
// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right, wherever the renderer puts it.
class Texture {
 public:
  enum class Source {
    Coverage,  // one byte a pixel in memory, drawn as white with that opacity: glyphs
    Pixels,    // four bytes a pixel in memory, RGBA with premultiplied alpha
    File,      // a baked picture, packed into an atlas
    Snapshot,  // a part of the scene, rendered once
  };

  struct BakedFile {
    std::string path;
    std::string atlas;
  };

  struct SceneView {
    Ref<SceneObject> root;
    Rect area;       // in world units
    float blur = 0;  // radius in world units
  };

  struct Rows {
    int begin = 0;
    int end = 0;
  };

  // Transparent textures in memory, to be filled by Write.
  static std::shared_ptr<Texture> CreateCoverage(int width, int height);
  static std::shared_ptr<Texture> CreatePixels(int width, int height);

  Texture(Source source, int width, int height);
  Texture(BakedFile file, int width, int height);
  Texture(SceneView view, int width, int height);

  Source GetSource() const { return _source; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  // Replaces a block of a texture in memory; `bytes` holds its rows, top first, without padding.
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

  // For the renderer.
  int BytesPerPixel() const { return _source == Source::Coverage ? 1 : 4; }
  std::span<const std::uint8_t> Bytes() const { return _bytes; }
  Rows TakeChangedRows();
  const BakedFile& File() const { return _file; }
  const SceneView& View() const { return _view; }

 private:
  Source _source;
  int _width;
  int _height;
  std::vector<std::uint8_t> _bytes;
  Rows _changed;
  BakedFile _file;
  SceneView _view;
};

}  // namespace engine
