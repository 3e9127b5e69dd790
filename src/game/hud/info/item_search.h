#pragma once

#include "engine/scene/scene_object.h"
#include "game/board/settings/item_settings.h"
#include "game/prelude.h"

namespace game::board {
class Item;
}  // namespace game::board

namespace game::hud {

// Somewhere to point the player: an item on the board, which has no tag, or the box or the storage.
struct SearchTarget {
  static constexpr std::string_view kBox = "box";
  static constexpr std::string_view kStorage = "storage";

  std::string_view tag;
  Ref<SceneObject> node;
};
using SearchTargets = std::vector<SearchTarget>;

// Finds the player's shortest way to an item. A producer that is ready beats the pieces of one; among either, the
// board comes before the box and the box before the storage. Pieces that are still covered are the last resort.
class ItemSearch {
 public:
  // Empty when the player has nothing that leads to the item.
  static SearchTargets FindClosestSearchTargets(Ref<board::ItemSettings> target);

 private:
  using Settings = Ref<board::ItemSettings>;
  using SettingsList = board::ItemSettingsList;

  explicit ItemSearch(Settings target) : _target(target), _sources(FindSearchSourceSettings(target)) {}

  static SettingsList FindSearchSourceSettings(Settings target);

  SearchTargets FindProducerTargetsOnField() const;
  SearchTargets FindReadySpawningTargetsInBox() const;
  SearchTargets FindReadySpawningTargetsInStorage() const;
  SearchTargets FindMergePairTargetsOnField() const;
  SearchTargets FindPieceTargetsInBox() const;
  SearchTargets FindPieceTargetsInStorage() const;
  SearchTargets FindLockedPieceTargetsOnField() const;

  // False for anything but a generator or a factory.
  bool CanSourceSettingsCreateTarget(Settings source) const;
  bool IsReadySpawningItem(Ref<board::Item> item) const;
  // Lower is nearer to the target.
  int GetSearchSourcePriority(Settings source) const;
  // One merge away from a source.
  bool IsPieceSettings(Settings piece) const;
  // Highest first.
  SettingsList GetPieceSettings() const;
  // The best producer, or without `readyOnly` the best piece; none when there is neither.
  Settings GetMaxSettingsInContainer(const SettingsList& contents, bool readyOnly) const;
  Settings GetMaxSettingsInBox(bool readyOnly) const;
  Settings GetMaxSettingsInStorage(bool readyOnly) const;

  Settings _target;
  // The generators and factories from which the target derives, nearest first.
  SettingsList _sources;
};

}  // namespace game::hud
