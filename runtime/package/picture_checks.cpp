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

class OpenFile {
public:
    explicit OpenFile(const PictureFile& file)
        // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
        : fd_(::openat(file.folder, file.name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

bool statusOf(const PictureFile& file, struct stat& status) {
    return ::fstatat(file.folder, file.name, &status, 0) == 0 && S_ISREG(status.st_mode);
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

OpenFolder::OpenFolder(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

PictureFile OpenFolder::file(const std::string& name, const std::string& whole) const {
    if (fd_ < 0) return {AT_FDCWD, whole.c_str(), whole};
    return {fd_, name.c_str(), whole};
}

PictureChecks::Identity PictureChecks::identityOf(const struct stat& status) {
    return {static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
            static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

PictureVerdict PictureChecks::verdictOf(const std::string& svgProblem) {
    return {svgProblem.empty() ? PictureFault::None : PictureFault::NotSvg, svgProblem};
}

PictureVerdict PictureChecks::check(const PictureFile& file) {
    const auto found = known_.find(file.whole);
    if (found != known_.end()) {
        struct stat status {};
        if (statusOf(file, status) && identityOf(status) == found->second.identity)
            return verdictOf(found->second.svgProblem);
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
    std::string text;
    if (!readWhole(open.fd(), identity.size, text)) return {PictureFault::Unreadable, {}};
    std::string problem = svgProblem(text);
    known_.insert_or_assign(file.whole, Known{identity, problem});
    return verdictOf(problem);
}

}  // namespace runtime
