/*
 * Runs the window that lists the persons of one SZV-4 pack, and the import, file writing and
 * printing started from it. ExecuteEdit loads and sets up the periods and address modules, shows
 * the list and unloads the modules afterwards; ListPrepare fills the list once the base check
 * passes. An import goes from the picker's codes through PersonsImportRun, where TSpisJob adds one
 * card per person through a hidden editor. Files and the printed document read the cards back by
 * list line, through LineRead. Both kinds of output take their totals and names from fixed column
 * numbers of the list, so the column order in ViewEdition is shared by the whole window.
 */
#include "forms/pfr-records/PersRecords4_06a/SpisList.h"

#include "forms/common/FundsReaders.h"
#include "forms/pfr-records/PersRecords4_06a/ListCommands.h"
#include "forms/pfr-records/PersRecords4_06a/PackPrint.h"
#include "forms/pfr-records/PersRecords4_06a/SpisFiles.h"
#include "forms/pfr-records/PersRecords4_06a/SpisJob.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "forms/pfr-records/common/older07/Print07.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <unordered_map>

namespace persrecords4_06a {

namespace {

// A std::string and not a bare literal, so that CR + "text" concatenates; two literals cannot be
// added.
const std::string CR = "\r";

// Common base for the list's plain columns. A caller may override fields of the returned copy, as
// ViewEdition does for the insurance number's width and for the totals of the two sums.
TLxColLiColumn Share(const char *Header, int Weight, TLxAlign Align, TLxSortOrder Order) {
  return {.WidthKind = TLxWidthKind::Weight,
          .Width = Weight,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = ppAsc,
          .ImageDesc = ppDesc,
          .SortOrder = Order,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown,
          .CellAlign = Align};
}

// The picker of this plug-in: a person can be marked with an insurance number, no more
// periods within the report period than the pack takes, and special data as the pack wants.
TFormPeopDescriptor PeopSzv4Descriptor(const TSpisUse &Use) {
  // A person counts as special with more than one counted period, whatever its flags, or with a
  // single period that has Special set. Two plain periods give true, one plain period gives false,
  // and so does a person with no periods. The mark column and the "СЗВ-4-1" column both use this
  // test, so they cannot disagree.
  const auto special = [](TPeopCard &Card) {
    const std::vector<TPeopPeriod> &p = Card.PeriodsCounted();
    return p.size() > 1 || (p.size() == 1 && p[0].Special);
  };
  // Copied out of Use, because the column lambdas are kept in the descriptor and run later; they
  // capture these values and not the reference. A maximum of -1 means no limit.
  const int32_t max = Use.PeriodCountMax;
  const bool wanted = Use.SpecialWanted;
  const auto counted = [](const char *Header, const char *Sample, TLxStorage Storage) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::WeightOverCaption,
                          .Width = 10,
                          .Caption = Sample,
                          .SortMode = TLxSortMode::AscendingOrOff,
                          .ValueType = vtInteger,
                          .ImageAsc = ppAsc,
                          .ImageDesc = ppDesc,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .Storage = Storage,
                          .CellAlign = TLxAlign::Center};
  };
  TLxColLiColumn number = PeopNameColumn("Номер свидетельства ПФР", "ФПФН", false, 20).Column;
  number.WidthKind = TLxWidthKind::WeightOverCaption;
  number.Caption = " 000-000-000 00 ";
  // In the mark column "0" means the person can be marked and an empty text that they cannot. With
  // a maximum of 1 and SpecialWanted false, a person with an insurance number and one plain period
  // gets "0"; two periods give an empty text by both the limit and the special test. SearchColumn
  // counts from 0, the mark column included, so 2 is the surname.
  TFormPeopDescriptor d = {
      .FileName = "Main.LXB",
      .Caption = "Импорт из программы ОРДЕЛ (Штатовед)",
      .MissingText = CR + "Нет базы данных ОРДЕЛ (Штатовед)!" + CR,
      .ListHint = "Список личных карточек",
      .OKHint = "Выполнить импорт",
      .CancelHint = "Отмена импорта",
      .Columns = {PeopMarkColumn([=](TPeopCard &Card) {
                    const int32_t count = int32_t(Card.PeriodsCounted().size());
                    return !Card.Field("ФПФН").empty() && (max == -1 || max >= count) &&
                                   special(Card) == wanted
                               ? std::string("0")
                               : std::string();
                  }),
                  PeopNumberColumn("Таб.номер", TLxWidthKind::WeightOverCaption, 10, " 0000 "),
                  PeopNameColumn("Фамилия", "ФФ", true),
                  PeopNameColumn("Имя", "ФИ", false),
                  PeopNameColumn("Отчество", "ФО", false),
                  {.Column = number, .Field = "ФПФН"},
                  {.Column = counted("Стаж (кол-во)", "0000", TLxStorage::Shown),
                   .Value =
                       [](TPeopCard &Card) {
                         return StrOfInt(int32_t(Card.PeriodsCounted().size()));
                       }},
                  {.Column = counted("СЗВ-4-1", "СЗВ-4-1", TLxStorage::Hooked),
                   .Value = [special](TPeopCard &Card) { return special(Card) ? "1" : ""; },
                   .Image = [](const std::string &v) { return v.empty() ? -1 : int(ppPlus); }},
                  PeopSpacerColumn()},
      .SearchColumn = 2,
      .SearchPanelHint = "Быстрый поиск",
      .SearchLabel = "Поиск по фамилии",
      .SearchEditHint = "Фамилия, которую требуется найти",
      .RowsOf = {},
      .ResultColumns = {},
      .Allow = false,
      .Stag = true,
      .Marks200 = true,
      .CheckBox13 = false,
      .MarkAllOnShow = false,
      .Maximised = false,
      .Large = false,
      // Every showing reads the list anew, unmarked.
      .MarksKept = false,
      .StagUnreadShown = true,
      // The card's own four comparisons of the dates as texts.
      .PeriodWithin =
          [](const TPeopPeriod &Period, const std::string &Begin, const std::string &End) {
            // Only the two dates are filled, since the comparison is about them; the other fields
            // stay empty.
            TServicePeriod p{};
            p[spStart] = Period.Start;
            p[spFinish] = Period.End;
            return PeriodWithin(p, Begin, End);
          },
  };
  // Applied last, because some columns come from shared helpers that set their own header
  // alignment.
  for (TPeopColumn &c : d.Columns)
    c.Column.HeaderAlign = TLxAlign::Center;
  return d;
}

