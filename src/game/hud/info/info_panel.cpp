/*
 * Describes the item selected on the board, whether it lies in a cell or floats in a bubble. Both
 * entries lead to `SetContent`, which drops the listeners of the old content, stores and casts the
 * new one, listens to it and redraws the panel. From then on the item's own events refresh just
 * the description or the offer. The picture is a separate, inert copy, so the item on the board is
 * never moved or changed for display.
 */
#include "game/hud/info/info_panel.h"

#include <fmt/ranges.h>
#include <numeric>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/board/cell.h"
#include "game/board/generators/bubble_item.h"
#include "game/board/generators/chest.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/spawner.h"
#include "game/board/items/chip.h"
#include "game/board/settings/chip_settings.h"
#include "game/hud/info/info_panel_buttons.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_format.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/animated_text.h"

namespace game::hud {
namespace {

using board::TypeItem;
using merge::MergeController;

constexpr int kItemViewOrder = 10;
constexpr int kAboutButtonOrder = 20;
constexpr float kStatusTime = 0.3f;

constexpr int kTextSell = 7;
constexpr int kTextMergeForNextLevel = 8;
constexpr int kTextTopLevel = 9;
constexpr int kTextLevel = 10;
constexpr int kTextWebbed = 23;
constexpr int kTextCharge = 24;
constexpr int kTextBurst = 31;
constexpr int kTextOpen = 32;
constexpr int kTextSpeedUp = 33;
constexpr int kTextBoxed = 49;
constexpr int kTextScissors = 443;
constexpr int kTextDuplicator = 444;
constexpr int kTextFiller = 445;
constexpr int kTextFillerEnergy = 609;

// "Level 3", or "Level 7(4+3)" for an item whose way led through several chains.
std::string FormatLevel(const std::vector<int>& levels) {
  // Without levels the whole line is empty, not a bare "Level".
  if (levels.empty()) return {};
  const std::string total =
      fmt::format("{0} {1}", shell::GetText(kTextLevel), std::accumulate(levels.begin(), levels.end(), 0));
  // For a single chain the brackets would only repeat the total.
  return levels.size() == 1 ? total : fmt::format("{}({})", total, fmt::join(levels, "+"));
}

std::string GetMergeHint(Ref<board::ItemSettings> settings) {
  return shell::GetText(MergeController::Instance().IsMaxMergeLevel(settings) ? kTextTopLevel : kTextMergeForNextLevel);
}

}  // namespace

REGISTER_CLASS(InfoPanel);

void InfoPanel::Describe(Fields<InfoPanel>& fields) {
  fields.Required("_canvas", &InfoPanel::_canvas);
  fields.Required("_itemDummy", &InfoPanel::_itemDummy);
  fields.Required("_header_1", &InfoPanel::_header_1);
  fields.Required("_header_2", &InfoPanel::_header_2);
  fields.Required("_header_3", &InfoPanel::_header_3);
  fields.Required("_header_4", &InfoPanel::_header_4);
  fields.Required("_aboutButton", &InfoPanel::_aboutButton);
  fields.Required("_starButton", &InfoPanel::_starButton);
  fields.Required("_advertisinButton", &InfoPanel::_advertisinButton);
  fields.Required("_crystalsButton", &InfoPanel::_crystalsButton);
  fields.Required("_timeButton", &InfoPanel::_timeButton);
  fields.Required("_buttonsContainer", &InfoPanel::_buttonsContainer);
}

void InfoPanel::InitButtons() {
  ListenTo(_starButton->Button(), _aboutButton, _advertisinButton->Button(), _crystalsButton->Button(),
           _timeButton->Button());
  _advertisinButton->Init();
}

void InfoPanel::SetCell(Ref<board::Cell> cell) {
  // Passing no bubble clears the previous one; otherwise `GetStatusTextId` would go on offering to
  // burst it. The cell must hold an item, since `CastTypes` reads its type unchecked.
  SetContent(cell->GetItem(), nullptr);
}

void InfoPanel::SetBubbleItem(Ref<board::BubbleItem> bubbleItem) {
  SetContent(bubbleItem->Item(), bubbleItem);
}

void InfoPanel::SetContent(Ref<board::Item> item, Ref<board::BubbleItem> bubbleItem) {
  // Must run before the fields change, because it finds the old listeners through them. Casting
  // then has to precede `TryAddListeners`, which subscribes through the cast pointers.
  Refresh();
  _item = item;
  _bubbleItem = bubbleItem;
  CastTypes();
  TryAddListeners();

  UpdateAboutButton();
  UpdateItemView();
  UpdateHeader_1();
  UpdateHeader_2();
  UpdateHeader_3();
  // A new selection shows its offer at once, while later changes of the same item animate it.
  UpdateOffer(false);
}

// The previous content stays on the board, and must no longer change the panel.
void InfoPanel::Refresh() {
  if (_bubbleItem) _bubbleItem->OnRemove.Remove(this);
  if (_spawner) {
    _spawner->OnChangeFreeze.Remove(this);
    _spawner->OnSpawn.Remove(this);
  }
  if (_factory) _factory->OnChangeFreeze.Remove(this);
  if (_chest) _chest->OnChangeState.Remove(this);
}

void InfoPanel::CastTypes() {
  const TypeItem type = _item->GetTypeItem();
  // At most one of the four is set, and the others are reset to null. The rest of the class uses
  // them as type tests, so a pointer left from the last item would give the new one the wrong
  // text.
  _chip = type == TypeItem::Chip ? _item.As<board::Chip>() : nullptr;
  _spawner = type == TypeItem::Spawner ? _item.As<board::Spawner>() : nullptr;
  _factory = type == TypeItem::Factory ? _item.As<board::Factory>() : nullptr;
  _chest = type == TypeItem::Chest ? _item.As<board::Chest>() : nullptr;
}

void InfoPanel::TryAddListeners() {
  const Action updateDescription{this, &InfoPanel::UpdateHeader_3};
  // A freeze alters what can be offered, while a spawn alters the description, which may quote the
  // filler energy left. A chest's change of state can alter both.
  const Action updateOffer{this, [this] { UpdateOffer(true); }};
  // Once its bubble is gone the panel has nothing to describe, so it closes.
  if (_bubbleItem) _bubbleItem->OnRemove.Add({this, &InfoPanel::Hide});
  if (_spawner) {
    _spawner->OnChangeFreeze.Add(updateOffer);
    _spawner->OnSpawn.Add(updateDescription);
  }
  if (_factory) _factory->OnChangeFreeze.Add(updateOffer);
  if (_chest) {
    _chest->OnChangeState.Add(updateDescription);
    _chest->OnChangeState.Add(updateOffer);
  }
}

void InfoPanel::Hide() {
  // The controller is looked up among the parents, so the panel has to be placed beneath one.
  Node().GetInParent<InfoPanelController>()->HidePanel(true);
}

bool InfoPanel::IsBoxed() const {
  // Covers both an item that is itself a box and another item still packed in one.
  // `UpdateItemView` and `UpdateHeader_2` test only the latter, so an item of type `Box` keeps its
  // own picture and title.
  return _item->GetTypeItem() == TypeItem::Box || _item->GetInBox();
}

bool InfoPanel::IsForSale() const {
  // A cost of 0 means the chip cannot be sold.
  return _chip && _chip->ItemSettings()->GetSellCost() > 0 && _chip->IsFree();
}

void InfoPanel::UpdateAboutButton() {
  _aboutButton->Node().SetActive(!IsBoxed());
}

void InfoPanel::UpdateItemView() {
  const Ref<board::ItemSettings> settings =
      _item->GetInBox() ? MergeController::Instance().GetItemSettings("01_box", "01_box_01") : _item->ItemSettings();
  if (_iteView) {
    // Choosing another item with the same settings keeps the picture already built. Its sorting
    // needs no refresh, as `SetSortingLayer` and `SetSortingOrder` pass changes on to it.
    if (_iteView->ItemSettings() == settings) return;
    Destroy(_iteView->Node());
  }
  _iteView = Instantiate(merge::GameHelper::LoadItem(settings), _itemDummy);
  _iteView->SetLocalPosition(kZero);
  _iteView->Init(settings->GetTypeItem(), settings->GetGroupName(), settings->GetSettingName());
  // Neither this copy nor its hit area may react to touches: it is only a picture.
  _iteView->SetMode(board::TypeMode::NotInteractive);
  _iteView->EnableBlockRayCast(false);
  _iteView->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kItemViewOrder);
}

