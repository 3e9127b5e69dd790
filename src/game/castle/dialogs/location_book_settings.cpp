/*
 * Resolves the records of a location's book to picture prefabs, sprites or text ids. A record has
 * no field for its kind: with an empty path the prefab and the sprite come back null, and that is
 * how a passage is told from a picture.
 */
#include "game/castle/dialogs/location_book_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/castle/story/object_dialog_item.h"

namespace game::castle {

REGISTER_CLASS(LocationBookSettings);

void LocationBookChapterContentData::Describe(Fields<LocationBookChapterContentData>& fields) {
  fields.Optional("_pathToObjectDialog", &LocationBookChapterContentData::_pathToObjectDialog);
  fields.Optional("textId", &LocationBookChapterContentData::textId).CheckedAs("text");
}

Ref<ObjectDialogItem> LocationBookChapterContentData::GetObjectDialogItemPrefab() const {
  return _pathToObjectDialog.empty() ? nullptr : Assets::Load<ObjectDialogItem>(_pathToObjectDialog);
}

Ref<Sprite> LocationBookChapterContentData::GetImage() const {
  const Ref<ObjectDialogItem> item = GetObjectDialogItemPrefab();
  if (!item) return nullptr;
  // The item's own miniature is preferred, and an Image found below its node stands in when there
  // is none.
  const Ref<Image> image = item->MiniatureImage() ? item->MiniatureImage() : item->Node().GetInChildren<Image>(true);
  return image ? image->GetSprite() : nullptr;
}

void LocationBookChapterData::Describe(Fields<LocationBookChapterData>& fields) {
  fields.Required("availableAfterUserLevel", &LocationBookChapterData::availableAfterUserLevel);
  fields.Optional("content", &LocationBookChapterData::content);
}

void LocationBookSettings::Describe(Fields<LocationBookSettings>& fields) {
  fields.Optional("_chapters", &LocationBookSettings::_chapters);
}

bool LocationBookSettings::CheckContainerChapterByUserId(int userLevel) const {
  // The argument is compared as a level: with chapters at 1, 5 and 9, a value of 6 gives false
  // although two chapters are already open.
  return std::ranges::count(_chapters, userLevel, &LocationBookChapterData::availableAfterUserLevel) > 0;
}

}  // namespace game::castle
