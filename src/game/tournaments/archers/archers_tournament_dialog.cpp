/*
 * Shows the duel in one of three views: the search for an opponent, the running race and the
 * result. The search turns into the race view by itself after the opponent is revealed, while the
 * result view is set up on its own and pays the prizes as it opens. Score changes lead to
 * UpdateStateDialog, which synchronizes the duel, animates the bars and then checks whether the
 * stage is decided. Two completion flags hold back clicks and further updates during animations,
 * and an update that came too early is repeated from Tick.
 */
#include "game/tournaments/archers/archers_tournament_dialog.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/hud/rewards/box_item.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_format.h"
#include "game/tournaments/archers/archers_tournament.h"
#include "game/tournaments/archers/archers_tournament_settings.h"
#include "game/tournaments/archers/win_reward_item.h"
#include "game/tournaments/dialogs/prize_pop_up.h"
#include "game/ui/animation/transition.h"
#include "game/ui/avatars/user_avatar.h"
#include "game/ui/avatars/user_avatar_search_fx.h"
#include "game/ui/avatars/user_avatars_constants.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::tournaments {
namespace {

namespace Looks = ui::UserAvatarsConstants;
using shell::CommonFunctions::CalculateProgress;
using ui::TypeDialog;

constexpr int kPlayText = 649;
constexpr int kContinueText = 667;
constexpr int kLoseText = 942;
constexpr int kWinText = 943;
constexpr int kTaskText = 946;

// Above the first layer.
constexpr int kHeaderOrder = 10;
constexpr int kAvatarOrder = 50;
constexpr int kSearchOrder = 80;
// Above the second.
constexpr int kBoxOrder = 50;
constexpr int kFlowersOrder = 60;
constexpr int kPanelOrder = 80;
constexpr int kPanelViewsOrder = 100;
// Above the third.
constexpr int kMilestoneOrder = 10;

constexpr float kShowTime = 0.4f;
constexpr float kScoresTime = 1;
constexpr float kWinProgressTime = 0.4f;
constexpr float kRevealPause = 0.5f;
constexpr float kResultPause = 0.5f;

// The duel has one prize place, so anything but place 1 counts as a loss, having no place
// included.
bool IsWon() {
  return ArchersDuel().GetPrizePlaceRealPlayer(true) == 1;
}

// Depends on the current stage, so it has to be called before a win moves the duel on to the next
// one.
hud::ChestReward::RewardList GetStageRewards() {
  return ArchersTournamentSettings::Instance().GetStageById(ArchersDuel().currentStage - 1).GetAllRewardSettings();
}

void ShowPerson(Ref<ui::UserAvatar> avatar) {
  // The opponent's avatar is missing when BuildAvatars found no matching player.
  if (!avatar) return;
  avatar->SetEnablePerson(true);
  avatar->SetAlphaPerson(1, kShowTime);
  avatar->PlayShow();
}

}  // namespace

REGISTER_CLASS(ArchersTournamentDialog);

