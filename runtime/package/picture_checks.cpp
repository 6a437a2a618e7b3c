#include "runtime/package/picture_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/package/svg_check.h"

namespace runtime {

namespace {

// No picture of a level comes near this; a larger file is not read whole into memory.
constexpr std::uintmax_t kMaxPictureBytes = 8u << 20;
// The text of a picture read is kept for the next one up to this size: a level's pictures
// are a few kilobytes each.
constexpr std::size_t kKeptTextBytes = 1u << 20;

class OpenFile {
public:
    explicit OpenFile(const PictureFile& file) : fd_(openAt(file, O_NOFOLLOW)) {
        linked_ = fd_ < 0 && errno == ELOOP;
        if (linked_) fd_ = openAt(file, 0);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    // Whether the name is a link to the file, which may then lie in a folder not watched.
    bool linked() const { return linked_; }

private:
    static int openAt(const PictureFile& file, int flags) {
        // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
        return ::openat(file.folder, file.name,
                        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags);
    }

    int fd_;
    bool linked_ = false;
};

bool statusOf(const PictureFile& file, struct stat& status) {
    return ::fstatat(file.folder, file.name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

bool isLink(const PictureFile& file) {
    struct stat own {};
    return ::fstatat(file.folder, file.name, &own, AT_SYMLINK_NOFOLLOW) != 0 ||
           S_ISLNK(own.st_mode);
}

// The text of an open regular file of `size` bytes, as its status gave them: reading stops
// there, so a file that grows meanwhile is checked as it was.
bool readWhole(int fd, std::uintmax_t size, std::string& text) {
    text.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read = ::read(fd, text.data() + got, text.size() - got);
        if (read == 0) break;
        if (read < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<std::size_t>(read);
    }
    text.resize(got);
    return true;
}

}  // namespace

OpenFolder::OpenFolder(const std::string& path, PictureChecks& checks)
    : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      watch_(checks.enter(path, fd_)) {}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

PictureFile OpenFolder::file(const std::string& name, const std::string& whole) const {
    if (fd_ < 0) return {AT_FDCWD, whole.c_str(), whole, -1};
    return {fd_, name.c_str(), whole, watch_};
}

PictureChecks::PictureChecks(FolderWatch::Use watch) : folderWatch_(watch) {}

bool PictureChecks::Folder::isAt(const struct stat& status) const {
    return device == static_cast<std::uintmax_t>(status.st_dev) &&
           inode == static_cast<std::uintmax_t>(status.st_ino);
}

int PictureChecks::enter(const std::string& path, int fd) {
    takeEvents();
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0) return -1;
    // A folder is watched from the second load that looks into it on: a program that opens a
    // level once has no watch to end.
    const auto [entry, first] = folders_.try_emplace(path);
    if (first) return -1;
    Folder& folder = entry->second;
    if (folder.watch >= 0 && folder.isAt(opened)) return folder.watch;
    // Not watched yet, or the path names another folder now (one above it was moved, say).
    forgetFolder(path, folder);
    return watchFolder(path, folder, opened);
}

// The watch goes to the folder the path names when it is set, before any file in it is read.
// Should that not be the folder opened, the path changed meanwhile: nothing is taken on the
// watch's word in this load.
int PictureChecks::watchFolder(const std::string& path, Folder& folder, const struct stat& opened) {
    folder.watch = folderWatch_.watch(path);
    struct stat watched {};
    if (folder.watch < 0 || ::stat(path.c_str(), &watched) != 0) return -1;
    folder.device = static_cast<std::uintmax_t>(watched.st_dev);
    folder.inode = static_cast<std::uintmax_t>(watched.st_ino);
    return folder.isAt(opened) ? folder.watch : -1;
}

void PictureChecks::takeEvents() {
    folderWatch_.drain([this](const FolderEvent& event) { take(event); });
}

void PictureChecks::take(const FolderEvent& event) {
    switch (event.what) {
        case FolderEvent::What::File:
            for (const auto& [path, folder] : folders_) {
                if (folder.watch != event.watch) continue;
                std::string whole = path;
                known_.erase(whole.append(event.name));
            }
            return;
        case FolderEvent::What::Folder:
            forgetWatch(event.watch);
            return;
        case FolderEvent::What::Everything:
            forgetEverything();
            return;
    }
}

// The folder of the watch (under each path that reached it) is looked at afresh on the next
// load, and watched again.
void PictureChecks::forgetWatch(int watch) {
    std::erase_if(known_, [watch](const auto& entry) { return entry.second.watch == watch; });
    for (auto& [path, folder] : folders_)
        if (folder.watch == watch) folder.watch = -1;
    folderWatch_.unwatch(watch);
}

void PictureChecks::forgetFolder(const std::string& path, Folder& folder) {
    const int watch = folder.watch;
    if (watch < 0) return;
    std::erase_if(known_, [&](const auto& entry) {
        const std::string& whole = entry.first;
        return entry.second.watch == watch && whole.starts_with(path) &&
               whole.find('/', path.size()) == std::string::npos;
    });
    folder.watch = -1;
    for (const auto& [otherPath, other] : folders_)
        if (other.watch == watch) return;
    folderWatch_.unwatch(watch);
}

void PictureChecks::forgetEverything() {
    known_.clear();
    for (const auto& [path, folder] : folders_) folderWatch_.unwatch(folder.watch);
    folders_.clear();
}

PictureChecks::Identity PictureChecks::identityOf(const struct stat& status) {
    return {static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
            static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

// A file reached through a link, or with a second name, may be written in a folder that is not
// watched.
int PictureChecks::watchOver(const PictureFile& file, bool linked, const struct stat& status) {
    return !linked && status.st_nlink == 1 ? file.watch : -1;
}

PictureVerdict PictureChecks::verdictOf(const std::string& svgProblem) {
    return {svgProblem.empty() ? PictureFault::None : PictureFault::NotSvg, svgProblem};
}

PictureVerdict PictureChecks::check(const PictureFile& file) {
    const auto found = known_.find(file.whole);
    if (found != known_.end()) {
        Known& known = found->second;
        if (known.watch >= 0 && known.watch == file.watch) return verdictOf(known.svgProblem);
        struct stat status {};
        if (statusOf(file, status) && identityOf(status) == known.identity) {
            // Unchanged since it was read, and its folder now watched: from here on the
            // watch reports what happens to it.
            if (file.watch >= 0) known.watch = watchOver(file, isLink(file), status);
            return verdictOf(known.svgProblem);
        }
    }
    return read(file);
}

PictureVerdict PictureChecks::read(const PictureFile& file) {
    const OpenFile open(file);
    // A file that is there but cannot be opened (no permission) is refused as unreadable.
    struct stat status {};
    if (open.fd() < 0)
        return {statusOf(file, status) ? PictureFault::Unreadable : PictureFault::Missing, {}};
    if (::fstat(open.fd(), &status) != 0) return {PictureFault::Unreadable, {}};
    if (!S_ISREG(status.st_mode)) return {PictureFault::Missing, {}};
    const Identity identity = identityOf(status);
    if (identity.size > kMaxPictureBytes) return {PictureFault::TooLarge, {}};
    if (!readWhole(open.fd(), identity.size, text_)) return {PictureFault::Unreadable, {}};
    std::string problem = svgProblem(text_);
    if (text_.size() > kKeptTextBytes) std::string().swap(text_);
    known_.insert_or_assign(file.whole,
                            Known{identity, problem, watchOver(file, open.linked(), status)});
    return verdictOf(problem);
}

}  // namespace runtime
