#pragma once

#include "engine/core/codec.h"

namespace engine {

class SceneObject;

// Reads the fields of settings and templates: strictly, and following references to other assets.
class AssetReader : public ReadContext {
 public:
  using Checks = OrderedMap<std::string, Delegate<bool(const std::string&)>>;

  // `scope` is where "#name" references start from; settings have none.
  explicit AssetReader(Ref<SceneObject> scope = nullptr) : _scope(scope) {}

  bool IsStrict() const override { return true; }
  Object* Resolve(const Value& reference, const std::type_info& type, ClassTest test) override;
  void Check(std::string_view kind, const Value& name) override;

 private:
  Ref<SceneObject> _scope;
};

}  // namespace engine
