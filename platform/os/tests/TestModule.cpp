// A module loaded by file name in the platform tests.
#include "platform/os/tests/ModuleState.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int CounterIncrement() { return ++ModuleWideCounter(); }
EXPORT int CounterGet() { return ModuleWideCounter(); }
