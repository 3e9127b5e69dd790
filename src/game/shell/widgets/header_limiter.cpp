/*
 * Caps a header's width whenever its size changes.
 */
#include "game/shell/widgets/header_limiter.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"

namespace game::shell {

REGISTER_CLASS(HeaderLimiter);

void HeaderLimiter::Describe(Fields<HeaderLimiter>& fields) {
  fields.Required("_headerRectTransform", &HeaderLimiter::_headerRectTransform);
  fields.Required("_text", &HeaderLimiter::_text);
  fields.Required("_maxWidth", &HeaderLimiter::_maxWidth);
}

void HeaderLimiter::WhenResized() {
  if (!_headerRectTransform || !_text) return;
  const Vec2 size = _headerRectTransform->SizeDelta();
  // Equality counts too, because the cut below leaves the width exactly at the limit: with a limit
  // of 300, a header of 340 becomes 300, and the next resize must keep best fit on.
  _text->SetBestFit(size.x >= _maxWidth);
  if (size.x > _maxWidth) _headerRectTransform->SetSizeDelta({_maxWidth, size.y});
}

}  // namespace game::shell
