/*
 * Checks the file helpers against a real file system, giving each test a TemporaryDirectory of its
 * own to work in. The two write tests read their result back raw through RawBytes, because
 * ReadAllText drops a byte order mark and would hide one. They then use EntryCount to show that
 * nothing but the target is left in the folder. Failures are told apart by type: FileNotFoundError
 * for a missing source, IOError for a target that can't be written, replaced or deleted.
 */
#include "base/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace base;

// Binary mode keeps line ends and marks as they are on disk. A file that can't be opened reads as
// an empty string, so the comparison with the expected text reports it.
std::string RawBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts subfolders as well as files, but does not go down into them; the iterator leaves out the
// dot and dot-dot entries.
int EntryCount(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(FilesTest, WriteReplacesTheFileWholeAsUtf8WithoutBom) {
    TemporaryDirectory dir;
    const auto file = dir.Path() / "progress.json";
    const std::string text = "{\"name\":\"Zoë – 完成\"}";
    Files::WriteAllText(file, "an older and much longer text that must not leave a tail behind");
    Files::WriteAllText(file, text);
    EXPECT_EQ(RawBytes(file), text);
    EXPECT_EQ(Files::ReadAllText(file), text);
    EXPECT_EQ(EntryCount(dir.Path()), 1) << "no temporary file left beside it";
}

// Credentials are the owner's alone, whatever mode the file they replace had and whatever the umask.
TEST(FilesTest, APrivateWriteLeavesAFileOnlyTheOwnerCanRead) {
    TemporaryDirectory dir;
    const auto file = dir.Path() / "tokens.dat";
    Files::WriteAllText(file, "old");
    // Mode 0644 beforehand, and exactly 0600 expected below, so a write that kept the old file's
    // mode would fail here.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Files::WritePrivateText(file, "new");
    EXPECT_EQ(RawBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EntryCount(dir.Path()), 1);
    EXPECT_THROW(Files::WritePrivateText(dir.Path() / "no-such-folder" / "x.txt", "x"), IOError);
}

TEST(FilesTest, ReadDropsABomAndNamesAMissingPath) {
    TemporaryDirectory dir;
    const auto file = dir.Path() / "bom.txt";
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the read.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFhello";
    EXPECT_EQ(Files::ReadAllText(file), "hello");

    const auto missing = dir.Path() / "missing.txt";
    try {
        (void)Files::ReadAllText(missing);
        FAIL() << "no throw";
    } catch (const FileNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(Files::WriteAllText(dir.Path() / "no-such-folder" / "x.txt", "x"), IOError);
}

TEST(FilesTest, CopyHonoursOverwrite) {
    TemporaryDirectory dir;
    const auto from = dir.Path() / "from.txt";
    const auto to = dir.Path() / "to.txt";
    Files::WriteAllText(from, "new");
    Files::WriteAllText(to, "old");
    // Without the third argument an existing target is refused, and the next check shows that it
    // keeps its text.
    EXPECT_THROW(Files::Copy(from, to), IOError);
    EXPECT_EQ(Files::ReadAllText(to), "old");
    Files::Copy(from, to, true);
    EXPECT_EQ(Files::ReadAllText(to), "new");
    EXPECT_THROW(Files::Copy(dir.Path() / "missing", to, true), FileNotFoundError);
}

TEST(FilesTest, ExistsDeleteAndFolders) {
    TemporaryDirectory dir;
    const auto folder = dir.Path() / "a" / "b";
    Files::CreateDirectories(folder);
    // Creating a folder that is already there must pass without an error.
    Files::CreateDirectories(folder);
    EXPECT_TRUE(Files::DirectoryExists(folder));
    EXPECT_FALSE(Files::Exists(folder)) << "a folder is not a file";

    const auto file = folder / "f.txt";
    Files::WriteAllText(file, "");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), "");
    Files::Delete(file);
    EXPECT_FALSE(Files::Exists(file));
    // A file that is already gone is no error to Delete, but a folder in its place is.
    EXPECT_NO_THROW(Files::Delete(file));
    EXPECT_THROW(Files::Delete(folder), IOError);
}

TEST(FilesTest, TemporaryDirectoryIsUniqueAndRemovedWithItsContents) {
    // Declared outside the block so that the path outlives the directory object that removes the
    // folder.
    fs::path kept;
    {
        TemporaryDirectory a, b;
        EXPECT_NE(a.Path(), b.Path());
        kept = a.Path();
        Files::CreateDirectories(kept / "sub");
        Files::WriteAllText(kept / "sub" / "f.txt", "x");
    }
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
