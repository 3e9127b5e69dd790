/*
 * Checks the settings of a journey, copies them into plain records and lays out random boards.
 * GenerateBoard runs Validate first and throws on the joined problems, so the prize snapshots may
 * dereference rewards and items without testing them again. It then sorts the cells into groups of
 * one kind, from which ArrangeCells draws by backtracking. All chance comes from the caller's
 * RandomValue by way of RandomIndex, so the same settings and numbers give the same board.
 */
#include "game/side_events/journey/board_activity_settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/class_registry.h"
#include "game/board/settings/item_settings.h"
#include "game/events/offers/offer_settings.h"

namespace game::side_events {
namespace {

using profile::RewardItemSettings;
using profile::RewardsSimpleSettings;
using profile::TypeReward;
using Cells = std::vector<BoardCell>;
using Problems = std::vector<std::string>;
using RandomValue = BoardActivitySettings::RandomValue;

// The index of the empty cells' group. The group exists even when it holds nothing, and the index
// also stands for the start cell as the previous group.
constexpr int kEmptyGroup = 0;

// 0 for the kinds that are no amount in the profile.
int AppearanceOf(TypeReward type) {
  return type == TypeReward::Crystals ? 1 : type == TypeReward::Energy ? 2 : type == TypeReward::Star ? 3 : 0;
}

BoardReward Snapshot(const RewardsSimpleSettings& reward) {
  return {.type = reward.GetTypeReward(), .count = reward.GetCount()};
}

BoardReward Snapshot(const RewardItemSettings& reward) {
  const Ref<board::ItemSettings> item = reward.GetItemSettings();
  return {TypeReward::Custom, 1, item->GetGroupName(), item->GetSettingName()};
}

void CheckSimple(Ref<RewardsSimpleSettings> reward, Problems& problems) {
  if (!reward || reward->GetCount() <= 0 || AppearanceOf(reward->GetTypeReward()) == 0) {
    problems.emplace_back("Simple rewards support crystals, energy and stars.");
  }
}

void CheckCustom(Ref<RewardItemSettings> reward, Problems& problems) {
  if (!reward || !reward->GetItemSettings()) problems.emplace_back("Custom reward requires an item.");
}

void CheckRoute(const BoardActivitySettings& settings, Problems& problems) {
  const int length = static_cast<int>(settings.route.size());
  const int64_t filled = settings.countKeys + std::ssize(settings.prizes);
  if (length < 3) problems.emplace_back("Route requires at least three cells.");
  for (const Vec2 point : settings.route) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) problems.emplace_back("Invalid route coordinates.");
  }
  if (settings.countKeys < 0 || filled > length - 1) {
    problems.emplace_back("Key and reward counts must fit the board excluding start.");
  }
  // Empty cells, start included, number length - filled, and on a closed loop each needs a filled
  // cell after it. With 24 cells, 12 filled ones pass (24 > 24 is false) and 11 fail (24 > 22).
  if (length > 2 * filled)
    problems.emplace_back("Not enough keys and rewards to separate empty cells including start.");
}

void CheckPrizes(const BoardActivitySettings& settings, Problems& problems) {
  for (const auto& prize : settings.prizes) {
    if (!prize) {
      problems.emplace_back("Missing prize.");
    } else if (const auto simple = prize->reward.As<RewardsSimpleSettings>()) {
      CheckSimple(simple, problems);
    } else if (const auto custom = prize->reward.As<RewardItemSettings>()) {
      CheckCustom(custom, problems);
    } else {
      problems.emplace_back("Prize requires one Simple or Custom reward.");
    }
  }
}

void CheckChests(const BoardActivitySettings& settings, Problems& problems) {
  int previous = 0;
  for (const auto& chest : settings.chests) {
    if (!chest) {
      problems.emplace_back("Missing chest.");
      continue;
    }
    // Starting from 0 makes the first threshold at least 1, and equal ones fail. A missing chest
    // leaves the value alone, so the next is compared with the last one present.
    if (chest->needCountKeys <= previous) problems.emplace_back("Required keys must increase.");
    previous = chest->needCountKeys;
    for (const auto& reward : chest->simple) CheckSimple(reward, problems);
    for (const auto& reward : chest->custom) CheckCustom(reward, problems);
  }
}

