/*
 * Checks how picture names in a level document become paths of SVG files, and how a bad name or
 * file is reported. A document is parsed, a PictureResolver rewrites its picture names in place,
 * and the first fault is thrown as a PackageProblem with the path of the field. The fixture makes
 * a level folder and a shared one on disk and keeps one PictureChecks across the loads of a test.
 * Other tests call svgProblem on bare text, run the resolver inside loadPackageText and work out
 * the art folders from a level file's path.
 */
#include "runtime/package/picture_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "fixture_catalog.h"
#include "nlohmann_bridge.h"
#include "runtime/package/json_node.h"
#include "runtime/package/package_loader.h"
#include "runtime/package/svg_check.h"

namespace runtime {
namespace {

constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";

struct SvgCase {
    const char* text;
    const char* problem;  // a fragment of the message; empty for a good file
};

TEST(SvgProblem, NamesWhatIsWrongWithTheFile) {
    // Some of the good texts hold a > inside a quoted value, such as id="a>b" or id="/>": it must
    // not end the tag, or the rest of the value would be read as content.
    const SvgCase cases[] = {
        {kPicture, ""},
        {"<?xml version=\"1.0\"?>\n<!-- a door -->\n<svg width=\"4\" height=\"4\"><g "
         "transform=\"rotate(3)\"><path d=\"M0 0L4 4\"/></g></svg>\n",
         ""},
        {"<svg viewBox='0 0 4 4'><text>a &gt; b</text></svg>", ""},
        {"<svg viewBox=\"0 0 4 4\"><rect id=\"a>b\"/><g id=\"/>\"></g></svg>", ""},
        {"<svg viewBox='0 0 4 4'><rect id='a>b' title=\"it's\"/></svg>", ""},
        {"", "no svg element"},
        {"just some words", "no svg element"},
        {"<html><body/></html>", "first element is <html>"},
        {"<svg><rect/></svg>", "neither a viewBox nor a width and height"},
        {"<svg viewBox=\"0 0 4 4\"><g><rect/></svg>", "</svg> closes <g>"},
        {"<svg viewBox=\"0 0 4 4\"><g><rect/>", "ends before <g> is closed"},
        {"<svg viewBox=\"0 0 4 4\"><rect width=\"4", "ends inside the tag <rect>"},
        {"<svg viewBox=\"0 0 4 4\"><!-- cut", "ends inside a comment"},
        {"<svg viewBox=\"0 0 4 4\"></svg><svg viewBox=\"0 0 4 4\"></svg>", "follows the closed"},
        {"<svg viewBox=\"0 0 4 4\"></g>", "</g> closes <svg>"},
    };
    for (const SvgCase& c : cases) {
        const std::string problem = svgProblem(c.text);
        // An empty fragment is found in any string, so find would pass whatever the message was; a
        // good file is therefore compared with "" instead.
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problem, "") << c.text;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
        }
    }
}

class PictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folders.level);
        std::filesystem::create_directories(folders.shared);
        write(folders.level / "door.svg", kPicture);
        write(folders.shared / "arrow.svg", kPicture);
        // Left with <g> open for the tests that need a file that is there but unusable.
        write(folders.level / "torn.svg", "<svg viewBox=\"0 0 4 4\"><g>");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // The problem found in a document with one look naming `name`, or "" with the path given.
    std::string resolve(const std::string& name, std::string* resolved = nullptr) {
        // The nested braces give scenes as an array with one object in it, so the name stands at
        // scenes[0].look.svg, the path the messages below begin with.
        const nlohmann::json written = {{"scenes", {{{"look", {{"svg", name}}}}}}};
        JsonDocument document = parseDocument(written.dump());
        try {
            // The resolver is made anew for each load, while the folders and the checks belong to
            // the fixture and last longer.
            PictureResolver(folders, checks).resolve(document);
        } catch (const PackageProblem& problem) {
            return problem.path() + ": " + problem.problem();
        }
        // Read back from the same document, since resolve has replaced the name there. The output
        // is set only on success, so after a fault it keeps its old value.
        if (resolved) *resolved = testing::toNlohmann(document.root())["scenes"][0]["look"]["svg"];
        return "";
    }

    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("picture_files_" + std::to_string(getpid()));
    // Built from root, which therefore has to be declared before it.
    ArtFolders folders{root / "level", root / "shared"};
    PictureChecks checks;  // kept from load to load, as the shell keeps it
};

