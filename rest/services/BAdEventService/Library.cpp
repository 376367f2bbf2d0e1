#include "rest/services/BAdEventService/Library.h"

template class rest::core::Configuration<rest::BAdEventService::Library>;
template class rest::core::GlobalConfiguration<rest::BAdEventService::Library>;
