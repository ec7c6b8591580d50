#pragma once
// Loading modules by file name. Names keep the system's ".dll" form; the loader maps a name
// ending in ".dll" (any case) to ".so".
#include <string>

using TOsModule = void *;

// The file name the loader actually opens for a module name.
std::string OsModuleFileName(const std::string &name);
// dlopen with RTLD_NOW | RTLD_LOCAL; nullptr when the module cannot be loaded.
TOsModule OsModuleLoad(const std::string &name);
void *OsModuleSymbol(TOsModule module, const char *symbol);
void OsModuleFree(TOsModule module);
// The loader's text for the last failure.
std::string OsModuleError();