TEST_F(PictureFilesTest, NamesBecomeThePathsOfTheirFiles) {
    std::string path;
    EXPECT_EQ(resolve("door.svg", &path), "");
    EXPECT_EQ(path, (folders.level / "door.svg").string());
    // The prefix "shared/" selects the other folder and is dropped: "shared/arrow.svg" becomes
    // arrow.svg in the shared folder.
    EXPECT_EQ(resolve("shared/arrow.svg", &path), "");
    EXPECT_EQ(path, (folders.shared / "arrow.svg").string());
    EXPECT_EQ(resolve("", &path), "") << "an empty name takes the picture away";
    EXPECT_EQ(path, "");
}

TEST_F(PictureFilesTest, AFaultNamesTheFieldAndTheFile) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"window.svg",
         "scenes[0].look.svg: the picture \"window.svg\" is missing from the "
         "level's art folder"},
        {"shared/door.svg",
         "scenes[0].look.svg: the picture \"shared/door.svg\" is missing from "
         "the shared art folder"},
        {"torn.svg",
         "scenes[0].look.svg: the picture \"torn.svg\" is not a usable SVG file: "
         "it ends before <g> is closed"},
        {"../level/door.svg", "must be a file name ending in .svg"},
        {"art/door.svg", "must be a file name ending in .svg"},
        {"shared/../door.svg", "must be a file name ending in .svg"},
        {"door.png", "must be a file name ending in .svg"},
        {"/etc/door.svg", "must be a file name ending in .svg"},
    };
    // In the table "shared/door.svg" is missing although the level's folder has a door.svg, so one
    // folder does not fill in for the other. Names with any further folder part are refused for
    // their form, even "shared/../door.svg", which begins with the allowed prefix.
    for (const auto& c : cases) {
        const std::string message = resolve(c.name);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << " -> " << message;
    }
}

// What was found in a file is kept from one load to the next, never past a change to it.
TEST_F(PictureFilesTest, ALoadSeesEveryChangeToAPictureSinceTheLastLoad) {
    const std::string torn = "<svg viewBox=\"0 0 4 4\"><g>";
    const std::string other = "<svg width=\"2\" height=\"2\"></svg>";
    const struct {
        const char* change;
        std::optional<std::string> before;  // the file at the first load; none: absent
        std::optional<std::string> after;   // and at the second
        const char* problem;                // a fragment of the second load's message
    } cases[] = {
        {"unchanged", kPicture, kPicture, ""},
        {"broken", kPicture, torn, "it ends before <g> is closed"},
        {"mended", torn, kPicture, ""},
        {"rewritten", kPicture, other, ""},
        {"removed", kPicture, std::nullopt, "is missing from the level's art folder"},
        {"added", std::nullopt, kPicture, ""},
    };
    const std::filesystem::path file = folders.level / "window.svg";
    for (const auto& c : cases) {
        // Clears what the row before left behind; removing a file that is not there is no error.
        std::filesystem::remove(file);
        if (c.before) write(file, *c.before);
        // The answer is dropped on purpose: this load is here only to give the checks something to
        // remember about the first state.
        resolve("window.svg");
        // The file is removed before it is written again, so even the "unchanged" row gets a newly
        // made file with the same text.
        std::filesystem::remove(file);
        if (c.after) write(file, *c.after);
        const std::string message = resolve("window.svg");
        // As with the SVG cases, an empty fragment asks for no message at all.
        if (*c.problem == '\0') {
            EXPECT_EQ(message, "") << c.change;
        } else {
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.change << " -> " << message;
        }
    }
}

