// A module loaded by file name in the platform tests.
#include "platform/os/tests/ModuleState.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int CounterIncrement() { return ++ModuleWideCounter(); }
EXPORT int CounterGet() { return ModuleWideCounter(); }

#include "platform/os/OsFile.h"

// Writes a file through the module's own copy of the file layer: 1 when it is whole.
EXPORT int FileWrite(const char *name) {
  TOsFile f;
  return f.Rewrite(name) && f.Write("0123456789", 10) == 10 ? 1 : 0;
}
