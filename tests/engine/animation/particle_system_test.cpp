/*
 * Checks how many particles an emitter holds, where they are and how they are drawn, by stepping
 * frames of a sixtieth of a second and reading counts, mesh quads or pixels. Emitters come from
 * markup; unless `playOnEnable` is false they start as soon as they are made, before the first
 * step.
 */
#include "engine/animation/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "support/render_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public support::EngineTest {
 protected:
  Ref<ParticleSystem> Emitter(const std::string& fields, Ref<SceneObject> parent = nullptr) {
    return Make("<Object><ParticleSystem " + fields + "/></Object>", parent)->Get<ParticleSystem>();
  }
  static std::vector<Vec2> Centers(Ref<ParticleSystem> emitter) {
    std::vector<Vec2> centers;
    for (const Quad& quad : emitter->GetMesh().Quads()) {
      // Corners 0 and 2 are opposite, so their midpoint is the particle's centre even when the
      // quad is turned.
      centers.push_back((quad.corners[0].position + quad.corners[2].position) / 2);
    }
    return centers;
  }
};

TEST_F(ParticleSystemTest, ABurstIsOutAtOnceAndSurvivesAStop) {
  const auto emitter = Emitter("burst='5' rate='100' life='1'");
  // The burst is already out, so the stop only keeps the rate from adding more.
  emitter->Stop();
  Step(55);
  EXPECT_EQ(emitter->ParticleCount(), 5);
  Step(6);
  EXPECT_FALSE(emitter->RemainingLife());
  EXPECT_TRUE(Centers(emitter).empty());
}

TEST_F(ParticleSystemTest, AHugeBurstOrRateFillsTheEmitterToItsCapAndNoFurther) {
  const auto burst = Emitter("burst='2000000000' life='100'");
  // At 1e12 a second, one frame asks for about 1.7e10 particles, more than a 32-bit integer can
  // hold.
  const auto rate = Emitter("rate='1e12' life='100'");
  Step(2);
  EXPECT_EQ(burst->ParticleCount(), 500);
  EXPECT_EQ(rate->ParticleCount(), 500);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAfterTheDelayAndForOneRoundUnlessItLoops) {
  const auto once = Emitter("loop='false' delay='1' duration='2' rate='10' burst='3' life='100'");
  const auto looping = Emitter("duration='1' burst='3' life='100'");
  Step(55);
  EXPECT_EQ(once->ParticleCount(), 0);
  Step(155);
  // At 3.5 seconds emission has run from 1 to 3: the burst of 3 plus 2 * 10. The looping emitter
  // has begun rounds at 0, 1, 2 and 3 seconds: 4 * 3 = 12.
  EXPECT_NEAR(once->ParticleCount(), 23, 1);
  EXPECT_FALSE(once->IsEmitting());
  EXPECT_EQ(looping->ParticleCount(), 12);
  EXPECT_NEAR(Emitter("prewarm='true' rate='10' life='2'")->ParticleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, CappingShortensOnlyLongerLives) {
  const auto emitter = Emitter("loop='false' burst='1' life='2'");
  emitter->CapRemainingLife(5);
  EXPECT_FLOAT_EQ(emitter->RemainingLife().value(), 2);
  emitter->CapRemainingLife(0.5f);
  EXPECT_FLOAT_EQ(emitter->RemainingLife().value(), 0.5f);
  emitter->FastForward(0.51f);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AnEffectPlaysAndStopsAsOneAndClearsWhenSwitchedOff) {
  const auto parent = Emitter("playOnEnable='false'");
  const auto child = Emitter("playOnEnable='false' burst='2'", parent->Node());
  EXPECT_EQ(child->ParticleCount(), 0);
  parent->Play();
  // A second `Play` on a running effect must not burst again.
  parent->Play();
  EXPECT_EQ(child->ParticleCount(), 2);
  parent->Stop();
  EXPECT_FALSE(child->IsEmitting());
  parent->Node().SetActive(false);
  EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ATrailIsSpacedAlongTheWayButNotAlongThePlacement) {
  const auto trail = Emitter("worldSpace='true' ratePerDistance='1'");
  // The first position counts as placement and leaves no trail. The later move of 250 gives
  // particles after 100 and 200, so the rate is per 100 units.
  trail->Node().SetWorldPosition({-500, 0});
  Step();
  trail->Node().SetWorldPosition({-250, 0});
  Step();
  const std::vector<Vec2> centers = Centers(trail);
  ASSERT_EQ(centers.size(), 2u);
  EXPECT_NEAR(centers[0].x, -400, 0.01);
  EXPECT_NEAR(centers[1].x, -300, 0.01);
}

TEST_F(ParticleSystemTest, EmitsFromTheSilhouetteOfASpriteOverItsParent) {
  const auto emitter =
      Emitter("playOnEnable='false' shape='Parent' burst='200'", Make("<Object size='400 400' pivot='0 0'/>"));
  emitter->SetShapeSprite(Sprite::Find("pt_streak"));  // tapers to a point at the bottom
  emitter->Play();
  for (const Vec2 center : Centers(emitter)) {
    const Vec2 at = emitter->Node().ToWorld(center);
    EXPECT_TRUE((Rect{kZero, {400, 400}}.Contains(at)));
    // Below 100 only x from 120 to 280 is accepted; spread evenly over the whole square, about 30
    // of the 200 would fall outside.
    EXPECT_TRUE(at.y > 100 || std::abs(at.x - 200) < 80);
  }
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
  RandomSource untouched = Random::Source();
  Emitter("rate='100' speed='0 100'");
  Step(10);
  EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

using ParticleRenderTest = support::RenderTest;

TEST_F(ParticleRenderTest, DrawsMovedAndTintedParticlesInTheirOwnOrder) {
  const Ref<SceneObject> scene = Make(R"(<Object><Canvas order="5"/>
    <Object name="Fx" pos="-100 0">
      <ParticleSystem burst="1" duration="9" life="9" size="60" colors="#ff0000" direction="0" spread="0" speed="200"/>
    </Object>
    <Object pos="100 100" size="200 200"><Image color="#0000ff"/></Object></Object>)");
  Step(60);
  Shoot();
  // In one second the particle moves 200 to the right, to x 100, reaching 30 above and below 0.
  // The blue image covers y from 0 up, so at -15 the particle is alone and at 15 the two overlap.
  EXPECT_TRUE(Shows({100, -15}, "#ff0000"));
  EXPECT_TRUE(Shows({100, 15}, "#0000ff"));
  EXPECT_FALSE(Shows({-100, 0}, "#ff0000"));

  scene->GetInChildren<ParticleSystem>()->SetLayerAndOrder(SortingOrder::kDefaultLayer, 6);
  Shoot();
  EXPECT_TRUE(Shows({100, 15}, "#ff0000"));
}

}  // namespace
}  // namespace engine
