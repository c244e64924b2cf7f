#pragma once

#include <cstdint>

namespace game {

// The palette kind of a territory: how its hills, background and trees are
// coloured from its primary and secondary colours.
enum class EProceduralGenerationType : std::int32_t {
  Monochrome = 0,     // shades of the primary colour
  Bicolore = 1,       // the primary colour and its complement
  WhiteAndColor = 2,  // white hills under a coloured sky
  COUNT = 3,          // number of palette kinds a territory can draw from
  None = 4,           // no palette forced: each territory draws its own
};

}  // namespace game
