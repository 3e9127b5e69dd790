#include "engine/render/gl/quad_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/texture_store.h"

namespace engine::gl {
namespace {

constexpr std::size_t kMaxQuads = 16384;  // what 16-bit indexes can address
constexpr std::uint8_t kNoTexture = 255;
// About a fifth of the screen wide and high: a backdrop or a panel, not an item on the board, which would then cost a
// call each.
constexpr float kLargeShareOfTarget = 0.05f;
// Below the level that a picture's size asks for, so that it is read from the sharper level until it is drawn at a
// little over half its size.
constexpr float kSharpening = 0.4f;
constexpr float kLeastExtent = 1e-3f;
// The nearest level to the one a quad asks for is the full size below this.
constexpr float kFirstSmallerLevel = 0.5f;
// What a new draw call is taken to cost, as a share of the target's pixels read once: a call is split only where that
// saves more reads than this. Far more than a call costs the rasteriser, it keeps the screens within their budget of
// calls and splits off only the reads of large areas.
constexpr float kCallShareOfTarget = 0.5f;
// Past this many changes of page, a batch is drawn in one call, as weighing every way to split it would take long.
constexpr std::size_t kMostStretchesWeighed = 1024;
// How far a quad looks back for a run of its page, and how many quads it compares itself with on the way, so that a
// batch of thousands of glyphs stays cheap to regroup. One that gives up starts a run of its own.
constexpr std::size_t kMostRunsPassed = 16;
constexpr int kMostQuadsCompared = 64;
constexpr std::uint32_t kEndOfRun = std::numeric_limits<std::uint32_t>::max();
// Regrouped quads are drawn only where they read less than in their order, in as many calls or fewer, and weighing
// every way to cut them takes no more steps than this.
constexpr std::size_t kMostSplitSteps = 1 << 16;
constexpr double kLeastShareSaved = 0.999;

// The logarithm as the software rasteriser takes it of a rate of texels: the exponent, and a straight line through the
// mantissa. Levels chosen so fall where they fell when it chose them itself, up to a twelfth of a level lower than the
// exact logarithm between powers of two.
float RoughLog2(float value) {
  int exponent = 0;
  const float mantissa = std::frexp(value, &exponent);  // from a half up to 1
  return static_cast<float>(exponent - 1) + (2 * mantissa - 1);
}

std::uint8_t ToByte(float share) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): only shares above 0 come here
  return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.0f) * 255 + 0.5f) : 0;
}

// A triangle on its way through the four sides of a rectangle, each of which can add a corner.
struct Polygon {
  std::array<Vertex, 8> corners;
  std::size_t count = 0;
};

// Keeps the part where `inside` is not negative.
template <typename Distance>
Polygon Cut(const Polygon& polygon, Distance inside) {
  Polygon result;
  for (std::size_t index = 0; index < polygon.count && result.count + 2 <= result.corners.size(); ++index) {
    const Vertex& from = polygon.corners[index];
    const Vertex& to = polygon.corners[(index + 1) % polygon.count];
    const float start = inside(from.position);
    const float end = inside(to.position);
    if (start >= 0) result.corners[result.count++] = from;
    if ((start >= 0) != (end >= 0)) {
      const float t = start / (start - end);
      result.corners[result.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                        Lerp(from.color, to.color, t)};
    }
  }
  return result;
}

}  // namespace

