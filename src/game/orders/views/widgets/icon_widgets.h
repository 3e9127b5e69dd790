#pragma once

#include "game/orders/views/widgets/icon_widget.h"

namespace game::orders {

// The moves that an order earns in the dig.
class DigWidget : public IconWidget {
 public:
  static constexpr std::string_view kName = "DigWidget";

  static bool IsEarning();
  static int GetMoves(int difficulty);
  std::string_view GetNameWidget() const override { return kName; }

 private:
  int GetCount(int difficulty) const override { return GetMoves(difficulty); }
  bool Credit(int count) override;
  Ref<CollectingEventItem> GetTarget() const override;
};

// The moves that an order earns in the castle journey.
class CastleJourneyWidget : public IconWidget {
 public:
  static constexpr std::string_view kName = "CastleJourneyWidget";

  static bool IsEarning();
  static int GetMoves(int difficulty);
  std::string_view GetNameWidget() const override { return kName; }

 private:
  int GetCount(int difficulty) const override { return GetMoves(difficulty); }
  bool Credit(int count) override;
  Ref<CollectingEventItem> GetTarget() const override;
};

// The points that an order would earn in the new moon's pass. No order carries one at present.
class NewMoonWidget : public IconWidget {
 public:
  std::string_view GetNameWidget() const override { return "NewMoonWidget"; }

 private:
  int GetCount(int difficulty) const override;
  bool Credit(int count) override;
  Ref<CollectingEventItem> GetTarget() const override;
};

// The same for the fools' king.
class FoolsKingWidget : public IconWidget {
 public:
  std::string_view GetNameWidget() const override { return "FoolsKingWidget"; }

 private:
  int GetCount(int difficulty) const override;
  bool Credit(int count) override;
  Ref<CollectingEventItem> GetTarget() const override;
};

}  // namespace game::orders
