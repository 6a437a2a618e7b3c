#pragma once

namespace runtime {

// The three navigation variants of the runtime; the Doll level is a tab-bar level with
// view lists and a tab lock.
enum class Variant { Arrow, TabBar, ArrowList };

}  // namespace runtime
