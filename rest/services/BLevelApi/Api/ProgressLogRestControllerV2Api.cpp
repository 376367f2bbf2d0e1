#include "rest/services/BLevelApi/Api/ProgressLogRestControllerV2Api.h"

namespace rest::BLevelApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
ProgressLogRestControllerV2Api::~ProgressLogRestControllerV2Api() = default;

}  // namespace rest::BLevelApi::Api
