#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fake_level.h"
#include "platform/display/stage.h"
#include "platform/log/logger.h"
#include "runtime/kinds/kind_registry.h"

namespace kinds::testing {

using nlohmann::json;

// A 40 x 40 picture; with frames, one look per frame captioned with its number (a wheel's
// faces, a piece's animation).
json picture(const std::string& name, double x = 0, double y = 0, int frames = 0);
// `base` with the top-level fields of `changes` put in place; a null change removes a field.
json overlay(json base, const json& changes);
// An instance of `kind` as a package writes it.
json instanceOf(const std::string& kind, const std::string& name, json children, json params);

// Puts kinds on a stage in front of a recording level, one visit at a time.
class KindTest : public ::testing::Test {
protected:
    KindTest();

    // Reads an element as the package loader does.
    static runtime::Element element(const json& instance);
    // Builds the instance and enters its first frame, as entering its scene does; the
    // clip of the previous visit leaves the stage first.
    platform::Clip& enter(const json& instance);
    // What the kind's validator says of the instance.
    std::vector<runtime::KindProblem> problems(const json& instance) const;
    runtime::KindReferences references(const json& instance) const;
    // Both in one reading, as the loader asks.
    runtime::KindFindings inspected(const json& instance) const;

    void tick(int frames = 1);
    // Frame ticks until the clip stops.
    void playOut();
    // A press and release at the centre of the clip's descendant at `path`.
    void press(const std::string& path);
    platform::DisplayObject* child(const std::string& path) const;
    platform::Clip& childClip(const std::string& path) const;
    std::vector<std::string> calls() { return level.takeCalls(); }

    platform::RecordingLogger logger;
    platform::Stage stage{logger};
    FakeLevel level;
    runtime::KindRegistry kinds;
    std::shared_ptr<platform::Clip> clip;
};

}  // namespace kinds::testing
