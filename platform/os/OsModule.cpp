#include "platform/os/OsModule.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <dlfcn.h>

#include <algorithm>

namespace {
thread_local std::string LastError;
// The scopes of TOsModulesKept alive on this thread, and the modules they keep, one reference
// each.
thread_local int KeptScopes = 0;
thread_local std::vector<TOsModule> Kept;
} // namespace

std::string OsModuleFileName(const std::string &name) {
  if (name.size() >= 4 && Cp1251LowerStr(name.substr(name.size() - 4)) == ".dll")
    return name.substr(0, name.size() - 4) + ".so";
  return name;
}

TOsModule OsModuleLoad(const std::string &name) {
  std::string file = OsModuleFileName(name);
  // A bare name would send dlopen to the system's search path; ours are always files.
  if (file.find(OsPathSep) == std::string::npos)
    file = OsCurrentFolder() + file;
  void *h = ::dlopen(OsNativePath(file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char *e = ::dlerror();
    LastError = e ? e : "";
  }
  return h;
}

void *OsModuleSymbol(TOsModule module, const char *symbol) {
  if (!module || !symbol)
    return nullptr;
  return ::dlsym(module, symbol);
}

void OsModuleFree(TOsModule module) {
  if (!module)
    return;
  // The reference freed is the one kept, unless the module is kept already.
  if (KeptScopes > 0 && std::find(Kept.begin(), Kept.end(), module) == Kept.end()) {
    Kept.push_back(module);
    return;
  }
  ::dlclose(module);
}

TOsModulesKept::TOsModulesKept() { ++KeptScopes; }

TOsModulesKept::~TOsModulesKept() {
  if (--KeptScopes > 0)
    return;
  for (TOsModule module : Kept)
    ::dlclose(module);
  Kept.clear();
}

std::string OsModuleError() { return OsSuitePath(LastError); }
