/*
 * Converts colours between float channels, bytes and hex text, with Level as the shared step from
 * float to byte range.
 */
#include "game/shell/helpers/color_extensions.h"

#include <fmt/core.h>

namespace game::shell {
namespace {

constexpr float kFull = 255;

// Needs a channel from 0 to 1: 0.5 gives 127, while 2 would give 510, which takes three hex digits
// and does not fit a byte.
int Level(float channel) {
  return ToInt(channel * kFull);
}

}  // namespace

Color ColorExtensions::GrayScaleColor(Color color) {
  // The weights add up to 1, so white stays white; pure green gives 0.587.
  const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {luma, luma, luma, color.a};
}

std::string ColorExtensions::ConvertColorToHex(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Level(color.r), Level(color.g), Level(color.b), Level(color.a));
}

Color ColorExtensions::ConvertHexToColor(std::string_view hex) {
  return Color::Parse(hex).value_or(Color{});
}

Color ColorExtensions::ConvertColor32ToColor(Color32 color) {
  return {color.r / kFull, color.g / kFull, color.b / kFull, color.a / kFull};
}

ColorExtensions::Color32 ColorExtensions::ConvertColorToColor32(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(Level(channel)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace game::shell
