/*
 * Compares the save status with what has already been told, on each tick, and presents one of two
 * cards when there is news. Failures carry the number of their stretch, and the last numbers told
 * live in state for the whole run, so the notice of a new scene does not repeat them. `Present`
 * brings a card in and sets a delayed call, which hands the card to `Leave`. At most one card
 * counts as shown at a time.
 */
#include "game/shell/widgets/save_notice.h"

#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/profile/save_status.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_format.h"
#include "game/ui/animation/transition.h"
#include "platform/preferences.h"

namespace game::shell {
namespace {

constexpr int kTextNotSavedMessage = 10193;

// Long enough to read a folder's name; the exit dialog says it again.
constexpr float kNotSavedSeconds = 10;
constexpr float kSavedAgainSeconds = 3.5f;
constexpr float kMoveTime = 0.45f;
constexpr float kFadeTime = 0.25f;
constexpr float kNodTime = 0.3f;
constexpr float kNodScale = 1.06f;
// How far above its place a card waits, beyond its own height.
constexpr float kOffScreenMargin = 60;

// What has been told, across the scenes of the run.
struct Told {
  // The last stretch announced as failing; 0 while none has been.
  int notSavedStretch = 0;
  // Lower than the number above while a recovery is still to be told, and equal to it once that is
  // done.
  int savedAgainStretch = 0;
};

}  // namespace

REGISTER_CLASS(SaveNotice);

void SaveNotice::Describe(Fields<SaveNotice>& fields) {
  fields.Required("_notSaved", &SaveNotice::_notSaved);
  fields.Required("_message", &SaveNotice::_message);
  fields.Required("_savedAgain", &SaveNotice::_savedAgain);
  fields.Required("_notSavedCue", &SaveNotice::_notSavedCue).CheckedAs("cue");
  fields.Required("_savedAgainCue", &SaveNotice::_savedAgainCue).CheckedAs("cue");
}

void SaveNotice::TellAgain() {
  // Makes both numbers 0: a failure that still holds is told again, while no recovery is owed for
  // an earlier one.
  PerRun<Told>() = {};
}

void SaveNotice::WhenCreated() {
  _cards[kNotSaved].panel = _notSaved;
  _cards[kSavedAgain].panel = _savedAgain;
  for (Card& card : _cards) {
    card.group = card.panel->Get<CanvasGroup>();
    // Read before HideAtOnce moves the panel, since the place it has in the scene is the one to
    // slide back to.
    card.shownPosition = card.panel->LocalPosition();
    // A card 140 high waits 140 + 60 = 200 above its place.
    card.hiddenPosition = card.shownPosition + Vec2{0, card.panel->Size().y + kOffScreenMargin};
    HideAtOnce(card);
  }
}

void SaveNotice::Tick() {
  Told& told = PerRun<Told>();
  const platform::SaveFailure* failure = profile::SaveStatus::Failure();
  // With stretch 2 told, a failure in stretch 3 brings the card once; later ticks in stretch 3
  // fail this test and can only refresh the words.
  if (failure && failure->stretch > told.notSavedStretch) {
    told.notSavedStretch = failure->stretch;
    FillNotSaved();
    Present(kNotSaved, _notSavedCue, kNotSavedSeconds);
  } else if (failure && _cards[kNotSaved].isShown && _shown.Update(failure)) {
    // Changes the words in place, without a cue or a nod, and the time left to the card runs on.
    FillNotSaved();
  } else if (!failure && told.savedAgainStretch < told.notSavedStretch) {
    // Takes over the failing number instead of adding one, so a single card settles several
    // stretches: from 1 straight to 3 if 3 was the last one told.
    told.savedAgainStretch = told.notSavedStretch;
    Present(kSavedAgain, _savedAgainCue, kSavedAgainSeconds);
  }
}

// Needs a present failure, which it dereferences; both calls in Tick have tested for one.
void SaveNotice::FillNotSaved() {
  const platform::SaveFailure* failure = profile::SaveStatus::Failure();
  _shown.Update(failure);
  SetLocalizedText(_message, FormatText(kTextNotSavedMessage, profile::SaveStatus::Reason(*failure), failure->folder));
}

void SaveNotice::Present(Kind kind, const std::string& cue, float seconds) {
  PlayCue(cue);
  // The pending departure belongs to the earlier presentation and would take the card away before
  // its new time is up.
  _leaveLtd.Cancel();
  Card& card = _cards[kind];
  Card& other = _cards[kind == kNotSaved ? kSavedAgain : kNotSaved];
  if (card.isShown || other.isShown) {
    // A card in sight is replaced where it stands, and nods to say that its words have changed.
    HideAtOnce(other);
    card.isShown = true;
    card.panel->SetActive(true);
    // The card may still be sliding or fading in, and those tweens would write over the place and
    // alpha set next.
    card.moveLtd.Cancel();
    card.alphaLtd.Cancel();
    card.panel->SetLocalPosition(card.shownPosition);
    card.group->SetAlpha(1);
    card.panel->SetLocalScale(kOne * kNodScale);
    ui::Transition{true, kNodTime, 0, Ease::OutBack}.Scale(card.scaleLtd, card.panel, kOne);
  } else {
    card.isShown = true;
    card.panel->SetActive(true);
    card.panel->SetLocalScale(kOne);
    ui::Transition{true, kMoveTime, 0, Ease::OutBack}.MoveLocal(card.moveLtd, card.panel, card.shownPosition);
    ui::Transition{true, kFadeTime}.Alpha(card.alphaLtd, card.group, 1);
  }
  _leaveLtd = Tween::DelayedCall(Node(), seconds, {this, [this, kind] { Leave(_cards[kind]); }});
}

void SaveNotice::Leave(Card& card) {
  // Cleared as the departure starts, so a card on its way out no longer counts as in sight and a
  // new presentation slides in instead of nodding.
  card.isShown = false;
  const Ref<SceneObject> panel = card.panel;
  ui::Transition{true, kMoveTime, 0, Ease::InBack}.MoveLocal(card.moveLtd, panel, card.hiddenPosition,
                                                             {this, [panel] { panel->SetActive(false); }});
  // Starts after 0.45 - 0.25 = 0.2 seconds, so that the fade and the slide end together.
  ui::Transition{true, kFadeTime, kMoveTime - kFadeTime}.Alpha(card.alphaLtd, card.group, 0);
}

void SaveNotice::HideAtOnce(Card& card) {
  card.isShown = false;
  // The tweens stop first, so that none of them changes the values set below.
  card.moveLtd.Cancel();
  card.alphaLtd.Cancel();
  card.scaleLtd.Cancel();
  card.panel->SetLocalPosition(card.hiddenPosition);
  card.panel->SetLocalScale(kOne);
  card.group->SetAlpha(0);
  card.panel->SetActive(false);
}

}  // namespace game::shell
