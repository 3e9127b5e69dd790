/*
 * Takes a rating in stars and leads a pleased player to the store. A press stores the rating and
 * fills the stars up to the one pressed, and the last to fill decides the outcome. From 4 up the
 * dialog hides after trying the store page; below that it stays open.
 */
#include "game/ui/dialogs/common/rate_dialog.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/ui/dialogs/common/star_button.h"
#include "platform/config.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::ui {
namespace {

constexpr int kPleasedRating = 4;
constexpr float kStarInterval = 0.05f;

}  // namespace

REGISTER_CLASS(RateDialog);

void RateDialog::Describe(Fields<RateDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_starButtons", &RateDialog::_starButtons);
}

void RateDialog::Init() {
  InitButtons();
  OnChangeSafeArea(false);
}

void RateDialog::InitButtons() {
  for (const Ref<StarButton>& star : _starButtons) {
    ListenTo(star->Button());
    star->Hide(false);
  }
}

bool RateDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  for (size_t i = 0; i < _starButtons.size(); ++i) {
    // The order of the list sets the ratings: index 0 gives 1.
    if (IsPressed(selectedObj, _starButtons[i]->Button())) ClickStar(static_cast<int>(i) + 1);
  }
  return true;
}

void RateDialog::ClickStar(int rating) {
  // Stored before the stars fill, so the rating is kept even if the dialog is closed meanwhile.
  App().User().SetFlag("game_rating", rating);
  // A later press restarts the first star, and so calls off the outcome of an earlier one.
  const auto filling = std::make_shared<int>(rating);
  // The count is shared by the copies of the callback; an int captured by value would be counted
  // apart in each. For a rating of 3 it goes 2, 1, 0, and the last star acts.
  const Action onFilled{this, [this, filling, rating] {
                          if (--*filling == 0) ShowStarComplete(rating >= kPleasedRating);
                        }};
  // Three stars start after 0, 0.05 and 0.1 seconds.
  for (int i = 0; i < rating; ++i) _starButtons[i]->Show(true, static_cast<float>(i) * kStarInterval, onFilled);
}

void RateDialog::ShowStarComplete(bool needOpenStore) {
  if (!needOpenStore || WillBeHide()) return;
  if (GetUrlToStore().empty()) {
    shell::Log::Assert("[RateDialog] The store page has no address");
  } else {
    platform::Get().host.OpenUrl(GetUrlToStore());
  }
  Hide(true);
}

const std::string& RateDialog::GetUrlToStore() {
  return platform::Get().config.storePageAddress;
}

}  // namespace game::ui
