#pragma once

#include "game/prelude.h"
#include "game/ui/items/game_item.h"

namespace engine {
class Text;
}

namespace game::ui::Items {

NAMED_ENUM(TypeItem, None, Crystal, Star);

// A reward as a template shows it: an icon and its count.
class RewardItem : public Component {
 public:
  static void Describe(Fields<RewardItem>& fields);

  Items::TypeItem TypeItem() const { return _typeItem; }
  Ref<ui::GameItem> GameItem() const { return _gameItem; }

  void SetCountLabel(std::string_view text);

 private:
  Items::TypeItem _typeItem = Items::TypeItem::None;
  Ref<Text> _countLabel;
  Ref<ui::GameItem> _gameItem;
};

}  // namespace game::ui::Items
