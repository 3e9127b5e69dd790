#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// Looks at the running scene as a player would. Visible means active, not scaled or faded to nothing, and not wholly
// off the screen; what covers an object or masks it is not considered.
namespace support {

bool IsVisible(const engine::SceneObject& object);

// The name may start with any of the object's ancestors, as in "ExitDialog/OkButton", and "(Clone)" may be left out. Of
// several matches, one that a tap would reach comes first.
engine::Ref<engine::SceneObject> FindVisible(std::string_view name);
// The same, but throws when there is none.
engine::Ref<engine::SceneObject> GetVisible(std::string_view name);

// The visible texts on the screen, or on and below an object, in the order of the tree.
std::vector<std::string> VisibleTexts();
std::vector<std::string> VisibleTexts(engine::SceneObject& root);

// One line for each visible object, with its place, classes, sprite and text.
std::string DescribeScreen();
std::string DescribeTree(const engine::SceneObject& root);

}  // namespace support
