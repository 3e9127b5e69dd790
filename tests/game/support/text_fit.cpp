#include "game/support/text_fit.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/string_getter.h"

namespace support {

// Lines are a little higher than their letters, so a label may be that much lower than its text.
constexpr float kHeightAllowance = 1.15f;

// From here on, characters are Japanese (and Chinese) ones, which the layout may break between anywhere.
constexpr char32_t kFirstIdeographic = 0x3000;

// Japanese has its rules of where a line may end, which the text's own line breaks follow; the layout knows none.
bool BreaksJapaneseItself(const engine::TextLayout& layout) {
  const auto& characters = layout.Characters();
  for (const engine::TextLine& line : layout.Lines()) {
    if (line.begin == 0 || line.begin >= characters.size()) continue;
    const char32_t before = characters[line.begin - 1].code;
    if (before >= kFirstIdeographic && characters[line.begin].code >= kFirstIdeographic) return true;
  }
  return false;
}

bool TextFits(engine::Text& label) {
  const engine::TextLayout& layout = label.GetLayout();
  const engine::Vec2 room = label.Node().Size();
  const bool isWhole = layout.Lines().empty() || layout.Lines().back().end == layout.Characters().size();
  return isWhole && !BreaksJapaneseItself(layout) && layout.Size().x <= room.x + 1 &&
         layout.Size().y <= room.y * kHeightAllowance;
}

std::vector<std::string> LabelsThatDoNotFit(engine::SceneObject& root) {
  std::vector<std::string> labels;
  for (const engine::Ref<engine::Text>& label : root.GetAllInChildren<engine::Text>()) {
    if (!label->Node().IsActiveInHierarchy() || label->GetText().empty() || TextFits(*label)) continue;
    const engine::Vec2 text = label->GetLayout().Size();
    const engine::Vec2 room = label->Node().Size();
    labels.push_back(fmt::format("{}: {} ({:.0f}x{:.0f} in {:.0f}x{:.0f})", label->Node().Path(), label->GetText(),
                                 text.x, text.y, room.x, room.y));
  }
  return labels;
}

// A button's caption is the label that names what it does: the text it animates, or a localized text on it. Counts and
// timers on a button are figures that best fit shrinks as they grow; the fit check alone measures them.
bool IsCaption(const engine::Text& label, const engine::SceneObject& root) {
  const bool isLocalized = static_cast<bool>(label.Node().Get<game::ui::StringGetter>());
  for (engine::Ref<const engine::SceneObject> link = &label.Node(); link && link.Get() != &root;
       link = link->Parent()) {
    const engine::Ref<game::ui::AnimatedButton> button = link->Get<game::ui::AnimatedButton>();
    if (button && button->Text().Get() == &label) return true;
    if (isLocalized && link->Get<engine::Selectable>()) return true;
  }
  return false;
}

// The size a label was made with. The Japanese fit lowers a label's largest best-fit size for as long as it shows a
// text squeezed onto one line, so the larger of the two is what the label would show its text at.
int OwnSize(const engine::Text& label) {
  return std::max(label.FontSize(), label.BestFitMaxSize());
}

// Every shown label under the root drawn below `share` of its own size that `counts` takes, described.
std::vector<std::string> Shrunken(engine::SceneObject& root, float share,
                                  const std::function<bool(const engine::Text&)>& counts) {
  std::vector<std::string> labels;
  for (const engine::Ref<engine::Text>& label : root.GetAllInChildren<engine::Text>()) {
    if (!label->Node().IsActiveInHierarchy() || label->GetText().empty() || !label->IsBestFit()) continue;
    const int size = label->GetLayout().FontSize();
    if (static_cast<float>(size) >= share * static_cast<float>(OwnSize(*label)) || !counts(*label)) continue;
    labels.push_back(fmt::format("{}: {} ({} of {}; {:.0f} wide at {} in {:.0f})", label->Node().Path(),
                                 label->GetText(), size, OwnSize(*label), label->PreferredWidth(),
                                 label->BestFitMaxSize(), label->Node().Size().x));
  }
  return labels;
}

// A count or a timer: a figure that grows and shrinks as the game goes on, which best fit keeps inside its box.
bool IsFigure(const engine::Text& label) {
  if (label.Node().Name() == "Count" || label.Node().Name() == "Time") return true;
  for (engine::Ref<const engine::SceneObject> link = &label.Node(); link; link = link->Parent()) {
    if (link->Name().starts_with("Timer")) return true;
  }
  return false;
}

std::vector<std::string> ShrunkenButtonCaptions(engine::SceneObject& root, float share) {
  return Shrunken(root, share, [&](const engine::Text& label) { return IsCaption(label, root); });
}

std::vector<std::string> ShrunkenTexts(engine::SceneObject& root, float share) {
  return Shrunken(root, share, [](const engine::Text& label) { return !IsFigure(label); });
}

namespace {

using engine::Rect;
using engine::Vec2;

// Below this a graphic is taken for faded out; from the second on, for what hides all behind it.
constexpr float kVisibleAlpha = 0.1f;
constexpr float kCoveringAlpha = 0.9f;
// Characters that come this close, or closer, still read apart: glyph quads hold a little padding around the ink.
constexpr float kTouch = 3;
// A picture at most this large on both sides is an icon; larger ones are panels, unless they are the face of a button.
constexpr float kIconSide = 320;

struct Drawn {
  engine::Ref<engine::Graphic> graphic;
  Rect rect;
  int order = 0;
  float alpha = 1;
};

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
  const Rect both{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                  {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  if (both.Width() <= 0 || both.Height() <= 0) return std::nullopt;
  return both;
}

bool Crosses(const Rect& a, const Rect& b) {
  const std::optional<Rect> both = Intersection(a, b);
  return both && both->Width() > kTouch && both->Height() > kTouch;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - kTouch && inner.min.y >= outer.min.y - kTouch &&
         inner.max.x <= outer.max.x + kTouch && inner.max.y <= outer.max.y + kTouch;
}

Rect Bounds(const engine::Mesh& mesh) {
  Rect bounds{mesh.Quads().front().corners[0].position, mesh.Quads().front().corners[0].position};
  for (const engine::Quad& quad : mesh.Quads()) {
    for (const engine::Vertex& corner : quad.corners) {
      bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
      bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
  }
  return bounds;
}

// The part of a whole picture that is opaque: glows and soft shadows shrink to their core, or to nothing.
std::optional<Rect> OpaquePart(const engine::Image& image, const Rect& drawn) {
  if (!image.GetSprite() || image.Type() != engine::ImageType::Simple) return drawn;
  const std::vector<Vec2>& points = image.GetSprite()->OpaquePoints();
  if (points.empty()) return std::nullopt;
  Rect share{points.front(), points.front()};
  for (const Vec2 point : points) {
    share.min = {std::min(share.min.x, point.x), std::min(share.min.y, point.y)};
    share.max = {std::max(share.max.x, point.x), std::max(share.max.y, point.y)};
  }
  // The points are the middles of the silhouette's cells, a hair inside its edge.
  const Vec2 size = drawn.Size();
  return Rect{drawn.min + Vec2{share.min.x * size.x, share.min.y * size.y},
              drawn.min + Vec2{share.max.x * size.x, share.max.y * size.y}};
}

// What the graphic draws, in the world, cut to its masks and the screen.
std::optional<Rect> DrawnRect(const engine::DrawList::Entry& entry) {
  const engine::Mesh& mesh = entry.graphic->GetMesh();
  if (mesh.Quads().empty()) return std::nullopt;
  std::optional<Rect> local = Bounds(mesh);
  if (const auto* image = dynamic_cast<const engine::Image*>(entry.graphic.Get())) local = OpaquePart(*image, *local);
  if (!local) return std::nullopt;
  const Vec2 half = engine::Screen::Size() * 0.5f;
  const std::optional<Rect> clipped = Intersection(entry.toWorld.Bounds(*local), entry.clip);
  return clipped ? Intersection(*clipped, {-half, half}) : std::nullopt;
}

// Overlaps by design, of a label and a picture; two labels never cross by design. A label whose name ends so may cross
// the pictures below the object named second, or with that sprite; "" names the label's own parent.
struct ByDesign {
  std::string_view label;
  std::string_view other;
  std::string_view reason;
};
constexpr ByDesign kByDesign[] = {
    {"Count", "", "a reward's count stands on the corner of its picture"},
    {"", "kit_glow", "a glow is light behind a reward, not a picture"},
    {"", "kit_rays", "rays are light behind a reward, not a picture"},
    {"Letters", "Ribbon", "a title is written across its ribbon"},
    {"Passage", "BottomRoller", "the page scrolls under the roller of the scroll"},
    {"Count", "Lock", "a lock is laid over the rewards of the pass that is not bought"},
    {"Count", "Tail", "the tail belongs to the bubble that the reward stands in"},
};

// The name in the template, without what instantiating adds.
std::string_view NameOf(const engine::SceneObject& object) {
  std::string_view name = object.Name();
  if (name.ends_with("(Clone)")) name.remove_suffix(std::string_view("(Clone)").size());
  return name;
}

bool IsNamedBelow(const engine::SceneObject& object, std::string_view name) {
  for (engine::Ref<const engine::SceneObject> link = &object; link; link = link->Parent()) {
    if (NameOf(*link) == name) return true;
  }
  return false;
}

bool IsByDesign(const engine::Graphic& label, const engine::Graphic& other) {
  const auto* image = dynamic_cast<const engine::Image*>(&other);
  const std::string sprite = image && image->GetSprite() ? image->GetSprite()->Name() : "";
  return std::ranges::any_of(kByDesign, [&](const ByDesign& allowed) {
    if (!NameOf(label.Node()).ends_with(allowed.label)) return false;
    if (allowed.other.empty()) return other.Node().IsChildOf(*label.Node().Parent());
    return sprite == allowed.other || IsNamedBelow(other.Node(), allowed.other);
  });
}

std::string Describe(const engine::Graphic& graphic) {
  if (const auto* text = dynamic_cast<const engine::Text*>(&graphic))
    return fmt::format("{}: {}", graphic.Node().Path(), text->GetText());
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  return image && image->GetSprite() ? fmt::format("{} ({})", graphic.Node().Path(), image->GetSprite()->Name())
                                     : graphic.Node().Path();
}

bool IsButton(const engine::SceneObject& object) {
  const engine::Ref<engine::SceneObject> parent = object.Parent();
  return object.Get<engine::Selectable>() || (parent && parent->Get<engine::Selectable>());
}

bool IsIcon(const Drawn& drawn) {
  const auto* image = dynamic_cast<const engine::Image*>(drawn.graphic.Get());
  if (!image || !image->GetSprite() || image->IsAdditive()) return false;
  return IsButton(image->Node()) || (drawn.rect.Width() <= kIconSide && drawn.rect.Height() <= kIconSide);
}

}  // namespace

std::vector<std::string> OverlappingLabels(engine::SceneObject& root) {
  engine::DrawList list;
  list.Build();
  std::vector<Drawn> labels;
  std::vector<Drawn> pictures;
  int order = 0;
  for (const engine::DrawList::Entry& entry : list.Entries()) {
    ++order;
    if (!entry.graphic->Node().IsChildOf(root) && &entry.graphic->Node() != &root) continue;
    const float alpha = entry.alpha * entry.graphic->Alpha();
    if (alpha < kVisibleAlpha || !entry.graphic->Node().IsActiveInHierarchy()) continue;
    const auto* text = dynamic_cast<const engine::Text*>(entry.graphic.Get());
    if (text && text->GetText().empty()) continue;
    const std::optional<Rect> rect = DrawnRect(entry);
    if (!rect) continue;
    (text ? labels : pictures).push_back({entry.graphic, *rect, order, alpha});
  }

  // A label wholly under a picture drawn over it is not seen at all.
  std::erase_if(labels, [&](const Drawn& label) {
    return std::ranges::any_of(pictures, [&](const Drawn& picture) {
      return picture.order > label.order && picture.alpha >= kCoveringAlpha && Holds(picture.rect, label.rect) &&
             !label.graphic->Node().IsChildOf(picture.graphic->Node());
    });
  });

  std::vector<std::string> overlaps;
  for (size_t i = 0; i < labels.size(); ++i) {
    for (size_t j = i + 1; j < labels.size(); ++j) {
      if (Crosses(labels[i].rect, labels[j].rect))
        overlaps.push_back(Describe(*labels[i].graphic) + " ~ " + Describe(*labels[j].graphic));
    }
  }
  for (const Drawn& label : labels) {
    // A picture beneath that holds the label is what it was placed on, and covers what was drawn before it.
    int base = 0;
    for (const Drawn& picture : pictures) {
      if (picture.order < label.order && Holds(picture.rect, label.rect)) base = std::max(base, picture.order);
    }
    for (const Drawn& picture : pictures) {
      if (picture.order < base || !IsIcon(picture) || !Crosses(label.rect, picture.rect)) continue;
      if (label.graphic->Node().IsChildOf(picture.graphic->Node())) continue;
      const bool isUnder = picture.order > label.order;
      if ((!isUnder && Holds(picture.rect, label.rect)) || IsByDesign(*label.graphic, *picture.graphic)) continue;
      overlaps.push_back(Describe(*label.graphic) + (isUnder ? " under " : " ~ ") + Describe(*picture.graphic));
    }
  }
  return overlaps;
}

}  // namespace support
