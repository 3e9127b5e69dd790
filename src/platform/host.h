#pragma once

#include <string>

namespace platform {

// What the game may ask of the window and of the system around it. Quitting is `engine::Runtime::RequestQuit`.
class Host {
 public:
  virtual ~Host() = default;

  // Whether frames go on while the window has no focus.
  virtual void SetRunInBackground(bool run) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetKeepScreenAwake(bool awake) = 0;

  // Hands a web or mail address to the program that opens such addresses.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;

  virtual bool IsNetworkReachable() const = 0;
};

}  // namespace platform
