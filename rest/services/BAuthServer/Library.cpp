#include "rest/services/BAuthServer/Library.h"

template class rest::core::Configuration<rest::BAuthServer::Library>;
template class rest::core::GlobalConfiguration<rest::BAuthServer::Library>;
