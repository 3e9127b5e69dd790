#pragma once

#include "game/profile/advertising/i_ads_network.h"

namespace game::profile {

// A network that never has an advertisement, for working without the mediation service. The game does not register it.
class EditModeAdsNetwork final : public IAdsNetwork {
 public:
  EditModeAdsNetwork() { SetTypeAdsNetwork(TypeAdsNetwork::EditMode); }

  void OnUpdate() override {}
  void OnApplicationFocus(bool /*hasFocus*/) override {}

  bool IsInterstitialAdReady() const override { return false; }
  bool IsRewardedAdReady() const override { return false; }
  void ShowInterstitialAd(Callback<bool> onClosedAd, const std::string& /*placement*/) override { onClosedAd(false); }
  void ShowRewardedAd(Callback<bool> onClosedAd, const std::string& /*placement*/) override { onClosedAd(false); }

  Vec2 GetSizeBanner() const override { return kZero; }
  bool IsBannerAdReady() const override { return false; }
  bool IsBannerShowNow() const override { return false; }
  void ShowBanner(Action onShown) override { onShown(); }
  void HideBanner() override {}

  void SetUserConsent(bool /*value*/) override {}
};

}  // namespace game::profile
