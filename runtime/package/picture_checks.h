#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace runtime {

// What a look at one picture file found.
enum class PictureFault { None, Missing, TooLarge, Unreadable, NotSvg };

struct PictureVerdict {
    PictureFault fault = PictureFault::None;
    std::string svgProblem;  // what is wrong with the text, for NotSvg
};

// Where a picture file is: `name` in the folder open as `folder` (AT_FDCWD and the whole path
// when its folder could not be opened), and its whole path, by which it is known.
struct PictureFile {
    int folder;
    const char* name;
    const std::string& whole;
};

// An art folder held open while a load looks up its pictures: a name is then found in it
// without walking the whole path each time.
class OpenFolder {
public:
    explicit OpenFolder(const std::string& path);
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    // The file `name` in the folder, whose whole path is `whole`.
    PictureFile file(const std::string& name, const std::string& whole) const;

private:
    int fd_;
};

// Remembers what was found in the picture files read before, so that a level opened again
// reads only the pictures that changed. A file counts as unchanged while its device, inode,
// size and modification time are; the modification time is as fine as the file system keeps
// it, so an edit that keeps the size within that moment goes unseen until the next one.
class PictureChecks {
public:
    // Looks at the file: one status query when it is known and unchanged, else a read and a
    // check of its text.
    PictureVerdict check(const PictureFile& file);

private:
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
    };

    static Identity identityOf(const struct stat& status);
    static PictureVerdict verdictOf(const std::string& svgProblem);
    PictureVerdict read(const PictureFile& file);

    std::unordered_map<std::string, Known> known_;
};

}  // namespace runtime
