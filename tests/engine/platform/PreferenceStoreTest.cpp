/*
 * Exercises a store of string values kept in one JSON file: changes in memory, loading, saving at
 * once or in the background, and what becomes of files and values that cannot be read. The fixture
 * gives a test its own folder with a store on prefs.json, and the loops over damaged files and
 * failing saves build a further one per case, so that files and copies do not mix. Results are
 * judged by the return value, by the bytes and names left in the folder and by the growth of the
 * log's error count.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/internal/StagedFileWrite.h"

namespace {

using platform_test::bytesOf;
using platform_test::TempFolder;
using platform_test::writeBytes;

// Compared byte for byte, so the order matters: Music is set before AppData in saveEarlierSession.
// AppData holds the two characters {} as a string, not a nested object.
const std::string kSavedBytes = R"({"Music":"on","AppData":"{}"})";

// A store on "prefs.json" in a folder of its own.
struct StoreInFolder {
  // The order of these members matters: file is built from folder and store from file. They are
  // destroyed in reverse, so the store goes before its folder does.
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.json";
  engine::PreferenceStore store{file};

  // The values saved in a session before, as kSavedBytes.
  void saveEarlierSession() const {
    // A second store on the same file, so the fixture's own store knows nothing of these values
    // until a test loads them.
    engine::PreferenceStore earlier(file);
    earlier.setString("Music", "on");
    earlier.setString("AppData", "{}");
    // A failed ASSERT_ leaves only this helper; the calling test records the failure and runs on.
    ASSERT_TRUE(earlier.save());
    ASSERT_EQ(bytesOf(file), kSavedBytes);
  }

  // What the store finds at the next launch.
  engine::PreferenceStore nextLaunch() const {
    engine::PreferenceStore next(file);
    // A fatal ASSERT_ does not compile in a function that returns a value, so a failed load is
    // recorded and the store is handed back as it is.
    EXPECT_TRUE(next.load());
    return next;
  }

  std::vector<std::string> namesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& name : folder.entryNames()) {
      // Searching backwards from position 0 can match only at the start of the name, which makes
      // this a test for a prefix.
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

  // The one copy kept of what could not be read, or nothing.
  std::string onlyCopy(const std::string& prefix) const {
    const auto copies = namesStartingWith(prefix);
    EXPECT_EQ(copies.size(), 1u);
    // An empty string stands in when there is no copy or more than one, and front() is never
    // called on an empty list. The count above is what tells a missing copy from the copy of an
    // empty file.
    return copies.size() == 1 ? bytesOf(folder / copies.front()) : std::string();
  }
};

// The aliases below all name this class: tests are grouped under several suite names but share one
// fixture, whose store, file and helpers they use directly.
class PreferenceStoreTest : public testing::Test, protected StoreInFolder {};
using PreferenceValues = PreferenceStoreTest;
using PreferenceFile = PreferenceStoreTest;
using UnreadablePreferenceFile = PreferenceStoreTest;
using FailedPreferenceSave = PreferenceStoreTest;
using UnreadablePreferenceValue = PreferenceStoreTest;

// ---- Values in memory

TEST_F(PreferenceValues, a_value_that_was_set_is_there_until_deleted) {
  EXPECT_FALSE(store.hasKey("AppData"));
  // Without a fallback an absent key reads the same as an empty value; hasKey, or a fallback that
  // is not empty, tells them apart.
  EXPECT_EQ(store.getString("AppData"), "");
  EXPECT_EQ(store.getString("AppData", "fallback"), "fallback");

  store.setString("AppData", "{\"Version\":3}");
  EXPECT_TRUE(store.hasKey("AppData"));
  EXPECT_EQ(store.getString("AppData", "fallback"), "{\"Version\":3}");

  store.setString("AppData", "");
  EXPECT_TRUE(store.hasKey("AppData")) << "an empty value is still a value";
  EXPECT_EQ(store.getString("AppData", "fallback"), "");

  store.deleteKey("AppData");
  EXPECT_FALSE(store.hasKey("AppData"));
  EXPECT_EQ(store.getString("AppData", "fallback"), "fallback");
}

TEST_F(PreferenceValues, deleting_a_key_leaves_the_others_and_deleting_all_leaves_none) {
  store.setString("a", "1");
  store.setString("b", "2");
  store.setString("c", "3");

  store.deleteKey("a");
  // Deleting an unknown key must leave the other values alone.
  store.deleteKey("never set");
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_EQ(store.getString("b"), "2");
  EXPECT_EQ(store.getString("c"), "3");

  store.deleteAll();
  EXPECT_FALSE(store.hasKey("b"));
  EXPECT_FALSE(store.hasKey("c"));
}

TEST_F(PreferenceValues, deleting_all_but_some_keys_leaves_only_those) {
  for (const char* key : {"a", "b", "c", "d"}) store.setString(key, key);
  // Keys to keep may come in another order than they were set, and naming one that was never set
  // must not create it.
  constexpr std::string_view kKept[] = {"d", "b", "never set"};

  store.deleteAllExcept(kKept);
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("c"));
  EXPECT_FALSE(store.hasKey("never set"));
  EXPECT_EQ(store.getString("b"), "b");
  EXPECT_EQ(store.getString("d"), "d");
}

// ---- Saving and loading

TEST_F(PreferenceFile, saved_values_come_back_at_the_next_launch) {
  store.setString("AppData", "{\"Score\":{\"BestScore\":120}}");
  // The two bytes c3 a9 are one UTF-8 character, while the quotes and the line break need escaping
  // in JSON, so this value tests both on the way out and back.
  store.setString("Name", "Ulfr \xc3\xa9 \"quoted\"\n");
  store.setString("Empty", "");
  ASSERT_TRUE(store.save());

  const auto next = nextLaunch();
  EXPECT_EQ(next.getString("AppData"), "{\"Score\":{\"BestScore\":120}}");
  EXPECT_EQ(next.getString("Name"), "Ulfr \xc3\xa9 \"quoted\"\n");
  EXPECT_TRUE(next.hasKey("Empty"));
}

TEST_F(PreferenceFile, the_file_is_one_object_of_strings_in_the_order_keys_first_appeared) {
  store.setString("b", "1");
  store.setString("a", "2");
  store.setString("c", "3");
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(file), R"({"b":"1","a":"2","c":"3"})");

  auto next = nextLaunch();
  // A changed key keeps its place, while one deleted and set again goes to the end: b, a, c
  // becomes a, c and then a, c, b.
  next.setString("a", "changed");
  next.deleteKey("b");
  next.setString("b", "back");
  ASSERT_TRUE(next.save());
  EXPECT_EQ(bytesOf(file), R"({"a":"changed","c":"3","b":"back"})");
}

TEST_F(PreferenceFile, deleted_keys_are_gone_from_the_file_after_a_save) {
  saveEarlierSession();
  ASSERT_TRUE(store.load());
  store.deleteKey("Music");
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(file), R"({"AppData":"{}"})");

  // An empty store is saved as an empty object, not as an empty file, which a load would count as
  // damaged.
  store.deleteAll();
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(file), "{}");
}

TEST_F(PreferenceFile, loading_replaces_what_was_in_memory) {
  saveEarlierSession();
  store.setString("Unsaved", "x");
  ASSERT_TRUE(store.load());
  EXPECT_FALSE(store.hasKey("Unsaved"));
  EXPECT_EQ(store.getString("Music"), "on");
}

TEST_F(PreferenceFile, a_missing_file_is_an_empty_store_and_no_error) {
  const auto errorsBefore = engine::Log::errorCount();
  EXPECT_TRUE(store.load());
  EXPECT_FALSE(store.hasKey("AppData"));
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore);
  EXPECT_TRUE(folder.entryNames().empty()) << "loading writes nothing";
}

TEST_F(PreferenceFile, bytes_that_are_not_utf8_are_saved_as_replacement_characters) {
  // The byte ff occurs nowhere in UTF-8. The file gets U+FFFD, the bytes ef bf bd, in its place,
  // so it reads back without an error, but the original byte is gone.
  store.setString("Name", "wolf\xff");
  ASSERT_TRUE(store.save());
  EXPECT_EQ(nextLaunch().getString("Name"), "wolf\xef\xbf\xbd");
}

// ---- Files the store cannot read

TEST_F(UnreadablePreferenceFile, a_file_that_is_not_an_object_of_strings_gives_an_empty_store_an_error_and_a_copy_of_its_bytes) {
  // Valid JSON with an array or a string at the top counts as unreadable too, and so does an empty
  // file, unlike a missing one. The last entry states its length of 16, because a view made from
  // the literal alone would end at the first zero byte.
  const std::string_view contents[] = {
      "not JSON at all",
      "{\"AppData\":\"{\\\"Version\\\":3}\"",  // cut short
      "[\"AppData\",\"Music\"]",
      "\"AppData\"",
      "",
      std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
  };
  for (const auto bytes : contents) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    StoreInFolder damaged;
    writeBytes(damaged.file, bytes);
    // Set before the load, to show that a failed load empties the memory instead of leaving old
    // values in place.
    damaged.store.setString("Stale", "from before");
    const auto errorsBefore = engine::Log::errorCount();

    EXPECT_FALSE(damaged.store.load());

    EXPECT_FALSE(damaged.store.hasKey("Stale"));
    // The text cut short does hold a complete AppData pair, yet nothing is taken from it, since
    // the object never closes.
    EXPECT_FALSE(damaged.store.hasKey("AppData"));
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
    EXPECT_EQ(damaged.onlyCopy("prefs.json.corrupt-"), bytes);
    EXPECT_EQ(bytesOf(damaged.file), bytes) << "loading never rewrites the file";
  }
}

TEST_F(UnreadablePreferenceFile, values_that_are_not_strings_are_an_error_the_strings_stay_and_the_file_is_copied) {
  // The number, the object and the null are dropped one by one while the strings around them stay.
  // A later save would write the strings alone, so the copy is where the other three live on.
  const std::string bytes = R"({"Music":"on","Volume":0.5,"AppData":"{}","Flags":{"a":1},"Off":null})";
  writeBytes(file, bytes);
  const auto errorsBefore = engine::Log::errorCount();

  EXPECT_FALSE(store.load());

  EXPECT_EQ(store.getString("Music"), "on");
  EXPECT_EQ(store.getString("AppData"), "{}");
  EXPECT_FALSE(store.hasKey("Volume"));
  EXPECT_FALSE(store.hasKey("Flags"));
  EXPECT_FALSE(store.hasKey("Off"));
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(onlyCopy("prefs.json.corrupt-"), bytes);
}

TEST_F(UnreadablePreferenceFile, a_file_read_only_in_part_keeps_the_rest_an_error_and_a_copy_of_its_bytes) {
  // The backslashes are part of this raw string: the record is already escaped to stand inside a
  // JSON string, and reading takes them away again.
  const std::string record = R"({\"Version\":3,\"Score\":{\"BestScore\":12345}})";
  // Each case has an intact AppData that must survive the fault beside it: a second AppData, a
  // stray byte ff, or a value 60000 arrays deep. The last has all its brackets closed, so its
  // depth alone is the trouble.
  const struct {
    const char* name;
    std::string bytes;
    const char* language;  // the value read under "Language", if any
  } cases[] = {
      {"a_key_given_twice_keeps_its_first_value", R"({"AppData":")" + record + R"(","AppData":"junk"})", nullptr},
      {"a_byte_that_is_not_utf8", "{\"Language\":\"fr\xff\",\"AppData\":\"" + record + "\"}",
       "fr\xEF\xBF\xBD"},
      {"a_value_nested_too_deep", R"({"AppData":")" + record + R"(","Deep":)" + std::string(60000, '[') +
                                      std::string(60000, ']') + "}",
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreInFolder damaged;
    writeBytes(damaged.file, c.bytes);
    const auto errorsBefore = engine::Log::errorCount();

    EXPECT_FALSE(damaged.store.load());

    EXPECT_EQ(damaged.store.getString("AppData"), R"({"Version":3,"Score":{"BestScore":12345}})");
    // Where language is null the key must be absent, which the fallback makes visible.
    EXPECT_EQ(damaged.store.getString("Language", "<none>"), c.language ? c.language : "<none>");
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
    EXPECT_EQ(damaged.onlyCopy("prefs.json.corrupt-"), c.bytes) << "kept byte for byte";
  }
}

TEST_F(UnreadablePreferenceFile, the_copy_outlives_the_next_save) {
  writeBytes(file, "{broken");
  store.load();
  store.setString("Music", "on");
  // This save may replace the broken file because the load has already kept a copy of it; where
  // the copy failed, the save is refused.
  ASSERT_TRUE(store.save());

  EXPECT_EQ(bytesOf(file), R"({"Music":"on"})");
  EXPECT_EQ(onlyCopy("prefs.json.corrupt-"), "{broken");
}

TEST_F(UnreadablePreferenceFile, a_broken_file_loaded_again_is_kept_once_and_a_changed_one_again) {
  writeBytes(file, "{broken");
  store.load();
  // Copies follow the content and not the number of loads, or every launch with the same broken
  // file would add another. Different bytes get a copy of their own beside the first.
  store.load();
  EXPECT_EQ(namesStartingWith("prefs.json.corrupt-").size(), 1u);
  writeBytes(file, "{broken otherwise");
  store.load();
  EXPECT_EQ(namesStartingWith("prefs.json.corrupt-").size(), 2u);
}

TEST_F(UnreadablePreferenceFile, what_is_no_regular_file_or_too_large_is_never_waited_on_nor_saved_over) {
  // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never reaches
  // an end, so a plain read to the end would hang the test on either.
  const struct {
    const char* situation;
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      {"a named pipe with no writer", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"a link to a device", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
      {"a huge file",
       [](const std::filesystem::path& at) {
         // Begins like a real preference file and is then grown with zero bytes to one byte past
         // the limit, so its size is what rules it out.
         writeBytes(at, "{\"AppData\":\"");
         std::filesystem::resize_file(at, engine::PreferenceStore::kMaxFileBytes + 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    StoreInFolder odd;
    c.make(odd.file);
    // symlink_status does not follow links, so the later comparison notices if the link itself was
    // replaced by a file.
    const auto status = std::filesystem::symlink_status(odd.file);
    const auto errorsBefore = engine::Log::errorCount();

    EXPECT_FALSE(odd.store.load());
    odd.store.setString("Music", "on");
    // The listing below shows that no copy was made of these, so the save has to fail. Renaming a
    // new file over the pipe or the link would work and would destroy it.
    EXPECT_FALSE(odd.store.save());

    EXPECT_GT(engine::Log::errorCount(), errorsBefore);
    EXPECT_EQ(std::filesystem::symlink_status(odd.file).type(), status.type()) << "left as it is";
    EXPECT_EQ(odd.folder.entryNames(), std::vector<std::string>{"prefs.json"});
  }
}

TEST_F(PreferenceFile, a_linked_file_is_written_through_to_the_file_it_leads_to) {
  const TempFolder elsewhere;
  const auto target = elsewhere / "tundrel-prefs.json";
  writeBytes(target, R"({"Music":"on"})");
  // A rename onto prefs.json itself would put a plain file in place of the link and leave the old
  // value in the target.
  std::filesystem::create_symlink(target, file);

  ASSERT_TRUE(store.load());
  store.setString("Music", "off");
  ASSERT_TRUE(store.save());

  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link stays a link";
  EXPECT_EQ(bytesOf(target), R"({"Music":"off"})");
  EXPECT_EQ(elsewhere.entryNames(), std::vector<std::string>{"tundrel-prefs.json"}) << "no temporary left there";
}

TEST_F(UnreadablePreferenceFile, a_file_that_cannot_be_read_is_an_error_and_an_empty_store) {
  // Something is there, so this is not the harmless case of a missing file, and unlike a file
  // without read permission a directory cannot be read as a file even by root.
  std::filesystem::create_directory(file);
  store.setString("Stale", "from before");
  const auto errorsBefore = engine::Log::errorCount();

  EXPECT_FALSE(store.load());

  EXPECT_FALSE(store.hasKey("Stale"));
  EXPECT_GT(engine::Log::errorCount(), errorsBefore);
}

TEST_F(UnreadablePreferenceFile, a_file_that_could_not_be_copied_is_never_saved_over) {
  // 208 bytes, so a copy cannot fit under the limit of 100, while the 14 bytes of {"Music":"on"}
  // can. The save below is therefore refused for want of a copy, not for its size.
  const std::string bytes = "{\"broken" + std::string(200, ' ');
  writeBytes(file, bytes);
  const auto errorsBefore = engine::Log::errorCount();
  {
    const platform_test::FileSizeLimit diskTooFullForACopy(100);
    EXPECT_FALSE(store.load());
    store.setString("Music", "on");  // small enough to fit
    EXPECT_FALSE(store.save());
  }
  // At least two errors are expected from the load and the save together.
  EXPECT_GT(engine::Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(bytesOf(file), bytes);
  EXPECT_TRUE(namesStartingWith("prefs.json.corrupt-").empty()) << "no half-written copy either";
}

// ---- Saves that fail

TEST_F(FailedPreferenceSave, a_save_that_cannot_write_is_an_error_and_leaves_the_previous_file_whole) {
  const struct {
    const char* situation;
    std::function<void(const StoreInFolder&)> breakFolder;
    // With 8 bytes allowed, the 30 bytes of the new file cannot be written. Going over a size
    // limit is reported as "File too large", where a disk that is really full would say that no
    // space is left.
    std::optional<std::size_t> fileSizeLimit;
    const char* reason;
  } cases[] = {
      {"the temporary file cannot be created",
       [](const StoreInFolder& saved) {
         // The path comes from StagedFileWrite itself, so the directory stands exactly where the
         // save wants to create its temporary file.
         std::filesystem::create_directory(engine::StagedFileWrite(saved.file).temporary());
       },
       std::nullopt, "Is a directory"},
      {"the disk fills up", [](const StoreInFolder&) {}, std::size_t{8}, "File too large"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.situation);
    StoreInFolder saved;
    saved.saveEarlierSession();
    ASSERT_TRUE(saved.store.load());
    saved.store.setString("Music", "off");
    failure.breakFolder(saved);
    const auto errorsBefore = engine::Log::errorCount();

    // Optional, so that the limit starts just before the save and is lifted right after it; the
    // second save has to succeed.
    std::optional<platform_test::FileSizeLimit> limit;
    if (failure.fileSizeLimit) limit.emplace(*failure.fileSizeLimit);
    EXPECT_FALSE(saved.store.save());
    limit.reset();

    EXPECT_GT(engine::Log::errorCount(), errorsBefore);
    EXPECT_EQ(bytesOf(saved.file), kSavedBytes);
    EXPECT_EQ(saved.store.getString("Music"), "off") << "the change is still in memory for a later save";
    EXPECT_NE(saved.store.saveFailure().find(failure.reason), std::string::npos) << saved.store.saveFailure();

    // Clears the directory of the first case. In a case that left nothing there, remove returns
    // false and does not throw.
    std::filesystem::remove(engine::StagedFileWrite(saved.file).temporary());
    EXPECT_TRUE(saved.store.save()) << "a later save tries again";
    // A save that succeeds also clears the reason kept from the failed one.
    EXPECT_EQ(saved.store.saveFailure(), "");
  }
}

TEST_F(FailedPreferenceSave, a_save_interrupted_before_the_rename_leaves_the_previous_values) {
  saveEarlierSession();
  {
    // Staging without the rename that would follow stands for a crash between the two steps: the
    // new bytes are written, but prefs.json is untouched.
    engine::StagedFileWrite interrupted(file);
    ASSERT_TRUE(interrupted.stage(R"({"Music":"off"})"));

    const auto afterTheCrash = nextLaunch();
    EXPECT_EQ(afterTheCrash.getString("Music"), "on");
    EXPECT_EQ(afterTheCrash.getString("AppData"), "{}");
  }
  EXPECT_EQ(bytesOf(file), kSavedBytes);
}

// A process that has ended: its temporaries are stale.
pid_t endedProcess() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and the flushing of buffers, which the child shares with the
  // test program and would otherwise run a second time.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The wait has reaped the child, so it is not even a zombie and its number names no process
  // until the system hands it out again.
  return child;
}

// For process 1234 this gives prefs.json.tmp-1234. Adding to a path with += puts in no separator,
// where /= would lead to an entry below the file. The name must keep the form the store looks for
// when it clears up.
std::filesystem::path temporaryOf(const std::filesystem::path& file, pid_t process) {
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(process);
  return temporary;
}

TEST_F(FailedPreferenceSave, temporaries_a_stopped_game_left_go_at_the_next_load_once_the_file_reads_whole) {
  saveEarlierSession();
  // Both temporaries hold the same half-written bytes and differ only in their process number, so
  // what decides is whether that process still runs.
  const auto stale = temporaryOf(file, endedProcess());
  const auto running = temporaryOf(file, ::getppid());  // another game, still saving
  writeBytes(stale, R"({"Music":"half)");
  writeBytes(running, R"({"Music":"half)");

  ASSERT_TRUE(store.load());

  EXPECT_EQ(store.getString("Music"), "on");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(running));
}

TEST_F(FailedPreferenceSave, temporaries_stay_while_the_file_itself_cannot_be_read) {
  writeBytes(file, "{broken");
  const auto stale = temporaryOf(file, endedProcess());
  // Its process has ended, so a clean-up that looked at the process alone would delete it; the
  // failed load of prefs.json must hold that back.
  writeBytes(stale, kSavedBytes);

  EXPECT_FALSE(store.load());

  EXPECT_EQ(bytesOf(stale), kSavedBytes) << "it may hold the only good copy";
}

TEST_F(FailedPreferenceSave, a_temporary_left_by_a_crash_is_neither_read_nor_left_after_the_next_save) {
  saveEarlierSession();
  // This is the very name the next save uses for its own temporary, so the old bytes must not end
  // up in the new file.
  writeBytes(engine::StagedFileWrite(file).temporary(), R"({"Music":"half written)");

  ASSERT_TRUE(store.load());
  EXPECT_EQ(store.getString("Music"), "on");
  store.setString("Music", "off");
  ASSERT_TRUE(store.save());

  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(bytesOf(file), R"({"Music":"off","AppData":"{}"})");
}

// ---- Saving in the background

using BackgroundPreferenceSave = PreferenceStoreTest;

TEST_F(BackgroundPreferenceSave, the_values_as_they_were_handed_over_reach_the_file) {
  store.setString("Music", "on");
  store.saveInBackground();
  // Changed while the write may still be under way: the file must show the values as they were at
  // the call, not as they are when the writing happens.
  store.setString("Music", "changed after");
  ASSERT_TRUE(store.waitForBackgroundSave());
  EXPECT_EQ(bytesOf(file), R"({"Music":"on"})");

  // The last of the fifty must end up in the file, as Take 49; whether earlier ones were written
  // in between is left open. An older write must not land after a newer one.
  for (int take = 0; take < 50; ++take) {
    store.setString("Take", std::to_string(take));
    store.saveInBackground();
  }
  ASSERT_TRUE(store.waitForBackgroundSave());
  EXPECT_EQ(bytesOf(file), R"({"Music":"changed after","Take":"49"})") << "the newest values win";
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"prefs.json"});
}

TEST_F(BackgroundPreferenceSave, a_save_now_comes_after_one_in_the_background) {
  store.setString("Music", "first");
  store.saveInBackground();
  store.setString("Music", "second");
  // No wait comes before this: save itself must see to it that the older values do not reach the
  // file after the newer ones.
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(file), R"({"Music":"second"})");
}

TEST_F(BackgroundPreferenceSave, a_failure_is_logged_on_the_game_s_side_and_the_file_stays_whole) {
  saveEarlierSession();
  std::filesystem::create_directory(engine::StagedFileWrite(file).temporary());
  store.setString("Music", "off");
  const auto errorsBefore = engine::Log::errorCount();

  store.saveInBackground();

  // The outcome is collected here: the wait returns false, and exactly one error has been counted
  // by then.
  EXPECT_FALSE(store.waitForBackgroundSave());
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(bytesOf(file), kSavedBytes);
}

TEST_F(BackgroundPreferenceSave, nothing_handed_over_is_lost_when_the_store_goes) {
  {
    engine::PreferenceStore leaving(file);
    leaving.setString("Music", "on");
    // Nobody waits for this write, so the end of the block, where the store is destroyed, must not
    // come before it is finished.
    leaving.saveInBackground();
  }
  EXPECT_EQ(bytesOf(file), R"({"Music":"on"})");
}

// ---- Values the game cannot read

TEST_F(UnreadablePreferenceValue, the_value_is_copied_beside_the_store_under_its_key_and_reason) {
  store.setString("AppData", "{\"Version\":3,\"Sco");

  // The copy's name joins the store's file name, the key and the reason, followed by a dash and a
  // further part that differs between copies.
  const auto copy = store.keepCopyOfValue("AppData", "corrupt");

  EXPECT_EQ(copy.parent_path(), folder.path());
  EXPECT_EQ(onlyCopy("prefs.json.AppData.corrupt-"), "{\"Version\":3,\"Sco");
  EXPECT_EQ(store.getString("AppData"), "{\"Version\":3,\"Sco") << "the value itself stays";
}

TEST_F(UnreadablePreferenceValue, no_copy_is_made_of_a_missing_value_or_under_a_key_that_is_no_file_name) {
  // Such a key is accepted as a value's name, but its slash would turn the copy's name into a path
  // through another folder. AppData, the other key tried, was never set.
  store.setString("../AppData", "text");
  for (const char* key : {"AppData", "../AppData"}) {
    SCOPED_TRACE(key);
    const auto errorsBefore = engine::Log::errorCount();
    EXPECT_EQ(store.keepCopyOfValue(key, "corrupt"), std::filesystem::path());
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  }
  EXPECT_TRUE(folder.entryNames().empty());
}

TEST_F(UnreadablePreferenceValue, a_value_whose_copy_failed_is_never_saved_over) {
  saveEarlierSession();
  ASSERT_TRUE(store.load());
  // Too long for a copy under the limit of 100 bytes. The limit is gone again when save is called,
  // so the refusal comes from the failed copy and not from a lack of room.
  store.setString("AppData", std::string(200, 'x'));
  {
    const platform_test::FileSizeLimit diskTooFullForACopy(100);
    EXPECT_EQ(store.keepCopyOfValue("AppData", "repaired"), std::filesystem::path());
  }
  EXPECT_FALSE(store.save());
  EXPECT_EQ(bytesOf(file), kSavedBytes);
}

}  // namespace
