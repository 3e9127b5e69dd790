#pragma once

#include "game/events/type_activity.h"
#include "game/prelude.h"
#include "game/profile/country_code.h"
#include "platform/date_time.h"

namespace game::events {

class BattlePass;

// All that the rotation of the battle passes reads and does, so that it can be run against any calendar.
class LongActivityContext {
 public:
  virtual ~LongActivityContext() = default;

  virtual platform::DateTime Now() const = 0;
  virtual int Level() const = 0;
  virtual profile::Christianity Calendar() const = 0;
  virtual TypeActivity LastActivity() const = 0;
  virtual void SetLastActivity(TypeActivity type) = 0;
  virtual double Cooldown() const = 0;
  virtual bool HasActiveBattlePass() const = 0;
  virtual Ref<BattlePass> GetBattlePass(TypeActivity type) const = 0;
  virtual bool IsForcePending(TypeActivity type) const = 0;
  virtual void MarkForceStarted(TypeActivity type) = 0;
  virtual void Generate(TypeActivity type) = 0;
  virtual void SetCooldown(double seconds, TypeActivity reason) = 0;

  bool IsAvailable(TypeActivity type) const;
  bool IsInDateRange(TypeActivity type) const;
  // Throws std::invalid_argument for a kind that belongs to no holiday.
  platform::DateTime GetNextEventDate(TypeActivity type, platform::DateTime date) const;
};

}  // namespace game::events
