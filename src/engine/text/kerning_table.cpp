/*
 * Reads pair adjustments straight from the big-endian bytes of a GPOS table. The constructor walks
 * the lookups once and keeps the offsets of the pair subtables; Adjustment then searches these in
 * order. Word yields 0 beyond the end, so a missing table reads as one with no entries.
 */
#include "engine/text/kerning_table.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
// A value record holds one word for each bit of its format, in the order of the bits.
constexpr unsigned kAdvanceBit = 4;

size_t RecordSize(unsigned format) {
  return 2 * static_cast<size_t>(std::popcount(format));
}

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> table) : _table(std::move(table)) {
  const size_t lookups = Follow(0, 8);
  for (size_t i = 0; i < Word(lookups); ++i) {
    const size_t lookup = Follow(lookups, 2 + 2 * i);
    for (size_t j = 0; j < Word(lookup + 4); ++j) {
      size_t subtable = Follow(lookup, 6 + 2 * j);
      unsigned type = Word(lookup);
      if (type == kExtensionLookup) {
        type = Word(subtable + 2);
        // An extension subtable holds the real type and a 32-bit offset, counted from its own
        // start: words 1 and 0x20 lead 0x10020 bytes on.
        subtable += Word(subtable + 4) << 16 | Word(subtable + 6);
      }
      if (type == kPairLookup) _pairSubtables.push_back(subtable);
    }
  }
}

int KerningTable::Adjustment(unsigned left, unsigned right) const {
  for (const size_t subtable : _pairSubtables) {
    // The first subtable with an answer wins, even when that answer is 0.
    if (const auto adjustment = PairAdjustment(subtable, left, right)) return *adjustment;
  }
  return 0;
}

unsigned KerningTable::Word(size_t offset) const {
  return offset + 1 < _table.size() ? _table[offset] << 8 | _table[offset + 1] : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
  const bool isList = Word(coverage) == 1;
  for (unsigned i = 0; i < Word(coverage + 2); ++i) {
    if (isList) {
      if (Word(coverage + 4 + 2 * i) == glyph) return i;
      continue;
    }
    const size_t range = coverage + 4 + 6 * i;
    // Indices run on through a range: if 40 to 50 starts at index 7, glyph 43 has index 7 + 43 -
    // 40 = 10.
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4) + glyph - Word(range);
  }
  return std::nullopt;
}

unsigned KerningTable::GlyphClass(size_t definition, unsigned glyph) const {
  if (Word(definition) == 1) {
    const unsigned first = Word(definition + 2);
    return glyph >= first && glyph - first < Word(definition + 4) ? Word(definition + 6 + 2 * (glyph - first)) : 0;
  }
  for (unsigned i = 0; i < Word(definition + 2); ++i) {
    const size_t range = definition + 4 + 6 * i;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> KerningTable::PairAdjustment(size_t subtable, unsigned left, unsigned right) const {
  const auto index = CoverageIndex(Follow(subtable, 2), left);
  const unsigned format = Word(subtable + 4);
  if (!index || (format & kAdvanceBit) == 0) return std::nullopt;
  const size_t valuesSize = RecordSize(format) + RecordSize(Word(subtable + 6));
  const auto advanceAt = [&](size_t values) {
    // Only the words for lower bits come before the advance: format 5 has one, so the advance lies
    // 2 bytes in. The cast restores negative values, which pull a pair together.
    return static_cast<int16_t>(Word(values + RecordSize(format & (kAdvanceBit - 1))));
  };

  const bool byClass = Word(subtable) == 2;
  if (byClass) {
    const size_t row = GlyphClass(Follow(subtable, 8), left);
    const size_t column = GlyphClass(Follow(subtable, 10), right);
    // The records form a grid, row by row: with 5 right classes, row 2 and column 3 give record
    // 13.
    return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
  }
  const size_t pairs = Follow(subtable, 10 + 2 * *index);
  for (size_t i = 0; i < Word(pairs); ++i) {
    const size_t pair = pairs + 2 + i * (2 + valuesSize);
    if (Word(pair) == right) return advanceAt(pair + 2);
  }
  return std::nullopt;
}

}  // namespace engine
