#include "forms/common/Host.h"

#include "forms/common/Stamps.h"

#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"

#include <functional>

namespace kit {

namespace {

// What a road has done, undone in reverse order however the road ends. An undo step that
// fails is logged and does not keep the others from running.
class TUndo {
public:
  TUndo() = default;
  TUndo(const TUndo &) = delete;
  TUndo &operator=(const TUndo &) = delete;
  ~TUndo() {
    for (auto step = FSteps.rbegin(); step != FSteps.rend(); ++step)
      LxGuard([&] { (*step)(); });
  }
  void Add(std::function<void()> Step) { FSteps.push_back(std::move(Step)); }

private:
  std::vector<std::function<void()>> FSteps;
};

template <class T> THostModule HostModuleOf(const char *FileName, bool Quiet, bool Alarm) {
  THostModule m;
  m.FileName = FileName;
  m.Quiet = Quiet;
  m.Alarm = Alarm;
  m.Make = [] { return std::make_unique<T>(); };
  m.Paths = [](TLxDllFrm &Dll, const THeadVar &g) {
    T &dll = static_cast<T &>(Dll);
    dll.PathSystemSet(g.PathSystem);
    dll.PathARusSet(g.PathARus);
    dll.PathSysDllSet(g.PathSysDll);
  };
  return m;
}

TLxModuleLog ModuleLogOf(const THeadVar &g) {
  TLxModuleLog log;
  log.LogPath = g.PathLog;
  log.LogLevel = g.LogLevel;
  log.IconPng = g.IconPng;
  return log;
}

const std::string Dots(20, '.');

// The document values as the plug-in's windows read them.
void DocValuesSet(THeadVar &g, const TDocValues &Values) {
  g.FirmRefSet(Values[dvFirm]);
  g.Year = Values[dvYear];
  g.Period = Values[dvPeriod];
  g.Status = Values[dvStatus];
  g.Date = Values[dvDate];
  g.Number = Values[dvNumber];
}

// The other products' folders are only looked up (house decision 4): a missing one is logged,
// and the command that needs it says so.
void ProductFoldersLog(THeadVar &g, const std::vector<std::string> &Folders) {
  if (g.ProductFoldersSet(Folders))
    return;
  for (const std::string &name : Folders)
    if (g.ProductFolder(name).empty())
      LogWrite(1, "Папка не найдена: " + name);
}

// The roads that open windows or ask the user: this module's boxes are the real ones.
void UiReady() {
  UiAppEnsure();
  static const bool installed = (LxMsgInstall(), true);
  (void)installed;
}

} // namespace

THostModule HostAddrDir08a(bool Quiet, bool Alarm) {
  return HostModuleOf<TDllAddrDir08a>("AddrDir08a.dll", Quiet, Alarm);
}

THostModule HostRefBooks10a(bool Quiet, bool Alarm) {
  return HostModuleOf<TDllRefBooks10a>("RefBooks10a.dll", Quiet, Alarm);
}

void HostChangesSet(THostEdition &Edition,
                    const std::vector<std::pair<std::string, std::string>> &Pairs) {
  Edition.ChangeList = [Pairs](const std::string &Kind, const std::string &Separator,
                               std::string &List) {
    std::string list;
    for (const auto &[from, to] : Pairs)
      if (from == Kind)
        list += (list.empty() ? "" : Separator) + to;
    if (list.empty())
      return false;
    List = list;
    return true;
  };
  Edition.Change = [Pairs](const std::string &OldKind, const std::string &NewKind) {
    for (const auto &[from, to] : Pairs)
      if (from == OldKind && to == NewKind)
        return true;
    return false;
  };
}

std::unique_ptr<TLxBUse>
SettingsRecordMake(const std::string &CardCode,
                   const std::vector<std::pair<std::string, std::string>> &Captions) {
  auto ini = std::make_unique<TLxIni>();
  ini->CardCode = CardCode;
  ini->OnFieldsDefine = [Captions](TLxIni &, TLxBase &Record) {
    for (const auto &[keys, caption] : Captions)
      Record.FieldSet(keys, caption);
  };
  return ini;
}

void DocValuesLog(const std::string &Head, const std::string &Ref, const std::string &Code,
                  const TDocValues &Values, const std::string *FirmName, int32_t StatusLevel) {
  LogWrite(0, Head);
  LogWrite(1, "- Организация (G-код): " + Ref);
  LogWrite(1, "- Организация (K-код): " + Code);
  if (FirmName)
    LogWrite(0, "- Организация: " + *FirmName);
  LogWrite(0, "- Год: " + Values[dvYear]);
  LogWrite(0, "- Период: " + Values[dvPeriod]);
  LogWrite(StatusLevel, "- Статус: " + Values[dvStatus]);
  LogWrite(0, "- Дата (ГМД):" + Values[dvDate]);
  LogWrite(0, "- Номер: " + Values[dvNumber]);
}

TDocValues HostValuesOf(const std::array<char *, dvCount> &Bufs) {
  TDocValues values;
  for (size_t i = 0; i < Bufs.size(); ++i)
    values[i] = LxText(Bufs[i]);
  return values;
}

void HostValuesPut(const std::array<char *, dvCount> &Bufs, const TDocValues &Values) {
  // The name is the caller's and only read.
  for (size_t i = dvFirm; i < Bufs.size(); ++i)
    if (Bufs[i])
      LxBufPutPlain(Bufs[i], 1023, Values[i]);
}

THost::THost(THostEdition Edition) : FEdition(std::move(Edition)) {
  FGlobals = FEdition.GlobalsMake
                 ? FEdition.GlobalsMake()
                 : std::make_unique<THeadVar>(FEdition.PrintFile, FEdition.Rules.DllFirmDefault);
  if (!FEdition.PrintFile.empty())
    FGlobals->PrintFileNameSet(FEdition.PrintFile);
  FGlobals->DllFirmRuleSet(FEdition.Rules.DllFirmDefault, FEdition.Rules.DllFirmKept);
}

THost::~THost() = default;

void THost::VersionYYYYMMDD(char *Buf) const { LxBufPutPlain(Buf, 8, FEdition.Version); }

void THost::ParamGet(char *Buf) const { LxBufPutPlain(Buf, 1023, FGlobals->ParamGet()); }

void THost::ModuleLogHandOn(TLxDllFrm &Dll) const { ModuleLogOf(*FGlobals).HandOn(Dll); }

void THost::LogDefine() const { ModuleLogOf(*FGlobals).LogDefine(FEdition.LogPrefix); }

void THost::LogEnable() const {
  // A form plug-in's log is enabled whether or not a folder was given (a catalogue's only with
  // one).
  LogFileEnable();
  const std::string &v = FEdition.Version;
  switch (FEdition.Rules.VersionLine) {
  case TVersionLine::None:
    break;
  case TVersionLine::Quoted:
    LogWrite(0, Dots + " Версия=\"" + v + "\"");
    break;
  case TVersionLine::Plain:
    LogWrite(0, Dots + " Версия=" + v);
    break;
  case TVersionLine::TwoLines:
    LogWrite(0, Dots);
    LogWrite(0, "Версия=\"" + v + "\"");
    break;
  }
}

void THost::LogDisable() const {
  if (FEdition.Rules.VersionLine != TVersionLine::None)
    LogWrite(0, std::string(20, FEdition.Rules.LogClosing));
  ModuleLogOf(*FGlobals).LogDisable();
}

void THost::IconDefine(const char *Png, int32_t Size) {
  FGlobals->IconPng = Png && Size > 0 ? std::string(Png, size_t(Size)) : std::string();
}

bool THost::Execute(TDocValues &Values) {
  THeadVar &g = *FGlobals;
  const bool current = FEdition.Rules.Orgs == TOrgsGeneration::Current;
  UiReady();
  FGuid = StampGuid();
  // Set once the organisations module has its own parameter line back ahead of the other
  // modules' Retreat; declared before the undo list, which reads it as it runs.
  bool paramBack = false;
  TUndo undo;
  if (FEdition.Rules.LogOwn) {
    LogDefine();
    LogEnable();
    undo.Add([this] { LogDisable(); });
  }

  // The other modules: their wrappers made, loaded (a missing one that is not quiet shows its
  // box and stops the run), then handed the log and their folders.
  const TLxModuleLog log = ModuleLogOf(g);
  std::vector<bool> loaded;
  const auto modulesMake = [&] {
    undo.Add([this] { FBound.clear(); });
    for (const THostModule &m : FEdition.Modules) {
      std::unique_ptr<TLxDllFrm> dll = m.Make();
      if (m.System)
        dll->CandidatesSysAdd(g.PathSysDll, g.PathApplication, m.FileName);
      else
        dll->CandidatesAppAdd(g.PathApplication, m.FileName);
      FBound.emplace_back(m.FileName, std::move(dll));
    }
  };
  const auto moduleHandOn = [&](size_t i) {
    TLxDllFrm &dll = *FBound[i].second;
    log.HandOn(dll);
    undo.Add([&dll] { dll.LogDisable(); });
    FEdition.Modules[i].Paths(dll, g);
  };
  // HandOn: each module is handed its log and folders as soon as it is loaded, before the next
  // one is bound, and let go of (log, then module) before the one bound ahead of it.
  const auto modulesLoad = [&](bool HandOn) {
    for (size_t i = 0; i < FBound.size(); ++i) {
      if (!FEdition.Modules[i].Loaded) {
        // Let go before the modules bound ahead of it are unloaded.
        undo.Add([this, i] { FBound[i].second.reset(); });
        loaded.push_back(false);
        continue;
      }
      TLxDllFrm &dll = *FBound[i].second;
      const bool ok = FEdition.Modules[i].Quiet ? dll.LoadQuiet() : dll.LoadWarn();
      if (!ok && !FEdition.Modules[i].Quiet)
        return false;
      if (ok)
        undo.Add([&dll] { dll.Unload(); });
      loaded.push_back(ok);
      if (ok && HandOn)
        moduleHandOn(i);
    }
    return true;
  };
  const auto modulesHandOn = [&] {
    for (size_t i = 0; i < FBound.size(); ++i)
      if (loaded[i])
        moduleHandOn(i);
  };
  // An edition whose other modules come first has them let go last.
  const bool first = FEdition.Rules.ModulesBeforeOrgs;
  if (first) {
    modulesMake();
    if (!modulesLoad(true))
      return false;
  }

  // The shared organisations wrapper of the generation, with its candidates.
  TLxDllFrm *orgs;
  if (current) {
    g.DllOrgs08aAlarm();
    undo.Add([&g] { g.DllOrgs08aRetreat(); });
    orgs = g.DllOrgs08a();
  } else {
    orgs = DllOrgs07aAlarm();
    // Given back also when the module does not load (fault mended: kept raised, the shared
    // wrapper outlived every call that had ended).
    undo.Add([] { DllOrgs07aRetreat(); });
  }
  undo.Add([this] { FOrgs = nullptr; });
  if (orgs->Candidates.empty())
    orgs->CandidatesAppAdd(g.PathApplication, g.DllFirm);

  if (!first)
    modulesMake();

  // Loading: the organisations module with its box, then the others.
  const bool logged = FEdition.Rules.OrgsLoadLogged;
  if (logged)
    LogWrite(0, "Загрузка модуля \"Организации\"...");
  if (!orgs->LoadWarn())
    return false;
  if (logged)
    LogWrite(0, "Загрузка модуля \"Организации\" завершена");
  undo.Add([orgs, logged] {
    if (logged)
      LogWrite(0, "Выгрузка модуля \"Организации\"...");
    orgs->Unload();
    if (logged)
      LogWrite(0, "Выгрузка модуля \"Организации\" завершена");
  });
  if (!first && !modulesLoad(false))
    return false;

  // The organisations module gets the document's parameter in place of its own; it gets its
  // own back once it was activated, before it is let go (a refused activation leaves it). It
  // gets it back also when a later module refuses its activation, which would otherwise leave
  // the organisations module working with the document's parameter.
  g.DllFirmParamSaved.clear();
  if (current) {
    orgs->CloneParamGet(g.DllFirmParamSaved, 1024);
    orgs->CloneParamSet(g.DllFirmParam);
  } else {
    orgs->ParamGet(g.DllFirmParamSaved, 1024);
    orgs->ParamSet(g.DllFirmParam);
  }
  log.HandOn(*orgs);
  undo.Add([orgs] { orgs->LogDisable(); });
  if (!first)
    modulesHandOn();

  // Activation: the current organisations module opens its card file at its Alarm, the older
  // one when it is told to.
  if (current) {
    TDllOrgs08a &o = *g.DllOrgs08a();
    o.PathSystemSet(g.PathSystem);
    o.PathARusSet(g.PathARus);
    o.PathSysDllSet(g.PathSysDll);
    o.FileMainLxBSet(g.FileFirmLxB);
    if (o.Alarm() == 0)
      return false;
    undo.Add([&o] { o.Retreat(); });
    undo.Add([&o, &g, &paramBack] {
      if (!paramBack)
        o.CloneParamSet(g.DllFirmParamSaved);
    });
  } else {
    static_cast<TDllOrgs07a *>(orgs)->FileMainLxBSet(g.FileFirmLxB);
    undo.Add([orgs, &g] { orgs->ParamSet(g.DllFirmParamSaved); });
  }
  for (size_t i = 0; i < FBound.size(); ++i)
    if (loaded[i] && FEdition.Modules[i].Alarm) {
      TLxDllFrm &dll = *FBound[i].second;
      if (dll.Alarm() == 0)
        return false;
      undo.Add([&dll] { dll.Retreat(); });
    }
  // With every module activated, the organisations module gets its line back before the
  // others are let go.
  if (current)
    undo.Add([orgs, &g, &paramBack] {
      orgs->CloneParamSet(g.DllFirmParamSaved);
      paramBack = true;
    });
  if (current) {
    g.DllOrgs08a()->MainLxBCreate();
    undo.Add([&g] { g.DllOrgs08a()->MainLxBFree(); });
  } else {
    auto *o = static_cast<TDllOrgs07a *>(orgs);
    o->MainLxBCreate();
    undo.Add([o] { o->MainLxBFree(); });
  }
  FOrgs = orgs;

  // The document: its files, the other products' folders (only looked up, house decision 4: a
  // missing one is told by the command that needs it), its values and its record file.
  g.JobFileNamesSet();
  if (!FEdition.ProductFolders.empty())
    ProductFoldersLog(g, FEdition.ProductFolders);
  DocValuesSet(g, Values);
  std::unique_ptr<TLxBUse> record =
      FEdition.RecordMake ? FEdition.RecordMake() : std::make_unique<TD060Use>();
  const THostRun run = [&](TDocValues &Work) {
    if (!FEdition.Rules.RecordFile.empty()) {
      record->FileNameSet(g.PathJob + FEdition.Rules.RecordFile);
      FRecordNew = !record->FileExists();
      // The free chain is checked here; a record's own damage is told by the edition's card
      // load, in the edition's own words.
      if (!record->BaseControl(true, true, true) || !RecordsReadTold(record->FileName(), false))
        return false;
    }
    return FEdition.Window && FEdition.Window(*record, Work);
  };
  TDocValues work = Values;
  if (!(FEdition.Framed ? FEdition.Framed(work, run) : run(work)))
    return false;
  for (TDocValue slot : FEdition.Rules.SlotsBack)
    Values[slot] = StrLeft(work[slot], 1023);
  DocValuesSet(g, Values);
  return true;
}

TLxBool HostExecute(THost &Host, const std::array<char *, dvCount> &Bufs) noexcept {
  return LxGuard<TLxBool>(0, [&] {
    TDocValues values = HostValuesOf(Bufs);
    if (!Host.Execute(values))
      return TLxBool(0);
    HostValuesPut(Bufs, values);
    return TLxBool(1);
  });
}

bool THost::VeveChangePossible(const std::string &Kind, const std::string &Separator,
                               std::string &List) {
  std::string list;
  if (!FEdition.ChangeList || !FEdition.ChangeList(Kind, Separator, list))
    return false;
  List = StrLeft(list, 1023);
  return true;
}

bool THost::VeveChange(const std::string &OldKind, const std::string &NewKind) {
  // An edition that changes no kind answers at once.
  if (!FEdition.Change)
    return false;
  THeadVar &g = *FGlobals;
  UiReady();
  g.JobFileNamesSet();
  if (!FEdition.ProductFolders.empty())
    ProductFoldersLog(g, FEdition.ProductFolders);
  return FEdition.Change && FEdition.Change(OldKind, NewKind);
}

TDllOrgs08a *THost::Orgs08a() const {
  return FOrgs && FEdition.Rules.Orgs == TOrgsGeneration::Current
             ? static_cast<TDllOrgs08a *>(FOrgs)
             : nullptr;
}

TDllOrgs07a *THost::Orgs07a() const {
  return FOrgs && FEdition.Rules.Orgs == TOrgsGeneration::Older ? static_cast<TDllOrgs07a *>(FOrgs)
                                                                : nullptr;
}

TLxDllFrm *THost::Module(const std::string &FileName) const {
  for (const auto &[name, dll] : FBound)
    if (name == FileName)
      return !dll || dll->NotLoaded() ? nullptr : dll.get();
  return nullptr;
}

TLxDllFrm *THost::ModuleBound(const std::string &FileName) const {
  for (const auto &[name, dll] : FBound)
    if (name == FileName)
      return dll.get();
  return nullptr;
}

bool THost::AddressLineMake(const TAddressParts &Parts, std::string &Line,
                            std::string (*Build)(const TAddressParts &)) const {
  TLxDllFrm *dir = Module("AddrDir08a.dll");
  if (!dir) {
    if (TLxDllFrm *bound = ModuleBound("AddrDir08a.dll"))
      bound->MissingMessageShow();
    return false;
  }
  if (!dir->Alarm())
    return false;
  Line = Build(Parts);
  dir->Retreat();
  return true;
}

bool THost::OrgsExecuteCard(const std::string &Caption, std::string &Ref) {
  if (TDllOrgs08a *o = Orgs08a()) {
    o->AppIconDefine(FGlobals->IconPng);
    return o->ExecuteCard(Caption, Ref);
  }
  if (TDllOrgs07a *o = Orgs07a()) {
    o->AppIconDefine(FGlobals->IconPng);
    return o->ExecuteCard(Caption, Ref);
  }
  return false;
}

std::string THost::OrgsCardName(const std::string &Ref) {
  std::string group, card;
  if (TDllOrgs08a *o = Orgs08a())
    o->FindNamesOfCard(Ref, group, card, 1024);
  else if (TDllOrgs07a *o = Orgs07a())
    o->FindNamesOfCard(Ref, group, card, 1024);
  return card;
}

} // namespace kit
