#pragma once

#include "game/prelude.h"

namespace game::profile {

NAMED_ENUM(TypeAdsNetwork, None, EditMode, Yandex, Clever);

// One source of advertisements. It calls `onClosedAd` once, after the advertisement has closed: with true for any
// interstitial, and for a rewarded one that was watched to its end. When it fails to show one, it calls nothing.
class IAdsNetwork : public Object {
 public:
  profile::TypeAdsNetwork TypeAdsNetwork() const { return _type; }
  void SetTypeAdsNetwork(profile::TypeAdsNetwork type) { _type = type; }
  // The highest is asked first.
  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }

  virtual void OnUpdate() = 0;
  virtual void OnApplicationFocus(bool hasFocus) = 0;

  virtual bool IsInterstitialAdReady() const = 0;
  virtual bool IsRewardedAdReady() const = 0;
  virtual void ShowInterstitialAd(Callback<bool> onClosedAd, const std::string& placement) = 0;
  virtual void ShowRewardedAd(Callback<bool> onClosedAd, const std::string& placement) = 0;

  // In pixels.
  virtual Vec2 GetSizeBanner() const = 0;
  virtual bool IsBannerAdReady() const = 0;
  virtual bool IsBannerShowNow() const = 0;
  virtual void ShowBanner(Action onShown) = 0;
  virtual void HideBanner() = 0;

  virtual void SetUserConsent(bool value) = 0;

 private:
  profile::TypeAdsNetwork _type = profile::TypeAdsNetwork::None;
  int _priority = 0;
};

}  // namespace game::profile
