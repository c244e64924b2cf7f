#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/StagedFileWrite.h"

namespace {

using platform_test::bytesOf;
using platform_test::TempFolder;
using platform_test::writeBytes;

// The names in the folder that start with prefix.
std::vector<std::string> namesStartingWith(const TempFolder& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& name : folder.entryNames()) {
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

// A store that saved {"Music":"on","AppData":"{}"} in a folder of its own.
struct SavedStore {
  SavedStore() {
    engine::PreferenceStore store(file);
    store.setString("Music", "on");
    store.setString("AppData", "{}");
    EXPECT_TRUE(store.save());
    savedBytes = bytesOf(file);
  }

  TempFolder folder;
  std::filesystem::path file = folder / "prefs.json";
  std::string savedBytes;
};

// ---- Values in memory

TEST(PreferenceValues, AValueThatWasSetIsThereUntilDeleted) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  EXPECT_FALSE(store.hasKey("AppData"));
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

TEST(PreferenceValues, DeletingAKeyLeavesTheOthers) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("a", "1");
  store.setString("b", "2");
  store.deleteKey("a");
  store.deleteKey("never set");
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_EQ(store.getString("b"), "2");
}

TEST(PreferenceValues, DeletingAllLeavesNoKey) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("a", "1");
  store.setString("b", "2");
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("b"));
}

// ---- Saving and loading

TEST(PreferenceFile, SavedValuesComeBackInAnotherStore) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("AppData", "{\"Score\":{\"BestScore\":120}}");
  store.setString("Name", "Ulfr \xc3\xa9 \"quoted\"\n");
  store.setString("Empty", "");
  ASSERT_TRUE(store.save());

  engine::PreferenceStore reloaded(folder / "prefs.json");
  EXPECT_TRUE(reloaded.load());
  EXPECT_EQ(reloaded.getString("AppData"), "{\"Score\":{\"BestScore\":120}}");
  EXPECT_EQ(reloaded.getString("Name"), "Ulfr \xc3\xa9 \"quoted\"\n");
  EXPECT_TRUE(reloaded.hasKey("Empty"));
}

TEST(PreferenceFile, TheFileIsOneObjectOfStringsInTheOrderKeysFirstAppeared) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("b", "1");
  store.setString("a", "2");
  store.setString("c", "3");
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(folder / "prefs.json"), R"({"b":"1","a":"2","c":"3"})");

  engine::PreferenceStore reloaded(folder / "prefs.json");
  ASSERT_TRUE(reloaded.load());
  reloaded.setString("a", "changed");
  reloaded.deleteKey("b");
  reloaded.setString("b", "back");
  ASSERT_TRUE(reloaded.save());
  EXPECT_EQ(bytesOf(folder / "prefs.json"), R"({"a":"changed","c":"3","b":"back"})");
}

TEST(PreferenceFile, DeletedKeysAreGoneFromTheFileAfterASave) {
  SavedStore saved;
  engine::PreferenceStore store(saved.file);
  ASSERT_TRUE(store.load());
  store.deleteKey("Music");
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(saved.file), R"({"AppData":"{}"})");

  store.deleteAll();
  ASSERT_TRUE(store.save());
  EXPECT_EQ(bytesOf(saved.file), "{}");
}

TEST(PreferenceFile, LoadingReplacesWhatWasInMemory) {
  SavedStore saved;
  engine::PreferenceStore store(saved.file);
  store.setString("Unsaved", "x");
  ASSERT_TRUE(store.load());
  EXPECT_FALSE(store.hasKey("Unsaved"));
  EXPECT_EQ(store.getString("Music"), "on");
}

TEST(PreferenceFile, AMissingFileIsAnEmptyStoreAndNoError) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  const auto errorsBefore = engine::Log::errorCount();
  EXPECT_TRUE(store.load());
  EXPECT_FALSE(store.hasKey("AppData"));
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore);
  EXPECT_TRUE(folder.entryNames().empty()) << "loading writes nothing";
}

