/*
 * Celebrates the end of a jumping contest for those who are still in it. Init fills in the texts,
 * the podium and both prize panels while the crowd and the subheader are hidden; OnShownComplete
 * then reveals them and offers the prize. Hide works the other way round: the crowd leaves first,
 * and the dialog closes in the callback.
 */
#include "game/tournaments/jumping/jumping_contest_tournament_win_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/shell/text/text_format.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/tournaments/jumping/jumping_contest_tournament_player_item.h"
#include "game/tournaments/jumping/jumping_contest_tournament_reward_panel.h"
#include "game/tournaments/jumping/jumping_contest_tournament_settings.h"
#include "game/ui/widgets/smooth_text.h"
#include "game/ui/widgets/text_animated.h"

namespace game::tournaments {
namespace {

using WinDialog = JumpingContestTournamentWinDialog;
using PlayerItem = JumpingContestTournamentPlayerItem;

constexpr int kHeaderText = 603;
constexpr int kSurvivorsText = 683;

// Above everything else in the dialog.
constexpr int kPrizeOrder = 10;

constexpr float kAvatarScale = 0.6f;
constexpr Vec2 kPodiumStep{120, -38};
constexpr float kPodiumNarrowing = 0.52f;
constexpr float kTypingTime = 0.05f;

// The first stands on top, and the others in pairs, each pair a narrower step further down.
Vec2 GetPodiumPosition(int slot) {
  // Slot 0 takes no step and stays at the origin. Slots 1 and 2 take one, to -120 and 120 across
  // and 38 down. Slots 3 and 4 take two, the second narrowed to 62.4, which puts them at 182.4 to
  // either side and 76 down. Odd slots go left.
  Vec2 position;
  Vec2 step = kPodiumStep;
  for (int row = 0; row < (slot + 1) / 2; ++row) {
    position += step;
    step.x *= kPodiumNarrowing;
  }
  return {slot % 2 == 1 ? -position.x : position.x, position.y};
}

}  // namespace

REGISTER_CLASS(JumpingContestTournamentWinDialog);

void WinDialog::Describe(Fields<WinDialog>& fields) {
  fields.Base<CelebrationDialog>();
  fields.Required("_subHeader", &WinDialog::_subHeader);
  fields.Required("_playersDummy", &WinDialog::_playersDummy);
  fields.Required("_rewardCanvas", &WinDialog::_rewardCanvas);
  fields.Required("_mainRewardPanel", &WinDialog::_mainRewardPanel);
  fields.Required("_yourRewardPanel", &WinDialog::_yourRewardPanel);
  fields.Required("_playerItemPrefab", &WinDialog::_playerItemPrefab);
}

void WinDialog::Init() {
  // Serves both the subheader and the division of the prize, so the two agree.
  const auto countSurvivors = static_cast<int>(JumpingContest().activePlayers.size());
  _header->SetText(shell::GetText(kHeaderText));
  _subHeader->SetText(shell::FormatText(kSurvivorsText, countSurvivors));
  _subHeader->Hide(0);
  InitDecoration();

  _playerItems = PlayerItem::CreateCrowd(_playerItemPrefab, _playersDummy, kAvatarScale, *this);
  for (int slot = 0; const Ref<PlayerItem>& view : _playerItems) view->SetLocalPositon(GetPodiumPosition(slot++));
  // Hidden without animation, so that OnShownComplete has something to reveal.
  PlayerItem::SetCrowdShown(_playerItems, false, false);

  const int order = GetMaxSortingOrder() + kPrizeOrder;
  _rewardCanvas->SetLayerAndOrder(GetSortingLayer(), order);
  for (const auto& panel : {_mainRewardPanel, _yourRewardPanel}) {
    panel->SetSortingLayerAndOrder(GetSortingLayer(), order);
    // The last argument is the number of winners to share among: 1 leaves the main prize whole,
    // while the player's panel divides it by the survivors.
    panel->Init(JumpingContestTournamentSettings::Instance().GetMainRewards(),
                panel == _yourRewardPanel ? countSurvivors : 1);
  }
}

void WinDialog::OnShownComplete() {
  StartCelebration();
  _subHeader->Show(kTypingTime);
  PlayerItem::SetCrowdShown(_playerItems, true, true);
  OfferToCollect();
}

void WinDialog::PlayTakeRewards(Action onComplete) {
  _yourRewardPanel->PlayTakeRewards(std::move(onComplete));
}

bool WinDialog::Hide(bool needRemove) {
  EndCelebration();
  // The base class hides the dialog only when the crowd has gone, so true is returned while the
  // dialog is still on screen.
  PlayerItem::SetCrowdShown(_playerItems, false, true, {this, [this, needRemove] { Dialog::Hide(needRemove); }});
  return true;
}

}  // namespace game::tournaments
