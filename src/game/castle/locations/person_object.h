#pragma once

#include "game/castle/locations/location_object.h"

namespace game::castle {

class PersonObjectSettings;

// A conversation that is bought like a building. It has no picture of its own.
class PersonObject : public LocationObject {
 public:
  void Init(Ref<Location> location, Ref<castle::PersonObjectSettings> settings);
  void InitView(Ref<Location> location, Ref<castle::PersonObjectSettings> settings);

  Ref<castle::PersonObjectSettings> PersonObjectSettings() const { return _settings; }
  Ref<LocationObjectSettings> GetObjectSettings() const override;

 private:
  std::string MissingAnchorMessage() const override;
  void OnPurchase() override;
  void OnStarsArrived() override;
  void ShowPersonDialog(Action onHideComplete);
  void OnBuildComplete();
  void PlayNextActionAfterBuild() override;

  Ref<castle::PersonObjectSettings> _settings;
};

}  // namespace game::castle
