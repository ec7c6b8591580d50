/*
 * Finds the fault hook on the first call and keeps the answer, even a null one, afterwards.
 */
#include "platform/os/OsFault.h"

#include <dlfcn.h>

int OsFaultAsk(TOsFaultOp op, int64_t count, int64_t *allowed) {
  using THook = int (*)(int, int64_t, int64_t *);
  static const THook hook = reinterpret_cast<THook>(::dlsym(RTLD_DEFAULT, "TolmOsFault"));
  if (allowed)
    *allowed = 0;
  return hook ? hook(int(op), count, allowed) : 0;
}
