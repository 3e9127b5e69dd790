#pragma once

#include "game/side_events/dig/armor_item_data.h"
#include "game/ui/sorted_view.h"

namespace game::side_events {

// The picture of a piece: under the shields, in flight, or in its slot.
class ArmorItem : public ui::SortedView {
 public:
  static void Describe(Fields<ArmorItem>& fields);

  // From the piece's own template, above the dialog's page and below its shields. None when there is no template.
  static Ref<ArmorItem> Create(std::shared_ptr<ArmorItemData> piece, Ref<SceneObject> parent);

  const std::shared_ptr<ArmorItemData>& ItemData() const { return _itemData; }
  // Lays it over the cells from its anchor to the opposite corner, both given in the parent's space.
  void LieBetween(Vec2 anchor, Vec2 corner);
  // Over everything else, to the middle of that object, where it comes to rest upright.
  void FlyTo(Ref<SceneObject> holder, float scale, Action onComplete);

 private:
  Ref<SceneObject> _root;

  std::shared_ptr<ArmorItemData> _itemData;
  Vec2 _initRootPositon;
};

}  // namespace game::side_events
