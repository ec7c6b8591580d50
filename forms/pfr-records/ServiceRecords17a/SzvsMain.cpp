/*
 * Runs the report window of the form and hands its contents on to the check, the print and the XML
 * file. SzvsWindowRun gives the shared window code a factory for TFormMain, whose overrides supply
 * the pages, fields and record keys particular to this form. The map Odv, filled while the ODV-1
 * page is built, is later used by key to load and save records and to gather a report from the
 * controls. The periods module is bound to the host but loaded around each use of the person
 * editor.
 */
#include "forms/pfr-records/ServiceRecords17a/SzvsMain.h"

#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/ServiceRecords17a/SzvsFile.h"
#include "forms/pfr-records/ServiceRecords17a/SzvsPersons.h"
#include "forms/pfr-records/ServiceRecords17a/SzvsRtf.h"
#include "forms/pfr-records/common/szv/SzvGlobals.h"
#include "forms/pfr-records/common/szv/SzvMain.h"
#include "forms/pfr-records/common/szv/SzvMainForm.h"
#include "forms/pfr-records/common/szv/SzvsImport.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace servicerecords17a {

using pfrrecords::TPerson;

// The manager is stored with the report, as the check, the print and the file read it (fault
// mended: a manager typed and saved was gone at the next opening, the card's taking its place).
const char *const ManagerKeys[mgCount] = {"РДЛЖ", "РФАМ", "РИМЯ", "РОТЧ"};

namespace {

const char *const PeriodItems[] = {"0 - год"};
const char *const FormItems[] = {"0 - Исходная"};
const char *const SzvsFormItems[] = {"0 - исходная", "1 - дополняющая", "2 - назначение пенсии"};

// clang-format off
const TLxFieldRow ManagerRows[] = {
    {.Name = "EditBossJob", .Label = "LabelBossJob", .Caption = "Должность руководителя",
     .Line = 9, .Span = 2},
    {.Name = "EditBossName", .Label = "LabelBossName", .Caption = "Фамилия руководителя",
     .Line = 10},
    {.Name = "EditBossName1", .Label = "LabelBossName1", .Caption = "Имя руководителя",
     .Line = 11},
    {.Name = "EditBossName2", .Label = "LabelBossName2", .Caption = "Отчество руководителя",
     .Line = 12},
};
// clang-format on
const char *const ManagerEdits[mgCount] = {"EditBossJob", "EditBossName", "EditBossName1",
                                           "EditBossName2"};

// The ODV-1 values: record key and control, the SZV-STAZH count the only one typed into.
struct TOdvKey {
  const char *Key;
  const char *Control;
};
// Each key here needs an edit made in PagesBuild: loading and saving go through Odv[k.Key], which
// would put in a null pointer for a key without one. Five keys come from OdvDocRows, the other
// fifteen from a column letter and a suffix, as "Н" with "СТХ" for НСТХ.
const TOdvKey OdvKeys[] = {
    {"СТЖД", "EditSTJD"}, {"ИСХД", "EditISHD"}, {"КОРД", "EditKORD"}, {"ДКУ", "EditDKU"},
    {"ДКУК", "EditDKUK"}, {"НСТХ", "EditNSTH"}, {"ННАК", "EditNNAK"}, {"НТРФ", "EditNTRF"},
    {"ПСТХ", "EditPSTH"}, {"ПНАК", "EditPNAK"}, {"ПТРФ", "EditPTRF"}, {"УСТХ", "EditUSTH"},
    {"УНАК", "EditUNAK"}, {"УТРФ", "EditUTRF"}, {"КСТХ", "EditKSTH"}, {"КНАК", "EditKNAK"},
    {"КТРФ", "EditKTRF"}, {"ВСТХ", "EditVSTH"}, {"ВНАК", "EditVNAK"}, {"ВТРФ", "EditVTRF"},
};

// The ODV-1 page's document rows: caption, count key, name key (the other documents only).
struct TOdvDocRow {
  const char *Caption;
  const char *Count;
  const char *Name = nullptr;
};
const TOdvDocRow OdvDocRows[] = {
    {OdvSzvsCaption, "СТЖД"},
    {OdvIshCaption, "ИСХД"},
    {OdvKorrCaption, "КОРД"},
    {"Иные документы:", "ДКУК", "ДКУ"},
};

// The base class drives the hooks below. They use Title, Periods and Odv, members of this class,
// so they may run only once construction is complete.
class TFormMain : public pfrrecords::TSzvFormMain {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values,
            const pfrrecords::TSzvEdition &Edition, TDllServicePeriods08a &Periods)
      : TSzvFormMain(Host, Ini, Values, Edition), Periods(Periods),
        Title(pfrrecords::SzvTitleRows(PeriodItems, FormItems, ManagerRows)) {
    setWindowTitle(CpToQt("СЗВ-СТАЖ"));
  }

protected:
  // The span points into Title, so the rows are kept as a member and must not be resized while the
  // base uses them.
  std::span<const TLxFieldRow> TitleRows() const override { return Title; }
  const char *PersonsPageName() const override { return pfrrecords::PageSzvsPersons; }
  const char *PersonsPageCaption() const override { return "&3. СЗВ-СТАЖ"; }

