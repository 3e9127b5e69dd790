/*
 * Fills one entry of a chapter from the content data stored by Init: an image entry instantiates a
 * prefab under its own node, and a text entry puts localized text in its label. Init has to come
 * before Show, which reads that data.
 */
#include "game/castle/dialogs/location_book_chapter_content_item.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/castle/story/object_dialog_item.h"
#include "game/shell/text/text_extensions.h"

namespace game::castle {
namespace {

constexpr float kPictureScale = 0.8f;

}  // namespace

REGISTER_CLASS(LocationBookChapterImageContentItem);
REGISTER_CLASS(LocationBookChapterTextContentItem);

void LocationBookChapterImageContentItem::Show() {
  const Ref<ObjectDialogItem> original = _contentData.GetObjectDialogItemPrefab();
  if (!original) return;
  const Ref<ObjectDialogItem> picture = Instantiate(original, Node());
  picture->Node().SetLocalScale(kPictureScale);
  picture->Init(0);
  // The search starts at this node once the picture is attached below it; run any earlier, it
  // would miss the picture's animators.
  for (const Ref<Animator>& animator : Node().GetAllInChildren<Animator>(true)) animator->SetEnabled(false);
}

void LocationBookChapterTextContentItem::Describe(Fields<LocationBookChapterTextContentItem>& fields) {
  fields.Required("_text", &LocationBookChapterTextContentItem::_text);
}

void LocationBookChapterTextContentItem::Show() {
  shell::SetLocalizedText(_text, _contentData.GetTextId());
}

}  // namespace game::castle
