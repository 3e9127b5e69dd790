/*
 * Draws the contest's players as avatar views and animates their jumps and falls. CreateCrowd
 * picks the players and runs Init on each view, which builds the avatar that the later scale and
 * sorting calls rely on. Motion is split over nested objects: the node travels to the target while
 * its root rises and sinks, which bends the path into an arc. Showing, hiding, jumping and falling
 * each take a completion callback, so a caller can chain them.
 */
#include "game/tournaments/jumping/jumping_contest_tournament_player_item.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/text/text_manager.h"
#include "game/shell/tweens/software_animation.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/tournaments/jumping/jumping_contest_tournament_settings.h"
#include "game/ui/animation/s_animation.h"
#include "game/ui/animation/transition.h"
#include "game/ui/avatars/user_avatar.h"
#include "game/ui/avatars/user_avatars_constants.h"
#include "game/ui/dialogs/dialog.h"

namespace game::tournaments {
namespace {

namespace Looks = ui::UserAvatarsConstants;
namespace Particles = shell::ParticleSystemExtensions;
using PlayerItem = JumpingContestTournamentPlayerItem;
using shell::SoftwareAnimationExtension::SAMoveLocal;

constexpr int kOwnNameText = 682;

constexpr int kCrowdOrder = 50;
constexpr int kCrowdOrderStep = 60;
// Negative, so effects draw behind their own portrait; with 60 between neighbours they still stay
// in front of the next view.
constexpr int kEffectsOrder = -5;

constexpr float kShowTime = 0.4f;
constexpr float kShowInterval = 0.1f;
constexpr float kMinJumpHeight = 140;
constexpr float kMinFallHeight = 90;
constexpr float kHeightSpread = 10;
constexpr float kMinJumpScale = 1.3f;
constexpr float kMaxJumpScale = 1.7f;
// Of a leap's time.
constexpr float kTakeOffShare = 0.2f;
constexpr float kTrailFadeTime = 0.5f;
constexpr float kDustTime = 1;
constexpr Vec2 kDustPosition{0, -50};

// Jumps rise 140 to 150 and falls 90 to 100, so a loser stays lower than any winner while the
// views still differ a little.
float DrawHeight(float least) {
  return Random::Cosmetic().Range(least, least + kHeightSpread);
}

void DestroyAfter(Ref<SceneObject> effect, float time) {
  Tween::DelayedCall(effect, time, {effect, [effect] { Destroy(*effect); }});
}

}  // namespace

REGISTER_CLASS(JumpingContestTournamentPlayerItem);

void PlayerItem::Describe(Fields<PlayerItem>& fields) {
  fields.Base<SortedView>();
  fields.Required("_root", &PlayerItem::_root);
  fields.Required("_canvasGroup", &PlayerItem::_canvasGroup);
}

PlayerItem::List PlayerItem::CreateCrowd(Ref<PlayerItem> prefab, Ref<SceneObject> anchor, float avatarScale,
                                         const ui::Dialog& dialog) {
  const int maxCount = JumpingContestTournamentSettings::Instance().GetMaxCountVisiblePlayers();
  JumpingContestTournament::PlayerList players = JumpingContest().GetAllPlayers();
  // A player who is out comes last in that list, and must still be seen to fall.
  std::ranges::stable_partition(players, &JumpingContestTournamentPlayer::isReal);

  List crowd;
  for (int i = 0; i < maxCount && i < std::ssize(players); ++i) {
    const Ref<PlayerItem> view = crowd.emplace_back(Instantiate(prefab, anchor));
    view->Init(players[static_cast<size_t>(i)]);
    view->SetScaleAvatar(avatarScale);
    // Counting down from maxCount puts the first view in front: with a maximum of 3, the views sit
    // 230, 170 and 110 above the dialog.
    view->SetSortingLayerAndOrder(dialog.GetSortingLayer(),
                                  dialog.GetSortingOrder() + kCrowdOrder + kCrowdOrderStep * (maxCount - i));
  }
  return crowd;
}

void PlayerItem::SetCrowdShown(const List& crowd, bool isShown, bool smoothly, Action onComplete) {
  // Sized for the whole crowd, so each view has to report once, including those that need no
  // animation.
  const Action report = shell::AfterAll(crowd.size(), std::move(onComplete));
  for (int i = 0; const Ref<PlayerItem>& view : crowd) {
    // The index advances for skipped views too, so the third view waits 0.2 even when the first
    // two are already as wanted.
    const float delay = kShowInterval * static_cast<float>(i++);
    if (view->IsShown() == isShown) {
      report();
    } else if (isShown) {
      view->Show(smoothly, kShowTime, delay, report);
    } else {
      view->Hide(smoothly, kShowTime, delay, report);
    }
  }
}

void PlayerItem::Init(std::shared_ptr<JumpingContestTournamentPlayer> player) {
  _player = std::move(player);
  _initRootPosition = _root->LocalPosition();
  _avatar = Assets::Instantiate<ui::UserAvatar>("Interface/UserAvatars/UserAvatar", _root);
  _avatar->Node().SetLocalPosition(kZero);
  _avatar->SetAvatarName(_player->personName);
  _avatar->SetSubstrate(_player->isReal ? Looks::MainSubstrate : Looks::OtherSubstrate);
  _avatar->SetFrame(_player->isReal ? Looks::YourFrame : Looks::DefaultFrame);
  if (_player->isReal) {
    _avatar->ShowRibbon(false);
    _avatar->SetRegion(game::Player().internetUserData->region, 1);
    _avatar->SetUserName(shell::GetText(kOwnNameText));
    _avatar->PlayShow();
  } else {
    _avatar->HideRibbon(false);
    _avatar->SetEnableFlag(false);
    _avatar->PlayRandomStayFrame();
  }
  _avatar->EnableStaticMode(true);
  _avatar->SetOrientationX(-1);
}

void PlayerItem::SetScaleAvatar(float scale) {
  _avatar->Node().SetLocalScale(scale);
}

void PlayerItem::SetLocalPositon(Vec2 position) {
  // A leap still running would go on moving the node and carry it off the place set here.
  shell::SoftwareAnimation::CancelAnimation(_saMove);
  Node().SetLocalPosition(position);
}

void PlayerItem::SetSortingLayer(std::string_view layer) {
  SortedView::SetSortingLayer(layer);
  _avatar->SetSortingLayer(layer);
  for (const auto& effect : {_trailFx, _dustFx}) Particles::SetSortingLayerAllParticleSystems(effect, layer);
}

void PlayerItem::SetSortingOrder(int order) {
  SortedView::SetSortingOrder(order);
  _avatar->SetSortingOrder(order);
  for (const auto& effect : {_trailFx, _dustFx})
    Particles::SetSortingOrderAllParticleSystems(effect, order + kEffectsOrder);
}

void PlayerItem::Show(bool smoothly, float time, float delay, Action onComplete) {
  SetShown(true, smoothly, time, delay, std::move(onComplete));
}

void PlayerItem::Hide(bool smoothly, float time, float delay, Action onComplete) {
  SetShown(false, smoothly, time, delay, std::move(onComplete));
}

void PlayerItem::SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete) {
  // Set before the animation starts, so IsShown tells where the view is heading and a second
  // SetCrowdShown with the same goal skips it.
  _isShown = isShown;
  const ui::Transition pop = ui::Pop(isShown, smoothly, time, delay);
  pop.Alpha(_alphaLtd, _canvasGroup, isShown ? 1 : 0);
  pop.Scale(_scaleRootLtd, _root, isShown ? kOne : kZero, std::move(onComplete));
}

