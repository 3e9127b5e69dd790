/*
 * Plays the controls laid over the castle: balance counters, groups that hide and return, pop-ups,
 * the progress bar, and side buttons for events and offers. A typical test changes the player's
 * profile or calls the interface directly, lets some frames pass, and reads what is visible by
 * object name and text. Several tests keep a reference to a control that is leaving: the interface
 * lets go of it at once, while the object lives on for a moment and then turns the reference
 * false.
 */
#include "game/castle/interface/event_buttons/balloon_adventure_button.h"
#include "game/castle/interface/event_buttons/offers_container.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/interface/rewards_panel.h"
#include "game/castle/interface/star_panel.h"
#include "game/castle/locations/locations_controller.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/screens/screens_controller.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/store/offers/offers.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

class CastleInterface : public support::GameTest {
 protected:
  // The callback writes to the fixture's counter, so a test can tell whether a completion came too
  // early, twice or not at all.
  Action Count() {
    return {&game, [this] { ++calls; }};
  }

  // It watches the scale frame by frame and returns at the first one below 1. A true result may
  // therefore use only part of the time, while a false one has used all of it.
  bool PlayButtonBlinksWithin(double seconds) {
    for (double time = 0; time < seconds; time += game.kFrame) {
      game.Step();
      if (game.Get("PlayButton")->LocalScale().x < 1) return true;
    }
    return false;
  }

  int calls = 0;
};

TEST_F(CastleInterface, CountersRunToTheBalancesAndStayInViewOnTheBoard) {
  Start({.crystals = 35, .stars = 142});
  EXPECT_EQ(game.TextOf("CrystalsPanel"), "35");
  Player().IncrementCountStar(1000, true);
  // After three frames the counter must be on its way, strictly between 142 and 1142. A counter
  // that jumps, or has not started, fails here.
  game.Step(3);
  EXPECT_THAT(std::stoi(game.TextOf("StarPanel")), testing::AllOf(testing::Gt(142), testing::Lt(1142)));

  game.Tap("PlayButton");
  game.Wait(1);
  EXPECT_EQ(App().MainScene()->ScreensController->CurrentScreen(), shell::ScreensController::kBoardScreen);
  EXPECT_EQ(game.TextOf("StarPanel"), "1142");
  EXPECT_TRUE(game.IsVisible("OptionsButton"));
  EXPECT_FALSE(game.IsVisible("PlayButton"));
  EXPECT_FALSE(game.IsVisible("CastleIcon"));
}

