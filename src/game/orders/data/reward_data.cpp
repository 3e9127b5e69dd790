/*
 * Turns an order's reward into record text and back, with its kind and content under two fixed
 * keys.
 */
#include "game/orders/data/reward_data.h"

#include "game/shell/helpers/dictionary_extensions.h"

namespace game::orders {

namespace Records = shell::DictionaryExtensions;

// The results of the reads are ignored, so a text lacking either key still yields a reward,
// without a report from here.
RewardData RewardData::Deserialize(std::string_view text) {
  const shell::Record record = Records::Deserialize(text);
  RewardData reward;
  Records::TryGetStringValue(record, "typeReward", reward._typeReward);
  Records::TryGetStringValue(record, "content", reward._content);
  return reward;
}

// The keys must stay the same as in Deserialize, or saved rewards would come back empty.
shell::Record RewardData::GetSerializeData() const {
  return {{"typeReward", _typeReward}, {"content", _content}};
}

std::string RewardData::Serialize() const {
  return Records::Serialize(GetSerializeData());
}

}  // namespace game::orders
