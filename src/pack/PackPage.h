#pragma once

#include <string>
#include <string_view>

#include "pack/Storage.h"

namespace pack {

// Today's pack as a small web page of our own: the top players, how many ran
// and how many runs they made. Every text from a player is escaped, so a
// name is shown as the letters it holds.
std::string packPage(const Storage::DayPack& pack);

// `text` with the five characters HTML reads as markup written as entities.
std::string escapeHtml(std::string_view text);

}  // namespace pack
