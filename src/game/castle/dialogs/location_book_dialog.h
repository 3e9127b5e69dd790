#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game::castle {

class LocationBookChapterContentItem;
class LocationBookChapterItem;
class LocationBookSettings;

// The chapters of a location's story that the player has unlocked, on a scroll that unrolls. Its buttons turn to the
// neighbouring locations, and closing it returns to the locations list.
class LocationBookDialog : public ui::Dialog {
 public:
  static void Describe(Fields<LocationBookDialog>& fields);

  void Init(int locationId);

  Ref<LocationBookChapterContentItem> LocationBookChapterImageContentItemPrefab() const {
    return _locationBookChapterImageContentItemPrefab;
  }
  Ref<LocationBookChapterContentItem> LocationBookChapterTextContentItemPrefab() const {
    return _locationBookChapterTextContentItemPrefab;
  }

  // To the book of the location before or after.
  void BackChapter();
  void NextChapter();
  void UpdateBackNextButtons(bool smoothly);

  void OpenScroll(Action onComplete = {});
  void CloseScroll(bool smoothly, Action onComplete = {});

  // A missing book is reported, and shown empty.
  void LoadBookSettings();
  // They start transparent.
  void BuildChapterItems();
  void ClearChapterItems();
  void UpdateChapterItemsLastState();
  void ShowAlphaChapterItems(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void HideAlphaChapterItems(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool Hide(bool needRemove) override;

 private:
  void OnShownComplete() override { OpenScroll(); }

  void BuildBook();
  void TurnTo(int locationId);

  Ref<Text> _headerText;
  Ref<Button> _closeButton;
  Ref<SceneObject> _scrollRectTransform;
  Ref<ScrollView> _scrollRect;
  Ref<ui::AnimatedButton> _backButton;
  Ref<ui::AnimatedButton> _nextButton;
  Ref<SceneObject> _canvasObject;
  Ref<LocationBookChapterItem> _locationBookChapterItemPrefab;
  Ref<LocationBookChapterContentItem> _locationBookChapterImageContentItemPrefab;
  Ref<LocationBookChapterContentItem> _locationBookChapterTextContentItemPrefab;

  int _locationId = 0;
  bool _switchingChapterNow = false;
  Ref<LocationBookSettings> _locationBookSettings;
  std::vector<Ref<LocationBookChapterItem>> _chapterItems;
  Tween _rollLtd;
};

}  // namespace game::castle
