// The short forms of format 2 (pictures without a shape, a clip's faces as pictures, a picture
// that changes) load to exactly what their written-out forms build, and the converter writes
// them where they say the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fixture_catalog.h"
#include "runtime/package/package_loader.h"
#include "tools/convert_package/convert_package.h"

namespace runtime {
namespace {

using Json = nlohmann::ordered_json;

using testing::fixtureText;

// The fixture is written in format 1 and the short forms belong to format 2, so it is converted
// first. A new document is built on each call, which callers are free to edit. The outcome is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value.
Json arrowFixture() {
    const testing::FixtureCatalog kinds;
    const convert::Conversion result =
        convert::convertPackage(fixtureText("arrow"), "arrow", kinds);
    EXPECT_EQ(result.outcome, convert::Conversion::Outcome::Converted) << result.error;
    return Json::parse(result.text);
}

// The fixture's first room ("p1", which arms the hotspot pMc1) with the content and entry
// steps given, and the named looks given beside the fixture's own.
Json withRoom(const char* content, const char* onEnter = "[]", const char* looks = "{}") {
    Json document = arrowFixture();
    Json& room = document["scenes"][3];
    // The room is picked by index, and the paths expected in the tables say scenes[3] too; this
    // shows at once if the fixture's scenes have moved.
    EXPECT_EQ(room["label"], "p1");
    room["content"] = Json::parse(content);
    // The default "[]" takes away the steps the fixture gave the room, so a comparison of on_enter
    // sees just what the case wrote.
    room["on_enter"] = Json::parse(onEnter);
    // Kept in a variable because items() refers to the object it is called on, and a temporary
    // could be gone before the loop runs.
    const Json named = Json::parse(looks);
    for (const auto& [name, look] : named.items()) document["looks"][name] = look;
    return document;
}

// Two spellings of one document. They are functions, not values, so that the documents are built
// while the test runs and a failed EXPECT in withRoom counts against that test.
struct SameForms {
    const char* name;
    std::function<Json()> written;  // the long form
    std::function<Json()> shorter;  // the short form of the same thing
    // False where the short form takes its picture from a named look; the converter's output is
    // not compared with such a form.
    bool toolWritesIt;              // convert_package --shorten writes `shorter` from `written`
};

void PrintTo(const SameForms& forms, std::ostream* out) {
    *out << forms.name;
}

class ShortForm : public ::testing::TestWithParam<SameForms> {};

TEST_P(ShortForm, LoadsAsItsWrittenOutForm) {
    const testing::FixtureCatalog kinds;
    const std::string written = GetParam().written().dump();
    const LoadResult result = loadPackageText(written, "Game9.json", kinds);
    // The long form has to load by itself first: a fault in it is then reported with the loader's
    // message and not as a difference.
    ASSERT_TRUE(result.ok()) << result.error().message();
    // An empty string means that both texts load to the same package; otherwise it names the place
    // where they differ.
    EXPECT_EQ(convert::packageDifference(written, GetParam().shorter().dump(), "Game9.json", kinds),
              "");
}

// The rooms keep an element called pMc1 because the fixture's room has a hotspot of that name,
// which has to be placed there for the package to load.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortForm,
    ::testing::Values(
        SameForms{
            "PictureIsARectangle",
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "look": {"shape": "rectangle", "box": [0, 0, 9, 9], "svg": "a.svg"}}])");
            },
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"}}])");
            },
            true},
        SameForms{
            "NamedPictureIsARectangle",
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "look": {"shape": "rectangle", "box": [0, 0, 9, 9], "svg": "a.svg", "caption": "x"}}])");
            },
            [] {
                // The svg and the box come from the named look "pic" and the caption from the
                // element; the rectangle has to be filled in although the element itself names no
                // picture.
                return withRoom(R"([{"name": "pMc1", "look": {"style": "pic", "caption": "x"}}])",
                                "[]", R"({"pic": {"box": [0, 0, 9, 9], "svg": "a.svg"}})");
            },
            false},
        SameForms{
            "FacesAsPictures",
            [] {
                // An empty frame keeps the look's own picture, and "" shows none.
                return withRoom(
                    R"([{"name": "pMc1", "look": {"shape": "ellipse", "box": [0, 0, 9, 9], "svg": "a.svg"},
                                "frames": [{}, {"svg": "b.svg"}, {"svg": ""}]}])");
            },
            [] {
                // svgs has one entry for each frame, so the look's own "a.svg" is repeated as the
                // first; the shape and box still come from the look.
                return withRoom(
                    R"([{"name": "pMc1", "look": {"shape": "ellipse", "box": [0, 0, 9, 9], "svg": "a.svg"},
                                "svgs": ["a.svg", "b.svg", ""]}])");
            },
            true},
        SameForms{"ChangedPicture",
                  [] {
                      // The long form stacks three elements with the same place and box: the
                      // changed picture, the first picture and a transparent rectangle that
                      // carries the plain name. The two hide steps have opposite conditions, so
                      // one picture shows at a time: with code_52Hitted set, pMc1_first is hidden
                      // and pMc1_changed stays. The room's own step comes before them.
                      return withRoom(
                          R"([{"name": "bg", "look": {"box": [0, 0, 80, 40], "svg": "room.svg"}},
                               {"name": "pMc1_changed", "x": 5, "y": 6, "rotation": 7, "look": {"shape": "rectangle", "box": [1, 2, 30, 40], "svg": "after.svg"}},
                               {"name": "pMc1_first", "x": 5, "y": 6, "rotation": 7, "look": {"shape": "rectangle", "box": [1, 2, 30, 40], "svg": "before.svg"}},
                               {"name": "pMc1", "x": 5, "y": 6, "rotation": 7, "look": {"shape": "rectangle", "box": [1, 2, 30, 40], "fill": "#00000000", "outline_width": 0}},
                               {"name": "lamp", "look": {"box": [0, 0, 8, 8], "svg": "lamp.svg"}}])",
                          R"([{"do": "set", "flag": "code_52"},
                               {"do": "hide", "clip": "pMc1_first", "when": [{"flag": "code_52Hitted"}]},
                               {"do": "hide", "clip": "pMc1_changed", "when": [{"not_flag": "code_52Hitted"}]}])");
                  },
                  [] {
                      // The short element stands where the three stood, between "bg" and "lamp",
                      // and the hide steps are built after the one step left in on_enter.
                      return withRoom(
                          R"([{"name": "bg", "look": {"box": [0, 0, 80, 40], "svg": "room.svg"}},
                               {"name": "pMc1", "x": 5, "y": 6, "rotation": 7, "look": {"box": [1, 2, 30, 40], "svg": "before.svg"},
                                "changed": {"svg": "after.svg", "when": [{"flag": "code_52Hitted"}]}},
                               {"name": "lamp", "look": {"box": [0, 0, 8, 8], "svg": "lamp.svg"}}])",
                          R"([{"do": "set", "flag": "code_52"}])");
                  },
                  true},
        SameForms{
            "ChangedPictureOnSeveralFlags",
            [] {
                // The change needs both conditions, so pMc1_first has one hide step with both,
                // while pMc1_changed has a hide step for each condition turned round. With code_52
                // and coin1Hitted both set, the first step does not apply, the third hides
                // pMc1_changed, and the old picture stays.
                return withRoom(
                    R"([{"name": "pMc1_changed", "look": {"shape": "ellipse", "box": [0, 0, 9, 9], "svg": "after.svg", "caption": "c"}},
                               {"name": "pMc1_first", "look": {"shape": "ellipse", "box": [0, 0, 9, 9], "svg": "before.svg", "caption": "c"}},
                               {"name": "pMc1", "look": {"shape": "rectangle", "box": [0, 0, 9, 9], "fill": "#00000000", "outline_width": 0}}])",
                    R"([{"do": "hide", "clip": "pMc1_first", "when": [{"flag": "code_52"}, {"not_flag": "coin1Hitted"}]},
                               {"do": "hide", "clip": "pMc1_changed", "when": [{"not_flag": "code_52"}]},
                               {"do": "hide", "clip": "pMc1_changed", "when": [{"flag": "coin1Hitted"}]}])");
            },
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "look": {"style": "round", "caption": "c"},
                                "changed": {"svg": "after.svg", "when": [{"flag": "code_52"}, {"not_flag": "coin1Hitted"}]}}])",
                    "[]",
                    R"({"round": {"shape": "ellipse", "box": [0, 0, 9, 9], "svg": "before.svg"}})");
            },
            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ShortForm, IsWhatTheConverterWrites) {
    const testing::FixtureCatalog kinds;
    const convert::Conversion result =
        convert::shortenPackage(GetParam().written().dump(), "Game9.json", kinds);
    ASSERT_EQ(result.outcome, convert::Conversion::Outcome::Converted) << result.error;
    // Running the converter on its own output has to find nothing left to shorten, so one pass
    // settles a package.
    EXPECT_EQ(convert::shortenPackage(result.text, "Game9.json", kinds).outcome,
              convert::Conversion::Outcome::AlreadyCurrent);
    if (!GetParam().toolWritesIt) return;
    const Json room = Json::parse(result.text)["scenes"][3];
    // shorter() is taken as written, without a pass through the converter, so the table's text is
    // what the converter has to match. Objects of ordered_json are also compared by the order of
    // their keys.
    const Json expected = GetParam().shorter()["scenes"][3];
    EXPECT_EQ(room["content"], expected["content"]);
    // Where the converter leaves out an empty on_enter, the default stands in for it and equals
    // the "[]" of the case.
    EXPECT_EQ(room.value("on_enter", Json::array()), expected["on_enter"]);
}

