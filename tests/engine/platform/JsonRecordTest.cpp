/*
 * Checks how records turn into JSON text and back through engine::toJson, fromJson and toJsonOver.
 * Each sample record lists its keys and fields in visitFields, and that one list serves both
 * directions. fromJson writes into a record that already has values, so several tests first set
 * values unlike the defaults, then look at what was overwritten, what stayed, and what the
 * returned RecordReading names. The records have no equality operator, so whole records are
 * compared through the text toJson gives for them.
 */
#include "engine/platform/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>


namespace {

// Stored as its number, not its position or name: Gold is the third enumerator but is written as
// 3, because 2 is skipped.
enum class Medal : std::int32_t { None = 0, Bronze = 1, Gold = 3 };

struct BestRecord {
  int Score = 0;
  float Distance = 0;

  // The strings are the JSON keys and the order of the calls is the order of writing. Fields are
  // handed over as they are, not as copies, so that reading can assign to them.
  template <class Visitor>
  void visitFields(Visitor& v) {
    v("Score", Score);
    v("Distance", Distance);
  }
};

// Numbers that name their valid range.
struct CountsRecord {
  int Launches = 0;
  double Seconds = 0;
  std::int8_t Lives = 3;

  template <class Visitor>
  void visitFields(Visitor& v) {
    // Only the lower end is given; the upper end is that of the type, so 3000000000 is read as
    // 2147483647.
    v("Launches", Launches, engine::atLeast(0));
    v("Seconds", Seconds, engine::atLeast(0.0));
    // Both ends belong to the range: 9 is taken as it is, while 0 becomes 1 and 300 becomes 9.
    v("Lives", Lives, engine::FieldRange<std::int8_t>{1, 9});
  }
};

// Territory starts as a word rather than empty, so a list element that lacks the key can be told
// from one that stored an empty string.
struct RunRecord {
  std::string Territory = "start";
  int Stars = 0;

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("Territory", Territory);
    v("Stars", Stars);
  }
};

// Fields on purpose out of alphabetical order, so that order of declaration shows.
struct SaveRecord {
  int Version = 3;
  bool bMuted = false;
  std::string Name = "wolf";
  double PlayedSeconds = 0;
  Medal eMedal = Medal::None;
  // An eight-bit integer is still written as a number, not as a character. Its ends, 0 and 255,
  // show in the tests of numbers too large for their type.
  std::uint8_t Level = 1;
  BestRecord Best;
  std::vector<int> LastScores;
  std::vector<RunRecord> Runs;

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("Version", Version);
    v("bMuted", bMuted);
    v("Name", Name);
    v("PlayedSeconds", PlayedSeconds);
    v("eMedal", eMedal);
    v("Level", Level);
    v("Best", Best);
    v("LastScores", LastScores);
    v("Runs", Runs);
  }
};

// The exact text of a SaveRecord with its defaults. A field added to SaveRecord, a changed default
// or a new order of visiting has to be repeated here, since the tests compare the whole string.
const std::string kDefaultSaveText =
    R"({"Version":3,"bMuted":false,"Name":"wolf","PlayedSeconds":0.0,"eMedal":0,"Level":1,)"
    R"("Best":{"Score":0,"Distance":0.0},"LastScores":[],"Runs":[]})";

// ---- Writing

TEST(JsonRecordWriting, fields_are_written_compact_in_the_order_the_record_names_them) {
  EXPECT_EQ(engine::toJson(SaveRecord{}), kDefaultSaveText);
}