  void PagesBuild() override {
    // The statement is taller than the window: its page scrolls.
    auto *scroll = LxFieldsScroll(PageControl);
    // The ODV-1 page carries the name PagePersons, while the page with the list of persons is
    // named PageSzvsPersons by PersonsPageName.
    scroll->setObjectName(QString::fromLatin1(pfrrecords::PagePersons));
    scroll->setFrameShape(QFrame::NoFrame);
    PageControl->addTab(scroll, CpToQt("&2. ОДВ-1"));
    auto *page = new QWidget(scroll);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(page);
    // Makes the edit of a key, names it from OdvKeys and enters it in Odv. The page owns the
    // widget; the map just points to it.
    auto edit = [this, page](const char *Key) {
      auto *e = new QLineEdit(page);
      for (const TOdvKey &k : OdvKeys)
        if (std::string(k.Key) == Key)
          e->setObjectName(QString::fromLatin1(k.Control));
      e->setReadOnly(std::string(Key) != KeySzvsCount);
      Odv[Key] = e;
      return e;
    };
    auto label = [page](const std::string &Text, bool Wrap = false) {
      auto *l = new QLabel(CpToQt(Text), page);
      l->setWordWrap(Wrap);
      return l;
    };

    auto *docs = new QGroupBox(CpToQt(" 3. Перечень входящих документов "), page);
    docs->setObjectName(QStringLiteral("GroupBoxDocs"));
    auto *dg = new QGridLayout(docs);
    dg->addWidget(label("Наименование входящих документов"), 0, 0, 1, 2);
    dg->addWidget(label("Кол-во застрахованных лиц, на которых представлены сведения, чел.", true),
                  0, 2);
    int line = 1;
    for (const TOdvDocRow &r : OdvDocRows) {
      dg->addWidget(label(r.Caption, true), line, 0, 1, r.Name ? 1 : 2);
      if (r.Name)
        dg->addWidget(edit(r.Name), line, 1);
      dg->addWidget(edit(r.Count), line, 2);
      ++line;
    }
    dg->setColumnStretch(0, 3);
    // Must follow the loop, which creates this edit; before it, Odv would yield a null pointer.
    MarkOnEdit(Odv[KeySzvsCount]);
    layout->addWidget(docs);

    auto *sums = new QGroupBox(CpToQt(" 4. Данные в целом по страхователю: "), page);
    sums->setObjectName(QStringLiteral("GroupBoxSums"));
    auto *sg = new QGridLayout(sums);
    const char *const heads[] = {"Задолженность", "Начислено ", "Уплачено", "Задолженность"};
    const char *const columns[] = {"Н", "П", "У", "К"};
    for (int c = 0; c < 4; ++c)
      sg->addWidget(label(heads[c]), 0, c + 1);
    for (int r = 0; r < 3; ++r) {
      sg->addWidget(label(OdvSumCaptions[r]), r + 1, 0);
      // The joined key is a temporary that lives until edit returns; Odv stores its own copy, so
      // no pointer to it outlives the call.
      for (int c = 0; c < 4; ++c)
        sg->addWidget(edit((std::string(columns[c]) + OdvSumSuffixes[r]).c_str()), r + 1, c + 1);
    }
    sg->addWidget(label("Расшифровка графы \"Уплачено\" по периодам, за которые была "
                        "произведена уплата страховых взносов",
                        true),
                  4, 0, 1, 5);
    const char *const paid[] = {"Уплачено в календарном году ", "На страховую пенсию ",
                                "На накопительную пенсию", "По тарифу страховых взносов"};
    for (int c = 0; c < 4; ++c)
      sg->addWidget(label(paid[c], true), 5, c);
    sg->addWidget(label("Всего, в том числе:"), 6, 0);
    for (int r = 0; r < 3; ++r)
      sg->addWidget(edit((std::string("В") + OdvSumSuffixes[r]).c_str()), 6, r + 1);
    layout->addWidget(sums);
    layout->addWidget(label("5. Основание для отражения данных о периодах работы "
                            "застрахованного лица в условиях, дающих право на досрочное",
                            true));
    layout->addWidget(label("назначение пенсии в соответствии со статьей 30 ФЗ от 28.12.2013 г. "
                            "№ 400-ФЗ \"О страховых петсиях\"",
                            true));
    layout->addStretch(1);
  }

