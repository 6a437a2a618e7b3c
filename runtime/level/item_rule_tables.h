#pragma once

#include <string>
#include <vector>

#include "runtime/package/item_rules.h"

namespace runtime {

// An item close-up scene of the level: where it sits and what it is called.
struct CloseUpScene {
    int frame = 0;
    std::string label;
};

// The level's tables for pressing, dropping and closing: what the press handler, the release
// handler and the close handlers apply.
struct ItemRuleTables {
    std::vector<CloseUpTrigger> triggers;
    std::vector<DropRule> dropRules;
    std::vector<CloseRule> closeRules;
    std::vector<CloseUpScene> closeUps;
};

}  // namespace runtime