TEST(JsonRecordWriting, every_kind_of_field_is_written_as_its_json_value) {
  SaveRecord save;
  save.bMuted = true;
  save.Name = "Ulfr \"the\" fast";
  save.PlayedSeconds = 12.5;
  save.eMedal = Medal::Gold;
  // The float is written with the fewest digits that bring it back, so 0.1f gives 0.1 and not the
  // longer digits it would have when widened to a double.
  save.Best = {120, 0.1f};
  save.LastScores = {3, -1};
  save.Runs = {{"ice", 4}, {"forest", 0}};
  EXPECT_EQ(engine::toJson(save),
            R"({"Version":3,"bMuted":true,"Name":"Ulfr \"the\" fast","PlayedSeconds":12.5,"eMedal":3,"Level":1,)"
            R"("Best":{"Score":120,"Distance":0.1},"LastScores":[3,-1],)"
            R"("Runs":[{"Territory":"ice","Stars":4},{"Territory":"forest","Stars":0}]})");
}

TEST(JsonRecordWriting, numbers_that_are_not_finite_are_written_as_null) {
  BestRecord best;
  // JSON has no spelling for infinity, so the key stays in the text with null as its value.
  best.Distance = std::numeric_limits<float>::infinity();
  EXPECT_EQ(engine::toJson(best), R"({"Score":0,"Distance":null})");
}

// ---- Reading

TEST(JsonRecordReading, present_keys_overwrite_absent_keys_keep_and_unknown_keys_are_left_out_and_named) {
  SaveRecord save;
  // Neither value is a default, so a field that was reset instead of left alone would show.
  save.Name = "kept";
  save.Best.Distance = 7.5f;

  const engine::RecordReading reading =
      engine::fromJson(R"({"Version":4,"Unknown":{"deep":[1]},"Best":{"Score":9,"Gone":true}})", save);

  ASSERT_TRUE(reading.bReadable);
  EXPECT_TRUE(reading.problems.empty());
  // An unknown key is named once, at its top: Unknown is listed but not the key inside it. A key
  // inside a known record carries the path to it, as in Best.Gone. Such keys are no problems, yet
  // they are enough to make tookEverything false.
  EXPECT_EQ(reading.unknownKeys, (std::vector<std::string>{"Best.Gone", "Unknown"}));
  EXPECT_FALSE(reading.tookEverything());
  EXPECT_EQ(save.Version, 4);
  EXPECT_EQ(save.Name, "kept");
  EXPECT_EQ(save.Best.Score, 9);
  EXPECT_EQ(save.Best.Distance, 7.5f) << "an absent field of a nested record keeps its value too";
}

TEST(JsonRecordReading, what_was_written_reads_back_the_same) {
  SaveRecord written;
  written.bMuted = true;
  written.Name = "\xc3\x9clfr";
  written.PlayedSeconds = 1.0 / 3.0;
  written.eMedal = Medal::Bronze;
  written.Level = 255;
  written.Best = {-12, 1e-7f};
  // The smallest int is spelt as a difference because 2147483648 on its own does not fit an int.
  written.LastScores = {0, 2147483647, -2147483647 - 1};
  written.Runs = {{"ice", 4}, {"", 0}};

  SaveRecord read;
  EXPECT_TRUE(engine::fromJson(engine::toJson(written), read).tookEverything());
  EXPECT_EQ(engine::toJson(read), engine::toJson(written));
  // Both texts above come from the same writer, so digits lost in writing could go unseen there;
  // these checks compare with the original values.
  EXPECT_EQ(read.PlayedSeconds, 1.0 / 3.0);
  EXPECT_EQ(read.eMedal, Medal::Bronze);
}

TEST(JsonRecordReading, floats_and_doubles_read_back_exactly) {
  // The values include the largest float and the smallest above zero, where a rounded digit would
  // give another number or none. The comparison is exact, with no tolerance.
  for (const float value : {0.1f, 1.0f / 3.0f, 7.038531e-26f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), -2.5e-38f}) {
    BestRecord best;
    best.Distance = value;
    BestRecord read;
    ASSERT_TRUE(engine::fromJson(engine::toJson(best), read).tookEverything());
    EXPECT_EQ(read.Distance, value) << engine::toJson(best);
  }
  for (const double value : {0.1, 1.0 / 3.0, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(), -1e-300}) {
    SaveRecord save;
    save.PlayedSeconds = value;
    SaveRecord read;
    ASSERT_TRUE(engine::fromJson(engine::toJson(save), read).tookEverything());
    EXPECT_EQ(read.PlayedSeconds, value) << engine::toJson(save);
  }
}

