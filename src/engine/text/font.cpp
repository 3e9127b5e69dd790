/*
 * Finds each character in one of two FreeType faces, measures it in ems and renders it as a
 * coverage bitmap, thickened and, on request, outlined. State::Find chooses the face and caches
 * the result; measuring and rendering both begin there. Find and Rasterize load into the same
 * glyph slot of a face, so a loaded glyph lasts only until the next load, and Rasterize must call
 * Find before loading its own.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/text/kerning_table.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Even the bold cut of the main face is too slight beside the art's heavy lines, and the fallback comes only in a
// light one, so every stem is thickened. In ems.
constexpr float kMainThickening = 0.034f;
constexpr float kFallbackThickening = 0.04f;
// Comes on top of the face's own thickening.
constexpr float kBoldThickening = 0.022f;

// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
using LibraryHandle = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;
using StrokerHandle = std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>>;
using GlyphHandle = std::unique_ptr<FT_GlyphRec_, Releaser<FT_Done_Glyph>>;

struct Face {
  FaceHandle handle;
  KerningTable kerning;
  float thickening = 0;

  // The result does not depend on pixel size: 1400 units in a face of 2000 to the em are 0.7.
  float ToEms(long units) const { return static_cast<float>(units) / handle->units_per_EM; }
};

Face OpenFace(FT_Library library, const char* path, float thickening) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path, 0, &face) != 0) throw std::runtime_error(std::string("cannot read the font ") + path);
  FT_ULong length = 0;
  std::vector<uint8_t> positioning;
  // With a length of zero and no buffer, FreeType only reports the table's size; the second call
  // fetches the bytes. A font without the table leaves the vector empty, and its kerning is then 0
  // for every pair.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0) {
    positioning.resize(length);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, positioning.data(), &length);
  }
  return {FaceHandle(face), KerningTable(std::move(positioning)), thickening};
}

// Applies one of FreeType's operations that replace a glyph by another.
bool Convert(GlyphHandle& glyph, auto operation) {
  // The handle gives up ownership for the call, because a successful operation frees the old glyph
  // itself and writes the new one through the pointer. Whatever the pointer holds afterwards is
  // owned again, on failure too.
  FT_Glyph raw = glyph.release();
  const FT_Error error = operation(&raw);
  glyph.reset(raw);
  return error == 0;
}

GlyphBitmap ToBitmap(GlyphHandle glyph) {
  if (!Convert(glyph, [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); })) {
    return {};
  }
  const auto& source = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  GlyphBitmap bitmap{
      static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left, source.top, {}};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than the width. Copying
    // row by row packs them, so that pixel (x, y) is at y * width + x.
    const uint8_t* row = source.bitmap.buffer + y * source.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

// Adds `shape` to the larger `border` that runs along its edges.
void FillBorder(GlyphBitmap& border, const GlyphBitmap& shape) {
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const int borderX = x + shape.left - border.left;
      // `top` counts upwards while rows count downwards, hence the swapped order: with a border
      // top of 12 and a shape top of 10, the shape's row 0 falls on the border's row 2.
      const int borderY = y + border.top - shape.top;
      if (borderX < 0 || borderX >= border.width || borderY < 0 || borderY >= border.height) continue;
      uint8_t& pixel = border.coverage[borderY * border.width + borderX];
      // Both bitmaps cover an edge pixel in part, so their shares are added: 100 and 90 make 190,
      // while 200 and 100 stop at 255.
      pixel = static_cast<uint8_t>(std::min(255, pixel + shape.coverage[y * shape.width + x]));
    }
  }
}

}  // namespace

// Each cached Glyph points at `main` or `fallback` in this same object, so a State must stay where
// it is once Find has been used.
struct Font::State {
  struct Glyph {
    const Face* face;
    FT_UInt index;
    float advance;
  };

  const Glyph& Find(char32_t code) {
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    const Face* face = &main;
    // The fallback is taken only if it really has the character. One that both faces lack stays
    // with the main face and its index 0, the missing glyph.
    if (FT_Get_Char_Index(main.handle.get(), code) == 0 && FT_Get_Char_Index(fallback.handle.get(), code) != 0) {
      face = &fallback;
    }
    FT_UInt index = FT_Get_Char_Index(face->handle.get(), code);
    if (index == 0 && IsWhiteSpace(code)) index = FT_Get_Char_Index(face->handle.get(), ' ');
    FT_Load_Glyph(face->handle.get(), index, FT_LOAD_NO_SCALE);
    // Thickened stems need a little more room: a main face glyph of 0.5 em advances by 0.5 + 0.034
    // / 4 = 0.5085.
    const float advance = face->ToEms(face->handle->glyph->metrics.horiAdvance) + face->thickening / 4;
    return glyphs.emplace(code, Glyph{face, index, advance}).first->second;
  }

  // Members are destroyed in reverse order, so the library has to come first: the stroker and both
  // faces must be released while it is still alive.
  LibraryHandle library;
  Face main;
  Face fallback;
  StrokerHandle stroker;
  float capHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> pairs;
};

Font& Font::Default() {
  return PerRun<Font>();
}

Font::Font() : _state(std::make_unique<State>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  // Owned before the faces are opened, so that the library is released if one of them throws.
  _state->library.reset(library);
  _state->main = OpenFace(library, ENGINE_MAIN_FONT, kMainThickening);
  _state->fallback = OpenFace(library, ENGINE_FALLBACK_FONT, kFallbackThickening);

  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  _state->stroker.reset(stroker);

  FT_Load_Char(_state->main.handle.get(), 'H', FT_LOAD_NO_SCALE);
  _state->capHeight = _state->main.ToEms(_state->main.handle->glyph->metrics.horiBearingY);
}

// Defined here because deleting State needs its complete type.
Font::~Font() = default;

bool Font::Has(char32_t code) {
  return _state->Find(code).index != 0;
}

float Font::Advance(char32_t code, bool bold) {
  return _state->Find(code).advance + (bold ? kBoldThickening / 2 : 0);
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits of the key and the right one the lower. The entry
  // starts at 0, which is also the cached answer for two characters from different faces, whose
  // glyph indices cannot be looked up together.
  const auto [pair, isNew] = _state->pairs.try_emplace(uint64_t{left} << 32 | right, 0.f);
  if (isNew) {
    // This reference outlives a second Find that may insert; an unordered_map keeps its elements
    // in place when it grows.
    const State::Glyph& first = _state->Find(left);
    const State::Glyph& second = _state->Find(right);
    if (first.face == second.face) {
      pair->second = first.face->ToEms(first.face->kerning.Adjustment(first.index, second.index));
    }
  }
  return pair->second;
}

float Font::CapHeight() const {
  return _state->capHeight;
}

GlyphBitmap Font::Rasterize(const GlyphKey& key) {
  const State::Glyph& glyph = _state->Find(key.code);
  FT_Face face = glyph.face->handle.get();
  if (FT_Set_Pixel_Sizes(face, 0, key.size) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const float ems = glyph.face->thickening + (key.bold ? kBoldThickening : 0);
  // In 64ths of a pixel: a bold main face glyph at size 40 gets 0.056 * 2560 = 143, a little over
  // two pixels.
  const FT_Pos thickening = std::lround(ems * static_cast<float>(key.size * kSubpixels));
  FT_Outline_Embolden(&face->glyph->outline, thickening);
  // Emboldening grows the outline to the right and upwards, so half of the growth is taken back to
  // keep the glyph centred.
  FT_Outline_Translate(&face->glyph->outline, -thickening / 2, -thickening / 2);

  // The slot belongs to the face, and ToBitmap uses up the glyph it is given. The stroker needs an
  // outline and not a bitmap, so it gets a copy of its own.
  const auto copyShape = [face] {
    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face->glyph, &copy) != 0) throw std::bad_alloc();
    return GlyphHandle(copy);
  };
  GlyphBitmap shape = ToBitmap(copyShape());
  if (key.growth == 0) return shape;

  // Stroking both sides of each contour and filling the middle leaves no pinholes where a wide outline closes a
  // counter, which growing the outer side alone does.
  FT_Stroker stroker = _state->stroker.get();
  // Quarter pixels become 64ths: a growth of 6 gives a radius of 96, or 1.5 pixels.
  FT_Stroker_Set(stroker, key.growth * kSubpixels / 4, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  GlyphHandle stroked = copyShape();
  if (!Convert(stroked, [stroker](FT_Glyph* raw) { return FT_Glyph_Stroke(raw, stroker, true); })) return shape;
  GlyphBitmap border = ToBitmap(std::move(stroked));
  FillBorder(border, shape);
  return border;
}

}  // namespace engine