  // Neither the next period nor the text file's load is offered here.
  void BuildDone() override {
    BitBtnNext->hide();
    BitBtnNext->setEnabled(false);
    BitBtnLoad->setEnabled(false);
  }

  void PersonsBarBuild(QWidget *Page, QHBoxLayout *Bar) override {
    auto *caption = new QLabel(CpToQt("Тип формы"), Page);
    caption->setObjectName(QStringLiteral("LabelR2TipForm"));
    // Loading, saving and SzvsReport all use this box, so the bar has to be built before any of
    // them runs.
    ComboBoxR2TipForm = new QComboBox(Page);
    ComboBoxR2TipForm->setObjectName(QStringLiteral("ComboBoxR2TipForm"));
    for (const char *item : SzvsFormItems)
      ComboBoxR2TipForm->addItem(CpToQt(item));
    // Choosing the form type is an edit as typing is: it marks the report (house decision 8).
    connect(ComboBoxR2TipForm, &QComboBox::activated, this, [this] { Modified = true; });
    Bar->addWidget(caption);
    Bar->addWidget(ComboBoxR2TipForm);
  }

  // Edit answers whether the person was changed; Changed brings the ODV-1 count back in line with
  // the list.
  pfrrecords::TPersonListKind PersonKind() override {
    return {.FifthKey = "R2_qStag",
            .FifthCaption = " Стаж ",
            .FifthSample = " 99.99.9999-99.99.9999 Особый ",
            .FifthShown = pfrrecords::ServicePeriodsShown,
            .Edit = [this](QWidget *Owner, TPerson &Person) { return PersonEdit(Owner, &Person); },
            // The edit's road takes the periods module also with no person to edit.
            .EditNone = [this](QWidget *Owner) { PersonEdit(Owner, nullptr); },
            .Changed = [this] { CountRefresh(); }};
  }

