#pragma once

#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Text;
}
namespace game::events {
class EventOfferSettings;
}

namespace game::store {

class EventsContainer;
class OfferData;
class StoreDialog;

// The base of the page of a special offer. Its body is switched off while it is scrolled out of sight, and once the
// offer's time is up it wears a marker and notes that the player has seen it.
class EventItem : public ui::Interactable {
 public:
  static void Describe(Fields<EventItem>& fields);

  virtual void Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer);
  const store::OfferData& OfferData() const { return *_offerData; }
  Ref<StoreDialog> Store() const;
  bool IsEnable() const { return _isEnable; }
  bool IsOpen() const { return _isOpen; }

  void CheckVisible();
  // The player has turned to this page.
  virtual void OnOpen();

 protected:
  void Tick() override;
  // What the page's timer shows, if it has one.
  virtual double RemainingTime() const;
  // An sku without such an entry in the catalogue is an assertion.
  static Ref<events::EventOfferSettings> FindSettings(std::string_view sku);
  // Once that is paid for, withdraws the offer, even if the page has gone, and runs `handOver`.
  void Sell(const events::EventOfferSettings& settings, Action handOver);
  // Flies a chest from that place into the reward dialog.
  static void OpenStoreRewardDialog(Ref<SceneObject> from, const events::EventOfferSettings& settings);

  std::shared_ptr<store::OfferData> _offerData;

 private:
  void EnableItem();
  void DisableItem();
  void UpdateRemainingTime();
  void UpdateLastChance();
  void CreateLastChanceObject();
  void TryMarkShownAfterLastChance();

  Ref<SceneObject> _root;
  Ref<SceneObject> _lastChanceDummy;
  Ref<Text> _remainingTimeText;

  Ref<EventsContainer> _eventsContainer;
  bool _isLastChance = false;
  bool _isEnable = true;
  bool _isOpen = false;
};

}  // namespace game::store