TEST_F(CastleInterface, GroupsCompleteOnceWhenTheLastOfThemIsBack) {
  Start();
  MainScreenInterface& hud = CastleHud();
  // The groups are already in view, so there is nothing to wait for: the returned time is 0 and
  // the action runs within the call.
  EXPECT_EQ(hud.ShowAllHud(true, 1, Count()), 0);
  EXPECT_EQ(calls, 1);

  const Vec2 home = hud.BottomHud()->WorldPosition();
  // The returned time is 0.4 longer than the argument. That fits the return below, which is asked
  // for with 0 and completes between 0.2 and 0.5 seconds.
  EXPECT_FLOAT_EQ(hud.HideLeftRightBottomHud(true, 0.5f), 0.9f);
  game.Wait(1);
  EXPECT_FALSE(hud.BottomHud()->IsActive());
  EXPECT_TRUE(game.IsVisible("StarPanel"));
  // A new canvas size makes the interface lay itself out again, which must not bring a hidden
  // group back.
  hud.OnChangeCanvasSize();
  EXPECT_FALSE(game.IsVisible("PlayButton"));

  hud.ShowAllHud(true, 0, Count());
  game.Wait(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(hud.IsBottomHupShowComplete());
  game.Wait(0.3);
  // Several groups return together, but the action must run once for all of them, and not before
  // the last has arrived.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(hud.IsBottomHupShowComplete());
  EXPECT_EQ(hud.BottomHud()->WorldPosition(), home);
}

TEST_F(CastleInterface, PlayButtonBlinksOnlyForANewcomerWithNothingToBuild) {
  Start({.level = 105});  // Before that, the tutorial's hand takes over.
  Player().ClearFlag("another_person_1");
  EXPECT_TRUE(PlayButtonBlinksWithin(3.5));

  // Enough stars to build something must silence the button even though the flag is still missing.
  Player().SetCountStar(1000, true);
  game.Wait(2);
  EXPECT_FALSE(PlayButtonBlinksWithin(3.5));

  // The stars go back to zero, so the flag alone now keeps the button still.
  Player().SetCountStar(0, true);
  Player().SetFlag("another_person_1");
  EXPECT_FALSE(PlayButtonBlinksWithin(3.5));
}

TEST_F(CastleInterface, StarPanelExplainsWhereStarsComeFrom) {
  // With this flag set the button does not blink of its own accord, so blinking below can come
  // only from the star panel's explanation.
  Start({.flags = {"another_person_1"}});
  for (const bool byButton : {true, false}) {
    game.Tap("StarPanel");
    // The two checks run one after the other: still for the first 1.5 seconds, blinking at some
    // moment in the next 1.5.
    EXPECT_FALSE(PlayButtonBlinksWithin(1.5));
    EXPECT_TRUE(PlayButtonBlinksWithin(1.5));
    EXPECT_TRUE(game.ShowsText("earn stars"));

    game.Tap(byButton ? "CloseButton" : "PlayButton");
    game.Wait(2);
    EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
    EXPECT_FALSE(PlayButtonBlinksWithin(3.5));
  }
}

TEST_F(CastleInterface, APaymentFliesAsOneToTenStars) {
  Start();
  const Ref<SceneObject> target = SceneObject::Create("Target", CastleHud().Node());
  // A star stands for ten of the price, rounded down and kept between 1 and 10: 57 gives 5, 109
  // gives 10, and 0 still gives 1.
  for (const auto& [price, stars] : {std::pair{0, 1}, {19, 1}, {57, 5}, {109, 10}, {1000, 10}}) {
    SCOPED_TRACE(price);
    calls = 0;
    const float time = CastleHud().StarPanel()->StartFlyStar(target, price, Count());
    // Each star adds a tenth of a second, so a price of 57 with its 5 stars takes 1.5 seconds.
    EXPECT_FLOAT_EQ(time, 1 + 0.1f * static_cast<float>(stars));
    EXPECT_EQ(target->ChildCount(), stars);
    // This stops 0.15 seconds short of the announced time, when the action must not have run yet.
    // The next wait goes well past it, and by then the stars must be gone too.
    game.Wait(time - 0.15);
    EXPECT_EQ(calls, 0);
    game.Wait(1.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target->ChildCount(), 0);
  }
}

TEST_F(CastleInterface, AGiftShowsItsContentsUntilAPressElsewhere) {
  Start();
  EXPECT_EQ(game.TextOf("Percent"), "0%");
  game.Tap("Gifts/GiftButton");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("LocationProgressPanel/Body"), "25");

  // A press on the pop-up itself must not count as a press elsewhere.
  game.Tap("LocationProgressPanel/Body");
  game.Wait(0.5);
  EXPECT_TRUE(game.Find<RewardsPanel>());

  // The press closes the first pop-up, and the click finds it still leaving.
  game.Tap("FinalGift/GiftButton");
  game.Wait(0.5);
  EXPECT_FALSE(game.Find<RewardsPanel>());

  game.Tap("FinalGift/GiftButton");
  game.Wait(0.5);
  EXPECT_LT(game.Get("LocationProgressPanel/Body")->WorldRect().max.x, 540);
}

TEST_F(CastleInterface, ABarWithoutObjectsBehindItIsEmpty) {
  Start({.level = 110});
  const Ref<SceneObject> bar = game.Get("LocationProgressPanel/Bar");
  const Ref<SceneObject> filling = bar->FindDescendant("Filling");
  const float length = bar->FindDescendant("Area")->Size().x;
  // The filling slides along the bar by its own length: 0 would be full, half a length to the left
  // is half full, and a whole length, as checked at the end, is empty.
  EXPECT_FLOAT_EQ(filling->LocalPosition().x, -length / 2);

  Locations().LoadLocation(17, false);
  // The failed load reports two errors. They are taken here so that the later check sees only what
  // the progress bar's update adds.
  EXPECT_EQ(game.TakeErrors().size(), 2u);
  CastleHud().LocationProgressPanel()->UpdateProgress(false);
  game.Wait(1);
  EXPECT_FALSE(game.TakeErrors().empty()) << "each question about the missing location is reported";
  EXPECT_EQ(game.TextOf("Percent"), "0%");
  EXPECT_FLOAT_EQ(filling->LocalPosition().x, -length);
}

