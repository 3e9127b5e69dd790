#pragma once

#include "game/prelude.h"

namespace game::ui {

// A background that takes the size of its content plus padding, when its owner asks it to.
class ResizableContainer : public Component {
 public:
  static void Describe(Fields<ResizableContainer>& fields);

  // Remembers the present size, which a fixed side keeps and a growing one never falls below.
  void Init() { _initSizeContainer = _container->Size(); }
  void UpdateSizeContainer(bool smoothly, float time = 0, float delay = 0);

 private:
  virtual Vec2 MeasureContent() const = 0;
  Vec2 NeededSize() const;

  bool _fixedWidth = false;
  bool _fixedHeight = false;
  bool _onlyUpWidth = false;
  bool _onlyUpHeight = false;
  int _leftPading = 0;
  int _topPading = 0;
  int _rightPading = 0;
  int _botomPading = 0;
  Ref<SceneObject> _container;

  Vec2 _initSizeContainer;
};

}  // namespace game::ui
