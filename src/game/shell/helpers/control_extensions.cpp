/*
 * Changes the caption, state and scale of buttons and the placeholder of input fields. Both text
 * setters find their label through FindLabel, which reports a missing one, and then skip the
 * change.
 */
#include "game/shell/helpers/control_extensions.h"

#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "game/shell/log.h"
#include "game/shell/text/text_extensions.h"

namespace game::shell {
namespace {

constexpr float kDisabledAlpha = 0.5f;
constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;

// A missing child and a child without a Text both give null, so callers must test the result.
Ref<Text> FindLabel(const Component& control, std::string_view name) {
  const Ref<SceneObject> child = control.Node().FindChild(name);
  const Ref<Text> label = child ? child->Get<Text>() : nullptr;
  if (!label) Log::Assert("{} has no label named {}", control.Node().Path(), name);
  return label;
}

}  // namespace

void ButtonExtensions::SetText(Ref<Button> button, std::string_view text) {
  if (const Ref<Text> label = FindLabel(*button, "Text")) TextExtensions::SetLocalizedText(label, text);
}

void ButtonExtensions::SetInteractable(Ref<Button> button, bool interactable) {
  button->SetInteractable(interactable);
  // Enabling sets the alpha to 1, whatever it was before; a button without a target graphic is
  // only switched.
  if (const Ref<Graphic> image = button->TargetGraphic()) image->SetAlpha(interactable ? 1 : kDisabledAlpha);
}

void ButtonExtensions::PlayPressAnimation(Ref<Button> button) {
  // The return starts when the dip completes, so the whole takes 0.2 seconds.
  Tween::Scale(button, kPressedScale, kPressTime).OnComplete({button, [button] {
                                                                Tween::Scale(button, 1, kPressTime);
                                                              }});
}

void InputFieldExtensions::SetPlaceholder(Ref<InputField> field, std::string_view text) {
  // Set as given, while a button's caption goes through SetLocalizedText.
  if (const Ref<Text> label = FindLabel(*field, "Placeholder")) label->SetText(text);
}

}  // namespace game::shell
