/*
 * Changes SVG files between loads and checks that a PictureChecks which lives on gives the verdict
 * that fits the file as it is now. A load opens the folder as an OpenFolder over those checks,
 * asks it for the file and passes that to check; describe turns the verdict into words to compare.
 * The loads before a change matter as much as those after it, since they give the checks something
 * to remember. The fixture's tests run under both uses of FolderWatch, and the last test uses the
 * kernel's watch alone.
 */
#include "runtime/package/picture_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace runtime {
namespace {

namespace fs = std::filesystem;

// The first two pictures are sound, one sized by a viewBox and the other by width and height. The
// third leaves <g> and <svg> open, and the message names the innermost, <g>.
constexpr const char* kPicture = R"(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";
constexpr const char* kOther = R"(<svg width="2" height="2"><circle r="1"/></svg>)";
constexpr const char* kTorn = R"(<svg viewBox="0 0 4 4"><g>)";

void write(const fs::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the next load looks. An existing file is truncated and written in place, which keeps
    // its links to other names.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A PictureChecks kept from load to load, as the shell keeps it, over an art folder; each
// test runs with the kernel's watch and with the status of every file looked at instead.
class PictureChecksTest : public ::testing::TestWithParam<FolderWatch::Use> {
protected:
    // The checks have not looked at anything yet when the first picture is made.
    void SetUp() override {
        fs::create_directories(art);
        write(art / "door.svg", kPicture);
    }
    void TearDown() override { fs::remove_all(root); }

    // One load's look at the picture `name` in the folder `folder`.
    PictureVerdict load(const std::string& name, const fs::path& folder) {
        // The folder is passed with its closing slash, so adding the name gives the whole path.
        const std::string path = folder.string() + "/";
        // Opened anew for each load and gone at its end; only the checks carry anything over to
        // the next one.
        const OpenFolder open(path, checks);
        const std::string whole = path + name;
        return checks.check(open.file(name, whole));
    }
    PictureVerdict load(const std::string& name) { return load(name, art); }

    // The process id keeps test processes that run at the same time out of each other's folders.
    // The members below build on this one, so it has to be declared first.
    const fs::path root =
        fs::temp_directory_path() / ("picture_checks_" + std::to_string(::getpid()));
    const fs::path game = root / "game";
    const fs::path art = game / "art";
    PictureChecks checks{GetParam()};
};

// Gives the verdict as text, so a table row can hold the expected result as one string and a
// failure shows it in words. The SVG problem is added only for NotSvg.
std::string describe(const PictureVerdict& verdict) {
    switch (verdict.fault) {
        case PictureFault::None:
            return "fine";
        case PictureFault::Missing:
            return "missing";
        case PictureFault::TooLarge:
            return "too large";
        case PictureFault::Unreadable:
            return "unreadable";
        case PictureFault::NotSvg:
            return "not svg: " + verdict.svgProblem;
    }
    return {};
}

struct Change {
    const char* what;
    std::function<void(const fs::path& game, const fs::path& art)> make;
    const char* seen;  // the next load's verdict
};

TEST_P(PictureChecksTest, TheNextLoadSeesEachChangeToAKnownPicture) {
    const Change changes[] = {
        {"written over",
         [](const fs::path&, const fs::path& art) { write(art / "door.svg", kTorn); },
         "not svg: it ends before <g> is closed"},
        {"replaced by a rename in its folder",
         [](const fs::path&, const fs::path& art) {
             write(art / "door.svg.new", kOther);
             // The rename puts another file under the known name without writing to the old one.
             // The new picture is sound as well, so the verdict stays "fine".
             fs::rename(art / "door.svg.new", art / "door.svg");
         },
         "fine"},
        {"replaced by a rename from elsewhere",
         [](const fs::path& game, const fs::path& art) {
             write(game / "door.svg", kTorn);
             // The torn file is finished outside the art folder, and the folder itself sees only
             // the move.
             fs::rename(game / "door.svg", art / "door.svg");
         },
         "not svg: it ends before <g> is closed"},
        {"deleted", [](const fs::path&, const fs::path& art) { fs::remove(art / "door.svg"); },
         "missing"},
        {"deleted and created again",
         [](const fs::path&, const fs::path& art) {
             fs::remove(art / "door.svg");
             write(art / "door.svg", kTorn);
         },
         "not svg: it ends before <g> is closed"},
        {"its folder moved away and another put in its place",
         [](const fs::path& game, const fs::path& art) {
             // The old folder lives on under another name with its sound picture in it, so a
             // verdict tied to that folder instead of to the path would still be "fine".
             fs::rename(art, game / "old art");
             fs::create_directory(art);
             write(art / "door.svg", kTorn);
         },
         "not svg: it ends before <g> is closed"},
        {"its folder deleted and made again",
         [](const fs::path&, const fs::path& art) {
             fs::remove_all(art);
             fs::create_directory(art);
             write(art / "door.svg", kTorn);
         },
         "not svg: it ends before <g> is closed"},
        // No event reaches the art folder's own watch: only its path names another folder.
        {"a folder above it moved away and another put in its place",
         [](const fs::path& game, const fs::path& art) {
             // The moved tree becomes "game old" beside the new one, still under root, so the
             // clean-up takes it too.
             fs::rename(game, game.string() + " old");
             fs::create_directories(art);
             write(art / "door.svg", kTorn);
         },
         "not svg: it ends before <g> is closed"},
    };
    for (const Change& change : changes) {
        // Each row starts from a fresh tree, but the checks stay the same. What they remember from
        // the row before must not leak into this one, even though the paths are equal.
        fs::remove_all(root);
        fs::create_directories(art);
        write(art / "door.svg", kPicture);
        ASSERT_EQ(describe(load("door.svg")), "fine") << change.what;
        // The second load is needed as well as the first: the kernel's watch is set from a
        // folder's second load on, so without it the change would come before any watch.
        EXPECT_EQ(describe(load("door.svg")), "fine") << change.what << ", before the change";
        change.make(game, art);
        EXPECT_EQ(describe(load("door.svg")), change.seen) << change.what;
        // The new verdict has to hold on a repeated load too, and not fall back to the one from
        // before the change.
        EXPECT_EQ(describe(load("door.svg")), change.seen) << change.what << ", once more";
    }
}

TEST_P(PictureChecksTest, APictureMissingAtOneLoadIsFoundOnceItIsMade) {
    // A "missing" verdict must not outlive the absence of the file, so the same name is asked for
    // again once the file is there.
    EXPECT_EQ(describe(load("window.svg")), "missing");
    write(art / "window.svg", kOther);
    EXPECT_EQ(describe(load("window.svg")), "fine");
    EXPECT_EQ(describe(load("door.svg")), "fine");
}

// The kernel reports a write to the folder the file was written through.
TEST_P(PictureChecksTest, AFileWithASecondNameIsSeenWrittenThroughIt) {
    fs::create_directories(root / "elsewhere");
    // Both names lead to one file, so the write below changes door.svg although nothing is written
    // through the art folder.
    fs::create_hard_link(art / "door.svg", root / "elsewhere" / "door.svg");
    EXPECT_EQ(describe(load("door.svg")), "fine");
    write(root / "elsewhere" / "door.svg", kTorn);
    EXPECT_EQ(describe(load("door.svg")), "not svg: it ends before <g> is closed");
}

// A link's target is written in the target's folder.
TEST_P(PictureChecksTest, APictureLinkedToAFileElsewhereIsSeenChangedThere) {
    fs::create_directories(root / "elsewhere");
    write(root / "elsewhere" / "window.svg", kPicture);
    fs::create_symlink(root / "elsewhere" / "window.svg", art / "window.svg");
    EXPECT_EQ(describe(load("window.svg")), "fine");
    EXPECT_EQ(describe(load("window.svg")), "fine");
    // The link in the art folder is left alone here; only the file it leads to changes.
    write(root / "elsewhere" / "window.svg", kTorn);
    EXPECT_EQ(describe(load("window.svg")), "not svg: it ends before <g> is closed");
}

// Two paths to one folder share its watch: a change is seen through both.
TEST_P(PictureChecksTest, AFolderReachedByTwoPathsIsSeenChangedThroughBoth) {
    const fs::path alias = root / "alias";
    fs::create_directory_symlink(art, alias);
    EXPECT_EQ(describe(load("door.svg", art)), "fine");
    // By now both paths are known to the checks, so the single write below has to undo two
    // remembered verdicts.
    EXPECT_EQ(describe(load("door.svg", alias)), "fine");
    write(art / "door.svg", kTorn);
    EXPECT_EQ(describe(load("door.svg", art)), "not svg: it ends before <g> is closed");
    EXPECT_EQ(describe(load("door.svg", alias)), "not svg: it ends before <g> is closed");
}

TEST_P(PictureChecksTest, AnArtFolderMadeAfterALoadIsLookedInto) {
    // A folder that does not exist gives "missing" like an absent file, and that must not stop the
    // folder from being looked into later.
    EXPECT_EQ(describe(load("door.svg", root / "none")), "missing");
    fs::create_directories(root / "none");
    write(root / "none" / "door.svg", kOther);
    EXPECT_EQ(describe(load("door.svg", root / "none")), "fine");
}

// Used in the test names, where only letters, digits and underscores may stand, and in failure
// messages.
const char* nameOf(FolderWatch::Use use) {
    return use == FolderWatch::Use::Kernel ? "Watched" : "StatusOnly";
}

INSTANTIATE_TEST_SUITE_P(WatchedAndNot, PictureChecksTest,
                         ::testing::Values(FolderWatch::Use::Kernel, FolderWatch::Use::None),
                         [](const auto& info) { return nameOf(info.param); });

// An edit that keeps a file's size and modification time leaves its status as it was; the
// kernel's watch, set from the folder's second load on, still reports it.
TEST(PictureChecksWatched, AnEditThatKeepsSizeAndTimeIsSeen) {
    const fs::path art =
        fs::temp_directory_path() / ("picture_checks_kept_time_" + std::to_string(::getpid()));
    fs::create_directories(art);
    const fs::path door = art / "door.svg";
    write(door, kPicture);
    const auto time = fs::last_write_time(door);
    PictureChecks checks(FolderWatch::Use::Kernel);
    const std::string path = art.string() + "/";
    const std::string whole = door.string();
    const auto load = [&] {
        const OpenFolder open(path, checks);
        return describe(checks.check(open.file("door.svg", whole)));
    };
    EXPECT_EQ(load(), "fine");
    // Without this second load no watch would be set, and the edit below would go unreported.
    EXPECT_EQ(load(), "fine");
    std::string broken = kPicture;
    // Six characters replace six, so the size stays the same while the closing tag no longer
    // matches.
    broken.replace(broken.find("</svg>"), 6, "</svx>");
    write(door, broken);
    // The write has moved the time on, so the old one is put back after it; the other way round
    // the time would give the edit away.
    fs::last_write_time(door, time);
    EXPECT_EQ(load(), "not svg: </svx> closes <svg>");
    fs::remove_all(art);
}

}  // namespace

// Names the way a failing test was run in its message.
void PrintTo(FolderWatch::Use use, std::ostream* out) {
    *out << nameOf(use);
}

}  // namespace runtime
