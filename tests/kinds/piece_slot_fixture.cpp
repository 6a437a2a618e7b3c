/*
 * Registers a six-frame clip kind whose validator accepts whatever it is given, so tests can place
 * slots with any params.
 */
#include "piece_slot_fixture.h"

#include <memory>

namespace kinds::testing {

namespace {

class AnySlot final : public runtime::KindValidator {
  public:
    std::vector<runtime::KindProblem> check(const runtime::Element&) const override { return {}; }
    runtime::KindReferences references(const runtime::Element&) const override { return {}; }
};

platform::DisplayPtr buildSlot(const runtime::KindBuild& build) {
    auto slot = std::make_shared<platform::Clip>(build.element.name, 6);
    slot->addLabel(6, "end");
    // The scripts belong to the slot, so they hold it by reference; a shared pointer would keep
    // the slot alive through its own scripts.
    platform::Clip& self = *slot;
    runtime::LevelOperations& level = build.level;
    const std::string done = build.element.params.value("done", "");
    slot->setFrameScript(1, [&self, &level, done] {
        self.stop();
        // Jumping from 1 to 6 skips the scripts of frames 2 and 5, so a finished slot leaves input
        // alone.
        if (level.Var().flag(done)) self.gotoAndStop(6);
    });
    slot->setFrameScript(2, [&level] { level.mouse_disable_fun(); });
    slot->setFrameScript(5, [&level] { level.mouse_enable_fun(); });
    slot->setFrameScript(6, [&self] { self.stop(); });
    return slot;
}

}  // namespace

void addPieceSlotFixture(runtime::KindRegistry& registry) {
    registry.add("PieceSlot", std::make_unique<AnySlot>(), &buildSlot);
}

}  // namespace kinds::testing
