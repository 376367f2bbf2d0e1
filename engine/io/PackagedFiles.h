#pragma once
// Read-only text files shipped with the game ("strings_en.json", "levels_en.json", ...), read from
// the content folder. Names are relative to that folder and may not leave it: an absolute name or
// one with a ".." part is refused with std::invalid_argument.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class PackagedFileNotFound : public std::runtime_error {
public:
    PackagedFileNotFound(std::string name, std::filesystem::path folder);
    const std::string& Name() const { return name_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::string name_;
    std::filesystem::path folder_;
};

class PackagedFiles {
public:
    explicit PackagedFiles(std::filesystem::path root);
    ~PackagedFiles();
    PackagedFiles(const PackagedFiles&) = delete;
    PackagedFiles& operator=(const PackagedFiles&) = delete;

    // The file's UTF-8 text without a leading byte-order mark; PackagedFileNotFound when absent.
    std::string ReadText(std::string_view name) const;
    bool Exists(std::string_view name) const;
    const std::filesystem::path& Root() const { return root_; }

    // The files the game reads; null when none. A PackagedFiles that is destroyed stops being current.
    static PackagedFiles* Current();
    static void SetCurrent(PackagedFiles* files);

private:
    std::filesystem::path Resolve(std::string_view name) const;

    std::filesystem::path root_;
};

}  // namespace engine
