/*
 * Unrolls and rolls up the price tag by fading the whole and stretching its inner panel sideways,
 * and keeps the tag within the screen margins. The size is measured once in `Init`, so the fitting
 * doesn't depend on how far the tag is unrolled. `SetRightPosition` overwrites x, so it has to
 * come before `UpdateAvailablePositionPanel`, not after.
 */
#include "game/castle/builders/description_panel.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/animation/transition.h"

namespace game::castle {
namespace {

constexpr float kRightX = 181;
constexpr float kScreenMargin = 50;

}  // namespace

REGISTER_CLASS(DescriptionPanel);

void DescriptionPanel::Describe(Fields<DescriptionPanel>& fields) {
  fields.Required("_canvas", &DescriptionPanel::_canvas);
  fields.Required("_canvasGroup", &DescriptionPanel::_canvasGroup);
  fields.Required("_panelPbject", &DescriptionPanel::_panelPbject);
  fields.Required("_dummyToBuilderButton", &DescriptionPanel::_dummyToBuilderButton);
  fields.Required("_starCountText", &DescriptionPanel::_starCountText);
  fields.Required("_starDymmy", &DescriptionPanel::_starDymmy);
}

void DescriptionPanel::Init(int countCoins) {
  _initSize = Node().Size() * Node().WorldScale();
  SetLabel(countCoins);
}

void DescriptionPanel::SetLabel(int countCoins) {
  _starCountText->SetText(std::to_string(countCoins));
}

void DescriptionPanel::Show(bool smoothly, float time, float delay, Action onComplete) {
  Unroll(1, ui::Pop(true, smoothly, time, delay), std::move(onComplete));
}

void DescriptionPanel::Hide(bool smoothly, float time, Action onComplete) {
  Unroll(0, ui::Pop(false, smoothly, time), std::move(onComplete));
}

void DescriptionPanel::Unroll(float share, const ui::Transition& transition, Action onComplete) {
  // Fade and stretch share one transition, but only the stretch carries `onComplete`, so the
  // callback comes once.
  transition.Alpha(_alphaLtd, _canvasGroup, share);
  transition.ScaleX(_scaleLtd, _panelPbject, share, std::move(onComplete));
}

void DescriptionPanel::SetRightPosition() {
  Node().SetLocalPosition({kRightX, Node().LocalPosition().y});
}

void DescriptionPanel::UpdateAvailablePositionPanel() {
  const Ref<shell::MainScene> scene = App().MainScene();
  // The canvas is measured from its centre: a width of 1080 gives 540 - 50 = 490 as the limit to
  // either side.
  const Vec2 limit = scene->SizeCanvas() / 2 - kOne * kScreenMargin;
  const Vec2 center = scene->Node().ToLocal(Node().WorldPosition());
  const Rect panel{center - _initSize / 2, center + _initSize / 2};

  Vec2 position = Node().LocalPosition();
  // Shifts by just the overhang. With a limit of 490, a right edge at 550 moves the tag by -60,
  // and a left edge at -520 moves it by +30. A tag that overhangs on both sides is fitted to the
  // right one only.
  if (panel.max.x > limit.x) {
    position.x -= panel.max.x - limit.x;
  } else if (panel.min.x < -limit.x) {
    position.x += -limit.x - panel.min.x;
  }
  const float ceiling = std::abs(limit.y - (Screen::Height() - App().HeightSafeArea()) - CastleHud().HeightTopHud());
  // Flips the tag across its parent's origin, so a local y of 120 becomes -120. The height was
  // measured before the flip and isn't checked again.
  if (panel.max.y > ceiling) position.y = -position.y;
  Node().SetLocalPosition(position);
}

}  // namespace game::castle
