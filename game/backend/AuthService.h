#pragma once
// Logs the device in to the backend at start-up and tells the other services whether that login
// has succeeded. It gathers the device's ids from the attribution service, builds the device
// registration request and hands it to the login client, which reuses, refreshes or registers.
// It also renews the token for a service whose request the backend refused (401).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"

namespace game {

class AuthService : public std::enable_shared_from_this<AuthService> {
public:
    static constexpr const char* MigrateAuthenticationFixKey = "migrate_authentication_fix";
    static constexpr const char* ZeroDeviceId = "00000000-0000-0000-0000-000000000000";
    static constexpr int kMaxRetries = 5;
    static constexpr int kInitialDelayMs = 1000;

    // False until a login succeeded, then true for the run.
    bool IsAuthenticated() const { return _isAuthenticated; }

    // After the login the handler runs at once (and is not kept; the id is empty); before it,
    // it is added and runs once when the login succeeds.
    base::ListenerId AddAuthenticated(std::function<void()> handler);
    bool RemoveAuthenticated(base::ListenerId id) { return _authenticated.RemoveListener(id); }

    base::Task<> AuthenticateAsync();

    // A service's request with `sentToken` was refused as unauthorized: true when a newer token
    // is held now (another request already renewed it, this call refreshed it, or, with no
    // token held any more, logged in anew). Requests refused together share one refresh, since
    // a refresh token is good only once, and one login.
    base::Task<bool> RenewAfterUnauthorized(std::string sentToken);

    // Repairs of a wrong stored device id; nothing in the game runs them.
    base::Task<bool> FixWrongDeviceId();
    base::Task<bool> LogoutAndFixDeviceId();

private:
    base::Task<> EnsureAuthenticationAsync(std::string deviceId, std::string vendorId, std::string idfv);
    void OnLoggedIn();
    base::Task<bool> RefreshOnce();
    base::Task<bool> LogInAgain();

    bool _isAuthenticated = false;
    base::Event<> _authenticated;
    base::Task<bool> _refresh;
    base::Task<bool> _login;
};

}  // namespace game