QuadBatch::QuadBatch() {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);

  std::vector<GLushort> indexes;
  indexes.reserve(kMaxQuads * 6);
  for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indexes.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  glGenBuffers(1, &_indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexes.size() * sizeof(GLushort), indexes.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  const auto attribute = [](GLuint index, GLint size, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): with a buffer bound, the pointer is the offset into it
    glVertexAttribPointer(index, size, type, normalized, sizeof(GpuVertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(GpuVertex, x));
  attribute(1, 2, GL_FLOAT, false, offsetof(GpuVertex, u));
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, color));
  attribute(3, 3, GL_UNSIGNED_BYTE, false, offsetof(GpuVertex, slot));
  attribute(4, 1, GL_FLOAT, false, offsetof(GpuVertex, level));

  glGenSamplers(1, &_fullSizeSampler);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glSamplerParameteri(_fullSizeSampler, filter, GL_LINEAR);
  }
  glSamplerParameteri(_fullSizeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(_fullSizeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  _shaders.Use({});  // a driver that cannot run them should fail now, not in the first frame
}

QuadBatch::~QuadBatch() {
  glDeleteSamplers(1, &_fullSizeSampler);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void QuadBatch::SetTarget(const Target& target) {
  Flush();
  if (target.framebuffer != _target.framebuffer) FinishPasses();
  _target = target;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.x, target.y, target.width, target.height);
}

void QuadBatch::SetStyle(const Style& style) {
  if (style == _style) return;
  Flush();
  _style = style;
}

std::array<std::uint8_t, 4> QuadBatch::ColorOf(const Color& color, const Brush& brush) {
  const float alpha = std::min(color.a, 1.0f) * brush.alpha;
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(brush.additive ? 0 : alpha)};
}

bool QuadBatch::PaintsNothing(const Quad& quad, const Brush& brush) {
  return std::ranges::all_of(quad.corners, [&brush](const Vertex& corner) {
    return ColorOf(corner.color, brush) == std::array<std::uint8_t, 4>{};
  });
}

void QuadBatch::Add(const Quad& quad, const Placement* texture, const Brush& brush) {
  const bool blendsItsColor = _style.shading != Shading::Coverage && _style.shading != Shading::Blur;
  if (blendsItsColor && PaintsNothing(quad, brush)) return;  // a quad that only catches taps, or faded out
  std::array<Vertex, 4> corners = quad.corners;
  for (Vertex& corner : corners) corner.position = brush.toWorld.Point(corner.position);
  Vec2 min = corners[0].position;
  Vec2 max = min;
  for (const Vertex& corner : corners) {
    min = Min(min, corner.position);
    max = Max(max, corner.position);
  }

  const Vec2 clipMin = Max(brush.clip.min, _target.area.min);
  const Vec2 clipMax = Min(brush.clip.max, _target.area.max);
  if (!(max.x > clipMin.x && min.x < clipMax.x && max.y > clipMin.y && min.y < clipMax.y)) return;
  const Vec2 share = (Min(max, clipMax) - Max(min, clipMin)) / _target.area.Size();
  if (share.x * share.y > kLargeShareOfTarget) KeepToOnePage(texture);

  const Reading reading{texture, texture ? LevelOf(corners, *texture) : 0};
  if (brush.clip.Contains(min) && brush.clip.Contains(max)) {
    Emit(corners, reading, brush);
  } else {
    AddClipped(corners[0], corners[1], corners[2], reading, brush);
    AddClipped(corners[0], corners[2], corners[3], reading, brush);
  }
}

// Keeps a sprite on the sharper mipmap until it is almost twice as large as needed. The axis that is shrunk less
// decides, or the squeezed middle of a sliced image would be blurred between its sharp ends. A quad's texels run at
// the same rate all over it, so its corners give the rate once for all of its pixels.
float QuadBatch::LevelOf(const std::array<Vertex, 4>& corners, const Placement& texture) const {
  const Vec2 pixelsPerUnit = Vec2{static_cast<float>(_target.width), static_cast<float>(_target.height)} /
                             Max(_target.area.Size(), {kLeastExtent, kLeastExtent});
  const Vec2 texels =
      texture.uvSize * Vec2{static_cast<float>(texture.page->Width()), static_cast<float>(texture.page->Height())};
  const Vec2 across = (corners[1].position - corners[0].position) * pixelsPerUnit;
  const Vec2 down = (corners[2].position - corners[0].position) * pixelsPerUnit;
  const Vec2 acrossTexels = (corners[1].uv - corners[0].uv) * texels;
  const Vec2 downTexels = (corners[2].uv - corners[0].uv) * texels;
  const float area = across.x * down.y - across.y * down.x;
  if (std::abs(area) < kLeastExtent) return 0;
  // The texels passed along a pixel to the right, and along one up.
  const Vec2 alongX = (acrossTexels * down.y - downTexels * across.y) / area;
  const Vec2 alongY = (downTexels * across.x - acrossTexels * down.x) / area;
  const float acrossRate = std::max(alongX.Length(), kLeastExtent);
  const float downRate = std::max(alongY.Length(), kLeastExtent);
  return RoughLog2(std::max(acrossRate, downRate)) - kSharpening - std::abs(std::log2(acrossRate / downRate));
}

