#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/core/runtime.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

constexpr Rect kEverywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = Max(a.min, b.min);
  return {min, Max(min, Min(a.max, b.max))};
}

bool IsUpright(const Affine& toWorld) {
  return toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
}

}  // namespace

// The components of one object that bear on drawing.
struct DrawList::Parts {
  Graphic* graphic = nullptr;
  SortingGroup* sorting = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  bool hasRectMask = false;
  bool ignoresMasks = false;
  bool isHidden = false;
};

// What an object hands down to its children.
struct DrawList::Inherited {
  int layer = 0;
  int order = 0;
  float alpha = 1;
  bool blocksRaycasts = true;
  Rect clip = kEverywhere;
  int shape = kNoShape;
  bool ignoresShapes = false;
};

void DrawList::Build() {
  Clear();
  const Inherited top{.layer = PerRun<SortingLayers>().DefaultIndex()};
  for (const auto& root : Scene::Current().Roots()) Visit(*root, top);
  Finish();
}

void DrawList::Build(SceneObject& root) {
  Clear();
  Visit(root, {.layer = PerRun<SortingLayers>().DefaultIndex()});
  Finish();
}

void DrawList::Clear() {
  _entries.clear();
  _shapes.clear();
  _numberedMasks.clear();
}

// Remembered by class: asking every component seven questions each frame would cost more than all the rest.
DrawList::Role DrawList::RoleOf(const Component& component) {
  const auto [found, isNew] = _roles.try_emplace(&typeid(component), Role::None);
  Role& role = found->second;
  if (!isNew) return role;
  if (dynamic_cast<const Graphic*>(&component)) role = Role::Graphic;
  if (dynamic_cast<const SortingGroup*>(&component)) role = Role::SortingGroup;
  if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
  if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::CanvasGroup;
  if (dynamic_cast<const Mask*>(&component)) role = Role::Mask;
  if (dynamic_cast<const RectMask*>(&component)) role = Role::RectMask;
  if (dynamic_cast<const IgnoreMask*>(&component)) role = Role::IgnoreMask;
  return role;
}

DrawList::Parts DrawList::PartsOf(const SceneObject& object) {
  Parts parts{.ignoresMasks = object.Tag() == kIgnoreMaskTag};
  for (const std::unique_ptr<Component>& component : object.Components()) {
    const Role role = RoleOf(*component);
    if (!component->IsEnabled()) {
      parts.isHidden |= role == Role::Canvas;
    } else if (role == Role::Graphic && !parts.graphic) {
      parts.graphic = static_cast<Graphic*>(component.get());
    } else if (role == Role::SortingGroup ||
               (role == Role::Canvas && static_cast<Canvas&>(*component).OverrideSorting())) {
      parts.sorting = static_cast<SortingGroup*>(component.get());
    } else if (role == Role::CanvasGroup) {
      parts.group = static_cast<CanvasGroup*>(component.get());
    } else if (role == Role::Mask) {
      parts.mask = static_cast<Mask*>(component.get());
    } else {
      parts.hasRectMask |= role == Role::RectMask;
      parts.ignoresMasks |= role == Role::IgnoreMask;
    }
  }
  return parts;
}

void DrawList::Visit(SceneObject& object, Inherited state) {
  if (!object.IsActive()) return;
  const Parts parts = PartsOf(object);
  if (parts.isHidden) return;

  if (parts.sorting) {
    state.layer = parts.sorting->LayerIndex();
    state.order = parts.sorting->Order();
  }
  if (parts.group) {
    const bool isFresh = parts.group->IgnoresParentGroups();
    state.alpha = (isFresh ? 1 : state.alpha) * Clamp01(parts.group->Alpha());
    state.blocksRaycasts = (isFresh || state.blocksRaycasts) && parts.group->BlocksRaycasts();
  }
  if (parts.ignoresMasks) {
    state.clip = kEverywhere;
    state.shape = kNoShape;
    state.ignoresShapes = true;
  }

  if (parts.graphic || parts.hasRectMask) {
    const Affine& toWorld = object.WorldMatrix();
    const bool isMask = parts.mask && parts.graphic;
    if (parts.graphic) Add(*parts.graphic, toWorld, state, isMask && !parts.mask->ShowsGraphic());

    const bool clipsToShape = isMask && !state.ignoresShapes;
    if (clipsToShape || parts.hasRectMask) state.clip = Intersection(state.clip, object.WorldRect());
    if (clipsToShape) {
      const Shape shape{parts.graphic, toWorld, state.clip, state.shape};
      if (parts.mask->Id() != 0) _numberedMasks.push_back({parts.mask->Id(), _entries.back().sequence, shape});
      if (!parts.graphic->IsPlainRectangle() || !IsUpright(toWorld)) {
        state.shape = static_cast<int>(_shapes.size());
        _shapes.push_back(shape);
      }
    }
  }
  for (int index = 0; index < object.ChildCount(); ++index) Visit(object.Child(index), state);
}

void DrawList::Add(Graphic& graphic, const Affine& toWorld, const Inherited& state, bool isHidden) {
  const SortingOrder* own = graphic.OwnSorting();
  _entries.push_back({&graphic, toWorld, isHidden ? 0 : state.alpha, state.clip, state.shape, state.blocksRaycasts,
                      own ? own->LayerIndex() : state.layer, own ? own->Order() : state.order,
                      static_cast<int>(_entries.size())});
}

void DrawList::Finish() {
  for (Entry& entry : _entries) ApplyMaskTest(entry);
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
  });
}

// Of masks that share a number, the last one before the graphic counts. A number that no mask has is a mask with no
// inside.
void DrawList::ApplyMaskTest(Entry& entry) {
  const MaskTest test = entry.graphic->GetMaterial().maskTest;
  if (test.drawsInside && (test.drawsOutside || test.id == 0)) return;
  const NumberedMask* mask = nullptr;
  for (const NumberedMask& candidate : _numberedMasks) {
    if (candidate.id == test.id && (!mask || candidate.sequence < entry.sequence)) mask = &candidate;
  }
  if (!mask || test.drawsInside == test.drawsOutside) {
    if (!test.drawsOutside) entry.alpha = 0;
    return;
  }
  if (test.drawsInside) entry.clip = Intersection(entry.clip, mask->shape.clip);
  _shapes.push_back({mask->shape.graphic, mask->shape.toWorld, entry.clip, entry.shape, test.drawsOutside});
  entry.shape = static_cast<int>(_shapes.size()) - 1;
}

Ref<Graphic> DrawList::HitTest(Vec2 point) const {
  const auto hit =
      std::find_if(_entries.rbegin(), _entries.rend(), [point](const Entry& entry) { return IsHit(entry, point); });
  return hit == _entries.rend() ? nullptr : hit->graphic;
}

bool DrawList::IsHit(const Entry& entry, Vec2 point) {
  if (!entry.graphic || !entry.graphic->IsRaycastTarget() || !entry.blocksRaycasts) return false;
  if (!entry.clip.Contains(point) || !entry.toWorld.IsInvertible()) return false;
  return entry.graphic->Node().LocalRect().Contains(entry.toWorld.Inverse().Point(point));
}

}  // namespace engine
