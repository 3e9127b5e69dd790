/*
 * Puts an item onto an editor's grid: Init stores what it stands for, stretches its button over
 * the footprint and builds a picture from the game's own prefab. Clicks go to the LayoutEditor
 * above. SizeOf needs no instance, so the editor can check for room before it creates an item.
 */
#include "game/devtools/editors/item.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/item.h"
#include "game/devtools/editors/layout_editor.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"

namespace game::devtools::EditorScene {
namespace {

constexpr int kViewOrder = 100;

void AddCover(const board::Item& view, std::string_view name) {
  Assets::Instantiate(fmt::format("{}/Other/{}", merge::MergeController::kItemsFolder, name),
                      view.Node().FindChild("Root/Dummy"));
}

}  // namespace

REGISTER_CLASS_AS(Item, "EditorScene.Item");

void Item::Describe(Fields<Item>& fields) {
  fields.Required("_button", &Item::_button);
  fields.Required("_dummy", &Item::_dummy);
}

board::ItemSize Item::SizeOf(Ref<board::ItemSettings> settings) {
  const Ref<board::Item> view = settings ? merge::GameHelper::LoadItem(settings) : nullptr;
  // Without settings or a prefab the default size applies.
  return view ? view->ItemSize : board::ItemSize();
}

void Item::Init(Ref<devtools::EditorScene::Cell> cell, Ref<board::ItemSettings> settings, bool isLockedWeb,
                bool inBox) {
  _cell = cell;
  _itemSettings = settings;
  _isLockedWeb = isLockedWeb;
  _inBox = inBox;
  _button->OnClick.Add({this, &Item::OnClick});
  const board::ItemSize size = SizeOf(settings);
  // Anchors count in sizes of the parent, with y upwards. A 2 by 3 item runs from (0, -2) to (2,
  // 1): one cell further right and two further down, as GetOverlappingCells reckons it.
  _button->Node().SetAnchors({0, static_cast<float>(1 - size.y)}, {static_cast<float>(size.x), 1});
  UpdateItem();
}

void Item::OnClick() {
  Node().GetInParent<LayoutEditor>()->OnSelectItem(this);
}

void Item::UpdateItem() {
  const Ref<board::Item> prefab = _itemSettings ? merge::GameHelper::LoadItem(_itemSettings) : nullptr;
  if (!prefab) return;
  // No game runs here, so the view's own logic must not start.
  _dummy->SetActive(false);
  const Ref<board::Item> view = Instantiate(prefab, _dummy);
  view->SetEnabled(false);
  _dummy->SetActive(true);
  // The qualified calls run board::Item's own versions, even if the view's class overrides them.
  view->board::Item::SetSortingLayer("Default");
  view->board::Item::SetSortingOrder(kViewOrder);
  // Keeps the picture from catching the clicks meant for the button.
  view->EnableBlockRayCast(false);
  if (_isLockedWeb) AddCover(*view, "WebDefault");
  if (_inBox) AddCover(*view, "BoxDefault");
}

}  // namespace game::devtools::EditorScene
