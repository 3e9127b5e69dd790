/*
 * Reads the current scene as a player would see it: finds objects by name, collects texts and
 * describes the screen in words. An object is visible when neither it nor an ancestor hides it and
 * its rectangle overlaps the screen; being covered by another object does not matter. Covering
 * counts only when several visible objects match a name, where the hit test chooses between them.
 * Nothing is remembered between calls.
 */
#include "support/screen_reader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace support {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr std::string_view kCloneEnding = "(Clone)";

// Whether the object hides itself and everything below it.
bool Hides(const SceneObject& object) {
  const auto group = object.Get<engine::CanvasGroup>();
  const auto canvas = object.Get<engine::Canvas>();
  // Only a scale of exactly zero hides, so a mirrored object with a negative scale still counts as
  // shown.
  return !object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0 ||
         (group && group->Alpha() <= 0) || (canvas && !canvas->IsEnabled());
}

// The world's origin is the middle of the screen: a size of 1000 x 2000 spans -500 to 500 and
// -1000 to 1000. Overlapping in part is enough.
bool IsOnScreen(const SceneObject& object) {
  const engine::Vec2 half = engine::Screen::Size() * 0.5f;
  return object.WorldRect().Overlaps({-half, half});
}

// "Coin" matches "Coin" and "Coin(Clone)", but not "CoinBar".
bool IsNamed(const SceneObject& object, std::string_view name) {
  return object.Name().starts_with(name) &&
         (object.Name().size() == name.size() || std::string_view(object.Name()).substr(name.size()) == kCloneEnding);
}

bool Matches(const SceneObject& object, std::string_view path) {
  // Without a slash this is npos, and adding 1 wraps to 0, so the whole path is taken as the name.
  const size_t slash = path.rfind('/');
  if (!IsNamed(object, path.substr(slash + 1))) return false;
  if (slash == std::string_view::npos) return true;
  // The rest of the path may match at any height, so "Options/CloseButton" also finds a button
  // nested deeper. The search goes on past an ancestor whose own ancestors do not fit.
  for (Ref<SceneObject> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (Matches(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

// Tests the middle alone, where a tap by name would land.
bool IsReachedByTap(const SceneObject& object) {
  const Ref<SceneObject> hit = engine::Input::HitTest(object.WorldRect().Center());
  return hit && hit->IsChildOf(object);
}

std::string DescribeObject(const SceneObject& object) {
  const engine::Rect rect = object.WorldRect();
  // Adding 0.f turns a negative zero into a plain one, which prints without a minus sign.
  std::string line = fmt::format("{} at {:.0f},{:.0f} size {:.0f}x{:.0f}", object.Name(), rect.Center().x + 0.f,
                                 rect.Center().y + 0.f, rect.Width(), rect.Height());
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    const std::string type = engine::ReadableTypeName(typeid(*component).name());
    line += " [" + type.substr(type.rfind(':') + 1);
    if (const auto* image = dynamic_cast<engine::Image*>(component.get()); image && image->GetSprite()) {
      line += " " + image->GetSprite()->Name();
    }
    if (const auto* text = dynamic_cast<engine::Text*>(component.get())) {
      // JSON escapes line breaks and quotes, which keeps each object on one line.
      line += " " + engine::Value(text->GetText()).ToJson();
    }
    line += "]";
  }
  return line;
}

std::string Describe(const SceneObject& object, size_t depth) {
  if (Hides(object)) return {};
  std::string below;
  for (int i = 0; i < object.ChildCount(); ++i) below += Describe(object.Child(i), depth + 1);
  // The children are described first because a parent outside the screen is still listed when
  // something below it is inside.
  if (below.empty() && !IsOnScreen(object)) return {};
  return std::string(2 * depth, ' ') + DescribeObject(object) + "\n" + below;
}

}  // namespace

bool IsVisible(const SceneObject& object) {
  for (Ref<const SceneObject> link = object; link; link = link->Parent()) {
    if (Hides(*link)) return false;
  }
  return IsOnScreen(object);
}

Ref<SceneObject> FindVisible(std::string_view name) {
  std::vector<Ref<SceneObject>> matches;
  for (const auto& root : engine::Scene::Current().Roots()) {
    root->Visit([&](SceneObject& object) {
      if (Matches(object, name) && IsVisible(object)) matches.emplace_back(object);
    });
  }
  for (const Ref<SceneObject>& match : matches) {
    // A single match is returned even when it is covered. Of several, the first that a tap reaches
    // wins, and if none is reached, the first found.
    if (matches.size() == 1 || IsReachedByTap(*match)) return match;
  }
  return matches.empty() ? nullptr : matches.front();
}

Ref<SceneObject> GetVisible(std::string_view name) {
  if (const Ref<SceneObject> found = FindVisible(name)) return found;
  throw std::runtime_error(fmt::format("no object \"{}\" is visible", name));
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const auto& root : engine::Scene::Current().Roots()) {
    for (std::string& text : VisibleTexts(*root)) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> VisibleTexts(SceneObject& root) {
  std::vector<std::string> texts;
  for (const Ref<engine::Text>& text : root.GetAllInChildren<engine::Text>()) {
    // IsVisible knows nothing of the text component, so its own switch and alpha are tested here.
    if (text->IsEnabled() && text->Alpha() > 0 && !text->GetText().empty() && IsVisible(text->Node())) {
      texts.push_back(text->GetText());
    }
  }
  return texts;
}

std::string DescribeScreen() {
  std::string description;
  for (const auto& root : engine::Scene::Current().Roots()) description += DescribeTree(*root);
  return description;
}

// Looks only from this object downwards, so a tree below a hidden ancestor is still described.
std::string DescribeTree(const SceneObject& root) {
  return Describe(root, 0);
}

}  // namespace support
