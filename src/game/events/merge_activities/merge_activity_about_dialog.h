#pragma once

#include "game/ui/dialogs/about_dialog.h"

namespace game::events {

// How to play, as a few pictures that appear in turn over the activity's dialog.
class MergeActivityAboutDialog : public ui::AboutDialog {};

}  // namespace game::events
