/*
 * Turns a name into a path under one content folder and reads that file whole as text. Both
 * lookups go through Resolve first, so a refused name throws before the disk is touched. The
 * current instance is a plain shared pointer that owns nothing, and the destructor clears it only
 * if it still points to the object being destroyed.
 */
#include "engine/io/PackagedFiles.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
PackagedFiles* currentFiles = nullptr;
constexpr std::string_view kBom = "\xEF\xBB\xBF";
}  // namespace

// The base class is built first, so the message is formatted before name and folder are moved into
// the members.
PackagedFileNotFound::PackagedFileNotFound(std::string name, fs::path folder)
    : std::runtime_error(fmt::format("packaged file \"{}\" not found in {}", name, folder.string())),
      name_(std::move(name)),
      folder_(std::move(folder)) {}

PackagedFiles::PackagedFiles(fs::path root) : root_(std::move(root)) {}

PackagedFiles::~PackagedFiles() {
    if (currentFiles == this) currentFiles = nullptr;
}

fs::path PackagedFiles::Resolve(std::string_view name) const {
    const fs::path relative(name);
    bool refused = name.empty() || name.find('\0') != std::string_view::npos || relative.has_root_path();
    // Any ".." part is refused, even in "a/../b", which would still end up inside the folder.
    for (const fs::path& part : relative) refused = refused || part == "..";
    if (refused)
        throw std::invalid_argument(fmt::format("packaged file name \"{}\" must stay inside {}", name, root_.string()));
    return root_ / relative;
}

std::string PackagedFiles::ReadText(std::string_view name) const {
    const fs::path path = Resolve(name);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw PackagedFileNotFound(std::string(name), root_);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot open packaged file {}", path.string()));
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

// A refused name still throws here rather than giving false.
bool PackagedFiles::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(Resolve(name), ec);
}

PackagedFiles* PackagedFiles::Current() { return currentFiles; }
void PackagedFiles::SetCurrent(PackagedFiles* files) { currentFiles = files; }

}  // namespace engine
