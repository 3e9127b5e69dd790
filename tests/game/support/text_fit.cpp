#include "game/support/text_fit.h"

#include <fmt/format.h>

#include "engine/text/text_layout.h"

namespace support {

// Lines are a little higher than their letters, so a label may be that much lower than its text.
constexpr float kHeightAllowance = 1.15f;

bool TextFits(engine::Text& label) {
  const engine::TextLayout& layout = label.GetLayout();
  const engine::Vec2 room = label.Node().Size();
  const bool isWhole = layout.Lines().empty() || layout.Lines().back().end == layout.Characters().size();
  return isWhole && layout.Size().x <= room.x + 1 && layout.Size().y <= room.y * kHeightAllowance;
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

}  // namespace support