TEST_F(CastleInterface, StickersAreCountedOnceTheBoardHasBeenSeen) {
  Start({.board = {{}}});
  // A hidden badge is read as an empty string, so one comparison covers both visibility and
  // number. The wait gives the badge time to follow the profile.
  const auto badge = [&] {
    game.Wait(0.5);
    return game.IsVisible("StickersButton/Badge") ? game.TextOf("StickersButton/Badge") : "";
  };
  Player().SetFlag("firstOpenGameScreen");
  CastleHud().OnEnableScreen();
  EXPECT_EQ(badge(), "");

  const std::string hash = support::ItemNamed("01_bakery/02_bakery_01")->GetHash();
  // The screen is not enabled again from here on, so the badge has to follow the profile by
  // itself, both up and down.
  Player().GetMainGameField().TryAddCreatedItem(hash);
  EXPECT_EQ(badge(), "1");
  Player().GetMainGameField().TakeSticker(hash);
  EXPECT_EQ(badge(), "");
}

TEST_F(CastleInterface, BalloonButtonLastsAsLongAsTheAdventure) {
  Start();
  side_events::BalloonAdventure& adventure = Player().BalloonAdventure();
  adventure.isAvailable = adventure.isGenerate = true;
  // This is 3 hours, 5 minutes and 30 seconds, and the label leaves the seconds out. Flags and
  // time are set before the event is raised, because its listeners read them then.
  adventure.time = 3 * 3600 + 330;
  adventure.OnChangeState.Raise();
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("LeftHud"), "3h 05m");

  const Ref<BalloonAdventureButton> button = CastleHud().BalloonAdventureButton();
  adventure.isGenerate = false;
  adventure.OnChangeState.Raise();
  // The interface forgets the button at once, but the button itself is still alive and needs a
  // moment to leave.
  EXPECT_FALSE(CastleHud().BalloonAdventureButton());
  EXPECT_TRUE(button);
  game.Wait(0.5);
  EXPECT_FALSE(button);
}

// The conversation after the move gives the castle its controls back, and those at its sides come with the castle.
TEST_F(CastleInterface, ALocationLoadedOnTheBoardKeepsTheBalloonButtonOnTheCastle) {
  game.MakeDeveloper();
  support::Prepare(game, {.level = 210});
  // The adventure is written into the saved profile before the launch, so it is already running
  // when the castle is built.
  game.PatchSaved("profile", R"({"balloonAdventure": {"isAvailable": true, "isGenerate": true, "time": 5000}})");
  game.Launch();
  // The adventure opens by itself, and takes taps once it has scrolled to the balloon.
  game.Wait(3);
  game.Tap("BalloonAdventure/CloseButton");
  game.Wait(1);
  game.Tap("PlayButton");
  game.Wait(1.5);
  ASSERT_EQ(App().MainScene()->ScreensController->CurrentScreen(), shell::ScreensController::kBoardScreen);
  game.Tap("OptionsButton");
  game.Tap(game.WaitFor("CheatButton"));
  game.Tap(game.WaitFor("Location/Field"));
  // The field may already hold a number, and the new one would be added to it, so it is emptied
  // first.
  for (int count = 0; count < 4; ++count) game.PressKey(Key::Backspace);
  game.Type("3");
  game.Tap("LoadLocationButton");
  support::SkipConversation(game);
  game.Wait(1);
  // The left group is active again while the board is in view, so the group's state alone cannot
  // explain why the button stays hidden.
  EXPECT_FALSE(game.IsVisible("BalloonAdventureButton"));
  EXPECT_TRUE(CastleHud().LeftHud()->IsActive());

  // Going to the castle and back shows that the button was only out of view, and that it leaves
  // again with the castle.
  for (const auto& [button, isOnCastle] : {std::pair{"CastleButton", true}, {"PlayButton", false}}) {
    game.Tap(button);
    game.Wait(1.5);
    EXPECT_EQ(game.IsVisible("BalloonAdventureButton"), isOnCastle) << button;
  }
}

TEST_F(CastleInterface, OfferButtonsStandOneBelowAnother) {
  Start();
  const auto offers = SideView::Create<OffersContainer>("OffersConatiner", CastleHud().RightHud());
  for (const char* name : {"energy_pack", "no_ads", "dig"}) {
    const auto offer = std::make_shared<store::OfferData>();
    offer->nameOffer = name;
    // 307.9 seconds are 5 minutes and 7.9 seconds, shown as "5m 07s", so the fraction is cut off
    // and not rounded up.
    offer->remainingTime = 307.9;
    offers->CreateOfferButton(offer);
  }
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("RightHud"), "5m 07s 5m 07s");
  // Three offers went in but there are two buttons, as no_ads gets none. The height must count the
  // buttons and not the offers.
  EXPECT_EQ(CastleHud().RightHud()->Size().y, 2 * offers->OfferButtons().at(0)->Node().Size().y);

  // None of them is among the player's offers.
  offers->UpdateOfferButtons();
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("RightHud"), "");
}