// Changed pictures whose steps are not the loader's, or not at the end of the scene's own,
// stay written out: the loader would build something else from the short form.
TEST(ShortForm, TheConverterKeepsWhatTheShortFormWouldChange) {
    constexpr const char* kTriple =
        R"([{"name": "pMc1_changed", "look": {"box": [0, 0, 9, 9], "svg": "after.svg"}},
            {"name": "pMc1_first", "look": {"box": [0, 0, 9, 9], "svg": "before.svg"}},
            {"name": "pMc1", "look": {"shape": "rectangle", "box": [0, 0, 9, 9], "fill": "#00000000", "outline_width": 0}}])";
    // In turn: the hide step for pMc1_changed is lacking; another step follows the two hide steps;
    // the condition is a counter, and the second step is lacking too; the boxes differ by one
    // pixel in height, though the steps would do.
    const struct {
        const char* content;
        const char* onEnter;
    } cases[] = {
        {kTriple, R"([{"do": "hide", "clip": "pMc1_first", "when": [{"flag": "code_52"}]}])"},
        {kTriple,
         R"([{"do": "hide", "clip": "pMc1_first", "when": [{"flag": "code_52"}]},
             {"do": "hide", "clip": "pMc1_changed", "when": [{"not_flag": "code_52"}]},
             {"do": "set", "flag": "code_52Hitted"}])"},
        {kTriple,
         R"([{"do": "hide", "clip": "pMc1_first", "when": [{"counter": "gameScore", "at_least": 2}]}])"},
        {R"([{"name": "pMc1_changed", "look": {"box": [0, 0, 9, 9], "svg": "after.svg"}},
             {"name": "pMc1_first", "look": {"box": [0, 0, 9, 8], "svg": "before.svg"}},
             {"name": "pMc1", "look": {"shape": "rectangle", "box": [0, 0, 9, 9], "fill": "#00000000", "outline_width": 0}}])",
         R"([{"do": "hide", "clip": "pMc1_first", "when": [{"flag": "code_52"}]},
             {"do": "hide", "clip": "pMc1_changed", "when": [{"not_flag": "code_52"}]}])"},
    };
    const testing::FixtureCatalog kinds;
    for (const auto& c : cases) {
        const convert::Conversion result =
            convert::shortenPackage(withRoom(c.content, c.onEnter).dump(), "Game9.json", kinds);
        ASSERT_EQ(result.outcome, convert::Conversion::Outcome::Converted) << result.error;
        const Json room = Json::parse(result.text)["scenes"][3];
        EXPECT_EQ(room["content"].size(), 3u) << c.onEnter;
        EXPECT_EQ(room["on_enter"], Json::parse(c.onEnter));
    }
}

