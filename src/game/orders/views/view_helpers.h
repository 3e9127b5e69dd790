#pragma once

#include "engine/scene/node_ref.h"
#include "game/prelude.h"
#include "game/shell/helpers/record.h"

namespace game::board {
class Item;
}

// What the small views on the event strip have in common.
namespace game::orders {

// How far a flight bends aside, as a share of its length.
inline constexpr float kFlyCurveLength = 0.2f;
// The tag of an item that masks clip as usual.
inline constexpr std::string_view kDefaultTag = "Untagged";

// A view of the recorded item that takes no input. A missing template is reported, and gives none.
Ref<board::Item> CreateItemPicture(const shell::Record& itemData, NodeRef parent);

}  // namespace game::orders
