#include "rest/core/CustomJsonCodec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "base/Files.h"
#include "base/Guid.h"
#include "base/StringUtil.h"
#include "rest/core/BasicConfiguration.h"
#include "rest/core/ClientUtils.h"

namespace rest::core::detail {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Positions of `word` in `text`, ignoring letter case, from `from` on.
std::vector<std::size_t> FindAllIgnoringCase(std::string_view text, std::string_view word, std::size_t from) {
    std::vector<std::size_t> found;
    for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < word.size() && Lower(text[i + j]) == word[j]) ++j;
        if (j == word.size()) found.push_back(i);
    }
    return found;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// What follows "filename=" must be an optional quote, a run of characters that are neither quotes
// nor white space, an optional quote, and then the end of the line.
std::optional<std::string> NameToLineEnd(std::string_view rest) {
    if (!rest.empty() && IsQuote(rest.front())) rest.remove_prefix(1);
    if (!rest.empty() && IsQuote(rest.back())) rest.remove_suffix(1);
    if (rest.empty()) return std::nullopt;
    for (char c : rest) {
        if (IsQuote(c) || IsSpace(c)) return std::nullopt;
    }
    return std::string(rest);
}

std::filesystem::path NewFolderUnder(const std::filesystem::path& parent) {
    // mkdir refuses a name that exists, links included, so the folder is ours alone.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::filesystem::path folder = parent / ("download-" + base::Guid::NewGuid().ToString());
        if (::mkdir(folder.c_str(), 0700) == 0) return folder;
        if (errno != EEXIST) {
            throw base::IOError("Could not create the folder " + folder.string() + ": " + std::strerror(errno));
        }
    }
    throw base::IOError("Could not create a download folder in " + parent.string() + ".");
}

}  // namespace

std::vector<std::string> ResponseHeaderLines(const net::HttpResponseMessage& response) {
    std::vector<std::string> lines;
    const auto add = [&lines](const net::HttpHeaders& headers) {
        for (const auto& entry : headers) lines.push_back(entry.name + "=" + base::StringUtil::Join(",", entry.values));
    };
    add(response.Headers());
    add(response.Content().Headers());
    return lines;
}

std::optional<std::string> AttachmentFileName(std::string_view line) {
    constexpr std::string_view Header = "content-disposition=";
    constexpr std::string_view Parameter = "filename=";
    const auto headers = FindAllIgnoringCase(line, Header, 0);
    if (headers.empty()) return std::nullopt;
    // The longest match wins: the last "filename=" after which the line ends in a name.
    const auto parameters = FindAllIgnoringCase(line, Parameter, headers.front() + Header.size());
    for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
        if (auto name = NameToLineEnd(line.substr(*it + Parameter.size()))) return name;
    }
    return std::nullopt;
}

std::optional<std::string> FirstAttachmentName(const std::vector<std::string>& lines, bool* anyLineMatched) {
    *anyLineMatched = false;
    for (const auto& line : lines) {
        auto name = AttachmentFileName(line);
        if (!name) continue;
        *anyLineMatched = true;
        // A name that leaves nothing after its folders names no file: the answer stays unnamed.
        try {
            return ClientUtilsBase::SanitizeFilename(*name);
        } catch (const ArgumentError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::shared_ptr<std::istream> SaveDownload(const std::string& bytes, const std::string& folder) {
    const std::filesystem::path parent = folder.empty() ? BasicConfiguration::SystemTempFolder() : folder;
    const std::filesystem::path path = NewFolderUnder(parent) / base::Guid::NewGuid().ToString();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw base::IOError("Could not create the file " + path.string() + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw base::IOError("Could not write the file " + path.string() + ": " + std::strerror(error));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) throw base::IOError("Could not write the file " + path.string() + ": " + std::strerror(errno));
    auto stream = std::make_shared<FileStream>(path);
    if (!*stream) throw base::IOError("Could not open the file " + path.string() + ".");
    return stream;
}

std::shared_ptr<std::istream> MemoryStream(std::string bytes) {
    return std::make_shared<std::istringstream>(std::move(bytes), std::ios::in | std::ios::binary);
}

}  // namespace rest::core::detail
