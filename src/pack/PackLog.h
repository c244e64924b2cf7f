#pragma once

#include <string_view>

namespace pack {

// One line on the standard error, stamped with the UTC time. Never handed a
// secret: callers log ids, names of back ends and what went wrong.
void logLine(std::string_view line);

}  // namespace pack
