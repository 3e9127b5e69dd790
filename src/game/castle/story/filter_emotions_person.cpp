/*
 * Looks up which emotions suit a person in a fixed table, and falls back to every value of the
 * enumeration for persons the table leaves out.
 */
#include "game/castle/story/filter_emotions_person.h"

namespace game::castle::FilterEmotionsPerson {

std::vector<EmotionsPerson> Filter(NamePerson person) {
  using enum EmotionsPerson;
  switch (person) {
    case NamePerson::Caretaker:
      return {Normal, Joy, Think, Surprise, Sadness};
    case NamePerson::Princess:
    case NamePerson::Leila:
      return {Normal, Angry, Joy, Think, Surprise, Scary, Sadness};
    case NamePerson::Groom:
      return {Normal, Joy, Think, Surprise, Scary, Sadness};
    case NamePerson::Puppy:
      return {Joy, Angry};
    case NamePerson::General:
      return {Normal, Joy, Angry, Surprise};
    case NamePerson::Prince:
      return {Normal, Joy, Think, Surprise, Scary};
    case NamePerson::Robin:
    case NamePerson::Bishop:
      return {Normal, Joy, Think, Surprise, Angry, Sadness};
    // NamePerson::None ends up here, as does a person added without a case. A new emotion appears
    // here by itself, but must be added by hand to the lists above.
    default:
      return GetAllEmotions();
  }
}

std::vector<EmotionsPerson> GetAllEmotions() {
  return EnumValues<EmotionsPerson>();
}

}  // namespace game::castle::FilterEmotionsPerson
