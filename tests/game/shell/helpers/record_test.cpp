/*
 * Checks the flat text records used for saving: how they are written, read back and queried, and
 * how single values are parsed. Values are stored as text in a Record and as numbers in a
 * CountRecord. Bad input yields a fallback or an empty record, and the tests use TakeErrors to
 * tell which failures are also reported.
 */
#include <cmath>

#include "game/shell/helpers/dictionary_extensions.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

using namespace DictionaryExtensions;
using testing::ElementsAre;
using testing::SizeIs;

NAMED_ENUM(Kind, None, Chip, Spawner);

using RecordTest = support::EngineTest;

TEST_F(RecordTest, IsWrittenCompactlyInTheOrderOfFirstInsertion) {
  Record record;
  EXPECT_EQ(Serialize(record), "{}");
  AddOrOverwrite(record, "typeItem", Kind::Spawner);
  AddOrOverwrite(record, "inBox", false);
  // Overwriting changes the value but keeps the key in its first place, so typeItem is still
  // written first.
  AddOrOverwrite(record, "typeItem", Kind::Chip);
  AddOrOverwrite(record, "left", 0.1f);
  AddOrOverwrite(record, "name", "ёж");
  EXPECT_EQ(Serialize(record), R"({"typeItem":"Chip","inBox":"False","left":"0.1","name":"ёж"})");
  EXPECT_EQ(Serialize(CountRecord{{"b", 2}, {"a", -1}}), R"({"b":2,"a":-1})");
}

TEST_F(RecordTest, SurvivesAWriteAndARead) {
  const Record inner{{"z", "say \"hi\"\n"}, {"a", "\\"}};
  const Record outer{{"item", Serialize(inner)}};
  // The inner record travels as an escaped string inside the outer one, so its quotes and
  // backslashes must survive two rounds of escaping.
  EXPECT_EQ(Deserialize(Deserialize(Serialize(outer)).at("item")), inner);
  EXPECT_EQ(Deserialize<CountRecord>(R"({"b":2,"a":-1})"), (CountRecord{{"b", 2}, {"a", -1}}));

  // The comparison is exact: the text form must carry enough digits for a double, and infinity as
  // well.
  for (const double seconds : {604'799.983, 1e-7, 1e21, -2.5, HUGE_VAL}) {
    Record record;
    AddOrOverwrite(record, "left", seconds);
    EXPECT_EQ(GetDoubleValue(record, "left"), seconds);
  }
}

TEST_F(RecordTest, UnreadableTextGivesAnEmptyRecord) {
  EXPECT_TRUE(Deserialize("").empty());
  EXPECT_THAT(TakeErrors(), SizeIs(0));
  // The last text has a good first entry, but one nested object rejects the whole record.
  for (const char* text : {"not json", "[1]", R"({"a":"1","b":{}})"}) {
    EXPECT_TRUE(Deserialize(text).empty()) << text;
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << text;
  }
}

TEST_F(RecordTest, OnlyTheGetFormsReportABadValue) {
  const Record record{{"health", "12.0"}, {"lower", "spawner"}, {"number", "2"}, {"kind", "Spawner"}};
  std::string text;
  Kind kind{};
  // Keys are case-sensitive, and a failed try still writes the fallback to the output.
  EXPECT_FALSE(TryGetStringValue(record, "Health", text, "none"));
  EXPECT_EQ(text, "none");
  EXPECT_FALSE(TryGetEnumValue(record, "lower", kind, Kind::Chip));
  EXPECT_EQ(kind, Kind::Chip);
  EXPECT_EQ(GetEnumValue(record, "kind", Kind::None), Kind::Spawner);
  EXPECT_THAT(TakeErrors(), SizeIs(0));

  // A value that is present but unreadable is reported as not found too: "12.0" is no integer, and
  // "2" is no name of a Kind.
  EXPECT_EQ(GetIntValue(record, "health", 7), 7);
  EXPECT_EQ(GetEnumValue(record, "number", Kind::None), Kind::None);
  EXPECT_THAT(TakeErrors(), ElementsAre("not found health key", "not found number key"));
}

TEST(ValueTextTest, ReadsNumbersAndSwitches) {
  // Commas before the decimal point are skipped, so "1,5" is 15, but one after the point makes
  // "1.2,3" unreadable. Brackets or a trailing minus also mean a negative number.
  const std::pair<const char*, double> numbers[] = {{"0.25", 0.25}, {" 2.5 ", 2.5},        {"1e3", 1000},
                                                    {"1,5", 15},    {"(3)", -3},           {"3-", -3},
                                                    {"+.5", 0.5},   {"-£1,200.5", -1200.5}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(ValueText::ReadNumber(text), number) << text;
  for (const char* text : {"", "-", "--1", "1.2,3", "one", "nan"}) EXPECT_FALSE(ValueText::ReadNumber(text)) << text;

  EXPECT_EQ(ValueText::ReadInt(" +12 "), 12);
  EXPECT_EQ(ValueText::ReadInt("-1"), -1);
  // 2147483648 is one more than a 32-bit int can hold; group commas are refused here.
  for (const char* text : {"1,000", "2147483648", "+-1", ""}) EXPECT_FALSE(ValueText::ReadInt(text)) << text;

  EXPECT_EQ(ValueText::ReadBool(" TRUE "), true);
  EXPECT_EQ(ValueText::ReadBool("false"), false);
  EXPECT_EQ(ValueText::ReadBool("1"), std::nullopt);
}

}  // namespace
}  // namespace game::shell
