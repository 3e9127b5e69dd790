#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/input/handler_search.h"
#include "engine/input/pointer_gesture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct InputEvent {
  enum class Kind { Move, Press, Release, Cancel, Wheel, KeyDown, KeyUp, Text };

  Kind kind;
  Vec2 position{};
  float notches = 0;
  Key key{};
  std::string text{};
};
using Kind = InputEvent::Kind;
using KeySet = std::bitset<32>;

// The input of one run: what is waiting, and what the current frame has seen.
struct InputState : Object {
  InputState() {
    Runtime::Current().On(Phase::Input).Add({this, [this] { BeginFrame(); }});
  }

  void BeginFrame() {
    pressed = released = false;
    keysPressed.reset();
    keysReleased.reset();
    // Whatever follows a press or a release waits for the next frame, so that this one is polled where it happened.
    bool buttonChanged = false;
    while (!waiting.empty() && !buttonChanged) {
      const InputEvent event = std::move(waiting.front());
      waiting.pop_front();
      Apply(event);
      buttonChanged = pressed || released;
    }
    if (held) gesture.Move(position);
  }

  void Apply(const InputEvent& event) {
    switch (event.kind) {
      case Kind::Move:
        position = event.position;
        return;
      case Kind::Press:
        return Press();
      case Kind::Release:
      case Kind::Cancel:
        return Release(event.kind == Kind::Cancel);
      case Kind::Wheel:
        return TurnWheel(event.notches);
      case Kind::KeyDown:
        return PressKey(event.key);
      case Kind::KeyUp:
        return ReleaseKey(event.key);
      case Kind::Text:
        return SendTo<KeyboardHandler>(selected, [&](auto& handler) { handler.OnText(event.text); });
    }
  }

  void Press() {
    if (held) return;
    held = pressed = true;
    gesture.Press(position);
  }

  void Release(bool cancelled) {
    if (!held) return;
    gesture.Move(position);
    held = false;
    released = true;
    cancelled ? gesture.Cancel() : gesture.Release();
  }

  void TurnWheel(float notches) {
    bool used = false;
    for (Ref<SceneObject> object = Input::HitTest(position); object && !used;) {
      const Ref<SceneObject> parent = object->Parent();
      SendTo<WheelHandler>(object, [&](auto& handler) { used |= handler.OnWheel(notches); });
      object = parent;
    }
  }

  void PressKey(Key key) {
    const size_t bit = static_cast<size_t>(key);
    if (Input::IsEditingText()) {
      keysTaken.set(bit);
      SendTo<KeyboardHandler>(selected, [key](auto& handler) { handler.OnKey(key); });
    } else if (!keysTaken[bit]) {
      keysPressed.set(bit);
    }
  }

  void ReleaseKey(Key key) {
    const size_t bit = static_cast<size_t>(key);
    if (!keysTaken[bit]) keysReleased.set(bit);
    keysTaken.reset(bit);
  }

  std::deque<InputEvent> waiting;
  PointerSource source = PointerSource::Device;
  PointerGesture gesture;
  DrawList drawList;
  Ref<SceneObject> selected;
  Ref<SceneObject> cover;

  Vec2 position;
  bool held = false;
  bool pressed = false;
  bool released = false;
  KeySet keysPressed;
  KeySet keysReleased;
  // Keys that went down in an input field: the Escape that ends the editing must not also be the back key.
  KeySet keysTaken;
};

InputState& State() {
  return PerRun<InputState>();
}

void Inject(InputEvent event) {
  State().waiting.push_back(std::move(event));
}

void InjectFrom(PointerSource source, InputEvent event) {
  if (source == State().source) Inject(std::move(event));
}

}  // namespace

void Input::MovePointer(Vec2 position, PointerSource source) {
  InjectFrom(source, {.kind = Kind::Move, .position = position});
}

void Input::PressPointer(PointerSource source) {
  InjectFrom(source, {.kind = Kind::Press});
}

void Input::ReleasePointer(PointerSource source) {
  InjectFrom(source, {.kind = Kind::Release});
}

void Input::CancelPointer() {
  InjectFrom(PointerSource::Device, {.kind = Kind::Cancel});
}

void Input::TurnWheel(float notches) {
  InjectFrom(PointerSource::Device, {.kind = Kind::Wheel, .notches = notches});
}

void Input::PressKey(Key key) {
  Inject({.kind = Kind::KeyDown, .key = key});
}

void Input::ReleaseKey(Key key) {
  Inject({.kind = Kind::KeyUp, .key = key});
}

void Input::TypeText(std::string_view text) {
  Inject({.kind = Kind::Text, .text = std::string(text)});
}

void Input::SetPointerSource(PointerSource source) {
  if (std::exchange(State().source, source) != source) Inject({.kind = Kind::Cancel});
}

void Input::HideFromPollingWhile(Ref<SceneObject> cover) {
  State().cover = cover;
}

bool Input::HasPendingEvents() {
  return !State().waiting.empty();
}

Vec2 Input::PointerWorldPosition() {
  return State().position;
}

Vec2 Input::PointerScreenPosition() {
  return Camera::WorldToScreenPoint(State().position);
}

bool Input::IsPointerHeld() {
  return !State().cover && State().held;
}

bool Input::WasPointerPressed() {
  return !State().cover && State().pressed;
}

bool Input::WasPointerReleased() {
  return !State().cover && State().released;
}

int Input::TouchCount() {
  return IsPointerHeld() || WasPointerReleased() ? 1 : 0;
}

bool Input::WasKeyPressed(Key key) {
  return !State().cover && State().keysPressed[static_cast<size_t>(key)];
}

bool Input::WasKeyReleased(Key key) {
  return !State().cover && State().keysReleased[static_cast<size_t>(key)];
}

Ref<SceneObject> Input::SelectedObject() {
  return State().selected;
}

void Input::Select(Ref<SceneObject> object) {
  if (State().selected == object) return;
  SendTo<KeyboardHandler>(std::exchange(State().selected, object), [](auto& handler) { handler.OnDeselect(); });
  if (State().selected == object) SendTo<KeyboardHandler>(object, [](auto& handler) { handler.OnSelect(); });
}

bool Input::IsEditingText() {
  return !EnabledHandlers<KeyboardHandler>(State().selected).empty();
}

Ref<SceneObject> Input::HitTest(Vec2 position) {
  DrawList& drawList = State().drawList;
  drawList.Build();
  const Ref<Graphic> hit = drawList.HitTest(position);
  return hit ? Ref<SceneObject>(&hit->Node()) : nullptr;
}

}  // namespace engine
