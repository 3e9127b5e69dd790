/*
 * Copies in one direction only: each Tick overwrites all six fields registered in Describe with
 * the node's current values, so a value loaded or typed into a field lasts until the next Tick and
 * never moves or resizes the object.
 */
#include "game/shell/helpers/object_info.h"

#include "engine/core/class_registry.h"

namespace game::shell {

REGISTER_CLASS(ObjectInfo);

void ObjectInfo::Describe(Fields<ObjectInfo>& fields) {
  fields.Optional("_globalPosition", &ObjectInfo::_globalPosition);
  fields.Optional("_localPosition", &ObjectInfo::_localPosition);
  fields.Optional("_losyScale", &ObjectInfo::_losyScale);
  fields.Optional("_sizeDelta", &ObjectInfo::_sizeDelta);
  fields.Optional("_rectSize", &ObjectInfo::_rectSize);
  fields.Optional("_anchoredPosition", &ObjectInfo::_anchoredPosition);
}

void ObjectInfo::Tick() {
  _globalPosition = Node().WorldPosition();
  _localPosition = Node().LocalPosition();
  _losyScale = Node().WorldScale();
  _sizeDelta = Node().SizeDelta();
  _rectSize = Node().Size();
  _anchoredPosition = Node().AnchoredPosition();
}

}  // namespace game::shell
