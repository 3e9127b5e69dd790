/*
 * Chooses a network for each advertisement, keeps the caller's callbacks while it runs, and paces
 * interstitials with a timer. A request takes the first ready network, stores callbacks and
 * placement through BeginAd, and hands over TryRewardAfterShownAds, which settles them when the
 * network reports back. Rewarded advertisements and interstitials share these fields, so they hold
 * one request at a time. OnUpdate must keep running: it drives the networks, retries a waiting
 * banner and advances the timer. Closing a dialog is what sets off an interstitial from within.
 */
#include "game/profile/advertising/advertising_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/profile/advertising/clever_ads_network.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/store/offers/offers.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::profile {
namespace {

constexpr int kFirstInterstitialLevel = 205;
constexpr float kSecondsBetweenInterstitials = 180;
// A player who returns after longer than this is not greeted with an advertisement.
constexpr int64_t kLongAbsenceMilliseconds = 300'000;

// Closing one of these dialogs never brings up an interstitial. A type that is not listed, such as
// one newly added to the enum, allows it.
bool IsFreeOfInterstitials(ui::TypeDialog type) {
  using enum ui::TypeDialog;
  // clang-format off
  constexpr ui::TypeDialog kFree[] = {
      Cheater, ItemInfo, BuyEnergy, Storage, Casket, DailyRewards, ChestReward, Tutorial, DailyTasksEnd, Exit,
      CloudSave, KnightsTournamentState, KnightsTournamentReward, TournamentConnectError, BannerWarning,
      SummerHarvestInfo, MergeActivitiesNotMerge,
      ChristmasGoldenPass, ChristmasAvailableReward, ChristmasGoldenPassOffer,
      EasterPreparationsGoldenPass, EasterPreparationsAvailableReward, EasterPreparationsGoldenPassOffer,
      FoolsKingGoldenPass, FoolsKingAvailableReward, FoolsKingGoldenPassOffer,
      NewMoonGoldenPass, NewMoonAvailableReward, NewMoonGoldenPassOffer,
      HalloweenGoldenPass, HalloweenAvailableReward, HalloweenGoldenPassOffer};
  // clang-format on
  return std::ranges::count(kFree, type) > 0;
}

}  // namespace

AdvertisingManager::AdvertisingManager() {
  _adsNetworks.push_back(std::make_unique<CleverAdsNetwork>());
  // FindNetwork asks in this order. It is settled once, so a priority changed later has no effect
  // here; equal priorities keep the order in which the networks were added.
  std::ranges::stable_sort(_adsNetworks, std::greater(), &IAdsNetwork::Priority);
  Dialogs().OnClickCloseButton.Add({this, &AdvertisingManager::OnClickCloseButton});
}

void AdvertisingManager::OnUpdate() {
  for (const auto& network : _adsNetworks) network->OnUpdate();
  CheckNeedShowBanner();
  UpdateTimerInterstitial();
}

void AdvertisingManager::OnGameFocus(bool hasFocus) {
  for (const auto& network : _adsNetworks) network->OnApplicationFocus(hasFocus);
  const int64_t now = TimedDocument::GetTimeStamp();
  // On losing focus the difference becomes zero, so only a return can pass the limit. An absence
  // of 400 seconds (400,000 against 300,000) restarts the wait for an interstitial; one of 60
  // seconds leaves the timer as it was.
  if (!hasFocus) _lastTimeStamp = now;
  if (now - _lastTimeStamp > kLongAbsenceMilliseconds) ResetTimerInterstitial();
}

Ref<IAdsNetwork> AdvertisingManager::FindNetwork(bool (IAdsNetwork::*question)() const) const {
  // The question is a member function such as IsRewardedAdReady, put to one network after another.
  // The result is null when none says yes, and callers rely on that to give up or answer false.
  const auto found = std::ranges::find_if(_adsNetworks, question);
  return found != _adsNetworks.end() ? found->get() : nullptr;
}

void AdvertisingManager::BeginAd(Action onComplete, const std::string& placement, Callback<bool> onClosedAd) {
  _placement = placement;
  _onClosedAd = std::move(onClosedAd);
  _onComplete = std::move(onComplete);
  // Rewarded advertisements pass through here too, so watching one also puts off the next
  // interstitial.
  ResetTimerInterstitial();
}

void AdvertisingManager::TryRewardAfterShownAds(bool needReward) {
  _placement.clear();
  // Each callback is moved out of its field before it runs. If onClosedAd starts another
  // advertisement, the callbacks stored for that one survive, and the onComplete called below is
  // still the one of the advertisement that has just closed.
  const Action onComplete = std::exchange(_onComplete, {});
  std::exchange(_onClosedAd, {})(needReward);
  if (needReward) onComplete();
}

bool AdvertisingManager::IsRewardedAdReady() const {
  return static_cast<bool>(FindNetwork(&IAdsNetwork::IsRewardedAdReady));
}