// A software rasteriser reads every texture of a call for every pixel, so large quads are worth a call of their own.
void QuadBatch::KeepToOnePage(const Placement* texture) {
  const auto isOther = [texture](const GlTexture* page) { return !texture || page != texture->page.get(); };
  if (std::ranges::any_of(_pages, isOther) || (texture && _pageLimit == 0)) Flush();
  _pageLimit = texture ? 1 : 0;
}

void QuadBatch::AddClipped(const Vertex& a, const Vertex& b, const Vertex& c, const Reading& reading,
                           const Brush& brush) {
  const Vec2 min = brush.clip.min;
  const Vec2 max = brush.clip.max;
  Polygon polygon{{a, b, c}, 3};
  polygon = Cut(polygon, [min](Vec2 point) { return point.x - min.x; });
  polygon = Cut(polygon, [max](Vec2 point) { return max.x - point.x; });
  polygon = Cut(polygon, [min](Vec2 point) { return point.y - min.y; });
  polygon = Cut(polygon, [max](Vec2 point) { return max.y - point.y; });

  const auto& fan = polygon.corners;
  for (std::size_t index = 1; index + 1 < polygon.count; index += 2) {
    Emit({fan[0], fan[index], fan[index + 1], fan[std::min(index + 2, polygon.count - 1)]}, reading, brush);
  }
}

void QuadBatch::Emit(const std::array<Vertex, 4>& corners, const Reading& reading, const Brush& brush) {
  if (_vertices.size() == kMaxQuads * 4) Flush();
  const Placement* texture = reading.texture;
  const std::uint8_t slot = texture ? SlotOf(*texture->page) : kNoTexture;
  if (texture && reading.level >= kFirstSmallerLevel) _readsSmallerLevels.at(slot) = true;
  const std::uint8_t grayscale = ToByte(brush.grayscale);
  const auto maskPlace = static_cast<std::uint8_t>(std::clamp(brush.maskPlace, 0, Brush::kUnmasked));
  const Vec2 origin = texture ? texture->uvOrigin : Vec2{};
  const Vec2 size = texture ? texture->uvSize : Vec2{};
  for (const auto& [position, uv, color] : corners) {
    _vertices.push_back({position.x, position.y, origin.x + uv.x * size.x, origin.y + uv.y * size.y,
                         ColorOf(color, brush), slot, grayscale, maskPlace, reading.level});
  }
}

std::uint8_t QuadBatch::SlotOf(const GlTexture& page) {
  const auto found = std::find(_pages.begin(), _pages.end(), &page);
  if (found != _pages.end()) return static_cast<std::uint8_t>(found - _pages.begin());
  if (_pages.size() >= _pageLimit) Flush();
  _pages.push_back(&page);
  return static_cast<std::uint8_t>(_pages.size() - 1);
}

// The quads are cut into calls in their order first. Where that takes several calls, the quads regrouped by page are
// drawn instead if they can be cut into as many calls or fewer that read fewer pixels: so a batch never takes more
// calls than in its order, and the calls stay within the budget that the cost of a call keeps them to.
void QuadBatch::Flush() {
  if (_vertices.empty()) return;
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  TakeStretches(_vertices);
  const double reads = Split(_calls);
  if (_calls.size() > 1 && Regroup()) {
    TakeStretches(_regrouped);
    if (SplitReadingLess(_calls.size(), reads)) {
      std::swap(_vertices, _regrouped);
      std::swap(_calls, _regroupedCalls);
    }
  }
  for (const Span quads : _calls) Draw(quads);
  _vertices.clear();
  _pages.clear();
  _readsSmallerLevels = {};
  _pageLimit = kTextureSlots;
}

