/*
 * Flattens template markup into a tree of blueprints in which inheritance and parameters are
 * resolved. Parameters are filled in first, then the template named by "extends" is expanded in
 * the same way, and the element's own attributes, components, children and overrides are applied
 * on top of the result. The order matters: an override must find its target already in the tree,
 * put there by the base or by an earlier child element.
 */
#include "engine/assets/blueprint.h"

#include <algorithm>

#include "engine/assets/asset_sources.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::string_view kArgumentPrefix = "with.";
constexpr int kMaxNesting = 32;

bool IsDirective(std::string_view attribute) {
  return attribute == "extends" || attribute == "before" || attribute == "remove" ||
         attribute.starts_with(kArgumentPrefix);
}

bool IsRemoval(const Markup& element) {
  const Value* const remove = element.attributes.Find("remove");
  return remove && remove->AsBool();
}

std::string NameOf(const Blueprint& blueprint) {
  const Value* const name = blueprint.attributes.Find("name");
  return name ? name->AsText() : std::string();
}

// A value that is just one parameter takes over the argument's origin, so that errors and relative paths refer to the
// file that gave it.
void Substitute(Value& attribute, const Value& parameters) {
  if (!attribute.IsText()) return;
  std::string text = attribute.AsText();
  if (!HasSubstring(text, "${")) return;
  Origin origin = attribute.Where();
  for (const Value& parameter : parameters.Items()) {
    const std::string mark = "${" + parameter.Key() + "}";
    if (text == mark) origin = parameter.Where();
    text = ReplaceAll(text, mark, parameter.AsText());
  }
  if (HasSubstring(text, "${")) attribute.Fail("unknown parameter in " + text);
  Value holder;
  attribute = holder.Set(attribute.Key(), Value(text).SetWhere(origin));
}

void Substitute(Markup& element, const Value& parameters) {
  for (Value& attribute : element.attributes.Items()) Substitute(attribute, parameters);
  for (Markup& child : element.children) Substitute(child, parameters);
}

// The template's markup with its parameters filled in. Arguments that it does not declare go on to what it extends.
Markup WithArguments(Markup root, const Value& arguments) {
  Value parameters = Value::Record();
  for (const Markup& child : root.children) {
    if (child.tag != "Param") continue;
    const std::string name = child.attributes.At("name").AsText();
    const Value* const given = arguments.Find(name);
    Value value = given ? *given : child.attributes.At("default");
    // Filled in from the parameters declared so far, so a default may use earlier ones but not
    // later ones.
    Substitute(value, parameters);
    parameters.Set(name, std::move(value));
  }
  // A Param left in would later be taken for a component class.
  std::erase_if(root.children, [](const Markup& child) { return child.tag == "Param"; });
  Substitute(root, parameters);
  for (const Value& argument : arguments.Items()) {
    if (parameters.Find(argument.Key())) continue;
    if (!root.attributes.Find("extends")) argument.Fail("the template has no such parameter");
    // Passed on after the substitution, as arguments were already filled in where they were
    // written. They win over what the template itself passes under the same name.
    root.attributes.Set(std::string(kArgumentPrefix) + argument.Key(), argument);
  }
  return root;
}

// A component's element, or a field's element inside it, as data.
Value ToFields(const Markup& element) {
  const bool isList = !element.children.empty() && element.children.front().tag == "Item";
  // An Item with just a value stands for that value, so two of them holding 1 and 2 give the list
  // [1, 2] and not two records.
  if (element.tag == "Item" && element.attributes.Items().size() == 1 && element.attributes.Find("value")) {
    return element.attributes.At("value");
  }
  Value value = isList ? Value::List().SetWhere(element.attributes.Where()) : element.attributes;
  for (const Markup& child : element.children)
    isList ? value.Append(ToFields(child)) : value.Set(child.tag, ToFields(child));
  if (const Value* type = value.Find("class")) {
    value.Set("$type", *type);
    value.Erase("class");
  }
  return value;
}

// The list that holds the nearest descendant of that name, and its place there.
std::pair<std::vector<Blueprint>*, size_t> FindDescendant(Blueprint& top, const Markup& asker, std::string_view path) {
  const size_t slash = path.find('/');
  // Searches level by level, so a shallow match wins over a deeper one. For "Panel/Icon" the
  // nearest Panel is settled first and Icon is then sought inside it alone; another Panel is not
  // tried. The result holds until the list it points into changes.
  std::vector<Blueprint*> queue{&top};
  for (size_t next = 0; next < queue.size(); ++next) {
    std::vector<Blueprint>& siblings = queue[next]->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
      if (NameOf(siblings[i]) == path.substr(0, slash)) {
        return slash == path.npos ? std::pair(&siblings, i)
                                  : FindDescendant(siblings[i], asker, path.substr(slash + 1));
      }
      queue.push_back(&siblings[i]);
    }
  }
  asker.Fail("there is no object " + std::string(path));
}

