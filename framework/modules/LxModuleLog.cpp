#include "framework/modules/LxModuleLog.h"

#include "framework/modules/LxDllFrm.h"
#include "framework/storage/LxLog.h"

void TLxModuleLog::LogDefine(const std::string &Prefix) const {
  LogFileDefine(LogPath, Prefix, 0, LogLevel);
}

void TLxModuleLog::LogEnable() const {
  if (LogWithoutFolder || !LogPath.empty())
    LogFileEnable();
}

void TLxModuleLog::LogDisable() const { LogFileDisable(); }

void TLxModuleLog::IconDefine(const char *Png, int32_t Size) {
  IconPng = Png && Size > 0 ? std::string(Png, size_t(Size)) : std::string();
}

void TLxModuleLog::HandOn(TLxDllFrm &Dll) const {
  Dll.LogPathSet(LogPath);
  Dll.LogLevelSet(LogLevel);
  Dll.LogDefine();
  Dll.LogEnable();
  Dll.AppIconDefine(IconPng);
}
