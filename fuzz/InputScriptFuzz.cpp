// An --input file as a script writer's slip or a hostile file could hold it:
// reading it never fails in a way the sanitizers see, a refusal names its
// line, and the events of a script it accepts come in time order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto script = engine::InputScript::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    if (!error.starts_with("line ")) __builtin_trap();
    return 0;
  }
  double time = 0;
  for (const engine::InputScript::Event& event : script->events()) {
    if (!(event.time >= time)) __builtin_trap();
    time = event.time;
  }
  return 0;
}
