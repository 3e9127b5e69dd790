#pragma once

#include "game/side_events/dig/armor_activity.h"

namespace game::side_events {

// The one hunt for armour that the game has, with its ties to the scheduler, the store and analytics.
class Dig : public ArmorActivity {
 public:
  static void Describe(Fields<Dig>& fields);

  TypeEvent GetTypeEvent() const override { return TypeEvent::Dig; }
  bool IsAvailable() const override;
  void TryDisable() override;
  Ref<ArmorSettings> GetArmorSettings() const override;

 private:
  void OnGenerate() override;
  void OnFinished() override;
  void Assert(std::string_view message) const override;
};

}  // namespace game::side_events
