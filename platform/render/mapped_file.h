#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// A file mapped into memory read-only: read with no system call per read, and only the pages
// read take memory (shared with every other program reading the file).
class MappedFile {
public:
    // None, with why in `error`, when the file cannot be opened or mapped.
    static std::optional<MappedFile> open(const std::string& path, std::string& error);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void unmap();

    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
