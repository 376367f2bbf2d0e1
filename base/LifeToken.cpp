/*
 * Makes the given scope the innermost one on its thread.
 */
#include "base/LifeToken.h"

namespace base {

void OwnerScope::Push(OwnerScope* scope) noexcept { top_ = scope; }

}  // namespace base
