#pragma once
// Loading modules by file name. Names keep the system's ".dll" form; the loader maps a name
// ending in ".dll" (any case) to ".so".
#include <string>
#include <vector>

using TOsModule = void *;

// The file name the loader actually opens for a module name.
std::string OsModuleFileName(const std::string &name);
// dlopen with RTLD_NOW | RTLD_LOCAL; nullptr when the module cannot be loaded.
TOsModule OsModuleLoad(const std::string &name);
void *OsModuleSymbol(TOsModule module, const char *symbol);
void OsModuleFree(TOsModule module);
// The loader's text for the last failure.
std::string OsModuleError();

// While one lives on a thread, a module that thread frees stays loaded until the last one ends:
// a bulk run that loads and frees the same modules for every item opens each file once. The
// modules keep their own state from one load to the next meanwhile.
class TOsModulesKept {
public:
  TOsModulesKept();
  ~TOsModulesKept();
  TOsModulesKept(const TOsModulesKept &) = delete;
  TOsModulesKept &operator=(const TOsModulesKept &) = delete;
};
