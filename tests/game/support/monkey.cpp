/*
 * Plays the game at random. `Act` rolls for one action, carries it out and then lets some frames
 * pass in `Pause`, which also restarts a game that wants to quit. Taps on buttons and items are
 * aimed at those a player could really reach, found by a hit test on what is drawn.
 * `FindWayToBoard` uses the same moves to get from wherever the game is to a playable board.
 */
#include "game/support/monkey.h"

#include "engine/render/draw_list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "game/board/generators/game_screen.h"
#include "game/board/items/item.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace support {
namespace {

using namespace game;

constexpr float kLongestAbsence = 30 * 3600;
constexpr float kLongestDateJump = 3 * 24 * 3600;
constexpr int kMostTriesToReachBoard = 300;

// `Range` leaves out its upper end for whole numbers, so the size itself is never used as an
// index. An empty list gives null and draws no random number.
template <class T>
Ref<T> OneOf(const std::vector<Ref<T>>& all, RandomSource& random) {
  return all.empty() ? nullptr : all[static_cast<size_t>(random.Range(0, static_cast<int>(all.size())))];
}

// Those that a tap in their middle would reach.
template <class T>
std::vector<Ref<T>> WithinReach(const Harness& game) {
  // The screen is built once and used for all candidates, so they are judged against the same
  // picture.
  DrawList screen;
  screen.Build();
  std::vector<Ref<T>> all = game.FindAll<T>();
  std::erase_if(all, [&](Ref<T> each) {
    if (!IsVisible(each->Node())) return true;
    const Ref<Graphic> hit = screen.HitTest(Place(each).Position());
    // Climbs from what was hit towards the root. A hit on a label inside a button leads up to the
    // button and keeps it; a hit on something lying over it does not. When nothing is hit the loop
    // is skipped and the candidate is dropped.
    for (Ref<SceneObject> object = hit ? &hit->Node() : nullptr; object; object = object->Parent()) {
      if (object == &each->Node()) return false;
    }
    return true;
  });
  return all;
}

bool IsBoardInPlay() {
  // The scene may be missing while the game starts, so it is tested before anything is asked of
  // it.
  const Ref<shell::MainScene> scene = App().MainScene();
  return scene && scene->WasInitialize() && Dialogs().GetCountDialogs() == 0 && scene->GameScreen->IsEnable() &&
         scene->GameScreen->IsReadyForInteraction();
}

}  // namespace

void Monkey::Act() {
  // The roll runs from 0 to 99, so the gaps between the limits are percentages: 40 for buttons, 38
  // for the board, 8 for taps, 9 for drags, and 1 for each of the five rare events.
  const int roll = _random.Range(0, 100);
  if (roll < 40) {
    TapSomeButton();
  } else if (roll < 78) {
    PlayOnSomeBoard();
  } else if (roll < 86) {
    _game.Tap(SomePlace());
  } else if (roll < 95) {
    // Drawn on its own line because C++ does not fix the order in which arguments are evaluated;
    // two draws in one call could swap start and end.
    const Vec2 from = SomePlace();
    _game.Drag(from, SomePlace());
  } else if (roll < 96) {
    _game.PressKey(Key::Escape);
  } else if (roll < 97) {
    _game.LoseFocus();
    _game.Step(_random.Range(1, 30));
    _game.GainFocus();
  } else if (roll < 98) {
    // The player sets the device's date by hand, forward or back, while the steady clock runs on.
    _game.SetDate(_game.Platform().clock.LocalNow().AddSeconds(_random.Range(-kLongestDateJump, kLongestDateJump)));
  } else if (roll < 99) {
    _game.PassTime(_random.Range(1.f, kLongestAbsence));
  } else {
    // Ends the game without the usual quit, so the next launch has only what had been saved by
    // then.
    _game.Kill();
    _game.Launch();
  }
  Pause();
}

bool Monkey::FindWayToBoard() {
  // Stops as soon as the board is in play and gives up after 300 tries, so a stuck game cannot
  // hang the caller.
  for (int tries = 0; tries < kMostTriesToReachBoard && !IsBoardInPlay(); ++tries) {
    const bool isDialogOpen = Dialogs().GetCountDialogs() > 0;
    if (isDialogOpen && _game.IsVisible("CloseButton")) {
      _game.Tap("CloseButton");
    } else if (isDialogOpen) {
      // Alternates between a button and a random place, for dialogs that have no visible close
      // button.
      tries % 2 == 0 ? TapSomeButton() : _game.Tap(SomePlace());
    } else {
      // On the main screen the drag goes from x = 400 to -400, elsewhere the other way. The
      // starting height is random, so that something in the way does not stop every try.
      const float side = App().MainScene() && App().MainScene()->IsMainScreenCurrent() ? 1 : -1;
      _game.Drag(Vec2{side * 400, SomePlace().y}, Vec2{side * -400, 0});
    }
    Pause();
  }
  return IsBoardInPlay();
}

void Monkey::TapSomeButton() {
  std::vector<Ref<Button>> buttons = WithinReach<Button>(_game);
  // It would spend the rest of its life in the tutorial.
  std::erase_if(buttons, [](Ref<Button> each) { return each->Node().Path().find("RemoveSave") != std::string::npos; });
  // Does nothing when no button is in reach.
  if (const Ref<Button> button = OneOf(buttons, _random)) _game.Tap(button);
}

// Mostly what a player would try: tapping an item twice, or dragging it onto one of its kind.
void Monkey::PlayOnSomeBoard() {
  std::vector<Ref<board::Item>> items = WithinReach<board::Item>(_game);
  const Ref<board::Item> item = OneOf(items, _random);
  if (!item) return TapSomeButton();

  const Vec2 from = Place(item).Position();
  // The item is taken out first, or it could be picked as its own partner.
  std::erase(items, item);
  // Drawn before the list is narrowed to the same kind, so it may be of any kind.
  const Ref<board::Item> other = OneOf(items, _random);
  std::erase_if(items, [&](Ref<board::Item> each) { return each->ItemSettings() != item->ItemSettings(); });
  if (const Ref<board::Item> twin = OneOf(items, _random)) return _game.Drag(from, Place(twin).Position());
  // Without a twin, one time in three the item is dragged onto another, if there is one; otherwise
  // it is tapped twice.
  other&& _random.Range(0, 3) == 0 ? _game.Drag(from, Place(other).Position()) : _game.DoubleTap(from);
}

Vec2 Monkey::SomePlace() {
  const float x = _random.Range(-530.f, 530.f);
  return {x, _random.Range(-1010.f, 1010.f)};
}

void Monkey::Pause() {
  _game.Step(_random.Range(1, 60));
  // Whatever the last action did, the next one finds a running game.
  if (_game.WantsToQuit()) _game.Relaunch();
}

}  // namespace support