// The columns are numbered from 0: state, number, surname, name, patronymic, insurance number, the
// two sums as 6 and 7, then the spacer. Other methods rely on this: TotalGet(1) is the count of
// cards, TotalGet(6) and TotalGet(7) are the sums, and LineNames reads cells 2 to 4. A column
// inserted before the spacer means changing those numbers too. EditFormMake holds Doc and Use by
// reference, so both must outlive the view.
pfrrecords::TKardViewEdition ViewEdition(TSzv4Doc &Doc, TSpisUse &Use) {
  using namespace pfrrecords;
  TLxColLiColumn number{.WidthKind = TLxWidthKind::Caption,
                        .Caption = "0000",
                        .SortMode = TLxSortMode::AscendingOrOff,
                        .ValueType = vtInteger,
                        .ImageAsc = ppAsc,
                        .ImageDesc = ppDesc,
                        .SortOrder = TLxSortOrder::Ascending,
                        .HeaderText = "N",
                        .HeaderAlign = TLxAlign::Center,
                        .TotalMode = TLxTotalMode::Rows,
                        .TotalAlign = TLxAlign::Right,
                        .Storage = TLxStorage::Shown,
                        .CellAlign = TLxAlign::Center};
  TLxColLiColumn snils = Share("Номер свидетельства", 10, TLxAlign::Left, TLxSortOrder::None);
  snils.WidthKind = TLxWidthKind::WeightOverCaption;
  snils.Caption = "000-000-000 00";
  TLxColLiColumn ins = Share("Стр.часть", 10, TLxAlign::Right, TLxSortOrder::None);
  TLxColLiColumn sav = Share("Нак.часть", 10, TLxAlign::Right, TLxSortOrder::None);
  for (TLxColLiColumn *c : {&ins, &sav}) {
    c->TotalMode = TLxTotalMode::DecimalSum;
    c->TotalAlign = TLxAlign::Right;
  }
  return {
      .Columns = {KardStateColumn(), number,
                  Share("Фамилия", 30, TLxAlign::Left, TLxSortOrder::Ascending),
                  Share("Имя", 20, TLxAlign::Left, TLxSortOrder::Ascending),
                  Share("Отчество", 20, TLxAlign::Left, TLxSortOrder::Ascending), snils, ins, sav,
                  KardSpacerColumn()},
      .Keys = {"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН", "ССЧ", "СНЧ"},
      .EditFormMake = [&Doc, &Use] { return new TFormSpisJob(Doc, Use); },
      // The count of cards and the two sums under the list.
      .Totals = true,
      .CellText = {},
  };
}

