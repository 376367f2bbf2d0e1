#pragma once
// A top-level mediation manager, made by the facade's factory; its networks start in a later
// build, until then it binds itself, keeps its start and serves nothing.
#include "game/Prelude.h"
#include "game/ads/MediationManagerShell.h"

namespace game {

class AdManagerMaxAdmob : public MediationManagerShell {
public:
    // The one manager, made on a new object "AdManagerMaxAdmob" when there is none.
    static AdManagerMaxAdmob* Instance();
};

}  // namespace game
