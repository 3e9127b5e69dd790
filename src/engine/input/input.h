#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"

namespace engine {

class SceneObject;

// Who moves the pointer: the mouse (or a test in its place), or a part of the game that plays by itself.
enum class PointerSource { Device, Virtual };

// The one pointer and the keys. What is injected takes effect at the start of the next frame, where it also goes to
// the objects concerned (see handlers.h); from then on it can be polled. A press and its release never fall into the
// same frame, however quick the click was, so polling misses neither.
class Input {
 public:
  // Injection. Positions are in world units.
  static void MovePointer(Vec2 position, PointerSource source = PointerSource::Device);
  static void PressPointer(PointerSource source = PointerSource::Device);
  static void ReleasePointer(PointerSource source = PointerSource::Device);
  // Ends a press without a click, as when the window loses focus.
  static void CancelPointer();
  // In notches; positive is away from the user.
  static void TurnWheel(float notches);
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void TypeText(std::string_view text);

  // Only the current source is listened to. Changing it cancels a press under way.
  static void SetPointerSource(PointerSource source);
  // For as long as the object exists, polling reports no press and no key. It is for a screen that is not the game's
  // and covers all of it, and so gets the per-object events anyway.
  static void HideFromPollingWhile(Ref<SceneObject> cover);
  // Whether something injected has yet to take effect.
  static bool HasPendingEvents();

  // The pointer, in world units and on the logical screen (from its bottom left corner).
  static Vec2 PointerWorldPosition();
  static Vec2 PointerScreenPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();   // in this frame
  static bool WasPointerReleased();  // in this frame
  // 1 from the frame of the press to the frame of the release, both included, like a finger on a screen.
  static int TouchCount();

  // A key that an input field uses is not reported here.
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);

  // The control that was last pressed, until a press elsewhere. It is set before the control's listeners run.
  static Ref<SceneObject> SelectedObject();
  static void Select(Ref<SceneObject> object);
  // Whether the selected object takes typed text.
  static bool IsEditingText();

  // The frontmost object that the pointer would hit at a world position, or none.
  static Ref<SceneObject> HitTest(Vec2 position);
};

}  // namespace engine
