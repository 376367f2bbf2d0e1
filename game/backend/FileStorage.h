#pragma once
// The session files' folder: whole-file reads and writes of UTF-8 text in the app's data folder.
// Reads never fail (a missing file reads as empty); writes and copies pass their failures on;
// deletes log theirs. The files hold credentials: every write replaces its file atomically with
// one that only the owner may read (0600), so a crash never leaves a torn token or user file.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "game/backend/ILogger.h"

namespace game::AuthClient {

class DirectoryNotFoundError : public base::IOError {
public:
    using base::IOError::IOError;
};

class FileStorage {
public:
    // ArgumentError "Data directory cannot be null or empty." for an empty or blank directory,
    // DirectoryNotFoundError for one that does not exist.
    FileStorage(const std::string& dataDirectory, std::shared_ptr<DrovikApiClient::ILogger> logger);

    // The whole file; empty when it does not exist, empty with an error line when it cannot be read.
    std::string ReadData(const std::string& fileName) const;
    void WriteData(const std::string& fileName, std::string_view data) const;
    // Nothing for a missing file; a failure is an error line, never an exception.
    void DeleteFile(const std::string& fileName) const;
    // The first file's bytes over the second; a missing first file is base::FileNotFoundError.
    void Copy(const std::string& fromFileName, const std::string& toFileName) const;

    // The temporary files that interrupted writes of the file left beside it (a write goes to a
    // temporary sibling first, then replaces the file), newest first.
    std::vector<std::string> LeftoversOf(const std::string& fileName) const;
    // Makes a leftover the file itself; a failure passes to the caller.
    void Promote(const std::string& leftoverName, const std::string& fileName) const;

    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }

private:
    std::filesystem::path PathOf(const std::string& fileName) const { return dataDirectory_ / fileName; }

    std::filesystem::path dataDirectory_;
    std::shared_ptr<DrovikApiClient::ILogger> logger_;
};

}  // namespace game::AuthClient
