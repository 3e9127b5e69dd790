#pragma once

#include "engine/ui/layout/layout_source.h"

namespace engine {

class SceneObject;

// Runs layout groups and content fitters. They ask for a rebuild when something they depend on changes, and all
// requests are served once a frame, before drawing; a frame without changes lays out nothing.
class Layout {
 public:
  // Asks for the layout that `object` takes part in to be rebuilt in this frame.
  static void MarkDirty(SceneObject& object);

  // Lays out `root` and everything below it before returning, even while `root` is inactive.
  static void RebuildNow(SceneObject& root);
  // Serves all waiting requests before returning.
  static void RebuildAllNow();

  // What the enabled components of `object` ask for together; a value that none of them gives is negative.
  static LayoutSizes Measure(const SceneObject& object, Axis axis);
  static float PreferredWidth(const SceneObject& object);
  static float PreferredHeight(const SceneObject& object);

  // How many rebuilds this run has done.
  static int RebuildCount();
};

}  // namespace engine
