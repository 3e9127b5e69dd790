/*
 * Creates the picture of a piece, lays it over its cells and flies it to its slot. The item's own
 * node carries the anchor position, the turn and the scale, while `_root` inside it is shifted to
 * centre the picture. `Create` therefore keeps the template's root position before `LieBetween`
 * changes it, and `FlyTo` brings the root back there.
 */
#include "game/side_events/dig/armor_item.h"

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/ui/dialogs/dialog.h"

namespace game::side_events {
namespace {

constexpr int kOrderAboveDialog = 50;
constexpr float kTurnTime = 0.4f;
constexpr float kFlightTime = 0.8f;

}  // namespace

REGISTER_CLASS(ArmorItem);

void ArmorItem::Describe(Fields<ArmorItem>& fields) {
  fields.Base<SortedView>();
  fields.Required("_root", &ArmorItem::_root);
}

Ref<ArmorItem> ArmorItem::Create(std::shared_ptr<ArmorItemData> piece, Ref<SceneObject> parent) {
  const auto item = Assets::Instantiate<ArmorItem>(piece->pathToItem, parent);
  if (!item) return nullptr;
  item->_itemData = std::move(piece);
  item->_initRootPositon = item->_root->LocalPosition();
  // The parent has to sit inside a dialog, whose layer and order are the base: order 100 puts the
  // picture at 150.
  const auto dialog = parent->GetInParent<ui::Dialog>();
  item->SetSortingLayerAndOrder(dialog->GetSortingLayer(), dialog->GetSortingOrder() + kOrderAboveDialog);
  return item;
}

void ArmorItem::LieBetween(Vec2 anchor, Vec2 corner) {
  Node().SetLocalPosition(anchor);
  Node().SetLocalAngle(static_cast<float>(_itemData->angle));
  // Set in world space after the turn, so the centre holds at any angle. Anchor (0, 0) and corner
  // (200, -100) give (100, -50) in the parent's space.
  _root->SetWorldPosition(Node().Parent()->ToWorld((anchor + corner) / 2));
}

void ArmorItem::FlyTo(Ref<SceneObject> holder, float scale, Action onComplete) {
  const std::string restingLayer = GetSortingLayer();
  Node().SetParent(holder);
  SetSortingLayer("OverDialogs");

  // By value, since a rotation tween would take -90 for 270 and go the long way round.
  const auto turn = [this](float angle) { Node().SetLocalAngle(angle); };
  const auto land = [this, restingLayer, onComplete] {
    SetSortingLayer(restingLayer);
    onComplete();
  };
  Tween::Value(this, static_cast<float>(_itemData->angle), 0.0f, kTurnTime, Callback<float>{this, turn});
  Tween::Scale(this, scale, kTurnTime);
  Tween::MoveLocal(_root, _initRootPositon, kTurnTime).Ease(Ease::OutBack);
  // The longest of the tweens, so `land` hangs on this one and the turn, the scale and the root
  // are done by then.
  Tween::MoveLocal(this, kZero, kFlightTime).Ease(Ease::OutBack).OnComplete({this, land});
}

}  // namespace game::side_events
