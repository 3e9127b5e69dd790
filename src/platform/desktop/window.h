#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "platform/host.h"

struct SDL_Window;

namespace platform::desktop {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The game's resizable window with its OpenGL ES 3 context, and the desktop around it.
class Window final : public Host {
 public:
  // Without a size it takes a phone's shape, as tall as suits the display. Throws when there is no display or no GL.
  // The icon is a PNG file for the desktop to show the window by; without one it shows its own.
  explicit Window(std::optional<WindowSize> size, const std::string& icon = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  void SetRunInBackground(bool run) override { _runsInBackground = run; }
  void SetTargetFrameRate(int framesPerSecond) override;
  void SetKeepScreenAwake(bool awake) override;
  void OpenUrl(const std::string& url) override;
  void CopyToClipboard(const std::string& text) override;
  bool IsNetworkReachable() const override { return true; }

  bool RunsInBackground() const { return _runsInBackground; }
  int TargetFrameRate() const { return _targetFrameRate; }
  bool IsMinimized() const;

  WindowSize SizeInPixels() const;
  // Mouse events come in points, which are larger than pixels on a HiDPI display.
  engine::Vec2 PointToPixel(int x, int y) const;
  std::optional<float> Dpi() const;

  void Present();

 private:
  void SetIcon(const std::string& icon);
  [[noreturn]] void Fail(const char* what);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _runsInBackground = true;
  int _targetFrameRate = 60;
};

}  // namespace platform::desktop
