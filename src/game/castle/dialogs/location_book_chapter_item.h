/*
 * Declares a chapter component that its owner drives in steps: Init, then BuildContentItems, then
 * the fades, with SetLast called once the chapter's place in the list is known.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/castle/dialogs/location_book_settings.h"

namespace engine {
class CanvasGroup;
}

namespace game::castle {

class LocationBookChapterContentItem;
class LocationBookDialog;

// A chapter of a book: a column of passages and pictures, closed by an ornament unless it is the last.
class LocationBookChapterItem : public Component {
 public:
  static void Describe(Fields<LocationBookChapterItem>& fields);

  // The chapter data is copied into the item, so the reference passed in need not outlive the
  // call.
  void Init(Ref<LocationBookDialog> dialog, const LocationBookChapterData& chapterData);
  void BuildContentItems();
  Ref<LocationBookChapterContentItem> CreateImageContent(const LocationBookChapterContentData& content);
  Ref<LocationBookChapterContentItem> CreateTextContent(const LocationBookChapterContentData& content);
  // Sets the ornament either way, so it can be called again when the order of chapters changes.
  void SetLast(bool isLast) { _vignetteDown->SetActive(!isLast); }

  void ShowAlpha(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void HideAlpha(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  Ref<LocationBookChapterContentItem> CreateContent(Ref<LocationBookChapterContentItem> original,
                                                    const LocationBookChapterContentData& content);

  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _vignetteDown;
  Ref<SceneObject> _rectTransform;

  // Handed to the transition by both fades, so showing and hiding work on the same tween handle.
  Tween _alphaLtd;
  // Source of the entry prefabs while the content is built.
  Ref<LocationBookDialog> _locationBookDialog;
  LocationBookChapterData _chapterData;
  std::vector<Ref<LocationBookChapterContentItem>> _chapterContentItems;
};

}  // namespace game::castle
