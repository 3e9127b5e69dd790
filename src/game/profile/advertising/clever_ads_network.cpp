/*
 * Turns the platform service's events into the callbacks that the advertising manager waits for.
 * Request stores the callback and the show methods set a mark; the next OnUpdate starts the
 * advertisement, events mark its completion and closing, and CheckNeedGiveReward then calls back.
 * Placement and type are kept for the impression event, which needs them to attribute the revenue.
 * Both full-screen kinds share the callback and the progress flag, while banners go past all this
 * and are shown or hidden at once.
 */
#include "game/profile/advertising/clever_ads_network.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/links.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::profile {
namespace {

using platform::AdEvent;
using platform::AdKind;

constexpr float kBannerHeightDp = 50;
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
constexpr const char* kBanner = "banner";
constexpr const char* kNoBannerView = "Not found BannerAdObject.Instance";

platform::Advertising& Service() {
  return platform::Get().advertising;
}

void LogMessage(std::string_view message) {
  LogInfo("<color=green>[CleverAdsNetwork]</color>={}", message);
}

void LogFailure(std::string_view message) {
  LogInfo("<color=red>[CleverAdsNetwork]</color>={}", message);
}

// Banners never get here, because OnAdEvent turns them away first; that is why whatever is not
// rewarded can be called an interstitial.
void LogEvent(const AdEvent& event) {
  const bool isRewarded = event.kind == AdKind::Rewarded;
  const std::string kind = isRewarded ? "Rewarded" : "Interstitial";
  const std::string advertisement = isRewarded ? "Rewarded ad" : "Interstitial";
  switch (event.type) {
    case AdEvent::Type::Loaded:
      return LogMessage(kind + " loaded");
    case AdEvent::Type::FailedToLoad:
      return LogFailure(kind + " failed to load: " + event.error);
    case AdEvent::Type::Opening:
      return LogMessage(fmt::format("{} {}", isRewarded ? "Rewarded ad" : "Interstitial Ad", event.revenue));
    case AdEvent::Type::FailedToShow:
      return LogFailure(event.error);
    case AdEvent::Type::Clicked:
      return LogMessage(advertisement + " clicked");
    case AdEvent::Type::Completed:
      return LogMessage("The user earned the reward.");
    case AdEvent::Type::Closed:
      return LogMessage(advertisement + " closed");
    case AdEvent::Type::Impression:
      return;
  }
}

}  // namespace

CleverAdsNetwork::CleverAdsNetwork() {
  SetTypeAdsNetwork(TypeAdsNetwork::Clever);
  LogMessage("Start initialization");
  const Action onInitialized{this, [this] {
                               // Until this is set, IsReady answers no for both full-screen kinds
                               // and OnUpdate does nothing.
                               _wasInitialized = true;
                               LogMessage("initialization complete");
                             }};
  Service().Initialize({.privacyPolicyUrl = shell::Links::PrivacyPolicy(), .allowInterstitialInPlaceOfRewarded = true},
                       onInitialized, {this, &CleverAdsNetwork::OnAdEvent});
}

void CleverAdsNetwork::OnUpdate() {
  if (!_wasInitialized) return;
  CheckNeedShowAd();
  CheckNeedGiveReward();
}

bool CleverAdsNetwork::IsReady(AdKind kind) const {
  // While one full-screen advertisement runs, neither kind is ready, so a request made meanwhile
  // is refused and cannot replace the callback of the running one.
  return _wasInitialized && !_isFullscreenAdInProgress && Service().IsReady(kind);
}

void CleverAdsNetwork::ShowInterstitialAd(Callback<bool> onClosedAd, const std::string& placement) {
  if (Request(AdKind::Interstitial, std::move(onClosedAd), placement)) _needShowInterstitialAd = true;
}

void CleverAdsNetwork::ShowRewardedAd(Callback<bool> onClosedAd, const std::string& placement) {
  if (Request(AdKind::Rewarded, std::move(onClosedAd), placement)) _needShowRewardedAd = true;
}

bool CleverAdsNetwork::Request(AdKind kind, Callback<bool> onClosedAd, const std::string& placement) {
  if (!IsReady(kind)) {
    LogFailure("Assert!");
    return false;
  }
  _placement = placement;
  _typeAdvertising = kind == AdKind::Rewarded ? kRewarded : kInterstitial;
  _onClosedAd = std::move(onClosedAd);
  return true;
}

