/*
 * Works out a container's size from content that a subclass measures, and applies it at once or
 * through a tween. Each side is computed on its own from the size kept by Init, its padding and
 * its flags, so Init must come before the first update.
 */
#include "game/ui/widgets/containers/resizable_container.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/fields.h"

namespace game::ui {
namespace {

// A fixed side wins over a growing one. With an initial 200, content 150 and padding 20, the side
// is 170, or 200 if it only grows; content 250 gives 270 in both cases.
float NeededSide(float initial, float content, int padding, bool isFixed, bool onlyGrows) {
  if (isFixed) return initial;
  const float padded = content + static_cast<float>(padding);
  return onlyGrows ? std::max(initial, padded) : padded;
}

}  // namespace

void ResizableContainer::Describe(Fields<ResizableContainer>& fields) {
  fields.Optional("_fixedWidth", &ResizableContainer::_fixedWidth);
  fields.Optional("_fixedHeight", &ResizableContainer::_fixedHeight);
  fields.Optional("_onlyUpWidth", &ResizableContainer::_onlyUpWidth);
  fields.Optional("_onlyUpHeight", &ResizableContainer::_onlyUpHeight);
  fields.Optional("_leftPading", &ResizableContainer::_leftPading);
  fields.Optional("_topPading", &ResizableContainer::_topPading);
  fields.Optional("_rightPading", &ResizableContainer::_rightPading);
  fields.Optional("_botomPading", &ResizableContainer::_botomPading);
  fields.Required("_container", &ResizableContainer::_container);
}

void ResizableContainer::UpdateSizeContainer(bool smoothly, float time, float delay) {
  const Callback<Vec2> resize{this, [this](Vec2 size) { _container->SetSize(size); }};
  if (smoothly) {
    // The target is measured once, at the call, so content that changes during the delay or the
    // run needs another update.
    Tween::Value(_container, _container->Size(), NeededSize(), time, resize).Delay(delay);
  } else {
    resize(NeededSize());
  }
}

Vec2 ResizableContainer::NeededSize() const {
  const Vec2 content = MeasureContent();
  return {NeededSide(_initSizeContainer.x, content.x, _leftPading + _rightPading, _fixedWidth, _onlyUpWidth),
          NeededSide(_initSizeContainer.y, content.y, _topPading + _botomPading, _fixedHeight, _onlyUpHeight)};
}

}  // namespace game::ui
