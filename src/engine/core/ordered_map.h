/*
 * Keeps key and value pairs in one vector, where a new key goes to the end and writing to a
 * present key leaves it in place; keyed access other than `erase` goes through `Find`.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A small map that is walked in the order of insertion. Look-ups are linear, and an insertion may move the entries.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;

  OrderedMap() = default;
  // Duplicate keys are kept as given, and look-ups see the first.
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  // `K` only has to compare with `Key`, so a look-up need not build a key. Don't hold the pointer
  // across an insertion or removal.
  template <class K>
  const Mapped* Find(const K& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K>
  Mapped* Find(const K& key) {
    return const_cast<Mapped*>(std::as_const(*this).Find(key));
  }

  template <class K>
  bool contains(const K& key) const {
    return Find(key) != nullptr;
  }

  template <class K>
  const Mapped& at(const K& key) const {
    if (const Mapped* found = Find(key)) return *found;
    throw std::out_of_range("the map has no such key");
  }

  // A missing key is added with a value-initialised value, so use `Find` to look without adding.
  Mapped& operator[](const Key& key) {
    if (Mapped* found = Find(key)) return *found;
    return _entries.emplace_back(key, Mapped{}).second;
  }

  template <class K>
  bool erase(const K& key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;
  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
