#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/scene.h"

namespace engine {

// The base of read-only data loaded from JSON. Loaded settings are cached for the run, shared, and compared by
// identity.
class Settings : public Object {
 public:
  // The last step of the resource path; empty for settings written in place without a `$name`.
  const std::string& AssetName() const { return _assetName; }

 protected:
  // Once the fields are bound. In a circle of references, other settings may still be loading. May throw DataError.
  virtual void WhenLoaded() {}

 private:
  friend class SettingsLoader;
  std::string _assetName;
};

// The asset store, by resource path. `T` says what is wanted: a `Settings` class, `SceneObject` for a template, or a
// component class for that component on a template's root. An asset that is missing or of another class gives a false
// Ref; a malformed one also logs an error with its file and line.
class Assets {
 public:
  template <class T>
  static Ref<T> Load(std::string_view path) {
    if constexpr (std::derived_from<T, Settings>) {
      return LoadSettings(path).As<T>();
    } else if constexpr (std::same_as<T, SceneObject>) {
      return LoadTemplate(path);
    } else {
      const Ref<SceneObject> root = LoadTemplate(path);
      return root ? root->Get<T>() : nullptr;
    }
  }

  // Everything of that class in the folder and below it, ordered by path.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> all;
    for (const std::string& path : std::derived_from<T, Settings> ? ListSettings(folder) : ListTemplates(folder)) {
      if (const Ref<T> asset = Load<T>(path)) all.push_back(asset);
    }
    return all;
  }

  // Answers in a later frame.
  template <class T>
  static void LoadAsync(std::string path, Callback<Ref<T>> onLoaded) {
    NextFrame(Unowned([path = std::move(path), onLoaded] { onLoaded(Load<T>(path)); }));
  }

  // An instance of the template at `path`, or a false Ref when there is none.
  template <class T = SceneObject>
  static Ref<T> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr) {
    const Ref<T> original = LoadToCopy<T>(path);
    if (!original) return nullptr;
    const Ref<T> copy = engine::Instantiate(original, parent);
    if constexpr (std::same_as<T, SceneObject>) {
      NoteCopy(path, copy);
    } else {
      NoteCopy(path, copy->Node());
    }
    return copy;
  }

  // A template to be copied at once and then let go: the store may release it once no copy of it is left (see
  // `UnloadUnused`), so keep only the copies.
  template <class T = SceneObject>
  static Ref<T> LoadToCopy(std::string_view path) {
    const Ref<SceneObject> root = LoadTemplate(path, false);
    if constexpr (std::same_as<T, SceneObject>) {
      return root;
    } else {
      return root ? root->Get<T>() : nullptr;
    }
  }

  // Lets go, at the end of the frame, of the templates that were only ever copied and of which no copy made through
  // `Instantiate` is left. What was handed out by `Load`, or is named by a field, stays for the run.
  static void UnloadUnused();

  // The file `path` + `ending`, as it stands.
  static std::optional<std::string> LoadText(std::string_view path, std::string_view ending = ".txt");

  // Resource paths in the folder and below it, in order. An empty folder name lists the whole store.
  static std::vector<std::string> ListSettings(std::string_view folder);
  static std::vector<std::string> ListTemplates(std::string_view folder);

  // Says which names are known for fields that are `CheckedAs(kind)`. Without a check, any name passes.
  static void SetCheck(const std::string& kind, Delegate<bool(const std::string&)> isKnown);

  // Adds a file, such as "Test/Panel.xml", that exists only for this run. Call it before its folder is first used.
  static void AddFile(std::string fileName, std::string text);

 private:
  static Ref<Settings> LoadSettings(std::string_view path);
  static Ref<SceneObject> LoadTemplate(std::string_view path, bool isHeld = true);
  static void NoteCopy(std::string_view path, Ref<SceneObject> copy);
  static void NextFrame(Action action);
};

}  // namespace engine
