#pragma once
// The texts of the privacy pop-up and of the privacy button, by the device's system language
// (not the game's own language setting); languages without their own texts read English.
#include <string>

#include "engine/core/Application.h"

namespace game {

struct PrivacyTexts {
    const char* header;
    const char* accept;
    const char* switchLabel;
    const char* leadIn;
    const char* termsLabel;
    const char* joining;
    const char* privacyLabel;
    const char* trailer;  // empty when the sentence ends with the privacy link
    const char* settingsButton;

    static const PrivacyTexts& For(engine::SystemLanguage language);
    // Lead-in, the two links (the page's address as link id, the label in the link colour),
    // joining text and trailer.
    std::string Description(const std::string& termsUrl, const std::string& privacyUrl) const;
};

}  // namespace game
