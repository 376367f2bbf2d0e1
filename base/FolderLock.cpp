#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "base/Files.h"

namespace base {

std::optional<FolderLock> FolderLock::TryAcquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder that cannot be written to still takes the lock through a file that is there.
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw IOError(fmt::format("Could not open the lock '{}': {}", file.string(), std::strerror(errno)));
    // flock, not fcntl: its lock belongs to this descriptor, so a second lock in the same process
    // conflicts too, and closing some other descriptor of the file never drops it.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::nullopt;
        throw IOError(fmt::format("Could not lock '{}': {}", file.string(), std::strerror(error)));
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace base