// Two quads that share no pixel leave the same pixels drawn in either order, however they blend, the maximum of
// coverage included. So the quads are taken into runs of one page, or of none: looking back from the last run, each
// joins the first run of its page that it reaches, and it cannot pass a run that holds a quad it may touch, where it
// starts a run of its own. Laid out one after the other, the runs keep the order of every two quads that may touch,
// and change pages far less often than the list. Gives whether that changed the order at all.
//
// A quad's pixels lie within the bounds of its corners, and two rectangles that only share an edge share no pixel
// under the rasteriser's rule for pixels on an edge, which gives each to one side alone.
bool QuadBatch::Regroup() {
  const std::size_t count = _vertices.size() / 4;
  _runs.clear();
  _quadBounds.resize(count);
  _nextInRun.resize(count);
  for (std::size_t quad = 0; quad < count; ++quad) {
    const GpuVertex* corner = &_vertices[quad * 4];
    Rect bounds{{corner->x, corner->y}, {corner->x, corner->y}};
    for (int index = 1; index < 4; ++index) {
      bounds.min = Min(bounds.min, {corner[index].x, corner[index].y});
      bounds.max = Max(bounds.max, {corner[index].x, corner[index].y});
    }
    _quadBounds[quad] = bounds;
    _nextInRun[quad] = kEndOfRun;

    Run* joined = nullptr;
    int compared = 0;
    for (std::size_t back = _runs.size(); back > 0 && _runs.size() - back < kMostRunsPassed; --back) {
      Run& run = _runs[back - 1];
      if (run.slot == corner->slot) {
        joined = &run;
        break;
      }
      if (MayTouch(run, bounds, compared)) break;
    }
    const auto index = static_cast<std::uint32_t>(quad);
    if (!joined) {
      _runs.push_back({corner->slot, bounds, index, index});
      continue;
    }
    _nextInRun[joined->last] = index;
    joined->last = index;
    joined->bounds = {Min(joined->bounds.min, bounds.min), Max(joined->bounds.max, bounds.max)};
  }
  if (_runs.size() >= _stretches.size()) return false;

  _regrouped.clear();
  for (const Run& run : _runs) {
    for (std::uint32_t quad = run.first; quad != kEndOfRun; quad = _nextInRun[quad]) {
      _regrouped.insert(_regrouped.end(), &_vertices[quad * 4], &_vertices[quad * 4] + 4);
    }
  }
  return true;
}

// Whether a quad within these bounds may share a pixel with one of the run's; past the quads it may compare, it is
// taken to.
bool QuadBatch::MayTouch(const Run& run, const Rect& bounds, int& compared) const {
  if (!run.bounds.Overlaps(bounds)) return false;
  for (std::uint32_t quad = run.first; quad != kEndOfRun; quad = _nextInRun[quad]) {
    if (++compared > kMostQuadsCompared || _quadBounds[quad].Overlaps(bounds)) return true;
  }
  return false;
}

// Takes the quads in stretches of one page (or none), each with the pixels that it covers.
void QuadBatch::TakeStretches(const std::vector<GpuVertex>& vertices) {
  const double pixelsPerUnit = static_cast<double>(_target.width) * _target.height /
                               std::max(static_cast<double>(_target.area.Width()) * _target.area.Height(), 1e-9);
  _stretches.clear();
  for (std::size_t quad = 0; quad * 4 < vertices.size(); ++quad) {
    const GpuVertex* corner = &vertices[quad * 4];
    const auto twiceArea = [corner](int b, int c) {
      return std::abs((corner[b].x - corner[0].x) * (corner[c].y - corner[0].y) -
                      (corner[b].y - corner[0].y) * (corner[c].x - corner[0].x));
    };
    const unsigned pages = corner->slot == kNoTexture ? 0U : 1U << corner->slot;
    if (_stretches.empty() || _stretches.back().pages != pages) _stretches.push_back({{quad, quad}, pages, 0});
    _stretches.back().quads.end = quad + 1;
    _stretches.back().pixels += (twiceArea(1, 2) + twiceArea(2, 3)) / 2 * pixelsPerUnit;
  }
}

