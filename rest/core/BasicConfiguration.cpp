/*
 * Checks settings as they are stored and derives the values that requests need from them: merged
 * configurations, server URLs with their variables filled, and API keys with a prefix. The
 * constructors fill each map and list first and the setters refuse null ones, which is why the
 * lookups dereference them without a test. Merging reads both sides through the read-only view and
 * writes through the ordinary setters, so a merged configuration passes the same checks as one set
 * by hand. The server lookups share one resolver and differ only in where their list comes from.
 */
#include "rest/core/BasicConfiguration.h"

#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>

#include "base/StringUtil.h"
#include "rest/core/Errors.h"
#include "rest/core/Headers.h"

namespace rest::core {

namespace {

constexpr std::int64_t DefaultTimeoutSeconds = 100;

// Form-style URL encoding: the characters below stay, a blank is "+", every other byte "%XX".
std::string FormUrlEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: as a signed char, 0xC3 would be negative and c >> 4 would index
    // before Hex. A slash is 0x2F, so its halves 2 and 15 give "%2F".
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

// Builds a new map, so neither input changes and the result shares no map with them; a null side
// counts as empty. Entries of second are set after the copy of first, which gives second the last
// word: {a:1, b:2} under {b:3} becomes {a:1, b:3}.
StringMapPtr MergedMap(const StringMapPtr& first, const StringMapPtr& second) {
    auto merged = first ? std::make_shared<StringMap>(*first) : std::make_shared<StringMap>();
    if (second) {
        for (auto& [key, value] : second->Entries()) merged->Set(std::move(key), std::move(value));
    }
    return merged;
}

// Tests presence, not content: an optional holding "" counts as set and wins over "abc". A second
// side can thus blank a text of the first, but passing none cannot clear it. It returns by value
// because the callers pass temporaries.
template <class T>
T SecondOrFirst(const T& second, const T& first) {
    return second ? second : first;
}

std::string JoinEnumValues(const std::vector<std::string>& values) { return base::StringUtil::Join(", ", values); }

}  // namespace

// Keeps a pointer to the descriptor, which must outlive the configuration. The setters are
// virtual, but during construction the versions of this class run, not those of a derived one.
// Each configuration gets fresh maps, so adding a key to one does not reach another.
BasicConfiguration::BasicConfiguration(const LibraryDescriptor& library)
    : descriptor_(&library), dateTimeFormat_(ISO8601_DATETIME_FORMAT), tempFolderPath_(SystemTempFolder()) {
    SetProxy(nullptr);
    SetUserAgent(GeneratorUserAgent());
    SetBasePath(std::string(library.BasePath));
    SetDefaultHeaders(std::make_shared<StringMap>());
    SetApiKey(std::make_shared<StringMap>());
    SetApiKeyPrefix(std::make_shared<StringMap>());
    // The list keeps the descriptor's order, so index 0 in GetServerUrl is the first URL the
    // library declares.
    auto servers = std::make_shared<ServerList>();
    for (std::string_view url : library.ServerUrls) {
        ServerConfiguration server;
        server.Url = std::string(url);
        servers->push_back(std::move(server));
    }
    SetServers(std::move(servers));
    SetOperationServers(std::make_shared<const OperationServerMap>());
    SetTimeout(base::TimeSpan(DefaultTimeoutSeconds * base::TimeSpan::TicksPerSecond));
}

// The delegated constructor has already installed defaults and empty maps when this body runs, so
// the entries below have somewhere to go. The arguments are tested before the first of them is
// stored, the base path ahead of the maps.
BasicConfiguration::BasicConfiguration(const LibraryDescriptor& library, const StringMap* defaultHeaders,
                                       const StringMap* apiKey, const StringMap* apiKeyPrefix,
                                       const std::optional<std::string>& basePath)
    : BasicConfiguration(library) {
    // Trimming serves only this test, so a text of blanks is refused; an accepted path is stored
    // exactly as given.
    if (!basePath || base::StringUtil::Trim(*basePath).empty())
        throw ArgumentError("The provided basePath is invalid.", "basePath");
    if (!defaultHeaders) throw MissingArgumentError("defaultHeaders");
    if (!apiKey) throw MissingArgumentError("apiKey");
    if (!apiKeyPrefix) throw MissingArgumentError("apiKeyPrefix");
    SetBasePath(basePath);
    // Entries are copied into the configuration's own maps. Unlike with the setters, later changes
    // to the caller's maps have no effect here.
    for (auto& [key, value] : defaultHeaders->Entries()) defaultHeaders_->Set(std::move(key), std::move(value));
    for (auto& [key, value] : apiKey->Entries()) apiKey_->Set(std::move(key), std::move(value));
    for (auto& [key, value] : apiKeyPrefix->Entries()) apiKeyPrefix_->Set(std::move(key), std::move(value));
}

void BasicConfiguration::SetDefaultHeaders(StringMapPtr value) {
    // The merge and the request building read this map on every call.
    if (!value) throw InvalidOperationError("DefaultHeaders collection may not be null.");
    defaultHeaders_ = std::move(value);
}

// Validation comes before the assignment, so a refused text leaves the old user agent in place.
// None skips the check and clears the value.
void BasicConfiguration::SetUserAgent(std::optional<std::string> value) {
    if (value) ValidateHeader("User-Agent", *value);
    userAgent_ = std::move(value);
}

void BasicConfiguration::SetTempFolderPath(const std::optional<std::string>& value) {
    if (!value || value->empty()) {
        tempFolderPath_ = SystemTempFolder();
        return;
    }
    std::string path = *value;
    if (!std::filesystem::is_directory(path)) std::filesystem::create_directories(path);
    // back() needs a non-empty path, which the early return above ensures. With the separator in
    // place a file name can be appended directly: "/tmp/work" is stored as "/tmp/work/".
    if (path.back() != std::filesystem::path::preferred_separator) path += std::filesystem::path::preferred_separator;
    tempFolderPath_ = std::move(path);
}

void BasicConfiguration::SetDateTimeFormat(const std::optional<std::string>& value) {
    dateTimeFormat_ = (!value || value->empty()) ? std::string(ISO8601_DATETIME_FORMAT) : *value;
}

void BasicConfiguration::SetApiKeyPrefix(StringMapPtr value) {
    if (!value) throw InvalidOperationError("ApiKeyPrefix collection may not be null.");
    apiKeyPrefix_ = std::move(value);
}

void BasicConfiguration::SetApiKey(StringMapPtr value) {
    if (!value) throw InvalidOperationError("ApiKey collection may not be null.");
    apiKey_ = std::move(value);
}

void BasicConfiguration::SetServers(ServerListPtr value) {
    if (!value) throw InvalidOperationError("Servers may not be null.");
    servers_ = std::move(value);
}

void BasicConfiguration::SetOperationServers(OperationServerMapPtr value) {
    if (!value) throw InvalidOperationError("Operation servers may not be null.");
    operationServers_ = std::move(value);
}

// With prefix "Bearer" and key "abc" the result is "Bearer abc"; with the prefix alone it is
// "Bearer " and its trailing blank, so a stored prefix means the answer is never none.
std::optional<std::string> BasicConfiguration::GetApiKeyWithPrefix(std::string_view apiKeyIdentifier) const {
    const std::optional<std::string> key = ApiKey()->TryGet(apiKeyIdentifier);
    if (auto prefix = ApiKeyPrefix()->TryGet(apiKeyIdentifier)) return *prefix + " " + key.value_or("");
    return key;
}

// Changes the held map in place, so whoever passed it to SetApiKey or took it from ApiKey() sees
// the new entry too.
void BasicConfiguration::AddApiKey(std::string key, std::string value) { ApiKey()->Set(std::move(key), std::move(value)); }

void BasicConfiguration::AddApiKeyPrefix(std::string key, std::string value) {
    ApiKeyPrefix()->Set(std::move(key), std::move(value));
}

std::string BasicConfiguration::GetServerUrl(int index) const { return GetServerUrl(index, StringMap()); }

std::string BasicConfiguration::GetServerUrl(int index, const StringMap& inputVariables) const {
    // The pointer returned by Servers() lives until the end of this statement, which keeps the
    // list alive while it is resolved.
    return ResolveServerUrl(*Servers(), index, inputVariables);
}

std::optional<std::string> BasicConfiguration::GetOperationServerUrl(const std::optional<std::string>& operation,
                                                                     int index) const {
    return GetOperationServerUrl(operation, index, StringMap());
}

std::optional<std::string> BasicConfiguration::GetOperationServerUrl(const std::optional<std::string>& operation,
                                                                     int index, const StringMap& inputVariables) const {
    if (!operation) return std::nullopt;
    // Holding the pointer keeps the entry that `it` refers to alive until the URL is built. An
    // operation that is listed with an empty server list does not give none: the resolver then
    // throws for any index.
    const OperationServerMapPtr table = OperationServers();
    auto it = table->find(*operation);
    if (it == table->end()) return std::nullopt;
    return ResolveServerUrl(it->second, index, inputVariables);
}

std::string BasicConfiguration::ResolveServerUrl(const ServerList& servers, int index,
                                                 const StringMap& inputVariables) const {
    // The sign is tested before the cast to an unsigned type. With two servers, 0 and 1 pass and 2
    // is refused; an empty list refuses every index.
    if (index < 0 || static_cast<std::size_t>(index) >= servers.size()) {
        throw InvalidOperationError("Invalid index " + std::to_string(index) +
                                    " when selecting the server. Must be less than " + std::to_string(servers.size()) + ".");
    }
    const ServerConfiguration& server = servers[static_cast<std::size_t>(index)];
    std::string url = server.Url;
    // Walks the variables the server declares, so given names it does not declare are ignored.
    // "{host}/v{n}" with n given as "2" and a default of "api" for host becomes "api/v2".
    for (const auto& [name, variable] : server.Variables) {
        const std::string placeholder = "{" + name + "}";
        if (auto given = inputVariables.TryGet(name)) {
            // Applies only when the caller gives a value and the library's descriptor demands a
            // list of allowed values. Other libraries accept any text for a variable without a
            // list.
            if (!variable.EnumValues && descriptor_->VariableCheck == ServerVariableCheck::RequireEnumValues)
                throw KeyNotFoundError("The given key 'enum_values' was not present in the dictionary.");
            if (variable.EnumValues && std::find(variable.EnumValues->begin(), variable.EnumValues->end(), *given) ==
                                           variable.EnumValues->end()) {
                throw InvalidOperationError("The variable `" + name + "` in the server URL has invalid value #" + *given +
                                            ". Must be " + JoinEnumValues(*variable.EnumValues));
            }
            url = base::StringUtil::Replace(url, placeholder, *given);
        } else {
            // The default is needed only when no value was given, and it is used without comparing
            // it to the allowed values.
            if (!variable.DefaultValue)
                throw InvalidOperationError("The variable `" + name + "` in the server URL has no default value.");
            url = base::StringUtil::Replace(url, placeholder, *variable.DefaultValue);
        }
    }
    return url;
}

// Writes no server lists: the result keeps those its own constructor installed.
void BasicConfiguration::MergeInto(BasicConfiguration& result, const ReadableConfiguration& first,
                                   const ReadableConfiguration& second) {
    StringMapPtr apiKey = MergedMap(first.ApiKey(), second.ApiKey());
    StringMapPtr apiKeyPrefix = MergedMap(first.ApiKeyPrefix(), second.ApiKeyPrefix());
    StringMapPtr defaultHeaders = MergedMap(first.DefaultHeaders(), second.DefaultHeaders());
    result.SetApiKey(std::move(apiKey));
    result.SetApiKeyPrefix(std::move(apiKeyPrefix));
    result.SetDefaultHeaders(std::move(defaultHeaders));
    // A newly constructed configuration already has a base path and a user agent, so as the second
    // side it overrides those of the first unless they were set to none.
    result.SetBasePath(SecondOrFirst(second.BasePath(), first.BasePath()));
    // A time-out has no unset state, so the second side's counts even if nobody chose it: 30
    // seconds in the first under an untouched second become 100.
    result.SetTimeout(second.Timeout());
    result.SetProxy(SecondOrFirst(second.Proxy(), first.Proxy()));
    result.SetUserAgent(SecondOrFirst(second.UserAgent(), first.UserAgent()));
    result.SetUsername(SecondOrFirst(second.Username(), first.Username()));
    result.SetPassword(SecondOrFirst(second.Password(), first.Password()));
    result.SetAccessToken(SecondOrFirst(second.AccessToken(), first.AccessToken()));
    // The view never answers none for these two, so the second side always wins.
    result.SetTempFolderPath(second.TempFolderPath());
    result.SetDateTimeFormat(second.DateTimeFormat());
    result.SetClientCertificates(SecondOrFirst(second.ClientCertificates(), first.ClientCertificates()));
    // A plain bool cannot say "not set" either: false in the second side switches off true in the
    // first.
    result.SetUseDefaultCredentials(second.UseDefaultCredentials());
    result.SetRemoteCertificateValidationCallback(
        SecondOrFirst(second.RemoteCertificateValidationCallback(), first.RemoteCertificateValidationCallback()));
}

// Both slashes are escaped while letters, digits, hyphen and dots stay, giving
// "OpenAPI-Generator%2F1.0.0%2Fcpp".
std::string BasicConfiguration::GeneratorUserAgent() { return FormUrlEncode("OpenAPI-Generator/1.0.0/cpp"); }

// temp_directory_path throws when the platform's folder does not exist or is not a directory, and
// since the constructor calls this, creating a configuration then fails as well. The emptiness
// test guards back(), which is undefined on an empty string.
std::string BasicConfiguration::SystemTempFolder() {
    std::string path = std::filesystem::temp_directory_path().string();
    if (path.empty() || path.back() != std::filesystem::path::preferred_separator)
        path += std::filesystem::path::preferred_separator;
    return path;
}

// Being static, it reads only the descriptor, the platform and build-time constants, so no
// configured key, token or password enters the report. If uname fails, the system stays "unknown"
// and the rest is still written.
std::string BasicConfiguration::DebugReport(const LibraryDescriptor& library) {
    std::string os = "unknown";
    if (utsname name{}; uname(&name) == 0) os = std::string(name.sysname) + " " + name.release;
    std::string report = "C++ SDK (Drovik." + std::string(library.Name) + ") Debug Report:\n";
    report += "    OS: " + os + "\n";
#if defined(__VERSION__)
    // __VERSION__ is a macro of GCC and Clang and names the compiler that built this source,
    // whatever system the program later runs on.
    report += "    C++ Runtime Version: " + std::string(__VERSION__) + "\n";
#else
    report += "    C++ Runtime Version: unknown\n";
#endif
    report += "    Version of the API: " + std::string(library.ApiVersion) + "\n";
    report += "    SDK Package Version: " + std::string(Version) + "\n";
    return report;
}

}  // namespace rest::core
