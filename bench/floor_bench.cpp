// The least that a frame of the board can cost on this machine's GL: a program that draws what the board shows, in
// one draw call from one texture, in a window made as the game makes its own. It is the yardstick of
// bench/window_bench.sh, which sets the game's CPU per shown frame beside this one's.
//
//   build/release/fennimark-floor --window 540x960 [--unthrottled] [--seconds N]
//
// It draws a full-screen background, the board's panel, the 7x9 cells each with an item on it (126 quads of a cell's
// size) and 300 small quads at the top, where the counters, the orders and their texts are: all from one 2048x2048
// texture, filtered linearly without mipmaps, blended with premultiplied alpha. Throttled, it keeps to 60 frames a
// second as the game's frame loop does; unthrottled, it draws without waiting for the display or the clock. Each second
// it prints the frames it drew in that second.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/frame_loop.h"
#include "platform/desktop/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTextureSide = 2048;
constexpr int kColumns = 7;
constexpr int kRows = 9;
constexpr int kSmallQuads = 300;
constexpr int kSmallColumns = 30;
constexpr int kFramesPerSecond = 60;

// Where the board's panel and cells lie, as shares of the window, as the game lays out its board screen.
constexpr float kPanelLeft = 0.033f;
constexpr float kPanelRight = 0.967f;
constexpr float kPanelTop = 0.246f;
constexpr float kPanelBottom = 0.917f;
constexpr float kCellsInset = 0.017f;
constexpr float kTopStripBottom = 0.22f;

// A rectangle, in shares of the window (y down) or of the texture.
struct Box {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// The texture's regions, in texels: a picture for each kind of quad, as an atlas would hold them.
constexpr Box kBackgroundTexels = {0, 0, 1024, 2048};
constexpr Box kPanelTexels = {1024, 0, 2048, 1024};
constexpr Box kCellTexels = {1024, 1024, 1280, 1280};
constexpr Box kItemTexels = {1280, 1024, 1536, 1280};
constexpr Box kSmallTexels = {1536, 1024, 1600, 1088};

struct Vertex {
  float x, y, u, v;
};

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
out vec2 uv;
void main() {
  uv = texel;
  gl_Position = vec4(position.x * 2.0 - 1.0, 1.0 - position.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() {
  colour = texture(picture, uv);
}
)";

struct Options {
  platform::desktop::WindowSize size = {540, 960};
  bool unthrottled = false;
  std::optional<double> seconds;
};

// One premultiplied pixel.
std::array<uint8_t, 4> Pixel(float red, float green, float blue, float alpha) {
  const auto channel = [alpha](float value) { return static_cast<uint8_t>(std::lround(value * alpha * 255)); };
  return {channel(red), channel(green), channel(blue), static_cast<uint8_t>(std::lround(alpha * 255))};
}

// Pictures of the kinds that the board shows: a sky over a wall, a wooden panel, a pale cell, a round item with a soft
// edge, and a small dot for the icons and letters at the top.
std::vector<uint8_t> MakePictures() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kTextureSide) * kTextureSide * 4);
  const auto put = [&](int x, int y, std::array<uint8_t, 4> pixel) {
    std::memcpy(&pixels[(static_cast<size_t>(y) * kTextureSide + x) * 4], pixel.data(), 4);
  };
  const auto inside = [](const Box& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  };
  // The share of a round picture's radius at which its edge fades out.
  const auto disc = [](const Box& box, int x, int y, float radius) {
    const float half = (box.right - box.left) / 2;
    const float dx = (static_cast<float>(x) - box.left - half + 0.5f) / half;
    const float dy = (static_cast<float>(y) - box.top - half + 0.5f) / half;
    return std::clamp((radius - std::sqrt(dx * dx + dy * dy)) * 20, 0.0f, 1.0f);
  };
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      const float down = static_cast<float>(y) / kTextureSide;
      if (inside(kBackgroundTexels, x, y)) {
        put(x, y, down < 0.3f ? Pixel(0.55f + down, 0.75f, 0.95f, 1) : Pixel(0.45f, 0.32f, 0.22f, 1));
      } else if (inside(kPanelTexels, x, y)) {
        const bool frame = x < 1024 + 24 || x >= 2048 - 24 || y < 24 || y >= 1024 - 24;
        put(x, y, frame ? Pixel(0.55f, 0.35f, 0.18f, 1) : Pixel(0.93f, 0.87f, 0.74f, 1));
      } else if (inside(kCellTexels, x, y)) {
        put(x, y, Pixel(0.96f, 0.91f, 0.80f, 0.9f));
      } else if (inside(kItemTexels, x, y)) {
        const float shade = 0.5f + 0.4f * static_cast<float>(x - 1280) / 256;
        put(x, y, Pixel(shade, shade, 0.62f, disc(kItemTexels, x, y, 0.8f)));
      } else if (inside(kSmallTexels, x, y)) {
        put(x, y, Pixel(0.98f, 0.98f, 0.96f, disc(kSmallTexels, x, y, 0.9f)));
      }
    }
  }
  return pixels;
}