TEST(ShortForm, TheConverterShortensFormat2Only) {
    const testing::FixtureCatalog kinds;
    // The fixture text is passed on as it is, still in format 1, and must be refused with a hint
    // rather than converted on the way.
    const convert::Conversion result =
        convert::shortenPackage(fixtureText("arrow"), "Game9.json", kinds);
    EXPECT_EQ(result.outcome, convert::Conversion::Outcome::Failed);
    EXPECT_THAT(result.error, ::testing::HasSubstr("convert it to format 2 first"));
}

TEST(ShortForm, TheComparisonSaysWhereTwoFormsDiffer) {
    const testing::FixtureCatalog kinds;
    const Json written =
        withRoom(R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"}}])",
                 R"([{"do": "set", "flag": "code_52"}])");
    // One difference per case: another svg; no entry step; a change, which builds three elements
    // where there was one; a look that is a plain string, so that the second package fails to load
    // and the loader's own message is passed on.
    const struct {
        Json other;
        const char* difference;
    } cases[] = {
        {withRoom(R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "b.svg"}}])",
                  R"([{"do": "set", "flag": "code_52"}])"),
         "scenes[3] (\"p1\") content"},
        {withRoom(R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"}}])"),
         "scenes[3] (\"p1\") on_enter"},
        {withRoom(
             R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"}, "changed": {"svg": "b.svg", "when": [{"flag": "code_52"}]}}])",
             R"([{"do": "set", "flag": "code_52"}])"),
         "scenes[3] (\"p1\") content"},
        {withRoom(R"([{"name": "pMc1", "look": "nothing"}])"),
         "the second package does not load: Game9.json: scenes[3].content[0].look"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(convert::packageDifference(written.dump(), c.other.dump(), "Game9.json", kinds),
                    ::testing::StartsWith(c.difference));
    }
}

