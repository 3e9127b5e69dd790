#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/profile/save_status.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game::shell {

// The card that slides down over the top of the screen when the game begins to fail to save: it says that progress is
// not being saved, why, and in which folder, and goes again after a while. Once a write gets through, a smaller card
// comes for a moment to say that all is saved again. Neither takes a tap, so play goes on beneath them, also over a
// dialog.
//
// It tells of each stretch of failing writes once, and once more after each restart of the game.
class SaveNotice : public Component {
 public:
  static void Describe(Fields<SaveNotice>& fields);

  // A restart starts the player's game anew on screens of its own, which tell again what still holds.
  static void TellAgain();

  bool IsShown() const { return _cards[0].isShown || _cards[1].isShown; }

 private:
  struct Card {
    Ref<SceneObject> panel;
    Ref<CanvasGroup> group;
    Vec2 shownPosition;
    Vec2 hiddenPosition;
    bool isShown = false;
    Tween moveLtd;
    Tween alphaLtd;
    Tween scaleLtd;
  };
  enum Kind { kNotSaved, kSavedAgain };

  void WhenCreated() override;
  void Tick() override;

  void FillNotSaved();
  // Comes in, or takes the other's place, or nods when it is already in sight; then goes after that many seconds.
  void Present(Kind kind, const std::string& cue, float seconds);
  void Leave(Card& card);
  static void HideAtOnce(Card& card);

  Ref<SceneObject> _notSaved;
  Ref<Text> _message;
  Ref<SceneObject> _savedAgain;
  std::string _notSavedCue;
  std::string _savedAgainCue;

  Card _cards[2];
  // The reason shown, so that the message follows a change of it.
  profile::SaveStatus::ShownReason _shown;
  Tween _leaveLtd;
};

}  // namespace game::shell
