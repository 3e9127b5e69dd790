/*
 * Puts together a user's avatar from a person, a frame and a substrate, which are instantiated
 * from assets and can be exchanged, and from a name, a ribbon and a flag that are bound as fields.
 * There is no person until SetAvatarName has made one: many setters then skip it, but the Play
 * methods and SetEmotionsPerson need it. The last layer and order are remembered, and SetFrame
 * gives them to a new frame, whereas a new person gets them from the next call of the sorting
 * setters.
 */
#include "game/ui/avatars/user_avatar.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/transform_extensions.h"
#include "game/shell/log.h"
#include "game/tournaments/tournaments_resources.h"
#include "game/ui/animation/transition.h"
#include "game/ui/avatars/user_avatar_frame.h"
#include "game/ui/avatars/user_avatar_person.h"
#include "game/ui/effects/mask_stencil.h"

namespace game::ui {
namespace {

// The picture shown for a region that has none of its own.
constexpr std::string_view kUnknownRegion = "undefined";

// Above the avatar's own order.
constexpr int kPersonOrder = 10;
// The person and its frame are sorted between the mask, which has the avatar's own order, and the
// ribbon and flag above.
constexpr int kFrameOrder = 20;
constexpr int kNewFrameOrder = 30;  // until the avatar is sorted again
constexpr int kRibbonOrder = 30;
constexpr int kFlagOrder = 50;

template <class Part>
void Replace(Ref<Part>& part, const std::string& name, Ref<SceneObject> dummy) {
  // `part` refers to the avatar's own field, so the old object is destroyed before the field is
  // given the new one. The new part is used unchecked, so the asset must exist under that name.
  if (part) Destroy(part->Node());
  part = Assets::Instantiate<Part>("Interface/UserAvatars/" + name, dummy);
  part->Node().SetLocalPosition(kZero);
}

}  // namespace

REGISTER_CLASS_AS(UserAvatar, "UserAvatars.UserAvatar");

void UserAvatar::Describe(Fields<UserAvatar>& fields) {
  fields.Required("_dummySubstrate", &UserAvatar::_dummySubstrate);
  fields.Required("_dummyFrame", &UserAvatar::_dummyFrame);
  fields.Required("_dummyPerson", &UserAvatar::_dummyPerson);
  fields.Required("_userNameText", &UserAvatar::_userNameText);
  fields.Required("_ribbonCanvas", &UserAvatar::_ribbonCanvas);
  fields.Required("_personMaskCanvas", &UserAvatar::_personMaskCanvas);
  fields.Required("_leftFlagDummy", &UserAvatar::_leftFlagDummy);
  fields.Required("_rightFlagDummy", &UserAvatar::_rightFlagDummy);
  fields.Required("_flagObject", &UserAvatar::_flagObject);
  fields.Required("_maskObject", &UserAvatar::_maskObject);
  fields.Required("_flagIconImage", &UserAvatar::_flagIconImage);
  fields.Required("_flagCanvas", &UserAvatar::_flagCanvas);
  fields.Required("_personMask", &UserAvatar::_personMask);
  // The substrate and the frame are required from the start, which is why the sorting setters use
  // the frame without the test they make for the person.
  fields.Required("_currentSubstrate", &UserAvatar::_currentSubstrate);
  fields.Required("_currentFrame", &UserAvatar::_currentFrame);
}

std::string UserAvatar::GetRandomPersonName() {
  const auto& persons = UserAvatarsConstants::AvailablePersons;
  // `at` throws for an index outside the list, so the list must not be empty.
  return persons.at(static_cast<size_t>(Random::Range(0, static_cast<int>(persons.size()))));
}

void UserAvatar::SetAvatarName(std::string_view personName) {
  // The name may come from a saved game.
  const auto& persons = UserAvatarsConstants::AvailablePersons;
  const bool isKnown = std::ranges::find(persons, personName) != persons.end();
  // An unknown name falls back to the default person, because Replace would otherwise look for an
  // asset that may not exist.
  _avatarName = isKnown ? personName : UserAvatarsConstants::DefaultPersonName;
  Replace(_userAvatarPerson, "Persons/" + _avatarName, _dummyPerson);
}

void UserAvatar::SetUserName(std::string_view userName) {
  _userNameText->SetText(userName);
}

void UserAvatar::SetFrame(std::string_view frame) {
  // The name is built from the argument: "Gold" leads to "Interface/UserAvatars/GoldFrame".
  Replace(_currentFrame, fmt::format("{}Frame", frame), _dummyFrame);
  // An empty layer means that none has been set yet, and the frame then keeps the one it came
  // with.
  if (!_sortingLayer.empty()) _currentFrame->SetSortingLayerFront(_sortingLayer);
  _currentFrame->SetSortingOrderFront(_sortingOrder + kNewFrameOrder);
}

void UserAvatar::SetSubstrate(std::string_view substrate) {
  Replace(_currentSubstrate, fmt::format("{}Substrate", substrate), _dummySubstrate);
}

void UserAvatar::SetRegion(std::string_view region, int orientationX) {
  const tournaments::TournamentsResources& pictures = tournaments::TournamentsResources::Instance();
  _flagIconImage->SetSprite(pictures.GetSpriteByName(pictures.IsHaveSprite(region) ? region : kUnknownRegion));
  // Zero changes only the picture and leaves the flag on its present side; a positive value puts
  // it on the right, a negative one on the left.
  if (orientationX == 0) return;
  _flagObject->SetParent(orientationX > 0 ? _rightFlagDummy : _leftFlagDummy, false);
  _flagObject->SetLocalPosition(kZero);
}

void UserAvatar::SetOrientationX(int x) {
  // The value becomes the scale itself, so -1 mirrors the person. It is not remembered for a
  // person made later.
  if (_userAvatarPerson) shell::TransformExtensions::SetLocalScaleX(_userAvatarPerson, static_cast<float>(x));
}

void UserAvatar::SetEnablePerson(bool enable) {
  if (_userAvatarPerson) _userAvatarPerson->SetEnablePerson(enable);
  // The mask is switched even when there is no person.
  _maskObject->SetActive(enable);
}

void UserAvatar::SetEnableRibbon(bool enable) {
  _ribbonCanvas->Node().SetActive(enable);
}

void UserAvatar::SetEnableFlag(bool enable) {
  _flagCanvas->Node().SetActive(enable);
}

void UserAvatar::EnableStaticMode(bool enable) {
  if (_userAvatarPerson) _userAvatarPerson->EnableStaticMode(enable);
}

void UserAvatar::SetSortingLayer(std::string_view layer) {
  // Remembered for SetFrame, whose new frame has to join the same layer.
  _sortingLayer = layer;
  if (_userAvatarPerson) _userAvatarPerson->SetSortingLayer(layer);
  _currentFrame->SetSortingLayerFront(layer);
  for (const Ref<Canvas>& canvas : {_personMaskCanvas, _ribbonCanvas, _flagCanvas}) MoveToLayer(*canvas, layer);
}

void UserAvatar::SetSortingOrder(int order) {
  _sortingOrder = order;
  // With an order of 100 the mask gets 100, the person 110, the frame 120, the ribbon 130 and the
  // flag 150. A frame set afterwards gets 130 until this runs again.
  _personMaskCanvas->SetOrder(order);
  if (_userAvatarPerson) _userAvatarPerson->SetSortingOrder(order + kPersonOrder);
  _currentFrame->SetSortingOrderFront(order + kFrameOrder);
  _ribbonCanvas->SetOrder(order + kRibbonOrder);
  _flagCanvas->SetOrder(order + kFlagOrder);
}

// The stencil values of the mask and of the person are set separately; changing one does not carry
// over to the other.
void UserAvatar::SetStencilIDMaskPerson(int value) {
  _personMask->SetStencilIDMask(value);
}

void UserAvatar::SetStencilComparisonMaskPerson(int value) {
  _personMask->SetStencilComparisonMask(value);
}

void UserAvatar::SetStencilOperationMaskPerson(int value) {
  _personMask->SetStencilOperationMask(value);
}

void UserAvatar::SetStencilIDPerson(int value) {
  if (_userAvatarPerson) shell::CommonFunctions::SetStencilIDPerson(_userAvatarPerson->Node(), value);
}

void UserAvatar::SetStencilComparisonPerson(int value) {
  if (!_userAvatarPerson) return;
  // The cast is not checked, so the value has to be one that StencilComparison defines.
  shell::CommonFunctions::SetStencilComparisonPerson(_userAvatarPerson->Node(),
                                                     static_cast<shell::CommonFunctions::StencilComparison>(value));
}

void UserAvatar::SetAlphaPerson(float to) {
  if (_userAvatarPerson) _userAvatarPerson->SetAlpha(to);
}

void UserAvatar::SetAlphaPerson(float to, float time, float delay, Action onComplete, Ease easy) {
  if (!_userAvatarPerson) {
    shell::Log::Assert("{} has no person to fade", Node().Path());
    // The completion is still called, so that whoever waits for the fade is not held up by the
    // missing person.
    return onComplete();
  }
  _userAvatarPerson->SetAlpha(to, time, delay, onComplete, easy);
}

void UserAvatar::ShowRibbon(bool smoothly, float time, float delay, Action onComplete) {
  // The ribbon shows by its width, from 0 to 1. Showing and hiding share _ribbonLtd, so either one
  // cancels the other, whose completion then never comes.
  Pop(true, smoothly, time, delay).ScaleX(_ribbonLtd, _ribbonCanvas, 1, onComplete);
}

void UserAvatar::HideRibbon(bool smoothly, float time, float delay, Action onComplete) {
  Pop(false, smoothly, time, delay).ScaleX(_ribbonLtd, _ribbonCanvas, 0, onComplete);
}

void UserAvatar::PlayTrigger(const std::string& triggerName) {
  // From here on the person is used without a test, so SetAvatarName must have been called before.
  _userAvatarPerson->PlayAnimationSetTrigger(triggerName);
}

void UserAvatar::PlayShow() {
  _userAvatarPerson->PlayAnimation("task_show");
}

void UserAvatar::PlayStay() {
  _userAvatarPerson->PlayAnimation("task_stay");
}

void UserAvatar::PlayHide() {
  _userAvatarPerson->PlayAnimation("task_stay_hided");
}

void UserAvatar::PlayRandomStayFrame() {
  // Uses the same clip as PlayStay, but at a random frame.
  _userAvatarPerson->PlayRandomFrame("task_stay");
}

void UserAvatar::SetEmotionsPerson(castle::EmotionsPerson emotionsPerson) {
  _userAvatarPerson->SetEmotionsPerson(emotionsPerson);
}

}  // namespace game::ui
