#pragma once

#include "engine/core/callback.h"

namespace platform {

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };

struct UpdateInfo {
  int errorCode = 0;
  UpdateAvailability availability = UpdateAvailability::NotAvailable;
  bool flexibleAllowed = false;
};

// The app store's in-app update service. Each request is answered in a later frame; error code 0 is success.
class Updates {
 public:
  virtual ~Updates() = default;

  virtual void RequestInfo(engine::Callback<const UpdateInfo&> onAnswer) = 0;
  // Asks the player, then downloads the new version in the background.
  virtual void StartFlexibleUpdate(engine::Callback<int> onDownloaded) = 0;
  // Installs what was downloaded.
  virtual void CompleteUpdate(engine::Callback<int> onDone) = 0;
};

}  // namespace platform
