#pragma once

#include "game/merge/merge_settings.h"
#include "game/side_events/stickers/type_mode.h"

namespace game::events {
class MergeActivity;
}

namespace game::side_events::Stickers {

// What an album holds. The main board's record and each merge activity keep the same two lists: the items that have
// been created, and the stickers that have been taken for them.

using Groups = std::vector<Ref<merge::MergeSettings>>;

// None for the main album.
Ref<events::MergeActivity> ActivityOf(TypeMode mode);
// An activity has two: its main group, then its bonus group.
Groups GroupsOf(TypeMode mode);

bool IsCreated(TypeMode mode, const board::ItemSettings& item);
bool IsTaken(TypeMode mode, const board::ItemSettings& item);
// Created and not taken, in the order of the chain.
board::ItemSettingsList GetTakeable(TypeMode mode, const merge::MergeSettings& group);
int CountTaken(TypeMode mode, const merge::MergeSettings& group);

// Records the sticker and pays for it: a crystal in the main album, a point of energy in the others.
void Take(TypeMode mode, const board::ItemSettings& item);
// Calls it whenever an item is created or a sticker taken.
void Watch(TypeMode mode, Action onChange);

}  // namespace game::side_events::Stickers
