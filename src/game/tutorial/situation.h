#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game::events {
class MergeActivityDialog;
}

namespace game::orders {
class TaskItem;
}

namespace game::tutorial {

class TutorialDialog;

// What the steps ask about the state of the game. A screen that has not been built is not ready.
namespace Situation {

// For a moment there may be two, when a step is forced over one that is fading. This is the one that stays.
Ref<TutorialDialog> Overlay();
bool IsShowing(std::string_view step);

bool IsCastleReady();
// With its bottom bar in view.
bool AreCastleButtonsReady();
bool IsBoardReady();
// With nothing being dragged.
bool IsBoardIdle();
bool IsEventsScreenReady();

// Whether an open order asks for an item of that chain.
bool IsGroupOrdered(std::string_view groupName);
// The leftmost order that is not an activity's, even if it is on its way out.
Ref<orders::TaskItem> FirstOrder();
Ref<events::MergeActivityDialog> HarvestDialog();

}  // namespace Situation

// Both do nothing while no overlay is open. The second takes the hand away without its fade.
void HideOverlay();
void ForceHideOverlay();

}  // namespace game::tutorial
