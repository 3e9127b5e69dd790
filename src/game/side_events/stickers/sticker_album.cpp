/*
 * Shows sticker groups a page at a time and scrolls to those that are still incomplete.
 * `InitPages` has to fill `_pages` first; `BuildPage` then hides and destroys the old containers,
 * creates the new ones and shows them, each stage being started by the completion of the one
 * before. While stickers or final rewards are being taken, two counters hold the scrolling back.
 */
#include "game/side_events/stickers/sticker_album.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/side_events/stickers/sticker_item.h"
#include "game/side_events/stickers/sticker_views.h"
#include "game/side_events/stickers/stickers_group_container.h"
#include "game/side_events/stickers/stickers_order_settings.h"

namespace game::side_events {
namespace {

constexpr float kScrollTime = 0.3f;

}  // namespace

void StickerAlbum::Describe(Fields<StickerAlbum>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_scrollRect", &StickerAlbum::_scrollRect);
  fields.Required("_stickersOrderSettings", &StickerAlbum::_stickersOrderSettings);
  fields.Required("_groupContainerPrefab", &StickerAlbum::_groupContainerPrefab);
  fields.Required("_stickerItemDummyPrefab", &StickerAlbum::_stickerItemDummyPrefab);
  fields.Required("_stickerItemPrefab", &StickerAlbum::_stickerItemPrefab);
  fields.Required("_chestPrefab", &StickerAlbum::_chestPrefab);
  fields.Required("_additionalRewardPrefab", &StickerAlbum::_additionalRewardPrefab);
}

Stickers::Groups StickerAlbum::InitPages() {
  Stickers::Groups remaining = Stickers::GroupsOf(Mode());
  for (const StickersOrderSettings::Page& listed : _stickersOrderSettings->GetPages()) {
    Stickers::Groups& page = _pages.emplace_back();
    for (const Ref<merge::MergeSettings>& group : listed.GetSortingGroups()) {
      // Erasing doubles as the test: a group that this mode lacks, or that an earlier page has
      // taken, is skipped.
      if (std::erase(remaining, group) > 0) page.push_back(group);
    }
  }
  // Groups that the settings leave out go to the last page, so at least one page must be listed.
  // With groups A, B, C, D and pages listing B and then A, the pages become B and A, C, D, and the
  // caller gets C, D.
  _pages.back().insert(_pages.back().end(), remaining.begin(), remaining.end());
  return remaining;
}

void StickerAlbum::BuildPage(int indexPage, bool smoothly, Action onComplete) {
  // The current page stays as it is, and `onComplete` is not called.
  if (indexPage < 0 || indexPage >= std::ssize(_pages)) return shell::Log::MessageBox("no index page {}", indexPage);
  WhenPageChosen(indexPage);
  _buildPageNow = true;
  _currentIndexPage = indexPage;

  // The stages are written last to first because each captures the one that follows it. They run
  // as `fill`, `show`, `finish`.
  const auto finish = [this, onComplete] {
    _buildPageNow = false;
    onComplete();
  };
  const auto show = [this, smoothly, finish] {
    // Jumps there while the new containers are still transparent, so the page appears already in
    // position.
    UpdateFocusToGroup(false, false);
    ShowStickersGroupContainer(smoothly, {this, finish});
  };
  const auto fill = [this, show] {
    CreateStickersGroupContainers(_pages.at(_currentIndexPage));
    App().StartDeferredAction(1, {this, show});
  };
  RemoveCurrentPage(smoothly, {this, fill});
}

void StickerAlbum::RemoveCurrentPage(bool smoothly, Action onComplete) {
  const auto remove = [this, onComplete] {
    // At once, so that the next page is laid out without them.
    for (const auto& container : std::exchange(_stickersGroupContainers, {})) DestroyImmediate(container->Node());
    onComplete();
  };
  HideStickersGroupContainer(smoothly, {this, remove});
}

void StickerAlbum::CreateStickersGroupContainers(const Stickers::Groups& groups) {
  for (const Ref<merge::MergeSettings>& group : groups) CreateStickersGroupContainer(group);
  RebuildList();
  // A normalized position depends on the content's height, so the layout has to be rebuilt before
  // this.
  _scrollRect->SetVerticalNormalizedPosition(1);
}

void StickerAlbum::CreateStickersGroupContainer(Ref<merge::MergeSettings> group) {
  const Ref<StickersGroupContainer> container = Instantiate(_groupContainerPrefab, _scrollRect->Content());
  container->Init(this, group, {this, &StickerAlbum::RebuildList});
  container->HideAlpha(false);
  // Kept in order of creation, because `GetNearestNotCompleteContainer` uses a sibling index as an
  // index into this list.
  _stickersGroupContainers.push_back(container);
}

void StickerAlbum::ShowStickersGroupContainer(bool smoothly, Action onComplete) {
  // The containers share one counted action, so `onComplete` waits for the last of them and not
  // the first.
  const Action onShown = shell::AfterAll(_stickersGroupContainers.size(), std::move(onComplete));
  for (const auto& container : _stickersGroupContainers) container->Show(smoothly, onShown);
}

void StickerAlbum::HideStickersGroupContainer(bool smoothly, Action onComplete) {
  // The completion replaces the list, and may run inside any of these calls.
  const std::vector<Ref<StickersGroupContainer>> containers = _stickersGroupContainers;
  const Action onHidden = shell::AfterAll(containers.size(), std::move(onComplete));
  for (const auto& container : containers) container->Hide(smoothly, onHidden);
}

void StickerAlbum::RebuildList() {
  Layout::RebuildNow(*_scrollRect->Content());
}

void StickerAlbum::OnEndTakeItem() {
  --_countTakeItems;
  FocusIfIdle();
}

void StickerAlbum::OnEndTakeFinishReward() {
  --_countTakeFinishReward;
  FocusIfIdle();
}

void StickerAlbum::FocusIfIdle() {
  // Both kinds of taking must be over, or the list would scroll away under a sticker or reward
  // that is still on its way.
  if (_countTakeItems <= 0 && _countTakeFinishReward <= 0) UpdateFocusToGroup(true, true);
}

void StickerAlbum::UpdateFocusToGroup(bool smoothly, bool checkInViewport, Action onComplete) {
  // Nothing to look for, or something incomplete is already in view; the caller is still told. The
  // first test also ensures that the search below finds a container and not null.
  if (!IsHaveNoCompleteItems() || (checkInViewport && CheckNotCompleteItemsIsInViewport())) return onComplete();
  SceneObject& target = GetNearestNotCompleteContainer()->Node();
  if (smoothly) {
    // Here the completion is handed to the scrolling, while the jump below calls it directly.
    shell::ScrollRectExtensions::ScrollToItem(_scrollRect, target, kScrollTime, std::move(onComplete));
  } else {
    shell::ScrollRectExtensions::FocusOnItem(_scrollRect, target);
    onComplete();
  }
}

bool StickerAlbum::IsHaveNoCompleteItems() const {
  return std::ranges::any_of(_stickersGroupContainers, [](const auto& group) { return !group->CheckCompleted(); });
}

bool StickerAlbum::CheckNotCompleteItemsIsInViewport() const {
  return std::ranges::any_of(_stickersGroupContainers,
                             [](const auto& group) { return group->CheckNotCompleteItemsIsInViewport(); });
}

Ref<StickersGroupContainer> StickerAlbum::GetNearestNotCompleteContainer() const {
  const int middle = shell::ScrollRectExtensions::GetNearestItem(_scrollRect, 1)->SiblingIndex();
  const auto count = static_cast<int>(_stickersGroupContainers.size());
  // Searches outwards from the middle, with the lower index first at equal distance: from 2 among
  // five containers it tries 2, 1, 3, 0, 4. Indices past either end are skipped, and the distance
  // goes far enough to reach the other end from an outermost one.
  for (int distance = 0; distance < count; ++distance) {
    for (const int index : {middle - distance, middle + distance}) {
      if (index < 0 || index >= count) continue;
      if (!_stickersGroupContainers[index]->CheckCompleted()) return _stickersGroupContainers[index];
    }
  }
  // Reached when the whole page is complete, which `UpdateFocusToGroup` rules out beforehand.
  return nullptr;
}

Ref<StickerItem> StickerAlbum::GetFirstAvailableToTakeStickers() const {
  for (const auto& container : _stickersGroupContainers) {
    // The first container in page order that has one to offer wins; the result is null when none
    // does.
    if (const Ref<StickerItem> sticker = container->GetAvailableForTakeStickerItem()) return sticker;
  }
  return nullptr;
}

}  // namespace game::side_events
