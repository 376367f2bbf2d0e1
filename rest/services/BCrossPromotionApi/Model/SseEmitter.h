#pragma once
// The answer to opening an event channel, decoded as one object; it has no reading constructor.
#include <cstdint>

#include "rest/core/Model.h"

namespace rest::BCrossPromotionApi::Model {

struct SseEmitter : core::Model<SseEmitter> {
    std::int64_t Timeout = 0;

    explicit SseEmitter(std::int64_t timeout = 0) : Timeout(timeout) {}

    static constexpr auto JsonModel() {
        using namespace core;
        return DescribeJson("SseEmitter", DataMember(&SseEmitter::Timeout, "timeout")).ReadThroughConstructor();
    }
};

}  // namespace rest::BCrossPromotionApi::Model
