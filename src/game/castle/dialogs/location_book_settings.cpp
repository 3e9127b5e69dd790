#include "game/castle/dialogs/location_book_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"

namespace game::castle {

REGISTER_CLASS(LocationBookSettings);

void LocationBookChapterContentData::Describe(Fields<LocationBookChapterContentData>& fields) {
  fields.Optional("_pathToObjectDialog", &LocationBookChapterContentData::_pathToObjectDialog);
  fields.Optional("textId", &LocationBookChapterContentData::textId).CheckedAs("text");
}

void LocationBookChapterData::Describe(Fields<LocationBookChapterData>& fields) {
  fields.Required("availableAfterUserLevel", &LocationBookChapterData::availableAfterUserLevel);
  fields.Optional("content", &LocationBookChapterData::content);
}

void LocationBookSettings::Describe(Fields<LocationBookSettings>& fields) {
  fields.Optional("_chapters", &LocationBookSettings::_chapters);
}

bool LocationBookSettings::CheckContainerChapterByUserId(int userLevel) const {
  return std::ranges::count(_chapters, userLevel, &LocationBookChapterData::availableAfterUserLevel) > 0;
}

}  // namespace game::castle
