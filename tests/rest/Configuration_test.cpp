/*
 * Checks how a client configuration is filled, guarded, merged and turned into server addresses.
 * Each service library has its own configuration type with its own defaults, so some tests are
 * templates or go through the common base. Collections such as headers, keys and servers are held
 * by shared pointer, which makes the identity of a pointer part of what is tested, next to its
 * content. MergeConfigurations lays one configuration over another, and GetServerUrl picks a
 * server by index and fills in the variables of its address.
 */
#include "rest/core/Configuration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "base/StringUtil.h"

#include "rest/services/BActivityApi/Library.h"
#include "rest/services/BAdEventService/Library.h"
#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BCrossPromotionApi/Library.h"
#include "rest/services/BExternalEventApi/Library.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BLeaderboardApi/Library.h"
#include "rest/services/BLevelApi/Library.h"
#include "rest/services/BProfileApi/Library.h"
#include "rest/services/BTournamentApi/Library.h"
#include "rest/services/BUserApi/Library.h"

namespace rest {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using base::TimeSpan;
using core::InvalidOperationError;
using core::StringMap;

// Runs the call and returns the message of what it throws, or a marker if it returns normally. The
// exception's type is lost, so tests that care about it use EXPECT_THROW as well.
template <class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(ConfigurationTest, FreshConfigurationHoldsTheLibraryDefaults) {
    BGameApi::Client::Configuration config;
    EXPECT_EQ(config.BasePath(), std::string(BGameApi::Library::BaseAddress));
    EXPECT_EQ(config.DateTimeFormat(), "o");
    EXPECT_EQ(config.Timeout(), TimeSpan(0, 0, 100));
    // The agent text is stored already escaped: %2F stands for a slash.
    EXPECT_EQ(config.UserAgent(), "OpenAPI-Generator%2F1.0.0%2Fcpp");
    EXPECT_EQ(config.TempFolderPath(), core::BasicConfiguration::SystemTempFolder());
    EXPECT_TRUE(config.DefaultHeaders()->Empty());
    EXPECT_TRUE(config.ApiKey()->Empty());
    EXPECT_TRUE(config.ApiKeyPrefix()->Empty());
    EXPECT_TRUE(config.OperationServers()->empty());
    // An ASSERT, because the lines after it read element 0.
    ASSERT_EQ(config.Servers()->size(), 1u);
    EXPECT_EQ(config.Servers()->at(0).Description, "No description provided");
    EXPECT_TRUE(config.Servers()->at(0).Variables.empty());
    // Credentials start as absent, which is not the same as empty: in a merge an empty user name
    // counts as a value.
    EXPECT_EQ(config.AccessToken(), std::nullopt);
    EXPECT_EQ(config.Username(), std::nullopt);
    EXPECT_EQ(config.Password(), std::nullopt);
    EXPECT_EQ(config.Proxy(), nullptr);
    EXPECT_EQ(config.ClientCertificates(), nullptr);
    EXPECT_EQ(config.RemoteCertificateValidationCallback(), nullptr);
    EXPECT_FALSE(config.UseDefaultCredentials());
    // This compares pointers. Both maps are empty, so comparing their content would show no
    // difference.
    EXPECT_NE(config.ApiKey(), BGameApi::Client::Configuration().ApiKey()) << "each configuration makes its own maps";
}

// Hides the library type of a row, so that one loop can run over configurations of different
// types.
struct LibraryRow {
    std::string name;
    std::size_t servers;
    std::string apiVersion;
    // Builds a fresh configuration on each call and hands it out through the common base.
    std::function<std::unique_ptr<core::BasicConfiguration>()> make;
    // Taken while the row is built, since the static report function needs the library type, which
    // the loop no longer knows.
    std::string report;
};

// The one place where the library type is known; the lambda and the report carry it over into the
// row. Servers and version are the expected values, not read from the library.
template <class Lib>
LibraryRow Row(std::size_t servers, std::string apiVersion) {
    return {std::string(Lib::Descriptor.Name), servers, std::move(apiVersion),
            [] { return std::make_unique<core::Configuration<Lib>>(); }, core::Configuration<Lib>::ToDebugReport()};
}

TEST(ConfigurationTest, EachLibraryHasItsOwnAddressServersAndVersion) {
    const LibraryRow rows[] = {
        Row<BActivityApi::Library>(2, "19.0.0"),     Row<BAdEventService::Library>(2, "11.0.0"),
        Row<BAuthServer::Library>(2, "31.0.0"),      Row<BConfigApi::Library>(1, "21.0.0"),
        Row<BCrossPromotionApi::Library>(1, "1.2.5"), Row<BExternalEventApi::Library>(2, "1.0"),
        Row<BGameApi::Library>(1, "1.0.0"),          Row<BLeaderboardApi::Library>(1, "1.4.4"),
        Row<BLevelApi::Library>(2, "85.0.0"),        Row<BProfileApi::Library>(1, "23.0.0"),
        Row<BTournamentApi::Library>(2, "88.0.0"),   Row<BUserApi::Library>(2, "66.0.0"),
    };
    // Collects the default addresses; twelve different ones at the end prove that no two libraries
    // share theirs.
    std::set<std::string> bases;
    for (const LibraryRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto config = row.make();
        // value() throws if a library has no address, which fails the test instead of comparing
        // nothing.
        const std::string base = config->BasePath().value();
        EXPECT_THAT(base, StartsWith("https://"));
        EXPECT_NE(base.back(), '/');
        bases.insert(base);
        ASSERT_EQ(config->Servers()->size(), row.servers);
        // The first server in the list and the base path must stay the same address.
        EXPECT_EQ(config->GetServerUrl(0), base);
        // Where a second server exists it is the local development one, with a single exception
        // that is spelled out.
        if (row.servers == 2) {
            const std::string second = config->GetServerUrl(1);
            if (row.name == "BActivityApi") EXPECT_EQ(second, base);  // the same address twice
            else EXPECT_EQ(second, core::LocalDevelopmentServer);
        }
        const std::string count = std::to_string(row.servers);
        // The count itself is the first index out of range: with two servers the message is about
        // index 2, which must be less than 2.
        EXPECT_EQ(MessageOf([&] { config->GetServerUrl(static_cast<int>(row.servers)); }),
                  "Invalid index " + count + " when selecting the server. Must be less than " + count + ".");
        EXPECT_EQ(MessageOf([&] { config->GetServerUrl(-1); }),
                  "Invalid index -1 when selecting the server. Must be less than " + count + ".");

        const auto lines = base::StringUtil::Split(row.report, '\n');
        ASSERT_EQ(lines.size(), 6u);  // five lines, each ended by a line feed
        EXPECT_THAT(lines[0], HasSubstr("SDK (Drovik." + row.name + ") Debug Report:"));
        EXPECT_THAT(lines[1], StartsWith("    OS: "));
        EXPECT_THAT(lines[2], StartsWith("    "));
        // Just the shape of label and value is checked here, not the label or the value.
        EXPECT_THAT(lines[2], HasSubstr(": "));
        EXPECT_EQ(lines[3], "    Version of the API: " + row.apiVersion);
        EXPECT_EQ(lines[4], "    SDK Package Version: 1.0.0");
        EXPECT_EQ(lines[5], "");
    }
    EXPECT_EQ(bases.size(), 12u);
    EXPECT_THAT(std::string(BAdEventService::Library::BaseAddress), testing::EndsWith("/ad-events"));
}

TEST(ConfigurationTest, SettersRefuseNoneAndKeepTheOldValue) {
    BActivityApi::Client::Configuration config;
    // The pointers are kept so that it can be shown afterwards that a refused setter left the very
    // same objects in place.
    const auto keys = config.ApiKey();
    const auto prefixes = config.ApiKeyPrefix();
    const auto headers = config.DefaultHeaders();
    const auto servers = config.Servers();
    const auto operations = config.OperationServers();
    EXPECT_EQ(MessageOf([&] { config.SetApiKey(nullptr); }), "ApiKey collection may not be null.");
    EXPECT_EQ(MessageOf([&] { config.SetApiKeyPrefix(nullptr); }), "ApiKeyPrefix collection may not be null.");
    EXPECT_EQ(MessageOf([&] { config.SetServers(nullptr); }), "Servers may not be null.");
    EXPECT_EQ(MessageOf([&] { config.SetOperationServers(nullptr); }), "Operation servers may not be null.");
    EXPECT_EQ(MessageOf([&] { config.SetDefaultHeaders(nullptr); }), "DefaultHeaders collection may not be null.");
    EXPECT_THROW(config.SetApiKey(nullptr), InvalidOperationError);
    EXPECT_EQ(config.ApiKey(), keys);
    EXPECT_EQ(config.ApiKeyPrefix(), prefixes);
    EXPECT_EQ(config.DefaultHeaders(), headers);
    EXPECT_EQ(config.Servers(), servers);
    EXPECT_EQ(config.OperationServers(), operations);
    // Index 1 still resolves, so the refused null has not emptied the server list.
    EXPECT_EQ(config.GetServerUrl(1), std::string(BActivityApi::Library::BaseAddress));

    auto mine = std::make_shared<StringMap>();
    config.SetApiKey(mine);
    mine->Set("k", "seen");  // held by reference, not copied
    // No prefix is set for k, so the key comes back alone, and it is the one added after the map
    // was handed over.
    EXPECT_EQ(config.GetApiKeyWithPrefix("k"), "seen");

    // A line break inside the value would start a header line of its own, so it is refused and the
    // old agent stays.
    EXPECT_THROW(config.SetUserAgent("agent\r\nX-Injected: 1"), core::ArgumentError);
    EXPECT_EQ(config.UserAgent(), "OpenAPI-Generator%2F1.0.0%2Fcpp");
    // Agent and base path, unlike the collections above, may be cleared.
    config.SetUserAgent(std::nullopt);
    EXPECT_EQ(config.UserAgent(), std::nullopt);
    config.SetBasePath(std::nullopt);
    EXPECT_EQ(config.BasePath(), std::nullopt);
}

TEST(ConfigurationTest, DateTimeFormatAndTempFolderNormalise) {
    BConfigApi::Client::Configuration config;
    // None and empty text both mean the default pattern. Another pattern is set first each time,
    // so that falling back is a visible change.
    for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
        config.SetDateTimeFormat("yyyy");
        config.SetDateTimeFormat(value);
        EXPECT_EQ(config.DateTimeFormat(), "o");
    }
    // The pattern is stored without a check.
    config.SetDateTimeFormat("not checked");
    EXPECT_EQ(config.DateTimeFormat(), "not checked");

    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "restcore-temp-folder";
    // Clears what an earlier run may have left, as the folder has to be missing for the next step
    // to prove anything.
    std::filesystem::remove_all(root);
    const std::string missing = (root / "a" / "b").string();
    // The setter creates the folder, along with the missing parent a.
    config.SetTempFolderPath(missing);
    EXPECT_TRUE(std::filesystem::is_directory(missing));
    // The path is kept with a closing slash; one that already has it gets no second.
    EXPECT_EQ(config.TempFolderPath(), missing + "/");
    config.SetTempFolderPath(missing + "/");
    EXPECT_EQ(config.TempFolderPath(), missing + "/");
    config.SetTempFolderPath("");
    EXPECT_EQ(config.TempFolderPath(), core::BasicConfiguration::SystemTempFolder());

