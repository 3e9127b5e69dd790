/*
 * Shows one requested item with its tick, background and sale marker. Init builds the picture and
 * sets the open state without motion. Later SetItemFromField writes into the shared SubTaskData
 * whether there is a match, and UpdateCompleteState compares that with _isComplete and changes the
 * look only when they differ. The sale marker depends on _isComplete and on the player's sale
 * data, so UpdateSaleMarker can also be called on its own.
 */
#include "game/orders/views/sub_task_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/item.h"
#include "game/hud/info/item_info_dialog.h"
#include "game/merge/game_helper.h"
#include "game/orders/data/task_data.h"
#include "game/orders/views/sale_marker.h"
#include "game/profile/user.h"
#include "game/store/sale_data.h"
#include "game/ui/animation/transition.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::orders {

namespace {

constexpr std::string_view kSaleMarkerPath = "Scene/Screens/Game/Events/Tasks/SaleMarker";
constexpr float kChangeTime = 0.2f;
constexpr float kBlinkScale = 0.9f;
constexpr float kBlinkTime = 0.15f;
// Of the tick and the sale marker, above the picture.
constexpr int kMarkOrder = 10;

}  // namespace

REGISTER_CLASS(SubTaskItem);

void SubTaskItem::Describe(Fields<SubTaskItem>& fields) {
  fields.Required("_button", &SubTaskItem::_button);
  fields.Required("_substrateOn", &SubTaskItem::_substrateOn);
  fields.Required("_substrateOff", &SubTaskItem::_substrateOff);
  fields.Required("_itemDummy", &SubTaskItem::_itemDummy);
  fields.Required("_checker", &SubTaskItem::_checker);
  fields.Required("_checkerCanvas", &SubTaskItem::_checkerCanvas);
}

void SubTaskItem::Init(std::shared_ptr<orders::SubTaskData> subTaskData) {
  _subTaskData = std::move(subTaskData);
  ListenTo(_button);

  const orders::SubTaskData& request = *_subTaskData;
  // Without a prefab _item stays null: the background and tick are still set up, but there is no
  // sale marker and a tap opens no dialog.
  if (const auto prefab =
          merge::GameHelper::LoadItem(request.GetTypeItem(), request.GetGroupName(), request.GetItemName())) {
    _item = Instantiate(prefab, _itemDummy);
    _item->SetScaleRoot(kItemScale);
    _item->Init(request.GetTypeItem(), request.GetGroupName(), request.GetSettingsName());
    _item->SetMode(board::TypeMode::NotInteractive);
    _item->EnableBlockRayCast(false);
  }
  // These three bring the look in line with _isComplete, which starts as false.
  HideChecker(false);
  ChangeSubstrate(false, false);
  UpdateSaleMarker(false);
}

Ref<board::ItemSettings> SubTaskItem::ItemSettings() const {
  return _item ? _item->ItemSettings() : nullptr;
}

void SubTaskItem::SetItemFromField(Ref<board::Item> item) {
  _itemFromField = item;
  // Only the data changes here; the look follows at the next UpdateCompleteState.
  _subTaskData->SetAvailableToCompleted(static_cast<bool>(item));
}

void SubTaskItem::UpdateCompleteState(bool smoothly) {
  if (_isComplete == _subTaskData->GetAvailableToCompleted()) return;
  // Flipped before UpdateSaleMarker, which reads it: a request that has just been met loses its
  // marker, and one that is open again may regain it.
  _isComplete = !_isComplete;
  UpdateSaleMarker(smoothly);
  ChangeSubstrate(_isComplete, smoothly);
  if (!_isComplete) return HideChecker(smoothly);
  ShowChecker(smoothly);
  if (smoothly) _item->StartBlinkRoot(kItemScale, kBlinkScale, kBlinkTime);
}

void SubTaskItem::ShowChecker(bool smoothly) {
  ui::Pop(true, smoothly, kChangeTime).Scale(_scaleCheckLtd, _checker, kOne);
}

void SubTaskItem::HideChecker(bool smoothly) {
  ui::Pop(false, smoothly, kChangeTime).Scale(_scaleCheckLtd, _checker, {});
}

void SubTaskItem::ChangeSubstrate(bool on, bool smoothly) {
  const ui::Transition fade{smoothly, kChangeTime};
  // Each background has its own tween, so the two can cross-fade over the same 0.2 s.
  fade.Alpha(_alphaSubstrateOnLtd, _substrateOn, on ? 1 : 0);
  fade.Alpha(_alphaSubstrateOffLtd, _substrateOff, on ? 0 : 1);
}

bool SubTaskItem::IsOnSale() const {
  const store::SaleData& sale = Player().SaleData();
  // The picture is tested first, because ItemSettings gives null without one. An item already
  // bought in the sale no longer counts.
  return _item && sale.CheckContainsItemSettings(ItemSettings()) && !sale.IsBoughtItemSettings(ItemSettings());
}

void SubTaskItem::UpdateSaleMarker(bool smoothly) {
  if (!_isComplete && IsOnSale()) {
    ShowSaleMarker(smoothly);
  } else {
    HideSaleMarker(smoothly);
  }
}

void SubTaskItem::ShowSaleMarker(bool smoothly) {
  if (!_saleMarker) {
    _saleMarker = Assets::Instantiate<SaleMarker>(kSaleMarkerPath, Node());
    _saleMarker->SetSortingLayerAndOrder(_item->GetSortingLayer(), _item->GetSortingOrder() + kMarkOrder);
    // A new marker is brought to zero scale without motion, so that the pop below has something to
    // grow from.
    _saleMarker->Hide(false);
  }
  if (!_saleMarker->IsShown()) _saleMarker->Show(smoothly, kChangeTime);
}

void SubTaskItem::HideSaleMarker(bool smoothly) {
  // The member is emptied before the motion starts. If the marker is wanted again meanwhile,
  // ShowSaleMarker makes a new one instead of reviving one that is about to be destroyed.
  if (const Ref<SaleMarker> marker = std::exchange(_saleMarker, nullptr)) {
    marker->Hide(smoothly, kChangeTime, 0, {marker, [marker] { Destroy(marker->Node()); }});
  }
}

void SubTaskItem::AttachItem(Ref<board::Item> item) {
  item->SetParent(_itemDummy);
  // One step over the picture and still under the tick, which is ten steps over it. The picture
  // has to exist, since the layer and order come from it.
  item->SetSortingLayerAndOrder(_item->GetSortingLayer(), _item->GetSortingOrder() + 1);
}

void SubTaskItem::SetSortingLayer(std::string_view layer) {
  if (_item) _item->SetSortingLayer(layer);
  _checkerCanvas->SetLayer(layer);
  if (_saleMarker) _saleMarker->SetSortingLayer(layer);
}

void SubTaskItem::SetSortingOrder(int order) {
  if (_item) _item->SetSortingOrder(order);
  _checkerCanvas->SetOrder(order + kMarkOrder);
  if (_saleMarker) _saleMarker->SetSortingOrder(order + kMarkOrder);
}

bool SubTaskItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // Refused while any dialog is open. Otherwise a click that the base class accepts is taken even
  // when it misses the button.
  if (!Interactable::GameObjectClickHandler(selectedObj) || Dialogs().IsAnyDialogOpen()) return false;
  if (_item && IsPressed(selectedObj, _button)) {
    Dialogs().Open<hud::ItemInfoDialog>(ui::TypeDialog::ItemInfo, 0, ItemSettings(), _item);
  }
  return true;
}

}  // namespace game::orders
