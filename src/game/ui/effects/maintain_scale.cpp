/*
 * Divides the wanted scale by the parent's local scale in each tick: under a parent at 2 by 0.5, a
 * wanted 1 by 1 becomes 0.5 by 2.
 */
#include "game/ui/effects/maintain_scale.h"

#include <cmath>

#include "engine/core/class_registry.h"

namespace game::ui {

namespace {

bool IsFinite(Vec2 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y);
}

}  // namespace

REGISTER_CLASS(MaintainScale);

void MaintainScale::Describe(Fields<MaintainScale>& fields) {
  fields.Optional("_mainScale", &MaintainScale::_mainScale);
}

void MaintainScale::Tick() {
  const Vec2 parentScale = Node().Parent() ? Node().Parent()->LocalScale() : kOne;
  // The object keeps its last scale while the parent's offers nothing usable to divide by.
  if (parentScale.x == 0 || parentScale.y == 0 || !IsFinite(parentScale)) return;
  if (const Vec2 scale = _mainScale / parentScale; IsFinite(scale)) Node().SetLocalScale(scale);
}

}  // namespace game::ui