  // The four manager edits are overwritten even where the card gave nothing, so a manager typed
  // earlier does not survive a call with Full; a call without it leaves them alone.
  void InsurerFilled(bool Full) override {
    if (!Full)
      return;
    std::string v[mgCount];
    TDllOrgs08a *o = Host.Orgs08a();
    const std::string code = Firm.Code();
    // The sender stands for a person insurer, any item but the first; a type that chose no item
    // (a card of another type) takes the manager as an organisation's.
    const bool person = Combo("ComboBoxType")->currentIndex() > 0;
    if (o && !Firm.Ref().empty()) {
      if (person) {
        o->FindSenderJobOfCard(code, v[mgPosition]);
        o->FindSenderNameOfCard(code, v[mgSurname]);
        o->FindSenderName1OfCard(code, v[mgName]);
        o->FindSenderName2OfCard(code, v[mgPatronymic]);
        // The names read by the FindFName calls step in only when all three parts of the sender's
        // name are empty, so the two sources are never mixed. A sender with just a surname keeps
        // it and leaves the other parts blank.
        if (v[mgSurname].empty() && v[mgName].empty() && v[mgPatronymic].empty()) {
          o->FindFNameOfCard(code, v[mgSurname]);
          o->FindFName1OfCard(code, v[mgName]);
          o->FindFName2OfCard(code, v[mgPatronymic]);
        }
      } else {
        o->FindBossJobOfCard(code, v[mgPosition]);
        o->FindBossNameOfCard(code, v[mgSurname]);
        o->FindBossName1OfCard(code, v[mgName]);
        o->FindBossName2OfCard(code, v[mgPatronymic]);
      }
    }
    // Also reached without the module or a card reference: a person insurer then gets this
    // position and an empty name.
    if (person && v[mgPosition].empty())
      v[mgPosition] = "Индивидуальный предприниматель";
    for (int i = 0; i < mgCount; ++i)
      TextSet(Edit(ManagerEdits[i]), StrTrim(v[i]));
  }

  // The current text of each control is passed as the fallback for its key, so a record without
  // the key keeps what the window already shows.
  void ValuesReadMore(TLxBInfo &Record) override {
    for (int i = 0; i < mgCount; ++i)
      TextSet(Edit(ManagerEdits[i]),
              StrTrim(Record.FieldGet(ManagerKeys[i], Text(ManagerEdits[i]))));
    for (const TOdvKey &k : OdvKeys)
      TextSet(Odv[k.Key], StrTrim(Record.FieldGet(k.Key, TextTrimmedOf(Odv[k.Key]))));
    std::string code;
    ComboCodeGet(ComboBoxR2TipForm, "", code);
    // setCurrentIndex does not emit activated, so loading a record does not mark the report as
    // modified through this box.
    ComboBoxR2TipForm->setCurrentIndex(
        ComboCodeFind(ComboBoxR2TipForm, StrTrim(Record.FieldGet("R2TipForm", code))));
  }

  // Uses the same keys as ValuesReadMore, so a field added to one has to be added to the other.
  // Manager texts are stored as typed and trimmed on reading; ODV-1 values are trimmed on both
  // sides.
  void ValuesWriteMore(TLxBInfo &Record) override {
    for (int i = 0; i < mgCount; ++i)
      Record.FieldSet(ManagerKeys[i], Text(ManagerEdits[i]));
    for (const TOdvKey &k : OdvKeys)
      Record.FieldSet(k.Key, TextTrimmedOf(Odv[k.Key]));
    std::string code;
    ComboCodeGet(ComboBoxR2TipForm, "", code);
    Record.FieldSet("R2TipForm", code);
  }

  bool ReportCheck() override {
    const pfrrecords::TSzvCheckWindow w = CheckWindow();
    return pfrrecords::SzvReportCheck(w, pfrrecords::SzvsTitleChecks(w), false);
  }

  void PrintWrite(TRtfPage &Page) override { SzvsRtf(Page, SzvsReport()); }

  void FileRun() override {
    if (!ReportCheck())
      return;
    // The writing lambda holds this report by reference, so it is declared before the window and
    // lives until ModalShow has returned.
    const TSzvsReport report = SzvsReport();
    pfr::TSpisXml window(
        this, SzvsFileName(report), G.PathJob, int(report.Persons.size()),
        [this, &report](pfr::TSpisXml &W) { SzvsWrite(W, report, Edition.Name, Edition.Version); },
        SzvsFileParts);
    window.ModalShow();
  }

  void ImportRun() override {
    pfrrecords::PersonsImportWithPeriods(ImportWindow(), G, Text("EditYear"));
    CountRefresh();
  }

