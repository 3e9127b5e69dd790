/*
 * Runs the life of a board: it indexes the cells by coordinates, rebuilds the items from saved
 * records, drives the modules on each update and moves the one selection pointer. `Init` sets all
 * this up in a fixed order, and the calls that reach a module from outside test for it first, so
 * they do nothing before then. Loading checks a record against the cells before it makes the item.
 */
#include "game/board/game_field.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/board/cell.h"
#include "game/board/cell_selection_pointer.h"
#include "game/board/modules/drag_modul.h"
#include "game/board/modules/hint_modul.h"
#include "game/board/modules/merge_sound_modul.h"
#include "game/board/modules/select_modul.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/log.h"

namespace game::board {

namespace {
constexpr float kCellSize = 149;
// Both sides of the frame together.
constexpr float kFrameSize = 40;
}  // namespace

REGISTER_CLASS(GameField);

void GameField::Describe(Fields<GameField>& fields) {
  fields.Optional("_typeField", &GameField::_typeField);
  fields.Optional("_widthField", &GameField::_widthField);
  fields.Optional("_heightField", &GameField::_heightField);
  fields.Required("_rectTransform", &GameField::_rectTransform);
  fields.Optional("_cellsContainer", &GameField::_cellsContainer);
  fields.Required("_overGameFieldLayer", &GameField::_overGameFieldLayer);
  fields.Required("_cells", &GameField::_cells);
}

GameField::GameField() = default;
GameField::~GameField() = default;

void GameField::Init() {
  InitLayers();
  InitCells();
  // Loading looks up cells in `_fieldMatrix`, so `InitCells` must have run. The modules do not
  // exist yet, so hint calls made during the load fall through their null tests.
  LoadGameField();
  _hintModul = std::make_unique<HintModul>(this);
  _hintModul->Reset();
  _mergeSoundModul = std::make_unique<MergeSoundModul>();
  _selectModul = std::make_unique<SelectModul>(this);
  _dragModul = std::make_unique<DragModul>(this);
  _sizeOverGameFieldLayer = _overGameFieldLayer->Size();
}

void GameField::SetLayersAboveDialog(int dialogOrder) {
  // For a dialog at order 5 the items rest at 105, a dragged one is drawn at 205 and bubbles at
  // 305. The last two share a layer, so there the order alone keeps bubbles on top.
  _restingLayer = {"Dialogs", dialogOrder + 100};
  _movingLayer = {"OverDialogs", dialogOrder + 200};
  _bubbleLayer = {"OverDialogs", dialogOrder + 300};
}

void GameField::InitCells() {
  _fieldMatrix.clear();
  for (const Ref<Cell>& cell : _cells) {
    cell->Init();
    const Coordinates coordinates = cell->GetCoordinates();
    // If two cells report the same coordinates, the first in `_cells` keeps the entry.
    _fieldMatrix.try_emplace(coordinates, cell);
  }
}

void GameField::ResizeBoard(int width, int height) {
  _widthField = width;
  _heightField = height;
  for (const Ref<Cell>& cell : _cells) {
    // Columns and rows count from 0, so a width of 7 keeps x from 0 to 6.
    if (cell->GetCoordinates().x >= width || cell->GetCoordinates().y >= height) DestroyImmediate(cell->Node());
  }
  // Relies on refs to the cells just destroyed comparing equal to null, hence the immediate
  // destruction above. `InitCells` later calls into each entry left here.
  std::erase(_cells, nullptr);
  // The frame is added once per axis, since it covers both sides: 7 by 9 cells give 7 * 149 + 40 =
  // 1083 by 9 * 149 + 40 = 1381.
  _rectTransform->SetSize(Vec2{static_cast<float>(width), static_cast<float>(height)} * kCellSize + kOne * kFrameSize);
  Node().SetLocalPosition(kZero);
}

void GameField::BuildGameField(const std::vector<std::string>& itemsData) {
  for (const std::string& text : itemsData) {
    const shell::Record itemData = shell::DictionaryExtensions::Deserialize(text);
    // Records are checked and placed one at a time, so when two claim the same cell the earlier
    // one gets it and the later one is skipped.
    if (!CanLoadItem(itemData) || !CreateItemInCell(itemData, false))
      shell::Log::Warning("[GameField] skipped the item {}", text);
  }
}

bool GameField::CanLoadItem(const shell::Record& itemData) const {
  const std::string* text = itemData.Find("coordinates");
  if (!text || !Coordinates::CheckDeserialize(*text)) return false;
  const Ref<Item> original = merge::GameHelper::LoadItem(itemData);
  if (!original) return false;
  const Coordinates anchor = Coordinates::Deserialize(*text);
  // The footprint runs right and down from the anchor: a 2 by 3 item at (2, 5) ends at (3, 3).
  // Testing these two opposite corners is enough for a grid without holes, and it comes before the
  // overlapped cells are collected.
  if (!IsHaveCell(anchor) || !IsHaveCell({anchor.x + original->ItemSize.x - 1, anchor.y - original->ItemSize.y + 1}))
    return false;
  return std::ranges::all_of(GetOverlappedCells(GetCell(anchor), original),
                             [](Ref<Cell> cell) { return cell->IsEmpty(); });
}

std::vector<std::string> GameField::SerializeItems() const {
  std::vector<std::string> itemsData;
  for (const Ref<Item>& item : GetAllItems()) itemsData.push_back(item->Serialize());
  return itemsData;
}

void GameField::Update() {
  // `Init` creates the drag module last, so once it exists the modules used below without a test
  // exist too.
  if (!_dragModul) return;
  UpdateTimeHintModule(Time::Delta());
  _mergeSoundModul->UpdateTime(Time::Delta());
  _selectModul->OnUpdate();
  _dragModul->OnUpdate();
}

void GameField::OnEnableGameField() {
  if (_hintModul) _hintModul->OnEnableGameField();
}

void GameField::OnDisableGameField() {
  if (_dragModul) _dragModul->OnDisableModul();
}

void GameField::OnReadyForInteraction() {
  for (const Ref<Item>& item : GetAllItems()) item->OnReadyForInteraction();
}

void GameField::IncrementItemsLiveTime() {
  for (const Ref<Item>& item : GetAllItems()) item->IncrementLiveTime();
}

bool GameField::IsDragNow() const {
  return _dragModul && _dragModul->DragNow();
}

void GameField::ResetHintModule() {
  if (_hintModul) _hintModul->Reset();
}

void GameField::UpdateTimeHintModule(float seconds) {
  if (_hintModul) _hintModul->UpdateTime(seconds);
}

void GameField::ForceUpdateHintPair() {
  if (_hintModul) _hintModul->ForceUpdateHintPair();
}

void GameField::TryStopHintAnimationBeforeMerge(Ref<Item> item) {
  if (_hintModul) _hintModul->TryStopHintAnimationBeforeMerge(item);
}

void GameField::DrawOnBoard(Ref<Item> item) const {
  item->SetSortingLayerAndOrder(_restingLayer.name, _restingLayer.order);
}

void GameField::DrawOverBoard(Ref<Item> item) const {
  item->SetSortingLayerAndOrder(_movingLayer.name, _movingLayer.order);
}

void GameField::SelectCell(Ref<Cell> cell) {
  // No cell equals a null argument, so passing none deselects them all.
  for (const Ref<Cell>& each : _cells) each->SetSelect(each == cell);
  if (cell) {
    if (!_cellSelectionPointer) LoadSelectionPointer();
    SceneObject& pointer = _cellSelectionPointer->Node();
    // The pointer hangs under the chosen cell's dummy. Its scale and position are relative to the
    // parent, so both are set afresh after each move.
    pointer.SetParent(cell->GetDummy(), false);
    pointer.SetLocalScale(1);
    pointer.SetLocalPosition(kZero);
    // A pointer that has just been loaded already counts as shown, so the first selection does not
    // animate it. The same holds for a move between cells; only a selection after a `Hide` scales
    // it in.
    if (!_cellSelectionPointer->IsShown()) _cellSelectionPointer->Show(true);
  } else if (_cellSelectionPointer && _cellSelectionPointer->IsShown()) {
    _cellSelectionPointer->Hide(true);
  }
  // Raised last, so listeners find the cells and the pointer already updated, and also when the
  // selection is cleared.
  OnSelectCell.Raise(cell);
}

void GameField::LoadSelectionPointer() {
  _cellSelectionPointer =
      Assets::Instantiate<CellSelectionPointer>("Scene/Screens/Game/GameField/SelectPointer", Node());
  // One order above the resting items, so the marks are drawn over them. The layer is read here
  // once, when the first selection loads the pointer.
  _cellSelectionPointer->Node().GetOrAdd<Canvas>()->SetLayerAndOrder(_restingLayer.name, _restingLayer.order + 1);
}

}  // namespace game::board