    const std::string file = (root / "file").string();
    { std::ofstream(file) << "x"; }
    config.SetTempFolderPath(missing);
    // Here file is a plain file, so no folder can be made below it. The old path is still there
    // afterwards, so a failed creation changes nothing.
    EXPECT_THROW(config.SetTempFolderPath(file + "/sub"), std::filesystem::filesystem_error);
    EXPECT_EQ(config.TempFolderPath(), missing + "/");
    std::filesystem::remove_all(root);
}

TEST(ConfigurationTest, FullConstructorChecksInOrder) {
    using Configuration = BUserApi::Client::Configuration;
    const StringMap headers{{"X-A", "1"}}, keys{{"X-GAME-ID", "key"}}, prefixes{{"X-GAME-ID", "pre"}};
    try {
        // Everything is wrong at once, the base path being just blanks, so the error that comes
        // out shows which check runs first.
        Configuration(nullptr, nullptr, nullptr, std::string("   "));
        FAIL();
    } catch (const core::MissingArgumentError&) {
        FAIL() << "the base path is tested first";
    } catch (const core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The provided basePath is invalid.");
        EXPECT_EQ(e.ParamName(), "basePath");
    }
    // A base path passed as none or empty is an error. Leaving the argument out is different and
    // gives the library's address, as shown further down.
    for (const std::optional<std::string>& bad : {std::optional<std::string>(), std::optional<std::string>("")}) {
        EXPECT_THROW(Configuration(&headers, &keys, &prefixes, bad), core::ArgumentError);
    }
    // Returns the name of the parameter that a MissingArgumentError complains about. The base path
    // is good here, so that the maps get their turn.
    const auto missingName = [&](const StringMap* h, const StringMap* k, const StringMap* p) {
        try {
            Configuration(h, k, p, std::string("https://x"));
        } catch (const core::MissingArgumentError& e) {
            return e.ParamName();
        }
        return std::string("<none>");
    };
    // Each call supplies one more map, and the complaint moves on to the next, which gives the
    // order of the checks.
    EXPECT_EQ(missingName(nullptr, nullptr, nullptr), "defaultHeaders");
    EXPECT_EQ(missingName(&headers, nullptr, nullptr), "apiKey");
    EXPECT_EQ(missingName(&headers, &keys, nullptr), "apiKeyPrefix");

    Configuration config(&headers, &keys, &prefixes, std::string("https://given"));
    EXPECT_EQ(config.BasePath(), "https://given");
    // Prefix and key are joined with one blank.
    EXPECT_EQ(config.GetApiKeyWithPrefix("X-GAME-ID"), "pre key");
    EXPECT_EQ(config.DefaultHeaders()->At("X-A"), "1");
    EXPECT_EQ(config.Timeout(), TimeSpan(0, 0, 100));
    EXPECT_EQ(Configuration(&headers, &keys, &prefixes).BasePath(), std::string(BUserApi::Library::BaseAddress));
    // The same three maps without an address give a different default here: the local development
    // address, not the library's own.
    EXPECT_EQ(BUserApi::Client::GlobalConfiguration(&headers, &keys, &prefixes).BasePath(), core::LocalDevelopmentApi);
}

