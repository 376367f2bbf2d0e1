#include "rest/services/BExternalEventApi/Library.h"

template class rest::core::Configuration<rest::BExternalEventApi::Library>;
template class rest::core::GlobalConfiguration<rest::BExternalEventApi::Library>;
