#pragma once

#include <string_view>

#include "game/castle/builders/builder_object.h"
#include "game/ui/dialogs/type_dialog.h"
#include "support/harness.h"

// What a player does on the castle screen. Objects go by their names in the current location.
namespace support {

// False when the object has none.
engine::Ref<game::castle::BuilderObject> BuilderOf(std::string_view object);

// Taps the object's builder once it takes taps, and waits until it is open.
engine::Ref<game::castle::BuilderObject> OpenBuilder(Harness& game, std::string_view object);
// Opens the builder and drags its item onto the target.
void DragToBuild(Harness& game, std::string_view object);

void WaitForDialog(Harness& game, game::ui::TypeDialog type);
// These wait for their dialog, and see it off.
void SkipConversation(Harness& game);
void CollectChest(Harness& game);

}  // namespace support
