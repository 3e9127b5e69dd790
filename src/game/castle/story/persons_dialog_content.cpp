/*
 * Describes how a conversation and its entries are read from data, and derives the name by which
 * the conversation is known.
 */
#include "game/castle/story/persons_dialog_content.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"

namespace game::castle {

REGISTER_CLASS(PersonsDialogContent);

void PersonPhrase::Describe(Fields<PersonPhrase>& fields) {
  // Each field may be left out, in which case the entry keeps its default, such as a Message with
  // a Normal face.
  fields.Optional("_typeContent", &PersonPhrase::_typeContent);
  fields.Optional("_personName", &PersonPhrase::_personName);
  fields.Optional("_emotionPerson", &PersonPhrase::_emotionPerson);
  fields.Optional("_textId", &PersonPhrase::_textId).CheckedAs("text");
  fields.Optional("_soundPath", &PersonPhrase::_soundPath).CheckedAs("cue");
  fields.Optional("_pathToObjectDialog", &PersonPhrase::_pathToObjectDialog);
}

void PersonsDialogContent::Describe(Fields<PersonsDialogContent>& fields) {
  fields.Optional("_personPhrases", &PersonsDialogContent::_personPhrases);
}

std::string PersonsDialogContent::GetName() const {
  // Lower case makes an asset called "FirstMeeting" into "firstmeeting"; renaming the asset
  // therefore changes the profile flag and the name in analytics.
  return AsciiLower(AssetName());
}

}  // namespace game::castle