// The pixels of the stretches from `begin` up to `end`, and the pages they read: what one call of them costs in reads.
double QuadBatch::ReadsOf(std::size_t begin, std::size_t end) const {
  unsigned pages = 0;
  double pixels = 0;
  for (std::size_t stretch = begin; stretch < end; ++stretch) {
    pages |= _stretches[stretch].pages;
    pixels += _stretches[stretch].pixels;
  }
  return pixels * (1 + std::popcount(pages));
}

// A pixel costs a read of every page of its call, and one more for the rest of its work; a call costs as many as a
// share of the target's pixels. The cheapest way to cut the stretches into calls is found by trying, for each
// stretch, every call that may end with it. Gives the reads of the calls chosen.
double QuadBatch::Split(std::vector<Span>& calls) {
  calls.clear();
  if (_stretches.size() == 1 || _stretches.size() > kMostStretchesWeighed) {
    calls.push_back({0, _stretches.back().quads.end});
    return ReadsOf(0, _stretches.size());
  }

  const double callCost = kCallShareOfTarget * _target.width * _target.height;
  // For the stretches up to each one: the least cost, and where the last call of it begins.
  _leastCosts.assign(_stretches.size() + 1, 0);
  _lastCallBegins.assign(_stretches.size() + 1, 0);
  for (std::size_t end = 1; end <= _stretches.size(); ++end) {
    unsigned pages = 0;
    double pixels = 0;
    _leastCosts[end] = std::numeric_limits<double>::infinity();
    for (std::size_t begin = end; begin-- > 0;) {
      pages |= _stretches[begin].pages;
      pixels += _stretches[begin].pixels;
      const double cost = _leastCosts[begin] + callCost + pixels * (1 + std::popcount(pages));
      if (cost < _leastCosts[end]) {
        _leastCosts[end] = cost;
        _lastCallBegins[end] = begin;
      }
    }
  }
  double reads = 0;
  for (std::size_t end = _stretches.size(); end > 0; end = _lastCallBegins[end]) {
    calls.push_back({_stretches[_lastCallBegins[end]].quads.first, _stretches[end - 1].quads.end});
    reads += ReadsOf(_lastCallBegins[end], end);
  }
  std::ranges::reverse(calls);
  return reads;
}

// The regrouped stretches cut into no more calls than the batch took in its order, reading the fewest pixels: the
// least reads of the stretches up to each one in each number of calls. Gives whether that reads fewer than `reads`;
// then the calls are in `_regroupedCalls`.
bool QuadBatch::SplitReadingLess(std::size_t mostCalls, double reads) {
  const std::size_t count = _stretches.size();
  if (count * count * mostCalls > kMostSplitSteps) return false;
  const std::size_t row = count + 1;
  _leastCosts.assign(row * (mostCalls + 1), std::numeric_limits<double>::infinity());
  _lastCallBegins.assign(row * (mostCalls + 1), 0);
  _leastCosts[0] = 0;
  for (std::size_t end = 1; end <= count; ++end) {
    unsigned pages = 0;
    double pixels = 0;
    for (std::size_t begin = end; begin-- > 0;) {
      pages |= _stretches[begin].pages;
      pixels += _stretches[begin].pixels;
      const double cost = pixels * (1 + std::popcount(pages));
      for (std::size_t calls = 1; calls <= std::min(mostCalls, end); ++calls) {
        const double total = _leastCosts[(calls - 1) * row + begin] + cost;
        if (total < _leastCosts[calls * row + end]) {
          _leastCosts[calls * row + end] = total;
          _lastCallBegins[calls * row + end] = begin;
        }
      }
    }
  }
  std::size_t best = 1;
  for (std::size_t calls = 2; calls <= mostCalls; ++calls) {
    if (_leastCosts[calls * row + count] < _leastCosts[best * row + count]) best = calls;
  }
  if (!(_leastCosts[best * row + count] < reads * kLeastShareSaved)) return false;
  _regroupedCalls.clear();
  for (std::size_t end = count, calls = best; end > 0; end = _lastCallBegins[calls-- * row + end]) {
    _regroupedCalls.push_back(
        {_stretches[_lastCallBegins[calls * row + end]].quads.first, _stretches[end - 1].quads.end});
  }
  std::ranges::reverse(_regroupedCalls);
  return true;
}

