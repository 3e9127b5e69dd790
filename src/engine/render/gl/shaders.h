#pragma once

#include <compare>
#include <map>

namespace engine::gl {

// Texture units: a batch's own come first.
inline constexpr int kTextureSlots = 8;
inline constexpr int kMaskUnit = kTextureSlots;
inline constexpr int kAlphaMapUnit = kTextureSlots + 1;

enum class Shading { Plain, Shine, Curtain, AlphaMap, Ellipse, Coverage, Blur };

// All drawing goes through variants of one shader, each compiled when it is first needed. A variant holds only the
// code its batch uses, because a software rasteriser pays for every branch whether it is taken or not.
class Shaders {
 public:
  struct Variant {
    Shading shading = Shading::Plain;
    int textures = 0;
    bool isMasked = false;
    bool isGrayed = false;  // whether any of its quads is drawn in shades of grey
    auto operator<=>(const Variant&) const = default;
  };

  // Locations of the uniforms; the shader's source says what they mean.
  struct Program {
    unsigned id = 0;
    int projection = -1;
    int toShares = -1;
    int parameters = -1;
    int invertedMasks = -1;
    int ownMasks = -1;
  };

  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  // Throws std::runtime_error when the driver refuses the shader.
  const Program& Use(const Variant& variant);

 private:
  std::map<Variant, Program> _programs;
};

}  // namespace engine::gl