void ArchersTournamentDialog::Describe(Fields<ArchersTournamentDialog>& fields) {
  using Self = ArchersTournamentDialog;
  fields.Base<Dialog>();
  fields.Required("_leftAvatarDummy", &Self::_leftAvatarDummy);
  fields.Required("_rightAvatarDummy", &Self::_rightAvatarDummy);
  fields.Required("_closeButton", &Self::_closeButton);
  fields.Required("_aboutButton", &Self::_aboutButton);
  fields.Required("_continueButton", &Self::_continueButton);
  fields.Required("_progressBar", &Self::_progressBar);
  fields.Required("_activityTimer", &Self::_activityTimer);
  fields.Required("_realProgressFilledRounded", &Self::_realProgressFilledRounded);
  fields.Required("_realProgressLabel", &Self::_realProgressLabel);
  fields.Required("_robotProgressFilledRounded", &Self::_robotProgressFilledRounded);
  fields.Required("_robotProgressLabel", &Self::_robotProgressLabel);
  fields.Required("_taskText", &Self::_taskText);
  fields.Required("_winLoseText", &Self::_winLoseText);
  fields.Required("_boxItem", &Self::_boxItem);
  fields.Required("_winRewardItemContainer", &Self::_winRewardItemContainer);
  fields.Required("_winRewardItemPrefab", &Self::_winRewardItemPrefab);
  fields.Required("_mainRewardButton", &Self::_mainRewardButton);
  fields.Required("_rewardPanelDummyForMainReward", &Self::_rewardPanelDummyForMainReward);
  fields.Required("_winRewardProgressFilledRounded", &Self::_winRewardProgressFilledRounded);
  fields.Required("_layerFirstCanvas", &Self::_layerFirstCanvas);
  fields.Required("_layerSecondCanvas", &Self::_layerSecondCanvas);
  fields.Required("_layerThirdCanvas", &Self::_layerThirdCanvas);
  fields.Required("_headerCanvas", &Self::_headerCanvas);
  fields.Required("_flowersCanvas", &Self::_flowersCanvas);
  fields.Optional("_shiftRenderOrderForFirstLayer", &Self::_shiftRenderOrderForFirstLayer);
  fields.Optional("_shiftRenderOrderForSecondLayer", &Self::_shiftRenderOrderForSecondLayer);
  fields.Optional("_shiftRenderOrderForThirdLayer", &Self::_shiftRenderOrderForThirdLayer);
}

// ---- The three views

void ArchersTournamentDialog::InitSearch() {
  // Comes first because it creates the avatars that the following lines change. The duel must
  // already have its robot, or there is no opponent to build.
  InitBase(TypeState::Search);
  // The opponent is known before the search effect starts. The flag and the ribbon are hidden so
  // that they do not give the result away before RevealOpponent.
  if (_rightUserAvatar) {
    _rightUserAvatar->SetEnableFlag(false);
    _rightUserAvatar->HideRibbon(false);
  }
  // The opponent's person does not appear with the opening; it waits for the end of the search
  // effect.
  OnStarShow.Add({this, [this] { ShowPerson(_leftUserAvatar); }});

  _userAvatarSearchFx =
      Assets::Instantiate<ui::UserAvatarSearchFx>("Interface/UserAvatars/SearchFx", _rightAvatarDummy);
  _userAvatarSearchFx->Node().SetLocalPosition(kZero);
  _userAvatarSearchFx->SetSortingLayerAndOrder(GetSortingLayer(), _shiftRenderOrderForFirstLayer + kSearchOrder);
  _userAvatarSearchFx->PlaySearch({this, &ArchersTournamentDialog::RevealOpponent});
}

void ArchersTournamentDialog::InitDefault() {
  InitBase(TypeState::Default);
  // Runs before FollowDuel, so the view first draws the values from before the synchronization
  // there.
  ShowDuel();
  FollowDuel();
  OnStarShow.Add({this, &ArchersTournamentDialog::ShowPersons});
}

void ArchersTournamentDialog::InitWinLose() {
  InitBase(TypeState::WinLose);
  ShowDuel();
  if (IsWon()) {
    // Payment happens when the result opens, not on a button, so closing the dialog early loses
    // nothing. The duel's own records keep a second opening from paying twice.
    ArchersDuel().TakeStageReward();
    ArchersDuel().TryTakeWinReward();
  }
  OnStarShow.Add({this, &ArchersTournamentDialog::ShowPersons});
}

void ArchersTournamentDialog::InitBase(TypeState typeState) {
  _typeState = typeState;
  _animator->Play(typeState == TypeState::Search ? "search_stay" : "default_stay");
  SetWinLoseTextShown(false, false);
  SetProgressBarShown(typeState != TypeState::Search, false);
  // In the other two views the buttons start hidden: SwitchToDefault brings them in after a
  // search, and UpdateWinner shows the continue button with a result.
  SetButtonsShown(typeState == TypeState::Default, false);
  ListenTo(_closeButton, _aboutButton, _mainRewardButton, _continueButton);
  BuildAvatars();
  InitSorting();
}

