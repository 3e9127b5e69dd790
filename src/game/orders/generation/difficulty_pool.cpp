/*
 * Keeps a deck of difficulties as a plain list whose front is dealt next. Dealing only looks at
 * the front card, and a separate call takes a card out once it is used. An exhausted deck is
 * rebuilt from the location's weights, shuffled except the first time, spread out and then cleared
 * of long runs. CalculateDifficultyTask goes the other way and finds the difficulty that suits an
 * existing order.
 */
#include "game/orders/generation/difficulty_pool.h"

#include "game/orders/data/task_data.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::orders {

namespace {

constexpr std::string_view kShuffleFlag = "was_shuffle_difficulty_task";
constexpr int kMaxSameInRow = 2;
constexpr int kSwapsPerCard = 4;
constexpr int kRandomPartnerTries = 12;

// The lower one on a tie.
size_t FindNearest(const std::vector<int>& list, int value, size_t target) {
  // The loop ends only by finding the value, so the value must be in the list. AutoEvenSpreadPass
  // takes its values from the list itself.
  for (size_t distance = 0;; ++distance) {
    if (distance <= target && list[target - distance] == value) return target - distance;
    if (target + distance < list.size() && list[target + distance] == value) return target + distance;
  }
}

// Looks backwards only: in 1, 2, 2, 2 the run ending at index 3 starts at 1 and has length 3.
int RunEndingAt(const std::vector<int>& list, size_t end) {
  size_t start = end;
  while (start > 0 && list[start - 1] == list[end]) --start;
  return static_cast<int>(end - start) + 1;
}

std::optional<size_t> FindOtherValue(const std::vector<int>& list, int value) {
  for (int attempt = 0; attempt < kRandomPartnerTries; ++attempt) {
    const auto position = static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())));
    if (list[position] != value) return position;
  }
  // When the random tries miss a rare value, this scan still finds it. None therefore means that
  // all cards are equal.
  for (size_t position = 0; position < list.size(); ++position) {
    if (list[position] != value) return position;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> DifficultyPool::GetDifficultyTask(bool isHardTaskOpen) {
  std::vector<int>& cards = _probabilityPoolDifficultyTask;
  const auto discardUnwanted = [&] {
    if (!isHardTaskOpen) return;
    // Drops hard cards from the front only, up to the first easier one: 3, 4, 1, 3 becomes 1, 3. A
    // deck of nothing but hard cards is emptied, which leads to the refill below.
    cards.erase(cards.begin(),
                std::ranges::find_if(cards, [](int card) { return card < TasksSettings::MaxDifficultTask; }));
  };
  discardUnwanted();
  if (cards.empty()) {
    BuildProbabilityPoolTaskSettings(TasksSettings::Instance().GetCurrentDifficultyTasks());
    // The new deck may start with hard cards as well. It is not refilled a second time, so a
    // location with hard cards alone gives none here.
    discardUnwanted();
  }
  return cards.empty() ? std::nullopt : std::optional(cards.front());
}

// Until this is called, GetDifficultyTask keeps giving the same front card, unless an open hard
// order has it thrown away.
void DifficultyPool::RemoveDifficultyTaskSettings(int difficulty) {
  shell::ListExtensions::TryRemove(_probabilityPoolDifficultyTask, difficulty);
}

void DifficultyPool::BuildProbabilityPoolTaskSettings(const std::vector<DifficultyTaskSettings>& entries) {
  std::vector<int>& cards = _probabilityPoolDifficultyTask;
  cards.clear();
  for (const DifficultyTaskSettings& entry : entries) {
    shell::ListExtensions::AddRepeated(cards, entry.difficulty, entry.countInPool);
  }
  // Leaves before the flag is touched, so a failed build does not use up the profile's unshuffled
  // first deck.
  if (cards.empty()) return shell::Log::Assert();

  if (Player().IsHaveFlag(kShuffleFlag)) {
    shell::ListExtensions::Shuffle(cards);
  } else {
    Player().SetFlag(kShuffleFlag);
  }
  AutoEvenSpreadPass(cards);
  // Comes last because the swaps of the spreading pass can push other equal cards together.
  AntiStreakPass(cards, kMaxSameInRow);
}

void DifficultyPool::AutoEvenSpreadPass(std::vector<int>& list) {
  OrderedMap<int, int> counts;
  for (const int value : list) ++counts[value];
  // The commonest value is placed last, so its spacing is not disturbed by the others.
  std::ranges::stable_sort(counts, {}, &OrderedMap<int, int>::Entry::second);

  const int length = static_cast<int>(list.size());
  for (const auto& [value, count] : counts) {
    if (count < 2) continue;
    const float spacing = static_cast<float>(length) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      // Aims at the middle of each copy's share: 5 copies among 10 cards have a spacing of 2 and
      // go to 1, 3, 5, 7 and 9. The clamp matters when all cards are equal, since the last target
      // is then half a place short of the length and may round up to it.
      const auto target =
          static_cast<size_t>(std::clamp(RoundToInt(spacing * (static_cast<float>(i) + 0.5f)), 0, length - 1));
      std::swap(list[target], list[FindNearest(list, value, target)]);
    }
  }
}

void DifficultyPool::AntiStreakPass(std::vector<int>& list, int maxSameInRow) {
  if (list.size() < 3 || maxSameInRow <= 0) return;
  // A swap can start a new run elsewhere, and a deck dominated by one value cannot be mended at
  // all. The budget ends the loop in such cases: 5 cards allow 20 swaps.
  int budget = kSwapsPerCard * static_cast<int>(list.size());
  for (size_t i = 1; i < list.size() && budget > 0; ++i) {
    if (RunEndingAt(list, i) <= maxSameInRow) continue;
    --budget;
    if (const std::optional<size_t> partner = FindOtherValue(list, list[i])) {
      std::swap(list[i], list[*partner]);
      // With the loop's increment this goes back one place, so the swapped card is checked again.
      // The minimum keeps the unsigned index from wrapping below zero.
      i -= std::min<size_t>(i, 2);
    }
  }
}

int CalculateDifficultyTask(const TaskData& taskData, std::vector<DifficultyTaskSettings> entries) {
  if (entries.empty()) {
    shell::Log::Assert();
    return 0;
  }
  std::ranges::stable_sort(entries, {}, &DifficultyTaskSettings::difficulty);
  const auto distance = [stars = taskData.GetCountStar()](const DifficultyTaskSettings& entry) {
    return GetDistanceToDifficultyTaskRange(stars, entry);
  };
  for (const DifficultyTaskSettings& entry : entries) {
    const auto fits = [&](const auto& request) { return entry.IsItemCostInRange(request->GetCountStar()); };
    // A fit needs both the total and the cost of each request in range. The entries are sorted, so
    // the lowest fitting difficulty is met first.
    if (distance(entry) == 0 && std::ranges::all_of(taskData.GetSubTasks(), fits)) return entry.difficulty;
  }
  // Here the total alone counts, so an entry that failed on a single request can still win. On a
  // tie the lower difficulty comes first.
  return std::ranges::min_element(entries, {}, distance)->difficulty;
}

// For a range of 10 to 20, 7 stars are 3 away, 25 are 5 away and 15 give 0.
int GetDistanceToDifficultyTaskRange(int countStar, const DifficultyTaskSettings& entry) {
  return std::max({entry.minCountStar - countStar, countStar - entry.maxCountStar, 0});
}

}  // namespace game::orders
