/*
 * Builds meshes on demand: GetMesh calls the subclass's BuildMesh only when the mesh is marked
 * dirty or the rectangle, colour or pixel density differs from the last build.
 */
#include "engine/ui/graphic.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Optional("color", &Graphic::_color);
  fields.Optional("raycast", &Graphic::_raycast);
  fields.Optional("grayscale", &Graphic::_grayscale);
  fields.Optional("additive", &Graphic::_additive);
}

const Mesh& Graphic::GetMesh(float pixelsPerUnit) {
  const Rect rect = Node().LocalRect();
  if (_meshDirty || rect != _builtRect || _color != _builtColor || pixelsPerUnit != _builtPixelsPerUnit) {
    // Reset before building, so that a SetMeshDirty from within BuildMesh still counts next time.
    _meshDirty = false;
    _builtRect = rect;
    _builtColor = _color;
    _builtPixelsPerUnit = pixelsPerUnit;
    _mesh.Clear();
    Guarded("BuildMesh", [this] { BuildMesh(_mesh); });
    _mesh.ReleaseUnusedTextures();
  }
  return _mesh;
}

}  // namespace engine
