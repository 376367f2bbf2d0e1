#include "rest/services/BProfileApi/Library.h"

template class rest::core::Configuration<rest::BProfileApi::Library>;
template class rest::core::GlobalConfiguration<rest::BProfileApi::Library>;
