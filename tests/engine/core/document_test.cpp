/*
 * Checks how described structs become JSON and are read back, and how numbers convert at their
 * limits. Each struct lists its fields in Describe, and that order is the order in the text. Diary
 * takes in the fields of Stamped through Base and has defaults that differ from zero, so a lost
 * default shows.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.h"

namespace engine {
namespace {

NAMED_ENUM(Mood, Calm, Cross = 5, Glad);

struct Stamped {
  static void Describe(Fields<Stamped>& fields) { fields.Optional("timeStamp", &Stamped::timeStamp); }
  int64_t timeStamp = 0;
};

struct Diary : Object, Stamped {
  static void Describe(Fields<Diary>& fields) {
    fields.Base<Stamped>();
    fields.Optional("mood", &Diary::mood);
    fields.Optional("share", &Diary::share);
    fields.Optional("flags", &Diary::flags);
    fields.Optional("days", &Diary::days);
  }
  Mood mood = Mood::Calm;
  float share = 0.1f;
  OrderedMap<std::string, std::string> flags;
  std::vector<int> days{1};
};

TEST(Document, KeepsDeclaredOrderAndExactNumbers) {
  Diary diary;
  // This is 2^53 + 1, which a double cannot hold: passing through one would make it end in 992.
  diary.timeStamp = 9007199254740993;
  diary.mood = Mood::Glad;
  // The key z stands before a to show that entries keep their insertion order and are not sorted.
  diary.flags = {{"z", "\"ю\"\n"}, {"a", ""}};
  const std::string expected =
      R"({"timeStamp":9007199254740993,"mood":6,"share":0.1,"flags":{"z":"\"ю\"\n","a":""},"days":[1]})";
  EXPECT_EQ(ToValue(diary).ToJson(), expected);

  Diary loaded;
  ASSERT_TRUE(ReadDocument(WriteDocument(diary), loaded));
  EXPECT_EQ(ToValue(loaded).ToJson(), expected);
}

TEST(Document, KeepsDefaultsAndIgnoresUnknownKeys) {
  Diary diary;
  EXPECT_FALSE(ReadDocument("", diary));
  EXPECT_TRUE(ReadDocument(R"({"other": [1], "mood": 5})", diary));
  EXPECT_EQ(diary.mood, Mood::Cross);
  EXPECT_EQ(diary.days, std::vector{1});
}

TEST(Document, RefusesWhatDoesNotFit) {
  // The nesting sits under an unknown key, which is otherwise ignored. It must still end in a
  // DataError and not exhaust the stack.
  const std::string deep = "{\"other\":" + std::string(100000, '[');
  for (const char* text : {"null", "[]", "7", "{\"mood\":", R"({"days": {}})", R"({"days": [1e30]})",
                           R"({"share": "nan"})", R"({"flags": 3})", deep.c_str()}) {
    Diary diary;
    EXPECT_THROW(ReadDocument(text, diary), DataError) << std::string(text).substr(0, 30);
  }
}

TEST(Numbers, ConvertWithoutUndefinedCases) {
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt(INFINITY), INT32_MAX);
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(NormalizeAngle(-90), 270);
}

}  // namespace
}  // namespace engine
