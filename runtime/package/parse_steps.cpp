/*
 * Turns the JSON objects of a package's step lists into Step values. parseSteps walks an array in
 * order and hands each entry to parseStep, which reads the operation under "do" first, then
 * accepts just the fields that operation takes and fills the matching members of the Step. The
 * caller passes the operations its form permits, so one reader can serve lists with different
 * rules. Nothing is kept between calls, and a value that breaks a rule fails at its own node.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "runtime/package/parse_forms.h"

namespace runtime {

namespace {

// parseOp finds an operation only through a row here, so a new one needs a row and a larger count.
// A count above the number of rows would leave entries with an empty name, which an empty "do"
// would match.
constexpr std::array<std::pair<Step::Op, std::string_view>, 10> kOpNames{{
    {Step::Op::Set, "set"},
    {Step::Op::AddListFun, "add_list_fun"},
    {Step::Op::Hide, "hide"},
    {Step::Op::SetWindow1, "set_window1"},
    {Step::Op::RemoveInvItem, "remove_inv_item"},
    {Step::Op::InvFun, "inv_fun"},
    {Step::Op::ShowAgain, "show_again"},
    {Step::Op::PlayFrom, "play_from"},
    {Step::Op::StopAt, "stop_at"},
    {Step::Op::Show, "show"},
}};

std::string_view nameOf(Step::Op op) {
    for (const auto& [entry, name] : kOpNames) {
        if (entry == op) return name;
    }
    return {};
}

std::string allowedList(const StepOps& allowed) {
    std::string list;
    for (Step::Op op : allowed) {
        if (!list.empty()) list += ", ";
        list += nameOf(op);
    }
    return list;
}

Step::Op parseOp(const JsonNode& node, const StepOps& allowed) {
    const std::string name = node.string();
    for (const auto& [op, opName] : kOpNames) {
        if (opName != name) continue;
        // A known operation this form does not permit ends in the same failure as an unknown name,
        // so the message can list what is accepted.
        if (std::find(allowed.begin(), allowed.end(), op) == allowed.end()) break;
        return op;
    }
    node.fail("\"" + name + "\" is not a step of this form (" + allowedList(allowed) + ")");
}

}  // namespace

FrameRef parseFrameRef(const JsonNode& node) {
    const bool frame = node.has("frame");
    const bool label = node.has("label");
    // Equal flags mean that both or neither are given.
    if (frame == label) node.fail("give either a frame or a label");
    if (label) {
        const std::string text = node.field("label").string();
        if (text.empty()) node.field("label").fail("a label cannot be empty");
        // Frame 0 goes with a label; it cannot be mistaken for a real frame, since
        // parseFrameNumber refuses numbers below 1.
        return {0, text};
    }
    return {parseFrameNumber(node.field("frame")), {}};
}

int parseFrameNumber(const JsonNode& node) {
    const int frame = node.integer();
    if (frame < 1) node.fail("frames are numbered from 1");
    return frame;
}

Step parseStep(const JsonNode& node, const StepOps& allowed) {
    Step step;
    step.op = parseOp(node.field("do"), allowed);
    switch (step.op) {
        case Step::Op::Set:
            node.allowOnly({"do", "flag"});
            step.flag = node.field("flag").string();
            break;
        case Step::Op::AddListFun:
        case Step::Op::RemoveInvItem:
            node.allowOnly({"do", "item"});
            step.item = node.field("item").string();
            break;
        case Step::Op::Hide:
            node.allowOnly({"do", "clip", "when"});
            step.clip = node.field("clip").string();
            step.when = parseConditions(node.field("when"));
            break;
        case Step::Op::InvFun:
            node.allowOnly({"do", "clip"});
            step.clip = node.field("clip").string();
            break;
        case Step::Op::SetWindow1:
        case Step::Op::ShowAgain:
        case Step::Op::Show:
            node.allowOnly({"do"});
            break;
        case Step::Op::PlayFrom:
            // Both "frame" and "label" pass here; parseFrameRef, given the whole step, then
            // insists on exactly one.
            node.allowOnly({"do", "frame", "label", "child"});
            step.at = parseFrameRef(node);
            step.child = node.stringOr("child", "");
            break;
        case Step::Op::StopAt:
            node.allowOnly({"do", "frame"});
            step.at = {parseFrameNumber(node.field("frame")), {}};
            break;
    }
    return step;
}

std::vector<Step> parseSteps(const JsonNode& node, const StepOps& allowed) {
    std::vector<Step> steps;
    for (const JsonNode& entry : node.elements()) steps.push_back(parseStep(entry, allowed));
    return steps;
}

}  // namespace runtime
