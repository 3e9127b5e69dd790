#pragma once

#include "game/prelude.h"
#include "game/profile/advertising/i_ads_network.h"

namespace game::ui {
enum class TypeDialog;
}

namespace game::profile {

// The one way to show an advertisement. It runs rewarded ones for the features that pay with them, and decides when an
// interstitial may interrupt the player. Results arrive in a later frame; when no advertisement is ready, or it fails
// to show, no callback is ever called.
class AdvertisingManager : public Object {
 public:
  AdvertisingManager();

  Event<> OnChangeVisibleBanner;

  void OnUpdate();
  void OnGameFocus(bool hasFocus);

  // ---- Rewarded advertisements. `onClosedAd` runs first and tells whether the reward was earned; `onComplete` runs
  // only when it was. `placement` names the occasion in the revenue reports.

  bool IsRewardedAdReady() const;
  void ShowRewardedAd(Action onComplete, const std::string& placement, Callback<bool> onClosedAd = {});

  // ---- Interstitials

  bool IsInterstitialAdReady() const;
  // Whether the player has come far enough, and has been left in peace for long enough.
  bool IsInterstitialAvailable() const;
  // Shows one if it is available and the player has never paid. `onClosedAd` is not used.
  void TryShowInterstitialAd(Action onComplete, const std::string& placement, Callback<bool> onClosedAd = {});
  void ShowInterstitialAd(Action onComplete, const std::string& placement, Callback<bool> onClosedAd = {});

  // Seconds between the last interstitial and the advertisement before it.
  float LastTimerInterstitial() const { return _lastTimerInterstitial; }
  void ResetTimerInterstitial() { _timerInterstitial = 0; }
  void UpdateTimerInterstitial();

  // ---- Banners, which the game never asks for

  bool IsBannerAdReady() const;
  bool IsBannerShownNow() const;
  bool IsWaitShowBanner() const { return _waitShowBanner; }
  // As soon as one is ready and no dialog is open.
  void ShowBanner();
  void HideBanner();
  void TryHideBanner();
  Vec2 GetSizeBanner() const;

  void SetUserConsent(bool value);
  Ref<IAdsNetwork> GetAdsNetworkByType(TypeAdsNetwork type) const;

 private:
  // The first network that answers yes.
  Ref<IAdsNetwork> FindNetwork(bool (IAdsNetwork::*question)() const) const;
  void BeginAd(Action onComplete, const std::string& placement, Callback<bool> onClosedAd);
  void TryRewardAfterShownAds(bool needReward);
  void OnClickCloseButton(ui::TypeDialog typeDialog);
  void CheckNeedShowBanner();

  std::vector<std::unique_ptr<IAdsNetwork>> _adsNetworks;
  std::string _placement;
  Callback<bool> _onClosedAd;
  Action _onComplete;
  bool _needShowBannerAd = false;
  bool _waitShowBanner = false;
  // Seconds since the last full-screen advertisement.
  float _timerInterstitial = 0;
  float _lastTimerInterstitial = 0;
  // When the focus was last lost.
  int64_t _lastTimeStamp = 0;
};

}  // namespace game::profile