void InfoPanel::UpdateHeader_1() {
  // Cleared explicitly, or the level of the previous item would remain.
  if (IsBoxed()) return _header_1->SetText("");
  const board::ItemSettings& settings = *_item->ItemSettings();
  _header_1->SetText(FormatLevel(
      MergeController::Instance().GetFormattedThroughMergeLevel(settings.GetGroupName(), settings.GetItemName())));
}

void InfoPanel::UpdateHeader_2() {
  shell::SetLocalizedText(_header_2, _item->GetInBox() ? kTextBoxed : _item->ItemSettings()->GetTitleTextId());
}

void InfoPanel::UpdateHeader_3() {
  shell::SetLocalizedText(_header_3->Text(), GetDescription());
}

std::string InfoPanel::GetDescription() const {
  // The order of these tests decides which text wins. A chest is settled first, even when boxed or
  // webbed, and has a hint only while it can be merged. A web then outranks filler energy, and
  // that outranks the text for the type.
  if (_chest) return _chest->IsAvailableMerge() ? GetMergeHint(_chest->ItemSettings()) : "";
  if (IsBoxed()) return "";
  if (_item->GetLockWeb()) return shell::GetText(kTextWebbed);
  if (_spawner && _spawner->GetCountFillerEnergy() > 0) {
    return shell::FormatText(kTextFillerEnergy, _spawner->GetCountFillerEnergy());
  }
  switch (_item->GetTypeItem()) {
    case TypeItem::Scissors:
      return shell::GetText(kTextScissors);
    case TypeItem::Duplicator:
      return shell::GetText(kTextDuplicator);
    case TypeItem::Filler:
      return shell::GetText(kTextFiller);
    default:
      return GetMergeHint(_item->ItemSettings());
  }
}

