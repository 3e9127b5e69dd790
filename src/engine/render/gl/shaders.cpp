/*
 * Builds the GL programs that quads are drawn with, from one vertex and one fragment source and a
 * preamble of defines that picks the code a variant needs. A call to Use looks the variant up,
 * links it on first need, makes it current and returns its uniform locations for the caller to
 * fill. Texture units are set once at linking, because a program keeps its uniform values. A GL
 * context has to be current throughout, also when the destructor runs.
 */
#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// In the order of the Shading enumerators, since the preamble indexes by their value. A name out
// of place would select another shading's branch without any error.
constexpr std::array kShadingNames{"PLAIN", "SHINE", "CURTAIN", "ALPHA_MAP", "ELLIPSE", "COVERAGE", "BLUR"};

// Neither source has a version line: the preamble goes in front, and GLSL ES accepts #version only
// at the very start. The slot and the place are passed flat because interpolation could turn a 3
// into 2.999, which int() cuts to 2.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aStyle;  // texture slot, greyness, place in the masks; all 0..255
layout(location = 4) in float aLevel;  // the mipmap level to read, the same at every corner of a quad

uniform vec4 uProjection;  // scale and offset from the world to clip space
uniform mat3x2 uToShares;  // from the world to shares of the graphic's rectangle

out vec2 vUv;
out vec4 vColor;
out vec2 vShare;
flat out vec3 vStyle;
flat out float vLevel;

void main() {
  vUv = aUv;
  vColor = aColor;
  vShare = uToShares * vec3(aPosition, 1.0);
  vStyle = vec3(aStyle.x, aStyle.y / 255.0, aStyle.z);
  vLevel = aLevel;
  gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

// Colours are premultiplied throughout; an additive one simply has no alpha.
constexpr const char* kFragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vShare;
flat in vec3 vStyle;
flat in float vLevel;

uniform sampler2D uTextures[SLOTS];
// The coverage of nested masks, one to a channel, from a quad's place on. As low in precision as the other samplers by
// default: the software rasteriser turns texels into numbers of other precisions by a different rounding.
uniform lowp sampler2DArray uMasks;
uniform sampler2D uAlphaMap;
uniform vec4 uInvertedMasks;
uniform vec4 uOwnMasks;  // the channels from a quad's place on that are its own
uniform vec4 uParameters[3];

out vec4 oColor;

// The level comes with the quad: worked out from the pixels' rates of change in here, it cost the software rasteriser
// more than the reading itself.
#define SLOT(n) if (slot == n) return textureLod(uTextures[n], uv, vLevel);

vec4 Texel(vec2 uv) {
  int slot = int(vStyle.x);
  READ_SLOTS
  return vec4(1.0);
}

void main() {
  vec4 color = Texel(vUv) * vColor;

#if defined(SHINE)  // location, width, slope; colour
  float offset = abs(vShare.x - (vShare.y - 0.5) * uParameters[0].z - uParameters[0].x);
  float band = 1.0 - smoothstep(0.0, max(uParameters[0].y, 1e-5), offset);
  color.rgb = mix(color.rgb, uParameters[1].rgb * color.a, band * uParameters[1].a);
#elif defined(CURTAIN)  // centre, aspect; colour; inner and outer radius
  float away = length((vShare - uParameters[0].xy) * vec2(uParameters[0].z, 1.0));
  float cover = smoothstep(uParameters[2].x, uParameters[2].y, away);
  color = vec4(uParameters[1].rgb, 1.0) * uParameters[1].a * cover * color.a;
#elif defined(ALPHA_MAP)  // the map's place on its page
  color *= texture(uAlphaMap, uParameters[0].xy + vec2(vShare.x, 1.0 - vShare.y) * uParameters[0].zw).a;
#elif defined(ELLIPSE)  // radii, solid share
  color *= 1.0 - smoothstep(uParameters[0].z, 1.0, length((vShare * 2.0 - 1.0) / uParameters[0].xy));
#elif defined(COVERAGE)  // into the channel of the place alone, the others staying as they are under the maximum
  color = vec4(Texel(vUv).a) * vec4(equal(ivec4(0, 1, 2, 3), ivec4(int(vStyle.z) % 4)));
#elif defined(BLUR)  // the step between taps; weights of a binomial kernel
  vec2 tap = uParameters[0].xy;
  color = (70.0 * Texel(vUv) + 56.0 * (Texel(vUv - tap) + Texel(vUv + tap)) +
           28.0 * (Texel(vUv - 2.0 * tap) + Texel(vUv + 2.0 * tap)) +
           8.0 * (Texel(vUv - 3.0 * tap) + Texel(vUv + 3.0 * tap))) / 254.0;
#endif

#if GRAYED
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vStyle.y);
#endif

#if MASKED
  int place = int(vStyle.z);
  if (place < 255) {  // a quad that no mask cuts has no place
    vec4 coverage = texelFetch(uMasks, ivec3(ivec2(gl_FragCoord.xy), place / 4), 0);
    int first = place % 4;
    coverage = first == 1 ? coverage.gbar : first == 2 ? coverage.barg : first == 3 ? coverage.argb : coverage;
    vec4 masks = abs(uInvertedMasks - coverage * uOwnMasks);
    color *= masks.r * masks.g * masks.b * masks.a;
  }
#endif
  oColor = color;
}
)";

