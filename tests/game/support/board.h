#pragma once

#include <string>
#include <vector>

#include "game/board/game_field.h"
#include "support/harness.h"

namespace support {

// One item of a board that a test lays out. `name` is the name of its settings, such as "02_tools_01".
struct Piece {
  game::board::Coordinates at;
  std::string name;
  bool isWebbed = false;
  bool isBoxed = false;
};

// The settings of that name, from any chain. Needs a running game, and throws for an unknown name.
engine::Ref<game::board::ItemSettings> ItemNamed(const std::string& name);
game::shell::Record RecordOf(const Piece& piece);

// While the game is closed: makes these the items of the saved main board.
void SaveBoard(Harness& game, const std::vector<Piece>& pieces);

// The player's hands and eyes on a board. Cell (0, 0) is at the bottom left.
//
//   support::Harness game;
//   support::Board board = support::Board::Launch(game, {{{0, 0}, "01_tools_01"}, {{1, 0}, "01_tools_01"}});
//   board.Drag({0, 0}, {1, 0});
//   EXPECT_EQ(board.NameAt({1, 0}), "02_tools_01");
class Board {
 public:
  using Coordinates = game::board::Coordinates;

  // For any board, such as that of an event.
  Board(Harness& game, engine::Ref<game::board::GameField> field) : _game(game), _field(field) {}
  // Goes to the board screen of the running game.
  static Board Open(Harness& game);
  // Starts the game with just these items, and goes to the board screen.
  static Board Launch(Harness& game, const std::vector<Piece>& pieces);

  game::board::GameField* operator->() const { return _field.operator->(); }

  engine::Vec2 PositionOf(Coordinates cell) const;
  engine::Ref<game::board::Item> ItemAt(Coordinates cell) const;
  // Empty for an empty cell.
  std::string NameAt(Coordinates cell) const;
  int Count(const std::string& name) const;

  // These three return at once, while things still move; `Settle` waits for them.
  void Tap(Coordinates cell) const { _game.Tap(PositionOf(cell)); }
  void Drag(Coordinates from, Coordinates to) const { _game.Drag(PositionOf(from), PositionOf(to)); }
  engine::Ref<game::board::Item> Put(const Piece& piece) const;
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