// Draws some of the batch's quads in one call, with the pages that they read in slots of their own.
void QuadBatch::Draw(Span quads) {
  std::array<std::uint8_t, kTextureSlots> slots{};
  slots.fill(kNoTexture);
  std::array<const GlTexture*, kTextureSlots> pages{};
  int pageCount = 0;
  std::array<bool, kTextureSlots> readsSmallerLevels{};
  bool isGrayed = false;
  for (std::size_t index = quads.first * 4; index < quads.end * 4; ++index) {
    GpuVertex& corner = _vertices[index];
    isGrayed = isGrayed || corner.grayscale > 0;
    if (corner.slot == kNoTexture) continue;
    std::uint8_t& slot = slots.at(corner.slot);
    if (slot == kNoTexture) {
      slot = static_cast<std::uint8_t>(pageCount++);
      pages.at(slot) = _pages.at(corner.slot);
      readsSmallerLevels.at(slot) = _readsSmallerLevels.at(corner.slot);
    }
    corner.slot = slot;
  }
  const Shaders::Program& program = _shaders.Use({_style.shading, pageCount, _style.masks != nullptr, isGrayed});

  const Vec2 center = _target.area.Center();
  const float scaleX = 2 / _target.area.Size().x;
  const float scaleY = (_target.isTopRowFirst ? -2.0f : 2.0f) / _target.area.Size().y;
  glUniform4f(program.projection, scaleX, scaleY, -center.x * scaleX, -center.y * scaleY);
  glUniformMatrix3x2fv(program.toShares, 1, GL_FALSE, _style.toShares.data());
  glUniform4fv(program.parameters, 3, _style.parameters.data());
  glUniform4fv(program.invertedMasks, 1, _style.invertedMasks.data());
  const std::array<float, 4> ownMasks = {_style.maskChannels > 0 ? 1.0f : 0.0f, _style.maskChannels > 1 ? 1.0f : 0.0f,
                                         _style.maskChannels > 2 ? 1.0f : 0.0f, _style.maskChannels > 3 ? 1.0f : 0.0f};
  glUniform4fv(program.ownMasks, 1, ownMasks.data());

  for (int slot = 0; slot < pageCount; ++slot) {
    pages[slot]->Bind(slot);
    glBindSampler(slot, readsSmallerLevels.at(slot) ? 0 : _fullSizeSampler);
  }
  if (_style.masks) _style.masks->Bind(kMaskUnit);
  if (_style.alphaMap) _style.alphaMap->Bind(kAlphaMapUnit);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBlendEquation(_style.shading == Shading::Coverage ? GL_MAX : GL_FUNC_ADD);
  const int channels = _style.colorMask;
  glColorMask((channels & 8) != 0, (channels & 4) != 0, (channels & 2) != 0, (channels & 1) != 0);

  // Each call sends its own corners, from the first, so that the shared indexes fit them.
  const std::size_t count = quads.end - quads.first;
  glBufferData(GL_ARRAY_BUFFER, count * 4 * sizeof(GpuVertex), &_vertices[quads.first * 4], GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  ++_drawCalls;
  _quads += static_cast<int>(count);
  _pagesRead += pageCount;
}

}  // namespace engine::gl
