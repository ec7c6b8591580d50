/*
 * Runs one document from its parameters window to its list window and builds the host's row that
 * starts that run. DocumentHostEdition fills the row with factories for the globals and the
 * parameters record, and with a window callback that leads to DocumentRun. DocumentRun prepares
 * the parameters file, shows the parameters form and, only once that is accepted, the list. Both
 * windows share the same record and the host's globals, so what the form stores there is what the
 * list and the closing log lines see.
 */
#include "forms/ndfl2/common/Document.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "platform/ui/UiText.h"

#include <QFont>
#include <QLineEdit>
#include <memory>

namespace ndfl2 {

namespace {

// Reads the globals afresh at each call: DocumentRun calls it before and after the work, so the
// log shows what a change of organisation or year in the form did to them. Without the
// organisations module the name stays empty and its line is still written.
void ValuesLog(kit::THost &Host, const TDocumentEdition &Edition) {
  const int32_t more = Edition.ValuesAtLevel0 ? 0 : 1;
  THeadVar &g = Host.Globals();
  std::string name;
  if (TDllOrgs08a *o = Host.Orgs08a())
    o->FindFirmNameOfCard(g.FirmCode, name);
  LogWrite(1, "- Организация (G-код): " + g.FirmRef);
  LogWrite(1, "- Организация (K-код): " + g.FirmCode);
  LogWrite(0, "- Организация: " + name);
  LogWrite(0, "- Год: " + g.Year);
  LogWrite(more, "- Период: " + g.Period);
  LogWrite(more, "- Статус: " + g.Status);
  LogWrite(0, "- Дата (ГМД):" + g.Date);
  LogWrite(more, "- Номер: " + g.Number);
}

} // namespace

bool DocumentRun(kit::THost &Host, const TDocumentEdition &Edition, TLxBUse &Record,
                 TDocValues &Values) {
  // The cast is unchecked: Record must be a TI050Use, which is what RecordMake in
  // DocumentHostEdition creates.
  auto &params = static_cast<TI050Use &>(Record);
  THeadVar &g = Host.Globals();
  LogWrite(0, "Отчет...");
  ValuesLog(Host, Edition);
  for (const auto &[name, path] :
       {std::pair<const char *, std::string>{"PathApplication=", g.PathApplication},
        {"PathSystem=", g.PathSystem},
        {"PathARus=", g.PathARus},
        {"PathJob=", g.PathJob}})
    LogWrite(1, name + path);
  if (Edition.ProductPathsLogged) {
    // Also unchecked: it relies on GlobalsMake having supplied a THeadVarNdfl2.
    const auto &n = static_cast<const THeadVarNdfl2 &>(g);
    for (const auto &[name, path] :
         {std::pair<const char *, std::string>{"PathLxsoft=", n.PathProducts},
          {"PathMirvMain=", n.PathMirvMain()},
          {"PathMirvPeople=", n.PathMirvPeople()},
          {"PathMirvTaxcard=", n.PathMirvTaxcard()},
          {"PathOrdel=", n.PathOrdel()},
          {"PathOrdelData=", n.PathOrdelData()}})
      LogWrite(1, name + path);
  }
  // The parameters file is made usable after the opening lines, so that a file that cannot be
  // used is logged between them and the closing ones. A document opened for the first time has
  // no parameters file yet: its window starts from the organisation's card. As the kit's host
  // does for every record file, a damaged free chain is told here (the engine's read box) rather
  // than read as an empty or short card (house decision 9).
  params.FileNameSet(g.FileInit);
  // Asked before BaseControl, which may create the file; asked later, a first opening could pass
  // for a repeated one, and both the form's filling from the card and the final answer depend on
  // it.
  const bool isNew = !params.FileExists();
  bool accepted = false;
  // The records are read only if BaseControl succeeded. Either failure leaves accepted false and
  // still reaches the closing log lines.
  if (params.BaseControl(true, true, true) && RecordsReadTold(params.FileName(), false)) {
    TFormI050Job form(Host, *Edition.ParamsWindow, params, "Параметры отчета: " + Values[dvName]);
    accepted = form.ParamsExecute(isNew);
    if (accepted) {
      LogWrite(0, "Параметры отчета указаны");
      // The edition must exist before the window built from it, yet its EditorMake needs that
      // window. The lambda therefore captures this pointer by reference, and must not be called
      // until it is set below the window's construction.
      TFormP050 *list = nullptr;
      const TP050Edition edition{
          .Dictionary = Edition.Dictionary,
          .Words = Edition.Words,
          .EditorMake = [&Host, &Edition, &params, &list]() -> TP050Editor * {
            auto *editor = new TFormP050Job(Host, *Edition.Editor, params, list->View->Use());
            // The editor takes the list's font style, bold or plain.
            QFont font = editor->font();
            font.setBold(list->font().bold());
            editor->setFont(font);
            return editor;
          },
          .Commands = Edition.Commands(Host, params),
          .AddressPanel = Edition.AddressPanel,
          .AddressPanelHides = Edition.AddressPanelHides,
          .AddressPanelDisabled = Edition.AddressPanelDisabled,
          .AddressItemSeparated = Edition.AddressItemSeparated,
          .BornMoved = Edition.BornMoved,
          .DbfAccessRequired = Edition.DbfAccessRequired,
          .CodeTables = Edition.CodeTables,
          .Columns = Edition.Columns,
          .ModulesNone = Edition.ModulesNone,
          .RefBooksNone = Edition.RefBooksNone,
          .ImportButtons = Edition.ImportButtons,
          .ImportButtonHidden = Edition.ImportButtonHidden,
          .Size = Edition.ListSize,
          .MinSize = Edition.ListMinSize,
          .Renumber = Edition.Renumber,
          .RenumberQuoted = Edition.RenumberQuoted,
          .RenumberByLine = Edition.RenumberByLine,
          .ImpRurCaption = Edition.ImpRurCaption,
          .ListHints = Edition.ListHints,
          .BoldBox = Edition.BoldBox,
          .RenumberStartShown = Edition.RenumberStartShown,
          .RenumberBevel = Edition.RenumberBevel,
          .ZeroProgressCleared = Edition.ZeroProgressCleared,
          .RefBooksLogName = Edition.RefBooksLogName,
          .FormTexts = Edition.ListFormTexts,
          .QuickSearch = Edition.QuickSearch,
          .ResultButtonsPlaced = Edition.ResultButtonsPlaced,
          .ToolBarTexts = Edition.ToolBarTexts,
          .Separators = Edition.ListSeparators,
          .PopupNames = Edition.ListPopupNames};
      TFormP050 window(Host, edition, "Отчет: " + Values[dvName]);
      list = &window;
      // The form's check has already turned a start number of 0 into 1, so an entered 0 appears
      // here as 1.
      window.EditRenum->setText(CpToQt(StrOfInt(params.Int("НС"))));
      LogWrite(0, Edition.WorkLine);
      // The result is not looked at: accepted stays true however the list ends.
      window.WorkExecute(true, true, true);
      LogWrite(0, "Работа с отчетом завершена");
    }
  }
  LogWrite(0, "Отчет закрыт");
  ValuesLog(Host, Edition);
  // The 2005 form tells the register only of a new document: a later opening answers false,
  // and the register leaves its card as it was, whatever the work.
  const bool answer = accepted && (!Edition.AnswerNewOnly || isNew);
  // Values is written only for a true answer; otherwise the caller's firm and year stay untouched.
  if (answer) {
    Values[dvFirm] = g.FirmRef;
    // The form stored the year padded to four digits, so 18 would go back as "0018".
    if (Edition.YearBack)
      Values[dvYear] = g.Year;
  }
  return answer;
}

// The row keeps a reference to Edition and the HostOf pointer, so Edition must outlive the row.
// HostOf is called only when a callback runs, not while the row is built.
kit::THostEdition DocumentHostEdition(const TDocumentEdition &Edition, kit::THost &(*HostOf)()) {
  kit::THostEdition e{.Version = Edition.Version,
                      .LogPrefix = Edition.LogPrefix,
                      .PrintFile = "NDFL2.rtf",
                      .Rules = Edition.Host};
  e.ProductFolders = ProductFolderNames;
  e.GlobalsMake = [] { return std::make_unique<THeadVarNdfl2>(); };
  const TI050Table *table = Edition.Params;
  e.RecordMake = [table] { return std::make_unique<TI050Use>(*table); };
  e.Window = [HostOf, &Edition](TLxBUse &Record, TDocValues &Values) {
    return DocumentRun(HostOf(), Edition, Record, Values);
  };
  // The main file's name is fetched through the lambda when asked for, so it follows the globals
  // of that moment.
  const TKindHooks hooks =
      KindHooks(Edition.Kinds(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace ndfl2
