#pragma once

#include "game/events/battle_pass/battle_pass.h"
#include "game/ui/dialogs/dialog.h"

namespace engine {
class SortingGroup;
class Text;
}  // namespace engine
namespace game::events {
class OfferSettings;
}

namespace game::events {

// What the dialogs of a season share: the pass, the banner that fades in and out with them, and the sale of the golden
// pass.
class BattlePassDialog : public ui::Dialog {
 public:
  static void Describe(Fields<BattlePassDialog>& fields);

  bool Hide(bool needRemove) override;

 protected:
  void InitSeason(Ref<BattlePass> battlePass);
  // Puts the price on the button, and listens to it. Without an offer in the catalogue the button stays dead.
  void InitBuyButton(Ref<ui::AnimatedButton> button);
  void BuyGoldenPass(Action onComplete);
  // The season draws a chair and a table in front of its banner.
  bool HasFurniture() const { return _chairCanvas && _tableCanvas; }
  // Once, as the dialog starts to go.
  virtual void WhenHiding() {}

  Ref<BattlePass> _battlePass;

 private:
  void FadeBanner(float alpha);

  Ref<SortingGroup> _bannerSortingGroup;
  Ref<Canvas> _chairCanvas;
  Ref<Canvas> _tableCanvas;
  Ref<OfferSettings> _offerSettings;
  Tween _alphaBannerLtd;
};

}  // namespace game::events
