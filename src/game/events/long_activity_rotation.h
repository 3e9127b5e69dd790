#pragma once

namespace game::events {
class LongActivityContext;
}

// The rotation of the battle passes. The two ordinary ones take turns. A holiday's pass starts in its window even
// during the rest between passes, and an ordinary one that would still be running in the middle of that window is held
// back.
namespace game::events::LongActivityRotation {

// Starts at most one pass.
void Run(LongActivityContext& context);

}  // namespace game::events::LongActivityRotation
