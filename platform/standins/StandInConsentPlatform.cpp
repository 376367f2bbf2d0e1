/*
 * Models a consent flow as a small state: status, form availability and privacy requirement. An
 * information update fills that state when its scripted reply is delivered, and the consent form
 * can then move the status from Required to Obtained. A caller therefore has to wait for the
 * update's callback before asking for the form, because the decision to show it reads the state at
 * the moment of the call.
 */
#include "platform/standins/StandInConsentPlatform.h"

namespace platform {

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value outside the four enumerators.
    return "Unknown";
}

std::shared_ptr<ConsentPlatform> ConsentPlatform::MakeDefault() { return std::make_shared<StandInConsentPlatform>(); }

void StandInConsentPlatform::RequestConsentInfoUpdate(const ConsentRequest& request, FormCallback done) {
    Record("RequestConsentInfoUpdate");
    {
        std::lock_guard lock(mutex_);
        // Kept at the call, so requests whose update later fails are listed too.
        requests_.push_back(request);
    }
    auto reply = update_.Take();
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, done = std::move(done), update = reply.outcome] {
        // The state is written on delivery, so until then consentStatus() returns the old value.
        // An error leaves all three fields as they were. The guard's scope ends before done runs,
        // which lets done query this object without locking the mutex twice.
        if (!update.error) {
            std::lock_guard lock(self->mutex_);
            self->status_ = update.status;
            self->formAvailable_ = update.formAvailable;
            self->privacy_ = update.privacyOptions;
        }
        if (done) done(update.error);
    });
}

ConsentStatus StandInConsentPlatform::consentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool StandInConsentPlatform::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    // Unknown counts as no: if the first update fails, ads stay disallowed. Form availability
    // plays no part.
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

bool StandInConsentPlatform::IsConsentFormAvailable() const {
    std::lock_guard lock(mutex_);
    return formAvailable_;
}

void StandInConsentPlatform::LoadAndShowConsentFormIfRequired(FormCallback done) {
    Record("LoadAndShowConsentFormIfRequired");
    bool show;
    {
        std::lock_guard lock(mutex_);
        // Both conditions are needed: Required without an available form shows nothing and leaves
        // the status Required.
        show = status_ == ConsentStatus::Required && formAvailable_;
    }
    // Taken on both paths, since the path without a form uses the reply's timing too; its outcome
    // is ignored there.
    auto reply = form_.Take();
    if (!show) {
        // Nothing to ask: the callback still comes, as from the platform, on the scripted thread.
        if (done) Deliver(reply.timing, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    // Recorded only when a form is shown, so the journal separates that case from a call that had
    // nothing to ask.
    journal().Record("ShowConsentForm");
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, done = std::move(done), outcome = reply.outcome] {
        // An error outranks the choice. Choice defaults to Consent, so scripting only an error
        // still leaves the status Required.
        if (!outcome.error && outcome.choice == ConsentFormOutcome::Choice::Consent) {
            std::lock_guard lock(self->mutex_);
            self->status_ = ConsentStatus::Obtained;
        }
        if (done) done(outcome.error);
    });
}

void StandInConsentPlatform::LoadConsentForm(FormCallback done) {
    Record("LoadConsentForm");
    auto reply = loadForm_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), error = reply.outcome] { done(error); });
}

PrivacyOptionsRequirement StandInConsentPlatform::privacyOptionsRequirement() const {
    std::lock_guard lock(mutex_);
    return privacy_;
}

void StandInConsentPlatform::ShowPrivacyOptionsForm(FormCallback done) {
    Record("ShowPrivacyOptionsForm");
    auto reply = privacyForm_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), error = reply.outcome] { done(error); });
}

// Restores the three state fields to their initial values; the recorded requests and the scripts
// stay. An update still awaiting delivery will write its state afterwards.
void StandInConsentPlatform::Reset() {
    Record("Reset");
    std::lock_guard lock(mutex_);
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
    privacy_ = PrivacyOptionsRequirement::Unknown;
}

// Leaves the privacy requirement alone. Omitting formAvailable sets it to false.
void StandInConsentPlatform::SetState(ConsentStatus status, bool formAvailable) {
    std::lock_guard lock(mutex_);
    status_ = status;
    formAvailable_ = formAvailable;
}

std::vector<ConsentRequest> StandInConsentPlatform::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace platform