TEST(ConfigurationTest, ApiKeyWithPrefix) {
    BLevelApi::Client::Configuration config;
    config.AddApiKey("both", "key");
    config.AddApiKeyPrefix("both", "Bearer");
    config.AddApiKey("keyOnly", "key");
    // A prefix without a key, to see what is made of the missing half.
    config.AddApiKeyPrefix("prefixOnly", "game-1");
    config.AddApiKey("replaced", "old");
    // Adding under a name that exists replaces the old key and raises no error.
    config.AddApiKey("replaced", "new");
    // A prefix alone keeps the joining blank, so prefixOnly gives game-1 with a blank after it.
    // Without either there is no value. Names are case-sensitive, so BOTH finds nothing.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"both", "Bearer key"}, {"keyOnly", "key"}, {"prefixOnly", "game-1 "}, {"neither", std::nullopt},
        {"BOTH", std::nullopt}, {"replaced", "new"},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(config.GetApiKeyWithPrefix(id), expected) << id;
}

class MergeTest : public testing::Test {
protected:
    using Client = BProfileApi::Client;
    // The global instance is shared by the whole process; it is kept here and put back after each
    // test, so a test may swap it.
    void SetUp() override { saved_ = Client::GlobalConfiguration::Instance(); }
    void TearDown() override { Client::GlobalConfiguration::SetInstance(saved_); }
    static std::shared_ptr<Client::Configuration> Make() { return std::make_shared<Client::Configuration>(); }
    // The merge returns its result in read-only form, and the cast gives access to the concrete
    // type. A wrong type would give null, which is reported here, but the test goes on.
    static std::shared_ptr<Client::Configuration> Merge(const Client::ReadableConfigurationPtr& first, const Client::ReadableConfigurationPtr& second) {
        auto merged = std::dynamic_pointer_cast<Client::Configuration>(Client::Configuration::MergeConfigurations(first, second));
        EXPECT_NE(merged, nullptr);
        return merged;
    }
    Client::ReadableConfigurationPtr saved_;
};