TEST(PreferenceFile, BytesThatAreNotUtf8AreSavedAsReplacementCharacters) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("Name", "wolf\xff");
  ASSERT_TRUE(store.save());

  engine::PreferenceStore reloaded(folder / "prefs.json");
  ASSERT_TRUE(reloaded.load());
  EXPECT_EQ(reloaded.getString("Name"), "wolf\xef\xbf\xbd");
}

// ---- Files the store cannot read

TEST(UnreadablePreferenceFile, AFileThatIsNotAnObjectOfStringsGivesAnEmptyStoreAnErrorAndACopyOfItsBytes) {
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
    TempFolder folder;
    writeBytes(folder / "prefs.json", bytes);
    engine::PreferenceStore store(folder / "prefs.json");
    store.setString("Stale", "from before");
    const auto errorsBefore = engine::Log::errorCount();

    EXPECT_FALSE(store.load());

    EXPECT_FALSE(store.hasKey("Stale"));
    EXPECT_FALSE(store.hasKey("AppData"));
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
    const auto copies = namesStartingWith(folder, "prefs.json.corrupt-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(bytesOf(folder / copies.front()), bytes);
    EXPECT_EQ(bytesOf(folder / "prefs.json"), bytes) << "loading never rewrites the file";
  }
}

TEST(UnreadablePreferenceFile, ValuesThatAreNotStringsAreAnErrorTheStringsStayAndTheFileIsCopied) {
  TempFolder folder;
  const std::string bytes = R"({"Music":"on","Volume":0.5,"AppData":"{}","Flags":{"a":1},"Off":null})";
  writeBytes(folder / "prefs.json", bytes);
  engine::PreferenceStore store(folder / "prefs.json");
  const auto errorsBefore = engine::Log::errorCount();

  EXPECT_FALSE(store.load());

  EXPECT_EQ(store.getString("Music"), "on");
  EXPECT_EQ(store.getString("AppData"), "{}");
  EXPECT_FALSE(store.hasKey("Volume"));
  EXPECT_FALSE(store.hasKey("Flags"));
  EXPECT_FALSE(store.hasKey("Off"));
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  const auto copies = namesStartingWith(folder, "prefs.json.corrupt-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(bytesOf(folder / copies.front()), bytes);
}

TEST(UnreadablePreferenceFile, TheCopyOutlivesTheNextSave) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", "{broken");
  engine::PreferenceStore store(folder / "prefs.json");
  store.load();
  store.setString("Music", "on");
  ASSERT_TRUE(store.save());

  EXPECT_EQ(bytesOf(folder / "prefs.json"), R"({"Music":"on"})");
  const auto copies = namesStartingWith(folder, "prefs.json.corrupt-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(bytesOf(folder / copies.front()), "{broken");
}

TEST(UnreadablePreferenceFile, EachLoadOfABrokenFileKeepsItsOwnCopy) {
  TempFolder folder;
  writeBytes(folder / "prefs.json", "{broken");
  engine::PreferenceStore store(folder / "prefs.json");
  store.load();
  store.load();
  EXPECT_EQ(namesStartingWith(folder, "prefs.json.corrupt-").size(), 2u);
}

TEST(UnreadablePreferenceFile, AFileThatCannotBeReadIsAnErrorAndAnEmptyStore) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "prefs.json");
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("Stale", "from before");
  const auto errorsBefore = engine::Log::errorCount();

  EXPECT_FALSE(store.load());

  EXPECT_FALSE(store.hasKey("Stale"));
  EXPECT_GT(engine::Log::errorCount(), errorsBefore);
}

TEST(UnreadablePreferenceFile, AFileThatCouldNotBeCopiedIsNeverSavedOver) {
  TempFolder folder;
  const std::string bytes = "{\"broken" + std::string(200, ' ');
  writeBytes(folder / "prefs.json", bytes);
  engine::PreferenceStore store(folder / "prefs.json");
  const auto errorsBefore = engine::Log::errorCount();
  {
    const platform_test::FileSizeLimit diskTooFullForACopy(100);
    EXPECT_FALSE(store.load());
    store.setString("Music", "on");  // small enough to fit
    EXPECT_FALSE(store.save());
  }
  EXPECT_GT(engine::Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(bytesOf(folder / "prefs.json"), bytes);
  EXPECT_TRUE(namesStartingWith(folder, "prefs.json.corrupt-").empty()) << "no half-written copy either";
}

// ---- Saves that fail

TEST(FailedPreferenceSave, ASaveThatCannotWriteIsAnErrorAndLeavesThePreviousFileWhole) {
  const struct {
    const char* situation;
    std::function<void(const SavedStore&)> breakFolder;
    std::optional<std::size_t> fileSizeLimit;
  } cases[] = {
      {"the temporary file cannot be created",
       [](const SavedStore& saved) {
         std::filesystem::create_directory(engine::StagedFileWrite(saved.file).temporary());
       },
       std::nullopt},
      {"the disk fills up", [](const SavedStore&) {}, std::size_t{8}},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.situation);
    SavedStore saved;
    engine::PreferenceStore store(saved.file);
    ASSERT_TRUE(store.load());
    store.setString("Music", "off");
    failure.breakFolder(saved);
    const auto errorsBefore = engine::Log::errorCount();

    std::optional<platform_test::FileSizeLimit> limit;
    if (failure.fileSizeLimit) limit.emplace(*failure.fileSizeLimit);
    EXPECT_FALSE(store.save());
    limit.reset();

    EXPECT_GT(engine::Log::errorCount(), errorsBefore);
    EXPECT_EQ(bytesOf(saved.file), saved.savedBytes);
    EXPECT_EQ(store.getString("Music"), "off") << "the change is still in memory for a later save";
  }
}

TEST(FailedPreferenceSave, ASaveInterruptedBeforeTheRenameLeavesThePreviousValues) {
  SavedStore saved;
  {
    engine::StagedFileWrite interrupted(saved.file);
    ASSERT_TRUE(interrupted.stage(R"({"Music":"off"})"));

    engine::PreferenceStore afterTheCrash(saved.file);
    EXPECT_TRUE(afterTheCrash.load());
    EXPECT_EQ(afterTheCrash.getString("Music"), "on");
    EXPECT_EQ(afterTheCrash.getString("AppData"), "{}");
  }
  EXPECT_EQ(bytesOf(saved.file), saved.savedBytes);
}

TEST(FailedPreferenceSave, ATemporaryLeftByACrashIsNeitherReadNorLeftAfterTheNextSave) {
  SavedStore saved;
  const auto leftover = engine::StagedFileWrite(saved.file).temporary();
  writeBytes(leftover, R"({"Music":"half written)");

  engine::PreferenceStore store(saved.file);
  EXPECT_TRUE(store.load());
  EXPECT_EQ(store.getString("Music"), "on");
  store.setString("Music", "off");
  ASSERT_TRUE(store.save());

  EXPECT_EQ(saved.folder.entryNames(), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(bytesOf(saved.file), R"({"Music":"off","AppData":"{}"})");
}

// ---- Values the game cannot read

TEST(UnreadablePreferenceValue, TheValueIsCopiedBesideTheStoreUnderItsKey) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("AppData", "{\"Version\":3,\"Sco");

  EXPECT_TRUE(store.keepCopyOfUnreadableValue("AppData"));

  const auto copies = namesStartingWith(folder, "prefs.json.AppData.corrupt-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(bytesOf(folder / copies.front()), "{\"Version\":3,\"Sco");
  EXPECT_EQ(store.getString("AppData"), "{\"Version\":3,\"Sco") << "the value itself stays";
}

TEST(UnreadablePreferenceValue, NoCopyIsMadeOfAMissingValueOrUnderAKeyThatIsNoFileName) {
  TempFolder folder;
  engine::PreferenceStore store(folder / "prefs.json");
  store.setString("../AppData", "text");
  for (const char* key : {"AppData", "../AppData"}) {
    SCOPED_TRACE(key);
    const auto errorsBefore = engine::Log::errorCount();
    EXPECT_FALSE(store.keepCopyOfUnreadableValue(key));
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  }
  EXPECT_TRUE(folder.entryNames().empty());
}

}  // namespace