// The search places are added only while the module has none, so opening a second pack with the
// same module object does not add them twice. False means the module was not loaded and the caller
// must not go on to set it up.
template <class T> bool ModuleLoad(T &Dll, const THeadVar &G, const char *FileName) {
  if (Dll.Candidates.empty())
    Dll.CandidatesSysAdd(G.PathSysDll, G.PathApplication, FileName);
  return Dll.LoadWarn();
}

} // namespace

// Adds a card for each code in turn and returns how many were added. A personnel card that cannot
// be read is logged, counted and passed over, while a failed add ends the run; cards added before
// it are not taken back here. For codes A, B and C with B unreadable, A and C are added, the
// result is 2 and the closing message reports 1.
int PersonsImportRun(const TPersonsImport &Import, const std::vector<std::string> &Codes,
                     const std::function<bool(const std::string &, TLxBInfo &)> &CardGet) {
  // One pass over DedUzav.LXB: each person's first record by КФ.
  std::unordered_map<std::string, TDedUzavPerson> byCode;
  TDedUzavFile(Import.DedUzavFile, TMonthKey::Bare).ForEachPerson([&](const TDedUzavPerson &p) {
    // try_emplace leaves an existing entry alone, which is what keeps the first record when a code
    // occurs again. The map is not changed after this pass, so pointers to its records hold during
    // the adds.
    byCode.try_emplace(p.Code(), p);
    return true;
  });
  TLxBVisIt &view = Import.View;
  TSpisJob &job = Import.Job;
  // Given to the job for a person who has no record in DedUzav.LXB, so PersonnelRecord is not null
  // during an add. It must outlive the loop, because the job keeps only a pointer.
  const TDedUzavPerson none(TMonthKey::Bare);
  int added = 0, unread = 0;
  const int n = int(Codes.size());
  // The hidden editor is built once for the run; each add fills it anew.
  TLxForm *form = nullptr;
  const pfrlegacy::TVozPfHold rates(job.Doc.VozPfFile());
  const auto run = [&] {
    for (int i = 0; i < n; ++i) {
      TLxBInfo person;
      if (!CardGet(Codes[size_t(i)], person)) {
        LogWrite(0, "- личная карточка " + Codes[size_t(i)] + " не прочитана");
        ++unread;
      } else {
        const auto found = byCode.find(Codes[size_t(i)]);
        job.PersonCard = &person;
        job.PersonnelRecord = found == byCode.end() ? &none : &found->second;
        job.PackCategory = Import.Pack.Category;
        job.PackInfoType = Import.Pack.InfoType;
        bool ok = false;
        // Asked anew for each person. A refusal leaves ok false and so ends the import with the
        // same message as a failed add. The editor is built only at the first permitted add, so a
        // run that reads no card builds none.
        if (view.AddAllowed(0)) {
          if (!form)
            view.EditFormCreate(0, form);
          std::string code;
          int32_t error = 0;
          ok = job.ItemAdd(0, code, error, form, true);
        }
        // Cleared before the failure branch can leave the loop: person dies at the end of this
        // pass, and the job would otherwise keep a pointer to a destroyed card.
        job.PersonCard = nullptr;
        job.PersonnelRecord = nullptr;
        // The stop says which person was not added (house decision 7).
        if (!ok) {
          MsgCancel("Внимание!",
                    CR + "Не удалось добавить сведения о застрахованном лице:" + CR + "(" +
                        StrTrim(person.FieldGet("ФН", "")) + ") " + person.FieldGet("ФФ", "") +
                        " " + person.FieldGet("ФИ", "") + " " + person.FieldGet("ФО", "") + CR +
                        CR + "Импорт прекращен." + CR,
                    "Отмена");
          break;
        }
        ++added;
      }
      // Counts from 0: three codes show "0 / 2", "1 / 2" and "2 / 2". An unreadable card moves the
      // count on too.
      if (Import.Progress)
        Import.Progress->setText(CpToQt(StrOfInt(i) + " / " + StrOfInt(n - 1)));
      ProcessMessages();
    }
  };
  // The cards are added in one hold of the pack's file, not an open and close per card; a
  // file that cannot be held is tried card by card, each add saying what failed.
  bool held = false;
  if (job.Use)
    job.Use->HoldRun([&] {
      held = true;
      run();
      return true;
    });
  if (!held)
    run();
  // The editor is freed here for both ways of running, and also after a stop, since the break
  // leaves only the loop.
  if (form)
    view.EditFormFree(0, form);
  // Persons marked but not imported are told, not skipped in silence (house decision 7).
  if (unread > 0)
    MsgOK("Внимание!",
          CR + "Не прочитано личных карточек: " + StrOfInt(unread) + CR + "Они не импортированы." +
              CR,
          "OK");
  if (Import.Progress)
    Import.Progress->clear();
  return added;
}

