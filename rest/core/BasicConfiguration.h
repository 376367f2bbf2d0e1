#pragma once
// The settings every request of a service library runs under, shared by the twelve libraries:
// base address and servers, default headers, API keys and prefixes, bearer token, user name and
// password, user agent, time-out, proxy, client certificates, temporary folder and date pattern.
// The per-library class templates (rest/core/Configuration.h) bind it to a library's descriptor.
//
// Texts are optional: none and the empty text are different values, and the merge tells them
// apart. Maps, lists, proxy settings and certificates are held by shared_ptr: a setter keeps the
// very object it is given.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "rest/core/Library.h"
#include "rest/core/ServerConfiguration.h"
#include "rest/core/StringMap.h"

namespace rest::core {

struct ProxySettings {
    std::string Address;
    std::optional<std::string> Username;
    std::optional<std::string> Password;
    friend bool operator==(const ProxySettings&, const ProxySettings&) = default;
};

struct ClientCertificate {
    std::string CertificatePath;
    std::optional<std::string> KeyPath;
    std::optional<std::string> KeyPassword;
    friend bool operator==(const ClientCertificate&, const ClientCertificate&) = default;
};
using ClientCertificateCollection = std::vector<ClientCertificate>;

// Decides whether a server certificate is accepted: the host, the certificate in PEM form and
// whether the platform's own verification passed.
using CertificateValidationCallback =
    std::function<bool(std::string_view host, std::string_view certificatePem, bool platformAccepted)>;

using StringMapPtr = std::shared_ptr<StringMap>;

// The read-only view that the transport, the codec, the parameter formatting and the endpoint
// classes take. Each library derives its own IReadableConfiguration from it.
class ReadableConfiguration {
public:
    virtual ~ReadableConfiguration() = default;

    virtual std::optional<std::string> AccessToken() const = 0;
    virtual StringMapPtr ApiKey() const = 0;
    virtual StringMapPtr ApiKeyPrefix() const = 0;
    virtual std::optional<std::string> BasePath() const = 0;
    virtual std::string DateTimeFormat() const = 0;
    [[deprecated("Use DefaultHeaders instead.")]] virtual StringMapPtr DefaultHeader() const = 0;
    virtual StringMapPtr DefaultHeaders() const = 0;
    virtual std::string TempFolderPath() const = 0;
    virtual base::TimeSpan Timeout() const = 0;
    virtual std::shared_ptr<const ProxySettings> Proxy() const = 0;
    virtual std::optional<std::string> UserAgent() const = 0;
    virtual std::optional<std::string> Username() const = 0;
    virtual std::optional<std::string> Password() const = 0;
    virtual bool UseDefaultCredentials() const = 0;
    virtual OperationServerMapPtr OperationServers() const = 0;
    virtual std::optional<std::string> GetApiKeyWithPrefix(std::string_view apiKeyIdentifier) const = 0;
    virtual std::optional<std::string> GetOperationServerUrl(const std::optional<std::string>& operation, int index) const = 0;
    virtual std::shared_ptr<const ClientCertificateCollection> ClientCertificates() const = 0;
    virtual std::shared_ptr<const CertificateValidationCallback> RemoteCertificateValidationCallback() const = 0;
};

class BasicConfiguration : public virtual ReadableConfiguration {
public:
    static constexpr std::string_view Version = "1.0.0";
    static constexpr std::string_view ISO8601_DATETIME_FORMAT = "o";

    BasicConfiguration(const BasicConfiguration&) = delete;
    BasicConfiguration& operator=(const BasicConfiguration&) = delete;

    const LibraryDescriptor& Descriptor() const { return *descriptor_; }