void InfoPanel::UpdateHeader_4(bool smoothly) {
  const std::optional<int> textId = GetStatusTextId();
  // With no status the old words are kept, so that they stay readable while the line shrinks to
  // zero.
  if (textId) shell::SetLocalizedText(_header_4->Text(), *textId);
  const Vec2 scale = textId ? _header_4->InitScale() : kZero;
  if (smoothly) {
    _header_4->SetScale(scale, kStatusTime, 0, {}, textId ? Ease::OutBack : Ease::InBack);
  } else {
    _header_4->SetScale(scale);
  }
}

std::optional<int> InfoPanel::GetStatusTextId() const {
  // The first match wins. A chip in a bubble gets the burst text even if it could be sold, and a
  // chest with time left gets the opening or speeding-up text, depending on `GetOpen`.
  if (_bubbleItem) return kTextBurst;
  if (_chest && _chest->GetLeftTimeToOpening() > 0) return _chest->GetOpen() ? kTextSpeedUp : kTextOpen;
  if (IsForSale()) return kTextSell;
  if (_spawner && _spawner->IsFreeze()) {
    // Cooling down is tested before charging. A frozen spawner that needs neither falls through to
    // no status, and the line is hidden.
    if (_spawner->CheckNeedDischargingCoolDown()) return kTextSpeedUp;
    if (_spawner->CheckNeedChargeFully()) return kTextCharge;
  }
  if (_factory && _factory->IsHaveActiveRecipe()) return kTextSpeedUp;
  return std::nullopt;
}

void InfoPanel::PlayBlinkHeaderThree(float delay) {
  _header_3->PlayBlinkEffect(delay);
}

void InfoPanel::SetLocalPosition(Vec2 position) {
  // A move still running would overwrite this position on its next step.
  _moveLtd.Cancel();
  Node().SetLocalPosition(position);
}

void InfoPanel::MoveToLocalPosition(Vec2 position, float time, Action onComplete, Ease ease) {
  // Only one move may run at a time, or two would pull the panel to different places.
  _moveLtd.Cancel();
  _moveLtd = Tween::MoveLocal(this, position, time).Ease(ease).OnComplete(onComplete);
}

void InfoPanel::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void InfoPanel::SetSortingLayer(std::string_view layer) {
  _canvas->SetLayer(layer);
  // There is no picture until the first content is set; `UpdateItemView` gives a later one the
  // canvas's current layer and order.
  if (_iteView) _iteView->SetSortingLayer(layer);
  _aboutButton->SetSortingLayer(layer);
}

void InfoPanel::SetSortingOrder(int order) {
  _canvas->SetOrder(order);
  // An order of 100 leaves the canvas at 100 and puts the picture at 110 and the about button at
  // 120, each above the one before.
  if (_iteView) _iteView->SetSortingOrder(order + kItemViewOrder);
  _aboutButton->SetSortingOrder(order + kAboutButtonOrder);
}

void InfoPanel::SetDeltaSortingOrder(int delta) {
  // Shifts the canvas alone: the picture and the about button keep the orders they were given.
  _canvas->SetOrder(_canvas->Order() + delta);
}

const std::string& InfoPanel::GetSortingLayer() const {
  return _canvas->Layer();
}

int InfoPanel::GetSortingOrder() const {
  // The canvas is the one place that stores the order, so a picture built after a shift counts
  // from the shifted value.
  return _canvas->Order();
}

}  // namespace game::hud
