#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration that knows its names, so that assets can spell them and code can print them:
//
//   NAMED_ENUM(TypeReward, None, Crystals, Energy = 5);
//
// Values must be plain numbers. Inside a class use NAMED_MEMBER_ENUM.
#define NAMED_ENUM(Name, ...)                                    \
  enum class Name { __VA_ARGS__ };                               \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
    return #__VA_ARGS__;                                         \
  }                                                              \
  static_assert(true)

#define NAMED_MEMBER_ENUM(Name, ...)                   \
  enum class Name { __VA_ARGS__ };                     \
  friend constexpr const char* EnumDeclaration(Name) { \
    return #__VA_ARGS__;                               \
  }                                                    \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

// The names and values of one enumeration, in declared order.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return _entries; }
  // The number itself, for a value that has no name.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> _entries;
};

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace engine
