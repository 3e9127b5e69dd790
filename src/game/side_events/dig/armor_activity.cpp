/*
 * Runs the dig from start to finish and keeps its document up to date. `Generate` clears the last
 * run, places the pieces and makes it active; `UpdateTime` counts down, and at 0 the last look is
 * either owed or, for a player who never opened the dig, used up at once. `SetLastChance` with
 * `kLastChanceUsed` leads through `TryFinished` to the finished state. The setters that raise
 * events store and save the value first, so listeners read the new state.
 */
#include "game/side_events/dig/armor_activity.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_placement.h"

namespace game::side_events {
namespace {

constexpr double kActiveTime = 2 * 24 * 60 * 60;

}  // namespace

// `_deltaTimeForItems` is not among the fields, so time that the items have not been told of is
// not kept in the document.
void ArmorActivity::Describe(Fields<ArmorActivity>& fields) {
  fields.Optional("typeState", &ArmorActivity::typeState);
  fields.Optional("needOpenInfoDialog", &ArmorActivity::needOpenInfoDialog);
  fields.Optional("needForceOpenDialog", &ArmorActivity::needForceOpenDialog);
  fields.Optional("remainingTime", &ArmorActivity::remainingTime);
  fields.Optional("boardId", &ArmorActivity::boardId);
  fields.Optional("moveCount", &ArmorActivity::moveCount);
  fields.Optional("lastChance", &ArmorActivity::lastChance);
  fields.Optional("isFullyCompleted", &ArmorActivity::isFullyCompleted);
  fields.Optional("wasGeneratedGameField", &ArmorActivity::wasGeneratedGameField);
  fields.Optional("wasShownForceAboutDialog", &ArmorActivity::wasShownForceAboutDialog);
  fields.Optional("armorItems", &ArmorActivity::armorItems);
  fields.Optional("gameField", &ArmorActivity::gameField);
}

void ArmorActivity::Save() {
  ArmorActivitiesController::Instance()->Save(true);
}

// ---- Life

void ArmorActivity::Generate() {
  // Only a running dig is left alone; a finished one starts afresh.
  if (typeState == TypeState::Active) return;
  // Comes first: it sets the board to 0, for which the pieces are then placed, and it clears the
  // time and the info flag that are set below.
  Refresh();
  remainingTime = kActiveTime;
  // Before anyone hears of the start: the strip button counts the pieces.
  GenerateArmorItems();
  SetNeedOpenInfoDialog(true);
  SetTypeState(TypeState::Active);
  OnGenerate();
}

void ArmorActivity::Refresh() {
  boardId = 0;
  remainingTime = 0;
  wasShownForceAboutDialog = false;
  isFullyCompleted = false;
  DropBoard();
  SetMoveCount(0);
  SetLastChance(kNoLastChance);
}

void ArmorActivity::ForceDisable() {
  // The fields are set directly, as `SetTypeState` saves them all. Pieces and moves stay until the
  // next `Generate`.
  needOpenInfoDialog = false;
  remainingTime = 0;
  isFullyCompleted = false;
  SetTypeState(TypeState::Disable);
}

void ArmorActivity::RepairAfterLoad() {
  if (boardId >= 0) return;
  shell::Log::Message("Dig board {} in the document; the first is taken", boardId);
  boardId = 0;
}

void ArmorActivity::SetTypeState(TypeState value) {
  typeState = value;
  Save();
  OnChangeState.Raise();
}

void ArmorActivity::SetNeedOpenInfoDialog(bool value) {
  needOpenInfoDialog = value;
  Save();
  OnChangeNeedOpenInfoDialog.Raise();
}

void ArmorActivity::UpdateTime(double deltaTime) {
  if (typeState != TypeState::Active) return;
  remainingTime -= deltaTime;
  _deltaTimeForItems += deltaTime;
  TryLastChance();
  // `TryLastChance` may have finished the dig already, and this call then does nothing. It also
  // ends a dig that was loaded as active with its last look used.
  TryFinished();
}

void ArmorActivity::TryLastChance() {
  // Acts once, as `lastChance` then leaves `kNoLastChance`.
  if (remainingTime > 0 || lastChance != kNoLastChance) return;
  // A player who never saw it begin has nothing to look at.
  SetLastChance(needOpenInfoDialog ? kLastChanceUsed : kLastChanceOwed);
}

void ArmorActivity::SetLastChance(int value) {
  lastChance = value;
  // Also saves `lastChance`. The flag it clears has been read by `TryLastChance` before the call.
  SetNeedOpenInfoDialog(false);
  TryFinished();
  OnChangeLastChance.Raise();
}

void ArmorActivity::TryFinished() {
  if (typeState != TypeState::Active || lastChance != kLastChanceUsed) return;
  // Worked out before the state changes, so that the save in `SetTypeState` includes it.
  isFullyCompleted = CheckIsFullyCompleted();
  SetTypeState(TypeState::Finished);
  OnFinished();
}

bool ArmorActivity::GetIsFullyCompleted() const {
  return isFullyCompleted || (typeState == TypeState::Finished && CheckIsFullyCompleted());
}

bool ArmorActivity::CheckIsFullyCompleted() const {
  // The checks for nothing matter: with no boards, board 0 would pass as the last (0 >= -1), and
  // with no pieces, 0 found of 0 would pass as all.
  return GetAllCountBoards() > 0 && IsLastBoard() && !armorItems.empty() && CheckAllArmorItemsFound();
}

// ---- Moves

void ArmorActivity::SetMoveCount(int value) {
  moveCount = value;
  Save();
  OnChangeMoveCount.Raise();
}

void ArmorActivity::DecrementMoveCount() {
  // At 0 nothing is saved or raised.
  if (moveCount > 0) SetMoveCount(moveCount - 1);
}

void ArmorActivity::SetWasShownForceAboutDialog(bool value) {
  wasShownForceAboutDialog = value;
  Save();
}

// ---- Boards

int ArmorActivity::GetAllCountBoards() const {
  return static_cast<int>(GetArmorSettings()->GetBoards().size());
}

void ArmorActivity::MoveToNextBoard() {
  if (typeState != TypeState::Active) return;
  // The old pieces go first, so a board that fails to generate is left empty and does not keep
  // those of the board before.
  DropBoard();
  ++boardId;
  GenerateArmorItems();
  Save();
  // Nothing was found, but the count starts again with the new board's pieces.
  OnChangeFoundItems.Raise();
}

void ArmorActivity::DropBoard() {
  armorItems.clear();
  gameField.clear();
  wasGeneratedGameField = false;
}

// ---- Pieces

void ArmorActivity::GenerateArmorItems() {
  // Each failed check reports and leaves `armorItems` as it was, which is empty because both
  // callers have dropped the board.
  const Ref<ArmorBoardSettings> board = GetCurrentBoard();
  if (!board) return Assert("Armor board settings not found");
  const int width = board->GetWidthBoard();
  const int height = board->GetHeightBoard();
  if (width <= 0 || height <= 0) return Assert(fmt::format("Invalid armor board size {}x{}", width, height));
  if (shell::ListExtensions::Contains(board->GetItems(), nullptr)) return Assert("Armor item settings not found");

  std::optional<ArmorItems> placed = PlaceArmorItems(board->GetItems(), width, height);
  if (!placed) return Assert(fmt::format("Can't place armor items on board {}x{}", width, height));
  armorItems = std::move(*placed);
}

ArmorItems ArmorActivity::GetArmorItemsByPathToSlot(std::string_view pathToSlot) const {
  // The list is a copy but its pieces are shared, so a piece marked as found through it is found
  // in the dig too.
  ArmorItems set = armorItems;
  std::erase_if(set, [&](const auto& piece) { return piece->pathToSlot != pathToSlot; });
  return set;
}

void ArmorActivity::FoundItem(const std::shared_ptr<ArmorItemData>& piece) {
  // Compares pointers, so a different piece with equal contents doesn't count.
  if (!shell::ListExtensions::Contains(armorItems, piece)) return;
  piece->isFound = true;
  Save();
  OnChangeFoundItems.Raise();
}

}  // namespace game::side_events
