/*
 * Searches for a random layout of pieces on a board, trying every choice until one works.
 * PlaceArmorItems sorts the pieces by area and hands them to a Placement, whose recursion settles
 * the first piece of the span and then calls itself for the rest. The levels share _occupied,
 * which answers whether a cell is free, and _placed, which becomes the result. Both change
 * together, on placing and on taking back.
 */
#include "game/side_events/dig/armor_placement.h"

#include <algorithm>
#include <set>
#include <span>

#include "game/shell/helpers/list_extensions.h"
#include "game/side_events/dig/armor_settings.h"

namespace game::side_events {
namespace {

using board::Coordinates;

struct ArmorItemPlacementVariant {
  int width;
  int height;
  int angle;
};

template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
  shell::ListExtensions::Shuffle(list, Random::Source());
  return list;
}

// A quarter turn swaps the sides, so a 3x1 item is tried as 1x3 at -90 and 90 and as 3x1 at 0. A
// square item still gets three variants, which differ only in angle.
std::vector<ArmorItemPlacementVariant> GetPlacementVariants(const ArmorItemSettings& item) {
  const int width = item.GetWidth();
  const int height = item.GetHeight();
  return Shuffled<ArmorItemPlacementVariant>({{height, width, -90}, {width, height, 0}, {height, width, 90}});
}

// A depth-first search, which takes a piece back when the rest find no room around it.
class Placement {
 public:
  Placement(int width, int height) : _width(width), _height(height) {}

  const ArmorItems& Placed() const { return _placed; }

  bool TryPlaceArmorItems(std::span<const Ref<ArmorItemSettings>> items) {
    if (items.empty()) return true;
    const ArmorItemSettings& item = *items.front();
    for (const ArmorItemPlacementVariant& variant : GetPlacementVariants(item)) {
      for (const Coordinates anchor : GetAvailableStartCoordinates(variant)) {
        const ArmorItemData piece{.pathToItem = item.GetPathToObject(),
                                  .pathToSlot = item.GetPathToSlot(),
                                  .width = variant.width,
                                  .height = variant.height,
                                  .coordinates = anchor,
                                  .angle = variant.angle};
        if (!CanPlaceArmorItem(piece)) continue;
        SetArmorItemOccupation(piece, true);
        _placed.push_back(std::make_shared<ArmorItemData>(piece));
        // On success the pieces stay where they are, all the way up the recursion. On failure the
        // deeper calls have already removed their own, so the last entry of _placed is this piece
        // again.
        if (TryPlaceArmorItems(items.subspan(1))) return true;
        _placed.pop_back();
        SetArmorItemOccupation(piece, false);
      }
    }
    return false;
  }

 private:
  // The bounds keep the piece on the board when the anchor is its lowest x and highest y. A 2x3
  // variant on a 5x5 board gets x 0 to 3 and y 2 to 4, which makes 12 anchors. One larger than the
  // board gets none.
  std::vector<Coordinates> GetAvailableStartCoordinates(const ArmorItemPlacementVariant& variant) const {
    std::vector<Coordinates> anchors;
    for (int x = 0; x <= _width - variant.width; ++x) {
      for (int y = variant.height - 1; y < _height; ++y) anchors.emplace_back(x, y);
    }
    return Shuffled(std::move(anchors));
  }

  bool CanPlaceArmorItem(const ArmorItemData& piece) const {
    return std::ranges::none_of(piece.GetCells(), [this](Coordinates cell) { return _occupied.contains(cell); });
  }

  void SetArmorItemOccupation(const ArmorItemData& piece, bool isOccupied) {
    for (const Coordinates cell : piece.GetCells()) {
      if (isOccupied) {
        _occupied.insert(cell);
      } else {
        _occupied.erase(cell);
      }
    }
  }

  int _width;
  int _height;
  std::set<Coordinates> _occupied;
  ArmorItems _placed;
};

}  // namespace

// An empty list succeeds with an empty layout, which is not the same as nullopt.
std::optional<ArmorItems> PlaceArmorItems(std::vector<Ref<ArmorItemSettings>> items, int width, int height) {
  // The large ones first, while there is room for them.
  std::ranges::stable_sort(items, std::greater{},
                           [](Ref<ArmorItemSettings> item) { return item->GetWidth() * item->GetHeight(); });
  Placement placement(width, height);
  if (!placement.TryPlaceArmorItems(items)) return std::nullopt;
  return placement.Placed();
}

}  // namespace game::side_events
