#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace base {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowIO(std::string_view what, const fs::path& path, int error) {
    throw IOError(fmt::format("{} '{}': {}", what, path.string(), std::strerror(error)));
}

[[noreturn]] void ThrowIO(std::string_view what, const fs::path& path, const std::error_code& error) {
    throw IOError(fmt::format("{} '{}': {}", what, path.string(), error.message()));
}

[[noreturn]] void ThrowNotFound(const fs::path& path) {
    throw FileNotFoundError(fmt::format("Could not find file '{}'.", path.string()));
}

fs::path TemporarySibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), ++counter);
    return path.parent_path() / name;
}

void WriteFully(int fd, std::string_view text, const fs::path& temp) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowIO("Could not write", temp, errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ReplaceWithText(const fs::path& path, std::string_view text, ::mode_t mode) {
    const fs::path temp = TemporarySibling(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) ThrowIO("Could not write", path, errno);
    try {
        WriteFully(fd, text, temp);
        if (::fsync(fd) != 0) ThrowIO("Could not flush", temp, errno);
    } catch (...) {
        ::close(fd);
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
    std::error_code error;
    if (::close(fd) != 0) {
        const int closeError = errno;
        fs::remove(temp, error);
        ThrowIO("Could not write", temp, closeError);
    }
    fs::rename(temp, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        ThrowIO("Could not replace", path, error);
    }
}

}  // namespace

namespace Files {

std::string ReadAllText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (!Exists(path)) ThrowNotFound(path);
        ThrowIO("Could not open", path, errno);
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) ThrowIO("Could not read", path, errno);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void WriteAllText(const fs::path& path, std::string_view text) { ReplaceWithText(path, text, 0644); }

void WritePrivateText(const fs::path& path, std::string_view text) { ReplaceWithText(path, text, 0600); }

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool DirectoryExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

void CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) ThrowIO("Could not create the folder", path, error);
}

void CreatePrivateDirectories(const fs::path& path) {
    fs::path prefix;
    for (const fs::path& part : path) {
        prefix /= part;
        if (prefix == prefix.root_path() || DirectoryExists(prefix)) continue;
        if (::mkdir(prefix.c_str(), 0700) != 0 && !(errno == EEXIST && DirectoryExists(prefix)))
            ThrowIO("Could not create the folder", prefix, errno);
    }
}

void Copy(const fs::path& from, const fs::path& to, bool overwrite) {
    if (!Exists(from)) ThrowNotFound(from);
    if (!overwrite && fs::exists(to)) throw IOError(fmt::format("The file '{}' already exists.", to.string()));
    std::error_code error;
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    if (error) ThrowIO(fmt::format("Could not copy '{}' to", from.string()), to, error);
}

void Delete(const fs::path& path) {
    if (DirectoryExists(path)) throw IOError(fmt::format("Could not delete '{}': it is a folder", path.string()));
    std::error_code error;
    fs::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory) ThrowIO("Could not delete", path, error);
}

}  // namespace Files

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "game-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) ThrowIO("Could not create a temporary folder", pattern, errno);
    path_ = buffer.data();
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace base
