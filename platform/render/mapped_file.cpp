/*
 * Maps a whole file read-only into memory and owns that mapping until destruction. Ownership moves
 * but is never shared: a moved-from object holds null, which unmap skips.
 */
#include "platform/render/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

std::optional<MappedFile> MappedFile::open(const std::string& path, std::string& error) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    // Stays MAP_FAILED unless mmap succeeds, so one test after the close covers each way of
    // failing.
    void* data = MAP_FAILED;
    if (fstat(file, &status) != 0)
        error = std::strerror(errno);
    else if (status.st_size <= 0)
        error = "the file is empty";
    else if ((data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                          file, 0)) == MAP_FAILED)
        error = std::strerror(errno);
    // The mapping outlives the descriptor.
    ::close(file);
    if (data == MAP_FAILED) return std::nullopt;
    return MappedFile(data, static_cast<std::size_t>(status.st_size));
}

MappedFile::~MappedFile() {
    unmap();
}

// Clearing the source keeps its destructor from unmapping what this object now owns.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Moving onto itself would otherwise unmap the very data being kept.
    if (this != &other) {
        unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void MappedFile::unmap() {
    if (data_) munmap(data_, size_);
    data_ = nullptr;
}

}  // namespace platform
