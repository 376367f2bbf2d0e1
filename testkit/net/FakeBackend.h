#pragma once
// The game's backend on loopback, for the session's end-to-end tests: device registration, token
// refresh, profile, user tags and progress records, on one cpp-httplib server (127.0.0.1,
// ephemeral port). It mints signed-looking JSON web tokens with the expiry a test chooses,
// records every request, and answers the next requests of a route with scripted faults: a
// status, a raw body (empty, "null", malformed), an answer held until the test lets it go (past
// any time-out), or a connection dropped mid-answer.
//
// Routes, as the live services answer them when nothing is scripted:
//   POST /v1/users        -> {"user": {...}, "token": {...}}: a new user with fresh tokens, for a
//                            request with a game id (X-GAME-ID), else 400
//   POST /token/refresh   -> fresh tokens for a refresh token it issued (?refreshToken=), else 401
//   GET  /v1/profiles     -> the profile, for an access token it issued (Bearer), else 401
//   GET  /v1/user-tags    -> the user's tag, likewise
//   POST /v2/progress     -> 200 with an empty body, likewise
//   POST /v1/user-tags    -> 200 with an empty body, likewise
//   PUT  /v1/profiles     -> the profile sent, likewise
//   POST /v1/profiler-log -> 200 with an empty body, likewise
//   POST /v1/social/link-user -> {"user": {...}, "token": {...}} of the linked account, likewise
//   POST /v1/social/is-linked -> false, likewise
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "testkit/net/HttpServer.h"

namespace testkit {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::multimap<std::string, std::string> headers;  // names as sent
    std::string body;

    bool HasHeader(std::string_view name) const { return Header(name).has_value(); }
    std::optional<std::string> Header(std::string_view name) const {
        for (const auto& [key, value] : headers) {
            if (key.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < key.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(name[i]))) same = false;
            if (same) return value;
        }
        return std::nullopt;
    }
};

// What a scripted request gets instead of the normal answer.
struct Fault {
    enum class Kind { Status, Body, Hold, Drop };
    Kind kind = Kind::Status;
    int status = 500;
    std::string body;

    static Fault Status(int code, std::string body = R"({"error":"scripted"})") { return {Kind::Status, code, std::move(body)}; }
    // 200 with exactly these bytes (empty, "null", broken JSON...).
    static Fault Body(std::string raw) { return {Kind::Body, 200, std::move(raw)}; }
    // No answer until Release() (or the backend's end): the client's time-out fires first. Once
    // let go it answers this status and body.
    static Fault Hold(int releasedStatus = 503, std::string body = {}) { return {Kind::Hold, releasedStatus, std::move(body)}; }
    // The head of a 200 goes out, then the connection closes without the body.
    static Fault Drop() { return {Kind::Drop, 0, {}}; }
};

