#include "platform/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"

namespace platform::desktop {
namespace {

constexpr int kShareOfDisplayPercent = 90;
constexpr int kFallbackHeight = 960;
constexpr WindowSize kSmallestSize = {135, 240};
constexpr int kStencilBits = 8;

WindowSize DefaultSize() {
  SDL_Rect display{};
  const int height =
      SDL_GetDisplayUsableBounds(0, &display) == 0 ? display.h * kShareOfDisplayPercent / 100 : kFallbackHeight;
  return {height * 9 / 16, height};
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsUnaskedOffscreenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(std::optional<WindowSize> size, const std::string& icon) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Fennimark");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Through EGL a missing driver is an error that we can report; through GLX it ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
  if (IsUnaskedOffscreenDriver()) {
    SDL_SetError("no display was found");
    Fail("cannot open a window");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

  const auto [width, height] = size.value_or(DefaultSize());
  _window = SDL_CreateWindow("Fennimark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("OpenGL ES 3 is not available");

  // Set up before it shows: on X11 a new minimum size also moves the window back to where it was made, which would
  // undo a move that the player or the desktop made in the meantime.
  SDL_SetWindowMinimumSize(_window, kSmallestSize.width, kSmallestSize.height);
  if (!icon.empty()) SetIcon(icon);
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(_window);
}

void Window::SetIcon(const std::string& icon) {
  const std::optional<engine::Bitmap> picture = engine::Bitmap::Load(icon);
  if (!picture) return engine::LogWarning("The window has no icon of its own: {} cannot be read", icon);
  // The surface only borrows the pixels, and SDL copies them into the window's property.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<engine::Bitmap::Pixel*>(picture->Data()), picture->Width(), picture->Height(), 32,
      picture->Width() * static_cast<int>(sizeof(engine::Bitmap::Pixel)), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return engine::LogWarning("The window has no icon of its own: {}", SDL_GetError());
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

Window::~Window() {
  Close();
}

void Window::SetTargetFrameRate(int framesPerSecond) {
  _targetFrameRate = std::max(framesPerSecond, 1);
}

void Window::SetKeepScreenAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::OpenUrl(const std::string& url) {
  // The desktop's opener would just as readily start a local program.
  const bool isLocalPage = url.starts_with("file:///") && url.ends_with(".html") && url.find_first_of("?#") == url.npos;
  if (!isLocalPage && !url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    engine::LogWarning("Not a web or mail address: {}", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    engine::LogWarning("Cannot open a link: {}", SDL_GetError());
  }
}

void Window::CopyToClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

WindowSize Window::SizeInPixels() const {
  WindowSize size;
  SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

engine::Vec2 Window::PointToPixel(int x, int y) const {
  int widthInPoints = 0;
  SDL_GetWindowSize(_window, &widthInPoints, nullptr);
  const float scale = static_cast<float>(SizeInPixels().width) / static_cast<float>(std::max(widthInPoints, 1));
  return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

std::optional<float> Window::Dpi() const {
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) != 0) return std::nullopt;
  return dpi;
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
}

void Window::Fail(const char* what) {
  const std::string message = fmt::format("{}: {}", what, SDL_GetError());
  Close();
  throw std::runtime_error(message);
}

void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

}  // namespace platform::desktop
