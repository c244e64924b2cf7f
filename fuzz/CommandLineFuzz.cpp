// The command line as a script or a hostile hand could give it (the input's
// arguments split at each NUL byte): reading it never fails in a way the
// sanitizers see, a refusal says why in one line, and a launch it accepts
// plays a number of frames the counter holds.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "launcher/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t at = 0; at <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\0', at), bytes.size());
    args.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  const launcher::CommandLine parsed = launcher::parseCommandLine(args);
  if (parsed.bHelp) return 0;
  if (!parsed.options) {
    if (parsed.error.empty() || parsed.error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  if (parsed.options->headless && parsed.options->fullscreen) __builtin_trap();
  if (launcher::headlessFrameCount(*parsed.options) < 1) __builtin_trap();
  return 0;
}
