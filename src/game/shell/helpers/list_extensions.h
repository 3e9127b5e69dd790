#pragma once

#include <algorithm>

#include "engine/core/random.h"
#include "game/prelude.h"

// Everyday operations on lists. Picks draw from the game's `Random`; a shuffle has a stream of its own. Picking from
// nothing throws.
namespace game::shell::ListExtensions {

// The stream behind `Shuffle`.
RandomSource& Rng();

template <class T, class Item>
bool Contains(const std::vector<T>& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Removes the first equal element.
template <class T, class Item>
bool TryRemove(std::vector<T>& list, const Item& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <class T>
void AddRepeated(std::vector<T>& list, const std::type_identity_t<T>& item, int count) {
  if (count > 0) list.insert(list.end(), static_cast<size_t>(count), item);
}

// Appends another list.
template <class T>
void Accept(std::vector<T>& target, std::vector<T> transmitting) {
  target.insert(target.end(), std::make_move_iterator(transmitting.begin()),
                std::make_move_iterator(transmitting.end()));
}

template <class T>
void Shuffle(std::vector<T>& list, RandomSource& source = Rng()) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::iter_swap(list.begin() + source.Range(0, count), list.begin() + (count - 1));
  }
}

template <class T>
T RandomItem(const std::vector<T>& list) {
  return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

template <class T>
T GetRandomItem(std::vector<T> list, const std::vector<T>& excepts) {
  std::erase_if(list, [&](const T& item) { return Contains(excepts, item); });
  return RandomItem(list);
}

template <class T>
T GetRandomItem(std::vector<T> list, const std::type_identity_t<T>& except) {
  std::erase(list, except);
  return RandomItem(list);
}

// Up to `count` elements, drawn without replacement, in the order of drawing.
template <class T>
std::vector<T> GetRandomItems(std::vector<T> pool, int count) {
  std::vector<T> picked;
  while (std::ssize(picked) < count && !pool.empty()) {
    picked.push_back(RandomItem(pool));
    TryRemove(pool, picked.back());
  }
  return picked;
}

// An index past the end wraps around.
template <class T>
T SafelyGetItem(const std::vector<T>& list, int index) {
  return list.at(static_cast<size_t>(list.empty() ? index : index % std::ssize(list)));
}

// For a cursor, passed as `&cursor`: past the end it is set back to 0.
template <class T>
T SafelyGetItem(const std::vector<T>& list, std::same_as<int> auto* index) {
  if (*index >= std::ssize(list)) *index = 0;
  return list.at(static_cast<size_t>(*index));
}

// Every subset but the empty one, each sorted. For lists of at most 30 elements.
template <class T>
std::vector<std::vector<T>> Combinations(const std::vector<T>& list) {
  std::vector<std::vector<T>> subsets;
  for (size_t mask = 1; mask < size_t{1} << list.size(); ++mask) {
    std::vector<T>& subset = subsets.emplace_back();
    for (size_t i = 0; i < list.size(); ++i) {
      if (mask >> i & 1) subset.push_back(list[i]);
    }
    std::ranges::stable_sort(subset);
  }
  return subsets;
}

// A list of texts or of integers as a compact JSON array, and back. An empty text gives an empty list; so does an
// unreadable one, after an assertion.
template <class T>
std::string Serialize(const std::vector<T>& list);
template <class T>
std::vector<T> Deserialize(std::string_view text);

}  // namespace game::shell::ListExtensions
