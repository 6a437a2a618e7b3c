#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The flags of `Var` whose names the runtime composes from an item's or a door's name.
std::string takenFlag(std::string_view item);  // "<item>Taken": the item is in the bar
std::string hitFlag(std::string_view item);    // "<item>Hitted": the item was dropped home
std::string doorFlag(std::string_view door);   // "<door>_open": the door was tapped open

// The item whose taken flag `flag` is; none for any other name.
std::optional<std::string> itemOfTakenFlag(std::string_view flag);

}  // namespace runtime