TEST_F(MergeTest, NoneSides) {
    auto x = Make();
    // Without two sides nothing is built: the result is the global instance or the first side
    // itself, not a copy, so a change made through it would show in the original.
    EXPECT_EQ(Client::Configuration::MergeConfigurations(nullptr, nullptr), Client::GlobalConfiguration::Instance());
    EXPECT_EQ(Client::Configuration::MergeConfigurations(x, nullptr), x);
    try {
        // A missing first side is an error as soon as there is a second one, and the message names
        // the parameter.
        Client::Configuration::MergeConfigurations(nullptr, x);
        FAIL();
    } catch (const core::MissingArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "first");
    }
}

TEST_F(MergeTest, TokenOnlyOverTheGlobalKeepsTheDefaults) {
    auto second = Make();
    // The token is the one thing set; the other values of this side are the defaults it was built
    // with.
    second->SetAccessToken("token");
    auto merged = Merge(Client::GlobalConfiguration::Instance(), second);
    EXPECT_NE(merged, second);
    EXPECT_EQ(merged->AccessToken(), "token");
    // The second side is fresh and so carries the library's address, which is the one that ends up
    // in the result.
    EXPECT_EQ(merged->BasePath(), std::string(BProfileApi::Library::BaseAddress));
    EXPECT_EQ(merged->UserAgent(), core::BasicConfiguration::GeneratorUserAgent());
    EXPECT_EQ(merged->Timeout(), TimeSpan(0, 0, 100));
    ASSERT_EQ(merged->Servers()->size(), 1u);
    EXPECT_EQ(merged->GetServerUrl(0), std::string(BProfileApi::Library::BaseAddress));
}

