#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/frame_loop.h"

namespace {

using engine::Key;
using platform::desktop::KeyOf;

SDL_Keysym Pressed(SDL_Scancode place, SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE) {
  return {.scancode = place, .sym = symbol, .mod = modifiers, .unused = 0};
}

TEST(Keys, CtrlASelectsAllOnLatinLayoutsAndOnThoseWithoutLatinLetters) {
  constexpr SDL_Keycode kCyrillicEf = 0x444;  // what a Russian layout gives in the A's place
  struct Case {
    SDL_Keysym keysym;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {Pressed(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), Key::SelectAll},
      {Pressed(SDL_SCANCODE_A, SDLK_a, KMOD_LGUI), Key::SelectAll},
      {Pressed(SDL_SCANCODE_A, kCyrillicEf, KMOD_RCTRL), Key::SelectAll},
      // French layouts have the A where others have the Q, and the Q where others have the A.
      {Pressed(SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL), Key::SelectAll},
      {Pressed(SDL_SCANCODE_A, SDLK_q, KMOD_LCTRL), std::nullopt},
      {Pressed(SDL_SCANCODE_A, SDLK_a), std::nullopt},
      {Pressed(SDL_SCANCODE_A, kCyrillicEf), std::nullopt},
      {Pressed(SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL), Key::Home},
  };
  for (const Case& keyCase : cases) {
    EXPECT_EQ(KeyOf(keyCase.keysym), keyCase.key) << "scancode " << keyCase.keysym.scancode << ", symbol "
                                                  << keyCase.keysym.sym << ", modifiers " << keyCase.keysym.mod;
  }
}

}  // namespace
