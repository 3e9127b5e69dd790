#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

// Lets assets name a component or settings class. Write it once, in the class's source file, inside its namespace.
#define REGISTER_CLASS(Class) REGISTER_CLASS_AS(Class, #Class)
// For two classes that share a name: REGISTER_CLASS_AS(RewardItem, "DailyTasksEnd.RewardItem").
#define REGISTER_CLASS_AS(Class, name) ENGINE_REGISTER_AT(Class, name, __LINE__)
#define ENGINE_REGISTER_AT(Class, name, line) ENGINE_REGISTER_NAMED(Class, name, line)
#define ENGINE_REGISTER_NAMED(Class, name, line) \
  [[maybe_unused]] static const bool kRegistered##line = ::engine::ClassInfo::Register<Class>(name)

namespace engine {

// A class that can be made by name.
struct ClassInfo {
  // Null when unknown.
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Find(const std::type_info& type);
  // Throws when the object's class is not registered.
  static const ClassInfo& Of(const Object& object);

  template <class T>
  static bool Register(std::string_view name) {
    return Add({name, typeid(T), []() -> Object* { return new T; }, FieldsOf<T>});
  }

  std::unique_ptr<Object> Create() const { return std::unique_ptr<Object>(create()); }
  // True also for the class itself.
  bool DerivesFrom(const ClassInfo& base) const;

  std::string_view name;
  const std::type_info& type;
  Object* (*create)();
  const FieldList& (*fields)();

 private:
  static bool Add(const ClassInfo& info);
};

// The field list's operations, for any object of a registered class.
void ReadFields(const Value& from, Object& to, ReadContext& context);
void CopyFields(const Object& from, Object& to, Remap remap);
BoundField FindField(Object& object, std::string_view name);
bool HasOperation(const Object& object, std::string_view name);
bool InvokeOperation(Object& object, std::string_view name, const std::string& argument);

// Turns the compiler's name for a type into the one in the source; leaves any other text as it is.
std::string ReadableTypeName(const char* name);

}  // namespace engine
