#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class SortingOrder;

// Anything that is drawn: images, texts, particles. A subclass fills a mesh in its object's local space; the mesh is
// kept until the rectangle or the colour changes or SetMeshDirty is called, and is only built when it is to be shown.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& fields);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Whether the pointer hits the object's rectangle, however transparent the graphic is.
  bool IsRaycastTarget() const { return _raycast; }
  void SetRaycastTarget(bool value) { _raycast = value; }

  // 0 shows the graphic's own colours, 1 only their luminance.
  float Grayscale() const { return _grayscale; }
  void SetGrayscale(float amount) { _grayscale = amount; }

  // An additive graphic adds light to what is behind it instead of covering it.
  bool IsAdditive() const { return _additive; }
  void SetAdditive(bool value) { _additive = value; }

  Material& GetMaterial() { return _material; }
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material) { _material = material; }

  void SetMeshDirty() { _meshDirty = true; }

  // The mesh, brought up to date for a display with that many pixels to a world unit.
  const Mesh& GetMesh(float pixelsPerUnit = 1);

  // A graphic that takes its own place in the drawing order, instead of its canvas's, gives it here.
  virtual const SortingOrder* OwnSorting() const { return nullptr; }

  // True when the mesh is in world space and does not follow the object.
  virtual bool IsMeshInWorldSpace() const { return false; }

  // True when the graphic fills its rectangle and nothing else, which makes it a cheap mask.
  virtual bool IsPlainRectangle() const { return false; }

 protected:
  // Fills the empty mesh. Applying GetColor() is up to the subclass.
  virtual void BuildMesh(Mesh& mesh) = 0;

  // Inside BuildMesh: real pixels to a world unit, the object's own scale not counted.
  float PixelsPerUnit() const { return _builtPixelsPerUnit; }

  // Subclasses that override this call it too.
  void WhenAnimated() override { SetMeshDirty(); }

 private:
  Color _color{1, 1, 1, 1};
  bool _raycast = false;
  float _grayscale = 0;
  bool _additive = false;
  Material _material;

  Mesh _mesh;
  bool _meshDirty = true;
  Rect _builtRect{};
  Color _builtColor;
  float _builtPixelsPerUnit = 1;
};

}  // namespace engine