void ArchersTournamentDialog::InitSorting() {
  const std::string& layer = GetSortingLayer();
  const int order = GetSortingOrder();
  _layerFirstCanvas->SetLayerAndOrder(layer, order + _shiftRenderOrderForFirstLayer);
  // With a dialog order of 100 and a shift of 5, the first layer gets 105 and the header 115.
  _headerCanvas->SetLayerAndOrder(layer, order + _shiftRenderOrderForFirstLayer + kHeaderOrder);
  _layerSecondCanvas->SetLayerAndOrder(layer, order + _shiftRenderOrderForSecondLayer);
  _boxItem->SetSortingLayerAndOrder(layer, _shiftRenderOrderForSecondLayer + kBoxOrder);
  _flowersCanvas->SetLayerAndOrder(layer, _shiftRenderOrderForSecondLayer + kFlowersOrder);
  _layerThirdCanvas->SetLayerAndOrder(layer, order + _shiftRenderOrderForThirdLayer);
}

// The two face each other, and wear their flags on the outside.
Ref<ui::UserAvatar> ArchersTournamentDialog::CreateAvatar(Ref<SceneObject> dummy, std::string_view personName,
                                                          int orientation) const {
  const auto avatar = Assets::Instantiate<ui::UserAvatar>("Interface/UserAvatars/UserAvatar", dummy);
  avatar->Node().SetLocalPosition(kZero);
  avatar->SetAvatarName(personName);
  avatar->SetOrientationX(orientation);
  avatar->SetFrame(Looks::DefaultFrame);
  avatar->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + _shiftRenderOrderForFirstLayer + kAvatarOrder);
  // The person starts out transparent, and ShowPerson fades it in later.
  avatar->SetAlphaPerson(0);
  return avatar;
}

void ArchersTournamentDialog::BuildAvatars() {
  // The player's own side is drawn from the profile, the opponent's from the duel's list of
  // players.
  const profile::InternetUserData& identity = Player().InternetUserData();
  _leftUserAvatar = CreateAvatar(_leftAvatarDummy, identity.avatarName, 1);
  _leftUserAvatar->SetUserName(identity.userName);
  _leftUserAvatar->SetSubstrate(Looks::MainSubstrate);
  _leftUserAvatar->SetRegion(identity.region, -1);

  const std::vector<Robot>& robots = ArchersDuel().archersRobotController.robots;
  // Anything but a single robot leaves the right avatar unset, which the code that uses it checks
  // for.
  if (robots.size() != 1) return shell::Log::Assert("[ArchersTournamentDialog] The duel has {} robots", robots.size());
  const auto opponent = ArchersDuel().GetPlayerByUserId(robots.front().userId);
  if (!opponent) return;
  _rightUserAvatar = CreateAvatar(_rightAvatarDummy, opponent->personName, -1);
  _rightUserAvatar->SetUserName(opponent->userName);
  _rightUserAvatar->SetSubstrate(Looks::OtherSubstrate);
  _rightUserAvatar->SetRegion(opponent->region, 1);
}

void ArchersTournamentDialog::BuildWinRewardItem() {
  const std::vector<ArchersTournamentWin>& wins = ArchersTournamentSettings::Instance().GetWin();
  for (const ArchersTournamentWin& win : wins) {
    const Ref<WinRewardItem> item =
        _winRewardItems.emplace_back(Instantiate(_winRewardItemPrefab, _winRewardItemContainer));
    item->Init(win);
    item->SetSortingLayerAndOrder(GetSortingLayer(),
                                  GetSortingOrder() + _shiftRenderOrderForThirdLayer + kMilestoneOrder);
    // Taken after the item was added, so the count starts at 1. Four milestones on a strip 400
    // wide stand at 100, 200, 300 and 400: evenly spaced, whatever number of wins they ask for,
    // with the last at the very end.
    const float share = static_cast<float>(_winRewardItems.size()) / static_cast<float>(wins.size());
    item->Node().SetLocalPosition({_winRewardItemContainer->Size().x * share, 0});
  }
}

