/*
 * Hands out, by reference, one counter that starts at zero.
 */
#include "platform/os/tests/ModuleState.h"

int &ModuleWideCounter() {
  static int counter = 0;
  return counter;
}
