#pragma once

#include <memory>
#include <variant>

#include "engine/core/math.h"

namespace engine {

class Texture;

// The effects below measure positions as shares of the graphic's rectangle, from (0, 0) at its bottom left.

// A band of light across the picture.
struct ShineEffect {
  float location = -0.5f;  // where the band crosses the middle line; -0.5 and 1.5 are out of sight
  float width = 0.1f;
  float slope = 0.5f;
  Color color{1, 1, 1, 1};
};

// Covers the rectangle with a colour, except for a round opening.
struct CurtainEffect {
  Color color{0, 0, 0, 1};
  float opening = 1;  // 0 covers everything, 1 nothing
  Vec2 center{0.5f, 0.5f};
  float softness = 0.05f;
  float aspect = 1;  // width over height, which keeps the opening round
};

// Takes the picture's transparency from a second one, stretched over the rectangle.
struct AlphaMapEffect {
  std::shared_ptr<Texture> texture;
};

// Cuts the picture to an ellipse around its middle; radii of 1 touch the rectangle's sides.
struct EllipseEffect {
  Vec2 radius{1, 1};
  float solidShare = 0.96f;  // the edge fades from this share of the radius outwards
};

// Ties a graphic to the mask that has this number, wherever that is in the scene.
struct MaskTest {
  int id = 0;  // 0: no test
  bool drawsInside = true;
  bool drawsOutside = false;
};

// Special ways to shade a graphic. A plain value: every graphic has its own, and `Material{}` is the default look.
// A graphic with an effect takes a draw call of its own.
struct Material {
  static constexpr int kAllChannels = 15;

  std::variant<std::monostate, ShineEffect, CurtainEffect, AlphaMapEffect, EllipseEffect> effect{};
  MaskTest maskTest{};
  int colorMask = kAllChannels;  // the channels written: red 8, green 4, blue 2, alpha 1
};

}  // namespace engine
