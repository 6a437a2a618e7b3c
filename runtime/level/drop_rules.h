/*
 * Declares the handling of a press's end on a bar item, with reles_fun for the release and
 * leave_fun for the pointer leaving. Both work on the level's shared drag state, and the private
 * methods go from choosing a rule through testing the hit to its effects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/timing/scheduler.h"
#include "runtime/package/item_rules.h"

namespace runtime {

class SceneTimeline;
class InventoryBar;

// The end of every press on a bar item: the release tries the level's drop rules, the
// pointer leaving the stage puts the item back silently.
class DropRules {
public:
    // In milliseconds; applies to counted rules whose check is Delayed.
    static constexpr platform::Millis kCompletionCheckDelay = 250;

    DropRules(SceneTimeline& level, InventoryBar& bar, const std::vector<DropRule>& rules)
        : level_(level), bar_(bar), rules_(rules) {}

    void reles_fun();
    void leave_fun();

private:
    void stopDragOf(platform::DisplayObject& item) const;
    const DropRule* decidingRule(const std::string& key) const;
    bool hits(const DropRule& rule, platform::DisplayObject& item) const;
    platform::Clip* target(const DropRule& rule) const;
    void applyHit(const DropRule& rule, platform::DisplayObject& item);
    void hitSingle(const DropRule& rule, platform::DisplayObject& item, platform::Clip& target);
    void hitGroup(const DropRule& rule, int member, platform::Clip& target);
    void hitCounted(const DropRule& rule, int member, platform::Clip& target);
    void pieceAction(const DropRule& rule, int member, platform::Clip& target);
    bool groupComplete(const DropRule& rule) const;
    void completionCheckLater(const DropRule& rule);
    void act(const Step& step, platform::Clip& target);

    SceneTimeline& level_;
    InventoryBar& bar_;
    // A reference, not a copy: the caller's vector must outlive this object, and delayed checks
    // point at its elements.
    const std::vector<DropRule>& rules_;
};

}  // namespace runtime
