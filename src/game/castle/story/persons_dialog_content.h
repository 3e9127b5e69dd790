#pragma once

#include "engine/assets/assets.h"
#include "game/castle/story/persons.h"

namespace game::castle {

NAMED_ENUM(TypeContent, Message, Object);

// One entry of a conversation: something a person says, or a picture of a thing.
struct PersonPhrase {
  static void Describe(Fields<PersonPhrase>& fields);

  TypeContent _typeContent = TypeContent::Message;
  NamePerson _personName = NamePerson::None;
  EmotionsPerson _emotionPerson = EmotionsPerson::Normal;
  int _textId = 0;
  std::string _soundPath;
  std::string _pathToObjectDialog;
};

// One conversation of the story.
class PersonsDialogContent : public Settings {
 public:
  static void Describe(Fields<PersonsDialogContent>& fields);

  const std::vector<PersonPhrase>& PersonPhrases() const { return _personPhrases; }
  // Also the profile flag under which the conversation is remembered as shown.
  std::string GetName() const;

 private:
  std::vector<PersonPhrase> _personPhrases;
};

}  // namespace game::castle
