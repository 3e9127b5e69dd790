/*
 * Draws rows from a weighted table by keeping byte tokens in a vector. Take and Pick first refill
 * an empty vector and then choose a position at random: Take removes the token, so the bag runs
 * down, while Pick leaves it in place. TakeItem searches only what is left and does not refill.
 */
#include "game/board/settings/spawn_pool.h"

#include "engine/core/fields.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::board {

void SpawnedItem::Describe(Fields<SpawnedItem>& fields) {
  fields.Required("ItemSettings", &SpawnedItem::ItemSettings);
  fields.Optional("Probability", &SpawnedItem::Probability);
  fields.Optional("RareItem", &SpawnedItem::RareItem);
  fields.Optional("SuperRareItem", &SpawnedItem::SuperRareItem);
  fields.Optional("Force", &SpawnedItem::Force);
}

std::optional<SpawnedItem> SpawnPool::Take(const std::vector<SpawnedItem>& table) {
  if (_tokens.empty()) Fill(table, false);
  if (_tokens.empty()) return std::nullopt;
  const auto token = _tokens.begin() + static_cast<std::ptrdiff_t>(RandomPosition());
  // Copied before the erase, which invalidates the iterator.
  const uint8_t row = *token;
  _tokens.erase(token);
  return table.at(row);
}

std::optional<SpawnedItem> SpawnPool::TakeItem(const std::vector<SpawnedItem>& table, std::string_view itemName) {
  // Walks from the back, stepping down before each read, so an empty bag ends the loop at once.
  for (auto token = _tokens.end(); token != _tokens.begin();) {
    const SpawnedItem& row = table.at(*--token);
    if (row.ItemSettings->GetItemName() != itemName) continue;
    _tokens.erase(token);
    return row;
  }
  return std::nullopt;
}

std::optional<SpawnedItem> SpawnPool::Pick(const std::vector<SpawnedItem>& table) {
  if (_tokens.empty()) Fill(table, true);
  if (_tokens.empty()) return std::nullopt;
  return table.at(_tokens[RandomPosition()]);
}

void SpawnPool::Add(size_t row, int count) {
  shell::ListExtensions::AddRepeated(_tokens, static_cast<uint8_t>(row), count);
}

void SpawnPool::Fill(const std::vector<SpawnedItem>& table, bool skipForced) {
  std::vector<int> weights;
  weights.reserve(table.size());
  for (const SpawnedItem& row : table) weights.push_back(skipForced && row.Force ? 0 : row.Probability);
  // Weights of 50, 30 and 20 have the divisor 10 and give 5, 3 and 2 tokens. An empty table counts
  // as divisor 0 and adds nothing, so the draw that asked returns nullopt.
  const int divisor = weights.empty() ? 0 : shell::CommonFunctions::GCD(weights);
  if (divisor <= 0) return;
  for (size_t row = 0; row < weights.size(); ++row) Add(row, weights[row] / divisor);
}

size_t SpawnPool::RandomPosition() const {
  return static_cast<size_t>(Random::Range(0, static_cast<int>(_tokens.size())));
}

}  // namespace game::board
