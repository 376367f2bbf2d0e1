/*
 * Reads, writes and manages named files inside one data directory, which must exist when the
 * object is made. ReadData and DeleteFile log a failure and return, while WriteData, Promote and
 * Copy let it reach the caller. LeftoversOf lists the temporary siblings of a file, and Promote
 * can put one of them in the place of the live file.
 */
#include "game/backend/FileStorage.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

#include "game/backend/Failure.h"
#include "rest/core/Errors.h"

namespace game::AuthClient {

namespace fs = std::filesystem;

namespace {
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

std::string ReadBytes(const fs::path& path) {
    if (!base::Files::Exists(path)) throw base::FileNotFoundError("Could not find file '" + path.string() + "'.");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw base::IOError("Could not open '" + path.string() + "'.");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw base::IOError("Could not read '" + path.string() + "'.");
    return bytes;
}
}  // namespace

FileStorage::FileStorage(const std::string& dataDirectory, std::shared_ptr<DrovikApiClient::ILogger> logger)
    : logger_(std::move(logger)) {
    if (IsBlank(dataDirectory)) throw rest::core::ArgumentError("Data directory cannot be null or empty.", "dataDirectory");
    if (!base::Files::DirectoryExists(dataDirectory))
        throw DirectoryNotFoundError("The specified data directory does not exist: " + dataDirectory);
    dataDirectory_ = dataDirectory;
}

std::string FileStorage::ReadData(const std::string& fileName) const {
    const fs::path path = PathOf(fileName);
    try {
        if (!base::Files::Exists(path)) {
            // Only a path that this second test doesn't find either counts as absent and gives
            // empty text without a log line; anything else goes on to ReadAllText, whose failure
            // is logged.
            std::error_code ignored;
            if (!fs::exists(path, ignored)) return {};
        }
        return base::Files::ReadAllText(path);
    } catch (const std::exception& e) {
        logger_->LogError("Error reading file " + fileName + ": " + MessageOf(e));
        return {};
    }
}

// Nothing is caught here, so the caller learns when the data could not be stored.
void FileStorage::WriteData(const std::string& fileName, std::string_view data) const {
    base::Files::WritePrivateText(PathOf(fileName), data);
}

void FileStorage::DeleteFile(const std::string& fileName) const {
    try {
        base::Files::Delete(PathOf(fileName));
    } catch (const std::exception& e) {
        logger_->LogError("Error deleting file " + fileName + ": " + MessageOf(e));
    }
}

std::vector<std::string> FileStorage::LeftoversOf(const std::string& fileName) const {
    // The temporary sibling's name, as base::Files writes it: ".<name>.tmp-<pid>-<n>".
    const std::string prefix = "." + fileName + ".tmp-";
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    // The error_code forms don't throw: a directory that can't be opened gives an empty list, and
    // a failed step ends the loop with the names found so far.
    for (fs::directory_iterator it(dataDirectory_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For "token" the prefix is ".token.tmp-", so ".token.tmp-41-2" is taken and
        // ".token2.tmp-41-2" is not.
        if (!name.starts_with(prefix)) continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        found.emplace_back(it->last_write_time(ignored), name);
    }
    // Newest first; files with equal times are ordered by name, descending.
    std::sort(found.begin(), found.end(), std::greater<>());
    std::vector<std::string> names;
    for (auto& [time, name] : found) names.push_back(std::move(name));
    return names;
}

void FileStorage::Promote(const std::string& leftoverName, const std::string& fileName) const {
    // The rename replaces an existing target file, and the leftover's own name is gone afterwards.
    fs::rename(PathOf(leftoverName), PathOf(fileName));
}

// The source is read in full before the write begins, so a failed read leaves the target as it
// was.
void FileStorage::Copy(const std::string& fromFileName, const std::string& toFileName) const {
    // Written like the live files: a backup holds the same credentials.
    base::Files::WritePrivateText(PathOf(toFileName), ReadBytes(PathOf(fromFileName)));
}

}  // namespace game::AuthClient
