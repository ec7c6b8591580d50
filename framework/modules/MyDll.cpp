#include "framework/modules/MyDll.h"

#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <vector>

namespace {

// The three places of a plug-in below the application folder; Sub names the last subfolder.
// Both come from data: a module or subfolder that is no bare file name gives no place (house
// decision 2), and the missing-module box names the module.
void CandidatesAdd(TMyDll &Dll, const std::string &AppFolder, const std::string &Module,
                   const std::string &Sub) {
  Dll.MsgText = LxDllMissingText(Module);
  if (!LxDllNameBare(Module))
    return;
  // A folder set without its closing separator gets one, as in FolderJoin.
  const std::string app = AppFolder.empty() ? AppFolder : PathSlashAdd(AppFolder);
  const std::string dll = app + "Dll" + OsPathSep;
  Dll.Candidates.push_back(app + Module);
  Dll.Candidates.push_back(dll + Module);
  if (LxDllNameBare(Sub))
    Dll.Candidates.push_back(dll + Sub + OsPathSep + Module);
}

} // namespace

void TMyDll::CandidatesFormAdd(const std::string &AppFolder, const std::string &Module,
                               const std::string &KindCode) {
  CandidatesAdd(*this, AppFolder, Module, KindCode);
}

void TMyDll::CandidatesChangeAdd(const std::string &AppFolder, const std::string &Module) {
  CandidatesAdd(*this, AppFolder, Module, StrBeforeLastChar(Module, '.'));
}

void TMyDll::SettingsHand(const TFormSettings &S) {
  ParamSet(S.Param);
  LogPathSet(S.LogPath);
  LogLevelSet(S.LogLevel);
  LogDefine();
  LogEnable();
  AppIconDefine(S.IconPng);
  PathApplicationSet(S.PathApp);
  PathSystemSet(S.PathSystem);
  PathARusSet(S.PathARus);
  PathSysDllSet(S.PathSysDll);
  FileFirmLxBSet(S.FileFirm);
  PathJobSet(S.PathJob);
  DllFirmSet(S.DllFirm);
  DllFirmParamSet(S.DllFirmParam);
  PrintSet(S.Print);
  PathShablSet(S.PathShabl);
}

bool TMyDll::Execute(TDocValues &Values) {
  auto f = Entry<TLxFormExecute>("Execute");
  if (!f)
    return false;
  std::vector<TLxBuf> bufs;
  bufs.reserve(Values.size());
  for (const std::string &value : Values)
    bufs.emplace_back(value, 1023);
  if (!f(bufs[0].Data(), bufs[1].Data(), bufs[2].Data(), bufs[3].Data(), bufs[4].Data(),
         bufs[5].Data(), bufs[6].Data()))
    return false;
  for (size_t i = 0; i < Values.size(); ++i)
    Values[i] = bufs[i].Text();
  return true;
}

bool TMyDll::VeveChangePossible(const std::string &Code, const std::string &Separator,
                                std::string &List) {
  return FuncStr2BufCall("VeveChangePossible", Code, Separator, List, 1024);
}

bool TMyDll::VeveChange(const std::string &OldCode, const std::string &NewCode) {
  return (FuncStr2Call("VeveChange", OldCode, NewCode) & 0xFF) != 0;
}
