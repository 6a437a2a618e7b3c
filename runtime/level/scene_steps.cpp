#include "runtime/level/scene_steps.h"

#include <algorithm>

#include "runtime/level/scene_timeline.h"

namespace runtime {

namespace {

bool holds(const SceneTimeline& level, const Condition& condition) {
    const StateStore& var = level.Var();
    switch (condition.kind) {
        case Condition::Kind::FlagSet:
            return var.flag(condition.name);
        case Condition::Kind::FlagClear:
            return !var.flag(condition.name);
        case Condition::Kind::CounterAtLeast:
            return var.number(condition.name) >= condition.count;
        case Condition::Kind::Window1:
            return level.windows().window1();
    }
    return false;
}

}  // namespace

bool conditionsHold(const SceneTimeline& level, const std::vector<Condition>& conditions) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const Condition& c) { return holds(level, c); });
}

void runEntrySteps(SceneTimeline& level, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.op) {
            case Step::Op::Set:
                level.Var().setFlag(step.flag, true);
                break;
            case Step::Op::AddListFun:
                if (platform::DisplayObject* item = level.instance(step.item))
                    level.add_list_fun(*item);
                break;
            case Step::Op::Hide:
                if (conditionsHold(level, step.when))
                    if (platform::DisplayObject* clip = level.instance(step.clip))
                        clip->setVisible(false);
                break;
            case Step::Op::SetWindow1:
                level.windows().setWindow1();
                break;
            default:
                break;
        }
    }
}

}  // namespace runtime
