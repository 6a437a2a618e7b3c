#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

// What the kernel reported about a watched folder.
struct FolderEvent {
    enum class What {
        File,        // the file `name` in the folder was written, created, removed or renamed
        Folder,      // the folder itself was changed, moved or removed, or is watched no longer
        Everything,  // news was lost: anything may have changed
    };
    What what;
    int watch;              // the watch it came through
    std::string_view name;  // for File
};

// The kernel's notification of changes in folders (inotify), read without ever waiting, and
// asked for only when the first folder is watched: ending it waits on the kernel (some
// milliseconds). Without it (a kernel that has none, no descriptor left) no folder can be
// watched.
class FolderWatch {
public:
    enum class Use { Kernel, None };

    explicit FolderWatch(Use use);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Starts watching the folder at `path` and returns its watch, or -1 when it cannot be
    // watched (the watch limit, no permission, no notification at all). A folder reached by
    // two paths has one watch.
    int watch(const std::string& path);
    void unwatch(int watch);
    // Hands every event waiting to `take`. A failed read stops all watching and is reported
    // as Everything.
    void drain(const std::function<void(const FolderEvent&)>& take);

private:
    void close();
    static FolderEvent eventOf(int watch, std::uint32_t mask, std::string_view name);

    Use use_;
    int fd_ = -1;
};

}  // namespace runtime
