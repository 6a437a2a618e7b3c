#include "runtime/package/folder_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace runtime {

namespace {

constexpr std::uint32_t kFileChanges =
    IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kFolderChanges = IN_DELETE_SELF | IN_MOVE_SELF;

// Room for many events at once and for at least one with the longest name.
constexpr std::size_t kReadBytes = 16 * (sizeof(inotify_event) + NAME_MAX + 1);

}  // namespace

FolderWatch::FolderWatch(Use use) : use_(use) {}

FolderWatch::~FolderWatch() {
    close();
}

void FolderWatch::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int FolderWatch::watch(const std::string& path) {
    if (use_ == Use::Kernel && fd_ < 0) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Asked once: a kernel that refused goes on being looked at through file status.
        use_ = Use::None;
    }
    if (fd_ < 0) return -1;
    // IN_ONLYDIR: a path that has come to name a file is not watched as a folder.
    return ::inotify_add_watch(fd_, path.c_str(), kFileChanges | kFolderChanges | IN_ONLYDIR);
}

void FolderWatch::unwatch(int watch) {
    // A watch the kernel already dropped (its folder removed) is gone all the same.
    if (fd_ >= 0 && watch >= 0) ::inotify_rm_watch(fd_, watch);
}

FolderEvent FolderWatch::eventOf(int watch, std::uint32_t mask, std::string_view name) {
    if (mask & IN_Q_OVERFLOW) return {FolderEvent::What::Everything, watch, {}};
    // Without a name the event is about the folder itself: a change to its own permissions,
    // say, touches every file in it.
    if ((mask & (kFolderChanges | IN_IGNORED | IN_UNMOUNT)) || name.empty())
        return {FolderEvent::What::Folder, watch, {}};
    return {FolderEvent::What::File, watch, name};
}

void FolderWatch::drain(const std::function<void(const FolderEvent&)>& take) {
    alignas(inotify_event) char buffer[kReadBytes];
    while (fd_ >= 0) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got <= 0) {
            close();
            take({FolderEvent::What::Everything, -1, {}});
            return;
        }
        const auto end = static_cast<std::size_t>(got);
        for (std::size_t at = 0; at + sizeof(inotify_event) <= end;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            at += sizeof event;
            const char* name = buffer + at;
            const std::size_t room = std::min<std::size_t>(event.len, end - at);
            // The name is padded with NULs to its length.
            take(eventOf(event.wd, event.mask, {name, ::strnlen(name, room)}));
            at += room;
        }
    }
}

}  // namespace runtime