void AdvertisingManager::ShowRewardedAd(Action onComplete, const std::string& placement, Callback<bool> onClosedAd) {
  const Ref<IAdsNetwork> network = FindNetwork(&IAdsNetwork::IsRewardedAdReady);
  if (!network) return;
  // Everything is stored before the network is called, so one that answers from inside the call,
  // as EditModeAdsNetwork does, would find the callbacks in place.
  BeginAd(std::move(onComplete), placement, std::move(onClosedAd));
  network->ShowRewardedAd({this, &AdvertisingManager::TryRewardAfterShownAds}, _placement);
}

bool AdvertisingManager::IsInterstitialAdReady() const {
  return static_cast<bool>(FindNetwork(&IAdsNetwork::IsInterstitialAdReady));
}

bool AdvertisingManager::IsInterstitialAvailable() const {
  // Both limits are inclusive: level 205 with 180 seconds on the timer passes, while level 204 or
  // 179 seconds does not.
  return Player().userLevel >= kFirstInterstitialLevel && _timerInterstitial >= kSecondsBetweenInterstitials;
}

void AdvertisingManager::TryShowInterstitialAd(Action onComplete, const std::string& placement,
                                               Callback<bool> /*onClosedAd*/) {
  if (!IsInterstitialAvailable() || !IsInterstitialAdReady() || Player().IsPayer()) return;
  // Holds its own copy of onComplete, because it runs after this method has returned. The offers
  // are told last, once the caller's action is done.
  const auto finish = [onComplete] {
    onComplete();
    Player().Offers().OnShowInterstitialAd();
  };
  ShowInterstitialAd(Unowned(finish), placement);
}

void AdvertisingManager::ShowInterstitialAd(Action onComplete, const std::string& placement,
                                            Callback<bool> onClosedAd) {
  const Ref<IAdsNetwork> network = FindNetwork(&IAdsNetwork::IsInterstitialAdReady);
  if (!network) return;
  // Must come before BeginAd, which sets the timer to zero. After a pause of 240 seconds,
  // LastTimerInterstitial gives 240 while the timer starts again from 0.
  _lastTimerInterstitial = _timerInterstitial;
  BeginAd(std::move(onComplete), placement, std::move(onClosedAd));
  network->ShowInterstitialAd({this, &AdvertisingManager::TryRewardAfterShownAds}, _placement);
  Player().AddDeltaToFlag("count_show_interstitial", 1);
}

void AdvertisingManager::UpdateTimerInterstitial() {
  _timerInterstitial += Time::Delta();
}

void AdvertisingManager::OnClickCloseButton(ui::TypeDialog typeDialog) {
  if (!IsFreeOfInterstitials(typeDialog)) TryShowInterstitialAd({}, "interstitial_after_" + EnumName(typeDialog));
}

bool AdvertisingManager::IsBannerAdReady() const {
  return static_cast<bool>(FindNetwork(&IAdsNetwork::IsBannerAdReady));
}

bool AdvertisingManager::IsBannerShownNow() const {
  return static_cast<bool>(FindNetwork(&IAdsNetwork::IsBannerShowNow));
}

void AdvertisingManager::ShowBanner() {
  // While no network is ready or a dialog is open, the request is only remembered, and
  // CheckNeedShowBanner repeats it at each update until it goes through.
  _needShowBannerAd = !IsBannerAdReady() || Dialogs().IsAnyDialogOpen();
  if (_needShowBannerAd) return;
  // Set before the network is called, because CleverAdsNetwork can run onShown inside ShowBanner,
  // and the flag must then end up false.
  _waitShowBanner = true;
  const auto onShown = [this] {
    _waitShowBanner = false;
    OnChangeVisibleBanner.Raise();
  };
  FindNetwork(&IAdsNetwork::IsBannerAdReady)->ShowBanner({this, onShown});
}

void AdvertisingManager::CheckNeedShowBanner() {
  if (_needShowBannerAd) ShowBanner();
}

void AdvertisingManager::HideBanner() {
  // A waiting request is withdrawn too, or a later update would bring the banner back.
  _needShowBannerAd = false;
  for (const auto& network : _adsNetworks) network->HideBanner();
  OnChangeVisibleBanner.Raise();
}

void AdvertisingManager::TryHideBanner() {
  _needShowBannerAd = false;
  // With no banner on screen, the networks are left alone and no event is raised.
  if (IsBannerShownNow()) HideBanner();
}

// Meant for the time when a banner is shown; at other times it asserts and returns zero.
Vec2 AdvertisingManager::GetSizeBanner() const {
  if (const Ref<IAdsNetwork> network = FindNetwork(&IAdsNetwork::IsBannerShowNow)) return network->GetSizeBanner();
  shell::Log::Assert("[AdvertisingManager]=Assert!");
  return kZero;
}

void AdvertisingManager::SetUserConsent(bool value) {
  for (const auto& network : _adsNetworks) network->SetUserConsent(value);
}

Ref<IAdsNetwork> AdvertisingManager::GetAdsNetworkByType(TypeAdsNetwork type) const {
  const auto found = std::ranges::find(_adsNetworks, type, &IAdsNetwork::TypeAdsNetwork);
  if (found != _adsNetworks.end()) return found->get();
  shell::Log::Assert("[AdvertisingManager]=no search {} network", EnumName(type));
  return nullptr;
}

}  // namespace game::profile
