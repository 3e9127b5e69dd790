/*
 * Forwards the asset calls to the per-run stores that do the work: one loads settings, one builds
 * templates and tracks their copies, and one reads files and lists paths. Nothing is kept here, so
 * what is cached or added belongs to the current run.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_sources.h"
#include "engine/assets/settings_loader.h"
#include "engine/assets/template_builder.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// The action is taken by value, so that it lives in the coroutine's frame during the wait.
Routine RunNextFrame(Action action) {
  co_await Wait::NextFrame();
  action();
}

}  // namespace

Ref<Settings> Assets::LoadSettings(std::string_view path) {
  return PerRun<SettingsLoader>().Load(path);
}

Ref<SceneObject> Assets::LoadTemplate(std::string_view path, bool isHeld) {
  return PerRun<TemplateBuilder>().Load(path, isHeld);
}

void Assets::NoteCopy(std::string_view path, Ref<SceneObject> copy) {
  PerRun<TemplateBuilder>().NoteCopy(path, copy);
}

void Assets::UnloadUnused() {
  PerRun<TemplateBuilder>().ReleaseUnused();
}

std::optional<std::string> Assets::LoadText(std::string_view path, std::string_view ending) {
  // Read again on each call, since the store keeps parsed assets but not the text of files on
  // disk.
  return PerRun<AssetSources>().ReadFile(std::string(path).append(ending));
}

std::vector<std::string> Assets::ListSettings(std::string_view folder) {
  return PerRun<AssetSources>().List(AssetKind::Settings, folder);
}

std::vector<std::string> Assets::ListTemplates(std::string_view folder) {
  return PerRun<AssetSources>().List(AssetKind::Template, folder);
}

void Assets::SetCheck(const std::string& kind, Delegate<bool(const std::string&)> isKnown) {
  // A second check for the same kind replaces the first.
  PerRun<AssetReader::Checks>()[kind] = std::move(isKnown);
}

void Assets::AddFile(std::string fileName, std::string text) {
  PerRun<AssetSources>().AddFile(std::move(fileName), std::move(text));
}

void Assets::NextFrame(Action action) {
  StartRoutine(Scene::Current(), RunNextFrame(std::move(action)));
}

}  // namespace engine
