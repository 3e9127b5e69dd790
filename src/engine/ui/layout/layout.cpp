#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

// A rebuild resizes things, which asks for further rebuilds. What has not settled after these many rounds goes on in
// the next frame, so layouts that feed each other cannot hang the game.
constexpr int kMaxRounds = 8;

enum class Reach { NestedGroups, Everything };

Ref<LayoutGroup> EnabledGroup(const SceneObject& object) {
  const Ref<LayoutGroup> group = object.Get<LayoutGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

// The group that places `object`, if one does.
Ref<LayoutGroup> ParentGroup(const SceneObject& object) {
  const Ref<LayoutGroup> group = object.Parent() ? EnabledGroup(*object.Parent()) : nullptr;
  return group && LayoutGroup::TakesPart(object) ? group : nullptr;
}

void RebuildAxis(SceneObject& object, Axis axis, Reach reach) {
  const Ref<LayoutGroup> parentGroup = ParentGroup(object);
  if (!parentGroup || !parentGroup->ControlsSize(axis)) {
    if (const auto fitted = ContentFitter::FittedSize(object, axis)) {
      Vec2 size = object.Size();
      Along(size, axis) = *fitted;
      object.SetSize(size);
    }
  }
  const Ref<LayoutGroup> group = EnabledGroup(object);
  if (group) group->Arrange(axis);
  if (!group && reach == Reach::NestedGroups) return;
  for (const Ref<SceneObject>& child : object.Children()) {
    if (child && child->IsActive()) RebuildAxis(*child, axis, reach);
  }
}

// The rebuilds that one run has been asked for.
class LayoutQueue : public Object {
 public:
  LayoutQueue() {
    Runtime::Current().On(Phase::Layout).Add({this, [this] { Flush(); }});
  }

  void Add(Ref<SceneObject> root) {
    if (std::ranges::find(_waiting, root) == _waiting.end()) _waiting.push_back(root);
  }

  void Flush() {
    for (int round = 0; round < kMaxRounds && !_waiting.empty(); ++round) {
      for (const Ref<SceneObject>& root : std::exchange(_waiting, {})) {
        if (root && root->IsActiveInHierarchy()) Rebuild(*root, Reach::NestedGroups);
      }
    }
  }

  void Rebuild(SceneObject& root, Reach reach) {
    ++_rebuildCount;
    RebuildAxis(root, Axis::Horizontal, reach);
    RebuildAxis(root, Axis::Vertical, reach);
  }

  int RebuildCount() const { return _rebuildCount; }

 private:
  std::vector<Ref<SceneObject>> _waiting;
  int _rebuildCount = 0;
};

// One of the three sizes, while the sources are asked in turn.
struct Vote {
  float value = -1;
  int priority = INT_MIN;

  void Add(float offer, int offerPriority) {
    if (offer < 0 || offerPriority < priority) return;
    value = offerPriority > priority ? offer : std::max(value, offer);
    priority = offerPriority;
  }
};

float Preferred(const SceneObject& object, Axis axis) {
  const LayoutSizes sizes = Layout::Measure(object, axis);
  return std::max({sizes.min, sizes.preferred, 0.f});
}

}  // namespace

void Layout::MarkDirty(SceneObject& object) {
  if (object.IsTemplate()) return;
  Ref<SceneObject> root = object;
  while (root->Parent() && EnabledGroup(*root->Parent())) root = root->Parent();
  if (EnabledGroup(*root) || root->Get<ContentFitter>()) PerRun<LayoutQueue>().Add(root);
}

void Layout::RebuildNow(SceneObject& root) {
  PerRun<LayoutQueue>().Rebuild(root, Reach::Everything);
}

void Layout::RebuildAllNow() {
  PerRun<LayoutQueue>().Flush();
}

LayoutSizes Layout::Measure(const SceneObject& object, Axis axis) {
  Vote min, preferred, flexible;
  for (const auto& component : object.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(&*component);
    if (!source || !component->IsEnabled()) continue;
    const LayoutSizes sizes = source->MeasureLayout(axis);
    min.Add(sizes.min, source->LayoutPriority());
    preferred.Add(sizes.preferred, source->LayoutPriority());
    flexible.Add(sizes.flexible, source->LayoutPriority());
  }
  // A size that was stated outright is not overruled by the minimum of a group or text beneath it.
  if (preferred.priority > min.priority) min.value = std::min(min.value, preferred.value);
  return {min.value, preferred.value, flexible.value};
}

float Layout::PreferredWidth(const SceneObject& object) {
  return Preferred(object, Axis::Horizontal);
}

float Layout::PreferredHeight(const SceneObject& object) {
  return Preferred(object, Axis::Vertical);
}

int Layout::RebuildCount() {
  return PerRun<LayoutQueue>().RebuildCount();
}

}  // namespace engine
