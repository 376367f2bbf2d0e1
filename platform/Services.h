#pragma once
// The registry of the platform services: one implementation bound per service interface.
//
// Game code asks for a service by its interface and never names an implementation:
//
//     platform::Services::Get<platform::Analytics>().LogEvent("c_settings_share");
//
// Binding
// - The app binds the in-process defaults at start (BindDefaults) right after it creates its
//   engine. An interface nobody bound gets its default (I::MakeDefault()) on first use, so code
//   that runs in a bare engine (another layer's tests) still finds a quiet, offline service.
// - Tests bind scripted stand-ins, after their harness has created the engine:
//
//     auto& rc = platform::Services::Install<platform::StandInRemoteConfig>();
//     rc.fetchScript().Always(platform::FetchOutcome::Failure("offline"), {2.0f, platform::CallbackThread::Worker});
//
//   Install<T>() makes a T and binds it as T::Interface; Bind<I>(impl) binds any implementation.
//   Binding again replaces the earlier one.
// - Bindings belong to one engine run: a new Engine starts with none (like every script static),
//   so one test's stand-ins never leak into the next.
//
// Threads: bind and get on the main thread. The references returned stay valid until the
// service is rebound or the engine run ends; hold Shared<I>() to keep one longer.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace platform {

class Services {
public:
    template <class I>
    static I& Get() {
        return *Shared<I>();
    }

    template <class I>
    static std::shared_ptr<I> Shared() {
        if (auto found = Find(typeid(I))) return std::static_pointer_cast<I>(found);
        std::shared_ptr<I> made = I::MakeDefault();
        Store(typeid(I), made);
        return made;
    }

    template <class I, class T>
        requires std::is_base_of_v<I, T>
    static T& Bind(std::shared_ptr<T> impl) {
        T& ref = *impl;
        Store(typeid(I), std::static_pointer_cast<I>(std::move(impl)));
        return ref;
    }

    template <class T>
    static T& Install() {
        return Bind<typename T::Interface>(std::make_shared<T>());
    }

    // Binds every service's in-process default, replacing what was bound.
    static void BindDefaults();
    // Drops every binding (a new engine run does it).
    static void Clear();

private:
    static std::shared_ptr<void> Find(std::type_index type);
    static void Store(std::type_index type, std::shared_ptr<void> impl);
};

}  // namespace platform
