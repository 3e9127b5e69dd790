#pragma once

#include "game/side_events/stickers/sticker_album.h"
#include "game/side_events/stickers/sticker_item.h"

namespace game::side_events {

class LabelButton;

// The album of the main board's items. Its pages are chosen by bookmarks, each of which counts the stickers that wait
// on its page. While the tutorial points at a sticker, nothing else in it reacts.
class StickersDialog : public StickerAlbum {
 public:
  static void Describe(Fields<StickersDialog>& fields);

  Stickers::TypeMode Mode() const override { return Stickers::TypeMode::Default; }

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OpenPage(int indexPage);
  void UpdateCountAvailableStickers(bool smoothly);
  void OnStartTakeItem() override;

 private:
  void Tick() override;
  void WhenPageChosen(int indexPage) override { SetActiveLabelButton(indexPage, true); }

  void InitButtons();
  void SetActiveLabelButton(int indexPage, bool smoothly);

  // One for each page.
  std::vector<Ref<LabelButton>> _labelButtons;
};

}  // namespace game::side_events
