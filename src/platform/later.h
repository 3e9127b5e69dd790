#pragma once

#include "engine/core/callback.h"

namespace platform {

// Runs the action at the start of the next frame. The services answer this way, as real ones would, so that the game
// never comes to rely on an answer inside the call. What is still waiting when the run ends is dropped.
void Later(engine::Action action);

template <class... Args, class... Values>
void AnswerLater(engine::Callback<Args...> callback, Values... values) {
  Later(engine::Unowned([callback = std::move(callback), ... values = std::move(values)] { callback(values...); }));
}

}  // namespace platform
