#pragma once

#include "game/prelude.h"

namespace game::castle {

// Who speaks in the story. The names are also those of their templates.
NAMED_ENUM(NamePerson, None, Caretaker, Princess, Groom, Puppy, General, Prince, Robin, Bishop, Leila);
// A face. The names are also those of a figure's animator states.
NAMED_ENUM(EmotionsPerson, Normal, Angry, Joy, Think, Surprise, Sadness, Scary);

}  // namespace game::castle
