#pragma once

#include <cstring>
#include <string_view>

#include "engine/core/codec.h"

namespace engine {

// A codec with its type erased.
struct FieldType {
  const std::type_info& type;
  void (*read)(const Value& from, void* to, ReadContext& context);
  Value (*write)(const void* from);
  void (*copy)(const void* from, void* to, Remap remap);
};

template <class T>
inline const FieldType kFieldType{
    typeid(T),
    [](const Value& from, void* to, ReadContext& context) { Codec<T>::Read(from, *static_cast<T*>(to), context); },
    [](const void* from) { return Codec<T>::Write(*static_cast<const T*>(from)); },
    [](const void* from, void* to, Remap remap) {
      Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    }};

// One field of one object.
struct BoundField {
  explicit operator bool() const { return address != nullptr; }

  // The field as a `T`, or null when it has another type.
  template <class T>
  T* As() const {
    return address && type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
  }

  const FieldType* type = nullptr;
  void* address = nullptr;
};

// The bound fields and callable operations of one class. In every call `self` is the address of an object of that
// class.
class FieldList {
 public:
  struct Field {
    // Has the content check confirm that the value names something: a "text" id, a "cue".
    Field& CheckedAs(std::string_view kind) {
      checkedAs = kind;
      return *this;
    }

    std::string_view name;
    const FieldType* type;
    // The offset in a pointer to a data member, which is what the ABI stores in one.
    std::ptrdiff_t offset;
    bool isRequired;
    std::string_view checkedAs;
  };

  // A missing key keeps the field's value. Throws DataError.
  void Read(const Value& from, void* self, ReadContext& context) const;
  Value Write(const void* self) const;
  void Copy(const void* from, void* to, Remap remap) const;
  BoundField Find(void* self, std::string_view name) const;

  bool HasOperation(std::string_view name) const;
  // False when there is no such operation.
  bool Invoke(void* self, std::string_view name, const std::string& argument) const;

 protected:
  using Operator = Delegate<void(void*, const std::string&)>;

  Field& AddField(std::string_view name, const FieldType& type, std::ptrdiff_t offset, bool isRequired);
  void AddOperation(std::string_view name, Operator run);

  const FieldList* _base = nullptr;
  void* (*_toBase)(void*) = nullptr;

 private:
  // Base class first.
  void ForEachField(const void* self, FunctionView<void(const Field&, void*)> visit) const;

  std::vector<Field> _fields;
  OrderedMap<std::string_view, Operator> _operations;
};

template <class T>
const FieldList& FieldsOf();

// What a class's `static void Describe(Fields<T>& fields)` fills in. The one list serves templates, settings, saved
// documents, cloning and animation clips. Names must be string literals.
template <class T>
class Fields : public FieldList {
 public:
  // Takes in the fields of a base class; they come first.
  template <class Parent>
  void Base() {
    static_assert(std::derived_from<T, Parent> && !std::same_as<T, Parent>);
    _base = &FieldsOf<Parent>();
    _toBase = [](void* self) -> void* { return static_cast<Parent*>(static_cast<T*>(self)); };
  }

  // An asset must give this field a value.
  template <class Member, class Owner>
  Field& Required(std::string_view name, Member Owner::*member) {
    return AddField(name, kFieldType<Member>, OffsetOf<Member>(member), true);
  }

  template <class Member, class Owner>
  Field& Optional(std::string_view name, Member Owner::*member) {
    return AddField(name, kFieldType<Member>, OffsetOf<Member>(member), false);
  }

  // Lets templates and clips call a method that takes nothing, or one text.
  template <class Method>
  void Operation(std::string_view name, Method method) {
    AddOperation(name, Unowned([method](void* self, [[maybe_unused]] const std::string& argument) {
                   if constexpr (std::is_invocable_v<Method, T*>) {
                     (static_cast<T*>(self)->*method)();
                   } else {
                     (static_cast<T*>(self)->*method)(argument);
                   }
                 }));
  }

 private:
  template <class Member>
  static std::ptrdiff_t OffsetOf(Member T::*member) {
    std::ptrdiff_t offset;
    static_assert(sizeof member == sizeof offset);
    std::memcpy(&offset, &member, sizeof offset);
    return offset;
  }
};

namespace detail {

template <class Owner>
Owner* DescribedBy(void (*)(Fields<Owner>&));

}  // namespace detail

template <class T>
concept Described = requires {
  detail::DescribedBy(&T::Describe);
};

// A class without a `Describe` of its own has the fields of its base.
template <class T>
const FieldList& FieldsOf() {
  static const Fields<T> fields = [] {
    Fields<T> list;
    if constexpr (Described<T>) {
      using Owner = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
      if constexpr (std::same_as<Owner, T>) {
        T::Describe(list);
      } else {
        list.template Base<Owner>();
      }
    }
    return list;
  }();
  return fields;
}

template <Described T>
struct Codec<T> {
  static void Read(const Value& from, T& to, ReadContext& context) { FieldsOf<T>().Read(from, &to, context); }
  static Value Write(const T& from) { return FieldsOf<T>().Write(&from); }
  static void Copy(const T& from, T& to, Remap remap) { FieldsOf<T>().Copy(&from, &to, remap); }
};

// Reads plain data leniently, as a document is read. Throws DataError.
template <class T>
void ReadValue(const Value& from, T& to) {
  ReadContext context;
  Codec<T>::Read(from, to, context);
}

template <class T>
Value ToValue(const T& from) {
  return Codec<T>::Write(from);
}

// Fills a document from its saved text. Gives false for an empty text; throws DataError for anything that is not a JSON
// object that fits, and may then have filled some fields.
template <Described T>
bool ReadDocument(std::string_view text, T& document) {
  if (text.empty()) return false;
  const Value root = Value::ParseJson(text);
  if (!root.IsRecord()) root.Fail("the document is not an object");
  ReadValue(root, document);
  return true;
}

template <Described T>
std::string WriteDocument(const T& document) {
  return ToValue(document).ToJson(true);
}

}  // namespace engine