TEST_F(MergeTest, EachSettingFollowsItsRule) {
    // This side gets values that differ from the defaults, so that each assertion below can tell
    // whether a setting was carried over, replaced or dropped.
    auto first = Make();
    first->SetBasePath("https://first");
    first->SetAccessToken("first-token");
    first->SetUsername("first-user");
    first->SetPassword("first-pass");
    first->SetUseDefaultCredentials(true);
    first->SetTimeout(TimeSpan(0, 0, 5));
    first->SetDateTimeFormat("yyyy");
    first->SetProxy(std::make_shared<core::ProxySettings>(core::ProxySettings{"http://proxy:3128", {}, {}}));
    first->SetClientCertificates(std::make_shared<core::ClientCertificateCollection>());
    first->SetRemoteCertificateValidationCallback(
        std::make_shared<core::CertificateValidationCallback>([](std::string_view, std::string_view, bool ok) { return ok; }));
    first->DefaultHeaders()->Set("X-Both", "first");
    first->DefaultHeaders()->Set("X-First", "first");
    first->ApiKeyPrefix()->Set("X-GAME-ID", "global-game");
    first->ApiKey()->Set("first-key", "1");
    // Three servers here and four on the other side: the library's own list has one, so the size
    // of the merged list tells where it came from.
    first->SetServers(std::make_shared<core::ServerList>(core::ServerList(3)));

    auto second = Make();
    // Clearing the address lets the first side's show through; left alone, the default address of
    // this side would win.
    second->SetBasePath(std::nullopt);
    second->SetUsername("");  // present, if empty: wins
    // Zero is a value like others and not a sign for unset, so it beats the five seconds of the
    // first side.
    second->SetTimeout(TimeSpan::Zero());
    second->SetUserAgent("");
    second->DefaultHeaders()->Set("X-Both", "second");
    second->ApiKeyPrefix()->Set("X-GAME-ID", "my-game");
    second->SetServers(std::make_shared<core::ServerList>(core::ServerList(4)));

    auto merged = Merge(first, second);
    EXPECT_EQ(merged->BasePath(), "https://first");
    EXPECT_EQ(merged->AccessToken(), "first-token");
    EXPECT_EQ(merged->Username(), "");
    EXPECT_EQ(merged->Password(), "first-pass");
    // Taken from the second side alone: its false beats the first side's true, and the reverse is
    // checked further down. A plain or of the two would give true here.
    EXPECT_FALSE(merged->UseDefaultCredentials());
    EXPECT_EQ(merged->Timeout(), TimeSpan::Zero());
    EXPECT_EQ(merged->UserAgent(), "");
    EXPECT_EQ(merged->DateTimeFormat(), "o") << "a fresh second side holds the default pattern";
    EXPECT_EQ(merged->TempFolderPath(), core::BasicConfiguration::SystemTempFolder());
    // The proxy, the certificates and the callback are passed on as the same objects, not copied.
    EXPECT_EQ(merged->Proxy(), first->Proxy());
    EXPECT_EQ(merged->ClientCertificates(), first->ClientCertificates());
    EXPECT_EQ(merged->RemoteCertificateValidationCallback(), first->RemoteCertificateValidationCallback());
    // X-Both keeps the place it had in the first side and takes the value of the second; StringMap
    // holds its entries in order of insertion.
    EXPECT_EQ(merged->DefaultHeaders()->Entries(),
              (std::vector<StringMap::Entry>{{"X-Both", "second"}, {"X-First", "first"}}));
    // There is a prefix but no key under this name, hence the blank at the end.
    EXPECT_EQ(merged->GetApiKeyWithPrefix("X-GAME-ID"), "my-game ");
    EXPECT_EQ(merged->ApiKey()->At("first-key"), "1");
    EXPECT_EQ(merged->Servers()->size(), 1u) << "server lists never carry over";
    EXPECT_TRUE(merged->OperationServers()->empty());

    EXPECT_EQ(first->DefaultHeaders()->At("X-Both"), "first") << "inputs stay as they were";
    EXPECT_EQ(second->DefaultHeaders()->Count(), 1u);
    // The merged map is a new one, so writing to it must not reach the inputs.
    EXPECT_NE(merged->DefaultHeaders(), first->DefaultHeaders());
    merged->DefaultHeaders()->Set("X-Later", "1");
    EXPECT_FALSE(first->DefaultHeaders()->ContainsKey("X-Later"));

    // The two flags change places, which rules out that the result is true only when both are.
    second->SetUseDefaultCredentials(true);
    first->SetUseDefaultCredentials(false);
    EXPECT_TRUE(Merge(first, second)->UseDefaultCredentials());

    // Where both sides hold a value, the second's wins.
    second->SetBasePath("https://second");
    second->SetAccessToken("second-token");
    second->SetUsername("second-user");
    second->SetPassword("second-pass");
    second->SetUserAgent("second-agent");
    // A new object, so comparing pointers below shows which side was used.
    second->SetProxy(std::make_shared<core::ProxySettings>(core::ProxySettings{"http://second:3128", {}, {}}));
    second->SetClientCertificates(std::make_shared<core::ClientCertificateCollection>());
    second->SetRemoteCertificateValidationCallback(
        std::make_shared<core::CertificateValidationCallback>([](std::string_view, std::string_view, bool) { return true; }));
    // Until now the first side had just the default agent; with one of its own the second side has
    // something to win against.
    first->SetUserAgent("first-agent");
    const auto both = Merge(first, second);
    EXPECT_EQ(both->BasePath(), "https://second");
    EXPECT_EQ(both->AccessToken(), "second-token");
    EXPECT_EQ(both->Username(), "second-user");
    EXPECT_EQ(both->Password(), "second-pass");
    EXPECT_EQ(both->UserAgent(), "second-agent");
    EXPECT_EQ(both->Proxy(), second->Proxy());
    EXPECT_EQ(both->ClientCertificates(), second->ClientCertificates());
    EXPECT_EQ(both->RemoteCertificateValidationCallback(), second->RemoteCertificateValidationCallback());
}