// JSON does not tell 42 from 42.0 as a number, so a floating field has to take both spellings.
TEST(JsonRecordReading, an_integer_is_a_number_for_a_floating_field) {
  SaveRecord save;
  ASSERT_TRUE(engine::fromJson(R"({"PlayedSeconds":42,"Best":{"Distance":-3}})", save).tookEverything());
  EXPECT_EQ(save.PlayedSeconds, 42.0);
  EXPECT_EQ(save.Best.Distance, -3.0f);
}

TEST(JsonRecordReading, an_enumeration_is_read_from_its_integer) {
  SaveRecord save;
  ASSERT_TRUE(engine::fromJson(R"({"eMedal":3})", save).tookEverything());
  EXPECT_EQ(save.eMedal, Medal::Gold);
}

TEST(JsonRecordReading, a_stored_list_replaces_the_whole_vector) {
  SaveRecord save;
  save.LastScores = {1, 2, 3};
  save.Runs = {{"ice", 4}, {"forest", 2}, {"desert", 1}};

  ASSERT_TRUE(engine::fromJson(R"({"LastScores":[9],"Runs":[{"Stars":5},{"Territory":"sea"}]})", save).tookEverything());

  EXPECT_EQ(save.LastScores, std::vector<int>{9});
  ASSERT_EQ(save.Runs.size(), 2u);
  // The first stored element was ice with 4 stars. Had it been reused, Territory would still be
  // ice, because the text gives only Stars.
  EXPECT_EQ(save.Runs[0].Territory, "start") << "an element starts from a fresh record";
  EXPECT_EQ(save.Runs[0].Stars, 5);
  EXPECT_EQ(save.Runs[1].Territory, "sea");
  EXPECT_EQ(save.Runs[1].Stars, 0);

  // An empty list is a value like others and clears the vector; only an absent key leaves it
  // alone.
  ASSERT_TRUE(engine::fromJson(R"({"LastScores":[]})", save).tookEverything());
  EXPECT_TRUE(save.LastScores.empty());
}

// Nothing is converted between kinds: 4.5 is not rounded for an int and 1 is not true for a bool.
// An enumeration is also stricter than an int about size: 3000000000 is left out for eMedal, while
// for Version it would be read as 2147483647.
TEST(JsonRecordReading, a_value_of_the_wrong_kind_leaves_its_field_as_it_was_and_is_named) {
  const struct {
    const char* text;
    const char* leftOut;
  } cases[] = {
      {R"({"Version":"4"})", "Version"},                     // a string for an int
      {R"({"Version":4.5})", "Version"},                     // a fraction for an int
      {R"({"Version":null})", "Version"},                    // nothing for an int
      {R"({"bMuted":1})", "bMuted"},                         // a number for a bool
      {R"({"bMuted":"false"})", "bMuted"},                   // a word for a bool
      {R"({"Name":["wolf"]})", "Name"},                      // a list for a string
      {R"({"PlayedSeconds":"12"})", "PlayedSeconds"},        // a string for a double
      {R"({"PlayedSeconds":[12]})", "PlayedSeconds"},        // a list for a double
      {R"({"eMedal":"Gold"})", "eMedal"},                    // a name for an enumeration
      {R"({"eMedal":3000000000})", "eMedal"},                // too large for an enumeration
      {R"({"Best":7})", "Best"},                             // a number for a record
      {R"({"LastScores":{"0":1}})", "LastScores"},           // an object for a vector
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SaveRecord save;
    // The lists start filled, so a vector that was cleared before its new value was found unfit
    // would change the text compared below.
    save.LastScores = {7};
    save.Runs = {{"ice", 4}};
    const std::string before = engine::toJson(save);

    const engine::RecordReading reading = engine::fromJson(c.text, save);

    EXPECT_TRUE(reading.bReadable) << "the text itself was a readable object";
    EXPECT_EQ(engine::toJson(save), before);
    EXPECT_EQ(reading.leftOut, std::vector<std::string>{c.leftOut});
    // The count is asserted first, because the next line reads problems[0].
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_NE(reading.problems[0].find(std::string("\"") + c.leftOut + "\""), std::string::npos) << reading.problems[0];
  }
}

