#include "rest/services/BUserApi/Library.h"

template class rest::core::Configuration<rest::BUserApi::Library>;
template class rest::core::GlobalConfiguration<rest::BUserApi::Library>;
