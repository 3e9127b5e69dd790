#pragma once

#include "game/castle/story/persons.h"

// The faces that the story's authors may give each person. Every figure can make them all, but not all are in
// character.
namespace game::castle::FilterEmotionsPerson {

std::vector<EmotionsPerson> Filter(NamePerson person);
std::vector<EmotionsPerson> GetAllEmotions();

}  // namespace game::castle::FilterEmotionsPerson