TEST_F(PictureFilesTest, APackageWithABrokenPictureIsRefusedWithOneMessage) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) /
                     "tests/runtime/package/fixtures/arrow.json");
    nlohmann::json document = nlohmann::json::parse(in);
    // The first scene's content is replaced by two elements. Of the four picture names only the
    // last, in the second frame of the second element, leads to a torn file.
    document["scenes"][0]["content"] = {
        {{"name", "door"}, {"look", {{"svg", "door.svg"}, {"box", {0, 0, 10, 10}}}}},
        {{"name", "torn"}, {"frames", {{{"svg", "door.svg"}}, {{"svg", "torn.svg"}}}}}};
    const testing::FixtureCatalog kinds;
    PictureResolver pictures(folders, checks);
    // The text does not come from a file, so the name passed with it is what the message starts
    // with.
    const LoadResult result = loadPackageText(document.dump(), "Game7.json", kinds, &pictures);
    ASSERT_FALSE(result.ok());
    // Compared in full, to show that the sound pictures before the torn one add nothing to the
    // message.
    EXPECT_EQ(result.error().message(),
              "Game7.json: scenes[0].content[1].frames[1].svg: the picture \"torn.svg\" is not a "
              "usable SVG file: it ends before <g> is closed");
}

TEST_F(PictureFilesTest, EveryPictureOfAListIsFoundAndAFaultNamesItsEntry) {
    // The second scene has a sound picture before the torn one, so the index in the reported path
    // has to be that of the entry, 1, and not just that of the list.
    const nlohmann::json written = {
        {"scenes",
         {{{"svgs", {"door.svg", "", "shared/arrow.svg"}}}, {{"svgs", {"door.svg", "torn.svg"}}}}}};
    JsonDocument document = parseDocument(written.dump());
    try {
        PictureResolver(folders, checks).resolve(document);
        // Reached only if resolve did not throw; without it the test would pass when no fault is
        // found.
        FAIL() << "the torn picture was taken";
    } catch (const PackageProblem& problem) {
        EXPECT_EQ(problem.path(), "scenes[1].svgs[1]");
        EXPECT_NE(problem.problem().find("\"torn.svg\" is not a usable SVG file"),
                  std::string::npos);
    }
    // The first scene was done before the fault was met, so its names are already paths and its
    // empty entry is still empty. A refused document is thus left partly rewritten.
    EXPECT_EQ(testing::toNlohmann(document.root())["scenes"][0]["svgs"],
              nlohmann::json({(folders.level / "door.svg").string(), "",
                              (folders.shared / "arrow.svg").string()}));
}

TEST(ArtFolders, InstalledAndSourceLayouts) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("art_folders_" + std::to_string(getpid()));
    // Only the folders are made, not the level files: the answer comes without a Game1.json on
    // disk.
    std::filesystem::create_directories(root / "assets/art/Game1");
    std::filesystem::create_directories(root / "levels/oyster/art");
    // In the installed layout the level's pictures are in a folder named after the file, so
    // Game1.json leads to art/Game1, with the shared ones directly in art.
    const ArtFolders installed = artFoldersFor(root / "assets/Game1.json");
    EXPECT_EQ(installed.level, root / "assets/art/Game1");
    EXPECT_EQ(installed.shared, root / "assets/art");
    const ArtFolders source = artFoldersFor(root / "levels/oyster/Game1.json");
    // In the source layout the pictures are in the art folder beside the level file, whatever that
    // file is called.
    EXPECT_EQ(source.level, root / "levels/oyster/art");
    // Brought to its plain form before comparing, since the path may reach assets/art by way of
    // ".." steps from the level's folder.
    EXPECT_EQ(std::filesystem::weakly_canonical(source.shared), root / "assets/art");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace runtime
