#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game::tournaments {
class Tournament;
}

namespace game::ui {
class ProgressLabel;
}

namespace game::events::strip {

// A tournament's strip button: the time left, and the player's progress in the running stage.
class TournamentItem : public orders::EventItem {
 public:
  static void Describe(Fields<TournamentItem>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 protected:
  void InitButton(Ref<tournaments::Tournament> tournament);
  virtual void OpenDialog() = 0;
  void ShowProgress(int progress, int target, bool smoothly);
  void ShowNoProgress();

 private:
  void Tick() override;
  void UpdateTimeText();

  Ref<Button> _button;
  Ref<ui::ProgressLabel> _progresText;
  Ref<Text> _timeText;
  Ref<tournaments::Tournament> _tournament;
};

// One league's trophy on the knights' button.
class Cup : public Component {
 public:
  static void Describe(Fields<Cup>& fields);

  int Stage() const { return _stage; }
  void SetPlace(const std::string& place);

 private:
  int _stage = 0;
  Ref<Text> _placeText;
};

// Shows the league's cup with the player's rank on it. It holds back news while a dialog covers it.
class KnightTournamentItem : public TournamentItem {
 public:
  static void Describe(Fields<KnightTournamentItem>& fields);

  void Init() override;

 private:
  void WhenEnabled() override;
  void OpenDialog() override;
  void Refresh();
  void UpdateCup(bool smoothly);
  void ApplyCup(bool smoothly);
  void UpdatePlace();
  void UpdateProgress(bool smoothly, bool force);

  Ref<Animator> _animator;
  std::vector<Ref<Cup>> _cups;
  int _currentStage = -1;
  bool _cupUpdatePending = false;
};

// Shows by a medal whether the player leads the duel.
class ArchersTournamentItem : public TournamentItem {
 public:
  static void Describe(Fields<ArchersTournamentItem>& fields);

  void Init() override;

 private:
  void OpenDialog() override;
  void UpdatePlace();
  void UpdateProgress(bool smoothly);

  Ref<Image> _placeImage;
  Ref<Sprite> _spriteNoPlace;
  Ref<Sprite> _spriteFirstPlace;
  Ref<Sprite> _spriteSecondPlace;
};

// Shows the stage of the run. A star flies into it from each order of the contest.
class JumpingContestTournamentItem : public TournamentItem {
 public:
  static void Describe(Fields<JumpingContestTournamentItem>& fields);

  void Init() override;
  void PlayStarFx(Vec2 start, Action onComplete = {});

 private:
  void OpenDialog() override;
  void UpdateProgress(bool smoothly);

  Ref<SceneObject> _dummyStar;
};

}  // namespace game::events::strip
