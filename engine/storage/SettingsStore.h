#pragma once
// The game's key-value settings: ints, floats and strings by key, held in memory and written to an
// SQLite file only on Save (the engine also saves on pause and on quit).
//
// Each key holds one typed value; reading it as another type gives the default. Save writes what
// changed since the last save (set keys and deleted keys; after DeleteAll, everything) in one
// transaction, so a crash at any moment leaves the file at some completed save. A save waits for
// another process's lock on the file only as long as it is told: a few milliseconds during play, so
// the frame goes on (the changes wait for the next save), longer for the save on the way out.
//
// Only a damaged file (SQLite finds it corrupt or no database, its quick check fails, or its table
// is not the store's) is logged, moved aside as "<file>.corrupt" (or "<file>.<n>.corrupt" when that
// name is taken) and replaced by an empty store. Any other failure to open it (a full disk, a
// permission, a read-only file or folder, a lock) leaves the file as it is: the error is logged
// once, the values are loaded when the file can still be read (without making a write-ahead log or
// index beside it), and nothing is saved in this run. The store's files are created 0600 (and a
// missing folder 0700).
//
// Main thread only: no locking, and the SQLite connection is opened without its own mutex.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Opens (or creates) the file, creating its folder when needed, and loads every value.
    explicit SettingsStore(std::filesystem::path file);
    // Closes the file without saving: unsaved changes are dropped.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // How long a save waits for another process's lock: during play, and on the way out (quit,
    // pause), when there may be no later save.
    static constexpr std::chrono::milliseconds PlayLockWait{5};
    static constexpr std::chrono::milliseconds LeavingLockWait{2000};

    // Writes the changes since the last successful save, waiting at most `lockWait` for a lock. On
    // failure the error is logged, the changes stay pending for the next Save, and false is
    // returned. A store that could not be opened for writing fails every save, and says so at the
    // first.
    bool Save(std::chrono::milliseconds lockWait = PlayLockWait);

    const std::filesystem::path& File() const;
    // False when the file could not be opened for writing: every save then fails.
    bool Writable() const;

    // Whether stores opened from now on wait for the disk at each save (the default). Off, a crash
    // of the program still loses no completed save, a power cut may: for scratch folders only,
    // such as a test's.
    static void SetFlushToDisk(bool flush);
    static bool FlushesToDisk();

    // The store PlayerPrefs uses; null when none. A store that is destroyed stops being current.
    static SettingsStore* Current();
    static void SetCurrent(SettingsStore* store);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
