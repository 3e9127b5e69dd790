#pragma once

struct SDL_Window;

namespace engine {

// A current OpenGL ES 3 context that needs no display, for screenshots, tests and benchmarks. Make it before the
// Renderer and destroy it after. The constructor throws std::runtime_error when the machine has no such context.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