class CastleOffers : public CastleInterface {
 protected:
  // Takes the offers as JSON objects without the enclosing brackets. They are saved before the
  // launch, so the castle builds its side buttons from them as it starts.
  void Launch(const std::string& offers, bool withMergeActivity = false) {
    support::Prepare(game, {.level = withMergeActivity ? support::kMergeActivityLevel : 105});
    game.PatchSaved("profile", R"({"offers": {"offers": [)" + offers + "]}}");
    if (withMergeActivity) support::PrepareMergeActivity(game, "summerHarvest");
    game.Launch();
  }

  static Ref<OffersContainer> Offers() { return CastleHud().OffersContainer(); }
};

TEST_F(CastleOffers, AnOfferWithoutAButtonKeepsAnEmptyContainerBelowTheTreasury) {
  Launch(R"({"nameOffer": "no_ads", "remainingTime": -1, "unlimited": true})", true);
  ASSERT_TRUE(Offers());
  EXPECT_TRUE(Offers()->OfferButtons().empty());
  // The treasury comes after the offers, and the offers still end the group.
  const Ref<SceneObject> right = CastleHud().RightHud();
  ASSERT_TRUE(CastleHud().TreasuryContainer());
  // The last child is the lowest in the group, so a treasury simply added at the end would break
  // this order.
  EXPECT_EQ(&right->Child(right->ChildCount() - 1), &Offers()->Node());
  EXPECT_TRUE(game.IsVisible("TreasuryButton"));
}

TEST_F(CastleOffers, TheLastOfferTakesItsContainerAlongAndANewOneGetsAFreshContainer) {
  Launch(R"({"nameOffer": "energy_pack", "remainingTime": 600})");
  const Ref<OffersContainer> first = Offers();
  ASSERT_TRUE(first);
  EXPECT_TRUE(game.IsVisible("EnergyPackButton"));

  // With its last offer gone the container is dropped by the interface, yet the object is still
  // there 0.2 seconds later.
  Player().Offers().RemoveOffer(Player().Offers().offers.at(0));
  EXPECT_FALSE(Offers());
  game.Wait(0.2);
  EXPECT_TRUE(first);

  const auto offer = std::make_shared<store::OfferData>();
  offer->nameOffer = "energy_pack";
  offer->remainingTime = 600;
  Player().Offers().AddOffer(offer);
  // Any change of the profile brings the side buttons up to date.
  Player().SetFlag("any_flag");
  ASSERT_TRUE(Offers());
  // The old container is still leaving at this point. Putting the new button into it would make
  // the button vanish along with it.
  EXPECT_NE(Offers(), first);
  game.Wait(0.5);
  EXPECT_FALSE(first);
  ASSERT_EQ(Offers()->OfferButtons().size(), 1);
  // The button must hold the very object that was added, not a copy, or later changes to the offer
  // would not reach it.
  EXPECT_EQ(Offers()->OfferButtons().at(0)->OfferData(), offer);
  EXPECT_TRUE(game.IsVisible("EnergyPackButton"));
}

TEST_F(CastleInterface, AChestOpenedOnTheBoardLeavesTheCastleControlsInPlace) {
  Start();
  game.Tap("PlayButton");
  game.Wait(1.5);
  ASSERT_EQ(App().MainScene()->ScreensController->CurrentScreen(), shell::ScreensController::kBoardScreen);
  const auto chest = Dialogs().CreateDialog(ui::TypeDialog::ChestReward).As<hud::ChestRewardDialog>();
  chest->InitCastleJourneyReward({}, nullptr, false);
  chest->Show(0);
  game.Wait(4);
  // The castle is out of view, so the chest has no reason to hide its controls. If it did, they
  // could still be missing after the return below.
  EXPECT_TRUE(CastleHud().BottomHud()->IsActive());
  game.Tap("TapToGet");
  game.WaitUntil([&] { return !chest; }, 3);

  App().MainScene()->ScreensController->ChangeScreenById(shell::ScreensController::kCastleScreen, false, true);
  game.Wait(1.5);
  EXPECT_TRUE(game.IsVisible("PlayButton"));
  EXPECT_TRUE(CastleHud().BottomHud()->IsActive());
  EXPECT_TRUE(CastleHud().LeftHud()->IsActive());
}

}  // namespace
}  // namespace game::castle
