/*
 * Answers billing and update requests with empty or fixed results, and ignores haptic taps. The
 * answers still go through `AnswerLater`, so a caller's callback runs in a later frame and its
 * flow carries on. None of these classes keeps any state.
 */
#pragma once

#include "platform/billing.h"
#include "platform/haptics.h"
#include "platform/later.h"
#include "platform/updates.h"

// The services that a desktop does not have, answering as they do on a phone that lacks them.
namespace platform::simulation {

class AbsentBilling final : public Billing {
 public:
  void Initialize(std::vector<ProductListing>, engine::Callback<const std::vector<Product>&> onDone) override {
    AnswerLater(onDone, std::vector<Product>());
  }
  void Buy(const std::string& sku, engine::Callback<const Purchase&> onDone) override {
    // Only the sku is filled in, to tell the caller which request this answers; the other fields,
    // the result among them, keep their defaults.
    AnswerLater(onDone, Purchase{.product = {.sku = sku}});
  }
};

class AbsentUpdates final : public Updates {
 public:
  void RequestInfo(engine::Callback<const UpdateInfo&> onAnswer) override { AnswerLater(onAnswer, UpdateInfo()); }
  void StartFlexibleUpdate(engine::Callback<int> onDownloaded) override { AnswerLater(onDownloaded, kNoUpdate); }
  void CompleteUpdate(engine::Callback<int> onDone) override { AnswerLater(onDone, kNoUpdate); }

 private:
  static constexpr int kNoUpdate = 1;
};

class AbsentHaptics final : public Haptics {
 public:
  void Play(HapticImpact) override {}
};

}  // namespace platform::simulation
