#pragma once

#include "game/prelude.h"

namespace game::devtools {

// A pixel of the pointer's desktop; y grows downwards.
struct MousePoint {
  int X = 0;
  int Y = 0;
};

enum class MouseEventFlags { LeftDown = 2, LeftUp = 4 };

// The bot's hand. Gestures are queued, and played over several frames on a virtual pointer whose events take the same
// path as the mouse's; meanwhile the mouse is shut out. A gesture is dropped without a word when no bot runs, or when
// it would leave the game's view.
namespace InputModule {

// Where the game's view lies on the virtual desktop, whatever the shape of the window. The bot's template names the
// same corners.
inline constexpr Rect kGameView{{100, 100}, {1180, 2148}};

// These take world positions.
void MouseLeftClick(Vec2 globalPosition);
void MouseLeftDoubleClick(Vec2 globalPosition);
void MouseDrag(Vec2 startPosition, Vec2 endPosition);

// Abandons every gesture, and lets go of the button.
void CancelInput();
bool IsBusy();

MousePoint GetCursorPosition();
void SetCursorPos(int x, int y);
void MouseEvent(MouseEventFlags value);

// Both go by the bot's corners.
Vec2 ConvertPosition(Vec2 position);
bool IsMousePointOnGameScreen(float x, float y);

}  // namespace InputModule
}  // namespace game::devtools
