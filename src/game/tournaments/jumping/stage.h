#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game::tournaments {

// A place of the jumping contest where the crowd can stand. They count from 0, the near bank.
class Stage : public Component {
 public:
  static void Describe(Fields<Stage>& fields);

  virtual void Init(int id) { _id = id; }
  virtual void UpdateState(bool /*smoothly*/, float /*delay*/) {}

  int Id() const { return _id; }
  Ref<SceneObject> DummyToPlayers() const { return _dummyToPlayers; }

 protected:
  Ref<SceneObject> _root;

 private:
  Ref<SceneObject> _dummyToPlayers;
  int _id = 0;
};

// The two banks.
class StartStage : public Stage {};
class FinalStage : public Stage {};

// A numbered rock in the river. It flies a flag once it is passed, and shows the order's clock while it is played.
class MiddleStage : public Stage {
 public:
  static void Describe(Fields<MiddleStage>& fields);

  // The rocks zigzag, with scenery on the side that each leaves free.
  void Init(int id) override;
  void UpdateState(bool smoothly, float delay) override;

 private:
  void Tick() override;

  Ref<SceneObject> _flag;
  Ref<Text> _placeText;
  Ref<SceneObject> _timerObject;
  Ref<Text> _timerText;
  Ref<SceneObject> _leftDummy;
  Ref<SceneObject> _rightDummy;
  Tween _scaleFlagLtd;
  Tween _scaleTimerLtd;
};

}  // namespace game::tournaments
