#pragma once
// One performance profile of a device: its samples and timed events. The log holds the lists it
// was given, not copies: whoever built them shares them with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "rest/core/Model.h"
#include "rest/services/BConfigApi/Model/ConfigPlatformEnum.h"

namespace rest::BConfigApi::Model {

// One performance sample.
struct PerformanceLogEntry : core::Model<PerformanceLogEntry> {
    std::int32_t Time = 0;
    std::int32_t Fps = 0;
    float FrameTime = 0;
    std::int32_t SystemMemory = 0;
    std::int32_t GcMemory = 0;
    std::int32_t TotalUsedMemory = 0;

    explicit PerformanceLogEntry(std::int32_t time = 0, std::int32_t fps = 0, float frameTime = 0, std::int32_t systemMemory = 0,
                                 std::int32_t gcMemory = 0, std::int32_t totalUsedMemory = 0)
        : Time(time), Fps(fps), FrameTime(frameTime), SystemMemory(systemMemory), GcMemory(gcMemory), TotalUsedMemory(totalUsedMemory) {}

    static constexpr auto JsonModel() {
        using namespace core;
        using M = PerformanceLogEntry;
        return DescribeJson("PerformanceLogEntry", DataMember(&M::Time, "time", Required), DataMember(&M::Fps, "fps", Required),
                            DataMember(&M::FrameTime, "frameTime", Required), DataMember(&M::SystemMemory, "systemMemory", Required),
                            DataMember(&M::GcMemory, "gcMemory", Required), DataMember(&M::TotalUsedMemory, "totalUsedMemory", Required));
    }

private:
    friend core::ModelAccess;
    explicit PerformanceLogEntry(core::ReadingConstructor) {}
};

// One timed event of a profile.
struct EventDataLogEntry : core::Model<EventDataLogEntry> {
    std::int32_t Time = 0;
    std::optional<std::string> Name;

    explicit EventDataLogEntry(std::int32_t time = 0, std::optional<std::string> name = std::nullopt) : Time(time), Name(std::move(name)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = EventDataLogEntry;
        return DescribeJson("EventDataLogEntry", DataMember(&M::Time, "time", Required), DataMember(&M::Name, "name", Required));
    }

private:
    friend core::ModelAccess;
    explicit EventDataLogEntry(core::ReadingConstructor) {}
};

struct ProfilerLog : core::Model<ProfilerLog> {
    using PlatformEnum = ConfigPlatformEnum<ProfilerLog>;
    using Samples = std::shared_ptr<std::vector<PerformanceLogEntry>>;
    using Events = std::shared_ptr<std::vector<EventDataLogEntry>>;

    PlatformEnum Platform = PlatformEnum::IOS;
    std::optional<std::string> VersionName;
    std::int32_t VersionCode = 0;
    std::optional<std::string> Device;
    double Ram = 0;
    base::DateTime ProfiledAt;
    Samples ProfilerData;
    Events EventData;

    explicit ProfilerLog(std::optional<std::string> versionName = std::nullopt, std::int32_t versionCode = 0,
                         PlatformEnum platform = PlatformEnum::IOS, std::optional<std::string> device = std::nullopt, double ram = 0,
                         base::DateTime profiledAt = {}, Samples profilerData = nullptr, Events eventData = nullptr)
        : Platform(platform), VersionName(std::move(versionName)), VersionCode(versionCode), Device(std::move(device)), Ram(ram),
          ProfiledAt(profiledAt), ProfilerData(std::move(profilerData)), EventData(std::move(eventData)) {
        RequireProperties();
    }

    // In constructor order; written with the enumeration first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = ProfilerLog;
        return DescribeJson("ProfilerLog", DataMember(&M::VersionName, "versionName", Required),
                            DataMember(&M::VersionCode, "versionCode", Required), DataMember(&M::Platform, "platform", Required),
                            DataMember(&M::Device, "device", Required), DataMember(&M::Ram, "ram", Required),
                            DataMember(&M::ProfiledAt, "profiledAt", Required), DataMember(&M::ProfilerData, "profilerData", Required),
                            DataMember(&M::EventData, "eventData", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit ProfilerLog(core::ReadingConstructor) {}
};

}  // namespace rest::BConfigApi::Model
