/*
 * Brings up SDL video on its offscreen driver, then a hidden window with an OpenGL ES 3 context.
 * Close takes them down in reverse, for the destructor and for a constructor that fails halfway.
 */
#include "engine/render/offscreen_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

OffscreenContext::OffscreenContext() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Override priority wins even over an SDL_VIDEODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no offscreen video driver: ") + SDL_GetError());
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The window only carries the context; screenshots have render targets of their own.
  _window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied before Close, whose SDL calls may replace the error text. The destructor does not run
    // when a constructor throws.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("no OpenGL ES 3 context: " + reason);
  }
}

OffscreenContext::~OffscreenContext() {
  Close();
}

void OffscreenContext::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
