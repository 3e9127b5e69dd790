#pragma once

#include "game/profile/advertising/i_ads_network.h"
#include "platform/advertising.h"

namespace game::profile {

// The network over the platform's mediation service. The service's events come whenever it pleases, so they only set
// marks here, and the game hears of them in `OnUpdate`. One full-screen advertisement plays at a time, with the screen
// kept awake.
class CleverAdsNetwork final : public IAdsNetwork {
 public:
  // Starts the service.
  CleverAdsNetwork();

  void OnUpdate() override;
  void OnApplicationFocus(bool /*hasFocus*/) override {}

  bool IsInterstitialAdReady() const override { return IsReady(platform::AdKind::Interstitial); }
  bool IsRewardedAdReady() const override { return IsReady(platform::AdKind::Rewarded); }
  // The advertisement starts in the next update.
  void ShowInterstitialAd(Callback<bool> onClosedAd, const std::string& placement) override;
  void ShowRewardedAd(Callback<bool> onClosedAd, const std::string& placement) override;

  Vec2 GetSizeBanner() const override;
  bool IsBannerAdReady() const override { return true; }
  bool IsBannerShowNow() const override { return _bannerShowNow; }
  void ShowBanner(Action onShown) override;
  void HideBanner() override;

  // Only logged: the service asks for consent by itself.
  void SetUserConsent(bool value) override;

 private:
  bool IsReady(platform::AdKind kind) const;
  bool Request(platform::AdKind kind, Callback<bool> onClosedAd, const std::string& placement);
  void CheckNeedShowAd();
  void CheckNeedGiveReward();
  void ShowFullscreenAd(platform::AdKind kind);
  void RestoreSleepTimeout();
  void SetAdScreenAwake(bool enabled);

  void OnAdEvent(const platform::AdEvent& event);
  void HandleAdImpression(const platform::AdEvent& event);

  bool _wasInitialized = false;
  bool _isFullscreenAdInProgress = false;
  bool _wasAdRewardedComplete = false;
  bool _wasClosedRewardedAd = false;
  bool _wasClosedInterstitialAd = false;
  bool _needShowRewardedAd = false;
  bool _needShowInterstitialAd = false;
  bool _bannerShowNow = false;
  bool _hasBannerView = false;
  // Of the advertisement in progress, until its impression has been reported.
  std::string _placement;
  std::string _typeAdvertising;
  Callback<bool> _onClosedAd;
};

}  // namespace game::profile