    std::optional<std::string> BasePath() const override { return basePath_; }
    virtual void SetBasePath(std::optional<std::string> value) { basePath_ = std::move(value); }
    bool UseDefaultCredentials() const override { return useDefaultCredentials_; }
    virtual void SetUseDefaultCredentials(bool value) { useDefaultCredentials_ = value; }
    StringMapPtr DefaultHeader() const override { return DefaultHeaders(); }
    [[deprecated("Use DefaultHeaders instead.")]] virtual void SetDefaultHeader(StringMapPtr value) { SetDefaultHeaders(std::move(value)); }
    StringMapPtr DefaultHeaders() const override { return defaultHeaders_; }
    virtual void SetDefaultHeaders(StringMapPtr value);  // none refused
    base::TimeSpan Timeout() const override { return timeout_; }
    virtual void SetTimeout(base::TimeSpan value) { timeout_ = value; }
    std::shared_ptr<const ProxySettings> Proxy() const override { return proxy_; }
    virtual void SetProxy(std::shared_ptr<const ProxySettings> value) { proxy_ = std::move(value); }
    std::optional<std::string> UserAgent() const override { return userAgent_; }
    virtual void SetUserAgent(std::optional<std::string> value);  // refuses CR, LF and NUL
    std::optional<std::string> Username() const override { return username_; }
    virtual void SetUsername(std::optional<std::string> value) { username_ = std::move(value); }
    std::optional<std::string> Password() const override { return password_; }
    virtual void SetPassword(std::optional<std::string> value) { password_ = std::move(value); }
    std::optional<std::string> AccessToken() const override { return accessToken_; }
    virtual void SetAccessToken(std::optional<std::string> value) { accessToken_ = std::move(value); }
    std::string TempFolderPath() const override { return tempFolderPath_; }
    // None or empty: the system temporary folder. Otherwise the folder is created when missing
    // and the value stored with a trailing separator; a file-system error leaves the old value.
    virtual void SetTempFolderPath(const std::optional<std::string>& value);
    std::string DateTimeFormat() const override { return dateTimeFormat_; }
    virtual void SetDateTimeFormat(const std::optional<std::string>& value);  // none or empty: "o"
    StringMapPtr ApiKeyPrefix() const override { return apiKeyPrefix_; }
    virtual void SetApiKeyPrefix(StringMapPtr value);
    StringMapPtr ApiKey() const override { return apiKey_; }
    virtual void SetApiKey(StringMapPtr value);
    virtual ServerListPtr Servers() const { return servers_; }
    virtual void SetServers(ServerListPtr value);
    OperationServerMapPtr OperationServers() const override { return operationServers_; }
    virtual void SetOperationServers(OperationServerMapPtr value);

    std::shared_ptr<const ClientCertificateCollection> ClientCertificates() const final { return clientCertificates_; }
    void SetClientCertificates(std::shared_ptr<const ClientCertificateCollection> value) { clientCertificates_ = std::move(value); }
    std::shared_ptr<const CertificateValidationCallback> RemoteCertificateValidationCallback() const final { return certificateCallback_; }
    void SetRemoteCertificateValidationCallback(std::shared_ptr<const CertificateValidationCallback> value) {
        certificateCallback_ = std::move(value);
    }

    // Prefix, one blank and key when a prefix is stored (a missing key counts as empty text);
    // otherwise the key, or none.
    std::optional<std::string> GetApiKeyWithPrefix(std::string_view apiKeyIdentifier) const final;
    void AddApiKey(std::string key, std::string value);
    void AddApiKeyPrefix(std::string key, std::string value);

    // Entry `index` of Servers with its variables filled (defaults where none is given).
    std::string GetServerUrl(int index) const;
    std::string GetServerUrl(int index, const StringMap& inputVariables) const;
    // None when the operation is none or has no list; otherwise as GetServerUrl over its list.
    std::optional<std::string> GetOperationServerUrl(const std::optional<std::string>& operation, int index) const final;
    std::optional<std::string> GetOperationServerUrl(const std::optional<std::string>& operation, int index,
                                                     const StringMap& inputVariables) const;

    // "OpenAPI-Generator/1.0.0/cpp", URL-encoded as a form value.
    static std::string GeneratorUserAgent();
    // The platform's temporary folder, with a trailing separator.
    static std::string SystemTempFolder();
    static std::string DebugReport(const LibraryDescriptor& library);

protected:
    explicit BasicConfiguration(const LibraryDescriptor& library);
    BasicConfiguration(const LibraryDescriptor& library, const StringMap* defaultHeaders, const StringMap* apiKey,
                       const StringMap* apiKeyPrefix, const std::optional<std::string>& basePath);

    // Lays `second` over `first` into `result`, a freshly constructed configuration.
    static void MergeInto(BasicConfiguration& result, const ReadableConfiguration& first, const ReadableConfiguration& second);

private:
    std::string ResolveServerUrl(const ServerList& servers, int index, const StringMap& inputVariables) const;

    const LibraryDescriptor* descriptor_;
    std::optional<std::string> basePath_;
    bool useDefaultCredentials_ = false;
    StringMapPtr apiKey_;
    StringMapPtr apiKeyPrefix_;
    std::string dateTimeFormat_;
    std::string tempFolderPath_;
    ServerListPtr servers_;
    OperationServerMapPtr operationServers_;
    StringMapPtr defaultHeaders_;
    base::TimeSpan timeout_;
    std::shared_ptr<const ProxySettings> proxy_;
    std::optional<std::string> userAgent_;
    std::optional<std::string> username_;
    std::optional<std::string> password_;
    std::shared_ptr<const ClientCertificateCollection> clientCertificates_;
    std::optional<std::string> accessToken_;
    std::shared_ptr<const CertificateValidationCallback> certificateCallback_;
};

}  // namespace rest::core
