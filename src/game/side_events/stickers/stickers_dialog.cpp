/*
 * Adds bookmarks to the album: it builds the first page, switches pages on a tap and keeps the
 * count on each bookmark up to date. Bookmarks and pages are matched by index, so both lists must
 * have the same length and order. An open tutorial dialog blocks the bookmarks and the scrolling.
 */
#include "game/side_events/stickers/stickers_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/shell/log.h"
#include "game/side_events/stickers/label_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

bool IsTutorialOpen() {
  return Dialogs().IsHaveDialog(ui::TypeDialog::Tutorial);
}

}  // namespace

REGISTER_CLASS(StickersDialog);

void StickersDialog::Describe(Fields<StickersDialog>& fields) {
  fields.Base<StickerAlbum>();
  fields.Required("_labelButtons", &StickersDialog::_labelButtons);
}

void StickersDialog::Init() {
  InitButtons();
  std::string unlisted;
  // InitPages has to run before the page is built and the bookmarks are counted, as both need the
  // pages. Two unlisted groups a and b are reported as "a,b,".
  for (const Ref<merge::MergeSettings>& group : InitPages()) unlisted += group->GetGroupName() + ",";
  if (!unlisted.empty()) shell::Log::MessageBox("not all the margins of the group are added to the list {}", unlisted);
  BuildCurrentPage(false);
  UpdateCountAvailableStickers(false);
}

void StickersDialog::InitButtons() {
  for (const Ref<LabelButton>& tab : _labelButtons) ListenTo(tab->Button());
}

void StickersDialog::Tick() {
  StickerAlbum::Tick();
  // Set again on every tick, so scrolling comes back by itself once the tutorial closes.
  _scrollRect->SetEnabled(!IsTutorialOpen());
}

bool StickersDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (IsTutorialOpen() || !StickerAlbum::GameObjectClickHandler(selectedObj)) return false;
  for (int i = 0; i < std::ssize(_labelButtons); ++i) {
    if (IsPressed(selectedObj, _labelButtons[i]->Button())) OpenPage(i);
  }
  return true;
}

void StickersDialog::OpenPage(int indexPage) {
  // A page still being built must not be replaced halfway, and a tap on the current bookmark would
  // rebuild the same page for nothing.
  if (!_buildPageNow && indexPage != _currentIndexPage) BuildPage(indexPage, true);
}

void StickersDialog::SetActiveLabelButton(int indexPage, bool smoothly) {
  for (int i = 0; i < std::ssize(_labelButtons); ++i) _labelButtons[i]->SetActiveLabel(i == indexPage, smoothly);
}

void StickersDialog::UpdateCountAvailableStickers(bool smoothly) {
  // The loop below uses one index for both lists, so unequal lengths must not reach it.
  if (_labelButtons.size() != _pages.size()) {
    return shell::Log::Assert("The number of pages is not equal to the number of bookmarks");
  }
  for (size_t i = 0; i < _pages.size(); ++i) {
    size_t count = 0;
    for (const Ref<merge::MergeSettings>& group : _pages[i]) count += Stickers::GetTakeable(Mode(), *group).size();
    _labelButtons[i]->UpdateCountStickers(smoothly, static_cast<int>(count));
  }
}

// The sticker is already recorded by now, so a bookmark that showed 5 drops to 4 as the chest
// opens, not when the animation ends.
void StickersDialog::OnStartTakeItem() {
  StickerAlbum::OnStartTakeItem();
  UpdateCountAvailableStickers(true);
}

}  // namespace game::side_events