// Builds the buttons, then the view, then the commands, because the commands bind to both. Doc and
// Use are also handed on to the view's editor, so they must outlive the window.
TFormSpis::TFormSpis(TSzv4Doc &Doc, TSpisUse &Use, const TPackRow &Pack)
    : Doc(Doc), Use(Use), Pack(Pack) {
  setObjectName(QStringLiteral("FormSpis"));
  resize(780, 368);
  setMinimumSize(400, 200);
  setWindowTitle(CpToQt(StrFirstUpper(Use.WordFormGetCall(0, 256))));
  setWindowState(windowState() | Qt::WindowMaximized);
  DllServicePeriods07aAlarm();
  DllAddrDir07aAlarm();
  BitBtnAdd = EditButtonAdd("BitBtnAdd", "Добавить", 4);
  BitBtnEdit = EditButtonAdd("BitBtnEdit", "Исправить", 32);
  BitBtnDel = EditButtonAdd("BitBtnDel", "Удалить", 60);
  BitBtnUnlock = EditButtonAdd("BitBtnUnlock", "Разблокировать", 88);
  BitBtnImport = EditButtonAdd("BitBtnImport", "Импорт", 130);
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  ResultLayout->insertWidget(0, LabelProgress);
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "Файл (&7.0)",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  BitBtnFile = LxButtonMake(PanelResult, "BitBtnFile", "Ф&айл",
                            "Формирование и запись файла на магнитный носитель");
  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент",
                            "Формирование, просмотр и печать документа");
  // Each insertion at 0 pushes the earlier ones back, so the final order is BButtonRTF,
  // BitBtnFile, BitBtnXml, LabelProgress.
  ResultLayout->insertWidget(0, BitBtnXml);
  ResultLayout->insertWidget(0, BitBtnFile);
  ResultLayout->insertWidget(0, BButtonRTF);
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  connect(BitBtnFile, &QPushButton::clicked, this, [this] { BitBtnFileClick(); });
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { BitBtnXmlClick(); });

  PersonView =
      new pfrrecords::TKardView(PanelMain, ViewEdition(Doc, Use), std::make_unique<TSpisJob>(Doc));
  // The view owns the job; Job is only a typed pointer to it and is valid as long as PersonView
  // is. The cast holds because the line above passed in a TSpisJob. Its constructor takes only
  // Doc, so Use is set separately, and PersonsImportRun needs it to hold the pack's file.
  Job = static_cast<TSpisJob *>(PersonView->KardJob.get());
  Job->Use = &Use;
  PeopPicturesFill(*PersonView);
  CardCommandsLay(
      *this,
      {{{CmdAdd, BitBtnAdd, [this] { PersonView->CardAdd(); }},
        {CmdEdit, BitBtnEdit, [this] { PersonView->CardEdit(); }},
        {CmdDel, BitBtnDel, [this] { PersonView->CardDelete(); }},
        {CmdUnlock, BitBtnUnlock, [this] { PersonView->CardUnlock(); }}}},
      {"Да", "Выбрать карточку", "Выбрать карточку", "Выход", "Завершить работу с пачкой"});
  ListViewSet(PersonView, 2, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
}

