#pragma once

#include "game/side_events/stickers/sticker_records.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class ScrollView;
}

namespace game::side_events {

class StickerAdditionalRewardItem;
class StickerItem;
class StickersGroupContainer;
class StickersOrderSettings;
namespace Stickers {
class Chest;
}

// The base of the sticker albums: pages of merge groups, of which one is shown as a scrolling list. After each take it
// scrolls to the nearest sticker that is still waiting, unless one is in sight.
class StickerAlbum : public ui::ClosableDialog {
 public:
  static void Describe(Fields<StickerAlbum>& fields);

  virtual Stickers::TypeMode Mode() const = 0;

  void BuildPage(int indexPage, bool smoothly, Action onComplete = {});
  void BuildCurrentPage(bool smoothly) { BuildPage(_currentIndexPage, smoothly); }
  void UpdateFocusToGroup(bool smoothly, bool checkInViewport, Action onComplete = {});
  // None when nothing on the page can be taken.
  Ref<StickerItem> GetFirstAvailableToTakeStickers() const;

  // ---- For the groups on the page

  Ref<ScrollView> ScrollRect() const { return _scrollRect; }
  Ref<SceneObject> StickerItemDummyPrefab() const { return _stickerItemDummyPrefab; }
  Ref<StickerItem> StickerItemPrefab() const { return _stickerItemPrefab; }
  Ref<Stickers::Chest> ChestPrefab() const { return _chestPrefab; }
  Ref<StickerAdditionalRewardItem> AdditionalRewardPrefab() const { return _additionalRewardPrefab; }

  virtual void OnStartTakeItem() { ++_countTakeItems; }
  void OnEndTakeItem();
  void OnStartTakeFinishReward() { ++_countTakeFinishReward; }
  void OnEndTakeFinishReward();

 protected:
  // Shares the mode's groups out over the pages. Gives those that no page lists, which end up on the last.
  Stickers::Groups InitPages();
  virtual void WhenPageChosen(int /*indexPage*/) {}

  Ref<ScrollView> _scrollRect;
  std::vector<Stickers::Groups> _pages;
  int _currentIndexPage = 0;
  bool _buildPageNow = false;

 private:
  void RemoveCurrentPage(bool smoothly, Action onComplete);
  void CreateStickersGroupContainers(const Stickers::Groups& groups);
  void CreateStickersGroupContainer(Ref<merge::MergeSettings> group);
  void ShowStickersGroupContainer(bool smoothly, Action onComplete);
  void HideStickersGroupContainer(bool smoothly, Action onComplete);
  void RebuildList();

  void FocusIfIdle();
  bool IsHaveNoCompleteItems() const;
  bool CheckNotCompleteItemsIsInViewport() const;
  Ref<StickersGroupContainer> GetNearestNotCompleteContainer() const;

  Ref<StickersOrderSettings> _stickersOrderSettings;
  Ref<StickersGroupContainer> _groupContainerPrefab;
  Ref<SceneObject> _stickerItemDummyPrefab;
  Ref<StickerItem> _stickerItemPrefab;
  Ref<Stickers::Chest> _chestPrefab;
  Ref<StickerAdditionalRewardItem> _additionalRewardPrefab;

  std::vector<Ref<StickersGroupContainer>> _stickersGroupContainers;
  // Running animations. A finish reward ends as a take too, so the first may go below zero.
  int _countTakeItems = 0;
  int _countTakeFinishReward = 0;
};

}  // namespace game::side_events