// With two textures READ_SLOTS becomes SLOT(0) SLOT(1), a chain of ifs, because GLSL ES 3.00 lets
// an array of samplers be indexed by constant expressions only. With none, Texel returns white and
// the corner colours remain. The booleans are printed as 0 or 1, which #if can test.
std::string Preamble(const Shaders::Variant& variant) {
  std::string slots;
  for (int slot = 0; slot < variant.textures; ++slot) slots += fmt::format(" SLOT({})", slot);
  return fmt::format(
      "#version 300 es\nprecision highp float;\n#define {}\n#define MASKED {:d}\n#define GRAYED {:d}\n"
      "#define SLOTS {}\n#define READ_SLOTS{}\n",
      kShadingNames.at(static_cast<std::size_t>(variant.shading)), variant.isMasked, variant.isGrayed, kTextureSlots,
      slots);
}

// The log starts out as zeros and GL ends what it writes with a zero, so a longer message is cut
// short but still prints as a string.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  std::array<char, 1024> log{};
  if (!isCompiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Marks the shader for deletion; GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
  if (!isCompiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

Shaders::Program Link(const Shaders::Variant& variant) {
  const GLuint id = glCreateProgram();
  Attach(id, GL_VERTEX_SHADER, Preamble(variant) + kVertexSource);
  Attach(id, GL_FRAGMENT_SHADER, Preamble(variant) + kFragmentSource);
  glLinkProgram(id);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
  }

  // glUniform1i writes to the program in use, so this comes before the samplers are set. It also
  // leaves the new program current.
  glUseProgram(id);
  for (int slot = 0; slot < variant.textures; ++slot) {
    glUniform1i(glGetUniformLocation(id, fmt::format("uTextures[{}]", slot).c_str()), slot);
  }
  // Left at the default unit 0, the masks would share it with uTextures[0], and GL refuses to draw
  // when samplers of different types use one unit. In a variant without masks the location is -1,
  // which GL ignores.
  glUniform1i(glGetUniformLocation(id, "uMasks"), kMaskUnit);
  glUniform1i(glGetUniformLocation(id, "uAlphaMap"), kAlphaMapUnit);
  // In the order of Program's fields: the locations are all plain ints, so a swapped pair would
  // still compile.
  return {id,
          glGetUniformLocation(id, "uProjection"),
          glGetUniformLocation(id, "uToShares"),
          glGetUniformLocation(id, "uParameters"),
          glGetUniformLocation(id, "uInvertedMasks"),
          glGetUniformLocation(id, "uOwnMasks")};
}

}  // namespace

Shaders::~Shaders() {
  for (const auto& [variant, program] : _programs) glDeleteProgram(program.id);
}

// The reference outlives later calls, since a map does not move its entries. When Link throws,
// nothing has been stored, and the next call for that variant tries again.
const Shaders::Program& Shaders::Use(const Variant& variant) {
  auto found = _programs.find(variant);
  if (found == _programs.end()) found = _programs.emplace(variant, Link(variant)).first;
  glUseProgram(found->second.id);
  return found->second;
}

}  // namespace engine::gl
