#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/StagedFileWrite.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using platform_test::bytesOf;
using platform_test::TempFolder;
using platform_test::writeBytes;

const std::string kOldContent = "the old content, whole";
const std::string kNewContent = "the new content";

// ---- Replacing a file

TEST(FileReplacement, AWriteReplacesTheFileAndLeavesNothingElseBehind) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", kOldContent);

  EXPECT_TRUE(engine::writeFileAtomically(folder / "prefs.json", kNewContent));

  EXPECT_EQ(bytesOf(folder / "prefs.json"), kNewContent);
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"prefs.json"});
}

TEST(FileReplacement, AWriteCreatesAFileThatWasNotThere) {
  TempFolder folder;
  EXPECT_TRUE(engine::writeFileAtomically(folder / "fresh.json", kNewContent));
  EXPECT_EQ(bytesOf(folder / "fresh.json"), kNewContent);
}

TEST(FileReplacement, TheNewContentIsStagedBesideTheTargetInTheSameFolder) {
  TempFolder folder;
  engine::StagedFileWrite write(folder / "prefs.json");
  EXPECT_EQ(write.temporary().parent_path(), folder.path());
  EXPECT_EQ(write.temporary().filename().string().rfind("prefs.json.tmp-", 0), 0u);
}

TEST(FileReplacement, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", kOldContent);
  {
    engine::StagedFileWrite write(folder / "prefs.json");
    ASSERT_TRUE(write.stage(kNewContent));

    // The game stops here: the new content is on disk, the old file untouched.
    EXPECT_EQ(bytesOf(write.temporary()), kNewContent);
    EXPECT_EQ(bytesOf(folder / "prefs.json"), kOldContent);
  }
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"prefs.json"}) << "an abandoned write is cleaned up";
}

TEST(FileReplacement, ACommitWithNothingStagedFailsAndChangesNothing) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", kOldContent);
  const auto errorsBefore = engine::Log::errorCount();

  engine::StagedFileWrite write(folder / "prefs.json");
  EXPECT_FALSE(write.commit());

  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(bytesOf(folder / "prefs.json"), kOldContent);
}

TEST(FileReplacement, AFailedWriteIsAnErrorAndLeavesTheOldFileWholeWithNoTemporary) {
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
    const auto errorsBefore = engine::Log::errorCount();

    bool bWritten = true;
    {
      std::optional<platform_test::FileSizeLimit> limit;
      if (failure.sizeLimit > 0) limit.emplace(failure.sizeLimit);
      bWritten = write.stage(bigContent) && write.commit();
    }

    EXPECT_FALSE(bWritten);
    EXPECT_GT(engine::Log::errorCount(), errorsBefore);
    EXPECT_EQ(bytesOf(folder / "prefs.json"), kOldContent);
    EXPECT_EQ(std::filesystem::exists(write.temporary()), failure.bTemporaryNameTaken)
        << "only what was there before may remain";
  }
}

TEST(FileReplacement, AWriteIntoAMissingFolderFails) {
  TempFolder folder;
  const auto errorsBefore = engine::Log::errorCount();
  EXPECT_FALSE(engine::writeFileAtomically(folder / "missing" / "prefs.json", kNewContent));
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
}

// ---- Reading a file

TEST(FileReading, AFileIsReadByteForByte) {
  TempFolder folder;
  const std::string bytes("line one\r\nline two\0\xff\xfe end", 26);
  writeBytes(folder / "data.bin", bytes);

  std::string read = "stale";
  EXPECT_TRUE(engine::readTextFile(folder / "data.bin", read));
  EXPECT_EQ(read, bytes);
}

TEST(FileReading, AFileThatCannotBeReadIsAnErrorAndGivesNothing) {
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

TEST(FileNames, OnlyANameThatStaysInsideItsFolderIsPlain) {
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

TEST(FileNames, TheUtcTimeIsCompactAndSortable) {
  using namespace std::chrono;
  const auto moment = sys_days{2024y / March / 5} + 13h + 4min + 9s + 700ms;
  EXPECT_EQ(engine::compactUtcTime(moment), "20240305T130409Z");
}

TEST(FileNames, ATakenNameGetsTheFirstFreeCounter) {
  TempFolder folder;
  const auto wanted = folder / "prefs.json.corrupt";
  EXPECT_EQ(engine::firstUnusedPath(wanted), wanted);

  writeBytes(wanted, "first");
  EXPECT_EQ(engine::firstUnusedPath(wanted), folder / "prefs.json.corrupt-1");

  writeBytes(folder / "prefs.json.corrupt-1", "second");
  EXPECT_EQ(engine::firstUnusedPath(wanted), folder / "prefs.json.corrupt-2");
}

// ---- Keeping what could not be read

TEST(UnreadableCopies, EachCopyIsANewFileBesideTheOriginalHoldingTheExactBytes) {
  TempFolder folder;
  const std::string firstBytes("{\"broken\0", 9);
  const auto first = engine::keepCopyBeside(folder / "prefs.json", "corrupt", firstBytes);
  const auto second = engine::keepCopyBeside(folder / "prefs.json", "corrupt", "second");

  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), folder.path());
  EXPECT_EQ(first.filename().string().rfind("prefs.json.corrupt-", 0), 0u);
  EXPECT_EQ(bytesOf(first), firstBytes);
  EXPECT_EQ(bytesOf(second), "second");
}

TEST(UnreadableCopies, ACopyThatCannotBeWrittenIsAnError) {
  TempFolder folder;
  const auto errorsBefore = engine::Log::errorCount();
  EXPECT_EQ(engine::keepCopyBeside(folder / "missing" / "prefs.json", "corrupt", "bytes"), std::filesystem::path());
  EXPECT_GT(engine::Log::errorCount(), errorsBefore);
}

}  // namespace
