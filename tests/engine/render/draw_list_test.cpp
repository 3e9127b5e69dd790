/*
 * Checks which graphic a DrawList finds under a point, and what it leaves out or reports while
 * building. Build gathers the scene's graphics and HitTest then searches that list, so the list
 * must be built again after each change to the scene. Most cases lay one markup snippet over a
 * large backdrop and name the object that should answer.
 */
#include "engine/render/draw_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class DrawListTest : public support::EngineTest {
 protected:
  std::string HitAt(Vec2 point) {
    list.Build();
    const Ref<Graphic> hit = list.HitTest(point);
    return hit ? hit->Node().Name() : "";
  }

  DrawList list;
};

TEST_F(DrawListTest, WhatCoversThePointerIsHitUnlessItLetsItThrough) {
  const std::string cover = R"(<Object name="Cover" size="100 100"><Image raycast="true"/></Object>)";
  // The point (20, 20) is about 28 units from the centre: inside Cover, which reaches 50 to each
  // side even when turned, but outside the masks of size 10, which reach 5. Transparency does not
  // let the pointer through, while a group that blocks no raycasts and a RectMask also act on a
  // nested canvas with its own order.
  const std::pair<std::string, const char*> cases[] = {
      {"<Object>" + cover + "</Object>", "Cover"},
      {"<Object><CanvasGroup alpha='0'/>" + cover + "</Object>", "Cover"},
      {"<Object scale='-1 1' angle='30'>" + cover + "</Object>", "Cover"},
      {"<Object><Canvas order='-1'/>" + cover + "</Object>", "Back"},
      {"<Object scale='0'>" + cover + "</Object>", "Back"},
      {"<Object active='false'>" + cover + "</Object>", "Back"},
      {"<Object size='100 100'><Image/></Object>", "Back"},
      {"<Object><CanvasGroup blocksRaycasts='false'/><Object><Canvas order='1'/>" + cover + "</Object></Object>",
       "Back"},
      {"<Object><CanvasGroup blocksRaycasts='false'/><Object><CanvasGroup ignoreParentGroups='true'/>" + cover +
           "</Object></Object>",
       "Cover"},
      {"<Object size='10 10'><RectMask/><Object><Canvas order='1'/>" + cover + "</Object></Object>", "Back"},
      {"<Object size='10 10'><Image/><Mask/>" + cover + "</Object>", "Back"},
      {"<Object size='10 10'><RectMask/><Object tag='IgnoreMask'>" + cover + "</Object></Object>", "Cover"},
  };
  const auto root = Make(R"(<Object><Object name="Back" size="500 500"><Image raycast="true"/></Object></Object>)");
  for (const auto& [markup, expected] : cases) {
    const auto object = Make(markup, root);
    EXPECT_EQ(HitAt({20, 20}), expected) << markup;
    // Each cover must go before the next case, or it would still lie over Back.
    DestroyImmediate(object);
  }
  // Back is 500 wide and ends at x = 250.
  EXPECT_EQ(HitAt({300, 0}), "");
}

TEST_F(DrawListTest, ADisabledCanvasHidesEverythingBelow) {
  const auto root = Make(R"(<Object><Canvas/><Object><Canvas order="1"/><Image/></Object></Object>)");
  // The inner canvas stays enabled and has its own order, yet its image must vanish with the outer
  // one.
  root->Get<Canvas>()->SetEnabled(false);
  list.Build();
  EXPECT_TRUE(list.Entries().empty());
}

TEST_F(DrawListTest, AnUnknownLayerIsReportedOnce) {
  Make("<Object><Canvas/><Image/></Object>")->Get<Canvas>()->SetLayer("Nowhere");
  list.Build();
  list.Build();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace engine
