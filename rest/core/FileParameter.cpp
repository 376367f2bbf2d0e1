#include "rest/core/FileParameter.h"

namespace rest::core {

FileParameter::FileParameter(Stream content) : content_(std::move(content)) {
    if (auto* file = dynamic_cast<const FileStream*>(content_.get())) name_ = file->Path().string();
}

FileParameter::FileParameter(std::optional<std::string> filename, Stream content)
    : name_(std::move(filename)), content_(std::move(content)) {}

FileParameter::FileParameter(std::optional<std::string> filename, std::optional<std::string> contentType,
                             Stream content)
    : name_(std::move(filename)), contentType_(std::move(contentType)), content_(std::move(content)) {}

}  // namespace rest::core
