/*
 * Stages a reward from the box's arrival to the moment the rewards are collected. An Init form
 * records the occasion and the packs, and nothing is built until the dialog has been shown. Then
 * the reward views are created hidden, and the box appears at its source, flies to the middle
 * dummy and opens. Each step starts the next through a completion callback: the opened box
 * releases the rewards, and the last arrival offers the tap. Hide reverses the show by closing the
 * box first and leaving the screen only afterwards.
 */
#include "game/hud/rewards/chest_reward_dialog.h"

#include <array>

#include "engine/core/class_registry.h"
#include "game/castle/interface/gift_item.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/locations_controller.h"
#include "game/hud/rewards/box_item.h"
#include "game/hud/rewards/reward_item.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/text/text_manager.h"
#include "game/side_events/academy/academy_dialog.h"
#include "game/side_events/academy/academy_gift_item.h"
#include "game/side_events/dig/armor_stage_reward_item.h"
#include "game/ui/decorations/objects_on_curve.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"
#include "game/ui/widgets/smooth_text.h"
#include "game/ui/widgets/text_animated.h"

namespace game::hud {
namespace {

using ChestReward::RewardItem;
using ChestReward::TypeMode;
using profile::TypeReward;

constexpr std::string_view kBox = "Dialogs/ChestReward/Boxs/RewardBox";
constexpr std::string_view kFinalBox = "Dialogs/ChestReward/Boxs/FinalRewardBox";

// What differs between occasions: the box's prefab, its scale before it grows to full size in
// flight, and the dimming.
struct Look {
  std::string_view box;
  float startScale;
  // The dialog's own dimming, for the occasions on which it opens over another dialog.
  float backdrop;
};

// The mode's numeric value is the index, so the rows must keep the order of TypeMode.
// FinalAcademyReward is 3 and gets the final box, a start scale of 0.25 and a dimming of 0.6. A
// mode added without a row makes at() throw.
const Look& LookOf(TypeMode mode) {
  static constexpr std::array<Look, 9> kLooks{{
      {kBox, 0.2f, 0},
      {kFinalBox, 0.2f, 0},  // location
      {kBox, 0.25f, 0.6f},
      {kFinalBox, 0.25f, 0.6f},  // academy
      {"", 1, 0},                // the archers bring their own box
      {kBox, 0.25f, 0.75f},
      {kFinalBox, 0.25f, 0.75f},  // dig
      {kBox, 0.25f, 0.75f},
      {kFinalBox, 0.25f, 0.75f},  // journey
  }};
  return kLooks.at(static_cast<size_t>(mode));
}

constexpr int kHeaderText = 603;
constexpr int kLocationFinishedText = 4;
constexpr int kSubHeaderText = 19;

// Above the dialog's own order.
constexpr int kBoxOrder = 50;
// Clears the whole box: its parts reach from 35 to 55 around an order of 50, so rewards at 100 are
// drawn over even the second cap, while the decoration at 10 stays behind.
constexpr int kRewardsOrder = 100;

constexpr float kBackdropTime = 0.4f;
constexpr float kBoxFadeTime = 0.3f;
constexpr float kBoxFlightTime = 1;
constexpr float kCurveAngle = -90;
constexpr float kCurveLength = 0.2f;
constexpr float kTypingTime = 0.05f;
constexpr float kRewardFlightTime = 0.3f;
constexpr float kRewardInterval = 0.1f;

constexpr float kTransitionIgnoreTime = 2;
constexpr float kLoadLocationDelay = 1;
constexpr float kNewLocationDialogsDelay = 1.5f;

}  // namespace

REGISTER_CLASS(ChestRewardDialog);

void ChestRewardDialog::Describe(Fields<ChestRewardDialog>& fields) {
  fields.Base<CelebrationDialog>();
  fields.Required("_fade", &ChestRewardDialog::_fade);
  fields.Required("_subHeader", &ChestRewardDialog::_subHeader);
  fields.Required("_objectsOnCurve", &ChestRewardDialog::_objectsOnCurve);
  fields.Required("_giftDummy", &ChestRewardDialog::_giftDummy);
}

void ChestRewardDialog::InitMediumLocationReward(Packs rewards) {
  InitMode(TypeMode::MediumLocationReward, std::move(rewards));
}

void ChestRewardDialog::InitFinalLocationReward(Packs rewards, bool wasTransitionToNewLocation) {
  // Kept until Hide, where it decides whether the next location is loaded.
  _wasTransitionToNewLocation = wasTransitionToNewLocation;
  InitMode(TypeMode::FinalLocationReward, std::move(rewards));
}

void ChestRewardDialog::InitAcademyMediumReward(Packs rewards, int rewardIndex) {
  _rewardIndex = rewardIndex;
  InitMode(TypeMode::MediumAcademyReward, std::move(rewards));
}

void ChestRewardDialog::InitAcademyFinalReward(Packs rewards, int rewardIndex) {
  _rewardIndex = rewardIndex;
  InitMode(TypeMode::FinalAcademyReward, std::move(rewards));
}

void ChestRewardDialog::InitArcherTournamentReward(std::vector<Ref<profile::RewardSettings>> rewards,
                                                   Ref<ChestReward::BoxItem> box) {
  // The loose list is wrapped in a pack so that it can take the same path as other rewards. The
  // pack lives in a member because it is read only when the dialog has been shown, long after this
  // call.
  _ownPack = std::make_shared<profile::Rewards>();
  _ownPack->rewards = std::move(rewards);
  _boxItem = box;
  box->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kBoxOrder);
  box->SetParent(App().MainScene()->DialogLayer);
  InitMode(TypeMode::RewardArcherTournament, {_ownPack.get()});
}

