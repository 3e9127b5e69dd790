#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

// Shows a texture made while the game runs, such as a camera's snapshot. Draws nothing until it is given one.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);

  // Gives the object the size of the texture, a unit to a pixel.
  void SetNativeSize();

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  std::shared_ptr<Texture> _texture;
};

}  // namespace engine
