#pragma once

#include <array>

#include "game/events/merge_activities/crafts_fair.h"
#include "game/events/merge_activities/minstrel_festival.h"
#include "game/events/merge_activities/summer_harvest.h"
#include "game/profile/documents/activity_document.h"

namespace game::profile {
class User;
}

namespace game::events {

// Owns and saves the three merge activities, counts their time down and tells them of spent energy.
class MergeActivitiesController : public profile::ActivityDocument {
 public:
  static void Describe(Fields<MergeActivitiesController>& fields);
  static Ref<MergeActivitiesController> Instance();
  static std::unique_ptr<MergeActivitiesController> Load() { return LoadDocument<MergeActivitiesController>(); }

  MergeActivitiesController();

  std::shared_ptr<events::SummerHarvest> summerHarvest = std::make_shared<events::SummerHarvest>();
  std::shared_ptr<events::CraftsFair> craftsFair = std::make_shared<events::CraftsFair>();
  std::shared_ptr<events::MinstrelFestival> minstrelFestival = std::make_shared<events::MinstrelFestival>();

  // The seconds, and whether they passed before the load or out of focus.
  Event<double, bool, bool> OnUpdateTime;

  void Start() override;
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) override;

  events::SummerHarvest& SummerHarvest() const { return *summerHarvest; }
  events::CraftsFair& CraftsFair() const { return *craftsFair; }
  events::MinstrelFestival& MinstrelFestival() const { return *minstrelFestival; }
  std::array<Ref<MergeActivity>, 3> GetMergeActivities() const;
  // The activity that any of its five dialogs belongs to. Another kind is an assertion, and gives none.
  Ref<MergeActivity> GetMergeActivity(ui::TypeDialog type) const;

  // The one that is being played: not one that only waits for its end dialog.
  Ref<MergeActivity> GetActiveMergeActivity() const;
  Ref<MergeActivitiesSettings> GetActiveMergeActivitiesSettings() const;
  bool IsTreasuryEnable() const { return true; }

 private:
  void WhenWriting() override;
  void OnDecrementEnergy(int amount);

  Ref<profile::User> _subscribedProfile;
};

}  // namespace game::events
