#include "rest/services/BAuthServer/Api/CertControllerApi.h"

namespace rest::BAuthServer::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
CertControllerApi::~CertControllerApi() = default;

}  // namespace rest::BAuthServer::Api
