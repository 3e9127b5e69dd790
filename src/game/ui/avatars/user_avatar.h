#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/avatars/user_avatars_constants.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game::castle {
enum class EmotionsPerson;
}

namespace game::ui {

class MaskStencil;
class UserAvatarFrame;
class UserAvatarPerson;

// A player's portrait: a background, a person clipped to it, a frame, a ribbon with the name, and a flag. Its parts
// take the 50 places of the drawing order above the one it is given.
class UserAvatar : public SortedView {
 public:
  static void Describe(Fields<UserAvatar>& fields);

  static std::string GetRandomPersonName();

  // An empty or unknown name gives the default person. Set the sorting and the orientation afterwards.
  void SetAvatarName(std::string_view personName);
  const std::string& GetAvatarName() const { return _avatarName; }
  void SetUserName(std::string_view userName);
  void SetFrame(std::string_view frame);
  void SetSubstrate(std::string_view substrate);
  // The flag goes to the right for a positive orientation, to the left for a negative one, and stays for 0.
  void SetRegion(std::string_view region, int orientationX);
  // -1 mirrors the person.
  void SetOrientationX(int x);

  void SetEnablePerson(bool enable);
  void SetEnableRibbon(bool enable);
  void SetEnableFlag(bool enable);
  void EnableStaticMode(bool enable);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

  // The portrait clips its person by itself, also inside other masks. These are only for tying either of them to a
  // numbered mask elsewhere in the scene.
  void SetStencilIDMaskPerson(int value);
  void SetStencilComparisonMaskPerson(int value);
  void SetStencilOperationMaskPerson(int value);
  void SetStencilIDPerson(int value);
  void SetStencilComparisonPerson(int value);

  void SetAlphaPerson(float to);
  void SetAlphaPerson(float to, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);
  void ShowRibbon(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void HideRibbon(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

  // These need a person.
  void PlayTrigger(const std::string& triggerName);
  void PlayShow();
  void PlayStay();
  void PlayHide();
  void PlayJoy() { PlayTrigger("task_completed"); }
  void PlayRandomStayFrame();
  void SetEmotionsPerson(castle::EmotionsPerson emotionsPerson);

  Ref<SceneObject> _currentSubstrate;
  Ref<UserAvatarFrame> _currentFrame;

 private:
  Ref<SceneObject> _dummySubstrate;
  Ref<SceneObject> _dummyFrame;
  Ref<SceneObject> _dummyPerson;
  Ref<Text> _userNameText;
  Ref<Canvas> _ribbonCanvas;
  Ref<Canvas> _personMaskCanvas;
  Ref<SceneObject> _leftFlagDummy;
  Ref<SceneObject> _rightFlagDummy;
  Ref<SceneObject> _flagObject;
  Ref<SceneObject> _maskObject;
  Ref<Image> _flagIconImage;
  Ref<Canvas> _flagCanvas;
  Ref<MaskStencil> _personMask;

  Tween _ribbonLtd;
  std::string _sortingLayer;
  int _sortingOrder = 0;
  std::string _avatarName;
  Ref<UserAvatarPerson> _userAvatarPerson;
};

}  // namespace game::ui
