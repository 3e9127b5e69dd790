#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game::shell {

// Shortcuts for buttons.
namespace ButtonExtensions {

// The caption is the direct child named "Text".
void SetText(Ref<Button> button, std::string_view text);
// Also dims the picture of a button that cannot be pressed.
void SetInteractable(Ref<Button> button, bool interactable);
// A quick dip in size that ends at scale 1, whatever the scale was.
void PlayPressAnimation(Ref<Button> button);

}  // namespace ButtonExtensions

// Shortcuts for input fields.
namespace InputFieldExtensions {

// The placeholder is the direct child of that name.
void SetPlaceholder(Ref<InputField> field, std::string_view text);

}  // namespace InputFieldExtensions

}  // namespace game::shell
