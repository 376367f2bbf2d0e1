#pragma once
// Whole-file helpers for the app's data folder. Text is UTF-8; files are written without a BOM.
// Failures throw IOError (FileNotFoundError for a missing file) with the path in the message.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileNotFoundError : public IOError {
public:
    using IOError::IOError;
};

namespace Files {

// The file's text; a leading UTF-8 BOM is dropped.
std::string ReadAllText(const std::filesystem::path& path);
// Replaces the file atomically: the text goes to a temporary file beside it, which is flushed to
// disk and then renamed over the target, so a crash leaves the old file or the new, never a torn one.
// The folder must exist.
void WriteAllText(const std::filesystem::path& path, std::string_view text);
// The same, but the new file is the owner's alone (0600), whatever mode the old one had: for
// stored credentials.
void WritePrivateText(const std::filesystem::path& path, std::string_view text);

// True only for an existing regular file (a folder is not a file).
bool Exists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);
// Creates the folder and its missing parents; an existing folder is fine.
void CreateDirectories(const std::filesystem::path& path);
// The same, but the folders it creates are the owner's alone (0700): the app's data folder.
// Existing folders keep their modes.
void CreatePrivateDirectories(const std::filesystem::path& path);
// Without overwrite an existing target is an error.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite = false);
// Deletes a file; a missing one is not an error, a folder is.
void Delete(const std::filesystem::path& path);

}  // namespace Files

// A fresh folder under the system's temporary folder, removed with all its contents on destruction.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace base
