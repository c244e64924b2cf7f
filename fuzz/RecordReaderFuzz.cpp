// The stored record as a damaged or hostile file could hold it: whatever the
// text, reading it never fails in a way the sanitizers see, and what the game
// would store next reads back whole and in range.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/JsonRecord.h"
#include "game/app/AppData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stored(reinterpret_cast<const char*>(data), size);
  game::AppData record;
  engine::fromJson(stored, record);
  record.Achievement.IsUsable();

  // What the game stores of what it read, alone or over a newer record,
  // reads back whole and in range; alone, it reads back as it was.
  const std::string written = engine::toJson(record);
  for (const std::string& text : {written, engine::toJsonOver(record, stored)}) {
    game::AppData reread;
    const engine::RecordReading again = engine::fromJson(text, reread);
    if (!again.bReadable || !again.problems.empty()) __builtin_trap();
    if (reread.Score.BestScore < 0 || reread.Game.NbAppStart < 0 || reread.Game.TimePlayed < 0) __builtin_trap();
    if (text == written && engine::toJson(reread) != written) __builtin_trap();
  }
  return 0;
}
