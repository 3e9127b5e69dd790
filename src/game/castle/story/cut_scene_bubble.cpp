/*
 * Sizes and animates the bubble, and types text into it. ShowText first fits the height to the new
 * text; a rolled-up bubble then unrolls before typing starts, while an open one types at once.
 * Width and height run as separately keyed tweens in one manager, so each can be cancelled alone.
 * Init has to come first, because it measures the width that Show unrolls to.
 */
#include "game/castle/story/cut_scene_bubble.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/ui/widgets/smooth_text.h"

namespace game::castle::CutScene {
namespace {

using namespace shell::RectTransformExtensions;

constexpr float kScreenMargin = 100;
constexpr Vec2 kTextMargin{150, 80};
constexpr float kRolledWidth = 131;
constexpr float kMinTextHeight = 155;
constexpr float kMinHeight = 200;
constexpr float kRollTime = 0.6f;
constexpr float kHeightTime = 0.3f;
constexpr float kSymbolTime = 0.03f;

}  // namespace

REGISTER_CLASS(Bubble);

void Bubble::Describe(Fields<Bubble>& fields) {
  fields.Required("_parent", &Bubble::_parent);
  fields.Required("_rectTransform", &Bubble::_rectTransform);
  fields.Required("_textRectTransform", &Bubble::_textRectTransform);
  fields.Required("_text", &Bubble::_text);
}

void Bubble::Init() {
  InitSizes();
  Hide(false);
}

void Bubble::InitSizes() {
  // A parent 1000 wide gives a bubble of 900 and a text of 750. The width is kept for later calls
  // to Show, so a change in the parent's size needs InitSizes again.
  _bubbleWidth = _parent->Size().x - kScreenMargin;
  SetSizeX(_rectTransform, _bubbleWidth);
  SetSizeX(_textRectTransform, _bubbleWidth - kTextMargin.x);
}

void Bubble::Show(bool smoothly, Action onComplete) {
  // Set when the unrolling begins, not when it ends, so a ShowText that arrives meanwhile types
  // without unrolling again.
  _isShown = true;
  SetWidth(_bubbleWidth, smoothly, Ease::OutBack, onComplete);
}

void Bubble::Hide(bool smoothly, Action onComplete) {
  _isShown = false;
  SetWidth(kRolledWidth, smoothly, Ease::OutQuad, onComplete);
}

void Bubble::SetWidth(float width, bool smoothly, Ease ease, Action onComplete) {
  if (smoothly) {
    shell::PlayCue("new_phrase");
    _ltd.Play("size", LeanSizeX(_rectTransform, width, kRollTime).Ease(ease), onComplete);
  } else {
    // A roll still under way would go on overwriting the width set here. On this path onComplete
    // runs before the call returns.
    _ltd.TryCancelLtd("size");
    SetSizeX(_rectTransform, width);
    onComplete();
  }
}

void Bubble::UpdateHeightBubble(bool smoothly, Action onComplete) {
  // A preferred height of 300 gives a text of 300 and a bubble of 380; one of 100 is raised to
  // 155, which makes the bubble 235.
  const float textHeight = std::max(_text->Text()->PreferredHeight(), kMinTextHeight);
  const float height = std::max(textHeight + kTextMargin.y, kMinHeight);
  if (smoothly) {
    _ltd.Play("height_bubble", LeanSizeY(_rectTransform, height, kHeightTime).Ease(Ease::OutQuad));
    _ltd.Play("height_text", LeanSizeY(_textRectTransform, textHeight, kHeightTime).Ease(Ease::OutQuad), onComplete);
  } else {
    _ltd.TryCancelLtd("height_bubble");
    _ltd.TryCancelLtd("height_text");
    SetSizeY(_rectTransform, height);
    SetSizeY(_textRectTransform, textHeight);
    onComplete();
  }
}

void Bubble::ShowText(std::string_view text) {
  // Cleared before any tween starts, so that a tap during the resizing or unrolling counts as a
  // wish to hurry and not to turn the page.
  _isShownText = false;
  _text->SetText(text);
  if (_isShown) {
    UpdateHeightBubble(true);
    return TypeText();
  }
  UpdateHeightBubble(true, {this, [this] { Show(true, {this, &Bubble::TypeText}); }});
  // Only now that it has been measured can the label be emptied.
  _text->Refresh();
}

void Bubble::TypeText() {
  _text->Show(kSymbolTime, {this, [this] { _isShownText = true; }});
}

void Bubble::SetSpeedText(float speed) {
  _text->SetSpeed(speed);
}

}  // namespace game::castle::CutScene