// A list is taken as a whole or not at all, so positions in it never shift. The names run from the
// inside out: for [1,"two",3] first LastScores[1], then LastScores, with one problem line for
// each. The stored 7 stays, and the fitting 1 and 3 are not taken.
TEST(JsonRecordReading, a_list_with_one_element_that_does_not_fit_is_left_out_whole) {
  const struct {
    const char* text;
    std::vector<std::string> leftOut;
  } cases[] = {
      {R"({"LastScores":[1,"two",3]})", {"LastScores[1]", "LastScores"}},
      {R"({"Runs":[{"Stars":1},5]})", {"Runs[1]", "Runs"}},
      // One field of one element: the element cannot stand for what was stored.
      {R"({"Runs":[{"Territory":"ice","Stars":2},{"Territory":1,"Stars":2}]})", {"Runs[1].Territory", "Runs"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SaveRecord save;
    save.LastScores = {7};
    save.Runs = {{"forest", 4}};
    const std::string before = engine::toJson(save);

    const engine::RecordReading reading = engine::fromJson(c.text, save);

    EXPECT_EQ(engine::toJson(save), before);
    EXPECT_EQ(reading.leftOut, c.leftOut);
    EXPECT_EQ(reading.problems.size(), c.leftOut.size());
  }
}

// The unfit value comes first in the text, so this also shows that reading goes on after it.
TEST(JsonRecordReading, only_the_field_of_the_wrong_kind_keeps_its_value) {
  SaveRecord save;
  const engine::RecordReading reading = engine::fromJson(R"({"Version":"x","Name":"Ulfr","Level":7})", save);
  EXPECT_EQ(save.Version, 3);
  EXPECT_EQ(save.Name, "Ulfr");
  EXPECT_EQ(save.Level, 7);
  EXPECT_EQ(reading.leftOut, std::vector<std::string>{"Version"});
}

// The range is applied to the number as written, before it is narrowed. 18446744073709551615 would
// be -1 as a signed 64-bit number and end at 0; read properly it is above the range and ends at
// 2147483647. -3000000000 is below both the int and the range, and ends at 0.
TEST(JsonRecordReading, a_number_outside_its_range_is_read_as_the_nearest_end_and_named) {
  const struct {
    const char* text;
    const char* json;  // the record read back
  } cases[] = {
      {R"({"Launches":-4})", R"({"Launches":0,"Seconds":0.0,"Lives":3})"},
      {R"({"Launches":3000000000})", R"({"Launches":2147483647,"Seconds":0.0,"Lives":3})"},
      {R"({"Launches":-3000000000})", R"({"Launches":0,"Seconds":0.0,"Lives":3})"},
      {R"({"Launches":18446744073709551615})", R"({"Launches":2147483647,"Seconds":0.0,"Lives":3})"},
      {R"({"Seconds":-0.5})", R"({"Launches":0,"Seconds":0.0,"Lives":3})"},
      {R"({"Lives":0})", R"({"Launches":0,"Seconds":0.0,"Lives":1})"},
      {R"({"Lives":300})", R"({"Launches":0,"Seconds":0.0,"Lives":9})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CountsRecord counts;
    const engine::RecordReading reading = engine::fromJson(c.text, counts);
    EXPECT_EQ(engine::toJson(counts), c.json);
    EXPECT_EQ(reading.problems.size(), 1u);
    EXPECT_TRUE(reading.leftOut.empty()) << "the value was taken, at the end of its range";
  }
  // Values exactly on an end lie inside the range and are not reported.
  CountsRecord inRange;
  EXPECT_TRUE(engine::fromJson(R"({"Launches":2147483647,"Seconds":1e308,"Lives":9})", inRange).tookEverything());
}

// These fields name no range, so the ends of their types apply. A double too large for a float
// becomes the largest float, 3.4028235e+38, and not infinity, which would be written as null.
TEST(JsonRecordReading, a_number_too_large_for_its_type_is_read_as_the_type_s_nearest_end) {
  const struct {
    const char* text;
    const char* json;
  } cases[] = {
      {R"({"Version":3000000000})", R"("Version":2147483647)"},
      {R"({"Level":256})", R"("Level":255)"},
      {R"({"Level":-1})", R"("Level":0)"},
      {R"({"Best":{"Distance":1e300}})", R"("Distance":3.4028235e+38)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SaveRecord save;
    const engine::RecordReading reading = engine::fromJson(c.text, save);
    EXPECT_NE(engine::toJson(save).find(c.json), std::string::npos) << engine::toJson(save);
    EXPECT_EQ(reading.problems.size(), 1u);
  }
}

// Valid JSON such as 4 or null is refused as well, since only an object can fill a record. In the
// last text a complete object comes before the stray word, and Version still must not change: the
// whole text has to be accepted before a field is assigned.
TEST(JsonRecordReading, text_that_is_not_a_json_object_changes_nothing) {
  const char* texts[] = {"", "not JSON", "{\"Version\":4", "[{\"Version\":4}]", "4", "null", "\"{}\"",
                         "{\"Version\":4} trailing"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    SaveRecord save;
    save.Name = "kept";
    const std::string before = engine::toJson(save);

    EXPECT_FALSE(engine::fromJson(text, save).bReadable);
    EXPECT_EQ(engine::toJson(save), before);
  }
}

// Damage inside a readable object costs only the damaged part. The bad byte becomes a replacement
// character, the first of two equal keys counts, and Level is read in each case, whether it stands
// before or after the damage.
TEST(JsonRecordReading, what_the_text_holds_only_in_part_is_named_and_the_rest_is_read) {
  const struct {
    const char* name;
    std::string text;
    const char* json;  // the record read back
  } cases[] = {
      {"a_byte_that_is_not_utf8", "{\"Name\":\"Ulf\xff\",\"Level\":7}", "\"Name\":\"Ulf\xEF\xBF\xBD\",\"PlayedSeconds\":0.0,\"eMedal\":0,\"Level\":7"},
      {"a_key_given_twice", R"({"Best":{"Score":12345,"Score":1},"Level":7})", R"("Level":7,"Best":{"Score":12345,)"},
      {"a_value_nested_too_deep", R"({"Level":7,"Future":)" + std::string(5000, '[') + std::string(5000, ']') + "}",
       R"("Level":7,)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveRecord save;
    const engine::RecordReading reading = engine::fromJson(c.text, save);
    EXPECT_TRUE(reading.bReadable);
    EXPECT_NE(engine::toJson(save).find(c.json), std::string::npos) << engine::toJson(save);
    EXPECT_FALSE(reading.problems.empty());
    EXPECT_FALSE(reading.tookEverything());
  }
}

// The value decides, not the spelling: 1.2345e4 is 12345, while 12345.5 is no whole number and is
// left out. -0.0 counts as 0, which is below the range of Lives and becomes 1. A number past every
// double still has a nearest int, so 1e400 gives Launches 2147483647, but for Seconds it is left
// out and the old value stays.
TEST(JsonRecordReading, a_whole_number_written_with_a_point_or_an_exponent_is_that_number) {
  const struct {
    const char* text;
    const char* json;  // the record read back
    bool bTookEverything;
  } cases[] = {
      {R"({"Launches":12345.0})", R"({"Launches":12345,"Seconds":0.0,"Lives":3})", true},
      {R"({"Launches":1.2345e4})", R"({"Launches":12345,"Seconds":0.0,"Lives":3})", true},
      {R"({"Lives":-0.0})", R"({"Launches":0,"Seconds":0.0,"Lives":1})", false},
      {R"({"Launches":12345.5})", R"({"Launches":0,"Seconds":0.0,"Lives":3})", false},
      {R"({"Launches":18446744073709551617})", R"({"Launches":2147483647,"Seconds":0.0,"Lives":3})", false},
      {R"({"Launches":-1e30})", R"({"Launches":0,"Seconds":0.0,"Lives":3})", false},
      {R"({"Launches":1e400})", R"({"Launches":2147483647,"Seconds":0.0,"Lives":3})", false},
      {R"({"Seconds":1e400,"Launches":4})", R"({"Launches":4,"Seconds":0.0,"Lives":3})", false},
      {R"({"Seconds":-1e400,"Launches":4})", R"({"Launches":4,"Seconds":0.0,"Lives":3})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CountsRecord counts;
    const engine::RecordReading reading = engine::fromJson(c.text, counts);
    EXPECT_EQ(engine::toJson(counts), c.json);
    EXPECT_EQ(reading.tookEverything(), c.bTookEverything);
    EXPECT_LE(reading.problems.size(), 1u) << "one line for the one odd value";
  }
}

// ---- Writing over what was stored

TEST(JsonRecordWritingOver, what_the_record_does_not_know_keeps_its_stored_value_and_place) {
  SaveRecord save;
  save.Version = 4;
  save.Best.Score = 50;
  save.Runs = {{"ice", 1}};
  const std::string stored =
      R"({"Version":4,"Future":{"a":[1,2]},"Best":{"Score":10,"Medals":2},"Runs":[{"Stars":0,"Weather":"snow"}]})";

  // Stored keys keep their places and take the record's values; fields the stored text lacks
  // follow in the order of visiting. The same holds inside Best, where Distance comes after
  // Medals, and inside list elements, which are matched by position: the first run keeps its
  // Weather, its Stars go from 0 to 1, and Territory is added.
  EXPECT_EQ(engine::toJsonOver(save, stored),
            R"({"Version":4,"Future":{"a":[1,2]},"Best":{"Score":50,"Medals":2,"Distance":0.0},)"
            R"("Runs":[{"Stars":1,"Weather":"snow","Territory":"ice"}],"bMuted":false,"Name":"wolf",)"
            R"("PlayedSeconds":0.0,"eMedal":0,"Level":1,"LastScores":[]})");
}

TEST(JsonRecordWritingOver, what_reading_left_out_of_the_stored_text_stays_out) {
  SaveRecord save;
  save.Version = 4;
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  const std::string written =
      engine::toJsonOver(save, R"({"Version":4,"Deep":)" + deep + R"(,"Twice":1,"Twice":2,"Huge":1e400})");
  // The object is one level, so 63 of the 60000 lists remain. The second Twice is gone, and 1e400,
  // read as infinity, is written as null. Only the beginning is compared, because the record's
  // other fields follow.
  EXPECT_TRUE(written.starts_with(R"({"Version":4,"Deep":)" + std::string(63, '[') + std::string(63, ']') +
                                  R"(,"Twice":1,"Huge":null,)"))
      << written.substr(0, 200);
}

// An array is valid JSON and the other text is broken, but neither has keys to keep, so both give
// the same text as plain toJson.
TEST(JsonRecordWritingOver, stored_text_that_is_no_object_gives_the_record_alone) {
  EXPECT_EQ(engine::toJsonOver(SaveRecord{}, "[1]"), kDefaultSaveText);
  EXPECT_EQ(engine::toJsonOver(SaveRecord{}, "{broken"), kDefaultSaveText);
}

}  // namespace
