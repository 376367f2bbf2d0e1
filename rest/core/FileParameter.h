#pragma once
// A named byte stream with a media type: a file part of a multipart request, a raw stream body, or
// an answer read as a file.
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace rest::core {

// A file opened for reading that remembers its path, so a FileParameter made from it is named
// after the file.
class FileStream : public std::ifstream {
public:
    explicit FileStream(std::filesystem::path path)
        : std::ifstream(path, std::ios::binary), path_(std::move(path)) {}
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class FileParameter {
public:
    using Stream = std::shared_ptr<std::istream>;

    // Named after the file for a FileStream, "no_name_provided" for any other stream. Implicit, as
    // a stream converts to a file parameter wherever one is expected.
    FileParameter(Stream content);
    FileParameter(std::optional<std::string> filename, Stream content);
    FileParameter(std::optional<std::string> filename, std::optional<std::string> contentType, Stream content);

    const std::optional<std::string>& Name() const { return name_; }
    void SetName(std::optional<std::string> value) { name_ = std::move(value); }
    const std::optional<std::string>& ContentType() const { return contentType_; }
    void SetContentType(std::optional<std::string> value) { contentType_ = std::move(value); }
    const Stream& Content() const { return content_; }
    void SetContent(Stream value) { content_ = std::move(value); }

private:
    std::optional<std::string> name_ = "no_name_provided";
    std::optional<std::string> contentType_ = "application/octet-stream";
    Stream content_;
};

}  // namespace rest::core
