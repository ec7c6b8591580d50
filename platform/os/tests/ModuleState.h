#pragma once
// Module-wide state linked statically into both the test program and the test module: each
// must have its own copy.
int &ModuleWideCounter();
