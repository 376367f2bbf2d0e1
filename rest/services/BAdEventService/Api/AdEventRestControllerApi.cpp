#include "rest/services/BAdEventService/Api/AdEventRestControllerApi.h"

namespace rest::BAdEventService::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
AdEventRestControllerApi::~AdEventRestControllerApi() = default;

}  // namespace rest::BAdEventService::Api
