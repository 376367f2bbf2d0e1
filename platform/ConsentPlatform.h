#pragma once
// The consent platform: consent-information update, status, whether ads may be requested, the
// consent form, the privacy-options form, and a reset of what it stored.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ToString(ConsentStatus status);

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds{};
};

struct FormError {
    int code = 0;
    std::string message{};
    bool operator==(const FormError&) const = default;
};

// done: none for success, else the error.
using FormCallback = std::function<void(std::optional<FormError>)>;

class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequest& request, FormCallback done) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    // Shows the form when consent is required; done when it was dismissed or was not needed.
    virtual void LoadAndShowConsentFormIfRequired(FormCallback done) = 0;
    virtual void LoadConsentForm(FormCallback done) = 0;
    virtual PrivacyOptionsRequirement privacyOptionsRequirement() const = 0;
    virtual void ShowPrivacyOptionsForm(FormCallback done) = 0;
    virtual void Reset() = 0;

    static std::shared_ptr<ConsentPlatform> MakeDefault();
};

}  // namespace platform
