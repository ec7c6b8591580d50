#include "platform/os/OsModule.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"

#include <dlfcn.h>

namespace {
thread_local std::string LastError;
}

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
  if (module)
    ::dlclose(module);
}

std::string OsModuleError() { return OsSuitePath(LastError); }
