#pragma once
// A start-up service that raises ScriptIsReady once it has started; GameInitializer waits on it.
// The service also remembers that it is ready, so a wait that begins late still sees it.
#include "base/Event.h"

namespace game {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    base::Event<>& ScriptIsReady() { return scriptIsReady_; }
    bool IsScriptReady() const { return ready_; }

protected:
    void RaiseScriptIsReady() {
        ready_ = true;
        scriptIsReady_.Invoke();
    }

private:
    base::Event<> scriptIsReady_;
    bool ready_ = false;
};

}  // namespace game