void CleverAdsNetwork::CheckNeedShowAd() {
  // The service is asked again, since it may have changed its answer after the request. The mark
  // is taken down either way: a request that can no longer be met is dropped without calling back.
  // If both marks are set, starting the interstitial makes the rewarded kind unready, so the two
  // do not start together.
  if (std::exchange(_needShowInterstitialAd, false) && IsInterstitialAdReady()) {
    LogMessage("Start show interstitial Ad");
    _wasClosedInterstitialAd = false;
    ShowFullscreenAd(AdKind::Interstitial);
  }
  if (std::exchange(_needShowRewardedAd, false) && IsRewardedAdReady()) {
    LogMessage("Start show reward Ad");
    _wasClosedRewardedAd = false;
    ShowFullscreenAd(AdKind::Rewarded);
  }
}

void CleverAdsNetwork::CheckNeedGiveReward() {
  if (std::exchange(_wasClosedRewardedAd, false)) {
    // The callback leaves its field before it runs, so it may store a new one by asking for the
    // next advertisement. The completion mark is used up as well, or it would count for the
    // following one. Closed alone gives false; Completed and Closed, in either order before this
    // update, give true.
    std::exchange(_onClosedAd, {})(std::exchange(_wasAdRewardedComplete, false));
  }
  if (std::exchange(_wasClosedInterstitialAd, false)) std::exchange(_onClosedAd, {})(true);
}

void CleverAdsNetwork::ShowFullscreenAd(AdKind kind) {
  // Raised before the service is called, because RestoreSleepTimeout lets the screen sleep only
  // while this flag is set. That holds for a throw from Show as well as for events that arrive
  // during the call.
  _isFullscreenAdInProgress = true;
  try {
    SetAdScreenAwake(true);
    Service().Show(kind);
  } catch (...) {
    RestoreSleepTimeout();
    throw;
  }
}

void CleverAdsNetwork::RestoreSleepTimeout() {
  // Clearing the flag makes this act once per advertisement: if FailedToShow were followed by
  // Closed, the second call would do nothing.
  if (std::exchange(_isFullscreenAdInProgress, false)) SetAdScreenAwake(false);
}

void CleverAdsNetwork::SetAdScreenAwake(bool enabled) {
  platform::Get().host.SetKeepScreenAwake(enabled);
}

void CleverAdsNetwork::OnAdEvent(const AdEvent& event) {
  // Comes before the banner test, since banner impressions bring revenue too and would otherwise
  // be lost.
  if (event.type == AdEvent::Type::Impression) return HandleAdImpression(event);
  if (event.kind == AdKind::Banner) return;

  LogEvent(event);
  if (event.type == AdEvent::Type::Completed) _wasAdRewardedComplete = true;
  // Frees the way for the next request but sets no closing mark, so the callback stays uncalled.
  if (event.type == AdEvent::Type::FailedToShow) RestoreSleepTimeout();
  if (event.type == AdEvent::Type::Closed) {
    RestoreSleepTimeout();
    (event.kind == AdKind::Rewarded ? _wasClosedRewardedAd : _wasClosedInterstitialAd) = true;
  }
}

void CleverAdsNetwork::HandleAdImpression(const AdEvent& event) {
  const auto revenue = static_cast<float>(event.revenue);
  // Returns early so that a banner's impression does not clear the placement and type of a
  // full-screen advertisement still in progress.
  if (event.kind == AdKind::Banner) return App().OnUserAdRevenue(revenue, kBanner, kBanner);

  App().OnUserAdRevenue(revenue, _placement, _typeAdvertising);
  if (_typeAdvertising == kInterstitial) {
    // The manager saved this pause when it asked for the interstitial; its running timer has been
    // reset since then.
    Analytics().CustomEvent("timer_interstitial", "time", App().AdvertisingManager().LastTimerInterstitial());
  }
  _placement.clear();
  _typeAdvertising.clear();
}

Vec2 CleverAdsNetwork::GetSizeBanner() const {
  const float height = shell::CommonFunctions::ConvertDpToPixel(kBannerHeightDp);
  shell::Log::Message("dpi {}", platform::Get().device.dpi);
  shell::Log::Message("banner height {}", height);
  shell::Log::Message("Bottom safe area height {}", 0);
  return {Screen::Width(), height};
}

void CleverAdsNetwork::ShowBanner(Action onShown) {
  // This flag tells that a banner was asked for, the next one whether the service has a view for
  // it. Without a view, onShown is not run and HideBanner only logs.
  _bannerShowNow = true;
  _hasBannerView = Service().ShowBanner();
  _hasBannerView ? onShown() : LogFailure(kNoBannerView);
}

void CleverAdsNetwork::HideBanner() {
  _bannerShowNow = false;
  _hasBannerView ? Service().HideBanner() : LogFailure(kNoBannerView);
}

void CleverAdsNetwork::SetUserConsent(bool value) {
  LogMessage(fmt::format("consent status={}", value ? "True" : "False"));
}

}  // namespace game::profile
