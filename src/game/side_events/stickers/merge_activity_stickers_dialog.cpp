/*
 * Fills the sticker album for the merge activity that matches the dialog's type, and sets up the
 * progress panel with the same mode. Closing it leads back to the activity's dialog.
 */
#include "game/side_events/stickers/merge_activity_stickers_dialog.h"

#include "engine/core/class_registry.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/side_events/stickers/stickers_progress_panel.h"

namespace game::side_events {

REGISTER_CLASS(MergeActivityStickersDialog);

void MergeActivityStickersDialog::Describe(Fields<MergeActivityStickersDialog>& fields) {
  fields.Base<StickerAlbum>();
  fields.Required("_typeStickersProgressPanel", &MergeActivityStickersDialog::_typeStickersProgressPanel);
}

Ref<events::MergeActivity> MergeActivityStickersDialog::GetMergeActivity() const {
  return events::MergeActivitiesController::Instance()->GetMergeActivity(Type());
}

Stickers::TypeMode MergeActivityStickersDialog::Mode() const {
  return GetMergeActivity()->GetVariant().stickersMode;
}

void MergeActivityStickersDialog::Init() {
  // `BuildPage` refuses an index outside `_pages`, so the pages are listed before one is built.
  InitPages();
  _typeStickersProgressPanel->Init(Mode());
  BuildCurrentPage(false);
}

bool MergeActivityStickersDialog::Hide(bool needRemove) {
  // The activity is looked up now and kept by the callback, which therefore needs nothing from
  // this dialog once it is hidden.
  OnHideComplete.Add(Unowned(
      [activity = GetMergeActivity()] { Strip().MergeActivitiesController()->OpenDialog(activity, 0, false); }));
  return StickerAlbum::Hide(needRemove);
}

}  // namespace game::side_events