// Matches the two Alarm calls of the constructor, in reverse order.
TFormSpis::~TFormSpis() {
  DllAddrDir07aRetreat();
  DllServicePeriods07aRetreat();
}

// Returns 0 when a module cannot be loaded, otherwise the result of ListShow. Both modules must be
// loaded and set up before the list is shown, since the card editor works through them. If the
// second fails to load, the first is unloaded before leaving.
int TFormSpis::ExecuteEdit(bool ToolBarShown, bool ResultShown, bool EditShown) {
  PersonView->ChooseOn = false;
  // Needed for cards edited by hand; the import sets it again from the same pack before each
  // automatic add.
  Job->PackInfoType = Pack.InfoType;
  const THeadVar &g = Doc.G();
  LogWrite(0, "Загрузка модулей...");
  TDllServicePeriods07a &periods = *DllServicePeriods07a();
  TDllAddrDir07a &addr = *DllAddrDir07a();
  int result = 0;
  if (!ModuleLoad(periods, g, "ServicePeriods07a.dll")) {
    LogWrite(0, "Выгрузка модулей завершена");
    return 0;
  }
  if (!ModuleLoad(addr, g, "AddrDir07a.dll")) {
    periods.Unload();
    LogWrite(0, "Выгрузка модулей завершена");
    return 0;
  }
  // Each module is set up whole, the periods of service first.
  periods.ParamSet("");
  Doc.Host.ModuleLogHandOn(periods);
  periods.PathApplicationSet(g.PathApplication);
  periods.PathSystemSet(g.PathSystem);
  periods.PathSysDllSet(g.PathSysDll);
  periods.PeriodSet(Doc.PeriodBegin);
  periods.Alarm();
  addr.ParamSet("");
  Doc.Host.ModuleLogHandOn(addr);
  addr.PathApplicationSet(g.PathApplication);
  addr.PathSystemSet(g.PathSystem);
  addr.PathARusSet(g.PathARus);
  addr.PathSysDllSet(g.PathSysDll);
  addr.Alarm();
  LogWrite(0, "Загрузка модулей завершена");
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе...");
  result = ListShow(ToolBarShown, ResultShown, EditShown);
  // With mrNone neither the size of the pack is checked nor the end of work logged. Here the limit
  // only warns: 200 cards pass in silence, 201 bring the message, and the window's result stays
  // the same.
  if (result != mrNone) {
    const int32_t cards = IntOfStr(PersonView->TotalGet(1));
    if (cards > 200) {
      MsgOK("Внимание!",
            CR + "Документов в пачке: " + StrOfInt(cards) + CR +
                "Пачка должна быть разделена на несколько!" + CR + "(По 200 документов в каждой)" +
                CR,
            "Да");
      LogWrite(0, "- в пачке больше 200 документов");
    }
    LogWrite(0, "Работа с пачкой завершена");
  }
  LogWrite(0, "Выгрузка модулей...");
  // Undoes the setup in reverse, the address module first. Each module is retreated and its log
  // disabled before either is unloaded, as these calls need the module still loaded.
  addr.Retreat();
  addr.LogDisable();
  periods.Retreat();
  periods.LogDisable();
  addr.Unload();
  periods.Unload();
  LogWrite(0, "Выгрузка модулей завершена");
  return result;
}

