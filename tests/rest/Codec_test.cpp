// The JSON codec on answers made by hand: the five result kinds, file names from the headers, and
// the settings it writes under.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "net/HttpContent.h"
#include "rest/services/BProfileApi/Library.h"

namespace rest {
namespace {

using Client = BProfileApi::Client;
using testing::HasSubstr;

// Sample model for the codec. DisplayName follows the naming setting in force, so it appears as
// displayName or DisplayName. Required asks for the key avatar to be present; a null value under
// it is accepted.
struct Named {
    std::optional<std::string> DisplayName;
    std::optional<std::string> avatar;
    static constexpr auto JsonModel() {
        return core::DescribeJson("Named", core::Property(&Named::DisplayName, "DisplayName"),
                                  core::DataMember(&Named::avatar, "avatar", core::JsonPresence::Required));
    }
};

// Its instance is empty, so the expected JSON can only have come from ToJson.
struct Wrapper : Client::AbstractOpenAPISchema {
    std::any ActualInstance() const override { return {}; }
    void SetActualInstance(std::any) override {}
    std::string ToJson() const override { return "{\"wrapped\":true}"; }
};

// Builds a 200 answer. The content has to be set before its headers are touched, as
// Content-Disposition belongs to the content and not to the response.
net::HttpResponseMessage Answer(std::string body, std::optional<std::string> disposition = std::nullopt) {
    net::HttpResponseMessage response(200);
    response.SetContent(std::make_shared<net::ByteArrayContent>(std::move(body)));
    response.Headers().Add("X-Request", "r1");
    if (disposition) response.Content().Headers().Add("Content-Disposition", *disposition);
    return response;
}

// Reads the raw characters, white space included, from the current position to the end, so a
// second call on the same stream gives nothing.
std::string ReadAll(std::istream& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }

// Restores the process-wide JSON defaults a test changes.
class CodecTest : public testing::Test {
protected:
    // The codec member already exists when this runs. It still uses the folder, because it shares
    // the configuration and looks the path up later.
    CodecTest() {
        configuration->SetTempFolderPath(temp.Path().string());
    }
    ~CodecTest() override { core::JsonDefaults::Set(nullptr); }

    template <class T>
    T Read(const net::HttpResponseMessage& response) {
        // A failed read comes out of this expression as an ApiException, which ApiError relies on.
        return codec.Deserialize<T>(response).Result();
    }
    // Gives the error code, a blank and the message in one text. Other exception types aren't
    // caught and fail the test by themselves.
    std::string ApiError(const net::HttpResponseMessage& response, auto read) {
        try {
            read(response);
        } catch (const Client::ApiException& e) {
            return std::to_string(e.ErrorCode()) + " " + e.what();
        }
        return "no error";
    }

