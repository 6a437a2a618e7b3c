/*
 * Runs a scene's entry steps strictly in list order. Conditions are checked when their step is
 * reached, so a flag or window set earlier in the list already counts for a later Hide.
 */
#include "runtime/level/scene_steps.h"

#include "runtime/level/scene_timeline.h"

namespace runtime {

bool conditionsHold(const SceneTimeline& level, const std::vector<Condition>& conditions) {
    // This calls the overload that takes the state as its second argument, not this function
    // again.
    return conditionsHold(conditions, {level.Var(), level.windows().window1()});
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
                // A failed condition leaves the clip as it is; it does not show it again.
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