template <class T>
void Shuffle(std::vector<T>& list, RandomValue random) {
  // Fisher-Yates from the back: place i takes one of the i + 1 entries up to itself. Lists of
  // fewer than two draw no number.
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::swap(list[i], list[BoardActivitySettings::RandomIndex(random, i + 1)]);
  }
}

// A depth-first search that moves the remaining cells from their groups to the board, never twice in a row from one.
bool ArrangeCells(std::vector<Cells>& groups, Cells& cells, int previous, int remaining, RandomValue random) {
  // The last cell is a neighbour of the start, which is empty.
  if (remaining == 0) return previous != kEmptyGroup;

  std::vector<int> candidates;
  // Prunes hopeless branches before any move. With 5 slots left, a group that is not the previous
  // may hold 3 cells (slots 1, 3, 5), the previous one 2 (slots 2, 4), and empty cells 2, because
  // slot 5 touches the start.
  for (int i = 0; i < std::ssize(groups); ++i) {
    // Every other slot at most; the first is barred to the previous group, and the last to empty cells.
    if (2 * std::ssize(groups[i]) > remaining + (i != previous) - (i == kEmptyGroup)) return false;
    if (i != previous && !groups[i].empty()) candidates.push_back(i);
  }
  Shuffle(candidates, random);

  // Works both ways: taking back the last cell restores the group exactly, so the next candidate
  // starts from the same state.
  const auto moveLast = [](Cells& from, Cells& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
  };
  for (const int i : candidates) {
    moveLast(groups[i], cells);
    if (ArrangeCells(groups, cells, i, remaining - 1, random)) return true;
    moveLast(cells, groups[i]);
  }
  return false;
}

}  // namespace

void BoardPrizeSettings::Describe(Fields<BoardPrizeSettings>& fields) {
  fields.Optional("reward", &BoardPrizeSettings::reward);
}

// The id carries the index in prizes, so equal prizes still differ by id. The appearance stays 0
// for an item or a missing reward.
BoardCell BoardPrizeSettings::CreateSnapshot(int index) const {
  BoardCell cell{.id = fmt::format("prize_{}", index)};
  if (const auto simple = reward.As<RewardsSimpleSettings>()) cell.rewards.push_back(Snapshot(*simple));
  if (const auto custom = reward.As<RewardItemSettings>()) cell.rewards.push_back(Snapshot(*custom));
  if (!cell.rewards.empty()) cell.appearance = AppearanceOf(cell.rewards.front().type);
  return cell;
}

void BoardChestSettings::Describe(Fields<BoardChestSettings>& fields) {
  fields.Optional("needCountKeys", &BoardChestSettings::needCountKeys);
  fields.Optional("simple", &BoardChestSettings::simple);
  fields.Optional("custom", &BoardChestSettings::custom);
}

// Entries are dereferenced as they are, so the settings must have passed Validate.
BoardChest BoardChestSettings::CreateSnapshot(int index) const {
  BoardChest chest{.id = fmt::format("box_{}", index), .threshold = needCountKeys};
  for (const auto& reward : simple) chest.rewards.push_back(Snapshot(*reward));
  for (const auto& reward : custom) chest.rewards.push_back(Snapshot(*reward));
  return chest;
}

void BoardTaskMoves::Describe(Fields<BoardTaskMoves>& fields) {
  fields.Optional("difficulty", &BoardTaskMoves::difficulty);
  fields.Optional("count", &BoardTaskMoves::count);
}

REGISTER_CLASS(BoardActivitySettings);

