#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;  // not premultiplied
};

// Four corners in order around the shape, drawn as the triangles 0-1-2 and 0-2-3; both sides show. A triangle is a
// quad whose last corner repeats the third.
struct Quad {
  std::array<Vertex, 4> corners;
  int texture = -1;  // index into the mesh's textures; -1 draws the plain colour
};

// What one graphic draws: quads, back to front. A mesh keeps its memory when it is cleared, so rebuilding one every
// frame allocates nothing.
class Mesh {
 public:
  // The textures are held on to until ReleaseUnusedTextures, lest a rebuild unload an atlas that it needs again.
  void Clear();
  void ReleaseUnusedTextures() { _formerTextures.clear(); }

  // The texture of the quads added from now on; none draws plain colour.
  void UseTexture(const std::shared_ptr<Texture>& texture);

  // Adds an upright rectangle that shows the texture between the two coordinates. Its corners are, in order: bottom
  // left, top left, top right, bottom right.
  Quad& AddRect(Vec2 min, Vec2 max, Color color, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
  Quad& AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  Quad& AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { return AddQuad(a, b, c, c); }

  std::vector<Quad>& Quads() { return _quads; }
  const std::vector<Quad>& Quads() const { return _quads; }
  const std::vector<std::shared_ptr<Texture>>& Textures() const { return _textures; }

 private:
  std::vector<Quad> _quads;
  std::vector<std::shared_ptr<Texture>> _textures;
  std::vector<std::shared_ptr<Texture>> _formerTextures;
  int _current = -1;
};

}  // namespace engine