void ArchersTournamentDialog::ShowDuel() {
  shell::SetLocalizedText(_taskText, shell::FormatText(kTaskText, ArchersDuel().GetCountScoreToWinStage()));
  // Adds a fresh row of milestones, so ShowDuel must run once per dialog. It also has to come
  // before UpdateWinProgress, whose callback marks these items as taken or not.
  BuildWinRewardItem();
  UpdateScores(false);
  UpdateWinProgress(false);
  shell::SetLocalizedText(_continueButton->Text(), _typeState == TypeState::WinLose ? kContinueText : kPlayText);
}

void ArchersTournamentDialog::FollowDuel() {
  ArchersTournament& duel = ArchersDuel();
  // The dialog is open now, so a pending request to open it is settled.
  duel.SetNeedForceOpenDialog(false);
  duel.SynchronizeValue();
  // From here on score changes are animated as they come. The result view does not subscribe.
  duel.OnChangeScores.Add({this, &ArchersTournamentDialog::UpdateStateDialog});
}

void ArchersTournamentDialog::RevealOpponent() {
  if (_rightUserAvatar) {
    ShowPerson(_rightUserAvatar);
    _rightUserAvatar->SetEnableFlag(true);
    _rightUserAvatar->ShowRibbon(true, kShowTime);
  }
  // Leaves the opponent in view for half a second before the layout changes.
  Tween::DelayedCall(this, kRevealPause, {this, &ArchersTournamentDialog::SwitchToDefault});
}

void ArchersTournamentDialog::SwitchToDefault() {
  // Must change before ShowDuel, which picks the button's caption by it.
  _typeState = TypeState::Default;
  // Holds back clicks and score updates during the transition. Scores that arrive meanwhile are
  // remembered and shown from Tick.
  _updateTypeStateComplete = false;
  ShowDuel();
  FollowDuel();
  _animator->SetTrigger("search_to_default");
  const auto finish = [this] {
    SetProgressBarShown(true, true);
    SetButtonsShown(true, true);
    _updateTypeStateComplete = true;
  };
  // The progress bar and the buttons wait for the length of the clip, so they do not pop up in the
  // middle of the movement.
  Tween::DelayedCall(this, _animator->ClipLength("search_to_default"), {this, finish});
}

void ArchersTournamentDialog::ShowPersons() {
  ShowPerson(_leftUserAvatar);
  ShowPerson(_rightUserAvatar);
}

void ArchersTournamentDialog::HidePersons() {
  for (const Ref<ui::UserAvatar>& avatar : {_leftUserAvatar, _rightUserAvatar}) {
    if (avatar) avatar->SetAlphaPerson(0, kShowTime);
  }
}

void ArchersTournamentDialog::SetButtonsShown(bool isShown, bool smoothly) {
  for (const Ref<ui::AnimatedButton>& button : {_aboutButton, _closeButton, _continueButton}) {
    if (isShown) {
      button->ShowScale(smoothly);
    } else {
      button->HideScale(smoothly);
    }
  }
}

void ArchersTournamentDialog::SetProgressBarShown(bool isShown, bool smoothly, Action onComplete) {
  // The bar and the result caption both fold horizontally, each with its own tween, so the one can
  // follow the other in UpdateWinner.
  ui::Pop(isShown, smoothly, kShowTime)
      .ScaleX(_scaleProgressBarLtd, _progressBar, isShown ? 1 : 0, std::move(onComplete));
}

void ArchersTournamentDialog::SetWinLoseTextShown(bool isShown, bool smoothly, Action onComplete) {
  ui::Pop(isShown, smoothly, kShowTime)
      .ScaleX(_scaleWinLoseTextLtd, _winLoseText, isShown ? 1 : 0, std::move(onComplete));
}

// ---- Following the duel