TEST_F(MergeTest, TempFolderOfTheSecondSideIsCreated) {
    const std::string folder = (std::filesystem::path(testing::TempDir()) / "restcore-merge-temp").string();
    std::filesystem::remove_all(folder);
    auto second = Make();
    second->SetTempFolderPath(folder);
    // Setting the path has already created the folder. It is removed again so that its presence
    // after the merge can be due to the merge alone.
    std::filesystem::remove_all(folder);
    auto merged = Merge(Client::GlobalConfiguration::Instance(), second);
    EXPECT_EQ(merged->TempFolderPath(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

// Shortens the cases below. Variables are a list of pairs, not a map.
core::ServerConfiguration Server(std::string url, std::vector<std::pair<std::string, core::ServerVariable>> variables) {
    core::ServerConfiguration server;
    server.Url = std::move(url);
    server.Variables = std::move(variables);
    return server;
}

// Puts the one server in place and resolves it, so the same configuration can serve case after
// case. The two expected errors become text in angle brackets, which lets a case table hold
// addresses and failures alike; other exceptions pass through.
template <class Configuration>
std::string Resolve(Configuration& config, const core::ServerConfiguration& server, const StringMap& input) {
    config.SetServers(std::make_shared<core::ServerList>(core::ServerList{server}));
    try {
        return config.GetServerUrl(0, input);
    } catch (const core::KeyNotFoundError&) {
        return "<key not found>";
    } catch (const InvalidOperationError& e) {
        return std::string("<") + e.what() + ">";
    }
}

TEST(ServerSelectionTest, VariablesDefaultsAndAllowedValues) {
    // A default together with the values allowed: 443 and 8443 pass, 80 is refused.
    const core::ServerVariable port{"443", std::vector<std::string>{"443", "8443"}};
    // No list of allowed values means that no list is checked.
    const core::ServerVariable region{"eu", std::nullopt};
    const core::ServerVariable noDefault{std::nullopt, std::nullopt};
    // The default is itself missing from the allowed list, to show whether defaults are checked.
    const core::ServerVariable offList{"80", std::vector<std::string>{"443"}};
    struct Case {
        core::ServerConfiguration server;
        StringMap input;
        std::string lenient, strict;  // every other library, and the cross-promotion one
    };
    // Each place where a name occurs is filled, so {region} twice gives eu twice. Given values are
    // tested against the allowed list, but a default isn't: port 80 comes through although 443
    // alone is allowed. Inputs that match no declared variable are ignored, and undeclared names
    // stay in the address in braces. Values go in unescaped. The two kinds of library differ in
    // one case, where a value is given for a variable without an allowed list.
    const Case cases[] = {
        {Server("https://{region}.h/{region}", {{"region", region}}), {}, "https://eu.h/eu", "https://eu.h/eu"},
        {Server("https://h:{port}", {{"port", port}}), {{"port", "8443"}}, "https://h:8443", "https://h:8443"},
        {Server("https://h:{port}", {{"port", port}}), {{"port", "80"}},
         "<The variable `port` in the server URL has invalid value #80. Must be 443, 8443>",
         "<The variable `port` in the server URL has invalid value #80. Must be 443, 8443>"},
        {Server("https://h:{port}", {{"port", offList}}), {}, "https://h:80", "https://h:80"},
        {Server("https://{region}.h", {{"region", region}}), {{"region", "a b/c"}}, "https://a b/c.h", "<key not found>"},
        {Server("https://{region}.h", {{"region", region}}), {{"other", "x"}}, "https://eu.h", "https://eu.h"},
        {Server("https://{undeclared}.h", {}), {{"undeclared", "x"}}, "https://{undeclared}.h", "https://{undeclared}.h"},
        {Server("https://{v}.h", {{"v", noDefault}}), {}, "<The variable `v` in the server URL has no default value.>",
         "<The variable `v` in the server URL has no default value.>"},
    };
    BGameApi::Client::Configuration lenient;
    BCrossPromotionApi::Client::Configuration strict;
    // Both configurations are reused from case to case, as Resolve replaces the server list each
    // time.
    for (const Case& c : cases) {
        EXPECT_EQ(Resolve(lenient, c.server, c.input), c.lenient) << c.server.Url;
        EXPECT_EQ(Resolve(strict, c.server, c.input), c.strict) << c.server.Url;
    }
}

TEST(ServerSelectionTest, ListsAndOperationServers) {
    BUserApi::Client::Configuration config;
    auto list = std::make_shared<core::ServerList>();
    config.SetServers(list);
    // An empty list may be set, and then even index 0 is out of range.
    EXPECT_EQ(MessageOf([&] { config.GetServerUrl(0); }), "Invalid index 0 when selecting the server. Must be less than 0.");
    list->push_back(Server("https://later", {}));  // the list is held, not copied
    EXPECT_EQ(config.GetServerUrl(0), "https://later");

    // An operation without servers of its own gives no address. That is settled before the index
    // is looked at, so -1 and -5 raise no error.
    EXPECT_EQ(config.GetOperationServerUrl(std::nullopt, -1), std::nullopt);
    EXPECT_EQ(config.GetOperationServerUrl("Get", -5), std::nullopt);
    auto table = std::make_shared<core::OperationServerMap>();
    (*table)["Get"] = {Server("https://op/{v}", {{"v", core::ServerVariable{"1", std::nullopt}}})};
    config.SetOperationServers(table);
    // Variables work as they do for the general servers: the default 1 is used unless the input
    // gives another value.
    EXPECT_EQ(config.GetOperationServerUrl("Get", 0), "https://op/1");
    EXPECT_EQ(config.GetOperationServerUrl("Get", 0, StringMap{{"v", "2"}}), "https://op/2");
    // Operation names are case-sensitive, so get doesn't find Get.
    EXPECT_EQ(config.GetOperationServerUrl("get", 0), std::nullopt);
    // Once the operation has servers the index counts: with a single one, 1 is already too high.
    EXPECT_THROW(config.GetOperationServerUrl("Get", 1), InvalidOperationError);
    // C++ picks overloads and default arguments by the static type, so the short call is tried
    // through the read-only base as well.
    const core::ReadableConfiguration& view = config;
    EXPECT_EQ(view.GetOperationServerUrl("Get", 0), "https://op/1");
}

}  // namespace
}  // namespace rest
