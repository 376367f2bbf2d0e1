#pragma once
// The consent platform in-process. By default it answers as outside a regulated region: the
// update succeeds, consent is not required, ads may be requested, no form. Tests script the
// update (error, status, form), what the user does with the form, and the privacy options.
// Ads may be requested when the status is NotRequired or Obtained.
#include <mutex>
#include <optional>
#include <vector>

#include "platform/ConsentPlatform.h"
#include "platform/Delivery.h"
#include "platform/StandIn.h"

namespace platform {

struct ConsentUpdate {
    std::optional<FormError> error{};  // the update failed; nothing changes
    ConsentStatus status = ConsentStatus::NotRequired;
    bool formAvailable = false;
    PrivacyOptionsRequirement privacyOptions = PrivacyOptionsRequirement::NotRequired;
};

struct ConsentFormOutcome {
    enum class Choice { Consent, Close };
    Choice choice = Choice::Consent;  // Consent: status Obtained; Close: unchanged
    std::optional<FormError> error{};   // reported on dismissal instead
};

class StandInConsentPlatform final : public ConsentPlatform, public StandIn {
public:
    using Interface = ConsentPlatform;

    void RequestConsentInfoUpdate(const ConsentRequest& request, FormCallback done) override;
    ConsentStatus consentStatus() const override;
    bool CanRequestAds() const override;
    bool IsConsentFormAvailable() const override;
    void LoadAndShowConsentFormIfRequired(FormCallback done) override;
    void LoadConsentForm(FormCallback done) override;
    PrivacyOptionsRequirement privacyOptionsRequirement() const override;
    void ShowPrivacyOptionsForm(FormCallback done) override;
    void Reset() override;

    Script<ConsentUpdate>& updateScript() { return update_; }
    Script<ConsentFormOutcome>& formScript() { return form_; }
    // The answers of LoadConsentForm and of the privacy-options form's dismissal.
    Script<std::optional<FormError>>& loadFormScript() { return loadForm_; }
    Script<std::optional<FormError>>& privacyFormScript() { return privacyForm_; }
    // Sets the stored state directly (an earlier run's answer).
    void SetState(ConsentStatus status, bool formAvailable = false);
    std::vector<ConsentRequest> requests() const;

private:
    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    PrivacyOptionsRequirement privacy_ = PrivacyOptionsRequirement::Unknown;
    std::vector<ConsentRequest> requests_{};
    Script<ConsentUpdate> update_{ConsentUpdate{}};
    Script<ConsentFormOutcome> form_{ConsentFormOutcome{}};
    Script<std::optional<FormError>> loadForm_{std::nullopt};
    Script<std::optional<FormError>> privacyForm_{std::nullopt};
};

}  // namespace platform