void PlayerItem::WinMovePosition(Vec2 position, float time, float delay, Action onComplete) {
  _trailFx = CreateEffect("Particles/trail_eff_pt", kZero);
  shell::PlayCue("whosh_03", delay);
  const auto arrive = [this, onComplete] {
    Land();
    onComplete();
  };
  Leap(position, DrawHeight(kMinJumpHeight), time, delay, {this, arrive});
  // Grows for the first fifth of the leap and shrinks back over the rest: a time of 1 gives 0.2
  // and 0.8. The second part starts from the first one's completion, so it needs no delay.
  SetScale(Random::Cosmetic().Range(kMinJumpScale, kMaxJumpScale), time * kTakeOffShare, delay,
           {this, [this, time] { SetScale(1, time * (1 - kTakeOffShare), 0); }});
}

void PlayerItem::LoseMovePosition(Vec2 position, float time, float delay, Action onComplete) {
  shell::PlayCue("Building/whistle_fly", delay);
  Leap(position, DrawHeight(kMinFallHeight), time, delay, std::move(onComplete));
  // The scale tween mostly serves as a timer here: an item already at scale 1 keeps its size for
  // the first fifth, then Hide takes the remaining four fifths and ends with the fall. The
  // caller's callback rides on the leap, not on the hiding.
  SetScale(1, time * kTakeOffShare, delay, {this, [this, time] { Hide(true, time * (1 - kTakeOffShare), 0); }});
}

