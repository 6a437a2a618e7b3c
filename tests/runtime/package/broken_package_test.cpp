/*
 * Feeds the package loader input it has to refuse and checks that the error names the file, the
 * path of the field and the problem. Three tables drive three parameterised suites: edits made to
 * a fixture that is dumped back to text, raw text written by hand or generated, and odd things
 * standing at a path on disk. The first two go through errorOf and loadPackageText under a made-up
 * file name; the third calls loadPackageFile with a real path. Expected paths are compared whole,
 * problems as a part of the text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fixture_catalog.h"
#include "runtime/package/package_loader.h"

namespace runtime {
namespace {

using Json = nlohmann::json;

// A fixture is parsed once and kept for the life of the process. The reference points into the
// cache, so a test has to copy the document before changing it; a std::map keeps the reference
// valid when other fixtures are added later.
const Json& fixture(const std::string& name) {
    static std::map<std::string, Json> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        std::ifstream file(std::string(GAME_SOURCE_DIR) + "/tests/runtime/package/fixtures/" +
                           name + ".json");
        found = cache.emplace(name, Json::parse(file)).first;
    }
    return found->second;
}

// A package that loads gives an empty error, which the callers tell by its empty file name.
// "Game9.json" is just a label here, since the text is handed over directly.
PackageError errorOf(const std::string& text) {
    const testing::FixtureCatalog kinds;
    const LoadResult result = loadPackageText(text, "Game9.json", kinds);
    if (result.ok()) return {};
    return result.error();
}

// One edit of a fixture and the error it must lead to. The name also becomes part of the test's
// name, so it has to be unique in the table and made of letters, digits and underscores.
struct Broken {
    const char* name;
    const char* fixture;
    std::function<void(Json&)> breakIt;
    const char* path;
    const char* problem;  // a part of the problem text
};

// GoogleTest finds this by its name and uses it to show a parameter; without it the struct would
// be printed as raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenPackage : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenPackage, NamesTheFileTheFieldAndTheProblem) {
    const Broken& broken = GetParam();
    // A copy, because the cached fixture is shared with the cases that come after.
    Json document = fixture(broken.fixture);
    broken.breakIt(document);
    const PackageError error = errorOf(document.dump(2));
    ASSERT_FALSE(error.file.empty()) << "the broken package loaded";
    EXPECT_EQ(error.file, "Game9.json");
    EXPECT_EQ(error.path, broken.path) << error.message();
    EXPECT_NE(error.problem.find(broken.problem), std::string::npos) << error.message();
    // rfind from position 0 can match at the start only, so this checks a prefix such as
    // "Game9.json: bar.visible".
    EXPECT_EQ(error.message().rfind("Game9.json: " + error.path, 0), 0u) << error.message();
}

// Needed because a plain string in document[...] would be taken as a member's key, not as a
// pointer into the tree.
Json::json_pointer at(const char* pointer) {
    return Json::json_pointer(pointer);
}

// Sets the value at a JSON pointer.
std::function<void(Json&)> set(const char* pointer, Json value) {
    // Indexing by pointer creates a member that is not there, so the same helper changes "/format"
    // and adds "/drop_rule". The pointer is captured as a const char*, so it has to be a literal
    // or outlive the returned function.
    return [pointer, value](Json& document) { document[at(pointer)] = value; };
}

// Removes the member or element at a JSON pointer.
std::function<void(Json&)> erase(const char* pointer) {
    return [pointer](Json& document) {
        const Json::json_pointer path = at(pointer);
        // An entry is erased through the container that holds it. "/drop_rules/0/target" erases
        // the key "target" from an object; "/Var/3" erases element 3 of a list and moves the later
        // ones down, so a path expected after it counts the new positions.
        Json& parent = document[path.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(path.back()));
        } else {
            parent.erase(path.back());
        }
    };
}

// The new entry gets the old length as its index: the case that expects interface[22] relies on
// the fixture having 22 interface objects.
std::function<void(Json&)> append(const char* pointer, Json value) {
    return [pointer, value](Json& document) { document[at(pointer)].push_back(value); };
}

// In these initialisers a list of pairs that start with a string becomes a JSON object, so
// {{"name", "invMc"}} is one object, and an extra pair of braces, as around the set_window1 step,
// makes a list holding one object. The indexes in pointers and paths count the fixture's entries,
// so adding or moving entries in a fixture shifts the expectations here. One error comes back per
// package, so a case that breaks two rules also depends on which is checked first.
const Broken kBroken[] = {
    // The document as a whole
    {"FormatOfAnotherVersion", "arrow", set("/format", 3), "format", "format 3 is not supported"},
    {"UnknownVariant", "arrow", set("/variant", "maze"), "variant", "unknown variant \"maze\""},
    {"UnknownTopLevelField", "arrow", set("/drop_rule", Json::array()), "drop_rule",
     "unknown field"},
    {"FormOfAnotherVariant", "arrow", set("/view_lists", Json::object()), "view_lists",
     "not a form of the arrow variant"},
    {"MissingTopLevelField", "arrow", erase("/bar"), "bar", "missing field"},
    {"MissingRuleField", "arrow", erase("/drop_rules/0/target"), "drop_rules[0].target",
     "missing field"},
    {"MissingCompletionOfAGroup", "arrow", erase("/drop_rules/1/completion"),
     "drop_rules[1].completion", "missing field"},
    {"WrongTypeOfNumber", "arrow", set("/bar/visible", "nine"), "bar.visible",
     "expected a whole number, found string"},
    {"WrongTypeOfVarType", "arrow", set("/Var/4/type", 3), "Var[4].type",
     "expected a string, found number"},
    {"UnknownVarType", "arrow", set("/Var/4/type", "Flag"), "Var[4].type", "unknown type \"Flag\""},
    {"BadColour", "arrow", set("/scenes/0/content/0/look/fill", "red"),
     "scenes[0].content[0].look.fill", "expected a colour"},
    {"StepNotOfThisForm", "arrow",
     set("/close_rules/0/then/0", {{"do", "add_list_fun"}, {"item", "jar"}}),
     "close_rules[0].then[0].do", "\"add_list_fun\" is not a step of this form"},

    // The state store
    {"DuplicateVarField", "arrow", set("/Var/5/name", "code_52"), "Var[5].name",
     "duplicate field \"code_52\" (also Var[4])"},
    {"MissingRuntimeMember", "arrow", erase("/Var/3"), "Var",
     "missing runtime member \"cframe1\" (Number)"},
    {"CframeOfTheWrongType", "tab_bar", set("/Var/2/type", "String"), "Var[2].type",
     "\"cframe\" is a Number in the tab-bar variant"},
    {"OfferedItemWithoutTakenFlag", "arrow", erase("/Var/10"), "instances[2].params.item",
     "Var has no Boolean \"jarTaken\""},

    // Scenes and the frame layout of each variant
    {"DuplicateLabel", "arrow", set("/scenes/7/label", "p4"), "scenes[7].label",
     "duplicate label \"p4\""},
    {"InstructionsOffTheLayout", "arrow", set("/scenes/1/frame", 7), "scenes[1].frame",
     "the instructions screen sits on frame 6 in the arrow variant"},
    {"GameSceneOffTheLayout", "arrow",
     [](Json& document) {
         // The scene after "p5" moves to 20 as well, so that the two still stand in rising order,
         // 19 then 20, and the layout rule is what fails.
         document["scenes"][8]["frame"] = 20;
         document["scenes"][7]["frame"] = 19;
     },
     "scenes[7].frame", "\"p5\" belongs on frame 18"},
    {"ArrowListSceneOffTheLayout", "arrow_list",
     [](Json& document) {
         // Here "p5" belongs on 3 + 5 = 8; it is put on 9 and the next scene on 10, again in
         // rising order.
         document["scenes"][8]["frame"] = 10;
         document["scenes"][7]["frame"] = 9;
     },
     "scenes[7].frame",
     "\"p5\" belongs on frame 8: the arrow-list variant puts \"p<k>\" on frame 3 + k"},
    {"TabRoomOffTheLayout", "tab_bar", set("/scenes/3/frame", 16), "scenes[3].frame",
     "room \"p1\" belongs on frame 17"},
    {"TabBlockWithoutItsEmptyFrame", "tab_bar", set("/scenes/9/frame", 28), "scenes[9].frame",
     "expected frame 25 (same block) or 26"},
    {"TabBackRuleDisagreesWithTheBlocks", "tab_bar", set("/back_rule/blocks/1/last", 25),
     "back_rule.blocks[1]", "the views of \"p2\" run from frame 23 to 24"},
    {"EndScreenBeforeTheLastGameScene", "tab_bar", set("/scenes/10/frame", 25), "scenes[10].frame",
     "the end screen comes after the last game scene (frame 26)"},
    {"SideRoomInTheTabBar", "tab_bar", set("/scenes/4/role", "side_room"), "scenes[4].role",
     "side rooms belong to the arrow variant"},

    // Navigation
    {"HotspotNotPlacedInItsRoom", "arrow", set("/scenes/3/content/0/name", "pMc9"),
     "rooms[0].hotspots[0]", "nothing named \"pMc1\" is placed in \"p1\""},
    {"ZoomArrayOpensACloseUp", "arrow", set("/zoomArray/1", 5), "zoomArray[1]",
     "\"p5\" is not a zoom view"},
    {"HotspotOfAnotherRoomsView", "tab_bar", set("/rooms/0/hotspots/1", 5), "rooms[0].hotspots[1]",
     "\"p5\" is a view of \"p2\""},
    {"ViewListNamesNoScene", "arrow_list", set("/view_lists/bg2Array/0", 9),
     "view_lists.bg2Array[0]", "no scene has the label \"p9\""},
    {"UsableTabsDisagreeWithRooms", "tab_bar", set("/room_tabs/availBgs", 3), "room_tabs.availBgs",
     "one usable tab per room: 2 rooms"},
    {"TabLockOfTheWrongLength", "tab_bar_view_lists", set("/room_tabs/blockArr", {0, 1, 0}),
     "room_tabs.blockArr", "one lock flag for each of the 5 tabs"},

    // Placement and names
    {"DuplicateInstanceNameInAScene", "arrow", set("/instances/1/name", "holder1"),
     "instances[1].name", "\"holder1\" is placed on frame 16 twice (also instances[0].name)"},
    {"ContentNamedAsAnInterfaceObject", "arrow", append("/scenes/3/content", {{"name", "invMc"}}),
     "interface[3].name", "\"invMc\" is placed on frame 14 twice (also scenes[3].content[1].name)"},
    // Of two names given twice, the one given again first is named.
    {"TwoContentNamesOfInterfaceObjects", "arrow",
     [](Json& document) {
         // The room has one element of its own, so the new names become content[1] and content[2].
         // "back_btn" is added first, yet "walkthrough" is reported: the clash is found on the
         // interface side, at interface[5].
         Json& content = document["scenes"][3]["content"];
         content.push_back({{"name", "back_btn"}});
         content.push_back({{"name", "walkthrough"}});
     },
     "interface[5].name",
     "\"walkthrough\" is placed on frame 14 twice (also scenes[3].content[2].name)"},
    {"DuplicateChildName", "arrow", set("/instances/3/children/1/name", "b1"),
     "instances[3].children[1].name", "duplicate name \"b1\" among its siblings"},
    // A long list of siblings is checked another way than a short one.
    {"DuplicateNameInALongList", "arrow",
     [](Json& document) {
         // The fixture's lock has 3 children, so extra1 to extra40 take indexes 3 to 42. The
         // second extra35 lands on 43, which is the one named; the first stands at 37.
         Json& children = document["instances"][3]["children"];
         for (int k = 1; k <= 40; ++k) children.push_back({{"name", "extra" + std::to_string(k)}});
         children.push_back({{"name", "extra35"}});
     },
     "instances[3].children[43].name", "duplicate name \"extra35\" among its siblings"},
    {"InstanceInANonGameScene", "arrow", set("/instances/0/scenes/0", "init"),
     "instances[0].scenes[0]", "\"init\" is not a room, zoom view or close-up"},

    // Interface objects
    {"MissingInterfaceObject", "arrow",
     [](Json& document) {
         Json& objects = document["interface"];
         // The object is found by name, so the case does not depend on its position. The size is
         // read again on each pass, which keeps the index within the list after the erase.
         for (std::size_t i = 0; i < objects.size(); ++i) {
             if (objects[i]["name"] == "walkBg") objects.erase(i);
         }
     },
     "interface", "missing interface object \"walkBg\""},
    {"PersistentObjectOnTooFewFrames", "arrow", set("/interface/3/span", {14, 18}),
     "interface[3].span", "\"invMc\" must be one object on frames 12 to 18"},
    {"InterfaceObjectWithoutItsChild", "arrow", erase("/interface/3/children/1"),
     "interface[3].children", "\"invMc\" needs a child \"Lbtn\""},
    {"InterfaceObjectOfAnotherVariant", "tab_bar",
     append("/interface", {{"name", "left_btn"}, {"span", {13, 26}}}), "interface[22].name",
     "\"left_btn\" is not an interface object of the tab-bar variant"},

    // Kinds
    {"UnknownKind", "arrow", set("/instances/0/kind", "Wheel"), "instances[0].kind",
     "unknown kind \"Wheel\""},
    {"AnswerPastTheFacesOfAWheel", "arrow", set("/instances/3/params/answer/0", 7),
     "instances[3].params.answer[0]", "wheel b1 has faces 1 to 6"},
    {"AnswerForAMissingWheel", "arrow", set("/instances/3/params/answer", {6, 3, 1}),
     "instances[3].params.answer[2]", "the lock has no wheel b3"},
    {"KindGateTheStoreLacks", "arrow", set("/instances/3/params/gate", "code_99"),
     "instances[3].params.gate", "Var has no Boolean \"code_99\""},
    {"KindRewardThatIsNoChild", "arrow", set("/instances/0/params/item", "coin9"),
     "instances[0].params.item", "no child \"coin9\""},
    {"KindUsesUpAnUnknownItem", "tab_bar_view_lists", set("/instances/2/params/uses_up", "plank"),
     "instances[2].params.uses_up", "no clip or scene offers the item \"plank\""},

    // Scene entry steps
    {"SceneSetsAFlagTheStoreLacks", "arrow", set("/scenes/5/on_enter/0/flag", "code_77"),
     "scenes[5].on_enter[0].flag", "Var has no Boolean \"code_77\""},
    {"Window1OutsideItsVariant", "arrow", set("/scenes/7/on_enter", {{{"do", "set_window1"}}}),
     "scenes[7].on_enter[0].do", "window1 belongs to the tab-bar-view-lists variant"},
    {"SceneOffersAnItemNotPlacedThere", "arrow_list", set("/scenes/5/on_enter/0/item", "wheel1"),
     "scenes[5].on_enter[0].item", "nothing named \"wheel1\" is placed in \"p3\""},

    // Close-up triggers and close rules
    {"TriggerToALabelNoSceneHas", "arrow", set("/closeup_triggers/0/target", "p9"),
     "closeup_triggers[0].target", "no scene has the label \"p9\""},
    {"TriggerToAZoomView", "arrow", set("/closeup_triggers/0/target", "p3"),
     "closeup_triggers[0].target", "\"p3\" is not an item close-up"},
    {"TriggerForAnItemNothingOffers", "arrow", set("/closeup_triggers/0/items/0", "vase"),
     "closeup_triggers[0].items[0]", "no clip or scene offers the item \"vase\""},
    {"ConsumeCaseForAnotherItem", "arrow_list",
     set("/closeup_triggers/0/consume/0/items/0", "key2"),
     "closeup_triggers[0].consume[0].items[0]", "not an item of this trigger"},
    {"CloseRuleHandsOverAClipOfAnotherScene", "arrow_list",
     set("/close_rules/0/then/0/clip", "anim9"), "close_rules[0].then[0].clip",
     "nothing named \"anim9\" is placed in \"p5\""},

    // Drop rules
    {"RuleSetsAFlagTheStoreLacks", "arrow", set("/drop_rules/0/flag", "doorHitted"),
     "drop_rules[0].flag", "Var has no Boolean \"doorHitted\""},
    {"RuleCountsWithABoolean", "arrow_list", set("/drop_rules/0/counted/counter", "wheel1Taken"),
     "drop_rules[0].counted.counter", "\"wheel1Taken\" is a Boolean in Var, not a Number"},
    {"RuleTargetNotPlacedInItsView", "arrow", set("/drop_rules/0/view", "p3"),
     "drop_rules[0].target", "nothing named \"board\" is placed in \"p3\""},
    {"RuleHitAreaTheTargetLacks", "arrow", set("/drop_rules/0/hit_area", "hit1"),
     "drop_rules[0].hit_area", "\"board\" has no child \"hit1\""},
    {"GroupWithoutAPieceChild", "arrow", erase("/instances/5/children/1"), "drop_rules[1].group",
     "\"board\" has no piece child \"coin2\""},
    {"CountedMemberOffItsStem", "arrow_list", set("/drop_rules/0/counted/members/1", "wheelX"),
     "drop_rules[0].counted.members[1]", "\"wheelX\" is not \"wheel\" followed by a number"},
    {"SecondRuleForTheSameItemAndView", "arrow",
     [](Json& document) { document["drop_rules"].push_back(document["drop_rules"][0]); },
     "drop_rules[2]", "\"key\" in \"p4\" is taken by drop_rules[0] already"},

    // End trigger
    {"EndTriggerClipNotPlaced", "tab_bar", set("/end_trigger/clip", "board9"), "end_trigger.clip",
     "nothing named \"board9\" is placed in \"p5\""},
    {"EndTriggerClipNotAKindInstance", "arrow",
     set("/end_trigger", {{"scene", "p1"}, {"clip", "pMc1"}, {"delay", 1501}}), "end_trigger.clip",
     "\"pMc1\" in \"p1\" is not a puzzle clip instance"},

    // Bounds: what would overflow a conversion while drawing, or swamp the font
    {"BoxWiderThanAnyStage", "arrow", set("/scenes/0/content/0/look/box/2", 1e308),
     "scenes[0].content[0].look.box[2]", "number out of range"},
    {"PositionFarOffTheStage", "arrow", set("/instances/0/x", -1e12), "instances[0].x",
     "number out of range"},
    {"WholeNumberPastTheBound", "arrow", set("/bar/visible", 2'000'000'000), "bar.visible",
     "number out of range"},
    // Read as a signed number, the largest unsigned one would be -1.
    {"WholeNumberPastSixtyFourBits", "arrow", set("/bar/visible", 18446744073709551615u),
     "bar.visible", "number out of range"},
    {"PitchPastTheBound", "arrow", set("/bar/pitch", 1e300), "bar.pitch", "number out of range"},
    {"TextSizePastTheBound", "arrow", set("/clues/0/text/size", 1e6), "clues[0].text.size",
     "a text size above 400 pixels"},
    {"CaptionSizePastTheBound", "arrow", set("/interface/0/look/caption_size", 5000),
     "interface[0].look.caption_size", "a text size above 400 pixels"},
    {"WalkthroughTextTooLong", "arrow", set("/walkthrough", std::string(1'000'000, 'w')),
     "walkthrough", "a text longer than 65536 bytes"},
    {"TooManyVarFields", "arrow",
     [](Json& document) {
         // 10'001 new fields pass the limit of 10000 whatever the fixture holds already, and the
         // running number keeps their names distinct, so that no duplicate is reported instead.
         for (int i = 0; i < 10'001; ++i) {
             document["Var"].push_back(
                 {{"name", "f" + std::to_string(i)}, {"type", "Boolean"}, {"initial", false}});
         }
     },
     "Var", "more than 10000 entries"},
};

// The case name replaces GoogleTest's running index, so a single case can be picked by name in a
// filter.
INSTANTIATE_TEST_SUITE_P(Table, BrokenPackage, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// text and path are std::string here because helpers build some of them, up to a million
// characters long.
struct BrokenText {
    const char* name;
    std::string text;
    std::string path;
    const char* problem;
};

std::string repeated(std::string_view part, std::size_t times) {
    std::string whole;
    for (std::size_t i = 0; i < times; ++i) whole += part;
    return whole;
}

// Children nested `depth` deep in the first instance, as a modder's generator might write.
std::string nestedChildren(std::size_t depth) {
    // A level opens a list and an object and so adds two containers to the three that end with the
    // first instance. The child at level k is container 3 + 2k: at k = 19 that is 41, hence the 19
    // steps in the expected path.
    return "{\"format\": 1, \"instances\": [{\"name\": \"a\", \"kind\": \"ItemHolder\"" +
           repeated(", \"children\": [{\"name\": \"a\"", depth) + repeated("}]", depth) + "}]}";
}

// Params holding an object in an object `depth` deep.
std::string nestedParams(std::size_t depth) {
    // A level adds one container here. The params object is the 4th, after the document, the list
    // and the instance, so the object under the 37th "a" is the 41st.
    return "{\"instances\": [{\"name\": \"a\", \"kind\": \"ItemHolder\", \"params\": " +
           repeated("{\"a\": ", depth) + "1" + repeated("}", depth) + "}]}";
}

// `count` empty objects in a list under a key no package has.
std::string manyObjectsUnder(const char* key, std::size_t count) {
    std::string text = std::string("{\"") + key + "\": [";
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
    return text + "]}";
}

void PrintTo(const BrokenText& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenDocument : public ::testing::TestWithParam<BrokenText> {};

TEST_P(BrokenDocument, NamesTheFileTheFieldAndTheProblem) {
    // The text goes to the loader untouched: a Json value would keep one of two equal keys and
    // could not hold a syntax error.
    const PackageError error = errorOf(GetParam().text);
    ASSERT_FALSE(error.file.empty()) << "the broken document loaded";
    EXPECT_EQ(error.path, GetParam().path) << error.message();
    EXPECT_NE(error.problem.find(GetParam().problem), std::string::npos) << error.message();
}

// An empty path stands for the document as a whole. The million open brackets are never closed, so
// the depth limit has to stop the reading before the end of the text, or a syntax error would be
// reported. The long list under "zzz" must meet the entry limit before the key is found unknown.
// An overlong key is cut to 60 characters and "..." in the path. The last string is split after
// \x01 because the b that follows would count as another hex digit.
const BrokenText kBrokenText[] = {
    {"SyntaxErrorWithLineAndColumn", "{\n  \"format\": 1,\n  \"variant\": tru,\n  \"Var\": []\n}",
     "", "invalid JSON at line 3"},
    {"EmptyFile", "", "", "invalid JSON at line 1, column 1"},
    {"KeyGivenTwice", "{\"format\": 1, \"bar\": {\"pitch\": 80, \"pitch\": 100}}", "bar.pitch",
     "the same key appears twice in one object"},
    {"KeyGivenTwiceInAList", "{\"scenes\": [{}, {\"frame\": 1, \"frame\": 2}]}", "scenes[1].frame",
     "the same key appears twice"},
    {"NotAnObject", "[1, 2]", "", "expected an object, found array"},
    {"NumberPastADouble", "{\"format\": 1, \"bar\": {\"pitch\": 1e400}}", "bar.pitch",
     "the number 1e400 is too large"},
    {"NumberPastADoubleInAList", "{\"zoomArray\": [1, -2e999]}", "zoomArray[1]",
     "the number -2e999 is too large"},
    // The document is depth 1, "instances" 2, each element and each children list one more:
    // the 41st container is refused.
    {"ChildrenNestedTooDeep", nestedChildren(10'000), "instances[0]" + repeated(".children[0]", 19),
     "nested deeper than 40 levels"},
    {"ParamsNestedTooDeep", nestedParams(100'000), "instances[0].params" + repeated(".a", 37),
     "nested deeper than 40 levels"},
    {"ListsNestedTooDeep", repeated("[", 1'000'000), repeated("[0]", 40),
     "nested deeper than 40 levels"},
    {"ManyObjectsUnderAnUnknownKey", manyObjectsUnder("zzz", 200'000), "zzz",
     "more than 10000 entries"},
    {"KeyTooLong", "{\"" + std::string(70'000, 'k') + "\": 1}", std::string(60, 'k') + "...",
     "a text longer than 65536 bytes"},
    {"ControlCharacterInAString",
     "{\"walkthrough\": \"a\x01"
     "b\"}",
     "", "invalid JSON"},
};

INSTANTIATE_TEST_SUITE_P(Table, BrokenDocument, ::testing::ValuesIn(kBrokenText),
                         [](const auto& info) { return std::string(info.param.name); });

// make gets a path at which nothing stands yet, in a folder of the test's own; doing nothing is a
// case too.
struct BrokenFileCase {
    const char* name;
    // Puts what stands at the package's path.
    std::function<void(const std::filesystem::path&)> make;
    const char* problem;
};

void PrintTo(const BrokenFileCase& broken, std::ostream* out) {
    *out << broken.name;
}

// Gives a test a real folder that exists from construction to destruction, so it is cleared away
// after a failed assertion too.
class BrokenFile : public ::testing::TestWithParam<BrokenFileCase> {
protected:
    // folder_ is declared below but set before this body runs, as members are initialised first.
    BrokenFile() { std::filesystem::create_directories(folder_); }
    // remove_all takes away a link itself, not what it points to, so the link to /dev/zero leaves
    // the device alone.
    ~BrokenFile() override { std::filesystem::remove_all(folder_); }

    // The process id keeps test processes that run side by side out of each other's folder; within
    // one process the tests follow one another and can share the name.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("broken_file_test_" + std::to_string(getpid()));
};

TEST_P(BrokenFile, NamesTheFileAndWhatStandsInItsPlace) {
    const std::filesystem::path path = folder_ / "Game9.json";
    GetParam().make(path);
    const testing::FixtureCatalog kinds;
    const LoadResult result = loadPackageFile(path, kinds);
    ASSERT_FALSE(result.ok());
    // The error carries the path that was asked for, and its field path is empty because the
    // trouble lies with the file as a whole.
    EXPECT_EQ(result.error().file, path.string());
    EXPECT_EQ(result.error().path, "");
    EXPECT_NE(result.error().problem.find(GetParam().problem), std::string::npos)
        << result.error().message();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loader or resize_file touches it.
    std::ofstream(path, std::ios::binary) << text;
}

// The device link would give bytes without end if it were read, so it has to be turned down by its
// type, as the pipe is.
const BrokenFileCase kBrokenFiles[] = {
    {"Missing", [](const auto&) {}, "the file is missing"},
    {"EmptyFile", [](const auto& path) { writeFile(path, ""); }, "invalid JSON"},
    {"DirectoryInItsPlace", [](const auto& path) { std::filesystem::create_directory(path); },
     "a directory stands in place of the file"},
    // Opening a pipe for reading waits for a writer: this case would hang, not fail.
    {"NamedPipeInItsPlace", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     "not a regular file"},
    {"LinkToADeviceWithoutEnd",
     [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "not a regular file"},
    {"LinkToItself", [](const auto& path) { std::filesystem::create_symlink(path, path); },
     "a symbolic link that leads round in a loop"},
    {"LargerThanAnyPackage",
     [](const auto& path) {
         // The file has to exist before resize_file can grow it, here to 9 MB against a limit of
         // 8.
         writeFile(path, "{}");
         std::filesystem::resize_file(path, 9 * 1024 * 1024);
     },
     "the file is larger than 8 MB"},
};

INSTANTIATE_TEST_SUITE_P(Table, BrokenFile, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runtime
