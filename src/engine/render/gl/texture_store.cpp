/*
 * Puts textures on the GPU and remembers where each one lies. Request uploads pixels from memory
 * at once but queues files, which LoadRequested decodes on several threads while the calling
 * thread, the one that makes all GL calls, reserves cells and prepares pages. Residents own their
 * pages, whereas the atlases refer to them weakly, so a page goes with its last picture. Within a
 * frame the order is ReleaseUnowned, the requests, LoadRequested, then DropSpare, so that NewPage
 * can take over pages just given up.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPacked = kPageSize / 2;
// A page is a whole number of these tall, and grows by them as it fills: the driver clears all of a new page, and a
// location's pages are made in the frame that shows it.
constexpr int kPageStep = 256;

constexpr int kMipLevels = PreparedPicture::kMipLevels;
constexpr int kGutter = PreparedPicture::kGutter;

// Rounds up to a whole step: 300 rows give (300 + 255) / 256 = 2 steps, so 512. An empty page
// still gets 256.
int PageHeight(int usedHeight) {
  return std::clamp((usedHeight + kPageStep - 1) / kPageStep * kPageStep, kPageStep, kPageSize);
}

// A share of the old page's height as the same number of pixels on the new one, as exact as if made there.
float Regrown(float share, int oldHeight, int newHeight) {
  // Rounding recovers the whole row from a share that a float may hold inexactly: row 130 of 256
  // is 0.5078, and becomes 130 / 512 = 0.2539.
  return std::round(share * static_cast<float>(oldHeight)) / static_cast<float>(newHeight);
}

}  // namespace

void TextureStore::ReleaseUnowned() {
  std::vector<std::shared_ptr<GlTexture>> released;
  std::erase_if(_residents, [&released](auto& item) {
    if (!item.second.owner.expired()) return false;
    if (item.second.placement.page) released.push_back(std::move(item.second.placement.page));
    return true;
  });
  // Several pictures may have left the same page, so duplicates go first. After that a use count
  // of 1 means that no resident holds the page; with a second copy in the list the count could not
  // fall that low.
  std::ranges::sort(released);
  released.erase(std::ranges::unique(released).begin(), released.end());
  for (std::shared_ptr<GlTexture>& page : released) {
    if (page.use_count() == 1) _spare.push_back(std::move(page));
  }

  // A spare page is still alive, so its weak pointer alone would not show that its pictures are
  // gone. Its packer has to go too, as it still counts their cells as taken.
  const auto isGone = [this](const OpenPage& open) {
    const std::shared_ptr<GlTexture> page = open.page.lock();
    return !page || std::ranges::find(_spare, page) != _spare.end();
  };
  for (auto atlas = _atlases.begin(); atlas != _atlases.end();) {
    std::erase_if(atlas->second, isGone);
    atlas = atlas->second.empty() ? _atlases.erase(atlas) : std::next(atlas);
  }
}

void TextureStore::DropSpare() {
  _spare.clear();
}

void TextureStore::Request(const std::shared_ptr<Texture>& texture) {
  auto [found, isNew] = _residents.try_emplace(texture.get());
  Resident& resident = found->second;
  // An entry whose owner has gone belongs to a texture freed this frame, whose place a new one has taken.
  if (!isNew && resident.owner.lock() != texture) {
    resident = {};
    isNew = true;
  }
  if (isNew) resident.owner = texture;
  if (texture->GetSource() == Texture::Source::File) {
    // Queued once for each entry: a file that could not be read keeps its entry without a page and
    // is not tried again every frame.
    if (isNew) _requestedFiles.push_back(texture);
    return;
  }

  Texture::Rows rows = texture->TakeChangedRows();
  if (isNew) {
    const auto format = texture->BytesPerPixel() == 1 ? GlTexture::Format::Coverage : GlTexture::Format::Rgba;
    resident.placement.page = NewPage(texture->Width(), texture->Height(), format);
    // A page taken over from the spare ones still holds old pixels, so every row is uploaded,
    // whatever has changed.
    rows = {0, texture->Height()};
  }
  if (rows.begin == rows.end) return;
  const std::uint8_t* first = texture->Bytes().data() + rows.begin * texture->Width() * texture->BytesPerPixel();
  resident.placement.page->Upload(0, 0, rows.begin, texture->Width(), rows.end - rows.begin, first);
}

void TextureStore::LoadRequested() {
  if (_requestedFiles.empty()) return;
  // Tall ones first: they pack better, and keep the threads evenly busy.
  std::ranges::stable_sort(_requestedFiles, std::greater<>(), &Texture::Height);

  // Sized before the threads start, and each index is handed out once by the counter, so they
  // write to separate elements without a lock.
  std::vector<std::optional<PreparedPicture>> pictures(_requestedFiles.size());
  std::atomic<std::size_t> next = 0;
  const auto inflateRemaining = [&] {
    for (std::size_t index = next++; index < pictures.size(); index = next++) {
      pictures[index] = PreparedPicture::Load(_requestedFiles[index]->File().path);
    }
  };
  std::vector<Cell> cells(pictures.size());
  std::vector<std::shared_ptr<GlTexture>> pages(pictures.size());
  {
    std::vector<std::jthread> workers;
    // Leaves a core to this thread. The count of cores may be reported as 0, hence the 2, which
    // still gives one helper; eight cores and three pictures give three.
    const std::size_t helpers =
        std::min<std::size_t>(pictures.size(), std::max(2u, std::thread::hardware_concurrency()) - 1);
    while (workers.size() < helpers) workers.emplace_back(inflateRemaining);
    // The driver clears the memory of each new texture, which takes about as long as inflating the pictures: so the
    // pages are made, or grown, while the pictures are being inflated, each once for the whole batch.
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      const Texture& texture = *_requestedFiles[index];
      const int width = PreparedPicture::CellSide(texture.Width());
      const int height = PreparedPicture::CellSide(texture.Height());
      // All cells are reserved before any page is fitted, so Fit sees the final height and copies
      // a page at most once here.
      cells[index] = Reserve(texture.File().atlas, width, height);
      if (!cells[index].open) pages[index] = NewPage(width, height, GlTexture::Format::Rgba, kMipLevels);
    }
    std::map<const OpenPage*, std::shared_ptr<GlTexture>> fitted;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      OpenPage* open = cells[index].open;
      if (!open) continue;
      auto found = fitted.find(open);
      if (found == fitted.end()) found = fitted.emplace(open, Fit(*open)).first;
      pages[index] = found->second;
    }
    // This thread helps with what is left; then the workers are joined at the end of the block,
    // and all pictures are ready to be read below.
    inflateRemaining();
  }

  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const Texture& texture = *_requestedFiles[index];
    const std::optional<PreparedPicture>& picture = pictures[index];
    if (!picture) {
      LogError("Cannot read the picture {}", texture.File().path);
    } else if (picture->Width() != texture.Width() || picture->Height() != texture.Height()) {
      // The cell was reserved for the size the texture states, so a larger picture would spill
      // over its neighbours.
      LogError("The picture {} is {}x{}, not {}x{} as its atlas says", texture.File().path, picture->Width(),
               picture->Height(), texture.Width(), texture.Height());
    } else {
      _residents[&texture].placement = Place(*picture, pages[index], cells[index].spot);
    }
    pictures[index].reset();
  }
  _requestedFiles.clear();
}

void TextureStore::Adopt(const std::shared_ptr<Texture>& texture, std::shared_ptr<GlTexture> pixels) {
  _residents[texture.get()] = {texture, {std::move(pixels)}};
}

// Null for a texture without an entry; a placement without a page for one whose file is not
// loaded. The pointer holds until the entry is erased, but Fit may change what it points to.
const Placement* TextureStore::Find(const Texture& texture) const {
  const auto found = _residents.find(&texture);
  return found == _residents.end() ? nullptr : &found->second.placement;
}

std::size_t TextureStore::Bytes() const {
  std::set<const GlTexture*> pages;
  std::size_t bytes = 0;
  for (const auto& [texture, resident] : _residents) {
    const GlTexture* page = resident.placement.page.get();
    if (page && pages.insert(page).second) bytes += page->Bytes();
  }
  return bytes;
}

std::shared_ptr<GlTexture> TextureStore::NewPage(int width, int height, GlTexture::Format format, int mipLevels) {
  const auto spare = std::ranges::find_if(_spare, [&](const std::shared_ptr<GlTexture>& page) {
    return page->Width() == width && page->Height() == height && page->GetFormat() == format &&
           page->MipLevels() == mipLevels;
  });
  if (spare == _spare.end()) return std::make_shared<GlTexture>(width, height, format, mipLevels);
  std::shared_ptr<GlTexture> page = std::move(*spare);
  _spare.erase(spare);
  return page;
}

TextureStore::Cell TextureStore::Reserve(const std::string& atlas, int width, int height) {
  if (std::max(width, height) > kLargestPacked) return {};
  std::deque<OpenPage>& pages = _atlases[atlas];
  for (OpenPage& open : pages) {
    if (const std::optional<ShelfPacker::Spot> free = open.packer.Add(width, height)) return {&open, *free};
  }
  // Cells reserved earlier point into this deque, and adding at its end leaves them valid, which a
  // vector would not.
  OpenPage& open = pages.emplace_back(OpenPage{{}, {kPageSize, kPageSize}});
  return {&open, *open.packer.Add(width, height)};
}

// Grows a page by copying it to a taller one and moving its residents over. Only the vertical
// shares change, as the width stays the same.
std::shared_ptr<GlTexture> TextureStore::Fit(OpenPage& open) {
  const int height = PageHeight(open.packer.UsedHeight());
  const std::shared_ptr<GlTexture> page = open.page.lock();
  if (page && page->Height() >= height) return page;

  const std::shared_ptr<GlTexture> fitted = NewPage(kPageSize, height, GlTexture::Format::Rgba, kMipLevels);
  if (page) {
    fitted->CopyFrom(*page);
    for (auto& [texture, resident] : _residents) {
      Placement& placement = resident.placement;
      if (placement.page != page) continue;
      placement.page = fitted;
      placement.uvOrigin.y = Regrown(placement.uvOrigin.y, page->Height(), height);
      placement.uvSize.y = Regrown(placement.uvSize.y, page->Height(), height);
    }
  }
  open.page = fitted;
  return fitted;
}

// Needs the page at its final height, because the shares are taken of it: a picture 512 wide on a
// page of 2048 spans 0.25. They start inside the gutter, at the picture itself.
Placement TextureStore::Place(const PreparedPicture& picture, std::shared_ptr<GlTexture> page, ShelfPacker::Spot spot) {
  for (int level = 0; level < kMipLevels; ++level) {
    const Bitmap& bitmap = picture.Levels()[level];
    page->Upload(level, spot.x >> level, spot.y >> level, bitmap.Width(), bitmap.Height(), bitmap.Data());
  }
  const Vec2 pageSize{static_cast<float>(page->Width()), static_cast<float>(page->Height())};
  return {page,
          {static_cast<float>(spot.x + kGutter) / pageSize.x, static_cast<float>(spot.y + kGutter) / pageSize.y},
          {static_cast<float>(picture.Width()) / pageSize.x, static_cast<float>(picture.Height()) / pageSize.y},
          picture.Blocks()};
}

}  // namespace engine::gl
