/*
 * Opens a dialog about one kind of item and lets the player look for where it comes from. Init
 * stores the settings, fills the sections, settles the layout and only then sets the scroll
 * position and the fade. While the dialog is open, sale events refresh the markers on its cells.
 * The search button sends a finder flying to each target found on the board and closes the dialog.
 */
#include "game/hud/info/item_info_dialog.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/chest_settings.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/board/views/finder_item.h"
#include "game/hud/info/info_item.h"
#include "game/hud/info/item_search.h"
#include "game/merge/merge_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/strip/sorting_item.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/store/sale_data.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"

namespace game::hud {
namespace {

constexpr float kFadeIntensity = 0.4f;
constexpr float kFadeTime = 0.2f;

constexpr std::string_view kFinderTemplate = "Scene/Screens/Game/GameField/Items/FinderItem";
constexpr int kFinderOrder = 100;
constexpr float kFinderTime = 1;
constexpr float kFinderDelay = 0.2f;
constexpr float kFinderCurveAngle = -90;
constexpr float kFinderCurveLength = 0.2f;
constexpr float kFocusOnBoxTime = 0.2f;

}  // namespace

REGISTER_CLASS(ItemInfoDialog);

void ItemInfoDialog::Describe(Fields<ItemInfoDialog>& fields) {
  // Brings in the base dialog's own fields.
  fields.Base<ClosableDialog>();
  fields.Required("_searchButton", &ItemInfoDialog::_searchButton);
  fields.Required("_scrollRect", &ItemInfoDialog::_scrollRect);
  fields.Required("_header_1", &ItemInfoDialog::_header_1);
  fields.Required("_header_2", &ItemInfoDialog::_header_2);
  fields.Required("_header_3", &ItemInfoDialog::_header_3);
  fields.Required("_header_6", &ItemInfoDialog::_header_6);
  fields.Required("_container_1", &ItemInfoDialog::_container_1);
  fields.Required("_container_2", &ItemInfoDialog::_container_2);
  fields.Required("_container_3", &ItemInfoDialog::_container_3);
  fields.Required("_container_4", &ItemInfoDialog::_container_4);
  fields.Required("_container_5", &ItemInfoDialog::_container_5);
  fields.Required("_container_6", &ItemInfoDialog::_container_6);
  fields.Required("_infoItemPrefab", &ItemInfoDialog::_infoItemPrefab);
  fields.Required("_substrateSprite", &ItemInfoDialog::_substrateSprite);
  fields.Required("_substrateSpriteGreen", &ItemInfoDialog::_substrateSpriteGreen);
  fields.Required("_substrateSpriteRed", &ItemInfoDialog::_substrateSpriteRed);
  fields.Required("_container5Text", &ItemInfoDialog::_container5Text);
  fields.Required("_containerRoot_5", &ItemInfoDialog::_containerRoot_5);
  fields.Required("_fade", &ItemInfoDialog::_fade);
}

void ItemInfoDialog::Init(Ref<board::ItemSettings> itemSettings, Ref<board::Item> item) {
  // The settings come first: CastTypes reads them, and the sections are filled after both. The
  // item itself may be none, in which case the search starts from its button.
  _itemSettings = itemSettings;
  _mergeSettings = merge::MergeController::Instance().GetMergeGroup(itemSettings);
  _item = item;
  _fade->Init();
  CastTypes();
  ListenTo(_searchButton);

  FillChain();
  FillProducts();
  FillSources();
  FillSearch();
  FillDescription();
  FillNextLevel();
  // The scroll position is a fraction of the content's height, so the layout must be settled with
  // all sections filled before it is set.
  Layout::RebuildNow(Node());
  _scrollRect->SetVerticalNormalizedPosition(1);

  // A new sale and a purchase both change what the markers should say, so both lead to the same
  // refresh.
  Player().SaleData().OnGenerate.Add({this, &ItemInfoDialog::UpdateSaleMarkers});
  Player().SaleData().OnBoughtItem.Add({this, &ItemInfoDialog::UpdateSaleMarkers});
  // The fade is stretched over the scene before it can become visible.
  UpdateSizeAndPositionFade();
  TryEnableFade();
}

void ItemInfoDialog::CastTypes() {
  // The same settings seen as each kind in turn; the references that are set tell which kind it
  // is.
  _chipSettings = _itemSettings.As<board::ChipSettings>();
  _spawningItemSettings = _itemSettings.As<board::SpawningItemSettings>();
  _chestSettings = _itemSettings.As<board::ChestSettings>();
  _casketSettings = _itemSettings.As<board::CasketSettings>();
}

void ItemInfoDialog::UpdateSizeAndPositionFade() {
  CoverScene(_fade->Node());
}

// The shared dimming lies behind every dialog, so one that this opens over needs another.
void ItemInfoDialog::TryEnableFade() {
  // The tutorial and this dialog do not count. Opened straight from the board, it therefore leaves
  // its own fade off.
  if (!Dialogs().IsHaveDialogExcept({ui::TypeDialog::Tutorial, ui::TypeDialog::ItemInfo})) return;
  _fade->EnableFade(kFadeIntensity, kFadeTime);
}

bool ItemInfoDialog::Hide(bool needRemove) {
  // Starts the fade-out along with the closing, whether or not TryEnableFade had turned the fade
  // on.
  _fade->DisableFade(kFadeTime);
  return ClosableDialog::Hide(needRemove);
}

void ItemInfoDialog::UpdateSaleMarkers() {
  // Looks the cells up afresh each time, so no list of them has to be kept in step with the
  // sections.
  for (const Ref<InfoItem>& cell : Node().GetAllInChildren<InfoItem>()) cell->UpdateSaleMarker(true);
}

bool ItemInfoDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _searchButton)) SearchSpawner();
  return true;
}

void ItemInfoDialog::SearchSpawner() {
  const SearchTargets targets = ItemSearch::FindClosestSearchTargets(_itemSettings);
  // The message waits until the dialog has finished hiding, since it belongs to the board
  // underneath. It must be registered before the Hide at the end.
  if (targets.empty()) OnHideComplete.Add({&board::MainBoard(), &board::MainGameField::CreateNotFoundSpawnerBubble});

  // Taken once, before the dialog starts to close, so that all finders leave from the same point.
  const Vec2 start = (_item ? _item->Node() : _searchButton->Node()).WorldPosition();
  for (const SearchTarget& target : targets) {
    if (target.tag == SearchTarget::kBox) {
      // Brings the box into view on the strip. The focus takes 0.2 and the finder waits 0.2 before
      // it sets out, so the strip has settled by then; the flight ends at 0.2 + 1 = 1.2.
      Strip().TryFocusOnSortingItem(orders::SlotType::kBox, true, kFocusOnBoxTime, 0);
    }
    const auto finder = Assets::Instantiate<board::FinderItem>(kFinderTemplate, Node());
    finder->SetPosition(start);
    // Moved under its target after it is placed at the start. The flight to local zero then ends
    // on the target even if that moves, and the finder does not go away with the dialog.
    finder->SetParent(target.node);
    finder->SetSortingLayerAndOrder("OverField", kFinderOrder);
    finder->LocalMoveToTarget(kZero, kFinderTime, kFinderDelay, {}, kFinderCurveAngle, kFinderCurveLength,
                              Ease::InQuad);
    shell::PlayCue("find_spawner");
  }
  Hide(true);
}

}  // namespace game::hud
