#pragma once

#include "game/prelude.h"
#include "game/shell/helpers/game_object_info.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Canvas;
class LayoutGroup;
class ScrollView;
}  // namespace engine

namespace game::store {

class EventsContainer;
class OffersContainer;

// The store: a list of up to five sections, which fill themselves. It builds them, brings them in and out one after
// another, and scrolls to what its opener asks for. It closes when a special offer is withdrawn.
class StoreDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<StoreDialog>& fields);

  // Set before `Init` by an opener that turns to an offer itself.
  bool LockFocusOnLastOpenOffer = false;

  void Init() override;
  // The dialog itself goes only when its sections have left.
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;
  // "dig" or "castle_journey": those dialogs come back after the store.
  void SetPlaceFromWhichOpened(std::string place) { _placeFromWhichOpened = std::move(place); }

  void FocusOnOffer(std::string_view offerName);
  void FocusOnFirstLimitedOffer();
  // Or to the special offers, when one of them holds crystals.
  void FocusToCrystalsContainer();

  // ---- For the sections

  Ref<ScrollView> ScrollRect() const { return _scrollRect; }
  // The row of special offers has arrived.
  bool IsShownEvents() const { return _isShownEvents; }
  bool IsSelling() const { return IgnoreTimeLeft() <= 0 && !WillBeHide(); }
  // With too few, it scrolls to where crystals are sold instead.
  bool TrySpendCrystals(int count, std::string_view reason);

 private:
  // A section, with the delays of its entrance and exit.
  struct Section {
    Ref<OffersContainer> container;
    float showDelay;
    float hideDelay;
  };

  void OnShownComplete() override;
  void BuildContainers();
  // A section that moves its content as a whole has its height frozen for that. The chest packs move each card on its
  // own, and keep their layout.
  Ref<OffersContainer> AddSection(std::string_view path, float showDelay, float hideDelay, bool keepsLayout = false);
  bool HasEventsContainer() const;
  void ShowSections();
  void OnSectionShown(Ref<OffersContainer> container);
  void EndHide(bool needRemove);
  void OnRemoveOffer();

  Ref<Canvas> _ribbonCanvas;
  Ref<SceneObject> _headerObject;
  Ref<ScrollView> _scrollRect;
  Ref<LayoutGroup> _verticalLayoutGroup;

  shell::GameObjectInfo _headerGameObjectInfo;
  std::vector<Section> _sections;
  Ref<EventsContainer> _eventsContainer;
  Ref<OffersContainer> _crystalsContainer;
  std::string _placeFromWhichOpened;
  bool _isShownEvents = false;
  bool _isLeaving = false;
};

}  // namespace game::store