// The route is not among the fields, so it keeps its built-in points unless code sets it.
void BoardActivitySettings::Describe(Fields<BoardActivitySettings>& fields) {
  fields.Optional("countKeys", &BoardActivitySettings::countKeys);
  fields.Optional("prizes", &BoardActivitySettings::prizes);
  fields.Optional("chests", &BoardActivitySettings::chests);
  fields.Optional("taskMoves", &BoardActivitySettings::taskMoves);
  fields.Optional("offer", &BoardActivitySettings::offer);
}

int BoardActivitySettings::GetCountMovesByDifficultyTask(int difficulty) const {
  for (const auto& moves : taskMoves) {
    if (moves && moves->difficulty == difficulty) return moves->count;
  }
  return 0;
}

Problems BoardActivitySettings::Validate(const std::vector<int>& difficulties) const {
  Problems problems;
  CheckRoute(*this, problems);
  CheckPrizes(*this, problems);
  CheckChests(*this, problems);

  std::set<int> covered;
  for (const auto& moves : taskMoves) {
    // The insertion comes before the count check, so a difficulty with a negative count is
    // reported as invalid but not also as missing.
    if (!moves || !covered.insert(moves->difficulty).second || moves->count < 0) {
      problems.emplace_back("Invalid task move mapping.");
    }
  }
  for (const int difficulty : difficulties) {
    if (!covered.contains(difficulty)) problems.push_back(fmt::format("Missing task difficulty {}", difficulty));
  }
  return problems;
}

Cells BoardActivitySettings::GenerateBoard(RandomValue random) const {
  const Problems problems = Validate();
  if (!problems.empty()) throw std::logic_error(fmt::format("{}", fmt::join(problems, "; ")));

  Cells pool(countKeys, BoardCell{.id = "key", .keys = 1});
  for (int i = 0; i < std::ssize(prizes); ++i) pool.push_back(prizes[i]->CreateSnapshot(i));
  Shuffle(pool, random);

  const int remaining = static_cast<int>(route.size()) - 1;
  // The subtraction is unsigned and relies on CheckRoute having limited the filled cells. A route
  // of 24 with 6 keys and 8 prizes leaves 23 - 14 = 9 empty cells.
  std::vector<Cells> groups{Cells(remaining - pool.size(), BoardCell{.id = "empty"})};
  for (const BoardCell& cell : pool) {
    // The search skips the empty cells' group, whose front may not exist. Later groups are created
    // together with a cell, so their front does.
    const auto alike = std::find_if(groups.begin() + 1, groups.end(),
                                    [&](const Cells& group) { return SamePrize(group.front(), cell); });
    (alike != groups.end() ? *alike : groups.emplace_back()).push_back(cell);
  }

  Cells cells{BoardCell{.id = "start"}};
  // The start counts as an empty cell, so none follows it directly. Counts that pass Validate can
  // still fail here: 13 keys on a route of 24 exceed the 12 that 23 slots can hold apart.
  if (!ArrangeCells(groups, cells, kEmptyGroup, remaining, random)) {
    throw std::logic_error("Cannot separate identical prizes with the configured board counts.");
  }
  return cells;
}

// Amounts don't matter: 10 crystals and 50 crystals are one kind, as are two key cells. Once empty
// and key cells are dealt with, both sides have a reward, so front() is valid.
bool BoardActivitySettings::SamePrize(const BoardCell& a, const BoardCell& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
  if (a.keys != 0 || b.keys != 0) return a.keys != 0 && b.keys != 0;
  const BoardReward& first = a.rewards.front();
  const BoardReward& second = b.rewards.front();
  if (first.type != second.type) return false;
  return first.type != TypeReward::Custom || (first.itemGroup == second.itemGroup && first.itemName == second.itemName);
}

int BoardActivitySettings::RandomIndex(RandomValue random, int count) {
  const double value = random();
  // Written as a negation so that NaN is refused too.
  if (!(value >= 0 && value <= 1)) throw std::out_of_range("random");
  // A value of exactly 1 would give count, one past the end: with count 4 the result is held at 3.
  // The count must be at least 1.
  return std::min(ToInt(value * count), count - 1);
}

}  // namespace game::side_events
