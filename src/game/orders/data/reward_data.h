#pragma once

#include "game/prelude.h"
#include "game/shell/helpers/record.h"

namespace game::orders {

// Something that an order gives besides its stars.
class RewardData {
 public:
  // The only kind there is. Its content is the record text of the item.
  static constexpr std::string_view kItem = "item";

  // A missing key leaves its field empty.
  static RewardData Deserialize(std::string_view text);
  shell::Record GetSerializeData() const;
  std::string Serialize() const;

  const std::string& GetTypeReward() const { return _typeReward; }
  void SetTypeReward(std::string_view typeReward) { _typeReward = typeReward; }
  const std::string& GetContent() const { return _content; }
  void SetContent(std::string content) { _content = std::move(content); }
  // A tag for the reward's view, such as the activity that added it. Not saved.
  const std::string& GetNote() const { return _note; }
  void SetNote(std::string_view note) { _note = note; }

 private:
  std::string _typeReward;
  std::string _content;
  std::string _note;
};

}  // namespace game::orders
