#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace support {

// The least share of its largest size that best fit may shrink a button's caption to, in every dialog and screen: below
// it a caption reads plainly smaller than those of the buttons beside it.
inline constexpr float kLeastCaptionShare = 0.85f;

// Whether a label shows its whole text inside its rectangle: no character cut off by truncation, no line wider than the
// label, no more lines than its height holds, and no Japanese broken where the text itself does not break it.
bool TextFits(engine::Text& label);

// "Path: text (its size in the label's)" for every label under the root that is shown and does not hold its text.
std::vector<std::string> LabelsThatDoNotFit(engine::SceneObject& root);

// "Path: text (the size it is drawn at of its largest; its width at the largest in the label's)" for every shown
// caption of a button under the root drawn below `share` of its own size: one that reads much
// smaller than its neighbours wants a shorter wording or more room. A caption is the text that a button animates, or a
// localized text on a button; counts and timers are not.
std::vector<std::string> ShrunkenButtonCaptions(engine::SceneObject& root, float share = kLeastCaptionShare);

// The least share of its own size that a Japanese text may be drawn at. Japanese is broken into lines for a little less
// than its label's size, so best fit draws it at no less than about 0.85 of that; a text drawn smaller still has been
// squeezed onto one line, to keep a few characters off a line of their own, and reads as tiny beside the others.
inline constexpr float kLeastJapaneseShare = 0.8f;

// The same as `ShrunkenButtonCaptions`, for every shown label under the root that is drawn below
// `share` of its own size, whether best fit shrank it or the Japanese fit lowered its largest size. Counts and timers
// are not measured: their figures grow and shrink as the game goes on, and best fit keeps them in their boxes.
std::vector<std::string> ShrunkenTexts(engine::SceneObject& root, float share = kLeastJapaneseShare);

// Two shown labels whose drawn characters cross, a label whose characters run over the edge of a picture or button
// drawn beneath it, or one whose characters lie under a picture drawn over them: "Path: text ~ Path: text" for each
// under the root. A label drawn wholly inside a picture beneath it was placed there. Pictures are those of no more than
// icon size; panels and backgrounds are what labels stand on. Only what is drawn counts: the characters' own quads,
// inside the masks and the screen, at a visible alpha.
std::vector<std::string> OverlappingLabels(engine::SceneObject& root);

}  // namespace support