void ChestRewardDialog::InitArmorMediumReward(Packs rewards, Ref<side_events::ArmorStageRewardItem> stageReward) {
  _armorStageRewardItem = stageReward;
  InitMode(TypeMode::MediumArmorReward, std::move(rewards));
}

void ChestRewardDialog::InitArmorFinalReward(Packs rewards, Ref<side_events::ArmorStageRewardItem> stageReward) {
  _armorStageRewardItem = stageReward;
  InitMode(TypeMode::FinalArmorReward, std::move(rewards));
}

void ChestRewardDialog::InitCastleJourneyReward(Packs rewards, Ref<SceneObject> chest, bool isFinal) {
  _castleJourneyChest = chest;
  InitMode(isFinal ? TypeMode::FinalCastleJourneyReward : TypeMode::MediumCastleJourneyReward, std::move(rewards));
}

// The common end of all the Init forms. They store their own data first, then this sets the mode,
// the dimming and the texts, and finally the decoration, which needs the header's text.
void ChestRewardDialog::InitMode(TypeMode mode, Packs rewards) {
  _typeMode = mode;
  _rewards = std::move(rewards);

  _fade->Init();
  // A backdrop of 0 means no dimming at all, as for the location and tournament rewards.
  if (LookOf(mode).backdrop > 0) _fade->EnableFade(LookOf(mode).backdrop, kBackdropTime);

  _header->SetText(shell::GetText(mode == TypeMode::FinalLocationReward ? kLocationFinishedText : kHeaderText));
  _subHeader->SetText(shell::GetText(kSubHeaderText));
  // Stays hidden until the rewards fly out and the line is typed.
  _subHeader->Hide(0);
  InitDecoration();
}

bool ChestRewardDialog::IsLocationReward() const {
  return _typeMode == TypeMode::MediumLocationReward || _typeMode == TypeMode::FinalLocationReward;
}

void ChestRewardDialog::OnChangeCanvasSize() {
  // InitDecoration also calls this method, so the fade covers the scene from the start and not
  // only after a resize.
  CoverScene(_fade->Node());
  CelebrationDialog::OnChangeCanvasSize();
}

