/*
 * Draws a texture handed over at run time as one rectangle filling the object, tinted with the
 * graphic's colour. The mesh refers to the texture, so SetTexture marks it dirty.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/class_registry.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_CLASS(RawImage);

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  SetMeshDirty();
}

void RawImage::SetNativeSize() {
  if (_texture) Node().SetSize({static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())});
}

void RawImage::BuildMesh(Mesh& mesh) {
  if (!_texture) return;
  mesh.UseTexture(_texture);
  mesh.AddRect(Node().LocalRect().min, Node().LocalRect().max, GetColor());
}

}  // namespace engine