void ArchersTournamentDialog::Tick() {
  Dialog::Tick();
  _activityTimer->SetTime(ArchersDuel().remainingTime);
  // Tries a postponed update again on each tick until the dialog is ready for it.
  if (_needUpdateStateDialog) UpdateStateDialog();
}

void ArchersTournamentDialog::UpdateStateDialog() {
  // An update has to wait while the dialog is not fully shown, an earlier update is still playing,
  // the view is changing, or the search is on. Several changes during that time merge into one
  // update, since just this flag is kept.
  _needUpdateStateDialog = StateDialog() != ui::StateDialog::Shown || !_updateDialogStateComplete ||
                           !_updateTypeStateComplete || _typeState == TypeState::Search;
  // After the decision the closing sequence is under way, and another update would start it a
  // second time.
  if (_needUpdateStateDialog || _isDecided) return;
  _updateDialogStateComplete = false;
  // Has to come before the bars are set, because they show the synchronized values and not the
  // current ones.
  ArchersDuel().SynchronizeValue();
  UpdateScores(true, {this, &ArchersTournamentDialog::CompleteUpdate});
  // In the result view the milestone bar waits for the caption and is moved by UpdateWinner
  // instead.
  if (_typeState == TypeState::Default) UpdateWinProgress(true);
}

void ArchersTournamentDialog::UpdateScores(bool smoothly, Action onComplete) {
  ArchersTournament& duel = ArchersDuel();
  // Two players with a bar and a label each make four reports, so the completion comes when the
  // last of the four animations is done.
  const Action report = shell::AfterAll(4, std::move(onComplete));
  const auto show = [&](const auto& player, ui::ProgressFilledRounded& bar, ui::ProgressLabel& label) {
    // A missing player is drawn with 0 and still reports, otherwise the completion would wait for
    // good.
    const int score = player ? player->lastScore : 0;
    bar.SetProgress(CalculateProgress(score, duel.GetCountScoreToWinStage()), smoothly, kScoresTime, 0, report,
                    Ease::OutExpo);
    label.SetProgress(score, smoothly, kScoresTime, 0, "", "", report, {}, Ease::OutExpo);
  };
  show(duel.GetRealPlayer(), *_realProgressFilledRounded, *_realProgressLabel);
  show(duel.GetRobotPlayer(), *_robotProgressFilledRounded, *_robotProgressLabel);
}

void ArchersTournamentDialog::UpdateWinProgress(bool smoothly) {
  const float progress = CalculateProgress(ArchersDuel().GetCountWinRealPlayer(false),
                                           ArchersTournamentSettings::Instance().GetMaxCountWin());
  // The milestones change their look when the bar has arrived, not when it sets off.
  _winRewardProgressFilledRounded->SetProgress(progress, smoothly, kWinProgressTime, 0,
                                               {this, [this, smoothly] { UpdateWinRewardTake(smoothly); }},
                                               Ease::OutExpo);
}

void ArchersTournamentDialog::UpdateWinRewardTake(bool smoothly) {
  for (const Ref<WinRewardItem>& item : _winRewardItems) {
    // With 3 synchronized wins, milestones at 1 and 3 are shown as taken and one at 5 is not.
    if (ArchersDuel().GetCountWinRealPlayer(false) < item->CountWin()) {
      item->SetNoTakenState();
    } else if (smoothly) {
      item->PlayTakeAnimation();
    } else {
      item->SetTakenState();
    }
  }
}

void ArchersTournamentDialog::CompleteUpdate() {
  // Here the flag returns at the very end of the result sequence, so the continue button reacts
  // once it is fully shown.
  if (_typeState == TypeState::WinLose) return UpdateWinner({this, [this] { _updateDialogStateComplete = true; }});
  _updateDialogStateComplete = true;
  // The stage is still open, so the dialog stays and waits for the next change of score.
  if (!ArchersDuel().CheckCurrentStageComplete(true)) return;
  // The strip then opens the result view.
  _isDecided = true;
  // The result plays through, stays for half a second, and then the dialog removes itself.
  UpdateWinner({this, [this] { Tween::DelayedCall(this, kResultPause, {this, [this] { Hide(true); }}); }});
}

