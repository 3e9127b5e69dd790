/*
 * Builds template trees from markup, caches them by path and drops those that are no longer
 * needed. Load works in two passes: Build makes the objects and components and sets the
 * components' fields aside, and then the fields are read. NoteCopy records the copies of a
 * template that is not held, and ReleaseUnused raises a flag on which ReleaseIfDue acts in the
 * Commit phase.
 */
#include "engine/assets/template_builder.h"

#include <algorithm>

#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_sources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Rect span;
};

// Each span is a lower and an upper corner in fractions from 0 to 1, with y growing upwards:
// "top-left" is the point {0, 1}, and "stretch-top" runs from there to {1, 1}.
constexpr NamedAnchor kAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

template <class T>
T Read(const Value& from) {
  T value{};
  AssetReader reader;
  Codec<T>::Read(from, value, reader);
  return value;
}

// A name, a point or two corners.
Rect ReadAnchor(const Value& from) {
  for (const NamedAnchor& anchor : kAnchors) {
    if (anchor.name == from.AsText()) return anchor.span;
  }
  const auto numbers = Read<std::vector<float>>(from);
  if (numbers.size() != 2 && numbers.size() != 4) from.Fail("expected a name, or two or four numbers");
  // With two numbers, size - 2 is 0, so the point serves as both corners; with four it is 2, and
  // the last pair is the upper corner.
  return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

}  // namespace

TemplateBuilder::TemplateBuilder() {
  Runtime::Current().On(Phase::Commit).Add({this, &TemplateBuilder::ReleaseIfDue});
}

Ref<SceneObject> TemplateBuilder::Load(std::string_view path, bool isHeld) {
  if (const auto cached = _byPath.find(path); cached != _byPath.end()) {
    // Being held is never taken back: a template first loaded for copying stays from the moment
    // one caller asks to keep it.
    cached->second.isHeld |= isHeld;
    return cached->second.root;
  }
  const Markup* const source = PerRun<AssetSources>().FindTemplate(path);
  if (!source) return nullptr;
  // Map references survive insertions, so `made` stays valid when binding fields loads other
  // templates.
  Entry& made = _byPath[std::string(path)];
  made.isHeld = isHeld;
  Ref<SceneObject>& entry = made.root;
  try {
    // The whole tree exists and is cached before any field is bound, so references may point anywhere, even back here.
    entry = *_owned.emplace_back(new SceneObject(std::string(path.substr(path.rfind('/') + 1))));
    std::vector<Unbound> unbound;
    Build(Blueprint::Expand(*source), *entry, unbound);
    // Looks at the markup itself, not at the expanded blueprint, so a name that came in through
    // `extends` gives way to the last step of the path: "ui/shop" becomes "shop".
    if (!source->attributes.Find("name")) entry->SetName(std::string(path.substr(path.rfind('/') + 1)));
    for (const auto& [component, fields] : unbound) {
      AssetReader reader(component->Node());
      ReadFields(fields, *component, reader);
    }
  } catch (const DataError& error) {
    LogError("{} (in the template {})", error.what(), path);
    // The failed tree stays in `_owned`, so references bound to it before the error do not dangle.
    entry = nullptr;
  }
  return entry;
}

// Held templates need no list, as they are never released. Copies that are gone are dropped at
// each call, so the list does not grow with every copy ever made.
void TemplateBuilder::NoteCopy(std::string_view path, Ref<SceneObject> copy) {
  const auto entry = _byPath.find(path);
  if (entry == _byPath.end() || entry->second.isHeld) return;
  std::erase_if(entry->second.copies, [](const Ref<SceneObject>& each) { return !each; });
  entry->second.copies.push_back(copy);
}

void TemplateBuilder::ReleaseIfDue() {
  if (!std::exchange(_isReleaseDue, false)) return;
  std::vector<SceneObject*> released;
  std::erase_if(_byPath, [&](auto& each) {
    const Entry& entry = each.second;
    // Stays when held, when it failed to load, or while a copy lives. With no copies noted at all,
    // any_of is false and the template goes.
    if (entry.isHeld || !entry.root || std::ranges::any_of(entry.copies, [](const auto& copy) { return bool(copy); })) {
      return false;
    }
    released.push_back(entry.root.Get());
    return true;
  });
  // The trees are destroyed once the walk over `_byPath` is done and no entry refers to them; the
  // collected pointers are just compared.
  std::erase_if(_owned, [&](const auto& root) { return std::ranges::find(released, root.get()) != released.end(); });
}

// Goes depth first: attributes, components, then children. `unbound` therefore lists an object's
// components before those of its descendants, and Load reads their fields in that order.
void TemplateBuilder::Build(const Blueprint& blueprint, SceneObject& object, std::vector<Unbound>& unbound) {
  object._isTemplate = true;
  for (const Value& attribute : blueprint.attributes.Items()) SetAttribute(object, attribute);
  // Taken by value, because `enabled` is cut out of the fields and the rest is moved away while
  // the blueprint is const.
  for (Blueprint::Piece piece : blueprint.components) {
    std::unique_ptr<Object> made = piece.type->Create();
    if (!IsOfClass<Component>(*made)) piece.fields.Fail(std::string(piece.type->name) + " is not a component");
    // Not a field of the component but an argument of Adopt, so it is read here and erased before
    // ReadFields sees the record. Without it the component is enabled.
    const Value* const enabled = piece.fields.Find("enabled");
    Component& component = object.Adopt(std::unique_ptr<Component>(static_cast<Component*>(made.release())),
                                        !enabled || enabled->AsBool());
    piece.fields.Erase("enabled");
    unbound.push_back({component, std::move(piece.fields)});
  }
  for (const Blueprint& child : blueprint.children) {
    Build(child, object.Adopt(std::unique_ptr<SceneObject>(new SceneObject(""))), unbound);
  }
}

// Attributes are applied in the order of the record. An unknown key throws, which makes Load give
// up the whole template.
void TemplateBuilder::SetAttribute(SceneObject& object, const Value& attribute) {
  const std::string& key = attribute.Key();
  if (key == "name") return object.SetName(attribute.AsText());
  if (key == "tag") return object.SetTag(attribute.AsText());
  if (key == "active") return object.SetActive(attribute.AsBool());
  if (key == "pos") return object.SetAnchoredPosition(Read<Vec2>(attribute));
  if (key == "size") return object.SetSizeDelta(Read<Vec2>(attribute));
  if (key == "anchor") return object.SetAnchors(ReadAnchor(attribute).min, ReadAnchor(attribute).max);
  // Takes the same names and numbers as an anchor but uses just the lower corner, so "top-left"
  // gives {0, 1}.
  if (key == "pivot") return object.SetPivot(ReadAnchor(attribute).min);
  if (key == "scale") return object.SetLocalScale(Read<Vec2>(attribute));
  if (key == "angle") return object.SetLocalAngle(attribute.AsFloat());
  // Passes the present flat angle along, so that an `angle` applied earlier is kept.
  if (key == "angleY") return object.SetLocalAngles({0, attribute.AsFloat(), object.LocalAngle()});
  attribute.Fail("an object has no such attribute");
}

}  // namespace engine
