// The endpoint frame every service client stands on: the seven constructors and their checks, the
// parameters' places, the credentials an operation lists, the exception-factory step, and the
// asynchronous forms that never raise. Most cases run over a recording transport of the test's
// own (the constructor that takes any transports); a few over loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "net/HttpClient.h"
#include "rest/services/BUserApi/Library.h"
#include "testkit/net/HttpServer.h"
#include "tests/rest/RecordingTransport.h"

namespace rest {
namespace {

using Client = BUserApi::Client;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Item : core::Model<Item> {
    std::optional<std::string> Name;
    explicit Item(std::optional<std::string> name = std::nullopt) : Name(std::move(name)) { RequireProperties(); }
    static constexpr auto JsonModel() { return core::DescribeJson("Item", core::DataMember(&Item::Name, "name", core::Required)); }

private:
    friend core::ModelAccess;
    explicit Item(core::ReadingConstructor) {}
};

// An endpoint of the tests' own: one operation of each shape the services have.
class SampleApi : public Client::ApiEndpoint {
public:
    using ApiEndpoint::ApiEndpoint;

    static constexpr core::Operation GetItemOperation{"SampleApi", "GetItem", core::HttpVerb::Get, "/v1/items/{id}/{kind}",
                                                      core::MediaTypes::None, core::MediaTypes::JsonOrEventStream,
                                                      core::Security::GameIdAndBearer};
    static constexpr core::Operation StoreOperation{"SampleApi", "Store", core::HttpVerb::Put, "/v1/store",
                                                    core::MediaTypes::Json, core::MediaTypes::Json, core::Security::Basic};
    static constexpr core::Operation UploadOperation{"SampleApi", "Upload", core::HttpVerb::Post, "/v1/upload",
                                                     core::MediaTypes::MultipartOrOctetStream, core::MediaTypes::Json,
                                                     core::Security::GameId};
    static constexpr core::Operation VersionsOperation{"SampleApi", "Versions", core::HttpVerb::Delete, "/v1/versions",
                                                       core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};

    Client::ApiResponse<std::string> GetItem(const base::Guid& id, const std::optional<std::string>& kind, std::int64_t page,
                                             const std::optional<std::string>& filter, const std::optional<std::string>& note) {
        return Invoke<std::string>(GetItemOperation, core::Path("id", id), core::Path("kind", kind), core::Query("page", page),
                                   core::OptionalQuery("filter", filter), core::Query("note", note));
    }
    base::Task<Client::ApiResponse<std::string>> GetItemAsync(const base::Guid& id, const std::optional<std::string>& kind,
                                                              base::CancellationToken cancellation = {}) {
        return InvokeAsync<std::string>(GetItemOperation, std::move(cancellation), core::Path("id", id), core::Path("kind", kind),
                                        core::Query("page", 1));
    }
    static constexpr core::Operation RelayOperation{"SampleApi", "Relay", core::HttpVerb::Post, "/v1/relay", core::MediaTypes::None,
                                                    core::MediaTypes::Json,
                                                    core::Security::GameIdAndBearer | core::Security::Basic};
    Client::ApiResponse<std::string> Relay(const std::optional<std::string>& authorization) {
        return Invoke<std::string>(RelayOperation, core::Header("Authorization", authorization));
    }
    Client::ApiResponse<std::string> Relay() { return Invoke<std::string>(RelayOperation); }
    Client::ApiResponse<nlohmann::json> Store(const std::optional<Item>& item) {
        return Invoke<nlohmann::json>(StoreOperation, core::Body("item", item));
    }
    Client::ApiResponse<std::string> Upload(const std::optional<core::FileParameter>& file) {
        return Invoke<std::string>(UploadOperation, core::File("file", file));
    }
    base::Task<void> VersionsAsync() { return Completion(InvokeAsync<nlohmann::json>(VersionsOperation, {})); }
    std::string Versions() { return Invoke<std::string>(VersionsOperation).Data(); }
};

using RecordingTransport = RecordingTransportOf<BUserApi::Library>;

class EndpointTest : public testing::Test {
protected:
    std::shared_ptr<RecordingTransport> transport = std::make_shared<RecordingTransport>();
    std::shared_ptr<Client::Configuration> configuration = std::make_shared<Client::Configuration>();
    SampleApi api{transport, transport, configuration};

