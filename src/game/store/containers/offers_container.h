#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class LayoutGroup;
}  // namespace engine

namespace game::store {

class StoreDialog;

// One section of the store's list: a header that fades, over content that slides in from the side. A section without
// a header, or without sliding content, completes those steps at once.
class OffersContainer : public ui::Interactable {
 public:
  static void Describe(Fields<OffersContainer>& fields);

  virtual void Init(Ref<store::StoreDialog> storeDialog) { _storeDialog = storeDialog; }
  Ref<store::StoreDialog> StoreDialog() const { return _storeDialog; }
  // The parent of the cards.
  Ref<SceneObject> Dummy() const { return _dummy; }

  // Lays out this section and the store's list.
  void ForceRebuild();
  // Once the section is filled: these two note where the content rests, and fix the height so that it can move.
  void UpdateInitLocalPositionContent();
  void UpdateLayout();

  void ShowHeader(bool smoothly, float time, float delay, Action onComplete = {});
  void HideHeader(bool smoothly, float time, float delay, Action onComplete = {});
  virtual void ShowContent(bool smoothly, float time, float delay, Action onComplete = {});
  virtual void HideContent(Vec2 direction, bool smoothly, float time, float delay, Action onComplete = {});

 private:
  Ref<LayoutGroup> _verticalLayoutGroup;
  Ref<LayoutElement> _layoutElement;
  Ref<SceneObject> _dummy;
  Ref<SceneObject> _content;
  Ref<CanvasGroup> _headerCanvasGroup;

  Ref<store::StoreDialog> _storeDialog;
  Vec2 _initLocalPositionContent;
  Tween _headerLtd;
  Tween _contentLtd;
};

}  // namespace game::store
