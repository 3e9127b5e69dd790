#pragma once

#include "engine/core/routine.h"
#include "game/shell/helpers/game_object_info.h"
#include "game/ui/dialogs/dialog.h"

namespace engine {
class LayoutGroup;
class ScrollView;
}  // namespace engine

namespace game::castle {

class Location;
class LocationItem;

// The list of all locations. From it the player reads a location's book, or visits a finished one, which is then built
// up again over the list. Nothing here changes the game.
class ViewLocationsDialog : public ui::Dialog {
 public:
  static void Describe(Fields<ViewLocationsDialog>& fields);

  // Opens on that location, or on the current one when the id is 0 or less. `place` says where the player came from.
  void Init(int forceFocusLocationId, std::string place);

  Ref<ScrollView> ScrollRect() const { return _scrollRect; }
  Ref<LocationItem> GetCurrentLocationItem() const;
  Ref<LocationItem> GetLocationItemById(int locationId) const;
  void FocusOnCurrentLocationItem(bool smoothly);

  void ViewLocation(const LocationItem& item);
  void HideLocation();
  void OpenBook(const LocationItem& item);

  void ShowHeader(Action onComplete = {});
  void HideHeader(Action onComplete = {});
  void ShowLocationItems(bool smoothly, Action onComplete = {});
  void HideLocationItems(bool smoothly, Action onComplete = {});

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;

 private:
  using Slide = void (LocationItem::*)(bool smoothly, float time, float delay, Action onComplete);

  void OnShownComplete() override;

  void InitHeader();
  // One entry a frame, so that opening the list does not stall the game.
  Routine BuildLocationItems();
  void AddLocationItem(FunctionView<void(LocationItem&)> init);
  // Those in sight slide one after another, and the rest are placed at once.
  void SlideLocationItems(std::vector<Ref<LocationItem>> items, Slide slide, bool smoothly, Action onComplete);
  // The dialog takes no clicks until the curtain has opened again.
  void ChangeBehindCurtain(Action change, Action onComplete);
  void CreateLocation(int locationId);

  Ref<Canvas> _ribbonCanvas;
  Ref<SceneObject> _rectTransform;
  Ref<ui::AnimatedButton> _closeButton;
  Ref<ScrollView> _scrollRect;
  Ref<LocationItem> _locationItemPrefab;
  Ref<SceneObject> _locationDummy;
  Ref<LayoutGroup> _verticalLayoutGroup;
  Ref<SceneObject> _headerObject;
  Ref<SceneObject> _previewInputBlocker;

  int _forceFocusLocationId = 0;
  std::string _place;
  std::vector<Ref<LocationItem>> _locationItems;
  Ref<Location> _location;
  shell::GameObjectInfo _headerInfo;
  bool _lockDialog = false;
  bool _wasShown = false;
  bool _buildLocationItemComplete = false;
  bool _openingBook = false;
};

}  // namespace game::castle