    const RecordingTransport::Call& Last() const { return transport->calls.back(); }
    std::vector<std::pair<std::string, std::vector<std::string>>> HeaderParameters() const {
        std::vector<std::pair<std::string, std::vector<std::string>>> entries;
        for (const auto& [name, values] : Last().options.HeaderParameters) entries.emplace_back(name, *values);
        return entries;
    }
};

const base::Guid Id = base::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");

template <class T>
std::string MissingMessage(const base::Task<T>& task) {
    try {
        task.Wait();
    } catch (const Client::ApiException& e) {
        return std::to_string(e.ErrorCode()) + " " + e.what();
    }
    return "no error";
}

TEST_F(EndpointTest, ParametersGoToTheirPlaces) {
    api.GetItem(Id, "big", 3, std::nullopt, "");
    const auto& call = Last();
    EXPECT_EQ(call.method, "GET");
    EXPECT_EQ(call.path, "/v1/items/{id}/{kind}") << "the template goes to the transport unfilled";
    EXPECT_EQ(call.configuration, configuration);
    EXPECT_EQ(call.options.PathParameters.Entries(),
              (std::vector<std::pair<std::string, std::string>>{{"id", "0f8fad5b-d9cb-469f-a165-70867728950e"}, {"kind", "big"}}));
    std::vector<std::pair<std::string, std::vector<std::string>>> query;
    for (const auto& [name, values] : call.options.QueryParameters) query.emplace_back(name, *values);
    EXPECT_THAT(query, ElementsAre(Pair("page", ElementsAre("3")), Pair("note", ElementsAre(""))))
        << "an optional query parameter without a value is left out; an empty text is a value";
    EXPECT_FALSE(call.options.Data.HasValue());

    api.GetItem(Id, "big", 3, "", "n");
    query.clear();
    for (const auto& [name, values] : Last().options.QueryParameters) query.emplace_back(name, *values);
    EXPECT_THAT(query, ElementsAre(Pair("page", ElementsAre("3")), Pair("filter", ElementsAre("")), Pair("note", ElementsAre("n"))));

    api.Store(Item("box"));
    EXPECT_EQ(Last().method, "PUT");
    EXPECT_EQ(Last().options.Data.ToJson(core::ResolveJsonOptions(nullptr)), R"({"name":"box"})");
    api.Upload(core::FileParameter("a.txt", "text/plain", std::make_shared<std::istringstream>("x")));
    ASSERT_TRUE(Last().options.FileParameters.ContainsKey("file"));
    EXPECT_EQ(Last().options.FileParameters.At("file").front().Name(), "a.txt");
}

TEST_F(EndpointTest, ACallAfterTheConfigurationWasClearedUsesTheGlobalOne) {
    api.SetConfiguration(nullptr);
    api.Versions();
    EXPECT_EQ(Last().configuration, Client::GlobalConfiguration::Instance());
}

TEST_F(EndpointTest, RequiredParametersAreCheckedFirstInDeclarationOrder) {
    const auto missing = [](auto call) {
        try {
            call();
        } catch (const Client::ApiException& e) {
            EXPECT_FALSE(e.ErrorContent());
            EXPECT_EQ(e.Headers(), nullptr);
            return std::to_string(e.ErrorCode()) + " " + e.what();
        }
        return std::string("no error");
    };
    EXPECT_EQ(missing([&] { api.GetItem(Id, std::nullopt, 1, std::nullopt, std::nullopt); }),
              "400 Missing required parameter 'kind' when calling SampleApi->GetItem") << "the first missing one wins";
    EXPECT_EQ(missing([&] { api.GetItem(Id, "k", 1, std::nullopt, std::nullopt); }),
              "400 Missing required parameter 'note' when calling SampleApi->GetItem");
    EXPECT_EQ(missing([&] { api.GetItem(base::Guid(), "k", 0, std::nullopt, "n"); }), "no error")
        << "identifiers and numbers are never none";
    EXPECT_EQ(missing([&] { api.Store(std::nullopt); }), "400 Missing required parameter 'item' when calling SampleApi->Store");
    EXPECT_EQ(missing([&] { api.Upload(std::nullopt); }), "400 Missing required parameter 'file' when calling SampleApi->Upload");
    EXPECT_EQ(transport->calls.size(), 1u) << "nothing refused was sent";

    base::Task<Client::ApiResponse<std::string>> task;
    ASSERT_NO_THROW(task = api.GetItemAsync(Id, std::nullopt));
    EXPECT_EQ(MissingMessage(task), "400 Missing required parameter 'kind' when calling SampleApi->GetItem");
    EXPECT_EQ(transport->calls.size(), 1u);
}

TEST_F(EndpointTest, MediaTypesAndCredentialsInTheirOrder) {
    configuration->SetAccessToken("tok");
    configuration->AddApiKey("X-GAME-ID", "key");
    configuration->AddApiKeyPrefix("X-GAME-ID", "game");
    configuration->SetUsername("u");
    configuration->SetPassword("p");
    using Headers = std::vector<std::pair<std::string, std::vector<std::string>>>;

    api.GetItem(Id, "k", 1, std::nullopt, "n");
    EXPECT_EQ(HeaderParameters(), (Headers{{"Accept", {"application/json"}}, {"X-GAME-ID", {"game key"}}, {"Authorization", {"Bearer tok"}}}))
        << "no Content-Type without a consumed type; Accept is application/json when the list holds it";
    api.Store(Item("i"));
    EXPECT_EQ(HeaderParameters(),
              (Headers{{"Content-Type", {"application/json"}}, {"Accept", {"application/json"}}, {"Authorization", {"Basic dTpw"}}}));
    api.Upload(core::FileParameter("a", std::make_shared<std::istringstream>("x")));
    EXPECT_EQ(HeaderParameters(),
              (Headers{{"Content-Type", {"multipart/form-data"}}, {"Accept", {"application/json"}}, {"X-GAME-ID", {"game key"}}}));
    api.Versions();
    EXPECT_EQ(HeaderParameters(), (Headers{{"Accept", {"application/json"}}})) << "an operation without security sends no credentials";
}

TEST_F(EndpointTest, CredentialsOnlyWhenTheyAreThere) {
    struct Case {
        const char* name;
        std::function<void(Client::Configuration&)> set;
        std::vector<std::string> gameId, authorization;  // of GetItem (key and bearer)
        std::vector<std::string> basic;                  // of Store
    };
    const std::vector<Case> cases = {
        {"nothing", [](auto&) {}, {}, {}, {}},
        {"empty texts", [](auto& c) { c.SetAccessToken(""); c.AddApiKey("X-GAME-ID", ""); c.SetUsername(""); c.SetPassword(""); }, {}, {}, {}},
        {"a prefix without a key", [](auto& c) { c.AddApiKeyPrefix("X-GAME-ID", "game"); }, {"game "}, {}, {}},
        {"a key without a prefix", [](auto& c) { c.AddApiKey("X-GAME-ID", "key"); }, {"key"}, {}, {}},
        {"a token", [](auto& c) { c.SetAccessToken("t"); }, {}, {"Bearer t"}, {}},
        {"a user alone", [](auto& c) { c.SetUsername("u"); }, {}, {}, {"Basic dTo="}},
        {"a password alone", [](auto& c) { c.SetPassword("p"); }, {}, {}, {"Basic OnA="}},
    };
    const auto values = [&](const char* name) {
        const auto list = Last().options.HeaderParameters.TryGetValue(name);
        return list ? *list : std::vector<std::string>{};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_shared<Client::Configuration>();
        c.set(*fresh);
        api.SetConfiguration(fresh);
        api.GetItem(Id, "k", 1, std::nullopt, "n");
        EXPECT_EQ(values("X-GAME-ID"), c.gameId);
        EXPECT_EQ(values("Authorization"), c.authorization);
        api.Store(Item("i"));
        EXPECT_EQ(values("Authorization"), c.basic);
    }
}

TEST_F(EndpointTest, NeverASecondAuthorization) {
    configuration->SetAccessToken("tok");
    configuration->SetUsername("u");
    configuration->SetPassword("p");
    const auto authorization = [&] { return Last().options.HeaderParameters.At("Authorization"); };
    api.Relay();
    EXPECT_EQ(authorization(), std::vector<std::string>{"Bearer tok"}) << "bearer before basic";
    api.Relay("Custom given");
    EXPECT_EQ(authorization(), std::vector<std::string>{"Custom given"}) << "a header parameter goes before the credentials";
}

TEST_F(EndpointTest, TheExceptionFactoryStep) {
    transport->status = 500;
    transport->body = "boom";
    try {
        api.GetItem(Id, "k", 1, std::nullopt, "n");
        ADD_FAILURE() << "no error";
    } catch (const Client::ApiException& e) {
        EXPECT_EQ(e.ErrorCode(), 500);
        EXPECT_STREQ(e.what(), "Error calling GetItem: boom") << "a new endpoint has the default factory";
    }

    std::vector<std::string> names;
    api.SetExceptionFactory(Client::ExceptionFactory([&](const std::string& name, const core::IApiResponse&) {
        names.push_back(name);
        return std::exception_ptr();
    }));
    EXPECT_EQ(api.GetItem(Id, "k", 1, std::nullopt, "n").StatusCode(), 500) << "a factory that gives none returns the response";
    EXPECT_EQ(api.Versions(), "") << "and the plain form its empty data";
    EXPECT_EQ(names, (std::vector<std::string>{"GetItem", "Versions"}));

    api.SetExceptionFactory({});
    EXPECT_FALSE(api.ExceptionFactory());
    EXPECT_EQ(api.GetItem(Id, "k", 1, std::nullopt, "n").StatusCode(), 500) << "no factory, no error check";

    const auto none = Client::ExceptionFactory([](const std::string&, const core::IApiResponse&) { return std::exception_ptr(); });
    api.SetExceptionFactory(none + Client::Configuration::DefaultExceptionFactory());
    const std::size_t sent = transport->calls.size();
    EXPECT_THROW(api.ExceptionFactory(), core::InvalidOperationError);
    try {
        api.GetItem(Id, "k", 1, std::nullopt, "n");
        ADD_FAILURE() << "a combination of factories was used";
    } catch (const core::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Multicast delegate for ExceptionFactory is unsupported.");
    }
    EXPECT_EQ(transport->calls.size(), sent + 1) << "the request went out before the factory was read";
    EXPECT_THROW(api.GetItemAsync(Id, "k").Result(), core::InvalidOperationError);
    EXPECT_EQ(transport->calls.size(), sent + 2) << "so did the asynchronous one";

    // A redirection is no error for the default factory; it has no data either.
    api.SetExceptionFactory(Client::Configuration::DefaultExceptionFactory());
    transport->status = 302;
    transport->body = "\"moved\"";
    const auto moved = api.GetItem(Id, "k", 1, std::nullopt, "n");
    EXPECT_EQ(moved.StatusCode(), 302);
    EXPECT_EQ(moved.Data(), "");
}

TEST_F(EndpointTest, AsynchronousFormsEndTheirTaskAndCompleteWithTheData) {
    transport->body = "[1,2]";
    api.VersionsAsync().Wait();
    EXPECT_EQ(Last().method, "DELETE");
    const auto answer = api.GetItemAsync(Id, "k").Result();
    EXPECT_EQ(answer.Data(), "[1,2]");
    transport->status = 404;
    EXPECT_THROW(api.VersionsAsync().Wait(), Client::ApiException);
}

TEST(EndpointConstructionTest, NullChecksInTheirOrder) {
    const auto refused = [](auto make) {
        try {
            make();
        } catch (const core::ArgumentError& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    using Sync = std::shared_ptr<Client::ISynchronousClient>;
    using Async = std::shared_ptr<Client::IAsynchronousClient>;
    using Http = std::shared_ptr<net::HttpClient>;
    using Config = std::shared_ptr<Client::Configuration>;
    const auto http = std::make_shared<net::HttpClient>();
    const auto transport = std::make_shared<RecordingTransport>();
    const auto configuration = std::make_shared<Client::Configuration>();
    EXPECT_EQ(refused([] { SampleApi{Config()}; }), "configuration");
    EXPECT_EQ(refused([] { SampleApi(Http(), std::optional<std::string>("https://x.example")); }), "client");
    EXPECT_EQ(refused([] { SampleApi{Http()}; }), "client");
    EXPECT_EQ(refused([] { SampleApi(Http(), Config()); }), "configuration") << "configuration before client";
    EXPECT_EQ(refused([&] { SampleApi(Http(), configuration); }), "client");
    EXPECT_EQ(refused([] { SampleApi(Sync(), Async(), nullptr); }), "client");
    EXPECT_EQ(refused([&] { SampleApi(transport, Async(), nullptr); }), "asyncClient");
    EXPECT_EQ(refused([&] { SampleApi(transport, transport, nullptr); }), "configuration");
    EXPECT_EQ(refused([] { SampleApi(std::optional<std::string>("")); }), "basePath") << "the transport refuses an empty base path";
    EXPECT_EQ(refused([&] { SampleApi(http, std::optional<std::string>("")); }), "basePath");
}

TEST(EndpointConstructionTest, ConfigurationsAndTransports) {
    const std::string global = *Client::GlobalConfiguration::Instance()->BasePath();
    const SampleApi byDefault;
    EXPECT_EQ(byDefault.GetBasePath(), global);
    EXPECT_EQ(byDefault.ApiClient()->BaseUrl(), global);
    EXPECT_EQ(byDefault.Client(), byDefault.ApiClient());
    EXPECT_EQ(byDefault.AsynchronousClient(), byDefault.ApiClient());
    EXPECT_EQ(SampleApi(std::optional<std::string>()).GetBasePath(), global) << "no base path keeps the global one";
    EXPECT_EQ(SampleApi(std::optional<std::string>("https://other.example")).ApiClient()->BaseUrl(), "https://other.example");

    // A given configuration is merged over the global one into a new object.
    auto given = std::make_shared<Client::Configuration>();
    given->SetBasePath("https://given.example");
    given->SetAccessToken("t1");
    const SampleApi merged(given);
    EXPECT_NE(merged.Configuration(), given);
    EXPECT_EQ(merged.Configuration()->AccessToken(), "t1");
    given->SetAccessToken("t2");
    EXPECT_EQ(merged.Configuration()->AccessToken(), "t1") << "later changes to the caller's object do not reach it";
    EXPECT_EQ(merged.ApiClient()->BaseUrl(), "https://given.example");

    // Any transports: the configuration as given, no transport of its own, nothing to release.
    const auto transport = std::make_shared<RecordingTransport>();
    auto plain = std::make_shared<Client::Configuration>();
    plain->SetBasePath("https://plain.example");
    SampleApi injected(transport, transport, plain);
    EXPECT_EQ(injected.Configuration(), plain);
    EXPECT_EQ(injected.ApiClient(), nullptr);
    EXPECT_EQ(injected.GetBasePath(), "https://plain.example");
    injected.Dispose();

    // Over a lent HTTP client: Dispose leaves it to its giver.
    testkit::HttpServer server;
    server.server().Delete("/v1/versions", [](const httplib::Request&, httplib::Response& response) { response.set_content("v", "text/plain"); });
    server.Start();
    const auto http = std::make_shared<net::HttpClient>();
    SampleApi lent(http, std::optional<std::string>(server.Base()));
    SampleApi owner(std::optional<std::string>(server.Base()));
    lent.Dispose();
    owner.Dispose();
    EXPECT_EQ(lent.Versions(), "v");
    EXPECT_EQ(lent.ApiClient()->HttpClient(), http);
    EXPECT_THROW(owner.Versions(), core::ObjectDisposedError) << "its own HTTP client is released";
}

TEST(EndpointConstructionTest, ReplacingTheConfigurationChangesCredentialsNotTheAddress) {
    testkit::HttpServer server;
    server.server().Get(R"(/v1/items/([^/]+)/([^/]+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.path + "?" + request.get_param_value("page") + "|" + request.get_header_value("Authorization"),
                             "text/plain");
    });
    server.Start();
    auto first = std::make_shared<Client::Configuration>();
    first->SetBasePath(server.Base());
    first->SetAccessToken("one");
    SampleApi api(first);
    EXPECT_EQ(api.GetItem(Id, "a b", 2, std::nullopt, "n").Data(),
              "/v1/items/0f8fad5b-d9cb-469f-a165-70867728950e/a b?2|Bearer one");

    auto second = std::make_shared<Client::Configuration>();
    second->SetBasePath("https://elsewhere.invalid");
    second->SetAccessToken("two");
    api.SetConfiguration(second);
    EXPECT_EQ(api.GetBasePath(), "https://elsewhere.invalid");
    EXPECT_EQ(api.GetItemAsync(Id, "c").Result().Data(), "/v1/items/0f8fad5b-d9cb-469f-a165-70867728950e/c?1|Bearer two");
}

TEST(EndpointConstructionTest, AnAsynchronousCallOutlivesItsEndpoint) {
    testkit::HttpServer server;
    testkit::Gate gate;
    server.server().Get(R"(/v1/items/([^/]+)/([^/]+))", [&](const httplib::Request&, httplib::Response& response) {
        gate.Wait();
        response.status = 404;
        response.set_content("gone", "text/plain");
    });
    server.Start();
    base::Task<Client::ApiResponse<std::string>> task;
    {
        SampleApi api(std::optional<std::string>(server.Base()));
        task = api.GetItemAsync(Id, "k");
    }
    gate.Open();
    EXPECT_THROW(task.Wait(), Client::ApiException) << "the factory step still runs";
}

}  // namespace
}  // namespace rest
