#pragma once

#include <memory>
#include <vector>

#include "platform/web.h"

namespace platform::desktop {

// Real HTTP(S) through libcurl's multi interface, moved along a little in each frame.
class CurlWeb final : public Web {
 public:
  explicit CurlWeb(bool enabled);
  ~CurlWeb() override;

  bool IsEnabled() const override { return _multi != nullptr; }
  void Send(WebRequest request, engine::Callback<const WebResponse&> onDone) override;

  // Moves the transfers along and answers those that have ended. Never waits.
  void Poll();
  bool IsBusy() const { return !_transfers.empty(); }
  // Gives the transfers a moment to end, at quit. Nobody is answered.
  void Drain(double seconds);

 private:
  struct Transfer;

  std::vector<std::unique_ptr<Transfer>> TakeEnded();

  void* _multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform::desktop
