#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Text;
}

namespace game::ui {
class ActivityTimer;
}

namespace game::tournaments {

class Tournament;

// The small dialog between a tournament's strip button and its main dialog. It announces a stage and lets the player
// join it, tells a result, or closes a tournament whose time is over. The opener puts it into one of its states before
// showing it.
class TournamentStateDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<TournamentStateDialog>& fields);

  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 protected:
  // Text ids.
  struct Wording {
    int header;
    int description;
    int continueLabel;
  };

  // The ways on from the dialog. They run after it has gone, so none of them may use it.
  struct Route {
    std::string_view queueMarker;
    void (*openMainDialog)(float delay);
    void (*reopen)(float delay);
    // For a main dialog that had to wait in the queue.
    float queuedMainDelay;
    float editUserDelay;
  };

  virtual Tournament& Model() const = 0;
  virtual const Route& GetRoute() const = 0;
  // Whether this state invites the player to join, so that the strip need not offer it again.
  virtual bool IsInvitation() const = 0;
  virtual void OnClickContinueButton() = 0;
  virtual void WhenJoinFailed();

  void BaseInit(const Wording& wording);
  void OnShownComplete() override;
  // Ends a tournament that is out of time, and otherwise joins it unless a stage is running.
  void JoinOrEnd(bool isStageRunning);
  void Join();
  // For an invitation that is only good while the tournament lasts.
  void HideWhenTimeIsOver();
  static void OpenErrorConnectDialog(const Route& route);
  static void QueueErrorConnectDialog(const Route& route);

  Ref<ui::ActivityTimer> _activityTimer;

 private:
  static void OpenMainDialog(const Route& route, float delay);
  static void OpenEditUserDialog(const Route& route);
  void WhenJoined();

  Ref<Text> _header;
  Ref<Text> _description;
  Ref<ui::AnimatedButton> _continueButton;
  bool _waitingResponseFromServer = false;
};

}  // namespace game::tournaments
