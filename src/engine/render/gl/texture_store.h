#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/shelf_packer.h"

namespace engine {
class Texture;
class PreparedPicture;
class PictureBlocks;
}  // namespace engine

namespace engine::gl {

// Where a texture's pixels are on the GPU.
struct Placement {
  std::shared_ptr<GlTexture> page;  // none when the picture could not be read
  Vec2 uvOrigin{0, 0};
  Vec2 uvSize{1, 1};
  std::shared_ptr<const PictureBlocks> blocks;  // where a baked picture is empty, and where opaque
};

// Keeps the textures that have been drawn on the GPU until their owners let go of them. Baked pictures are packed into
// the pages of their atlas when they first show, so start-up and memory only pay for what the player has seen. A page
// has the full width but only the height that its pictures need, and grows when more arrive; it goes soon after its
// last picture.
class TextureStore {
 public:
  // At the start of a frame, lets go of the textures that no one owns; at its end, of the pages that lost their last
  // picture then and that no new picture has taken over.
  void ReleaseUnowned();
  void DropSpare();

  // Asks for a texture in memory or in a file to be current after the next LoadRequested.
  void Request(const std::shared_ptr<Texture>& texture);
  void LoadRequested();

  // Keeps something rendered as the pixels of a snapshot texture.
  void Adopt(const std::shared_ptr<Texture>& texture, std::shared_ptr<GlTexture> pixels);

  const Placement* Find(const Texture& texture) const;
  std::size_t Bytes() const;

 private:
  struct Resident {
    std::weak_ptr<Texture> owner;
    Placement placement;
  };
  struct OpenPage {
    std::weak_ptr<GlTexture> page;  // none until the first pictures placed on it are uploaded
    ShelfPacker packer;
  };
  // Where a picture goes: a cell of a page of its atlas, or a texture of its own.
  struct Cell {
    OpenPage* open = nullptr;
    ShelfPacker::Spot spot;
  };
  std::shared_ptr<GlTexture> NewPage(int width, int height, GlTexture::Format format, int mipLevels = 1);
  // Takes a cell of that size; a picture larger than a quarter of a page gets a texture of its own.
  Cell Reserve(const std::string& atlas, int width, int height);
  std::shared_ptr<GlTexture> Fit(OpenPage& open);
  Placement Place(const PreparedPicture& picture, std::shared_ptr<GlTexture> page, ShelfPacker::Spot spot);

  std::unordered_map<const Texture*, Resident> _residents;
  std::map<std::string, std::deque<OpenPage>> _atlases;
  std::vector<std::shared_ptr<Texture>> _requestedFiles;
  // Pages that lost their last picture, kept through the frame in case new pictures need a page of the same size. A
  // driver may hold on to a deleted texture for some frames, and one that is taken over costs no memory again: so a
  // location or a run that gives way to another does not hold the memory of both.
  std::vector<std::shared_ptr<GlTexture>> _spare;
};

}  // namespace engine::gl
