#pragma once

#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Graphic;
class SceneObject;

// The enabled graphics of the active scene, back to front: by sorting layer, then order, then hierarchy. Drawing walks
// it forwards and hit testing backwards, so what is on top is always what is hit. It needs no GL and builds no meshes,
// and a list that is kept allocates nothing when it is built again.
class DrawList {
 public:
  static constexpr int kNoShape = -1;

  struct Entry {
    Ref<Graphic> graphic;
    Affine toWorld;
    float alpha = 1;  // of the groups above; 0 also for a mask's hidden graphic
    Rect clip;        // in the world: what the masks' rectangles leave visible
    int shape = kNoShape;
    bool blocksRaycasts = true;
    int layer = 0;
    int order = 0;
    int sequence = 0;
  };

  // A sprite-shaped mask, linked to the next one further out.
  struct Shape {
    Ref<Graphic> graphic;
    Affine toWorld;
    Rect clip;
    int outer = kNoShape;
    bool isInverted = false;
  };

  // Lists the whole scene as it is now, or only what is at and below `root`.
  void Build();
  void Build(SceneObject& root);

  std::span<const Entry> Entries() const { return _entries; }
  std::span<const Shape> Shapes() const { return _shapes; }

  // The topmost raycast target whose rectangle holds the world point; none when the pointer is over nothing.
  Ref<Graphic> HitTest(Vec2 point) const;
  static bool IsHit(const Entry& entry, Vec2 point);

 private:
  enum class Role { None, Graphic, SortingGroup, Canvas, CanvasGroup, Mask, RectMask, IgnoreMask };
  struct Parts;
  struct Inherited;
  struct NumberedMask {
    int id = 0;
    int sequence = 0;
    Shape shape;
  };

  void Clear();
  Role RoleOf(const Component& component);
  Parts PartsOf(const SceneObject& object);
  void Visit(SceneObject& object, Inherited state);
  void Add(Graphic& graphic, const Affine& toWorld, const Inherited& state, bool isHidden);
  void Finish();
  void ApplyMaskTest(Entry& entry);

  std::vector<Entry> _entries;
  std::vector<Shape> _shapes;
  std::vector<NumberedMask> _numberedMasks;
  std::unordered_map<const std::type_info*, Role> _roles;
};

}  // namespace engine
