#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "runtime/package/folder_watch.h"

namespace runtime {

// What a look at one picture file found.
enum class PictureFault { None, Missing, TooLarge, Unreadable, NotSvg };

struct PictureVerdict {
    PictureFault fault = PictureFault::None;
    std::string svgProblem;  // what is wrong with the text, for NotSvg
};

// Where a picture file is: `name` in the folder open as `folder` (AT_FDCWD and the whole path
// when its folder could not be opened), and its whole path, by which it is known; `watch`
// reports the changes in its folder during this load (-1: none does).
struct PictureFile {
    int folder;
    const char* name;
    const std::string& whole;
    int watch;
};

class PictureChecks;

// An art folder held open while a load looks up its pictures: a name is then found in it
// without walking the whole path each time.
class OpenFolder {
public:
    // `path` is whole and ends in a separator; `checks` is told that a load looks into it.
    OpenFolder(const std::string& path, PictureChecks& checks);
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    // The file `name` in the folder, whose whole path is `whole`.
    PictureFile file(const std::string& name, const std::string& whole) const;

private:
    int fd_;
    int watch_;
};

// Remembers what was found in the picture files read before, so that a level opened again
// reads only the pictures that changed. The kernel reports every change in the folders it
// watches, so a known file there is taken as it was without looking at it again. Where no
// watch can be had, and for a file reached through a link or with more than one name (it may
// be written in a folder not watched), a file counts as unchanged while its device, inode,
// size and modification time are; that time is as fine as the file system keeps it, so an
// edit that keeps the size within that moment goes unseen until the next one.
class PictureChecks {
public:
    // FolderWatch::Use::None looks at the status of every known file on every load.
    explicit PictureChecks(FolderWatch::Use watch = FolderWatch::Use::Kernel);

    // Looks at the file: nothing to do when it is known and the watch over its folder
    // reported no change to it, one status query when it is known otherwise, else a read and
    // a check of its text.
    PictureVerdict check(const PictureFile& file);

private:
    friend class OpenFolder;

    struct Identity {
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::uintmax_t size = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;

        bool operator==(const Identity&) const = default;
    };
    struct Known {
        Identity identity;
        std::string svgProblem;
        int watch;  // the watch that reports every change to the file; -1: look at its status
    };
    // A folder a load looked into, and the watch on the folder its path named then.
    struct Folder {
        int watch = -1;
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;

        bool isAt(const struct stat& status) const;
    };

    // A load looks into the folder `path`, open as `fd`: takes in what changed since the last
    // load and returns the watch over the folder for this load, or -1.
    int enter(const std::string& path, int fd);
    int watchFolder(const std::string& path, Folder& folder, const struct stat& opened);
    void takeEvents();
    void take(const FolderEvent& event);
    void forgetWatch(int watch);
    void forgetFolder(const std::string& path, Folder& folder);
    void forgetEverything();

    static Identity identityOf(const struct stat& status);
    static int watchOver(const PictureFile& file, bool linked, const struct stat& status);
    static PictureVerdict verdictOf(const std::string& svgProblem);
    PictureVerdict read(const PictureFile& file);

    FolderWatch folderWatch_;
    std::unordered_map<std::string, Folder> folders_;  // by whole path
    std::unordered_map<std::string, Known> known_;     // by whole path
    std::string text_;  // what the files are read into, kept from one to the next
};

}  // namespace runtime