class FakeBackend {
public:
    FakeBackend() {
        auto& s = server_.server();
        // One request a connection: a kept-alive connection would hold the server's end for seconds.
        s.set_keep_alive_max_count(1);
        s.Post("/v1/users", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        s.Post("/token/refresh", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        s.Get("/v1/profiles", [this](const httplib::Request& q, httplib::Response& r) { Handle("GET", q, r); });
        s.Get("/v1/user-tags", [this](const httplib::Request& q, httplib::Response& r) { Handle("GET", q, r); });
        s.Post("/v2/progress", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        s.Post("/v1/user-tags", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        s.Put("/v1/profiles", [this](const httplib::Request& q, httplib::Response& r) { Handle("PUT", q, r); });
        s.Post("/v1/profiler-log", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        s.Post("/v1/social/link-user", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        s.Post("/v1/social/is-linked", [this](const httplib::Request& q, httplib::Response& r) { Handle("POST", q, r); });
        server_.Start();
    }
    ~FakeBackend() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        server_.Stop();
    }
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    std::string Base() const { return server_.Base(); }

    // A JSON web token over this payload (base64url, no padding), with a header and a signature
    // that nobody checks.
    static std::string TokenWithPayload(std::string_view payloadJson) {
        return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(payloadJson) + "." + Base64Url("signature");
    }
    // A token that expires at `exp` (seconds since 1970, UTC); `id` tells tokens apart.
    static std::string MintToken(std::int64_t exp, std::string_view id = "t") {
        return TokenWithPayload(R"({"sub":"player","jti":")" + std::string(id) + R"(","exp":)" + std::to_string(exp) + "}");
    }
    static std::string Base64Url(std::string_view bytes) {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        std::string out;
        std::uint32_t buffer = 0;
        int bits = 0;
        for (const unsigned char c : bytes) {
            buffer = (buffer << 8) | c;
            bits += 8;
            while (bits >= 6) {
                bits -= 6;
                out.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
            }
        }
        if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
        return out;
    }

    // The expiry of the tokens it mints from now on (seconds since 1970).
    void SetAccessExpiry(std::int64_t exp) {
        std::lock_guard lock(mutex_);
        accessExpiry_ = exp;
    }
    void SetRefreshExpiry(std::int64_t exp) {
        std::lock_guard lock(mutex_);
        refreshExpiry_ = exp;
    }
    // Makes a pair as a registration would and accepts it from now on (for a session stored before).
    std::pair<std::string, std::string> IssueTokens() {
        std::lock_guard lock(mutex_);
        return IssueLocked();
    }

    // The access tokens issued so far are refused from now on (the session outlived them); the
    // refresh tokens stay good.
    void RevokeAccessTokens() {
        std::lock_guard lock(mutex_);
        accessTokens_.clear();
    }

    // The next requests of "METHOD /path" get these faults, one each, in order.
    void Script(const std::string& route, Fault fault) {
        std::lock_guard lock(mutex_);
        scripts_[route].push_back(std::move(fault));
    }
    // Every request of the route gets this fault, until ClearScripts.
    void ScriptAlways(const std::string& route, Fault fault) {
        std::lock_guard lock(mutex_);
        always_[route] = std::move(fault);
    }
    void ClearScripts() {
        std::lock_guard lock(mutex_);
        scripts_.clear();
        always_.clear();
    }
    // Lets the answers held so far go (with their scripted status); later ones are held again.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            ++releases_;
        }
        changed_.notify_all();
    }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<RecordedRequest> RequestsTo(std::string_view method, std::string_view path) const {
        std::vector<RecordedRequest> found;
        for (auto& request : Requests())
            if (request.method == method && request.path == path) found.push_back(request);
        return found;
    }
    std::size_t Count(std::string_view method, std::string_view path) const { return RequestsTo(method, path).size(); }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }
    // Requests that have arrived and been answered (or dropped) by now.
    std::size_t Answered() const {
        std::lock_guard lock(mutex_);
        return answered_;
    }

    // The tokens of the last pair it minted.
    std::string LastAccessToken() const {
        std::lock_guard lock(mutex_);
        return lastAccess_;
    }
    std::string LastRefreshToken() const {
        std::lock_guard lock(mutex_);
        return lastRefresh_;
    }

    static constexpr const char* kUserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    static constexpr const char* kLinkedUserId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

private:
    std::pair<std::string, std::string> IssueLocked() {
        ++serial_;
        lastAccess_ = MintToken(accessExpiry_, "a" + std::to_string(serial_));
        lastRefresh_ = MintToken(refreshExpiry_, "r" + std::to_string(serial_));
        accessTokens_.insert(lastAccess_);
        refreshTokens_.insert(lastRefresh_);
        return {lastAccess_, lastRefresh_};
    }
    std::string TokenJson() {
        auto [access, refresh] = IssueLocked();
        return R"({"access_token":")" + access + R"(","refresh_token":")" + refresh + R"("})";
    }
    bool Bearer(const RecordedRequest& request) const {
        const auto header = request.Header("Authorization");
        return header && header->starts_with("Bearer ") && accessTokens_.count(header->substr(7)) > 0;
    }

    void Handle(const std::string& method, const httplib::Request& q, httplib::Response& r) {
        RecordedRequest request{method, q.path, {}, {}, q.body};
        for (const auto& [key, value] : q.params) request.query.emplace(key, value);
        for (const auto& [key, value] : q.headers) request.headers.emplace(key, value);
        const std::string route = method + " " + q.path;
        std::optional<Fault> fault;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            if (auto it = scripts_.find(route); it != scripts_.end() && !it->second.empty()) {
                fault = it->second.front();
                it->second.pop_front();
            } else if (auto always = always_.find(route); always != always_.end()) {
                fault = always->second;
            }
        }
        if (fault) {
            Answer(*fault, r);
        } else {
            std::lock_guard lock(mutex_);
            Normal(route, request, r);
        }
        std::lock_guard lock(mutex_);
        ++answered_;
    }

    void Answer(const Fault& fault, httplib::Response& r) {
        switch (fault.kind) {
            case Fault::Kind::Status:
                r.status = fault.status;
                r.set_content(fault.body, "application/json");
                return;
            case Fault::Kind::Body:
                r.status = 200;
                r.set_content(fault.body, "application/json");
                return;
            case Fault::Kind::Hold: {
                std::unique_lock lock(mutex_);
                const int seen = releases_;
                changed_.wait_for(lock, std::chrono::seconds(10), [&] { return closing_ || releases_ != seen; });
                r.status = fault.status;
                if (!fault.body.empty()) r.set_content(fault.body, "application/json");
                return;
            }
            case Fault::Kind::Drop:
                r.status = 200;
                r.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink&) { return false; });
                return;
        }
    }

    void Normal(const std::string& route, const RecordedRequest& request, httplib::Response& r) {
        r.status = 200;
        if (route == "POST /v1/users") {
            if (request.Header("X-GAME-ID").value_or("").empty()) {
                r.status = 400;
                r.set_content(R"({"error":"missing game id"})", "application/json");
                return;
            }
            ++users_;
            const std::string user = std::string(R"({"id":")") + kUserId + R"(","username":"player-)" +
                                     std::to_string(users_) + R"(","deviceId":"dev","vendorAdId":"ad"})";
            r.set_content(R"({"user":)" + user + R"(,"token":)" + TokenJson() + "}", "application/json");
        } else if (route == "POST /token/refresh") {
            const auto it = request.query.find("refreshToken");
            if (it == request.query.end() || refreshTokens_.count(it->second) == 0) {
                r.status = 401;
                r.set_content(R"({"error":"invalid_grant"})", "application/json");
                return;
            }
            refreshTokens_.erase(it->second);  // a refresh token is good once
            r.set_content(TokenJson(), "application/json");
        } else if (!Bearer(request)) {
            r.status = 401;
            r.set_content(R"({"error":"unauthorized"})", "application/json");
        } else if (route == "GET /v1/profiles") {
            r.set_content(R"({"platform":"ANDROID","gender":"UNKNOWN","region":"TR","displayName":"player","avatarIconUrl":"",)"
                          R"("age":0,"avatarIconIndex":3,"data":{}})",
                          "application/json");
        } else if (route == "GET /v1/user-tags") {
            r.set_content(R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","tag":"whale","company":"drovik"})", "application/json");
        } else if (route == "PUT /v1/profiles") {
            r.set_content(request.body, "application/json");
        } else if (route == "POST /v1/social/link-user") {
            const std::string user = std::string(R"({"id":")") + kLinkedUserId +
                                     R"(","username":"linked","deviceId":"linked-dev","vendorAdId":"linked-ad"})";
            r.set_content(R"({"user":)" + user + R"(,"token":)" + TokenJson() + "}", "application/json");
        } else if (route == "POST /v1/social/is-linked") {
            r.set_content("false", "application/json");
        } else {
            r.set_content("", "application/json");
        }
    }

    HttpServer server_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int releases_ = 0;
    bool closing_ = false;
    std::map<std::string, std::deque<Fault>> scripts_;
    std::map<std::string, Fault> always_;
    std::vector<RecordedRequest> requests_;
    std::size_t answered_ = 0;
    std::set<std::string> accessTokens_, refreshTokens_;
    std::string lastAccess_, lastRefresh_;
    std::int64_t accessExpiry_ = 4102444800;   // 2100-01-01
    std::int64_t refreshExpiry_ = 4102444800;
    int serial_ = 0;
    int users_ = 0;
};

}  // namespace testkit
