/*
 * Applies a class's field descriptions, each with a name, a type's functions and a byte offset, to
 * objects given as untyped addresses. A list may continue in that of a base class, and `_toBase`
 * turns the object's address into that of its base part first. Reading, writing and copying start
 * with the base, lookups by name with the derived class.
 */
#include "engine/core/fields.h"

namespace engine {

FieldList::Field& FieldList::AddField(std::string_view name, const FieldType& type, std::ptrdiff_t offset,
                                      bool isRequired) {
  return _fields.emplace_back(Field{name, &type, offset, isRequired, {}});
}

void FieldList::AddOperation(std::string_view name, Operator run) {
  _operations[name] = std::move(run);
}

void FieldList::ForEachField(const void* self, FunctionView<void(const Field&, void*)> visit) const {
  // `visit` gets a writable address even for a const object, so a caller such as `Write` must only
  // read through it.
  void* const object = const_cast<void*>(self);
  if (_base) _base->ForEachField(_toBase(object), visit);
  for (const Field& field : _fields) visit(field, static_cast<char*>(object) + field.offset);
}

void FieldList::Read(const Value& from, void* self, ReadContext& context) const {
  const std::vector<Value>& members = detail::MembersOf(from);
  if (context.IsStrict()) {
    for (const Value& member : members) {
      // Runs before any field is read, so an unknown key leaves the object untouched. Keys
      // starting with $ are exempt.
      if (!member.Key().starts_with('$') && !Find(self, member.Key())) member.Fail("there is no such field");
    }
  }
  ForEachField(self, [&](const Field& field, void* address) {
    const Value* const source = from.Find(field.name);
    // Null counts as absent: the field keeps its value, or fails if required in a strict context.
    if (source && !source->IsNull()) {
      field.type->read(*source, address, context);
      if (!field.checkedAs.empty()) context.Check(field.checkedAs, *source);
    } else if (field.isRequired && context.IsStrict()) {
      from.Fail(std::string(field.name) + " is required");
    }
  });
}

Value FieldList::Write(const void* self) const {
  Value record = Value::Record();
  ForEachField(self, [&](const Field& field, void* address) { record.Set(field.name, field.type->write(address)); });
  return record;
}

void FieldList::Copy(const void* from, void* to, Remap remap) const {
  // `ForEachField` walks one object, while here `from` and `to` each need their own base address.
  if (_base) _base->Copy(_toBase(const_cast<void*>(from)), _toBase(to), remap);
  for (const Field& field : _fields) {
    field.type->copy(static_cast<const char*>(from) + field.offset, static_cast<char*>(to) + field.offset, remap);
  }
}

BoundField FieldList::Find(void* self, std::string_view name) const {
  // A field here hides a base field of the same name, though `Read` fills both from the one key.
  for (const Field& field : _fields) {
    if (field.name == name) return {field.type, static_cast<char*>(self) + field.offset};
  }
  return _base ? _base->Find(_toBase(self), name) : BoundField{};
}

bool FieldList::HasOperation(std::string_view name) const {
  return _operations.contains(name) || (_base && _base->HasOperation(name));
}

bool FieldList::Invoke(void* self, std::string_view name, const std::string& argument) const {
  if (const Operator* run = _operations.Find(name)) {
    (*run)(self, argument);
    return true;
  }
  return _base && _base->Invoke(_toBase(self), name, argument);
}

}  // namespace engine
