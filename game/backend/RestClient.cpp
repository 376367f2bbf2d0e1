/*
 * Sets up one HTTP client with the base address and default headers, then sends each request
 * through it. The raw GET here and the typed calls in the header meet in Send, which leaves the
 * status to them.
 */
#include "game/backend/RestClient.h"

#include "net/CurlHandler.h"
#include "net/Uri.h"

namespace game::DrovikApiClient {

RestClient::RestClient(const std::string& baseUrl, const std::string& token, const std::string& gameId)
    : _httpClient(CreateHttpClient(baseUrl, token, gameId)) {}

std::shared_ptr<net::HttpClient> RestClient::CreateHttpClient(const std::string& baseUrl, const std::string& token,
                                                              const std::string& gameId) {
    const net::Uri address = net::Uri::Parse(baseUrl);
    if (!address.IsAbsolute()) throw rest::core::ArgumentError("The base address must be absolute: " + baseUrl, "baseUrl");
    // The transport checks every server certificate against the platform's trust store.
    auto client = std::make_shared<net::HttpClient>(std::make_shared<net::CurlHandler>());
    client->SetBaseAddress(address);
    // An empty token sends no header at all. The token is fixed for this client's life, so a new
    // one needs a new RestClient.
    if (!token.empty()) client->DefaultRequestHeaders().Add("Authorization", "Bearer " + token);
    if (!gameId.empty()) client->DefaultRequestHeaders().Add("X-GAME-ID", gameId);
    return client;
}

std::unique_ptr<net::HttpContent> RestClient::FormContent(const Form& values) {
    std::vector<net::FormUrlEncodedContent::Pair> pairs;
    // The map yields its pairs in key order, one value per key: b=2 and a=1 go out as a=1, then
    // b=2.
    for (const auto& [key, value] : values) pairs.emplace_back(key, value);
    return std::make_unique<net::FormUrlEncodedContent>(std::move(pairs));
}

base::Task<net::HttpResponseMessage> RestClient::GetAsync(const std::string& endpoint) {
    return Send(net::HttpMethod::Get(), endpoint, nullptr);
}

base::Task<net::HttpResponseMessage> RestClient::Send(net::HttpMethod method, const std::string& endpoint,
                                                      std::unique_ptr<net::HttpContent> content) {
    auto request = std::make_shared<net::HttpRequestMessage>(std::move(method), endpoint);
    if (content) request->SetContent(std::move(content));
    return _httpClient->SendAsync(std::move(request));
}

std::string RestClient::Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // For blank text, substr would throw on npos.
    if (first == std::string::npos) return {};
    // For " null\n" first is 1 and the last is 4, so four characters remain: "null".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace game::DrovikApiClient
