/*
 * Builds a chapter's column from its data and fades it as a whole through one canvas group. Init
 * stores the data and the owning dialog, which supplies the two entry prefabs, so it has to run
 * before BuildContentItems. Each content record becomes an image or a text entry under
 * _rectTransform, and the entries are shown once all of them exist.
 */
#include "game/castle/dialogs/location_book_chapter_item.h"

#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "game/castle/dialogs/location_book_chapter_content_item.h"
#include "game/castle/dialogs/location_book_dialog.h"
#include "game/ui/animation/transition.h"

namespace game::castle {

REGISTER_CLASS(LocationBookChapterItem);

void LocationBookChapterItem::Describe(Fields<LocationBookChapterItem>& fields) {
  fields.Required("_canvasGroup", &LocationBookChapterItem::_canvasGroup);
  fields.Required("_vignetteDown", &LocationBookChapterItem::_vignetteDown);
  fields.Required("_rectTransform", &LocationBookChapterItem::_rectTransform);
}

void LocationBookChapterItem::Init(Ref<LocationBookDialog> dialog, const LocationBookChapterData& chapterData) {
  _locationBookDialog = dialog;
  _chapterData = chapterData;
}

// Meant to run once for an item: the list is only appended to, so a second call would duplicate
// the entries.
void LocationBookChapterItem::BuildContentItems() {
  for (const LocationBookChapterContentData& content : _chapterData.GetContent()) {
    // The choice rests on whether the record yields a sprite, not on whether it has a path, so a
    // prefab without an image ends up as a text entry.
    _chapterContentItems.push_back(content.GetImage() ? CreateImageContent(content) : CreateTextContent(content));
  }
  for (const Ref<LocationBookChapterContentItem>& item : _chapterContentItems) item->Show();
}

Ref<LocationBookChapterContentItem> LocationBookChapterItem::CreateImageContent(
    const LocationBookChapterContentData& content) {
  return CreateContent(_locationBookDialog->LocationBookChapterImageContentItemPrefab(), content);
}

Ref<LocationBookChapterContentItem> LocationBookChapterItem::CreateTextContent(
    const LocationBookChapterContentData& content) {
  return CreateContent(_locationBookDialog->LocationBookChapterTextContentItemPrefab(), content);
}

Ref<LocationBookChapterContentItem> LocationBookChapterItem::CreateContent(
    Ref<LocationBookChapterContentItem> original, const LocationBookChapterContentData& content) {
  const Ref<LocationBookChapterContentItem> item = Instantiate(original, _rectTransform);
  // A fresh instance holds an empty path and text id 0, so it needs its record before Show is
  // called.
  item->Init(content);
  return item;
}

void LocationBookChapterItem::ShowAlpha(bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 1, onComplete);
}

void LocationBookChapterItem::HideAlpha(bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 0, onComplete);
}

}  // namespace game::castle
