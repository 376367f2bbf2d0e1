#include "rest/services/BExternalEventApi/Api/ExternalEventRestControllerApi.h"

namespace rest::BExternalEventApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
ExternalEventRestControllerApi::~ExternalEventRestControllerApi() = default;

}  // namespace rest::BExternalEventApi::Api
