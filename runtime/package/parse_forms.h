#pragma once

#include <vector>

#include "runtime/package/item_rules.h"
#include "runtime/package/json_node.h"
#include "runtime/package/navigation.h"
#include "runtime/package/package.h"
#include "runtime/package/parse_elements.h"
#include "runtime/package/scenes.h"
#include "runtime/package/state_store.h"
#include "runtime/package/steps.h"

namespace runtime {

// The operations a form allows in its step lists.
using StepOps = std::vector<Step::Op>;

Step parseStep(const JsonNode& node, const StepOps& allowed);
std::vector<Step> parseSteps(const JsonNode& node, const StepOps& allowed);
FrameRef parseFrameRef(const JsonNode& node);
int parseFrameNumber(const JsonNode& node);

// Format 2 may write a Boolean that starts false by its name alone.
std::vector<VarField> parseVar(const JsonNode& node, bool flagsByName);
// Format 2 gives every scene a title and may write a picture that changes as one element.
std::vector<Scene> parseScenes(const JsonNode& node, const LookStyles& styles, bool format2);
std::vector<Room> parseRooms(const JsonNode& node, const VariantTraits& traits);
std::vector<std::vector<int>> parseViewLists(const JsonNode& node);
RoomTabs parseRoomTabs(const JsonNode& node, const VariantTraits& traits);
BackRule parseBackRule(const JsonNode& node, const VariantTraits& traits);
BarGeometry parseBar(const JsonNode& node);

std::vector<CloseUpTrigger> parseTriggers(const JsonNode& node);
std::vector<DropRule> parseDropRules(const JsonNode& node);
std::vector<CloseRule> parseCloseRules(const JsonNode& node);
EndTrigger parseEndTrigger(const JsonNode& node);
std::vector<Shadow> parseShadows(const JsonNode& node);

// Reads the whole document into a package; cross-references are checked afterwards.
LevelPackage parsePackage(const JsonNode& root);

}  // namespace runtime
