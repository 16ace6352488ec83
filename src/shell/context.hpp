#pragma once
// Forwards to the context's own header for the files that still name it here.
#include "session/context.hpp"

namespace teeward::shell {
using session::Context;
}