void ChestRewardDialog::OnShownComplete() {
  BuildRewardItems();
  // The tournament's box already exists, so it skips the search for a source and the curved
  // flight. It is moved under the dummy and grows to full size for 1 s, then opens like the
  // others.
  if (_typeMode != TypeMode::RewardArcherTournament) return BuildBox();
  _boxItem->SetParent(_giftDummy);
  _boxItem->SetScale(kOne, kBoxFlightTime, 0, {this, &ChestRewardDialog::OpenBox});
}

void ChestRewardDialog::BuildRewardItems() {
  for (const Ref<profile::Rewards>& pack : _rewards) {
    // Null packs are skipped, and the views of the rest are gathered in a single list, so several
    // packs fan out together.
    if (!pack) continue;
    ChestReward::AddRewardViews(_rewardItems, *pack, GetSortingLayer(), GetSortingOrder() + kRewardsOrder,
                                [this](TypeReward type) { return CreateItem(type); });
  }
}

Ref<RewardItem> ChestRewardDialog::CreateItem(TypeReward type) {
  // Only these four types can be shown as flying rewards. Any other type is logged as an assertion
  // and yields null.
  if (type != TypeReward::Crystals && type != TypeReward::Energy && type != TypeReward::Star &&
      type != TypeReward::Custom) {
    shell::Log::Assert("[ChestRewardDialog] No view for {}", EnumName(type));
    return nullptr;
  }
  const Ref<RewardItem> view = RewardItem::Create(type, _objectsOnCurve->Node(), RewardItem::kDialog);
  // Views wait hidden at the origin of the curve's node, which is where their flight starts.
  view->SetLocalPosition(kZero);
  view->Hide(false);
  return view;
}

// Picks the place the box comes from by the occasion. When the gift cannot be found, control falls
// through to the last line, which uses the journey's chest if one was given and otherwise the
// dialog's own dummy; neither has anything to mark as taken.
ChestRewardDialog::Source ChestRewardDialog::FindSource() const {
  if (IsLocationReward() && !_rewards.empty()) {
    // The first pack alone identifies the gift on the progress panel.
    if (const auto gift = CastleHud().LocationProgressPanel()->GetGiftItemByRewards(_rewards.front())) {
      return {gift->Dummy(), {gift, [gift] { gift->UpdateState(false); }}};
    }
  } else if (_typeMode == TypeMode::MediumAcademyReward || _typeMode == TypeMode::FinalAcademyReward) {
    const auto academy = Dialogs().SearchDialogByType(ui::TypeDialog::Academy).As<side_events::AcademyDialog>();
    // The academy dialog may not be found, so both it and the gift are checked before use.
    if (const auto gift = academy ? academy->GetGiftByIndex(_rewardIndex) : nullptr) {
      return {gift->Dummy(), {gift, [gift] { gift->UpdateState(true, true); }}};
    }
  } else if (const auto stage = _armorStageRewardItem) {
    return {stage->Dummy(), {stage, [stage] { stage->SetTakenState(true); }}};
  }
  return {_castleJourneyChest ? _castleJourneyChest : _giftDummy, {}};
}

void ChestRewardDialog::BuildBox() {
  const Source source = FindSource();
  // The box is created under the source's anchor and at its local zero, so it first appears
  // exactly where the gift is.
  _boxItem = Assets::Instantiate<ChestReward::BoxItem>(LookOf(_typeMode).box, source.anchor);
  _boxItem->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kBoxOrder);
  _boxItem->SetScale(kOne * LookOf(_typeMode).startScale);
  _boxItem->SetLocalPosition(kZero);
  // The box moves to another parent before the gift is marked as taken, so whatever the gift then
  // does to its own nodes no longer affects the box. The action is copied because the source is a
  // local that is gone when the fade ends.
  const auto takeOff = [this, markTaken = source.markTaken] {
    FlyBoxIn();
    markTaken();
  };
  _boxItem->SetAlpha(0);
  // Both steps, taking off and marking the gift, wait for the 0.3 s fade-in to finish.
  _boxItem->SetAlpha(1, kBoxFadeTime, 0, {this, takeOff});
}