class Expander {
 public:
  Blueprint ExpandObject(const Markup& element) {
    if (element.tag != "Object") element.Fail("expected <Object>");
    // Base templates and nested objects both count as levels, and the 33rd open one fails. Without
    // the limit, a template that extends itself would recurse forever.
    if (++_depth > kMaxNesting) element.Fail("the template contains itself");
    Blueprint blueprint = element.attributes.Find("extends") ? ExpandBase(element) : Blueprint{};
    Apply(element, blueprint);
    --_depth;
    return blueprint;
  }

 private:
  Blueprint ExpandBase(const Markup& element) {
    const Value& path = element.attributes.At("extends");
    const Markup* const base = PerRun<AssetSources>().FindTemplate(AssetSources::Resolve(path.AsText(), path.Where()));
    if (!base) path.Fail("there is no template " + path.AsText());
    Value arguments = Value::Record();
    for (const Value& attribute : element.attributes.Items()) {
      if (attribute.Key().starts_with(kArgumentPrefix)) {
        arguments.Set(attribute.Key().substr(kArgumentPrefix.size()), attribute);
      }
    }
    // WithArguments works on a copy, so the stored markup can be expanded again with other
    // arguments.
    return ExpandObject(WithArguments(*base, arguments));
  }

  void Apply(const Markup& element, Blueprint& target) {
    target.attributes.SetWhere(element.attributes.Where());
    for (const Value& attribute : element.attributes.Items()) {
      // In an Override the name picks the object, so a new name has to come from "rename".
      const bool isSelector = element.tag == "Override" && attribute.Key() == "name";
      if (attribute.Key().starts_with(kArgumentPrefix) && !element.attributes.Find("extends")) {
        attribute.Fail("parameters are given beside `extends`");
      }
      if (attribute.Key() == "rename") {
        target.attributes.Set("name", attribute);
      } else if (!isSelector && !IsDirective(attribute.Key())) {
        target.attributes.Set(attribute.Key(), attribute);
      }
    }
    // Counted before the children are applied, to tell what was there from what this element adds.
    size_t inherited = target.components.size();
    for (const Markup& child : element.children) {
      if (child.tag == "Object") {
        AddChild(child, target);
      } else if (child.tag == "Override") {
        Override(child, target);
      } else {
        ApplyComponent(child, target, inherited);
      }
    }
  }

  void AddChild(const Markup& element, Blueprint& parent) {
    auto place = parent.children.end();
    if (const Value* before = element.attributes.Find("before")) {
      place = std::ranges::find(parent.children, before->AsText(), NameOf);
      if (place == parent.children.end()) before->Fail("there is no sibling " + before->AsText());
    }
    // The place stays valid while the child is expanded, since that does not touch the parent's
    // list.
    parent.children.insert(place, ExpandObject(element));
  }

  void Override(const Markup& element, Blueprint& top) {
    const auto [siblings, index] = FindDescendant(top, element, element.attributes.At("name").AsText());
    if (IsRemoval(element)) {
      siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      // The found object becomes the target, so overrides nested in this one search from there.
      Apply(element, (*siblings)[index]);
    }
  }

  // Only the first `inherited` components can be merged into, so one element may hold two of a class.
  static void ApplyComponent(const Markup& element, Blueprint& target, size_t& inherited) {
    const ClassInfo* const type = ClassInfo::Find(element.tag);
    if (!type) element.Fail("there is no class " + element.tag);
    const auto end = target.components.begin() + static_cast<std::ptrdiff_t>(inherited);
    // Kinship counts in both directions. If the base holds a Button, an element of a class derived
    // from it turns the piece into that class and keeps its fields, while an element of a class
    // above Button merges its fields and leaves the type alone.
    const auto kin = std::find_if(target.components.begin(), end, [&](const Blueprint::Piece& piece) {
      return type->DerivesFrom(*piece.type) || piece.type->DerivesFrom(*type);
    });
    if (IsRemoval(element)) {
      if (kin == end) element.Fail("there is no " + element.tag + " to remove");
      target.components.erase(kin);
      // Later pieces move down by one, and the border with them; otherwise a component that this
      // element added would count as inherited.
      --inherited;
    } else if (kin == end) {
      target.components.push_back({type, ToFields(element)});
    } else {
      if (type->DerivesFrom(*kin->type)) kin->type = type;
      kin->fields.Merge(ToFields(element));
    }
  }

  int _depth = 0;
};

}  // namespace

Blueprint Blueprint::Expand(const Markup& root) {
  // A template expanded on its own gets no arguments, so its parameters take their defaults. The
  // fresh Expander starts at depth 0.
  return Expander().ExpandObject(WithArguments(root, Value::Record()));
}

}  // namespace engine
