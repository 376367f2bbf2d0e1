/*
 * Turns a tap on a link tag into an opened page: the tap position gives a link id, LinkOf maps the
 * id to an address, and the address is opened. A tap beside the tags or an unknown id opens
 * nothing.
 */
#include "game/menus/OpenHyperlinks.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/menus/OtherGamesPanel.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

std::string OpenHyperlinks::LinkOf(const std::string& linkId) {
    const auto& links = OtherGamesPanel::Links();
    // The at() lookups throw for a missing key, so the ids named here must stay in
    // OtherGamesPanel::Links().
    if (linkId == "orsilune")
        return links.at(Strings::curLang() == Strings::Language::TR ? "Drunesca" : "Orsilune");
    if (linkId == "lunvarra") return std::string(OtherGamesPanel::kStore) + "com.drovik.lunvarra";
    if (linkId == "zorbel_test") return links.at("ZorbelTest");
    if (linkId == "zorbel_test4") return links.at("ZQ4");
    if (linkId == "zovuzaRivoz_PopUp" || linkId == "zovuzaRivozLegends")
        return FirebaseRemoteConfigController::GetZovuzaRivozStoreLink();
    return "";
}

void OpenHyperlinks::OnPointerClick(PointerEventData* eventData) {
    auto* text = gameObject()->GetComponent<Text>();
    if (!text || !eventData) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // An overlay canvas is drawn straight in screen coordinates and takes no camera; the other
    // modes need theirs to find the tapped word.
    const Camera* camera = canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    std::string id = text->FindLinkIdAt(eventData->position, camera);
    if (id.empty()) return;
    std::string link = LinkOf(id);
    if (!link.empty()) Application::OpenURL(link);
}

}  // namespace game
