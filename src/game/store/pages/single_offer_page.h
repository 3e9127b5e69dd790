#pragma once

#include "game/events/offers/offer_settings.h"
#include "game/prelude.h"
#include "game/store/pages/event_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::events {
class EventOfferSettings;
}

namespace game::store {

class EventsContainer;
class OfferData;

// The base of the pages that sell one product with one button.
class SingleOfferPage : public EventItem {
 public:
  static void Describe(Fields<SingleOfferPage>& fields);

  void Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 protected:
  // False when the offer cannot be sold here.
  virtual bool CreateProducts();
  // The name of the view for such a line; empty for one that the page leaves out.
  virtual std::string_view ProductTemplate(events::TypeProduct type) const;
  virtual void BuyOffer();
  void OpenRewardDialog();

  Ref<SceneObject> _productContainer;
  Ref<events::EventOfferSettings> _eventOfferSettings;

 private:
  void UpdatePrice();

  Ref<Button> _buyButton;
  Ref<Text> _buyButtonText;
  Ref<SceneObject> _chestDummy;
};

}  // namespace game::store