void ArchersTournamentDialog::UpdateWinner(Action onComplete) {
  const bool isWon = IsWon();
  // Without an opponent's avatar a loss has no one to decorate, but the rest of the sequence runs
  // all the same.
  if (const Ref<ui::UserAvatar> winner = isWon ? _leftUserAvatar : _rightUserAvatar) {
    winner->SetFrame(Looks::WinFrame);
    winner->PlayTrigger("task_completed");
  }
  shell::SetLocalizedText(_winLoseText, isWon ? kWinText : kLoseText);
  // Holds its own copy of the callback, because it runs long after this method has returned.
  const auto offerToContinue = [this, onComplete] {
    UpdateWinProgress(true);
    _continueButton->ShowScale(true, 0, onComplete);
  };
  // The steps are chained by their callbacks: the progress bar folds away, the caption unfolds,
  // and then the milestone bar moves while the continue button appears. The button's animation
  // reports the end of the whole.
  SetProgressBarShown(false, true, {this, [this, offerToContinue] {
                                      SetWinLoseTextShown(true, true, {this, offerToContinue});
                                    }});
}

// ---- Clicks

bool ArchersTournamentDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // While an update or a change of view is playing, clicks are ignored, so no button can act on a
  // half-built view.
  if (!Dialog::GameObjectClickHandler(selectedObj) || !_updateDialogStateComplete || !_updateTypeStateComplete)
    return false;
  // A dialog of another type on screen blocks this one, except for the tutorial, which may ask for
  // clicks here.
  if (Dialogs().IsHaveDialogExcept({TypeDialog::Tutorial, TypeDialog::ArchersTournament})) return false;
  if (IsPressed(selectedObj, _closeButton)) OnClickCloseButton();
  if (IsPressed(selectedObj, _aboutButton)) Dialogs().OpenDialog(TypeDialog::ArchersTournamentAbout);
  if (IsPressed(selectedObj, _continueButton)) ClickByContinueButton();
  if (IsPressed(selectedObj, _mainRewardButton)) ClickByMainReward();
  return true;
}

void ArchersTournamentDialog::OnClickCloseButton() {
  Dialog::OnClickCloseButton();
  Hide(true);
}

void ArchersTournamentDialog::ClickByContinueButton() {
  if (_typeState == TypeState::WinLose) {
    // Kept in a variable because StartSearchOpponentMode clears the field, after which the result
    // can no longer be asked for.
    const bool isWon = IsWon();
    if (isWon) {
      // Created before the duel moves on, since the rewards are looked up by the current stage.
      // The chest presents what InitWinLose has already granted.
      const auto chest = Dialogs().CreateDialog(TypeDialog::ChestReward).As<hud::ChestRewardDialog>();
      chest->InitArcherTournamentReward(GetStageRewards(), _boxItem);
      chest->Show(0);
    }
    // A win goes on to the next stage, and a loss searches again for the same one.
    ArchersDuel().StartSearchOpponentMode(isWon);
  }
  // Outside the result view the button does nothing but close the dialog.
  Hide(true);
}

void ArchersTournamentDialog::ClickByMainReward() {
  // While a panel is held, further clicks do not open a second one on top of it.
  if (_rewardsPanel) return;
  _rewardsPanel = Assets::Instantiate<ArchersTournamentRewardPanel>("Dialogs/ArchersTournament/RewardsPanel",
                                                                    _rewardPanelDummyForMainReward);
  _rewardsPanel->Open(GetStageRewards(), GetSortingLayer(), _shiftRenderOrderForSecondLayer + kPanelOrder,
                      _shiftRenderOrderForSecondLayer + kPanelViewsOrder);
}

bool ArchersTournamentDialog::Hide(bool needRemove) {
  // Starts fading the persons first, so that they go along with the dialog's own closing.
  HidePersons();
  return Dialog::Hide(needRemove);
}

}  // namespace game::tournaments
