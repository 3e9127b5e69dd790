#include "engine/render/shelf_packer.h"

namespace engine {

std::optional<ShelfPacker::Spot> ShelfPacker::Add(int width, int height) {
  if (width > _width) return std::nullopt;
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    if (shelf.height >= height && shelf.used + width <= _width && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A much taller shelf is the last resort: it would waste the space above.
  const bool isSnug = best && best->height * 2 <= height * 3;
  if (!isSnug && _used + height <= _height) {
    best = &_shelves.emplace_back(Shelf{_used, height, 0});
    _used += height;
  }
  if (!best) return std::nullopt;
  const Spot spot{best->used, best->y};
  best->used += width;
  return spot;
}

}  // namespace engine
