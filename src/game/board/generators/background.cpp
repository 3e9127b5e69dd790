/*
 * Fits two pictures behind the board screen and fades them along a curve as the screen is swiped.
 * Init has to come before any swipe progress, because it loads that curve. BackgroundPart works on
 * its own and rescales its node on each tick.
 */
#include "game/board/generators/background.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/helpers/transform_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/tweens/software_animation.h"
#include "game/ui/animation/sa_curve.h"

namespace game::board {

REGISTER_CLASS(Background);
REGISTER_CLASS(BackgroundPart);

void Background::Describe(Fields<Background>& fields) {
  fields.Required("_canvasGroup", &Background::_canvasGroup);
  fields.Required("_upBackground", &Background::_upBackground);
  fields.Required("_bottomBackground", &Background::_bottomBackground);
}

void Background::Init() {
  _saCurve = shell::SoftwareAnimation::LoadSACurve("game_screen_background_alpha");
  UpdateBackgroundSize();
}

void Background::UpdateBackgroundSize() {
  using shell::TransformExtensions::SetGlobalPositionY;
  const shell::MainScene& scene = *App().MainScene();
  const float top = scene.UpDummy().WorldPosition().y;
  const float depth = std::abs(top - Strip().Node().WorldRect().min.y);
  // Depth is in world units but the size is set in local ones: 600 deep at a world scale of 2
  // needs a height of 300.
  const float upperHeight = depth / _upBackground->WorldScale().y;

  _upBackground->SetSize({_upBackground->Size().x, upperHeight});
  SetGlobalPositionY(_upBackground, top);
  _bottomBackground->SetSize(scene.SizeScene() - Vec2{0, upperHeight});
  _bottomBackground->SetLocalPosition(kZero);
  // With a centred scene 2000 high, centred pictures at scale 1 and a depth of 600, the lower one
  // is 1400 high and centred at -300, so it spans -1000 to 400, where the upper one ends.
  SetGlobalPositionY(_bottomBackground, -depth / 2);
}

void Background::OnChangeViewProgressScreen(float progress) {
  _canvasGroup->SetAlpha(_saCurve->Evaluate(progress));
}

void BackgroundPart::Describe(Fields<BackgroundPart>& fields) {
  fields.Required("_aspectRatio", &BackgroundPart::_aspectRatio);
}

void BackgroundPart::Tick() {
  const Vec2 ratio = Node().Parent()->Size() / _aspectRatio;
  // The larger ratio covers both sides: 100 by 200 in a parent of 150 by 220 gives 1.5. The 1
  // stops it from shrinking.
  const float scale = std::max({ratio.x, ratio.y, 1.0f});
  if (_sizeChild == _aspectRatio * scale) return;
  _sizeChild = _aspectRatio * scale;
  Node().SetLocalScale(scale);
}

}  // namespace game::board
