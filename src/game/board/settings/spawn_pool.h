#pragma once

#include <cstdint>
#include "game/board/settings/item_settings.h"

namespace game::board {

// One row of a generator's, creation hub's or chest's table.
struct SpawnedItem {
  static void Describe(Fields<SpawnedItem>& fields);

  Ref<board::ItemSettings> ItemSettings;
  // A weight, not a percentage.
  int Probability = 0;
  // The new item is greeted with the luck bubble, or the super-luck one.
  bool RareItem = false;
  bool SuperRareItem = false;
  // For chests: given once, before any weighted pick.
  bool Force = false;
};

// The tokens that an item draws its products by: for each row of its table, as many as the row's weight over the
// greatest common divisor of all weights. It fills itself when a draw finds it empty. A table that has no positive
// weight gives nothing.
class SpawnPool {
 public:
  // A token is one byte.
  static constexpr size_t kMaxRows = 256;

  // As a shuffle bag, for generators and hubs: one filling gives every row exactly its share.
  std::optional<SpawnedItem> Take(const std::vector<SpawnedItem>& table);
  // Out of turn: the last token of a row that gives this item.
  std::optional<SpawnedItem> TakeItem(const std::vector<SpawnedItem>& table, std::string_view itemName);
  // For chests: the token goes back in, and forced rows have none.
  std::optional<SpawnedItem> Pick(const std::vector<SpawnedItem>& table);

  // The row index of each token that is left, and the way to put saved ones back.
  const std::vector<uint8_t>& Tokens() const { return _tokens; }
  void Add(size_t row, int count);
  void Clear() { _tokens.clear(); }

 private:
  void Fill(const std::vector<SpawnedItem>& table, bool skipForced);
  size_t RandomPosition() const;

  std::vector<uint8_t> _tokens;
};

}  // namespace game::board
