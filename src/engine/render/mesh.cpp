/*
 * Collects a graphic's quads and the textures they refer to by index, each texture being listed
 * once between two calls of Clear.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
  _quads.clear();
  _formerTextures.assign(_textures.begin(), _textures.end());
  _textures.clear();
  _current = -1;
}

void Mesh::UseTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) {
    _current = -1;
    return;
  }
  const auto found = std::find(_textures.begin(), _textures.end(), texture);
  // For a new texture this is the size before it is added: 2 when two are held. It has to be
  // worked out first, as push_back invalidates the iterator.
  _current = static_cast<int>(found - _textures.begin());
  if (found == _textures.end()) _textures.push_back(texture);
}

Quad& Mesh::AddRect(Vec2 min, Vec2 max, Color color, Vec2 uvTopLeft, Vec2 uvBottomRight) {
  return AddQuad({min, {uvTopLeft.x, uvBottomRight.y}, color}, {{min.x, max.y}, uvTopLeft, color},
                 {max, {uvBottomRight.x, uvTopLeft.y}, color}, {{max.x, min.y}, uvBottomRight, color});
}

Quad& Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  return _quads.emplace_back(Quad{{a, b, c, d}, _current});
}

}  // namespace engine
