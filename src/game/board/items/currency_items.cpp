/*
 * Turns a tapped currency item into credit on the player's account and a flight of icons to the
 * matching counter. Each kind hands Consume two callbacks: one adds the amount, the other calls
 * FlyToCounter, which lifts the icons over an event board's dialog, takes their number from the
 * item's name and launches them. The refresh of the counter is handed to the flight, so until it
 * runs the account is ahead of what the counter shows.
 */
#include "game/board/items/currency_items.h"

#include <fmt/core.h>

#include "engine/core/class_registry.h"
#include "game/board/game_field.h"
#include "game/board/items/token_flight.h"
#include "game/board/settings/currency_settings.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

namespace {

constexpr int kMaxCountIcons = 5;
constexpr int kOrderAboveDialog = 500;

std::optional<ui::TypeDialog> DialogOfBoard(TypeField type) {
  switch (type) {
    case TypeField::Summer:
      return ui::TypeDialog::SummerHarvest;
    case TypeField::CraftsFair:
      return ui::TypeDialog::CraftsFair;
    case TypeField::MinstrelFestival:
      return ui::TypeDialog::MinstrelFestival;
    default:
      return std::nullopt;
  }
}

}  // namespace

REGISTER_CLASS(Crystal);
REGISTER_CLASS(Energy);
REGISTER_CLASS(Star);

void CurrencyItem::FlyToCounter(TokenFlight flight, std::string_view nameEnding, Action refreshCounter) {
  // Without a board the type is None, which has no dialog, so the target keeps the sorting it came
  // with. On an event board whose dialog has order 20, the target gets order 520. A dialog that is
  // not found is asserted, and the icons fly all the same.
  if (const auto type = DialogOfBoard(_gameField ? _gameField->GetTypeField() : TypeField::None)) {
    if (const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(*type)) {
      flight.target.layer = dialog->GetSortingLayer();
      flight.target.order = dialog->GetSortingOrder() + kOrderAboveDialog;
    } else {
      shell::Log::Assert();
    }
  }
  // Levels are written with two digits: an item named 03_crystal_01 matches at level 3 and sends
  // three icons. A name that matches no level up to five keeps the count that the flight came
  // with.
  for (int level = 1; level <= kMaxCountIcons; ++level) {
    if (GetName() == fmt::format("{:02}{}", level, nameEnding)) flight.count = level;
  }
  flight.Launch(Node().Parent(), refreshCounter);
}

bool Crystal::ExchangeForCrystals() {
  profile::User& user = Player();
  Consume([&] { user.IncrementCountCrystals(ItemSettings().As<CrystalSettings>()->GetCountCrystals(), false); },
          [&] {
            FlyToCounter(
                {.path = "Interface/CrystalFx", .target = Surroundings::CrystalCounter(), .arrivalScale = 0.8f},
                "_crystal_01", {user, [&user] { user.WasChangeCrystalsCount(true); }});
          });
  return true;
}

bool Energy::ExchangeForEnergy() {
  profile::User& user = Player();
  Consume([&] { user.AddEnergy(ItemSettings().As<EnergySettings>()->GetCountEnergy(), false); },
          [&] {
            FlyToCounter({.path = "Interface/EnergyFx", .target = Surroundings::EnergyCounter(), .arrivalScale = 0.7f},
                         "_energy_01", {user, [&user] { user.WasChangeEnergyCount(true); }});
          });
  return true;
}

void Star::OnDoubleClick() {
  profile::User& user = Player();
  const auto pay = [&] {
    // Read once, so that the account and the tournament get the same number.
    const int count = ItemSettings()->GetCountStar();
    user.IncrementCountStar(count, false);
    tournaments::TournamentsController::Instance()->OnCollectedStar(count);
  };
  Consume(pay, [&] {
    FlyToCounter({.path = "Interface/StarFx", .target = Surroundings::StarCounter(), .arrivalScale = 0.75f}, "_star_01",
                 {user, [&user] { user.WasChangeStarCount(true); }});
  });
}

}  // namespace game::board
