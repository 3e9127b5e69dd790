/*
 * Checks how pointer input becomes events on scene objects, from the graphic that is hit up to the
 * component that handles it. Probes append a word for each call they get, so one string shows both
 * which events came and in what order. Tests drive the pointer through the fixture's helpers, or
 * call Input directly where the frame boundary or the pointer's source matters. They also cover
 * selection, controls wired in markup, and objects destroyed in the middle of a press or click.
 */
#include "engine/input/input.h"

#include "engine/core/class_registry.h"
#include "engine/input/handlers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "support/pointer_test.h"

namespace engine {
namespace {

struct PressProbe : Component, PointerPressHandler, PointerClickHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  std::string heard;
};

struct DragProbe : Component, PointerDragHandler {
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }
  std::string heard;
};

struct CallProbe : Component {
  // Markup can call Say by name only because it is described here as an operation.
  static void Describe(Fields<CallProbe>& fields) { fields.Operation("Say", &CallProbe::Say); }
  void Say(const std::string& text) { heard += text; }
  std::string heard;
};
REGISTER_CLASS_AS(CallProbe, "InputTest.CallProbe");

class InputTest : public support::PointerTest {
 protected:
  // Item has no graphic of its own, so its events must rise from Picture, which reaches 100 units
  // from the centre. Glow lies over it and reaches 200, but takes no raycasts. At (150, 150) the
  // pointer is therefore inside Glow yet hits only the panel's transparent image.
  const Ref<SceneObject> panel = Make(R"(
    <Object name="Panel" size="800 800">
      <Canvas/>
      <Image color="#00000000" raycast="true"/>
      <Object name="Item">
        <Object name="Picture" size="200 200"><Image raycast="true"/></Object>
        <Object name="Glow" size="400 400"><Image/></Object>
      </Object>
      <Object name="Button" pos="0 300" size="100 100"><Image raycast="true"/><Button/></Object>
    </Object>)");
  const Ref<PressProbe> item = panel->FindChild("Item")->Add<PressProbe>();
  const Ref<Button> button = panel->GetInChildren<Button>();
  const Vec2 buttonPlace{0, 300};
};

TEST_F(InputTest, EventsRiseFromTheHitGraphicAndTheReleaseFindsThePressedObject) {
  Tap({50, 50});
  EXPECT_EQ(std::exchange(item->heard, ""), "down up click ");

  PressAt({50, 50});
  // Now over the panel, outside Picture: the release still goes to the pressed item, but makes no
  // click.
  MoveTo({150, 150});
  Release();
  EXPECT_EQ(std::exchange(item->heard, ""), "down up ");

  Tap({150, 150});
  // Scaled to nothing, the item can no longer be hit even at its centre.
  item->Node().SetLocalScale(0);
  Tap({0, 0});
  EXPECT_EQ(item->heard, "");
}

TEST_F(InputTest, ADragOfAnOuterObjectTakesThePressAwayButAShakyTapDoesNot) {
  const Ref<DragProbe> outer = panel->Add<DragProbe>();
  PressAt({0, 0});
  MoveTo({5, 5});
  Release();
  EXPECT_EQ(std::exchange(item->heard, ""), "down up click ");
  EXPECT_EQ(outer->heard, "");

  PressAt({0, 0});
  // Two steps give the outer probe one begin and two drags. The item gets its up as soon as the
  // drag begins, so the later release adds neither a second up nor a click.
  Slide({30, 0}, 2);
  EXPECT_EQ(item->heard, "down up ");
  Release();
  EXPECT_EQ(item->heard, "down up ");
  EXPECT_EQ(outer->heard, "begin drag drag end ");
}

TEST_F(InputTest, PollingSeesBothHalvesOfAClickThatFellBetweenTwoFrames) {
  Input::MovePointer({10, 20});
  Input::PressPointer();
  Input::MovePointer({30, 20});
  Input::ReleasePointer();
  // Press and release are spread over two frames so that polling misses neither. The first frame
  // reports the place of the press, (10 + 540, 20 + 1024), and not the later move to x = 30.
  Step();
  EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld() && !Input::WasPointerReleased());
  EXPECT_EQ(Input::PointerScreenPosition(), (Vec2{550, 1044}));
  Step();
  EXPECT_TRUE(!Input::WasPointerPressed() && !Input::IsPointerHeld() && Input::WasPointerReleased());
  EXPECT_EQ(Input::TouchCount(), 1);
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AButtonIsSelectedForItsListenersAndUntilAPressElsewhere) {
  int clicks = 0;
  button->OnClick.Add({button, [&] {
                         ++clicks;
                         // Selection comes before the listeners run, so a handler can already rely
                         // on it.
                         EXPECT_EQ(Input::SelectedObject(), &button->Node());
                       }});
  Tap(buttonPlace);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Input::SelectedObject());
  Tap({0, 0});
  EXPECT_FALSE(Input::SelectedObject());

  button->SetInteractable(false);
  Tap(buttonPlace);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Input::SelectedObject());
}

TEST_F(InputTest, ControlsThatAreWiredInTheirTemplateAnswerClicks) {
  // The form is centred at y = -600, below the panel, whose lower edge is at -400, so the taps
  // reach only the form.
  const Ref<SceneObject> form = Make(R"(
    <Object name="Form" pos="0 -600">
      <Canvas/>
      <InputTest.CallProbe/>
      <Object name="Hello" pos="-200 0" size="100 100">
        <Image raycast="true"/>
        <Button><onClick target="#Form" operation="Say" argument="hello"/></Button>
      </Object>
      <Object name="Box" size="100 100">
        <Image raycast="true"/>
        <Toggle checkmark="#Mark"/>
        <Object name="Mark"/>
      </Object>
    </Object>)");
  Tap({-200, -600});
  EXPECT_EQ(form->Get<CallProbe>()->heard, "hello");

  // The toggle starts off and so keeps its checkmark object inactive until the click.
  EXPECT_FALSE(form->FindDescendant("Mark")->IsActive());
  Tap({0, -600});
  EXPECT_TRUE(form->GetInChildren<Toggle>()->IsOn());
  EXPECT_TRUE(form->FindDescendant("Mark")->IsActive());
}

TEST_F(InputTest, AnObjectMayBeDestroyedInsideItsClickOrWhileItIsPressed) {
  PressAt({0, 0});
  DestroyImmediate(item->Node());
  MoveTo({40, 0});
  Release();

  panel->Add<DragProbe>();
  // The panel holds the button, so this destroys the button and its event while that event is
  // being raised. The next handler belongs to the button and must be skipped.
  button->OnClick.Add({panel, [&] { DestroyImmediate(panel); }});
  button->OnClick.Add({button, [] { ADD_FAILURE() << "called after its owner was destroyed"; }});
  Tap(buttonPlace);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(Input::SelectedObject());
}

TEST_F(InputTest, AVirtualPointerTakesOverFromTheMouseWithoutAClick) {
  PressAt({0, 0});
  Input::SetPointerSource(PointerSource::Virtual);
  Step();
  EXPECT_EQ(std::exchange(item->heard, ""), "down up ");

  Input::PressPointer(PointerSource::Virtual);
  // These two come from the mouse, which no longer counts: the virtual pointer stays held and
  // stays over the item, so its own release makes a click.
  MoveTo({390, 390});
  Release();
  EXPECT_TRUE(Input::IsPointerHeld());
  Input::ReleasePointer(PointerSource::Virtual);
  Step();
  EXPECT_EQ(item->heard, "down up click ");
}

}  // namespace
}  // namespace engine
