#pragma once

// The module's reactive state container: holders, notifiers, families, selections and scopes.
#include "state/async_value.h"
#include "state/container.h"
#include "state/elements.h"
#include "state/providers.h"
#include "state/ref.h"