TEST(ShortForm, AFrameOfAPictureKeepsTheShapeOfItsLook) {
    const Json document = withRoom(
        R"([{"name": "pMc1", "look": {"shape": "ellipse", "box": [0, 0, 9, 9]}, "frames": [{}, {"svg": "b.svg"}]},
            {"name": "bare", "frames": [{"svg": "b.svg"}]}])");
    const testing::FixtureCatalog kinds;
    const LoadResult result = loadPackageText(document.dump(), "Game9.json", kinds);
    ASSERT_TRUE(result.ok()) << result.error().message();
    const std::vector<Element>& content = result.package().scenes[3].content;
    // looks has an entry per frame, so index 1 is the frame with "b.svg"; it names no shape and
    // takes the ellipse of the look.
    EXPECT_EQ(content[0].looks[1].shape, platform::Shape::Ellipse);
    // An svg alone makes a rectangle of a look, but not of a frame: with no look beneath it, the
    // shape stays None.
    EXPECT_EQ(content[1].looks[0].shape, platform::Shape::None) << "a frame is not the look";
}

// Unlike a table of edits, a case here builds its whole document; path must match exactly, problem
// just has to occur in the text.
struct Broken {
    const char* name;
    std::function<Json()> document;
    const char* path;
    const char* problem;
};

void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenShortForm : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenShortForm, NamesTheFieldAndTheProblem) {
    const testing::FixtureCatalog kinds;
    const LoadResult result = loadPackageText(GetParam().document().dump(), "Game9.json", kinds);
    ASSERT_FALSE(result.ok()) << "the broken package loaded";
    EXPECT_EQ(result.error().path, GetParam().path) << result.error().message();
    EXPECT_THAT(result.error().problem, ::testing::HasSubstr(GetParam().problem));
}

// A room whose hotspot changes its picture with `changed` as given.
Json changedRoom(const char* changed, const char* more = "") {
    // `more` is pasted in as raw JSON after the look, so it has to start with its own comma, as in
    // , "frames": [{}, {}]. The joined string is a temporary that lives until withRoom returns,
    // which is long enough because withRoom parses it.
    return withRoom(
        (std::string(R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"})") + more +
         R"(, "changed": )" + changed + "}]")
            .c_str());
}

Json changedInAnInstance() {
    Json document = arrowFixture();
    // The same value is accepted in a scene's content; it is refused here for its place, in a
    // child of an instance.
    document["instances"][0]["children"][0]["changed"] =
        Json::parse(R"({"svg": "b.svg", "when": [{"flag": "code_52"}]})");
    return document;
}

Json changedInFormat1() {
    // Parsed without the conversion, so the document stays in format 1.
    Json document = Json::parse(fixtureText("arrow"));
    document["scenes"][3]["content"][0]["changed"] =
        Json::parse(R"({"svg": "b.svg", "when": [{"flag": "code_52"}]})");
    return document;
}

// A change that is valid in itself, so a case that adds frames or children fails for that
// addition.
constexpr const char* kWhen = R"({"svg": "b.svg", "when": [{"flag": "code_52"}]})";

