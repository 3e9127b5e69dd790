#pragma once

#include <string>

#include "engine/core/callback.h"

namespace platform {

enum class AdKind { Interstitial, Rewarded, Banner };

// Something that happened to an advertisement. One that is watched to its end reports Opening, Impression, Completed
// (rewarded ones only) and Closed; one that cannot start reports FailedToShow and nothing else.
struct AdEvent {
  enum class Type { Loaded, FailedToLoad, Opening, FailedToShow, Impression, Clicked, Completed, Closed };

  AdKind kind = AdKind::Interstitial;
  Type type = Type::Loaded;
  // Of a failure.
  std::string error;
  // Of an impression, in US dollars.
  double revenue = 0;
};

// The advertising mediation service. It never calls back from inside one of its operations.
class Advertising {
 public:
  struct Options {
    std::string privacyPolicyUrl;
    bool allowInterstitialInPlaceOfRewarded = false;
  };

  virtual ~Advertising() = default;

  // Starts the service, with its own consent flow. Starting it again replaces the listener.
  virtual void Initialize(const Options& options, engine::Action onInitialized,
                          engine::Callback<const AdEvent&> listener) = 0;

  virtual bool IsReady(AdKind kind) const = 0;
  // Starts a full-screen advertisement.
  virtual void Show(AdKind kind) = 0;

  // Shows a standard banner at the bottom centre of the screen. False when the service has no banner view.
  virtual bool ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace platform