void AddQuad(std::vector<Vertex>& vertices, const Box& place, const Box& texels) {
  const float side = kTextureSide;
  const Box uv = {texels.left / side, texels.top / side, texels.right / side, texels.bottom / side};
  vertices.push_back({place.left, place.top, uv.left, uv.top});
  vertices.push_back({place.right, place.top, uv.right, uv.top});
  vertices.push_back({place.right, place.bottom, uv.right, uv.bottom});
  vertices.push_back({place.left, place.bottom, uv.left, uv.bottom});
}

// The board screen's quads in the order in which they are drawn, back to front; the small ones are square in a window
// of that width over height.
std::vector<Vertex> MakeQuads(float aspect) {
  std::vector<Vertex> vertices;
  AddQuad(vertices, {0, 0, 1, 1}, kBackgroundTexels);
  AddQuad(vertices, {kPanelLeft, kPanelTop, kPanelRight, kPanelBottom}, kPanelTexels);
  const float cellWidth = (kPanelRight - kPanelLeft - 2 * kCellsInset) / kColumns;
  const float cellHeight = (kPanelBottom - kPanelTop - 2 * kCellsInset) / kRows;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const float left = kPanelLeft + kCellsInset + static_cast<float>(column) * cellWidth;
      const float top = kPanelTop + kCellsInset + static_cast<float>(row) * cellHeight;
      const Box cell = {left, top, left + cellWidth, top + cellHeight};
      AddQuad(vertices, cell, kCellTexels);
      AddQuad(vertices, cell, kItemTexels);
    }
  }
  constexpr int kSmallRows = kSmallQuads / kSmallColumns;
  const float smallSide = 1.0f / (kSmallColumns + 2);
  for (int index = 0; index < kSmallQuads; ++index) {
    const float left = smallSide * static_cast<float>(1 + index % kSmallColumns);
    const float top = kTopStripBottom * static_cast<float>(index / kSmallColumns) / kSmallRows;
    AddQuad(vertices, {left, top, left + smallSide, top + smallSide * aspect}, kSmallTexels);
  }
  return vertices;
}

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
  }
  return shader;
}

// Everything that the frame needs, made once: it then takes one call to draw.
struct Scene {
  explicit Scene(const platform::desktop::WindowSize& size) {
    program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    glUseProgram(program);

    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<uint8_t> pixels = MakePictures();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    const std::vector<Vertex> vertices = MakeQuads(static_cast<float>(size.width) / static_cast<float>(size.height));
    std::vector<GLushort> indices;
    for (GLushort first = 0; first < vertices.size(); first += 4) {
      for (const GLushort corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    count = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));  // NOLINT(performance-no-int-to-ptr)

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void Draw(const platform::desktop::WindowSize& size) const {
    glViewport(0, 0, size.width, size.height);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
  }

  GLuint program = 0;
  GLuint texture = 0;
  GLuint vertexArray = 0;
  GLsizei count = 0;
};

// Whether the window was closed.
bool HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

void Run(const Options& options) {
  platform::desktop::Window window(options.size);
  // The window waits for the display, as the game's does; unthrottled, nothing waits.
  if (options.unthrottled) SDL_GL_SetSwapInterval(0);
  fmt::print("{} at {}x{}, {}\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window.SizeInPixels().width,
             window.SizeInPixels().height,
             options.unthrottled ? "unthrottled" : fmt::format("throttled to {}", kFramesPerSecond));
  const Scene scene(window.SizeInPixels());
  const Clock::time_point start = Clock::now();
  Clock::time_point next = start;
  Clock::time_point secondStart = start;
  int frames = 0;
  while (!HandleEvents()) {
    scene.Draw(window.SizeInPixels());
    window.Present();
    ++frames;
    const Clock::time_point now = Clock::now();
    if (now - secondStart >= std::chrono::seconds(1)) {
      fmt::print("frames drawn in a second: {}\n", frames);
      std::fflush(stdout);
      frames = 0;
      secondStart = now;
    }
    if (options.seconds && std::chrono::duration<double>(now - start).count() >= *options.seconds) break;
    if (!options.unthrottled) platform::desktop::WaitForNextFrame(next, kFramesPerSecond);
  }
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int arg = 1; arg < argc; ++arg) {
    const std::string flag = argv[arg];
    char end = 0;
    if (flag == "--unthrottled") {
      options.unthrottled = true;
    } else if (flag == "--window" && arg + 1 < argc &&
               std::sscanf(argv[++arg], "%5dx%5d%c", &options.size.width, &options.size.height, &end) == 2 &&
               options.size.width > 0 && options.size.height > 0) {
      continue;
    } else if (flag == "--seconds" && arg + 1 < argc) {
      options.seconds = std::stod(argv[++arg]);
    } else {
      throw std::invalid_argument("usage: fennimark-floor [--window WxH] [--unthrottled] [--seconds N]");
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run(ParseOptions(argc, argv));
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fennimark-floor: {}\n", error.what());
    return 1;
  }
  return 0;
}
