#pragma once

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/profile/user.h"
#include "game/support/board.h"
#include "game/support/game_test.h"

namespace support {

// A test on the main board, with one order that never changes. The catalogue also has the group "rig", whose items
// have small, round numbers:
//
//   pump     gives tools 1, 1, 1, 2; stacks of 4 in 60 s and 10 in 600 s
//   flask    gives tool 1; health 3
//   spring   gives fruit 1 by itself; health 3
//   press    makes tools 3 and 4 of fruit 1 + fruit 2 in 150 s, and tool 5 of ore 1 + ore 2 in 20 s
//   hive     gives 3 stacks of 2 times fruit 1, resting 30 s
//   parcel   a chest that opens at once and gives tools 1, 2, 3 in order
class MainBoardTest : public GameTest {
 protected:
  // Leaves the game on the board screen. The board starts empty.
  void Start(SavedGame saved = {.level = 105}, const std::vector<std::string>& ordered = {"07_sea_01"});
  // Quits, stays away that long, and comes back to the board screen.
  void ComeBackAfter(double seconds);

  template <class T>
  engine::Ref<T> Put(const PlacedItem& placed) {
    const engine::Ref<T> item = board->Put(placed).template As<T>();
    board->Settle();
    return item;
  }
  template <class T>
  engine::Ref<T> At(int x, int y) const {
    return board->ItemAt({x, y}).template As<T>();
  }
  // Selects the item if need be, and then taps it that many times.
  void Use(Board::Coordinates cell, int times = 1);
  // One value of the item's record.
  std::string Saved(Board::Coordinates cell, std::string_view key) const;
  int Heard(const std::string& cue) { return game.Platform().audio.Count("sounds/" + cue); }
  bool Says(int textId) const;

  std::optional<Board> board;

 private:
  void LaunchToBoard();
};

}  // namespace support