// Some cases fix which of two faults is reported: a caption inside "changed" is found before the
// empty "when" beside it. An empty "children" list is refused too, so the key's presence is what
// counts.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenShortForm,
    ::testing::Values(
        Broken{"ChangedOutsideSceneContent", [] { return changedInAnInstance(); },
               "instances[0].children[0].changed", "unknown field"},
        Broken{"ChangedInFormat1", [] { return changedInFormat1(); },
               "scenes[3].content[0].changed", "unknown field"},
        Broken{"ChangedWithFrames", [] { return changedRoom(kWhen, R"(, "frames": [{}, {}])"); },
               "scenes[3].content[0].changed", "without \"frames\""},
        Broken{"ChangedWithChildren", [] { return changedRoom(kWhen, R"(, "children": [])"); },
               "scenes[3].content[0].changed", "without \"children\""},
        Broken{
            "ChangedWithoutALook",
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "changed": {"svg": "b.svg", "when": [{"flag": "code_52"}]}}])");
            },
            "scenes[3].content[0].changed", "needs the \"look\""},
        Broken{"ChangedWithoutPicture",
               [] { return changedRoom(R"({"when": [{"flag": "code_52"}]})"); },
               "scenes[3].content[0].changed.svg", "missing field"},
        Broken{"ChangedToNoPicture",
               [] { return changedRoom(R"({"svg": "", "when": [{"flag": "code_52"}]})"); },
               "scenes[3].content[0].changed.svg", "names its svg"},
        Broken{"ChangedWithoutConditions",
               [] { return changedRoom(R"({"svg": "b.svg", "when": []})"); },
               "scenes[3].content[0].changed.when", "at least one condition"},
        Broken{
            "ChangedOnACounter",
            [] {
                return changedRoom(
                    R"({"svg": "b.svg", "when": [{"flag": "code_52"}, {"counter": "gameScore", "at_least": 1}]})");
            },
            "scenes[3].content[0].changed.when[1]", "flags alone"},
        Broken{"ChangedWithAnotherField",
               [] { return changedRoom(R"({"svg": "b.svg", "caption": "x", "when": []})"); },
               "scenes[3].content[0].changed.caption", "unknown field"},
        Broken{"ChangedNotAnObject", [] { return changedRoom(R"("b.svg")"); },
               "scenes[3].content[0].changed", "object"},
        Broken{"ChangedOnAnUnknownFlag",
               [] { return changedRoom(R"({"svg": "b.svg", "when": [{"flag": "nothing"}]})"); },
               "scenes[3].content[0].changed.when[0].flag", "nothing"},
        Broken{"ChangedNamesClashWithASibling",
               [] {
                   // pMc1_first is a name that the written-out form of "changed" builds. The clash
                   // is reported on the short element, content[1], by its position in the document
                   // as written.
                   return withRoom(
                       R"([{"name": "pMc1_first", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"}},
                            {"name": "pMc1", "look": {"box": [0, 0, 9, 9], "svg": "a.svg"}, "changed": {"svg": "b.svg", "when": [{"flag": "code_52"}]}}])");
               },
               "scenes[3].content[1].name", "duplicate name \"pMc1_first\""},
        Broken{
            "PicturesAndFrames",
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9]}, "frames": [{}], "svgs": ["a.svg"]}])");
            },
            "scenes[3].content[0].svgs", "give one of"},
        Broken{
            "PicturesAndCaptions",
            [] {
                // captions and svgs both list a clip's frames, so a clip takes one of the two; the
                // path names captions here, not svgs.
                return withRoom(
                    R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9]}, "captions": ["1"], "svgs": ["a.svg"]}])");
            },
            "scenes[3].content[0].captions", "give one of"},
        Broken{"NoPictures",
               [] {
                   return withRoom(
                       R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9]}, "svgs": []}])");
               },
               "scenes[3].content[0].svgs", "at least one frame"},
        Broken{
            "PictureNotAName",
            [] {
                return withRoom(
                    R"([{"name": "pMc1", "look": {"box": [0, 0, 9, 9]}, "svgs": ["a.svg", 3]}])");
            },
            "scenes[3].content[0].svgs[1]", "string"},
        Broken{"PicturesOfATextField",
               [] {
                   // A text field takes no frames, and svgs count as frames; the error is placed
                   // on "text".
                   return withRoom(
                       R"([{"name": "pMc1", "text": {"text": "x"}, "svgs": ["a.svg"]}])");
               },
               "scenes[3].content[0].text", "no look or frames"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runtime
