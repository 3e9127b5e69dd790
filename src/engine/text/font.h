#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// One character at one size, as it is asked of the rasteriser.
struct GlyphKey {
  char32_t code = 0;
  // The em, in pixels.
  int size = 0;
  // How far the shape is grown on every side to make an outline, in quarter pixels.
  int growth = 0;
  bool bold = false;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // From the pen position on the baseline to the top left corner, y up.
  int left = 0;
  int top = 0;
  // One byte a pixel, top row first.
  std::vector<uint8_t> coverage;
};

// The game's typeface: a main face, and a second one for the scripts it lacks. Measures are unhinted and in ems, so a
// text takes the same room in every window and needs no graphics context to be laid out.
class Font {
 public:
  // The font of the current run.
  static Font& Default();

  // Throws when a font file cannot be read.
  Font();
  ~Font();

  // Whether one of the two faces draws the character; blanks always count, as they are drawn as a space.
  bool Has(char32_t code);
  float Advance(char32_t code, bool bold);
  // What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right);
  // The height of a capital letter.
  float CapHeight() const;

  GlyphBitmap Rasterize(const GlyphKey& key);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
