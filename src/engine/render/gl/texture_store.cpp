#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/prepared_picture.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPacked = kPageSize / 2;
constexpr int kMipLevels = PreparedPicture::kMipLevels;
constexpr int kGutter = PreparedPicture::kGutter;

}  // namespace

void TextureStore::ReleaseUnowned() {
  std::erase_if(_residents, [](const auto& item) { return item.second.owner.expired(); });
}

void TextureStore::Request(const std::shared_ptr<Texture>& texture) {
  const auto [found, isNew] = _residents.try_emplace(texture.get());
  Resident& resident = found->second;
  if (isNew) resident.owner = texture;
  if (texture->GetSource() == Texture::Source::File) {
    if (isNew) _requestedFiles.push_back(texture);
    return;
  }

  Texture::Rows rows = texture->TakeChangedRows();
  if (isNew) {
    const auto format = texture->BytesPerPixel() == 1 ? GlTexture::Format::Coverage : GlTexture::Format::Rgba;
    resident.placement.page = std::make_shared<GlTexture>(texture->Width(), texture->Height(), format);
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

  // Each picture is placed as soon as it is inflated, in this order, while the workers go on with the others.
  std::vector<std::optional<PreparedPicture>> pictures(_requestedFiles.size());
  std::vector<std::atomic<bool>> ready(pictures.size());
  std::atomic<std::size_t> next = 0;
  const auto decodeRemaining = [&] {
    for (std::size_t index = next++; index < pictures.size(); index = next++) {
      pictures[index] = PreparedPicture::Load(_requestedFiles[index]->File().path);
      ready[index].store(true, std::memory_order_release);
      ready[index].notify_one();
    }
  };
  std::vector<std::jthread> workers;
  const std::size_t threads = std::min<std::size_t>(pictures.size(), std::max(1u, std::thread::hardware_concurrency()));
  while (workers.size() < threads) workers.emplace_back(decodeRemaining);

  for (std::size_t index = 0; index < pictures.size(); ++index) {
    ready[index].wait(false, std::memory_order_acquire);
    const Texture& texture = *_requestedFiles[index];
    if (!pictures[index]) {
      LogError("Cannot read the picture {}", texture.File().path);
    } else {
      _residents[&texture].placement = Place(texture.File().atlas, *pictures[index]);
      pictures[index].reset();
    }
  }
  _requestedFiles.clear();
}

void TextureStore::Adopt(const std::shared_ptr<Texture>& texture, std::shared_ptr<GlTexture> pixels) {
  _residents[texture.get()] = {texture, {std::move(pixels)}};
}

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

Placement TextureStore::Place(const std::string& atlas, const PreparedPicture& picture) {
  const int width = picture.Levels()[0].Width();
  const int height = picture.Levels()[0].Height();
  std::shared_ptr<GlTexture> page;
  ShelfPacker::Spot spot;
  if (std::max(width, height) > kLargestPacked) {
    page = std::make_shared<GlTexture>(width, height, GlTexture::Format::Rgba, kMipLevels);
  } else {
    std::vector<OpenPage>& pages = _atlases[atlas];
    std::erase_if(pages, [](const OpenPage& open) { return open.page.expired(); });
    for (auto open = pages.begin(); open != pages.end() && !page; ++open) {
      if (const std::optional<ShelfPacker::Spot> free = open->packer.Add(width, height)) {
        page = open->page.lock();
        spot = *free;
      }
    }
    if (!page) {
      page = std::make_shared<GlTexture>(kPageSize, kPageSize, GlTexture::Format::Rgba, kMipLevels);
      spot = *pages.emplace_back(OpenPage{page, {kPageSize, kPageSize}}).packer.Add(width, height);
    }
  }

  for (int level = 0; level < kMipLevels; ++level) {
    const Bitmap& bitmap = picture.Levels()[level];
    page->Upload(level, spot.x >> level, spot.y >> level, bitmap.Width(), bitmap.Height(), bitmap.Data());
  }
  const Vec2 pageSize{static_cast<float>(page->Width()), static_cast<float>(page->Height())};
  return {page,
          {static_cast<float>(spot.x + kGutter) / pageSize.x, static_cast<float>(spot.y + kGutter) / pageSize.y},
          {static_cast<float>(picture.Width()) / pageSize.x, static_cast<float>(picture.Height()) / pageSize.y}};
}

}  // namespace engine::gl