// Nothing is read unless the base check succeeds. The load and the selection sit between
// UpdateBegin and UpdateEnd, and the row is looked up only after loading, because EntryFind
// searches the entries the list holds.
bool TFormSpis::ListPrepare() {
  if (!Use.BaseControl(true, true, true))
    return false;
  LogWrite(1, "Подготовка БД \"" + Use.FileName() + "\" к работе выполнена");
  LogWrite(1, "Стартовое чтение картотеки...");
  PersonView->UpdateBegin();
  PersonView->ListLoad(false, true, true, true);
  PersonView->RowSelect(PersonView->ItemCode.EntryFind(Kind, Code));
  PersonView->UpdateEnd();
  LogWrite(1, "Стартовое чтение картотеки завершено");
  LogWrite(0, "Работа с пачкой...");
  return true;
}

// Gate for both file formats and the printed document: at more than 200 cards it tells the user
// and returns false, and the caller leaves before it disables anything.
bool TFormSpis::PackCheck() {
  const int32_t cards = IntOfStr(PersonView->TotalGet(1));
  if (cards <= 200)
    return true;
  MsgOK("Внимание!",
        CR + "Документов в пачке: " + StrOfInt(cards) + CR +
            "Пачка должна быть разделена на несколько!" + CR + "(По 200 документов в каждой)" + CR +
            CR + "Для этого нужно завершить рабюоту с пачкой" + CR + "и нажать кнопку" +
            " \"Разделить по 200\"." + CR,
        "Да");
  LogWrite(0, "В пачке больше 200 документов");
  return false;
}

// Sets captions and availability for the selected kind. While the window is disabled for an import
// or output, all of these buttons go off; adding needs only an enabled window, while editing,
// deleting, unlocking and choosing also need a selected card.
void TFormSpis::ButtonsRefresh(int32_t Kind_, bool FromList) {
  TLxListWindow::ButtonsRefresh(Kind_, FromList);
  const bool enabled = isEnabled(), chosen = enabled && Kind_ != KindNone;
  // With nothing selected the word forms are asked for kind 0, so the captions still name what
  // they act on.
  const int32_t kind = Kind_ == KindNone ? 0 : Kind_;
  const std::string form3 = Use.WordFormGetCall(kind, 3);
  const bool add = enabled && PersonView->AddAllowed(0);
  CommandSet(CmdAdd, add, "Добавить " + form3, false, FromList);
  CommandSet(CmdEdit, chosen && PersonView->EditAllowed(Kind_), "Исправить " + form3, true,
             FromList);
  CommandSet(CmdDel, chosen && PersonView->DeleteAllowed(Kind_), "Удалить " + form3, true,
             FromList);
  CommandSet(CmdUnlock, chosen && PersonView->UnlockAllowed(Kind_),
             "Разрешить доступ к " + Use.WordFormGetCall(kind, 2), true, FromList);
  CommandSet(CmdOK, chosen && PersonView->ChooseAllowed(Kind_), "Выбрать " + form3, true, FromList);
  BitBtnImport->setEnabled(enabled);
  BitBtnFile->setEnabled(enabled);
  BitBtnXml->setEnabled(enabled);
  BButtonRTF->setEnabled(enabled);
}

