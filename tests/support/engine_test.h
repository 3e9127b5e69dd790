#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/build_folders.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace support {

// Collects logged errors and assertions, and fails the test for those that it does not take.
class LogWatch : public engine::Object {
 public:
  LogWatch() {
    _previous = engine::SetLogSink({this, [this](engine::LogLevel level, std::string_view message) {
                                      if (level >= engine::LogLevel::Assertion) _errors.emplace_back(message);
                                    }});
  }
  ~LogWatch() override {
    engine::SetLogSink(_previous);
    for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
  }

  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  engine::LogSink _previous;
  std::vector<std::string> _errors;
};

// A bare engine with the real assets, and no game started.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // While the fixture's own fields, which handlers may use, are still there.
  void TearDown() override { runtime.Shutdown(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
  }
  void StepSeconds(double seconds) { Step(engine::CeilToInt(seconds / kFrame)); }

  // An instance of a template written in the test.
  engine::Ref<engine::SceneObject> Make(std::string markup, engine::Ref<engine::SceneObject> parent = nullptr) {
    const std::string path = "Test/Made" + std::to_string(++_madeCount);
    engine::Assets::AddFile(path + ".xml", std::move(markup));
    return engine::Assets::Instantiate(path, parent);
  }

  std::vector<std::string> TakeErrors() { return log.TakeErrors(); }

  LogWatch log;
  engine::Runtime runtime{engine::OptionsForThisBuild()};

 private:
  int _madeCount = 0;
};

}  // namespace support