  void NextPeriod() override {
    MsgCancelTextLast("Сообщение", "Отмена", "\rНаходится в разработке!\r");
  }

private:
  TSzvsReport SzvsReport() {
    TSzvsReport r;
    // Assigns just the base part of r, with what the shared window gathers; the manager, form type
    // and ODV-1 texts are added after it.
    static_cast<pfrrecords::TSzvmReport &>(r) = Report();
    for (int i = 0; i < mgCount; ++i)
      r.Manager[i] = Text(ManagerEdits[i]);
    ComboCodeGet(ComboBoxR2TipForm, "", r.SzvsFormType);
    for (const auto &[key, edit] : Odv)
      r.Odv[key] = TextOf(edit);
    return r;
  }

  // The ODV-1 count of SZV-STAZH persons: the list's row count, as its total shows it.
  void CountRefresh() { TextSet(Odv[KeySzvsCount], StrOfInt(Persons->Count())); }

  // One use of the periods module around the person editor; without a person, the module only.
  bool PersonEdit(QWidget *Owner, TPerson *Person) {
    // A refused load returns before the guard below exists, so nothing is unloaded that was not
    // loaded.
    if (!Periods.LoadWarn())
      return false;
    Host.ModuleLogHandOn(Periods);
    // The destructor gives the module back on every way out of the method: Retreat first, if Alarm
    // succeeded, then the log, and Unload last, because the other two still call the module.
    struct TUnload {
      TDllServicePeriods08a &Dll;
      bool Active = false;
      ~TUnload() {
        if (Active)
          Dll.Retreat();
        Dll.LogDisable();
        Dll.Unload();
      }
    } unload{Periods};
    // The year is padded to four digits: "2017" makes the date "20170101" below, "17" makes
    // "00170101".
    const std::string year = StrPadLeft(StrOfInt(IntOfStr(Text("EditYear"))), '0', 4);
    Periods.PathSystemSet(G.PathSystem);
    Periods.PathSysDllSet(G.PathSysDll);
    Periods.PeriodSet(year + "0101");
    // Only an activation the module took is given back: a Retreat after a refused Alarm would
    // count down a use that was never counted.
    unload.Active = Periods.Alarm() != 0;
    // The module has been loaded and its activation tried by now, and the guard undoes both; false
    // says that no person was changed.
    if (!Person)
      return false;
    // Declared after the guard, so it is destroyed before the module is unloaded; its
    // PeriodExecute calls into that module.
    TFormSmallRaschet editor(Owner, *Edition.Rules, year);
    editor.PeriodExecute = [this](TServicePeriod &P) { return Periods.Execute(P); };
    editor.PersonSet(*Person);
    if (!editor.Run())
      return false;
    *Person = editor.Person();
    return true;
  }

  TDllServicePeriods08a &Periods;
  std::vector<TLxFieldRow> Title;
  std::map<std::string, QLineEdit *> Odv;
  QComboBox *ComboBoxR2TipForm = nullptr;
};

} // namespace

// Binds the module under the name by which SzvsWindowRun finds it again. Loaded is false and Paths
// does nothing because PersonEdit loads the module and sets its paths at each use.
kit::THostModule PeriodsModuleBound() {
  kit::THostModule m;
  m.FileName = PeriodsModule;
  m.Loaded = false;
  m.Make = [] { return std::make_unique<TDllServicePeriods08a>(); };
  m.Paths = [](TLxDllFrm &, const THeadVar &) {};
  return m;
}

bool SzvsWindowRun(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const pfrrecords::TSzvEdition &Edition) {
  // Made by Execute before the organisations module and let go after it, never loaded there:
  // the person editor loads it around each use, so a missing module shows only there.
  auto *periods = static_cast<TDllServicePeriods08a *>(Host.ModuleBound(PeriodsModule));
  // Without a bound module the window is not opened at all. That depends on the host's module
  // list, not on whether the library can be loaded.
  if (!periods)
    return false;
  // The factory takes the pointer by value, and the window keeps a reference to the module object,
  // which therefore has to outlive it.
  return pfrrecords::SzvWindowRun(
      Host, Record, Values, Edition,
      [periods](kit::THost &H, TLxIni &I, TDocValues &V, const pfrrecords::TSzvEdition &E) {
        return std::make_unique<TFormMain>(H, I, V, E, *periods);
      });
}

} // namespace servicerecords17a
