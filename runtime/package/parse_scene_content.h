#pragma once

#include <string>
#include <vector>

#include "runtime/package/elements.h"
#include "runtime/package/json_node.h"
#include "runtime/package/parse_elements.h"
#include "runtime/package/steps.h"

namespace runtime {

// A scene's content as the loader builds it, with the hide steps its changed pictures run on
// entry (after the scene's own steps).
struct SceneContent {
    std::vector<Element> elements;
    std::vector<Step> hides;
    std::vector<std::string> hidePaths;  // the changed picture each hide step comes from
};

// Format 2 writes a picture that changes once its conditions hold as one element:
//   {"name": "pMc13", "look": {"box": [...], "svg": "crate.svg"},
//    "changed": {"svg": "crate_after.svg", "when": [{"flag": "axeHitted"}]}}
// It builds "pMc13_changed" (the changed picture), "pMc13_first" above it and the invisible
// hotspot "pMc13" on top, with the steps that hide the first picture once all of `when`
// holds and the changed one while any of it does not.
SceneContent parseSceneContent(const JsonNode& node, const LookStyles& styles, bool format2);

}  // namespace runtime
