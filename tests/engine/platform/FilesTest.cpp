/*
 * Checks the file helpers against real files in temporary folders. An atomic write stages the new
 * content in a temporary file beside the target and then renames it over the target, so an
 * interruption or failure leaves the old content whole. Reading and appending accept only regular
 * files, and depending on the call a failure is logged or handed back in words. The rest covers
 * plain file names, time stamps, free names and keeping copies of bytes that could not be read.
 * Most failure tests check both the result and that nothing stray is left or logged.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/internal/StagedFileWrite.h"

namespace {

using platform_test::bytesOf;
using platform_test::TempFolder;
using platform_test::writeBytes;

// The two differ in length as well as in words, 22 bytes against 15, so a mixture of old and new
// cannot pass for either.
const std::string kOldContent = "the old content, whole";
const std::string kNewContent = "the new content";

// ---- Replacing a file

TEST(FileReplacement, a_write_replaces_the_file_and_leaves_nothing_else_behind) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", kOldContent);

  EXPECT_TRUE(engine::writeFileAtomically(folder / "prefs.json", kNewContent));

  EXPECT_EQ(bytesOf(folder / "prefs.json"), kNewContent);
  // The folder's full listing is compared, so a temporary file left behind would fail the test.
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"prefs.json"});
}

TEST(FileReplacement, a_write_creates_a_file_that_was_not_there) {
  TempFolder folder;
  EXPECT_TRUE(engine::writeFileAtomically(folder / "fresh.json", kNewContent));
  EXPECT_EQ(bytesOf(folder / "fresh.json"), kNewContent);
}

// A rename replaces a file in one step only within one file system, which is why the temporary
// file must be in the target's own folder.
TEST(FileReplacement, the_new_content_is_staged_beside_the_target_in_the_same_folder) {
  TempFolder folder;
  engine::StagedFileWrite write(folder / "prefs.json");
  EXPECT_EQ(write.temporary().parent_path(), folder.path());
  // A match at position 0 means that the name starts with this prefix.
  EXPECT_EQ(write.temporary().filename().string().rfind("prefs.json.tmp-", 0), 0u);
}

TEST(FileReplacement, a_write_interrupted_before_the_rename_leaves_the_old_file_whole) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", kOldContent);
  {
    // The inner scope ends the write without a commit, and its destructor then has to remove the
    // temporary file.
    engine::StagedFileWrite write(folder / "prefs.json");
    ASSERT_TRUE(write.stage(kNewContent));

    // The game stops here: the new content is on disk, the old file untouched.
    EXPECT_EQ(bytesOf(write.temporary()), kNewContent);
    EXPECT_EQ(bytesOf(folder / "prefs.json"), kOldContent);
  }
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"prefs.json"}) << "an abandoned write is cleaned up";
}

// Without this refusal a commit would have no new content to put in place of the old file.
TEST(FileReplacement, a_commit_with_nothing_staged_fails_says_why_and_changes_nothing) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", kOldContent);

  engine::StagedFileWrite write(folder / "prefs.json");
  EXPECT_FALSE(write.commit());

  EXPECT_NE(write.failure().find("nothing staged"), std::string::npos);
  EXPECT_EQ(bytesOf(folder / "prefs.json"), kOldContent);
}

// The first row allows 11 bytes while 88 are written, so staging breaks off part way. In the
// second a folder already has the temporary file's name, so the file cannot be created, and
// cleaning up must not remove that folder.
TEST(FileReplacement, a_failed_write_says_why_and_leaves_the_old_file_whole_with_no_temporary) {
  const struct {
    const char* situation;
    std::size_t sizeLimit;  // 0: none
    bool bTemporaryNameTaken;
  } cases[] = {
      {"the disk fills up part way", kOldContent.size() / 2, false},
      {"the temporary file cannot be created", 0, true},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.situation);
    TempFolder folder;
    writeBytes(folder / "prefs.json", kOldContent);
    engine::StagedFileWrite write(folder / "prefs.json");
    if (failure.bTemporaryNameTaken) std::filesystem::create_directory(write.temporary());
    const std::string bigContent(kOldContent.size() * 4, 'x');

    bool bWritten = true;
    {
      // The limit applies only to the row that asks for it, and it ends with this scope so that
      // the checks below run without it.
      std::optional<platform_test::FileSizeLimit> limit;
      if (failure.sizeLimit > 0) limit.emplace(failure.sizeLimit);
      // The commit is tried only after a successful stage; either failing counts as a failed
      // write.
      bWritten = write.stage(bigContent) && write.commit();
    }

    EXPECT_FALSE(bWritten);
    EXPECT_FALSE(write.failure().empty());
    EXPECT_EQ(bytesOf(folder / "prefs.json"), kOldContent);
    EXPECT_EQ(std::filesystem::exists(write.temporary()), failure.bTemporaryNameTaken)
        << "only what was there before may remain";
  }
}

TEST(FileReplacement, a_link_is_written_through_and_stays_a_link) {
  TempFolder folder;
  writeBytes(folder / "real.json", kOldContent);
  // A link's relative target is looked up from the link's own folder, not from the working
  // directory.
  std::filesystem::create_symlink("real.json", folder / "link.json");
  std::filesystem::create_symlink(folder / "link.json", folder / "prefs.json");

  EXPECT_TRUE(engine::writeFileAtomically(folder / "prefs.json", kNewContent));

  EXPECT_EQ(bytesOf(folder / "real.json"), kNewContent);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "prefs.json"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.json"));
  EXPECT_EQ(folder.entryNames().size(), 3u);
}

// The missing parent folder is not created for the caller; the write fails and logs one error.
TEST(FileReplacement, a_write_into_a_missing_folder_fails) {
  TempFolder folder;
  const auto errorsBefore = engine::Log::errorCount();
  EXPECT_FALSE(engine::writeFileAtomically(folder / "missing" / "prefs.json", kNewContent));
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
}

// ---- Reading a file

TEST(FileReading, a_file_is_read_byte_for_byte) {
  TempFolder folder;
  // The explicit length keeps the zero byte in the middle, where a plain C string would end.
  const std::string bytes("line one\r\nline two\0\xff\xfe end", 26);
  writeBytes(folder / "data.bin", bytes);

  // Starting from other content shows that a read replaces the string and does not add to it.
  std::string read = "stale";
  EXPECT_TRUE(engine::readTextFile(folder / "data.bin", read));
  EXPECT_EQ(read, bytes);
}

// The limit is inclusive: five bytes are read with a limit of 5 and refused with 4. The pipe has
// no writer, so simply opening it to read would wait for ever.
TEST(FileReading, only_a_regular_file_up_to_the_size_asked_is_read) {
  TempFolder folder;
  writeBytes(folder / "small.json", "12345");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "a folder");
  std::filesystem::create_symlink("small.json", folder / "link.json");
  const struct {
    const char* name;
    std::size_t maxBytes;
    engine::FileRead read;
  } cases[] = {
      {"small.json", 5, engine::FileRead::Read},
      {"link.json", 5, engine::FileRead::Read},
      {"small.json", 4, engine::FileRead::Unreadable},
      {"pipe", 100, engine::FileRead::Unreadable},
      {"a folder", 100, engine::FileRead::Unreadable},
      {"missing.json", 100, engine::FileRead::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto errorsBefore = engine::Log::errorCount();
    std::string read = "stale";
    EXPECT_EQ(engine::readRegularFile(folder / c.name, read, c.maxBytes), c.read);
    EXPECT_EQ(read, c.read == engine::FileRead::Read ? "12345" : "");
    // A missing file is an ordinary answer and logs nothing; only an unreadable one adds an error.
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + (c.read == engine::FileRead::Unreadable ? 1 : 0));
  }
}

// This form hands the reason to the caller. /dev/zero never ends, so it has to be refused by its
// kind before reading, and the six bytes of big.json are one over the limit. A missing file gives
// no reason, as its result already says it.
TEST(FileReading, the_quiet_reading_says_why_in_words_and_logs_nothing) {
  TempFolder folder;
  writeBytes(folder / "big.json", "123456");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const struct {
    std::filesystem::path path;
    engine::FileRead read;
    const char* why;
  } cases[] = {
      {"/dev/zero", engine::FileRead::Unreadable, "it is not a regular file"},
      {folder / "pipe", engine::FileRead::Unreadable, "it is not a regular file"},
      {folder.path(), engine::FileRead::Unreadable, "it is not a regular file"},
      {folder / "big.json", engine::FileRead::Unreadable, "it is larger than 5 bytes"},
      {folder / "missing.json", engine::FileRead::Missing, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const auto errorsBefore = engine::Log::errorCount();
    std::string read = "stale";
    std::string why;
    EXPECT_EQ(engine::readRegularFile(c.path, read, 5, why), c.read);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(read, "");
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore);
  }
}

// The rows run in order and build on each other: the first appends to events.jsonl, and the second
// appends to the same file through the link, hence two added lines. A file that does not exist is
// created. The pipe has no reader, so a plain open for writing would block.
TEST(FileAppending, only_a_regular_file_is_opened_to_append_and_nothing_else_is_waited_on) {
  TempFolder folder;
  writeBytes(folder / "events.jsonl", "first\n");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("events.jsonl", folder / "link.jsonl");
  const struct {
    std::filesystem::path path;
    const char* expected;  // the file's content after "more\n" is appended; null when it is refused
    const char* why;
  } cases[] = {
      {folder / "events.jsonl", "first\nmore\n", ""},
      {folder / "link.jsonl", "first\nmore\nmore\n", ""},
      {folder / "new.jsonl", "more\n", ""},
      {folder / "pipe", nullptr, "it is not a regular file"},
      {folder.path(), nullptr, "Is a directory"},
      {"/dev/null", nullptr, "it is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string why;
    // On success the caller owns the descriptor and has to close it; on refusal it is -1 and the
    // reason is filled in.
    const int descriptor = engine::openRegularFileToAppend(c.path, why);
    EXPECT_EQ(why, c.why);
    if (!c.expected) {
      EXPECT_EQ(descriptor, -1);
      continue;
    }
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(::write(descriptor, "more\n", 5), 5);
    ::close(descriptor);
    EXPECT_EQ(platform_test::bytesOf(c.path), c.expected);
  }
}

// What the player asks to be written where they chose: in place, every failure said.
TEST(FileWritingInPlace, a_whole_file_is_written_or_the_failure_says_why) {
  // The old file's 20 bytes are longer than the 15 written, so a tail left over from it would
  // show.
  TempFolder folder;
  writeBytes(folder / "old.json", "a longer old content");
  std::filesystem::create_directory(folder / "a folder");
  const struct {
    std::filesystem::path path;
    const char* why;  // empty when it is written
  } cases[] = {
      {folder / "new.json", ""},
      {folder / "old.json", ""},
      {"/dev/full", "No space left on device"},
      {folder / "missing/new.json", "No such file or directory"},
      {folder / "a folder", "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string why;
    // The result and the reason must agree: true exactly when the reason is empty.
    EXPECT_EQ(engine::writeWholeFile(c.path, kNewContent, why), std::string_view(c.why).empty());
    EXPECT_EQ(why, c.why);
    if (why.empty()) {
      EXPECT_EQ(bytesOf(c.path), kNewContent);
    }
  }
}

// Unlike readRegularFile, this call logs an error for a missing file too.
TEST(FileReading, a_file_that_cannot_be_read_is_an_error_and_gives_nothing) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a folder");
  for (const char* name : {"missing.json", "a folder"}) {
    SCOPED_TRACE(name);
    const auto errorsBefore = engine::Log::errorCount();
    std::string read = "stale";
    EXPECT_FALSE(engine::readTextFile(folder / name, read));
    EXPECT_EQ(read, "");
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  }
}

// ---- Naming files

TEST(FileNames, only_a_name_that_stays_inside_its_folder_is_plain) {
  // The rule is stricter than staying inside the folder: a..b is refused for its two dots, and a
  // backslash counts as a separator whatever the platform. The last name is given its length of 11
  // so that the zero byte inside it is seen.
  const struct {
    std::string_view name;
    bool bPlain;
  } cases[] = {
      {"prefs.json", true},
      {"notifications.bin", true},
      {"prefs.json.AppData.corrupt-20240305T130409Z", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../prefs.json", false},
      {"a..b", false},
      {"/etc/passwd", false},
      {"saves/prefs.json", false},
      {"saves\\prefs.json", false},
      {std::string_view("prefs\0.json", 11), false},
  };
  for (const auto& name : cases) {
    EXPECT_EQ(engine::isPlainFileName(name.name), name.bPlain) << '"' << name.name << '"';
  }
}

TEST(FileNames, the_utc_time_is_compact_and_sortable) {
  using namespace std::chrono;
  // The 700 milliseconds are cut off, not rounded, so the second stays 09. Month, day and hour are
  // padded to two digits, which makes the order of the text the order of time.
  const auto moment = sys_days{2024y / March / 5} + 13h + 4min + 9s + 700ms;
  EXPECT_EQ(engine::compactUtcTime(moment), "20240305T130409Z");
}

// The wanted name is used as it is while it is free. After that the counter starts at 1 and goes
// up past each name that is taken.
TEST(FileNames, a_taken_name_gets_the_first_free_counter) {
  TempFolder folder;
  const auto wanted = folder / "prefs.json.corrupt";
  EXPECT_EQ(engine::firstUnusedPath(wanted), wanted);

  writeBytes(wanted, "first");
  EXPECT_EQ(engine::firstUnusedPath(wanted), folder / "prefs.json.corrupt-1");

  writeBytes(folder / "prefs.json.corrupt-1", "second");
  EXPECT_EQ(engine::firstUnusedPath(wanted), folder / "prefs.json.corrupt-2");
}

// ---- Keeping what could not be read

TEST(UnreadableCopies, each_copy_is_a_new_file_beside_the_original_holding_the_exact_bytes) {
  // No prefs.json is ever written here: the copy is made from the bytes passed in, and the path
  // only gives the folder and the start of the name. The explicit length of 9 includes the closing
  // zero byte.
  TempFolder folder;
  const std::string firstBytes("{\"broken\0", 9);
  const auto first = engine::keepCopyBeside(folder / "prefs.json", "corrupt", firstBytes);
  const auto second = engine::keepCopyBeside(folder / "prefs.json", "corrupt", "second");

  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  // Two copies made in quick succession with the same label must still not overwrite each other.
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), folder.path());
  EXPECT_EQ(first.filename().string().rfind("prefs.json.corrupt-", 0), 0u);
  EXPECT_EQ(bytesOf(first), firstBytes);
  EXPECT_EQ(bytesOf(second), "second");
}

// Keeping the same bytes again returns the path of the first copy, so repeated failures on one
// file do not fill the folder. Another label gets a copy of its own, which makes two files in all.
TEST(UnreadableCopies, the_same_bytes_kept_again_under_the_same_label_are_kept_once) {
  TempFolder folder;
  const auto first = engine::keepCopyBeside(folder / "prefs.json", "newer", "bytes");
  EXPECT_EQ(engine::keepCopyBeside(folder / "prefs.json", "newer", "bytes"), first);
  EXPECT_NE(engine::keepCopyBeside(folder / "prefs.json", "repaired", "bytes"), first);
  EXPECT_EQ(folder.entryNames().size(), 2u);
}

// An empty path tells the caller that nothing was kept. The test asks for at least one more error,
// not an exact number.
TEST(UnreadableCopies, a_copy_that_cannot_be_written_is_an_error) {
  TempFolder folder;
  const auto errorsBefore = engine::Log::errorCount();
  EXPECT_EQ(engine::keepCopyBeside(folder / "missing" / "prefs.json", "corrupt", "bytes"), std::filesystem::path());
  EXPECT_GT(engine::Log::errorCount(), errorsBefore);
}

}  // namespace
