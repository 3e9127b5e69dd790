#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace support {

// Whether a label shows its whole text inside its rectangle: no character cut off by truncation, no line wider than the
// label, and no more lines than its height holds.
bool TextFits(engine::Text& label);

// "Path: text (its size in the label's)" for every label under the root that is shown and does not hold its text.
std::vector<std::string> LabelsThatDoNotFit(engine::SceneObject& root);

}  // namespace support
