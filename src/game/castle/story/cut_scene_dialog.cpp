/*
 * Plays the opening as a chain of animator states. Showing the dialog triggers the first state,
 * and a clip calls ChangeBubbleText with its frame's name to have the text typed. A tap during
 * typing speeds it up, and a tap after it triggers the next state or, on the last frame, closes
 * the dialog. The table of frames ties state, name and text together, and the bubble's IsShownText
 * decides what a tap means.
 */
#include "game/castle/story/cut_scene_dialog.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "game/castle/story/cut_scene_bubble.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/text/text_manager.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"
#include "game/ui/effects/radial_fade.h"

namespace game::castle {
namespace {

struct Frame {
  std::string_view state;
  std::string_view name;
  int textId;
};

// The order here is the order of play. ShowNextScene searches by state and ChangeBubbleText by
// name, so both strings must match what the animator and its clips use.
constexpr std::array<Frame, 6> kFrames{{{"scene_1", "Background1", 510},
                                        {"scene_2", "Background2", 511},
                                        {"scene_3", "Background3", 512},
                                        {"scene_4", "Background4", 513},
                                        {"scene_5", "Background5", 514},
                                        {"scene_6", "Background6", 515}}};

constexpr float kHurriedTextSpeed = 10;
constexpr float kFadeTime = 1;

}  // namespace

REGISTER_CLASS(CutSceneDialog);

void CutSceneDialog::Describe(Fields<CutSceneDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_fade", &CutSceneDialog::_fade);
  fields.Required("_scenes", &CutSceneDialog::_scenes);
  fields.Required("_skipButton", &CutSceneDialog::_skipButton);
  fields.Required("_bubble", &CutSceneDialog::_bubble);
  fields.Operation("ChangeBubbleText", &CutSceneDialog::ChangeBubbleText);
  fields.Operation("HideBubble", &CutSceneDialog::HideBubble);
  // Clips can ask for either name. Both lead to SkipDialog, which supplies the argument that Hide
  // needs.
  fields.Operation("Hide", &CutSceneDialog::SkipDialog);
  fields.Operation("SkipDialog", &CutSceneDialog::SkipDialog);
}

void CutSceneDialog::Init() {
  FitScenes();
  _fade->Init();
  _bubble->Init();
  ListenTo(_skipButton);
  OnChangeCanvasSize();
}

void CutSceneDialog::FitScenes() {
  const Vec2 room = Node().Size();
  const Vec2 scenes = _scenes->Size();
  // Pictures of 2000 by 1000 need a room at least twice as wide as it is high. A room of 1500 by
  // 1200 is narrower than that, so they are scaled by 1.2 to fill the height and overflow at the
  // sides.
  if (room.x >= room.y * (scenes.x / scenes.y)) return;
  _scenes->SetLocalScale(room.y / scenes.y);
  _fade->Node().SetLocalScale(room.y / scenes.y);
}

void CutSceneDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void CutSceneDialog::OnShownComplete() {
  // Recorded as soon as the dialog is on screen, so it holds even if the player skips the rest.
  Player().SetFlag("was_shown_cut_scene");
  _animator->SetTrigger(std::string(kFrames.front().state));
}

void CutSceneDialog::Tick() {
  Dialog::Tick();
  if (!Input::WasPointerPressed()) return;
  if (_bubble->IsShownText()) {
    ShowNextScene();
  } else {
    _bubble->SetSpeedText(kHurriedTextSpeed);
  }
}

void CutSceneDialog::ShowNextScene() {
  auto frame = std::ranges::find(kFrames, _animator->CurrentState(), &Frame::state);
  // A tap is ignored while the animator is in a state that the table does not list.
  if (frame == kFrames.end()) return;
  if (++frame == kFrames.end()) {
    Hide(true);
  } else {
    _animator->SetTrigger(std::string(frame->state));
  }
}

bool CutSceneDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _skipButton)) Hide(true);
  return true;
}

void CutSceneDialog::ChangeBubbleText(const std::string& frameName) {
  // Undoes the hurry of the previous frame; otherwise one impatient tap would speed up all the
  // texts after it.
  _bubble->SetSpeedText(1);
  const auto frame = std::ranges::find(kFrames, frameName, &Frame::name);
  if (frame != kFrames.end()) _bubble->ShowText(shell::GetText(frame->textId));
}

void CutSceneDialog::HideBubble() {
  _bubble->Hide(true);
}

bool CutSceneDialog::Hide(bool needRemove) {
  // A last tap, the skip button and a clip can all ask to close. The first request wins and later
  // ones return false, so the closing fade starts only once.
  if (std::exchange(_willBeRemove, true)) return false;
  // The scene's curtain takes over from the dialog's own darkness, and opens on the castle.
  const auto revealCastle = [this, needRemove] {
    shell::MainScene& scene = *App().MainScene();
    scene.SetIgnoreTime(kFadeTime);
    scene.GlobalRadialFade->EnableFade(1);
    // The dialog goes away between the two global fades, while the scene's curtain covers the
    // change.
    Dialog::Hide(needRemove);
    scene.GlobalRadialFade->DisableFade(kFadeTime);
  };
  // The true returned below means that closing has begun; the dialog itself is hidden only when
  // this fade completes.
  _fade->EnableFade(1, kFadeTime, 0, {this, revealCastle});
  return true;
}

}  // namespace game::castle