void ChestRewardDialog::FlyBoxIn() {
  // Must come before the movement, since the flight's target is zero in the new parent's
  // coordinates.
  _boxItem->SetParent(_giftDummy);
  _boxItem->SetScale(kOne, kBoxFlightTime);
  // Scaling and flight both last 1 s, but only the flight carries the callback, so the box opens
  // once.
  _boxItem->MoveCurveToLocalPosition(kZero, kBoxFlightTime, 0, {this, &ChestRewardDialog::OpenBox}, kCurveAngle,
                                     kCurveLength, Ease::OutCubic);
}

void ChestRewardDialog::OpenBox() {
  StartCelebration();
  // The celebration starts along with the lid, while the rewards wait until the opening clip has
  // run.
  _boxItem->OpenBox({this, &ChestRewardDialog::FlyRewardsOut});
}

void ChestRewardDialog::FlyRewardsOut() {
  _subHeader->Show(kTypingTime);
  // Counts one arrival per view, so the hint to collect appears only when the last reward has
  // landed.
  const Action onArrival = shell::AfterAll(_rewardItems.size(), {this, [this] { OfferToCollect(); }});
  const auto count = static_cast<int>(_rewardItems.size());
  for (int i = 0; const Ref<RewardItem>& view : _rewardItems) {
    // Computed before i is advanced in the call below. With three rewards the flights start at 0,
    // 0.1 and 0.2 s and the last one lands at 0.5 s, in slots 0 to 2 of the curve.
    const float delay = kRewardInterval * static_cast<float>(i);
    view->PlayParticleSystem();
    view->Show(true, kRewardFlightTime, delay);
    view->MoveCurveToLocalPosition(_objectsOnCurve->GetLocalPosition(count, i++), kRewardFlightTime, delay, onArrival,
                                   kCurveAngle, kCurveLength, Ease::OutBack);
  }
}

void ChestRewardDialog::PlayTakeRewards(Action onComplete) {
  ChestReward::PlayTakeAnimations(_rewardItems, std::move(onComplete));
}

// Returns true at once, although the dialog itself goes only after the box has closed. Location
// follow-ups and the end of the celebration start immediately, so they overlap with the closing
// lid.
bool ChestRewardDialog::Hide(bool needRemove) {
  if (IsLocationReward()) LeaveLocationReward();
  EndCelebration();
  const auto leave = [this, needRemove] {
    _fade->DisableFade(kBackdropTime);
    Dialog::Hide(needRemove);
  };
  // There is no box if the dialog is hidden before one was built; it then leaves without waiting.
  if (_boxItem) {
    _boxItem->CloseBox({this, leave});
  } else {
    leave();
  }
  return true;
}

void ChestRewardDialog::LeaveLocationReward() {
  const Ref<shell::MainScene> scene = App().MainScene();
  if (_wasTransitionToNewLocation) {
    shell::Log::Message("[LocationTransition] FinalLocationReward закрывается: начинаем переход на следующую локацию.");
    scene->SetIgnoreTime(kTransitionIgnoreTime);
    // This dialog is long gone when the location has loaded.
    Locations().LoadCurrentLocation(true, kLoadLocationDelay, [] {
      // Nothing from the dialog is captured, so this can run after it has been destroyed; the
      // controller is looked up afresh.
      shell::Log::Message(
          "[LocationTransition] Callback загрузки новой локации получен из FinalLocationReward. Проверяем "
          "NewLocationDialog и PersonsDialog.");
      Locations().TryShowDialogsAfterTransitionToNewLocation(kNewLocationDialogsDelay);
    });
  }
  // Done for medium and final location rewards alike, whether or not a new location is being
  // loaded.
  CastleHud().LocationProgressPanel()->UpdateProgress(true);
  scene->TryOpenRateDialog(0);
}

}  // namespace game::hud