// With a time of 1 and a height of 145, the node reaches the target in 1 while the root climbs 145
// in 0.5 and comes back in the next 0.5. Only the node's move carries onComplete.
void PlayerItem::Leap(Vec2 position, float height, float time, float delay, Action onComplete) {
  shell::SoftwareAnimation::CancelAnimation(_saMove);
  _saMove =
      SAMoveLocal(this, position, time)->SetDelay(delay)->SetCurve("JumpPlayer")->SetOnComplete(std::move(onComplete));
  const auto comeDown = [this, time] { MoveRootToLocalPosition(_initRootPosition, time / 2, 0, "JumpPlayerRootDown"); };
  // Measured from the stored rest position and not the current one, so a leap cut short does not
  // shift the next one's height.
  MoveRootToLocalPosition(_initRootPosition + kUp * height, time / 2, delay, "JumpPlayerRootUp", {this, comeDown});
}

void PlayerItem::MoveRootToLocalPosition(Vec2 position, float time, float delay, std::string_view curve,
                                         Action onComplete) {
  shell::SoftwareAnimation::CancelAnimation(_saMoveRoot);
  _saMoveRoot =
      SAMoveLocal(_root, position, time)->SetDelay(delay)->SetCurve(curve)->SetOnComplete(std::move(onComplete));
}

// Scales the item itself. Show and Hide scale the root and SetScaleAvatar the avatar inside it, so
// the three multiply instead of overwriting each other.
void PlayerItem::SetScale(float scale, float time, float delay, Action onComplete) {
  ui::Transition{true, time, delay}.Scale(_scaleLtd, this, kOne * scale, std::move(onComplete));
}

Ref<SceneObject> PlayerItem::CreateEffect(std::string_view path, Vec2 position) {
  const Ref<SceneObject> effect = Assets::Instantiate(path, _root);
  effect->SetLocalPosition(position);
  Particles::SetSortingLayerAndOrderAllParticleSystems(effect, GetSortingLayer(), GetSortingOrder() + kEffectsOrder);
  return effect;
}

// Needs the trail that WinMovePosition made. The trail lives exactly as long as its fade takes, so
// it is not cut off halfway.
void PlayerItem::Land() {
  Particles::StopAllParticleSystems(_trailFx, kTrailFadeTime);
  DestroyAfter(_trailFx, kTrailFadeTime);
  _dustFx = CreateEffect("Particles/drop_object_pt", kDustPosition);
  DestroyAfter(_dustFx, kDustTime);
}

}  // namespace game::tournaments
