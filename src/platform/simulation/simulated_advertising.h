#pragma once

#include "platform/advertising.h"
#include "platform/config.h"
#include "platform/simulation/prompter.h"

namespace platform::simulation {

// Shows a notice in place of each advertisement, which the player can finish or skip. It earns nothing.
class SimulatedAdvertising final : public Advertising {
 public:
  SimulatedAdvertising(Prompter& prompter, const SimulatedFailures& fail) : _prompter(prompter), _fail(fail) {}

  void Initialize(const Options& options, engine::Action onInitialized,
                  engine::Callback<const AdEvent&> listener) override;
  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind) override;
  bool ShowBanner() override { return !_fail.adLoad; }
  void HideBanner() override {}

 private:
  void Report(AdEvent event);
  void ReportLoad(AdKind kind);
  void Close(AdKind kind, bool finished);

  Prompter& _prompter;
  const SimulatedFailures& _fail;
  engine::Callback<const AdEvent&> _listener;
  bool _initialized = false;
  bool _showing = false;
};

}  // namespace platform::simulation
