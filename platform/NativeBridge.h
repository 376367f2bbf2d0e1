#pragma once
// Calls into the phone's native side that have no service of their own.
#include <memory>

namespace platform {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // Sends the app to the background instead of ending it.
    virtual void MoveTaskToBack(bool nonRoot) = 0;

    static std::shared_ptr<NativeBridge> MakeDefault();
};

}  // namespace platform