void TFormSpis::OKRun() { PersonView->CardChoose(); }

// The period, year and limits go to the picker's list as well as into the descriptor. They have to
// be set before the picker is shown, because the count of periods and the marks depend on them.
std::unique_ptr<TFormPeop> ImportPickerMake(const TSzv4Doc &Doc, const TSpisUse &Use,
                                            const std::string &Folder) {
  auto peop = std::make_unique<TFormPeop>(PeopSzv4Descriptor(Use), Doc.G(), Folder);
  peop->List->PeriodStart = Doc.PeriodBegin;
  peop->List->PeriodEnd = Doc.PeriodEnd;
  peop->List->Year = Doc.ReportYear();
  peop->List->PeriodCountMax = Use.PeriodCountMax;
  peop->List->SpecialWanted = Use.SpecialWanted;
  return peop;
}

void TFormSpis::BitBtnImportClick() {
  PersonView->SearchClose();
  PersonView->TimerDisable();
  setEnabled(false);
  // The picker keeps a reference to its folder.
  const std::string ordel = Doc.OrdelData();
  // Declared after ordel, so it is destroyed first. It also has to live through the import,
  // because the cards are read through it by code.
  const std::unique_ptr<TFormPeop> picker = ImportPickerMake(Doc, Use, ordel);
  TFormPeop &peop = *picker;
  if (peop.CardsImportShow() == mrOK) {
    PersonView->UpdateBegin();
    const std::string pomvar = Doc.PomvarData();
    // The year is joined straight to the folder, so the folder's text must end with a separator:
    // "X/" and "2006" give "X/2006/DedUzav.LXB". Without a folder the path is left empty. The
    // returned count is not needed, as the list is reloaded even after a stopped import to show
    // the cards that were added.
    PersonsImportRun(
        {*PersonView, *Job, Pack, pomvar.empty() ? "" : pomvar + Doc.ReportYear() + "/DedUzav.LXB",
         LabelProgress},
        peop.ImportCodes,
        [&peop](const std::string &Code, TLxBInfo &Card) { return peop.CardGet(Code, Card); });
    PersonView->ListLoad(false, false, false, false);
    PersonView->LineSelect(0);
    PersonView->UpdateEnd();
  }
  setEnabled(true);
  // The commands follow the window's state again.
  PersonView->SelectionUpdate();
  PersonView->TimerEnable();
  PersonView->ChangesCheck();
}

} // namespace persrecords4_06a

