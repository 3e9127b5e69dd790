#pragma once

#include <string>

#include "game/board/game_field.h"
#include "game/support/saved_game.h"
#include "support/harness.h"

namespace support {

// The player's hands and eyes on a board. Cell (0, 0) is at the bottom left.
//
//   Start({.board = {{{"01_tools_01", 0, 0}, {"01_tools_01", 1, 0}}}});
//   const support::Board board = support::Board::Open(game);
//   board.Drag({0, 0}, {1, 0});
//   EXPECT_EQ(board.NameAt({1, 0}), "02_tools_01");
class Board {
 public:
  using Coordinates = game::board::Coordinates;

  // For any board, such as that of an event.
  Board(Harness& game, engine::Ref<game::board::GameField> field) : _game(game), _field(field) {}
  // Goes to the board screen of the running game.
  static Board Open(Harness& game);

  game::board::GameField* operator->() const { return _field.operator->(); }

  engine::Vec2 PositionOf(Coordinates cell) const;
  engine::Ref<game::board::Item> ItemAt(Coordinates cell) const;
  // Empty for an empty cell.
  std::string NameAt(Coordinates cell) const;
  int Count(const std::string& name) const;

  // These three return at once, while things still move; `Settle` waits for them.
  void Tap(Coordinates cell) const { _game.Tap(PositionOf(cell)); }
  void Drag(Coordinates from, Coordinates to) const { _game.Drag(PositionOf(from), PositionOf(to)); }
  engine::Ref<game::board::Item> Put(const PlacedItem& placed) const;
  // Puts that item into every empty cell.
  void Fill(const std::string& name) const;
  void Settle() const;

  // What is wrong with the settled board: items off their cells or out of reach, cells left reserved. Empty when sound.
  std::string Faults() const;

 private:
  Harness& _game;
  engine::Ref<game::board::GameField> _field;
};

}  // namespace support
