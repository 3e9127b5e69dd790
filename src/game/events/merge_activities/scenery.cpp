/*
 * Places the parts of the picture at fixed steps above their dialog and ties the two hosts to its
 * show and hide events. All parts are optional, so one component serves pictures with different
 * sets of them. Init must run before the dialog starts to show, or the hosts would miss their cue.
 */
#include "game/events/merge_activities/scenery.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialogs/dialog.h"

namespace game::events {
namespace {

// The steps are relative to the dialog's order: for a dialog at 100 the man is drawn at 105, the
// girl and the banner at 110, and the plants at 115.
constexpr int kManOrder = 5;
constexpr int kGirlOrder = 10;
constexpr int kBannerOrder = 10;
constexpr int kPlantsOrder = 15;

}  // namespace

REGISTER_CLASS_AS(Scenery, "MergeActivities.Scenery");

void Scenery::Describe(Fields<Scenery>& fields) {
  fields.Optional("_girlSortingGroup", &Scenery::_girlSortingGroup);
  fields.Optional("_manSortingGroup", &Scenery::_manSortingGroup);
  fields.Optional("_bannerSortingGroup", &Scenery::_bannerSortingGroup);
  fields.Optional("_plantsCanvas", &Scenery::_plantsCanvas);
  fields.Optional("_girlAnimator", &Scenery::_girlAnimator);
  fields.Optional("_manAnimator", &Scenery::_manAnimator);
}

void Scenery::Init(ui::Dialog& dialog) {
  DrawAbove(dialog, _manSortingGroup, kManOrder);
  DrawAbove(dialog, _girlSortingGroup, kGirlOrder);
  DrawAbove(dialog, _bannerSortingGroup, kBannerOrder);
  DrawAbove(dialog, _plantsCanvas, kPlantsOrder);

  for (const Ref<Animator>& host : {_girlAnimator, _manAnimator}) {
    if (!host) continue;
    const auto show = [host] {
      host->Node().SetActive(true);
      host->SetTrigger("show");
    };
    // Set before the host is deactivated, so that switching it off does not reset its animator. It
    // stays inactive until the dialog begins to show.
    host->SetKeepStateWhileDisabled(true);
    host->Node().SetActive(false);
    dialog.OnStarShow.Add({host, show});
    dialog.OnStarHide.Add({host, [host] { host->SetTrigger("hided"); }});
  }
}

void DrawAbove(const ui::Dialog& dialog, Ref<SortingGroup> part, int steps) {
  if (part) part->SetLayerAndOrder(dialog.GetSortingLayer(), dialog.GetSortingOrder() + steps);
}

}  // namespace game::events
