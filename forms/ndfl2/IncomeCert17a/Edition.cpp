#include "forms/ndfl2/IncomeCert17a/Edition.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/P050File.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertService.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/Kinds.h"
#include "forms/ndfl2/common/Reestr.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <memory>

namespace incomecert17a {

namespace {

void ValuesLog(kit::THost &Host) {
  THeadVar &g = Host.Globals();
  std::string name;
  if (TDllOrgs08a *o = Host.Orgs08a())
    o->FindFirmNameOfCard(g.FirmCode, name);
  LogWrite(1, "- Организация (G-код): " + g.FirmRef);
  LogWrite(1, "- Организация (K-код): " + g.FirmCode);
  LogWrite(0, "- Организация: " + name);
  LogWrite(0, "- Год: " + g.Year);
  LogWrite(1, "- Период: " + g.Period);
  LogWrite(1, "- Статус: " + g.Status);
  LogWrite(0, "- Дата (ГМД):" + g.Date);
  LogWrite(1, "- Номер: " + g.Number);
}

} // namespace

TKindTable KindTable() {
  TKindTable table;
  table.Lists = {{"IncomeCert15a", {"IncomeCert17a", "IncomeCert13a"}},
                 {"IncomeCert17a", {"IncomeCert15a"}}};
  table.Pairs = {ndfl2::Kind15aTo13a(), ndfl2::Kind15aTo17a(), ndfl2::Kind17aTo15a()};
  return table;
}

ndfl2::TP050Commands ListCommands(kit::THost &Host, ndfl2::TI050Use &Params) {
  ndfl2::TP050Commands c;
  c.File = [&Host, &Params](ndfl2::TFormP050 &List) {
    TFormP050File file(Host, Params, List);
    file.ModalShow();
  };
  c.Zero = ndfl2::P050ZeroRun;
  c.TaxPerechZero = [](ndfl2::TFormP050 &List) { ndfl2::P050TaxPerechRun(List, false); };
  c.TaxPerechStuff = [](ndfl2::TFormP050 &List) { ndfl2::P050TaxPerechRun(List, true); };
  c.ServiceSave = ndfl2::P050ServiceSaveRun;
  c.ServiceLoad = ndfl2::P050ServiceLoadRun;
  c.Print = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050PrintAll(List, Params); };
  c.Reestr = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050ReestrMenu(List, Params); };
  c.Import = [&Params](ndfl2::TFormP050 &List) { ndfl2::P050ImportRun(List, Params, "2017"); };
  return c;
}

bool RunDocument(kit::THost &Host, TLxBUse &Record, TDocValues &Values, bool IsNew) {
  auto &params = static_cast<ndfl2::TI050Use &>(Record);
  THeadVar &g = Host.Globals();
  LogWrite(0, "Отчет...");
  ValuesLog(Host);
  for (const auto &[name, path] :
       {std::pair<const char *, std::string>{"PathApplication=", g.PathApplication},
        {"PathSystem=", g.PathSystem},
        {"PathARus=", g.PathARus},
        {"PathJob=", g.PathJob}})
    LogWrite(1, name + path);
  bool accepted = false;
  {
    TFormI050Job form(Host, params, "Параметры отчета: " + Values[dvName]);
    accepted = form.ParamsExecute(IsNew);
    if (accepted) {
      LogWrite(0, "Параметры отчета указаны");
      ndfl2::TFormP050 *list = nullptr;
      const ndfl2::TP050Edition edition{
          .Dictionary = &PeopleDictionary,
          .EditorMake = [&Host, &params, &list]() -> ndfl2::TP050Editor * {
            return new TFormP050Job(Host, params, list->View->Use());
          },
          .Commands = ListCommands(Host, params)};
      ndfl2::TFormP050 window(Host, edition, "Отчет: " + Values[dvName]);
      list = &window;
      window.EditRenum->setText(CpToQt(StrOfInt(params.Int("НС"))));
      LogWrite(0, "Работа с отчетом...");
      window.WorkExecute(true, true, true);
      LogWrite(0, "Работа с отчетом завершена");
    }
  }
  LogWrite(0, "Отчет закрыт");
  ValuesLog(Host);
  if (accepted) {
    Values[dvFirm] = g.FirmRef;
    Values[dvYear] = g.Year;
  }
  return accepted;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = "20180404";
  e.LogPrefix = "IncomeCert17a: ";
  e.VersionLine = kit::TVersionLine::Plain;
  e.PrintFile = "NDFL2.rtf";
  e.DllFirmDefault = "Orgs08a.dll";
  e.DllFirmKept = true;
  e.ProductFolders = ndfl2::ProductFolderNames;
  e.GlobalsMake = [] { return std::make_unique<ndfl2::THeadVarNdfl2>(); };
  e.RecordFile = "Init.LXB";
  // A document opened for the first time has no parameters file yet: its window starts
  // from the organisation's card.
  auto isNew = std::make_shared<bool>(false);
  e.RecordMake = [HostOf, isNew] {
    *isNew = !OsFileExists(HostOf().Globals().FileInit);
    return std::make_unique<ndfl2::TI050Use>(ParamsTable);
  };
  e.Window = [HostOf, isNew](TLxBUse &Record, TDocValues &Values) {
    return RunDocument(HostOf(), Record, Values, *isNew);
  };
  const TKindHooks hooks = KindHooks(KindTable(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace incomecert17a
