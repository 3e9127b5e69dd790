#pragma once

#include "game/prelude.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Button;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine
namespace game::board {
class CasketSettings;
class ChestSettings;
class ChipSettings;
class Item;
class ItemSettings;
class SpawningItemSettings;
}  // namespace game::board
namespace game::merge {
class MergeSettings;
}  // namespace game::merge
namespace game::ui {
class Fade;
}  // namespace game::ui

namespace game::hud {

class InfoItem;

// Explains one kind of item in up to six sections, and can point out where to get it. Items that the player has never
// had stay question marks.
class ItemInfoDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<ItemInfoDialog>& fields);

  using ClosableDialog::Init;
  // `item` is the view that was asked about, if any: the search starts from there.
  void Init(Ref<board::ItemSettings> itemSettings, Ref<board::Item> item);
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnChangeCanvasSize() override { UpdateSizeAndPositionFade(); }

 private:
  using Settings = Ref<board::ItemSettings>;
  using SettingsList = std::vector<Settings>;

  // How a section shows its items. Those for which `isKnown` is false are question marks; without it, none is.
  struct CellStyle {
    Ref<Sprite> substrate;
    bool hasAboutButton = false;
    Delegate<bool(Settings)> isKnown;
  };

  void CastTypes();
  void UpdateSizeAndPositionFade();
  void TryEnableFade();
  void UpdateSaleMarkers();
  void SearchSpawner();

  // ---- The sections, by their numbers in the template
  void FillChain();        // 1
  void FillProducts();     // 2
  void FillSources();      // 3
  void FillSearch();       // 4
  void FillDescription();  // 5
  void FillNextLevel();    // 6

  // An empty list hides the section.
  void FillSection(Ref<Text> header, int textId, Ref<SceneObject> container, const SettingsList& items,
                   const CellStyle& style);
  // A question mark without settings.
  Ref<InfoItem> CreateCell(Ref<SceneObject> container, Settings settings, Ref<Sprite> substrate, bool hasArrow);
  bool IsDiscovered(Settings settings) const;
  // The group's one generator, or the player's better one of that chain. None unless there is exactly one.
  Settings GetBestSource() const;
  std::string GetDescription() const;

  Ref<Button> _searchButton;
  Ref<ScrollView> _scrollRect;
  Ref<Text> _header_1;
  Ref<Text> _header_2;
  Ref<Text> _header_3;
  Ref<Text> _header_6;
  Ref<SceneObject> _container_1;
  Ref<SceneObject> _container_2;
  Ref<SceneObject> _container_3;
  Ref<SceneObject> _container_4;
  Ref<SceneObject> _container_5;
  Ref<SceneObject> _container_6;
  Ref<InfoItem> _infoItemPrefab;
  Ref<Sprite> _substrateSprite;
  Ref<Sprite> _substrateSpriteGreen;
  Ref<Sprite> _substrateSpriteRed;
  Ref<Text> _container5Text;
  Ref<SceneObject> _containerRoot_5;
  Ref<ui::Fade> _fade;

  Settings _itemSettings;
  Ref<merge::MergeSettings> _mergeSettings;
  Ref<board::Item> _item;
  // At most one of these is `_itemSettings` again.
  Ref<board::ChipSettings> _chipSettings;
  Ref<board::SpawningItemSettings> _spawningItemSettings;
  Ref<board::ChestSettings> _chestSettings;
  Ref<board::CasketSettings> _casketSettings;
};

}  // namespace game::hud
