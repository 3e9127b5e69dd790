#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace engine {

// Says whether an object is of the class that a field wants.
using ClassTest = bool (*)(const Object&);

template <class T>
bool IsOfClass(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

// What reading needs to know beyond the data. This base reads saved documents: lenient, and without references.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // Assets are read strictly: an unknown key or a missing required field is an error.
  virtual bool IsStrict() const { return false; }
  virtual Object* Resolve(const Value& reference, const std::type_info& type, ClassTest test);
  // Throws unless `name` is a known name of that kind.
  virtual void Check(std::string_view /*kind*/, const Value& /*name*/) {}
};

// While a subtree is cloned: gives the copy of an object inside it, and any other object unchanged.
using Remap = FunctionView<Object*(Object*)>;

// How one type is read, written and cloned. Specialise it to bind a type that has no `Describe`.
template <class T>
struct Codec;

// For types that hold no references.
template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to, Remap) { to = from; }
};

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type, which cannot stand in parentheses
#define ENGINE_PLAIN_CODEC(Type)                                 \
  template <>                                                    \
  struct Codec<Type> : PlainCodec<Type> {                        \
    static void Read(const Value& from, Type& to, ReadContext&); \
    static Value Write(const Type& from);                        \
  }
// NOLINTEND(bugprone-macro-parentheses)
ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(int);
ENGINE_PLAIN_CODEC(int64_t);
ENGINE_PLAIN_CODEC(float);
ENGINE_PLAIN_CODEC(double);
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Vec2);
ENGINE_PLAIN_CODEC(Vec3);
ENGINE_PLAIN_CODEC(Color);
ENGINE_PLAIN_CODEC(Value);
#undef ENGINE_PLAIN_CODEC

namespace detail {

int ReadEnum(const Value& from, const EnumTable& table);
// Walks a list; in an asset, also the words of a text.
void ForEachItem(const Value& from, ReadContext& context, FunctionView<void(const Value&)> visit);
const std::vector<Value>& MembersOf(const Value& from);

// The three operations on any map with text, number or enumeration keys.
template <class Map, class Key, class Mapped>
struct MapCodec {
  static void Read(const Value& from, Map& to, ReadContext& context) {
    to.clear();
    for (const Value& member : MembersOf(from)) {
      Key key{};
      Codec<Key>::Read(Value(member.Key()).SetWhere(member.Where()), key, context);
      Codec<Mapped>::Read(member, to[key], context);
    }
  }
  static Value Write(const Map& from) {
    Value record = Value::Record();
    for (const auto& [key, item] : from) record.Set(Codec<Key>::Write(key).AsText(), Codec<Mapped>::Write(item));
    return record;
  }
  static void Copy(const Map& from, Map& to, Remap remap) {
    to.clear();
    for (const auto& [key, item] : from) Codec<Mapped>::Copy(item, to[key], remap);
  }
};

}  // namespace detail

template <NamedEnum E>
struct Codec<E> : PlainCodec<E> {
  static void Read(const Value& from, E& to, ReadContext&) {
    to = static_cast<E>(detail::ReadEnum(from, EnumTable::Of<E>()));
  }
  static Value Write(E from) { return static_cast<int>(from); }
};

// A class with `static Ref<T> Find(std::string_view name)`, such as a sprite, is looked up by that; anything else is a
// part of the same template, another template or a settings asset.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& from, Ref<T>& to, ReadContext& context) {
    if (from.IsNull() || (from.IsText() && from.AsText().empty())) {
      to = nullptr;
    } else if constexpr (requires { to = T::Find(std::string_view()); }) {
      to = T::Find(from.AsText());
      if (!to) from.Fail("there is no \"" + from.AsText() + "\"");
    } else {
      to = static_cast<T*>(context.Resolve(from, typeid(T), IsOfClass<T>));
    }
  }
  static Value Write(const Ref<T>&) { return {}; }
  static void Copy(const Ref<T>& from, Ref<T>& to, Remap remap) {
    to = static_cast<T*>(remap(const_cast<std::remove_const_t<T>*>(from.Get())));
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& from, std::vector<T>& to, ReadContext& context) {
    to.clear();
    detail::ForEachItem(from, context, [&](const Value& source) {
      T item{};
      Codec<T>::Read(source, item, context);
      to.push_back(std::move(item));
    });
  }
  static Value Write(const std::vector<T>& from) {
    Value list = Value::List();
    for (const T& item : from) list.Append(Codec<T>::Write(item));
    return list;
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, Remap remap) {
    to.clear();
    for (const T& source : from) {
      T item{};
      Codec<T>::Copy(source, item, remap);
      to.push_back(std::move(item));
    }
  }
};

template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> : detail::MapCodec<OrderedMap<Key, Mapped>, Key, Mapped> {};

template <class Key, class Mapped, class Less>
struct Codec<std::map<Key, Mapped, Less>> : detail::MapCodec<std::map<Key, Mapped, Less>, Key, Mapped> {};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& from, std::optional<T>& to, ReadContext& context) {
    from.IsNull() ? to.reset() : Codec<T>::Read(from, to.emplace(), context);
  }
  static Value Write(const std::optional<T>& from) { return from ? Codec<T>::Write(*from) : Value(); }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, Remap remap) {
    from ? Codec<T>::Copy(*from, to.emplace(), remap) : to.reset();
  }
};

// A record that is shared by identity. Reading fills the one that is there, and `null` leaves it as it is, so a pointer
// that starts out set is never found empty. In a list, `null` gives an empty pointer.
template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
  static void Read(const Value& from, std::shared_ptr<T>& to, ReadContext& context) {
    if (from.IsNull()) return;
    if (!to) to = std::make_shared<T>();
    Codec<T>::Read(from, *to, context);
  }
  static Value Write(const std::shared_ptr<T>& from) { return from ? Codec<T>::Write(*from) : Value(); }
};

}  // namespace engine
