#pragma once

#include "game/side_events/stickers/sticker_album.h"

namespace game::side_events {

class StickersProgressPanel;

// The album of a merge activity: its two groups on one page, under the progress towards a gift for all of them. It is
// opened from the activity's dialog, and brings that back when it closes.
class MergeActivityStickersDialog : public StickerAlbum {
 public:
  static void Describe(Fields<MergeActivityStickersDialog>& fields);

  Stickers::TypeMode Mode() const override;
  // Follows from the dialog's kind.
  Ref<events::MergeActivity> GetMergeActivity() const;

  void Init() override;
  bool Hide(bool needRemove) override;

 private:
  Ref<StickersProgressPanel> _typeStickersProgressPanel;
};

}  // namespace game::side_events
