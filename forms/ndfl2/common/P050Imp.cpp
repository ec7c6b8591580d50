/*
 * Runs the tax-card import person by person and adds certificates to the open list.
 * P050TaxCardImportRun holds the list, shows the edition's notice and picker, and opens the
 * protocol window over the chosen persons. FileBuild settles the year, opens the tables and hands
 * each person to PersonRun, which turns his rows into import sources, leaves them in the view's
 * card job and calls CertificateAdd with the personnel card and an editor. The running certificate
 * number lives in FileBuild and goes down by reference, so it carries over to the next person
 * unless the edition takes personal numbers.
 */
#include "forms/ndfl2/common/P050Imp.h"

#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <memory>

namespace ndfl2 {

namespace {

const char *const Caution = "Внимание!";

} // namespace

TFormP050Imp::TFormP050Imp(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params,
                           const TTaxCardEdition &Edition)
    : TFormImpProtocol(ListWindow, Picker, Params, "FormP050Imp"), Edition(Edition) {}

// The child question is put before RunBegin, and only when the edition has child codes. Every way
// out after RunBegin goes through RunEnd, the two early returns included.
void TFormP050Imp::FileBuild() {
  const bool change = Edition.ChildCodes && ChildChangeAsk();
  RunBegin(true);
  const auto &g = ListWindow.Globals;
  const std::string year = TaxCardYear(g.PathMirvPeople());
  LogWrite(0, "    - Год в программе \"Велдора\": (" + year + ")");
  if (year == "?" || year.empty()) {
    LogWrite(0, "    - Импорт невозможен");
    MsgCancelTextLast(Caution, "Отмена",
                      "\rНе определен текущий год\rв программе \"Велдора\".\rИмпорт невозможен!\r");
    RunEnd();
    return;
  }
  LogWrite(0, year == g.Year ? "    - Текущая БД \"Тарнель\"" : "    - Архивная БД \"Тарнель\"");
  int32_t number = Params.Int("НС");
  TTaxCardTables tables(g.PathMirvTaxcard(), year, g.Year, g.FileProfitMod(), g.FileDeductMod());
  if (!tables.Complete()) {
    LogWrite(0, "    - Импорт невозможен");
    RunEnd();
    return;
  }
  PersonsRun([&](size_t I) { PersonRun(tables, I, change, number); });
  Closing([this](const std::string &Line) { Show(Line); });
  if (AbortRequested)
    LogWrite(0, "    Импорт ОТМЕНЕН");
  RunEnd();
}

void TFormP050Imp::PersonRun(TTaxCardTables &Tables, size_t Index, bool Change, int32_t &Number) {
  TLxBInfo record;
  if (!Picker->CardGet(Picker->ImportCodes[Index], record))
    return;
  std::unique_ptr<TP050Editor> editor(ListWindow.View->EditorNew());
  if (!editor)
    return;
  const std::string tn = record.FieldGet("ФН", "");
  if (!Edition.OwnNumbers)
    record.FieldSet("ФTN", tn);
  // The person's own number serves each of his certificates.
  int32_t own = IntOfStr(tn);
  // Bound either to the local copy of ФН or to FileBuild's counter; only in the second case does a
  // change made by CertificateAdd reach the next person.
  int32_t &number = Edition.OwnNumbers ? own : Number;
  if (Edition.SignSet)
    record.FieldSet("ФPr", StrOfInt(Params.Int("Priznak")));
  // The person's key in the tax-card tables is the picker's number column.
  const auto &numbers = Picker->ImportValues;
  // With no number column, or one too short for Index, the trimmed ФН serves as the key.
  const std::string key =
      !numbers.empty() && Index < numbers[0].size() ? numbers[0][Index] : StrTrim(tn);
  // The personnel card's values as it holds them.
  const std::string shown = "(" + tn + ") " + record.FieldGet("ФФ", "") + " " +
                            record.FieldGet("ФИ", "") + " " + record.FieldGet("ФО", "");
  const bool resident = IntOfStr(record.FieldGet("ФС", "1")) == 1;
  TTaxCardPerson person = Tables.PersonLoad(key);
  TTaxCardOutcome out =
      TaxCardPersonRun(shown, resident, person, Change, NoIncomeLoad && !Edition.OwnNumbers, number,
                       Edition.SumsCut, Edition.DeductionsLogged, Edition.ChildCodes,
                       Edition.EachRate, Edition.NotDueZero, !Edition.OwnNumbers);
  for (const std::string &line : out.Protocol)
    Show(line);
  for (const std::string &line : out.Log)
    LogWrite(0, line);
  if (out.Sources.empty())
    return;
  TP050Job &job = ListWindow.View->CardJob();
  const auto say = [this](const std::string &Line) {
    Show(Line);
    // The log puts its own dash in place of the line's first three characters. substr throws on a
    // shorter line, so whatever is passed to say must have at least three.
    LogWrite(0, "    - " + Line.substr(3));
  };
  if (!Edition.EachRate) {
    job.ImportSources = std::move(out.Sources);
    CertificateAdd(record, *editor, number, say);
    return;
  }
  // The job holds one source at a time here, so two rate letters give two certificates. Resetting
  // own to ФН after each keeps the same personal number on both.
  for (TImportSource &source : out.Sources) {
    job.ImportSources.clear();
    job.ImportSources.push_back(std::move(source));
    CertificateAdd(record, *editor, number, say);
    if (Edition.OwnNumbers)
      own = IntOfStr(tn);
  }
}

void P050TaxCardImportRun(TFormP050 &List, TI050Use &Params, const TTaxCardEdition &Edition) {
  LogWrite(0, " Импорт ...");
  List.ListHold();
  if (Edition.Notice)
    Edition.Notice();
  P050PickerRun(
      List,
      [&](TFormPeop &Picker) {
        TFormP050Imp import(List, Picker, Params, Edition);
        import.ModalShow();
      },
      Edition.Picker);
  List.ListRelease();
  LogWrite(0, " Импорт завершен");
}

} // namespace ndfl2
