/*
 * Maps names and C++ types to class records, so that data can create an object and reach its
 * fields without knowing its class. `Add` fills both maps from static initialisers; later the free
 * functions look up an object's dynamic type and hand its field list the address of the whole
 * object. Reading, copying or finding a field throws for an unregistered class, while the
 * operation functions answer false.
 */
#include "engine/core/class_registry.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  // `byType` points into this map, which works because an unordered_map does not move its elements
  // when it grows.
  std::unordered_map<std::string_view, ClassInfo> byName;
  std::unordered_map<std::type_index, const ClassInfo*> byType;
};

// Made on first use, as registrations in other source files may run before this file's own statics
// are set up.
Registry& Classes() {
  static Registry registry;
  return registry;
}

// Walks the type info of the C++ ABI, which has one form for a single plain base and another for
// several or virtual bases. A class without bases matches neither cast and ends in false.
bool Derives(const std::type_info& type, const std::type_info& base) {
  if (type == base) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return Derives(*single->__base_type, base);
  }
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  const abi::__base_class_type_info* bases = multiple ? multiple->__base_info : nullptr;
  for (unsigned i = 0; multiple && i < multiple->__base_count; ++i) {
    if (Derives(*bases[i].__base_type, base)) return true;
  }
  return false;
}

}  // namespace

bool ClassInfo::Add(const ClassInfo& info) {
  const auto [entry, isNew] = Classes().byName.emplace(info.name, info);
  if (!isNew) {
    // This runs before main, where nobody could catch an exception.
    std::fprintf(stderr, "two classes are registered as %s\n", std::string(info.name).c_str());
    std::abort();
  }
  Classes().byType.emplace(info.type, &entry->second);
  return true;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  const auto found = Classes().byName.find(name);
  return found != Classes().byName.end() ? &found->second : nullptr;
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
  const auto found = Classes().byType.find(type);
  return found != Classes().byType.end() ? found->second : nullptr;
}

const ClassInfo& ClassInfo::Of(const Object& object) {
  if (const ClassInfo* info = Find(typeid(object))) return *info;
  throw std::logic_error(ReadableTypeName(typeid(object).name()) + " lacks its REGISTER_CLASS");
}

bool ClassInfo::DerivesFrom(const ClassInfo& base) const {
  return Derives(type, base.type);
}

void ReadFields(const Value& from, Object& to, ReadContext& context) {
  // The cast gives the start of the most derived object, to which the field offsets are added;
  // `&to` itself may point further in.
  ClassInfo::Of(to).fields().Read(from, dynamic_cast<void*>(&to), context);
}

void CopyFields(const Object& from, Object& to, Remap remap) {
  // The list of `to` is applied to both addresses unchecked, so `from` must be of the same class.
  ClassInfo::Of(to).fields().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), remap);
}

BoundField FindField(Object& object, std::string_view name) {
  return ClassInfo::Of(object).fields().Find(dynamic_cast<void*>(&object), name);
}

bool HasOperation(const Object& object, std::string_view name) {
  const ClassInfo* info = ClassInfo::Find(typeid(object));
  return info && info->fields().HasOperation(name);
}

bool InvokeOperation(Object& object, std::string_view name, const std::string& argument) {
  const ClassInfo* info = ClassInfo::Find(typeid(object));
  return info && info->fields().Invoke(dynamic_cast<void*>(&object), name, argument);
}

std::string ReadableTypeName(const char* name) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                        std::free);
  return readable ? readable.get() : name;
}

}  // namespace engine
