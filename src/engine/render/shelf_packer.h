#pragma once

#include <optional>
#include <vector>

namespace engine {

// Hands out rectangles of a fixed area one at a time, in rows ("shelves") of similar height. Nothing is given back.
class ShelfPacker {
 public:
  struct Spot {
    int x = 0;
    int y = 0;
  };

  ShelfPacker(int width, int height) : _width(width), _height(height) {}

  // The top left corner of a free rectangle of that size; none when there is no room.
  std::optional<Spot> Add(int width, int height);

  // How far down the rectangles handed out so far reach.
  int UsedHeight() const { return _used; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  int _width;
  int _height;
  int _used = 0;
  std::vector<Shelf> _shelves;
};

}  // namespace engine
