/*
 * Shows one promoted game each time the object is enabled: it takes the next index from the
 * controller, fills in the name and button label, and plays the clip from local storage. Both
 * buttons then lead to that game's store page through the same index. This depends on the
 * controller having its lists at that moment; without them the container stays hidden.
 */
#include "game/crosspromo/CrossPromoScript.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "game/core/GameManager.h"
#include "game/crosspromo/CrossPromoController.h"

namespace game {

std::string CrossPromoScript::PlayLabel(SystemLanguage language) {
    static const std::map<SystemLanguage, std::string> labels{
        {SystemLanguage::Arabic, "لعب"},         {SystemLanguage::Dutch, "SPELEN"},
        {SystemLanguage::French, "JOUER"},       {SystemLanguage::German, "SPIELEN"},
        {SystemLanguage::Italian, "GIOCA"},      {SystemLanguage::Japanese, "プレイ"},
        {SystemLanguage::Korean, "플레이"},      {SystemLanguage::Portuguese, "JOGAR"},
        {SystemLanguage::Russian, "ИГРАТЬ"},     {SystemLanguage::Spanish, "JUGAR"},
        {SystemLanguage::Thai, "เล่น"},           {SystemLanguage::Turkish, "OYNA"},
        {SystemLanguage::ChineseSimplified, "开始"}, {SystemLanguage::ChineseTraditional, "開始"},
    };
    // Goes by the device's language, not the one chosen in the game; a language without an entry
    // gets the English label.
    auto found = labels.find(language);
    return found == labels.end() ? "PLAY" : found->second;
}

bool CrossPromoScript::IsValidPackageName(std::string_view id) {
    int parts = 0;
    std::size_t start = 0;
    // The <= lets a trailing dot be noticed: for "com." the last round starts at 4, the size,
    // finds an empty part and fails. "com.game" ends with start at 9 and two parts and passes,
    // while "game" has only one part.
    while (start <= id.size()) {
        const std::size_t end = std::min(id.find('.', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        if (part.empty()) return false;
        const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (!letter(part[0])) return false;
        for (char c : part)
            if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

void CrossPromoScript::Awake() {
    if (downloadButton) downloadButton->onClick.AddListener(this, &CrossPromoScript::OnClicked);
    if (playButton) playButton->onClick.AddListener(this, &CrossPromoScript::OnClicked);
}

void CrossPromoScript::OnEnable() {
    if (videoContainer) videoContainer->SetActive(false);
    CrossPromoController* controller = CrossPromoController::Instance();
    if (!controller || !controller->HasLists()) return;
    _showIndex = controller->GetShowIndex();
    StartCoroutine(PlayVideo());
}

Routine CrossPromoScript::PlayVideo() {
    CrossPromoController* controller = CrossPromoController::Instance();
    // An empty list yields index 0, which this check turns away before any element is read.
    if (!controller || _showIndex >= static_cast<int>(controller->Names().size())) co_return;
    if (videoContainer) videoContainer->SetActive(true);
    if (nameText) nameText->SetText(controller->Names()[_showIndex]);
    if (buttonPlayText) buttonPlayText->SetText(PlayLabel(Application::systemLanguage()));
    if (!videoPlayer) co_return;
    videoPlayer->SetUrl(controller->VideoClipLocalURL()[_showIndex]);
    videoPlayer->Prepare();
    while (!videoPlayer->isPrepared()) co_await WaitForSeconds{0.1f};
    // The texture is taken only once the player is prepared. The controller pointer is not used
    // past the waits, during which its object could have been destroyed.
    if (rawImage) rawImage->SetTexture(videoPlayer->texture());
    videoPlayer->Play();
    if (isLogFirebaseEvent) GameManager::LogFirebaseEvent(firebaseShowEventName);
}

void CrossPromoScript::OnClicked() {
    CrossPromoController* controller = CrossPromoController::Instance();
    if (controller && controller->HasLists() && _showIndex >= 0 &&
        _showIndex < static_cast<int>(controller->AndroidAppBundleID().size())) {
        const std::string& id = controller->AndroidAppBundleID()[_showIndex];
        // The id comes from the downloaded list: only a well-formed one becomes a link.
        if (IsValidPackageName(id)) Application::OpenURL("market://details?id=" + id);
    }
    // Logged for a click even when no link was opened.
    if (isLogFirebaseEvent) GameManager::LogFirebaseEvent(firebaseClickEventName);
}

}  // namespace game
