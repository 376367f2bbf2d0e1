/*
 * Checks how packaged content is read by relative name, what is refused, and who is the current
 * instance. Each test gets its own temporary directory holding a content folder, which
 * PackagedFiles is rooted in, and a file beside it that must stay out of reach. TearDown clears
 * the current instance, which is static and would otherwise carry over into the next test.
 */
#include "engine/io/PackagedFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kBom = "\xEF\xBB\xBF";

class PackagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "packaged_files_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real path only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        root_ = dir_ / "content";
        fs::create_directories(root_ / "levels");
        // A folder with the name of a file, to show that a name found on disk is not enough.
        fs::create_directories(root_ / "folder.json");
        Write(dir_ / "secret.txt", "outside the content folder");
    }
    void TearDown() override {
        PackagedFiles::SetCurrent(nullptr);
        fs::remove_all(dir_);
    }
    static void Write(const fs::path& p, const std::string& bytes) {
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before it is read.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path dir_;
    fs::path root_;
};

TEST_F(PackagedFilesTest, ReadsTextWithoutALeadingByteOrderMark) {
    struct Case {
        std::string name, bytes, text;
    };
    // The s suffix matters in the row with a zero byte: as a plain literal the string would stop
    // after the a.
    const std::vector<Case> cases = {
        {"strings_en.json", kBom + R"({"play":"Play"})", R"({"play":"Play"})"},
        {"strings_ru.json", R"({"play":"Играть"})", R"({"play":"Играть"})"},
        {"levels/levels_en.json", kBom + "[1]" + kBom, "[1]" + kBom},  // only the leading mark goes
        {"bom_only.txt", kBom, ""},
        {"empty.txt", "", ""},
        {"nul.txt", "a\0b"s, "a\0b"s},
    };
    for (const Case& c : cases) Write(root_ / c.name, c.bytes);
    PackagedFiles files(root_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(files.Exists(c.name));
        EXPECT_EQ(files.ReadText(c.name), c.text);
    }
}

TEST_F(PackagedFilesTest, MissingFileIsAnErrorNamingFileAndFolder) {
    PackagedFiles files(root_);
    for (const char* name : {"strings_xx.json", "folder.json", "levels"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Exists(name));
        try {
            files.ReadText(name);
            // Reached when ReadText returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const PackagedFileNotFound& e) {
            EXPECT_EQ(e.Name(), name);
            EXPECT_EQ(e.Folder(), root_);
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(root_.string()), std::string::npos) << e.what();
        }
    }
}

TEST_F(PackagedFilesTest, NamesThatLeaveTheContentFolderAreRefused) {
    PackagedFiles files(root_);
    const std::string absolute = (dir_ / "secret.txt").string();
    // "levels/.." leads back to the content folder itself and is refused as well. The last name
    // holds a zero byte: read as a C string it would end there and look like an ordinary file
    // name.
    for (const std::string& name : {"../secret.txt"s, "levels/../../secret.txt"s, "levels/.."s, ".."s, absolute, ""s,
                                   "strings_en.json\0../x"s}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(files.ReadText(name), std::invalid_argument);
        // Exists throws for such names too, instead of answering false.
        EXPECT_THROW(files.Exists(name), std::invalid_argument);
    }
}

TEST_F(PackagedFilesTest, DestroyedFilesStopBeingCurrent) {
    {
        // The inner scope ends the object's life before the last check, so Current would be left
        // dangling if the destructor did not clear it.
        PackagedFiles files(root_);
        PackagedFiles::SetCurrent(&files);
        EXPECT_EQ(PackagedFiles::Current(), &files);
    }
    EXPECT_EQ(PackagedFiles::Current(), nullptr);
}

}  // namespace
}  // namespace engine