namespace persrecords4_06a {

// Common path of both file buttons; they differ in the window and in the separator of the date
// text. The search is closed, the timer stopped and this window disabled first, so that the list,
// its totals and the line numbers stay as they are while the file window reads by line. The
// callbacks use this object and are needed only while the modal window runs.
void TFormSpis::PackFileRun(TSpisFileWindow &Window, const std::string &DateText) {
  if (!PackCheck())
    return;
  PersonView->SearchClose();
  PersonView->TimerDisable();
  setEnabled(false);
  TSpisFileInput &in = Window.Input;
  in.Requisites = RequisitesOf(Doc.Rekv);
  in.PeriodBegin = Doc.PeriodBegin;
  in.PeriodEnd = Doc.PeriodEnd;
  in.DocumentFolder = Doc.G().PathJob;
  in.InsuranceTotal = PersonView->TotalGet(6);
  in.SavingsTotal = PersonView->TotalGet(7);
  in.LineCount = [this] { return LineCount(); };
  in.LineRead = [this](int32_t Line, TLxBInfo &Card) { return LineRead(Line, Card); };
  Window.DateYMD = Doc.Values[dvDate];
  Window.DateText = DateText;
  Window.IsSzv41 = Pack.Form == "СЗВ-4-1";
  Window.PackType = Pack.InfoType;
  Window.CategoryCode = Pack.Category;
  Window.PackNumber = Pack.Number;
  Window.ModalShow();
  setEnabled(true);
  PersonView->TimerEnable();
  PersonView->ChangesCheck();
}

int32_t TFormSpis::LineCount() const { return int32_t(PersonView->ListBox->Lines.Count()); }

// Turns a list line into its row, the row into kind and code, and reads the card by them, so cards
// come in the order shown. The || stops at a missing entry, so the read is not tried with kind -1.
// Both failures give Unreadable.
TCardRead TFormSpis::LineRead(int32_t Line, TLxBInfo &Card) {
  int32_t kind = -1;
  std::string code;
  if (!PersonView->ItemCode.EntryGet(PersonView->RowOfLine(Line), kind, code) ||
      !Use.CardGetCall(kind, code, Card))
    return TCardRead::Unreadable;
  return TCardRead::Card;
}

// Gathers the requisites, pack data and totals first, then writes the document with the list kept
// still as in PackFileRun.
void TFormSpis::BButtonRTFClick() {
  if (!PackCheck())
    return;
  PersonView->SearchClose();
  PersonView->TimerDisable();
  setEnabled(false);
  const pfrrecords::TFormRekv &r = Doc.Rekv;
  TPackPrintInput in;
  in.Requisites = RequisitesOf(r);
  in.BossJob = r.Text("EditBossJob");
  in.BookJob = r.Text("EditBookJob");
  in.Boss = {r.Text("EditBossName0"), r.Text("EditBossName1"), r.Text("EditBossName2")};
  in.Book = {r.Text("EditBookName0"), r.Text("EditBookName1"), r.Text("EditBookName2")};
  in.PeriodBegin = Doc.PeriodBegin;
  in.PeriodEnd = Doc.PeriodEnd;
  in.PackNumber = Pack.Number;
  in.CategoryCode = Pack.Category;
  in.InfoKind = Pack.InfoType;
  in.IsSzv41 = Pack.Form == "СЗВ-4-1";
  in.InsuranceTotal = PersonView->TotalGet(6);
  in.SavingsTotal = PersonView->TotalGet(7);
  in.DateYMD = Doc.Values[dvDate];
  in.LineCount = [this] { return LineCount(); };
  in.LineRead = [this](int32_t Line, TLxBInfo &Card) { return LineRead(Line, Card); };
  // Takes the names from cells 2, 3 and 4 into places 0, 1 and 2, without reading the card. It
  // maps the line to a row as LineRead does, so both speak of the same person.
  in.LineNames = [this](int32_t Line) {
    std::array<std::string, 3> names;
    const int row = PersonView->RowOfLine(Line);
    for (int col = 2; col <= 4; ++col)
      PersonView->CellGet(col, row, "", names[size_t(col - 2)]);
    return names;
  };
  in.Progress = [this](const std::string &Text) {
    LabelProgress->setText(CpToQt(Text));
    // Lets the label repaint during the long write. Events are handled here, which is one reason
    // the window is disabled beforehand: a click cannot start a second output.
    QCoreApplication::processEvents();
  };
  // The writer refers to the local input, so it must finish before this method returns.
  RtfPrintRun(
      {pfrrecords::PackPrintFileName(Doc.G().PathJob, Pack.Number, "SZV4.rtf"), Doc.G().Print},
      [&in](TRtfPage &Page) { PackRtfWrite(Page, in); });
  setEnabled(true);
  PersonView->TimerEnable();
  PersonView->ChangesCheck();
}

// The disk file takes the date with slashes, the XML file below with dots; DateYMD is passed
// unformatted to both.
void TFormSpis::BitBtnFileClick() {
  TSpisDisk window;
  PackFileRun(window, YMDToDateTextSep(Doc.Values[dvDate], "/", ""));
}

void TFormSpis::BitBtnXmlClick() {
  TSpisXml window;
  PackFileRun(window, YMDToDateTextSep(Doc.Values[dvDate], ".", ""));
}

} // namespace persrecords4_06a
