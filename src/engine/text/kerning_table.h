#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The pair adjustments of an OpenType font. FreeType only reads the old "kern" table, which modern fonts leave out in
// favour of "GPOS"; without this, pairs such as "To" and "Wa" would gape.
class KerningTable {
 public:
  KerningTable() = default;
  // `table` is the font's whole GPOS table.
  explicit KerningTable(std::vector<uint8_t> table);

  // What to add to the advance of glyph `left` when glyph `right` follows, in font units.
  int Adjustment(unsigned left, unsigned right) const;

 private:
  unsigned Word(size_t offset) const;
  size_t Follow(size_t base, size_t field) const { return base + Word(base + field); }
  std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
  unsigned GlyphClass(size_t definition, unsigned glyph) const;
  std::optional<int> PairAdjustment(size_t subtable, unsigned left, unsigned right) const;

  std::vector<uint8_t> _table;
  std::vector<size_t> _pairSubtables;
};

}  // namespace engine
