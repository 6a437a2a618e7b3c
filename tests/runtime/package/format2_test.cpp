/*
 * Tests format 2 packages from conversion to loading. Fixtures are converted, sometimes damaged in
 * memory, then dumped to text and loaded, so the loader always sees a document as it would be
 * written out. Good documents must load and be left alone by a second conversion, while damaged
 * ones must be refused with the right path and message. Look compaction is also tested directly on
 * a small hand-written package.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fixture_catalog.h"
#include "runtime/package/package_loader.h"
#include "tools/convert_package/convert_package.h"
#include "tools/convert_package/look_compaction.h"

namespace runtime {
namespace {

using Json = nlohmann::ordered_json;

using testing::fixtureText;

// Each fixture in format 2, as the converter writes it.
Json converted(const std::string& name) {
    const testing::FixtureCatalog kinds;
    const convert::Conversion result = convert::convertPackage(fixtureText(name), name, kinds);
    // This is an EXPECT because ASSERT macros can only be used in functions that return void; the
    // error text is printed if the conversion did not succeed.
    EXPECT_EQ(result.outcome, convert::Conversion::Outcome::Converted) << result.error;
    return Json::parse(result.text);
}

LoadResult load(const Json& document) {
    const testing::FixtureCatalog kinds;
    return loadPackageText(document.dump(), "Game9.json", kinds);
}

class ConvertedFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(ConvertedFixture, LoadsAsTheSamePackageAndIsLeftAloneTheSecondTime) {
    const Json document = converted(GetParam());
    EXPECT_EQ(document["format"], 2);
    const LoadResult result = load(document);
    // Stops here on failure, since the lines below need a loaded package.
    ASSERT_TRUE(result.ok()) << result.error().message();
    for (const Scene& scene : result.package().scenes) EXPECT_FALSE(scene.title.empty());

    const testing::FixtureCatalog kinds;
    EXPECT_EQ(convert::convertPackage(document.dump(), GetParam(), kinds).outcome,
              convert::Conversion::Outcome::AlreadyCurrent);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ConvertedFixture,
                         ::testing::Values("arrow", "arrow_list", "tab_bar", "tab_bar_view_lists"));

TEST(ConvertedFixture, DeclaresTheDerivedFlagsAndNoneTwice) {
    const Json document = converted("arrow");
    std::vector<std::string> written;
    for (const Json& field : document["Var"])
        written.push_back(field.is_string() ? field : field["name"]);
    EXPECT_THAT(written, ::testing::Not(::testing::Contains("coin1Taken")));
    EXPECT_THAT(written, ::testing::Not(::testing::Contains("keyHitted")));
    const LoadResult result = load(document);
    ASSERT_TRUE(result.ok()) << result.error().message();
    // The same two flags that are absent from the written Var must be present after loading, which
    // shows that the loader adds them itself.
    EXPECT_NE(result.package().field("coin1Taken"), nullptr);
    EXPECT_NE(result.package().field("keyHitted"), nullptr);
    // The jar is handed to the bar by a close rule in no fixture, but never dropped: no hit flag.
    EXPECT_EQ(result.package().field("jarHitted"), nullptr);
}

TEST(LookCompaction, KeepsLookFieldsItDoesNotKnow) {
    Json package = Json::parse(R"({"instances": [
        {"name": "a", "look": {"shape": "rectangle", "box": [0, 0, 10, 10], "svg": "a.svg", "fill": "#112233"},
         "frames": [{"svg": "b.svg"}, {"svg": "b.svg"}, {"svg": "c.svg", "glow": 2}]},
        {"name": "b", "look": {"shape": "rectangle", "box": [0, 0, 10, 10], "svg": "a.svg", "fill": "#112233"}}]})");
    // Compaction edits the package in place and returns the table of shared looks. Both instances
    // have the same look, so the table has one entry, reached through begin() because its name is
    // the converter's choice.
    const Json table = convert::compactLooks(package);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.begin().value()["svg"], "a.svg");
    // The two equal b.svg frames fold into one run of 2, and the unknown glow stays on the third.
    // An ordered_json comparison also depends on key order, so run has to come before svg.
    EXPECT_EQ(package["instances"][0]["frames"],
              Json::parse(R"([{"run": 2, "svg": "b.svg"}, {"svg": "c.svg", "glow": 2}])"));
}

TEST(BrokenFormat2Scene, MessageNamesTheSceneByItsTitle) {
    Json document = converted("arrow");
    Json& room = document["scenes"][3];
    room["content"] = Json::parse(R"([{"name": "bad", "look": "nothing"}])");
    const LoadResult result = load(document);
    ASSERT_FALSE(result.ok());
    // Built from the document itself, so the test does not depend on what the fixture calls its
    // fourth scene.
    const std::string where = "in the scene \"" + room["label"].get<std::string>() + "\", " +
                              room["title"].get<std::string>();
    EXPECT_EQ(result.error().path, "scenes[3].content[0].look");
    EXPECT_THAT(result.error().message(), ::testing::EndsWith("(" + where + ")"));
}

TEST(BrokenFormat2Scene, InstanceFaultNamesTheSceneItIsPlacedIn) {
    Json document = converted("arrow");
    document["instances"][0]["look"] = "nothing";
    const LoadResult result = load(document);
    ASSERT_FALSE(result.ok());
    // The expected text stops right after the scene's name, leaving open what the message says
    // next.
    EXPECT_THAT(result.error().problem,
                ::testing::HasSubstr("(in the scene \"" +
                                     document["instances"][0]["scenes"][0].get<std::string>()));
}

struct Broken {
    const char* name;
    // Edits the converted document in place; each test converts a fresh one, so no damage carries
    // over to another row.
    std::function<void(Json&)> breakIt;
    const char* path;
    const char* problem;
};

// GoogleTest finds this through the namespace of Broken and prints the row's name instead of its
// raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenFormat2 : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenFormat2, NamesTheFieldAndTheProblem) {
    Json document = converted("arrow");
    GetParam().breakIt(document);
    const LoadResult result = load(document);
    ASSERT_FALSE(result.ok()) << "the broken package loaded";
    // The path must match exactly, while the problem need only contain the row's text.
    EXPECT_EQ(result.error().path, GetParam().path) << result.error().message();
    EXPECT_THAT(result.error().problem, ::testing::HasSubstr(GetParam().problem));
}

// Returns a reference into the document, so assigning to it changes the package that is then
// loaded.
Json& firstInstanceLook(Json& document) {
    return document["instances"][0]["children"][0]["look"];
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFormat2,
    ::testing::Values(
        Broken{"UnknownNamedLook", [](Json& d) { firstInstanceLook(d) = "nothing"; },
               "instances[0].children[0].look", "no look named \"nothing\""},
        Broken{"LooksInACircle",
               [](Json& d) {
                   // Following a leads to b, whose style leads back to a, so the fault is reported
                   // at b, where the circle closes.
                   d["looks"] = {{"a", {{"style", "b"}}}, {"b", {{"style", "a"}}}};
                   firstInstanceLook(d) = "a";
               },
               "looks.b.style", "in a circle"},
        Broken{"RunOfNoFrames",
               [](Json& d) {
                   d["instances"][0]["children"][0]["frames"] = Json::parse(R"([{"run": 0}])");
               },
               "instances[0].children[0].frames[0].run", "at least one frame"},
        Broken{"RunInTheLookItself", [](Json& d) { firstInstanceLook(d)["run"] = 2; },
               "instances[0].children[0].look.run", "only a frame entry"},
        Broken{"EndlessRun",
               [](Json& d) {
                   // The limit applies to the length of the run, so a single short entry is enough
                   // to pass it.
                   d["instances"][0]["children"][0]["frames"] = Json::parse(R"([{"run": 20000}])");
               },
               "instances[0].children[0].frames[0]", "at most 10000 frames"},
        Broken{"DerivedFlagWrittenToo",
               [](Json& d) {
                   // The new entry lands at index 6, behind the six fields the converted fixture
                   // writes; this row's path changes if that number does.
                   d["Var"].push_back({{"name", "coin1Taken"}, {"type", "Boolean"}});
               },
               "Var[6].name", "declared by the loader (the item \"coin1\" offered by \"holder1\")"},
        Broken{"OverrideOfNoInterfaceObject",
               [](Json& d) {
                   d["interface"]["overrides"] = Json::parse(R"([{"name": "bgs1", "x": 3}])");
               },
               "interface.overrides[0].name", "not an interface object of the arrow variant"},
        Broken{"OverrideWithASpan",
               [](Json& d) {
                   d["interface"]["overrides"] =
                       Json::parse(R"([{"name": "invMc", "span": [1, 2]}])");
               },
               "interface.overrides[0].span", "role gives its span"},
        Broken{"SceneWithoutTitle", [](Json& d) { d["scenes"][0].erase("title"); },
               "scenes[0].title", "missing field"},
        Broken{"UnknownTemplate", [](Json& d) { d["interface"]["template"] = "fancy"; },
               "interface.template", "\"standard\""},
        Broken{"RippleOfAnotherForm",
               [](Json& d) {
                   // Frames are counted with runs expanded: this one entry stands for 15 frames,
                   // which is neither of the two lengths allowed.
                   d["interface"]["overrides"] =
                       Json::parse(R"([{"name": "effect_mc", "frames": [{"run": 15}]}])");
               },
               "interface.overrides[0]", "14 or 17 frames, not 15"},
        Broken{"RippleThatLeavesAMark",
               [](Json& d) {
                   // The empty frame and the run of 13 make 14, an allowed length, so the refusal
                   // comes from the last frame, which is not marked as showing nothing.
                   d["interface"]["overrides"] = Json::parse(
                       R"([{"name": "effect_mc", "frames": [{"shape": "none"}, {"run": 13}]}])");
               },
               "interface.overrides[0]", "shows nothing on its first and last frames"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runtime
