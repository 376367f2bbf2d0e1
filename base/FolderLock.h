#pragma once
// An exclusive lock on a folder for as long as the object lives: the game holds one on its data
// folder, since a second game on the same folder would write its own, older progress over the
// first one's. The system drops the lock when the process ends, however it ends, so a crash never
// leaves a folder locked.
#include <filesystem>
#include <optional>

namespace base {

class FolderLock {
public:
    // The file in the folder that carries the lock.
    static constexpr const char* kFileName = "instance.lock";

    // Takes the lock without waiting; none when another holder (another process, or another lock
    // in this one) has it. IOError when the lock file can be neither made nor opened (a read-only
    // folder without one): nothing can write in such a folder anyway.
    static std::optional<FolderLock> TryAcquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace base
