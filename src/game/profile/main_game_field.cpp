/*
 * Gives the board screen's records their place in a saved document, and adds two lists of hashes
 * and a merge counter. The fields named in `Describe` reach the base class through the
 * constructor, which uses one key both for saving and for reports. Adding a hash or counting a
 * merge changes memory and raises an event, but asks for no save.
 */
#include "game/profile/main_game_field.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/shell/log.h"

namespace game::profile::GameFields {

// `_countMergeActions` is not among these fields, so a newly made object counts from zero.
void MainGameField::Describe(Fields<MainGameField>& fields) {
  fields.Base<SavedDocument>();
  fields.Optional("wasGenerated", &MainGameField::wasGenerated);
  fields.Optional("boxItems", &MainGameField::boxItems);
  fields.Optional("tasks", &MainGameField::tasks);
  fields.Optional("probabilityPoolDifficultyTask", &MainGameField::probabilityPoolDifficultyTask);
  fields.Optional("academyTasks", &MainGameField::academyTasks);
  fields.Optional("jumpingContestTournamentTasks", &MainGameField::jumpingContestTournamentTasks);
  fields.Optional("gameField", &MainGameField::gameField);
  fields.Optional("sizeStorage", &MainGameField::sizeStorage);
  fields.Optional("storage", &MainGameField::storage);
  fields.Optional("bubbles", &MainGameField::bubbles);
  fields.Optional("createdItems", &MainGameField::createdItems);
  fields.Optional("stickers", &MainGameField::stickers);
}

std::unique_ptr<MainGameField> MainGameField::Load() {
  return LoadDocument<MainGameField>();
}

MainGameField::MainGameField()
    : SavedDocument({.key = SaveKey, .reportName = SaveKey, .fields = FieldsOf<MainGameField>()}) {}

void MainGameField::ChangeSave(std::string saveStr) {
  SavedDocument::ChangeSave(std::move(saveStr));
  WhenWritten();
}

void MainGameField::WhenWritten() {
  shell::Log::Message("Saved game field");
}

bool MainGameField::TryAddCreatedItem(std::string_view hash) {
  // A known hash ends here with no event. A new one is in the list before the event is raised, so
  // a listener that looks it up finds it.
  if (CheckContainsCreatedItem(hash)) return false;
  createdItems.emplace_back(hash);
  OnAddCreatedItem.Raise();
  return true;
}

bool MainGameField::CheckContainsCreatedItem(std::string_view hash) const {
  return std::ranges::find(createdItems, hash) != createdItems.end();
}

void MainGameField::TakeSticker(std::string_view hash) {
  // A repeat is the caller's mistake here, not a normal answer as in `TryAddCreatedItem`: it is
  // reported, and neither the list nor the event is touched.
  if (CheckContainsSticker(hash)) return shell::Log::Assert("The sticker {} was taken before", hash);
  stickers.emplace_back(hash);
  OnTakeSticker.Raise();
}

bool MainGameField::CheckContainsSticker(std::string_view hash) const {
  return std::ranges::find(stickers, hash) != stickers.end();
}

void MainGameField::IncrementCountMergeActions() {
  ++_countMergeActions;
  OnIncrementCountMergeActions.Raise();
}

void MainGameField::RefreshCountMergeActions() {
  _countMergeActions = 0;
  // Raised even when the count was zero already.
  OnRefreshCountMergeActions.Raise();
}

}  // namespace game::profile::GameFields
