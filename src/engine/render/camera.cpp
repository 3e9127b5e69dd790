#include "engine/render/camera.h"

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_CLASS(Camera);

void Camera::Describe(Fields<Camera>& fields) {
  fields.Optional("subject", &Camera::_subject);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) {
  return point - Screen::Size() / 2;
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) {
  return point + Screen::Size() / 2;
}

Rect Camera::VisibleWorldRect() {
  return {-Screen::Size() / 2, Screen::Size() / 2};
}

std::shared_ptr<Texture> Camera::TakeSnapshot(Vec2 size, float blurRadius) const {
  size = Max(size, kOne);
  return std::make_shared<Texture>(Texture::SceneView{_subject, {-size / 2, size / 2}, blurRadius}, ToInt(size.x),
                                   ToInt(size.y));
}

}  // namespace engine
