/*
 * Binds the three fields that a template must supply for every kind of entry: its type, the
 * transform that is scaled, and the root.
 */
#include "game/castle/story/person_dialog_content.h"

#include "engine/core/fields.h"

namespace game::castle {

void PersonDialogContent::Describe(Fields<PersonDialogContent>& fields) {
  fields.Required("_typeContent", &PersonDialogContent::_typeContent);
  fields.Required("_rectTransform", &PersonDialogContent::_rectTransform);
  fields.Required("_root", &PersonDialogContent::_root);
}

}  // namespace game::castle
