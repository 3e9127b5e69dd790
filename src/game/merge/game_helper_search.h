#pragma once

#include "game/board/i_container_items.h"
#include "game/merge/search_data.h"

// Where to get an item: walks up the derivation graph from it.
namespace game::merge::GameHelper {

// The first step that the filter allows and the container can take. The search goes depth first, so a far source along
// the item's first line of descent is found before a near one along another.
std::optional<SearchData> SearchItemInContainer(const board::IContainerItems& containerItems,
                                                Ref<board::ItemSettings> foundItemSettings, SearchFilter searchFilter);

// Whether the first item is the second, or one of its sources.
bool CheckNeedItemForCreateItem(Ref<board::ItemSettings> itemSettings, Ref<board::ItemSettings> createItem);

}  // namespace game::merge::GameHelper
