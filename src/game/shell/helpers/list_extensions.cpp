/*
 * Holds the random stream behind shuffling and the JSON conversion of lists, which is compiled
 * here for integers and texts only.
 */
#include "game/shell/helpers/list_extensions.h"

#include "engine/core/fields.h"
#include "engine/core/runtime.h"
#include "game/shell/log.h"

namespace game::shell::ListExtensions {
namespace {

// Follows from the run's seed, so that a seeded game shuffles the same way every time.
struct ShuffleStream {
  static constexpr uint64_t kSalt = 0x53687566666c6521;
  // Mixing in a nonzero salt gives this stream a seed different from the run's own, while equal
  // run seeds still give equal shuffles.
  RandomSource source{Runtime::Current().Options().seed ^ kSalt};
};

}  // namespace

RandomSource& Rng() {
  // Returned by reference so that each shuffle advances the shared stream; a copy would repeat the
  // same draws.
  return PerRun<ShuffleStream>().source;
}

template <class T>
std::string Serialize(const std::vector<T>& list) {
  return ToValue(list).ToJson();
}

template <class T>
std::vector<T> Deserialize(std::string_view text) {
  if (text.empty()) return {};
  try {
    std::vector<T> list;
    ReadValue(Value::ParseJson(text), list);
    return list;
  } catch (const DataError& error) {
    Log::Assert(error.what());
    return {};
  }
}

// Another element type needs its own pair of lines here, or its callers will not link.
template std::string Serialize(const std::vector<int>&);
template std::string Serialize(const std::vector<std::string>&);
template std::vector<int> Deserialize(std::string_view);
template std::vector<std::string> Deserialize(std::string_view);

}  // namespace game::shell::ListExtensions
