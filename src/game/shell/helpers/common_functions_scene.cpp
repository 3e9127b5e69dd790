/*
 * Acts on the scene for the shell: tracks the selected item, tests the pointer, masks and fades
 * figures and label effects, and makes textures and marker objects. The selection is the only
 * state held here between calls; it lives in the per-run store and is read through GetSelectItem.
 * Both mask setters walk the same graphics through ForEachMaskTest, one setting the number and the
 * other where drawing is allowed, so they can be called in either order.
 */
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/shell/helpers/common_functions.h"

namespace game::shell::CommonFunctions {
namespace {

constexpr std::string_view kSkipCheckTag = "skip_check";

struct Selection {
  Ref<SceneObject> currentSelectedItem;
};

void ForEachMaskTest(Ref<SceneObject> person, FunctionView<void(MaskTest&)> change) {
  for (const Ref<Graphic> graphic : person->GetAllInChildren<Graphic>(true)) {
    // A graphic on the person's own node is left out; only those below it change.
    if (person != &graphic->Node()) change(graphic->GetMaterial().maskTest);
  }
}

}  // namespace

void SelectItem(Ref<SceneObject> item) {
  if (!GetSelectItem()) PerRun<Selection>().currentSelectedItem = item;
}

void UnselectItem(Ref<SceneObject> item) {
  // The comparison keeps the release of some other item from clearing the current selection.
  if (GetSelectItem() == item) PerRun<Selection>().currentSelectedItem = nullptr;
}

Ref<SceneObject> GetSelectItem() {
  return PerRun<Selection>().currentSelectedItem;
}

bool IsTouchOverButton() {
  const Ref<SceneObject> selected = Input::SelectedObject();
  // The null test comes first because the later ones go through the selected object.
  return selected && selected->Get<Button>() && selected->Tag() != kSkipCheckTag;
}

int GetTouchCount() {
  return Input::TouchCount();
}

Vec2 GetPositionTouch() {
  return GetTouchCount() > 0 ? Input::PointerScreenPosition() : kZero;
}

bool CheckMouseOverRect(Ref<SceneObject> rect) {
  const Vec2 point = rect->ToLocal(Input::PointerWorldPosition());
  const Vec2 reach = rect->Size() * rect->WorldScale() / 2;
  return Rect{-reach, reach}.Contains(point);
}

Vec2 GetMaxScaleForObjectBeingMoved(Ref<SceneObject> container, Ref<SceneObject> object) {
  const Vec2 ratio = container->Size() / object->Size();
  // When the ratios differ, the larger one serves both axes, which keeps the proportions: a 200 by
  // 100 container and a 100 by 100 object give 2 for both.
  return ratio.x == ratio.y ? kOne : kOne * std::max(ratio.x, ratio.y);
}

Vec2 GetCenterPositionForObjectBeingMoved(Ref<SceneObject> object) {
  const Vec2 half = object->Size() / 2;
  // A pivot of 0.5 gives 0. For a 100 by 40 object, the pivot {0, 1} gives {-50, 20}.
  return {Lerp(-half.x, half.x, object->Pivot().x), Lerp(-half.y, half.y, object->Pivot().y)};
}

void SetStencilIDPerson(Ref<SceneObject> person, int id) {
  ForEachMaskTest(person, [&](MaskTest& test) { test.id = id; });
}

void SetStencilComparisonPerson(Ref<SceneObject> person, StencilComparison comparison) {
  ForEachMaskTest(person, [&](MaskTest& test) {
    // Tries the comparison with 1 against 1 for inside the mask and 1 against 0 for outside, so a
    // test for equality draws only inside. The person's mask number plays no part here.
    test.drawsInside = StencilPasses(comparison, 1, 1);
    test.drawsOutside = StencilPasses(comparison, 1, 0);
  });
}

void SetGlobalAlpha(Ref<SceneObject> person, float alpha) {
  person->GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
}

void SetAlphaForTextEffects(Ref<SceneObject> root, float alpha, bool smoothly, float time, float delay) {
  for (const Ref<Text> label : root->GetAllInChildren<Text>()) {
    const auto change = [&](Color from, Callback<Color> apply) {
      if (smoothly) {
        // Starts from the effect's present colour and changes only its alpha. Time and delay
        // matter in this branch alone.
        Tween::Value(label, from, from.WithAlpha(alpha), time, apply).Delay(delay);
      } else {
        apply(from.WithAlpha(alpha));
      }
    };
    if (label->HasOutline()) change(label->OutlineColor(), {label.Get(), &Text::SetOutlineColor});
    if (label->HasShadow()) change(label->ShadowColor(), {label.Get(), &Text::SetShadowColor});
  }
}

std::shared_ptr<Texture> LoadSpriteFromBytes(std::string_view fileName, bool haveAlpha) {
  std::optional<Bitmap> bitmap =
      Bitmap::LoadPremultiplied(Runtime::Current().Options().assetFolder + "/" + std::string(fileName));
  if (!bitmap) return nullptr;

  // This is a view into the bitmap's own memory, so the bitmap must outlive the write below.
  // Widening each factor first keeps the product from overflowing an int.
  const std::span pixels(bitmap->Data(), static_cast<size_t>(bitmap->Width()) * static_cast<size_t>(bitmap->Height()));
  if (!haveAlpha) {
    // Only the last byte, the alpha, changes. The colours stay premultiplied, so a fully
    // transparent pixel turns opaque black.
    for (Bitmap::Pixel& pixel : pixels) pixel.back() = UINT8_MAX;
  }
  std::shared_ptr<Texture> texture = Texture::CreatePixels(bitmap->Width(), bitmap->Height());
  texture->Write(0, 0, bitmap->Width(), bitmap->Height(),
                 {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size_bytes()});
  return texture;
}

Ref<SceneObject> CreatePoint(Ref<SceneObject> parent, Color color, float size, std::string name) {
  const Ref<SceneObject> point = SceneObject::Create(std::move(name), parent);
  // Set in world space after parenting, so the parent's own position does not shift the point.
  point->SetWorldPosition(kZero);
  point->SetSize({size, size});
  point->Add<Image>()->SetColor(color);
  return point;
}

}  // namespace game::shell::CommonFunctions