    // Declared first and so destroyed last, after the codec and the configuration that point to
    // its path.
    base::TemporaryDirectory temp;
    std::shared_ptr<Client::Configuration> configuration = std::make_shared<Client::Configuration>();
    Client::CustomJsonCodec codec{core::MakeClientSerializerSettings(), configuration};
};

TEST(AttachmentNameTest, FileNamePattern) {
    // The line has the form header=value. The name must run to the very end of the line, apart
    // from closing quotes, and may hold no blank or semicolon: a.pdf; size=3 gives nothing. A path
    // is returned whole, so callers have to cut ../../x/report.pdf down themselves.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Content-Disposition=attachment; filename=report.pdf", "report.pdf"},
        {"Content-Disposition=attachment; filename=\"report.pdf\"", "report.pdf"},
        {"Content-Disposition=attachment; filename='report.pdf'", "report.pdf"},
        {"content-DISPOSITION=attachment; FileName=report.pdf", "report.pdf"},
        {"Content-Disposition=attachment; filename=../../x/report.pdf", "../../x/report.pdf"},
        {"Content-Disposition=attachment; filename=\"my report.pdf\"", std::nullopt},
        {"Content-Disposition=attachment; filename=a.pdf; size=3", std::nullopt},
        {"Content-Disposition=attachment; filename=a.pdf,inline; filename=b.pdf", "b.pdf"},
        {"Content-Disposition=attachment; filename*=utf-8''a.pdf", std::nullopt},
        {"Content-Disposition=attachment; filename=", std::nullopt},
        {"X-Note=filename=a.pdf", std::nullopt},
        {"X-Note=Content-Disposition=filename=a.pdf", "a.pdf"},
        {"Content-Disposition=attachment; filename=x;filename=y.pdf", "y.pdf"},  // the last that reaches the end
        {"X-Note=filename=a.pdf;Content-Disposition=x", std::nullopt},              // the name comes after the header
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(core::detail::AttachmentFileName(line), name) << line;
}

TEST_F(CodecTest, TextBytesAndJson) {
    EXPECT_EQ(Read<std::string>(Answer("\"abc\"")), "\"abc\"") << "text is the body as received";
    EXPECT_EQ(Read<std::string>(Answer("")), "");
    // The explicit length keeps the zero byte in the body, and 0xff shows that the bytes aren't
    // decoded as text.
    EXPECT_EQ(Read<std::vector<std::uint8_t>>(Answer(std::string("\0\xff", 2))), (std::vector<std::uint8_t>{0, 0xff}));
    EXPECT_TRUE(Read<bool>(Answer("true")));
    // An empty body is an absent value for an optional, not a parse error.
    EXPECT_EQ(Read<std::optional<Named>>(Answer("")), std::nullopt);
    EXPECT_EQ(Read<Named>(Answer(R"({"displayName":"Ann","avatar":null})")).DisplayName, "Ann");

    const auto boolean = [this](const auto& r) { return Read<bool>(r); };
    // A body that can't be read is reported as 500 even though the answer's own status was 200.
    // Only the start is compared, since the JSON library adds details about the position.
    EXPECT_THAT(ApiError(Answer("yes"), boolean), HasSubstr("500 [json.exception.parse_error.101] parse error"));
    EXPECT_EQ(ApiError(Answer("\"2024-01-01\""), [this](const auto& r) { return Read<int>(r); }),
              "500 Cannot read the text \"2024-01-01\" as a whole number.");
    // Leaving avatar out fails, whereas the null above passed.
    EXPECT_EQ(ApiError(Answer(R"({"displayName":"Ann"})"), [this](const auto& r) { return Read<Named>(r); }),
              "500 Required property 'avatar' not found in JSON.");
}

// The header's name is cut to its last part. With a blank in it no name is found, and x/.. has no
// usable last part; both end in the fixed name instead of an error.
TEST_F(CodecTest, FileParameterIsNamedAfterTheAttachment) {
    auto file = Read<Client::FileParameter>(Answer("pdf", "attachment; filename=\"../../x/report.pdf\""));
    EXPECT_EQ(file.Name(), "report.pdf");
    EXPECT_EQ(ReadAll(*file.Content()), "pdf");
    const auto unnamed = Read<Client::FileParameter>(Answer("x", "attachment; filename=\"a b.pdf\""));
    EXPECT_EQ(unnamed.Name(), "no_name_provided");
    EXPECT_EQ(unnamed.ContentType(), "application/octet-stream");
    EXPECT_EQ(Read<Client::FileParameter>(Answer("x", "attachment; filename=x/..")).Name(), "no_name_provided")
        << "a name that names no file is no name";
    // A FileParameter keeps its content in memory, unlike the stream downloads below.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path())) << "nothing is written";
}

TEST_F(CodecTest, DownloadsGoToAFreshFolderUnderANameOfOurOwn) {
    using Stream = std::shared_ptr<std::istream>;
    const auto first = Read<Stream>(Answer("%PDF-1", "attachment; filename=../../x/report.pdf"));
    const auto second = Read<Stream>(Answer("%PDF-2", "attachment; filename=report.pdf"));
    // The cast tells where the data lives: a FileStream has a path on disk, a stream in memory
    // gives null.
    const auto* file1 = dynamic_cast<core::FileStream*>(first.get());
    const auto* file2 = dynamic_cast<core::FileStream*>(second.get());
    ASSERT_TRUE(file1 && file2);
    // Exactly one folder lies between the file and the configured one, so the ../../ in the header
    // had no effect.
    EXPECT_EQ(file1->Path().parent_path().parent_path(), temp.Path());
    EXPECT_NE(file1->Path().parent_path(), file2->Path().parent_path()) << "a folder per download";
    EXPECT_NE(file1->Path().filename(), "report.pdf") << "never the server's name";
    // The mask leaves the three permission groups to compare: the owner has full access, group and
    // others none.
    EXPECT_EQ((std::filesystem::status(file1->Path().parent_path()).permissions() & std::filesystem::perms::all),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadAll(*first), "%PDF-1");
    EXPECT_EQ(ReadAll(*second), "%PDF-2");

    // The blank means that no attachment name is found, and without one the body stays in memory.
    const auto memory = Read<Stream>(Answer("mem", "attachment; filename=\"a b.pdf\""));
    EXPECT_EQ(dynamic_cast<core::FileStream*>(memory.get()), nullptr);
    EXPECT_EQ(ReadAll(*memory), "mem");
}

TEST_F(CodecTest, DownloadsWithoutAFolderUseTheSystemTemporaryFolder) {
    // Empty text puts the system's temporary folder back in place of the fixture's own.
    configuration->SetTempFolderPath(std::string());
    const auto stream = Read<std::shared_ptr<std::istream>>(Answer("x", "attachment; filename=x.bin"));
    const auto* file = dynamic_cast<core::FileStream*>(stream.get());
    ASSERT_NE(file, nullptr);
    const auto folder = file->Path().parent_path();
    // The parent of a path that ends in a slash is the same folder without it, /tmp for /tmp/,
    // which makes the two sides comparable.
    EXPECT_EQ(folder.parent_path(), std::filesystem::path(core::BasicConfiguration::SystemTempFolder()).parent_path());
    // This folder lies outside the fixture's directory, so the test has to remove it itself.
    std::filesystem::remove_all(folder);
}

TEST_F(CodecTest, SerializeAndTheFixedContentType) {
    EXPECT_EQ(codec.Serialize(std::nullopt), "null");
    EXPECT_EQ(codec.Serialize(std::string("a\"b")), R"("a\"b")");
    EXPECT_EQ(codec.Serialize(Wrapper()), R"({"wrapped":true})");
    // Under the codec's own settings names are in camel case and absent members are written as
    // null.
    EXPECT_EQ(codec.Serialize(Named{"Ann", std::nullopt}), R"({"displayName":"Ann","avatar":null})");
    EXPECT_EQ(codec.ContentType(), "application/json");
    try {
        codec.SetContentType("application/json");
        // FAIL returns from the test rather than throwing, so the handler below can't swallow it.
        // Even the value already in force is refused.
        FAIL();
    } catch (const core::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Not allowed to set content type.");
    }
    codec.SetRootElement("root");
    EXPECT_EQ(codec.RootElement(), "root");
    EXPECT_EQ(codec.Namespace(), std::nullopt);
}

TEST_F(CodecTest, ProcessWideDefaultsUnderTheCodecsOwnSettings) {
    auto defaults = std::make_shared<core::JsonSerializerSettings>();
    defaults->NullValues = core::NullValueHandling::Ignore;
    defaults->Naming = core::JsonNaming::AsDeclared;
    // The fixture's codec was built before this call, so the results below show that the defaults
    // are looked up at use and not at construction.
    core::JsonDefaults::Set(defaults);
    // The codec's camel case replaces the default naming; the null skipping stays.
    EXPECT_EQ(codec.Serialize(Named{"Ann", std::nullopt}), R"({"displayName":"Ann"})");
    // Without settings of its own a codec follows the defaults alone: the name as declared, and
    // the null avatar skipped although it is required.
    EXPECT_EQ(Client::CustomJsonCodec(nullptr, configuration).Serialize(Named{"Ann", std::nullopt}), R"({"DisplayName":"Ann"})");
    const Named read = Read<Named>(Answer(R"({"displayName":null,"avatar":"a"})"));
    EXPECT_EQ(read.DisplayName, std::nullopt);
    // ClientUtils writes under the defaults alone.
    EXPECT_EQ(Client::ClientUtils::Serialize(Named{"Ann", "a"}), R"({"DisplayName":"Ann","avatar":"a"})");
    // An absent value gives no text at all here, where the codec writes null.
    EXPECT_EQ(Client::ClientUtils::Serialize(std::optional<Named>()), std::nullopt);
    EXPECT_EQ(Client::ClientUtils::Serialize(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace rest
