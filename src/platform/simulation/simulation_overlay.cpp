/*
 * Fills the notice's text, turns a click on either button into a yes or no, and closes the notice
 * by destroying its node.
 */
#include "platform/simulation/simulation_overlay.h"

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "platform/later.h"

namespace platform::simulation {

REGISTER_CLASS(SimulationOverlay);

void SimulationOverlay::Describe(engine::Fields<SimulationOverlay>& fields) {
  fields.Required("_acceptButton", &SimulationOverlay::_acceptButton);
  fields.Required("_declineButton", &SimulationOverlay::_declineButton);
  fields.Required("_detail", &SimulationOverlay::_detail);
}

void SimulationOverlay::Open(const std::string& detail, engine::Callback<bool> onAnswer) {
  engine::Scene::Current().KeepAcrossLoads(Node());
  engine::Input::HideFromPollingWhile(Node());
  _detail->SetText(detail);
  _onAnswer = std::move(onAnswer);
  _acceptButton->OnClick.Add({this, [this] { Answer(true); }});
  _declineButton->OnClick.Add({this, [this] { Answer(false); }});
}

void SimulationOverlay::Answer(bool accepted) {
  // The exchange empties `_onAnswer`, so the callback from `Open` is handed over at most once,
  // even if a second click arrives before the node is gone.
  AnswerLater(std::exchange(_onAnswer, {}), accepted);
  engine::Destroy(Node());
}

}  // namespace platform::simulation
