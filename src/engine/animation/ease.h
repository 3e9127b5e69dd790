#pragma once

#include "engine/core/named_enum.h"

namespace engine {

// The standard easing curves. Step stays at the start until the very end.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
           InOutBounce);

// The share of the way that is covered at `progress`: exactly 0 and 1 at the ends, and between them possibly outside.
float ApplyEase(Ease ease, float progress);

}  // namespace engine
