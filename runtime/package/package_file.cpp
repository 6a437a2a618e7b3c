/*
 * Reads a package file into one string, or returns a FileProblem that says why it could not. The
 * file is opened first, and its type and size are then asked of the open descriptor, so the
 * answers hold for the very file that is read even if the path is replaced meanwhile. Only after
 * those checks does readAll take the bytes, and FileDescriptor closes the file on whichever return
 * is taken.
 */
#include "runtime/package/package_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/package/package_limits.h"

namespace runtime {

namespace {

// Owns the descriptor. Copying is deleted because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

FileProblem openProblem(int error) {
    switch (error) {
        case ENOENT:
            return {"the file is missing"};
        case ELOOP:
            return {"the file is a symbolic link that leads round in a loop"};
        case EACCES:
            return {"the file cannot be opened: permission denied"};
        default:
            return {std::string("the file cannot be opened: ") + std::strerror(error)};
    }
}

std::string sizeLimit() {
    return std::to_string(PackageLimits::kFileBytes / (1024 * 1024)) + " MB";
}

std::variant<std::string, FileProblem> readAll(int fd) {
    std::string text;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) return text;
        if (got < 0) {
            // A signal came before any byte was read, so nothing is lost by trying again.
            if (errno == EINTR) continue;
            return FileProblem{std::string("the file cannot be read: ") + std::strerror(errno)};
        }
        text.append(chunk, static_cast<std::size_t>(got));
        // The file may grow while it is read.
        if (text.size() > PackageLimits::kFileBytes) {
            // A text of exactly the limit passes. The check follows each chunk, so the text is
            // over by at most 64 KB here.
            return FileProblem{"the file is larger than " + sizeLimit()};
        }
    }
}

}  // namespace

std::variant<std::string, FileProblem> readPackageFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return openProblem(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return openProblem(errno);
    // Opening a directory for reading succeeds, so it has to be told apart here.
    if (S_ISDIR(status.st_mode)) return FileProblem{"a directory stands in place of the file"};
    if (!S_ISREG(status.st_mode)) {
        return FileProblem{"not a regular file (a pipe, a device or a socket stands in its place)"};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > PackageLimits::kFileBytes) {
        return FileProblem{"the file is larger than " + sizeLimit()};
    }
    return readAll(file.get());
}

}  // namespace runtime
