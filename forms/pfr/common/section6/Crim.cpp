/*
 * Puts one section-6 pack on screen as a list of person cards and runs the commands that change,
 * check, print and export it. ExecuteShow loads the pack's modules, shows the list modally and
 * returns whether the card file was read; ListPrepare does that reading and sets Loaded. The
 * handlers do their work inside CommandRun, reach the pack through View->Use and report by
 * LabelProgress, message boxes and the log. The XML file and the section 6 print must first pass
 * PackCheck, while the statement is written without it. Output takes its cards through RowsShown,
 * so it follows the order on screen. ButtonsRefresh decides from the pack's type and period which
 * commands are offered.
 */
#include "forms/pfr/common/section6/Crim.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/section6/CardPasses.h"
#include "forms/pfr/common/section6/CrimImport.h"
#include "forms/pfr/common/section6/CrimKorr.h"
#include "forms/pfr/common/section6/CrimRtf.h"
#include "forms/pfr/common/section6/CrimXml.h"
#include "forms/pfr/common/section6/PersonLists.h"
#include "forms/pfr/common/section6/Register.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxSameValues.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <set>

namespace pfr {

namespace {

// Line break of the message texts: a lone carriage return, the same one the literal texts below
// write as \r.
const std::string CR = "\r";

// The spaces are added even around empty parts, so a person without a patronymic gets a trailing
// space; good for messages and the log, not for comparing names.
std::string Names(TCrimView &V, int Row) {
  return V.Cell(CrimColFam, Row) + " " + V.Cell(CrimColIm, Row) + " " + V.Cell(CrimColOt, Row);
}

// "Продолжить" or "Остановить" for a finding of the pack check; true to go on.
bool GoOn(const std::string &Finding) {
  // Only mrOK continues; any other result of the box counts as a stop.
  return MsgOKCancelTextLast("Внимание!", "Продолжить", "Остановить",
                             Finding + CR + CR +
                                 "Для продолжения проверки нажмите \"Продолжить\"," + CR +
                                 "Для прекращения - \"Остановить\"." + CR) == mrOK;
}

} // namespace

// The edition is kept by reference and used again in the destructor, so it has to outlive the
// window.
TFormCrim::TFormCrim(pfr::TSection6Edition &Edition, QWidget *Owner)
    : TLegacyListWindow(Owner), Edition(Edition) {
  // Paired with ServicePeriodsRetreat in the destructor; a change to one needs the other.
  Edition.ServicePeriodsAlarm();
  setObjectName(QStringLiteral("FormCrim"));
  // A default that a caller may replace after construction. With an empty function BitBtnXmlClick
  // still runs the pack check but writes nothing.
  OnXmlWrite = CrimXmlWrite;
  setMinimumSize(600, 460);
  resize(780, 540);
  MainMenu->setObjectName(QStringLiteral("MainMenu1"));
  PopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
  // Button is a reference to the window's own pointer, so the loop below fills the member fields
  // while it walks the table. Top is the vertical position in pixels, and an empty Hint leaves the
  // button without one.
  const struct {
    QPushButton *&Button;
    const char *Name, *Caption, *Hint;
    int Top;
  } edits[] = {
      {BitBtnNext, "BitBtnNext", "След. период", "Установить следующий период", 132},
      {BitBtnPredZap, "BitBtnPredZap", "Пред. суммы", "Обнулить суммы предыдущих периодов", 160},
      {BitBtnStagZap, "BitBtnStagZap", "Стереть стаж", "Стереть записи о стаже", 188},
      {BitBtnImport, "BitBtnImport", "Импорт", "", 216},
      {BitBtnZap, "BitBtnZap", "Очистить", "Удалить нулевые записи без стажа", 244},
      {BitBtnRenum, "BitBtnRenum", "Нумерация", "Перенумерация карточек во всем списке", 320},
      {BitBtnPrnVed, "BitBtnPrnVed", "В&едомость", "Ведомость для внутреннего контроля", 360},
  };
  for (const auto &e : edits) {
    e.Button = EditButtonAdd(e.Name, e.Caption, e.Top);
    if (*e.Hint)
      HintSet(e.Button, e.Hint);
  }
  // The panel's groups: the card commands, the passes, the renumbering, the statement.
  EditBevelAdd("Bevel1", 122);
  // The three positions lie in gaps of the button table and move with it: 122 is above the first
  // button at 132, 271 is between BitBtnZap at 244 and the label at 276, and 352 is between
  // BitBtnRenum at 320 and BitBtnPrnVed at 360.
  EditBevelAdd("Bevel2", 271);
  EditBevelAdd("Bevel3", 352);
  LabelRenum = new QLabel(CpToQt("Нач. номер:"), PanelEdit);
  LabelRenum->setObjectName(QStringLiteral("LabelRenum"));
  LabelRenum->move(4, 276);
  // Starts at 1; BitBtnRenumClick reads the text when the renumbering is asked for, so nothing has
  // to follow the typing.
  EditRenum = new QLineEdit(QStringLiteral("1"), PanelEdit);
  EditRenum->setObjectName(QStringLiteral("EditRenum"));
  EditRenum->setGeometry(4, 292, 120, 22);
  HintSet(EditRenum, "Начальный номер карточек при перенумерации");

  BButtonRTF = LxButtonMake(PanelResult, "BButtonRTF", "Пе&чать",
                            "Формирование, просмотр и печать документа");
  BitBtnXml = LxButtonMake(PanelResult, "BitBtnXml", "XML-фа&йл",
                           "Формирование и запись файла на магнитный носитель (формат 7.0)");
  LabelProgress = new QLabel(PanelResult);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  // Indexes 0 to 2 put these three ahead of what the layout already holds. The label's stretch of
  // 1 takes the spare width and so pushes the closing buttons to the right edge.
  ResultLayout->insertWidget(0, BButtonRTF);
  ResultLayout->insertWidget(1, BitBtnXml);
  ResultLayout->insertWidget(2, LabelProgress, 1);
  // "Выход" 8 pixels from the panel's right edge, "Да" 4 pixels left of it.
  ResultLayout->setContentsMargins(4, 4, 8, 4);
  ResultLayout->setSpacing(4);
  // The start number is typed before its button is pressed.
  setTabOrder(BitBtnZap, EditRenum);
  setTabOrder(EditRenum, BitBtnRenum);
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { BitBtnXmlClick(); });
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });

  // View does not exist yet at this point. The lambdas capture the window and read View only when
  // a button is pressed, so they must not be changed to capture the pointer itself.
  CardCommandsMake(
      " карточку", "Да", [this] { View->CardAdd(); }, [this] { View->CardEdit(); },
      [this] { View->CardDelete(); }, [this] { View->CardUnlock(); }, true, true,
      Edition.Table.FileSeparator);
  HintSet(BitBtnOK, "Выбрать карточку");
  HintSet(BitBtnCancel, "Завершить работу с пачкой");
  // The pack window's card buttons carry no access keys, unlike the registers' ones.
  for (const auto &[button, caption] :
       {std::pair{BitBtnAdd, "Добавить"}, std::pair{BitBtnEdit, "Исправить"},
        std::pair{BitBtnDel, "Удалить"}, std::pair{BitBtnUnlock, "Разблокировать"}})
    button->setText(CpToQt(caption));
  QMenu *serv = MainMenu->addMenu(CpToQt("Сервис"));
  MenuServToRan = serv->addAction(CpToQt("Скопировать \"текущие\" начисления в \"предыдущие\""));
  MenuServToRan->setObjectName(QStringLiteral("MenuServToRan"));
  const QString toRanHint = CpToQt("Скопировать \"текущие\" начисления в \"предыдущие\" (только "
                                   "для \"корректирующих\" или \"отменяющих\" сведений)");
  MenuServToRan->setToolTip(toRanHint);
  MenuServToRan->setStatusTip(toRanHint);
  // In an edition without these menus both pointers stay null, which ButtonsRefresh relies on.
  if (Edition.Table.PersonMenus) {
    MenuServSave = serv->addAction(CpToQt("Выгрузить ФИО, СНИЛС в текстовый файл для СЗВ-М"));
    MenuServSave->setObjectName(QStringLiteral("MenuServSave"));
    MenuServFindFIOKrkt =
        serv->addAction(CpToQt("Найти отсутствующие ФИО в Корректирующих пачках (с 2014 года)"));
    MenuServFindFIOKrkt->setObjectName(QStringLiteral("MenuServFindFIOKrkt"));
    connect(MenuServSave, &QAction::triggered, this, [this] { MenuServSaveClick(); });
    connect(MenuServFindFIOKrkt, &QAction::triggered, this, [this] { MenuServFindFIOKrktClick(); });
  }
  connect(BitBtnNext, &QPushButton::clicked, this,
          [this] { CardPassClick(TCardPass::NextPeriod); });
  connect(BitBtnStagZap, &QPushButton::clicked, this,
          [this] { CardPassClick(TCardPass::StagErase); });
  connect(BitBtnPredZap, &QPushButton::clicked, this,
          [this] { CardPassClick(TCardPass::PreviousZero); });
  connect(MenuServToRan, &QAction::triggered, this,
          [this] { CardPassClick(TCardPass::ToPrevious); });
  connect(BitBtnZap, &QPushButton::clicked, this, [this] { BitBtnZapClick(); });
  connect(BitBtnRenum, &QPushButton::clicked, this, [this] { BitBtnRenumClick(); });
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
  connect(BitBtnPrnVed, &QPushButton::clicked, this, [this] { BitBtnPrnVedClick(); });

  HintSet(PanelMain, "Список карточек");
  // The view is created late, after the buttons and menus; the handlers connected above can use it
  // because they run only on a user's action.
  View = new TCrimView(PanelMain, Edition);
  View->Images.Clear();
  PicturesFill(*View, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon,
                       QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning});
  ListViewSet(View, CrimColFam, "Быстрый поиск", "Поиск по фамилии",
              "Фамилия, которую требуется найти");

  CloseTimerStart();
}

// The view is deleted before the edition is told to retreat. ListView is cleared because the base
// class destructor runs after this body and would otherwise still hold a pointer to the deleted
// view.
TFormCrim::~TFormCrim() {
  delete View;
  ListView = nullptr;
  Edition.ServicePeriodsRetreat();
}

void TFormCrim::CaptionSet(const std::string &Caption) { setWindowTitle(CpToQt(Caption)); }

// Opens the pack for work on its cards instead of for picking one; the mode has to be off before
// the list is shown.
bool TFormCrim::ExecuteEdit(bool ToolBarShown, bool Result, bool Edit) {
  View->ChooseMode = false;
  return ExecuteShow(ToolBarShown, Result, Edit);
}

// The result is Loaded, not the button that closed the window: a user who leaves by cancelling
// still gets true if the cards were read.
bool TFormCrim::ExecuteShow(bool ToolBarShown, bool Result, bool Edit) {
  // The pack's type is known now: a corrective or cancelling pack has two columns more.
  View->UpdateBegin();
  // The columns are rebuilt on each showing, so the search column and its captions are set again
  // after them.
  View->ColumnsDefine();
  View->SearchColumnSet(CrimColFam);
  View->SearchCaptionsSet("Быстрый поиск", "Поиск по фамилии", "Фамилия, которую требуется найти");
  View->SearchEnable();
  View->UpdateEnd();
  // Reset here because the window can be shown more than once; without it, a failed module load or
  // list would leave the answer of the previous showing.
  Loaded = false;
  if (!FModules.Load(Edition, View->Use->QuarterStart, Edition.Table.AddressRequired))
    return false;
  // The modules are let go also when a step below throws (a storage error while the list
  // loads), or they would stay loaded with nobody to release them.
  struct TModulesRelease {
    // Declared after the successful Load, so a failed load is not followed by Unload. Its
    // destructor runs on the normal return as well as on an exception.
    pfrlegacy::TPackModules &Modules;
    ~TModulesRelease() { Modules.Unload(); }
  } release{FModules};
  LogWrite(1, "Подготовка БД \"" + View->Use->FileName() + "\" к работе...");
  // With mrNone neither the card limit nor the closing log line below is handled; the caller
  // learns the outcome from Loaded.
  const int result = ListShow(ToolBarShown, Result, Edit);
  if (result != mrNone) {
    // The count comes from the list's total as text. The comparison is strict: with a limit of
    // 200, a pack of 200 cards passes and one of 201 is reported. Here it is only a notice, while
    // PackCheck refuses such a pack.
    const int32_t cards = IntOfStr(Total(pfr::CrimTotalCount));
    if (cards > pfrlegacy::PackCardsMax) {
      MsgOKTextLast("Внимание!", "Да", pfrlegacy::PackLimitText(cards));
      LogWrite(0, "- документов в пачке больше, чем " + StrOfInt(pfrlegacy::PackCardsMax));
    }
    LogWrite(0, "Работа с пачкой \"" + View->Use->PackNumber + "\" завершена");
  }
  return Loaded;
}

// Keeps the outcome in Loaded as well as returning it, since ExecuteShow reads it after the window
// has closed.
bool TFormCrim::ListPrepare() {
  Loaded = PackListLoad(*View->Use, View->Use->PackNumber);
  return Loaded;
}

// In refresh mode the window only asks to be closed. It is not closed here, because that would
// happen in the middle of its own show event.
void TFormCrim::showEvent(QShowEvent *event) {
  TLegacyListWindow::showEvent(event);
  if (RefreshMode)
    CloseRequested = true;
}

// Runs three checks in order: shared insurance numbers, cards without sums or category, and the
// card limit. Going on after a finding only lets the user see the rest, as a single finding
// already makes the result false. The limit is tested only when the first two found nothing.
bool TFormCrim::PackCheck() {
  TCrimView &v = *View;
  const int rows = v.ItemCode.Count();
  int32_t findings = 0;
  // Rows sharing a number are looked up by it: the findings come in the order of a walk over
  // every pair of rows, without that walk.
  std::vector<std::string> numbers;
  numbers.reserve(size_t(rows));
  for (int i = 0; i < rows; ++i)
    numbers.push_back(v.Cell(CrimColSnils, i));
  // Each pair is a finding of its own: if rows 0, 2 and 5 share a number, the pairs (0, 2), (0, 5)
  // and (2, 5) bring three questions. A stop in the callback ends the walk and makes walked false.
  const bool walked = SameValuePairsWalk(numbers, [&](size_t I, size_t J) {
    const int i = int(I), j = int(J);
    const std::string &snils = numbers[I];
    const std::string ni = v.Cell(CrimColN, i), nj = v.Cell(CrimColN, j);
    LogWrite(0, " Дублирование СНИЛС \"" + snils + "\" (" + ni + ") " + Names(v, i) + " = (" + nj +
                    ") " + Names(v, j));
    ++findings;
    return GoOn(CR + "Обнаружено совпадение страховых номеров!" + CR + CR + "\"" + snils + "\" " +
                CR + "(" + ni + ") " + Names(v, i) + CR + "(" + nj + ") " + Names(v, j));
  });
  if (!walked)
    return false;
  // Type 2 is the cancelling pack, for which an empty 6.4 is no finding.
  if (v.Use->InfoType != 2) {
    // The cards of the rows without sums, read in one pass; a card the file lacks has no
    // category.
    std::vector<int> empty;
    // Runs parallel to empty: codes[e] is the card code of row empty[e]. Both are filled together
    // after the same test and must stay the same length.
    std::vector<std::string> codes;
    for (int i = 0; i < rows; ++i) {
      int32_t kind = -1;
      std::string code;
      // Left out are rows that show a non-zero sum, as they have something in 6.4, and rows
      // without a stored code, as their card could not be looked up.
      if (NumStrNonZero(v.Cell(CrimColSum, i)) || !v.ItemCode.EntryGet(i, kind, code))
        continue;
      empty.push_back(i);
      codes.push_back(code);
    }
    // When no row is suspect the card file is not read at all; the decltype gives an empty result
    // of the same type, so the loop below needs no special case.
    const auto cards =
        codes.empty() ? decltype(CardsOfCodes(*v.Use, codes))() : CardsOfCodes(*v.Use, codes);
    for (size_t e = 0; e < empty.size(); ++e) {
      const int i = empty[e];
      const auto card = cards.find(codes[e]);
      // A category is enough to pass, even with zero sums. One made of blanks counts as none
      // because it is trimmed first.
      if (card != cards.end() && !StrTrim(card->second->FieldGet("КАТ", "")).empty())
        continue;
      const std::string snils = v.Cell(CrimColSnils, i), n = v.Cell(CrimColN, i);
      LogWrite(0, " Раздел 6.4 ПУСТ \"" + snils + "\" (" + n + ") " + Names(v, i));
      ++findings;
      if (!GoOn(CR + "Раздел 6.4 ПУСТ!" + CR + CR + "\"" + snils + "\" " + CR + "(" + n + ") " +
                Names(v, i)))
        return false;
    }
  }
  if (findings > 0) {
    // Reached when the user chose to go on after every finding; the command is still broken off.
    MsgOKTextLast("Внимание!", "Да", CR + "Обнаружены ошибки!" + CR + "Действие прервано!" + CR);
    return false;
  }
  const int32_t cards = IntOfStr(Total(pfr::CrimTotalCount));
  if (cards > pfrlegacy::PackCardsMax) {
    MsgOKTextLast("Внимание!", "Да", pfrlegacy::PackLimitText(cards));
    LogWrite(0, "Документов в пачке больше, чем " + StrOfInt(pfrlegacy::PackCardsMax));
    return false;
  }
  return true;
}

namespace {

// A card pass as its command runs it: the log's name (next period and erase: the edition's),
// the confirmation's buttons and text.
struct TCardPassCommand {
  // Not read by CardPassClick, which finds the row by position: the table must keep the order of
  // the TCardPass values, or a pass would ask another one's question.
  TCardPass Pass;
  const char *Log, *Ok, *Text;
};
// clang-format off
const TCardPassCommand CardPassCommands[] = {
    {TCardPass::NextPeriod, nullptr, "Выполнить",
     "\rВыполнить подготовку пачки\rк следующему отчетному периоду?\r\r\"Итоги\" будут "
     "записаны в \"предыдущие\" суммы,\r\"Текущие\" суммы будут обнулены,\rНО записи стажа - "
     "СОХРАНЕНЫ.\r"},
    {TCardPass::StagErase, nullptr, "Стереть",
     "\rСтереть записи о стаже во всех карточках?\r"},
    {TCardPass::PreviousZero, " Команда \"Пред. суммы\"", "Выполнить",
     "\rОбнулить суммы предыдущих периодов во всех карточках?\r"},
    {TCardPass::ToPrevious, nullptr, "Копировать",
     "\rВыполнить копирование \"текущих сумм\"\rв \"предыдущие суммы\"\rдля всего списка?\r"}};
// clang-format on

// The closing box of a pass that left cards open in another user's editor alone.
// Cards another user holds are left alone and named, not passed over silently (house
// decision 7).
void LockedShow(const std::vector<std::string> &Locked) {
  if (Locked.empty())
    return;
  // One name to a line, each ended by CR, so the list closes the message without a further break.
  std::string names;
  for (const std::string &n : Locked)
    names += n + CR;
  MsgOKTextLast("Внимание", "Продолжить",
                CR + "Карточки, открытые для редактирования, не изменены:" + CR + names);
}

} // namespace

// Asks the pass's question, runs it over the cards with progress and then names the locked ones.
// The variables set inside the command are declared outside it because the messages come after
// CommandRun has returned.
void TFormCrim::CardPassClick(TCardPass Pass) {
  const TCardPassCommand &c = CardPassCommands[size_t(Pass)];
  const TPackPassTexts &texts = Edition.Table.PassTexts;
  // The next-period and erase passes take their log name from the edition, the others from the
  // table. ToPrevious has none there, so the framing log lines are skipped and it writes its own.
  const char *const log = Pass == TCardPass::NextPeriod  ? texts.NextLog
                          : Pass == TCardPass::StagErase ? texts.StagLog
                                                         : c.Log;
  if (log)
    LogWrite(0, std::string(log) + "...");
  std::vector<std::string> locked;
  // ran tells a declined question from a failed pass. If the user cancels, both stay false and no
  // result is shown; ran true with ok false means the pass was tried and failed.
  bool ran = false, ok = false;
  CommandRun([&] {
    if (MsgOKCancelTextLast("Внимание", c.Ok, "Отменить", c.Text) != mrOK)
      return;
    if (Pass == TCardPass::ToPrevious)
      LogWrite(1, " Копирование начислений в \"предыдущие\"...");
    LabelProgress->setText(CpToQt("Ожидайте..."));
    ran = true;
    // The pass occupies the interface thread, so events are processed after each step, or the
    // label would not be repainted until the end.
    ok = CardPassRun(*View->Use, Pass, locked, [this](int32_t Done, int32_t Total) {
      LabelProgress->setText(CpToQt(StrOfInt(Done) + " / " + StrOfInt(Total)));
      QCoreApplication::processEvents();
    });
    LabelProgress->clear();
  });
  if (Pass == TCardPass::ToPrevious && ran) {
    LogWrite(0,
             std::string(" Копирование сумм в \"предыдущие\" ") + (ok ? "" : "НЕ ") + "выполнено");
    if (ok)
      MsgOKTextLast("Сообщение", "Продолжить",
                    CR + "Копирование сумм в \"предыдущие\" выполнено." + CR);
    else
      MsgCancelTextLast("Внимание", "Продолжить",
                        CR + "Произошла ошибка. Попробуйте повторить действие." + CR);
  }
  // After a cancelled question the list is empty and nothing is shown.
  LockedShow(locked);
  if (log)
    LogWrite(0, std::string(log) + " завершена");
}

// The opening and closing log lines are written even if the user declines; they frame the command,
// not the deletion.
void TFormCrim::BitBtnZapClick() {
  const TPackPassTexts &texts = Edition.Table.PassTexts;
  LogWrite(0, texts.ZapLog);
  std::vector<std::string> locked;
  CommandRun([&] {
    if (MsgOKCancelTextLast("Внимание", "Очистить", "Отменить", texts.ZapQuestion) != mrOK)
      return;
    LabelProgress->setText(CpToQt("Ожидайте..."));
    // The edition's switch decides how far the clean-up goes. In a card that stays, a row with
    // quarter sums of 0 and earlier sums of 5000 is removed when it is on and kept when it is off.
    CardsClear(
        *View->Use, locked,
        [this](int32_t Done, int32_t Total) {
          LabelProgress->setText(CpToQt(StrOfInt(Done) + " / " + StrOfInt(Total)));
          QCoreApplication::processEvents();
        },
        Edition.Table.QuarterZeroRows);
    LabelProgress->clear();
  });
  LockedShow(locked);
  LogWrite(0, texts.ZapDone);
}

void TFormCrim::BitBtnRenumClick() {
  std::vector<std::string> locked;
  CommandRun([&] {
    // The typed text is turned into a number before the question, so the user confirms the number
    // that will really be used, whatever was typed.
    const int32_t start = pfrlegacy::RenumberStartOf(TextOf(EditRenum));
    const std::string s = StrOfInt(start);
    if (MsgOKCancelTextLast("Внимание", "Выполнить", "Отменить",
                            CR + "Выполнить перенумерацию карточек с номера \"" + s + "\"?" + CR) !=
        mrOK)
      return;
    LogWrite(1, " Перенумерация с N " + s + "...");
    // Taken after the confirmation, from the list as it then stands.
    const std::vector<std::string> codes = View->CodesShown();
    const bool ok = pfrlegacy::PackRenumber(
        *View->Use, codes, start,
        [this](int32_t Done, int32_t Total) {
          LabelProgress->setText(CpToQt(StrOfInt(Done) + " / " + StrOfInt(Total)));
        },
        &locked);
    LogWrite(0, " Перенумерация с N " + s + " " + (ok ? "" : "НЕ ") + "выполнена");
    if (ok)
      MsgOKTextLast("Сообщение", "Продолжить", CR + "Перенумерация выполнена." + CR);
    else
      MsgCancelTextLast("Внимание", "Продолжить",
                        CR + "Произошла ошибка. Попробуйте повторить действие." + CR);
  });
  LabelProgress->clear();
  LockedShow(locked);
}

// The braced values are matched by position, so their order has to follow the type they fill.
void TFormCrim::BitBtnImportClick() {
  CommandRun([this] {
    // The chooser and the picker are windows of their own: the list stays disabled meanwhile.
    pfr::CrimImportCommand(
        {*View, *View->CrimJob, *View->Use, Edition.Globals(), "", LabelProgress, nullptr}, Edition,
        this);
  });
}

void TFormCrim::MenuServSaveClick() {
  const std::string command = " Команда \"Выгрузить ФИО, СНИЛС в текстовый файл для СЗВ-М\"";
  LogWrite(0, command + "...");
  CommandRun([this] {
    // The saved packs' folder beside the log folder.
    const std::string folder = pfrlegacy::PackSaveFolder(Edition);
    // Without a folder the command ends before the dialog, but its closing log line is still
    // written.
    if (folder.empty())
      return;
    TLxSaveDialog save;
    save.Title = "Выгрузка ФИО, СНИЛС в текстовый файл для СЗВ-М...";
    save.Filter = "(*.txt) Текстовый файл|*.txt|(*.*) Все файлы|*.*";
    save.DefaultExt = "*.txt";
    save.InitialDir = folder;
    // The pack number is appended directly, so the folder has to end with its separator.
    save.FileName = folder + pfr::PackNumberTextFormat(View->Use->PackNumber) + "_R6.txt";
    if (!save.Execute(this))
      return;
    // Each entry holds surname, name, patronymic and insurance number, in this order;
    // PersonTextLines gets them by position only.
    std::vector<std::array<std::string, 4>> persons;
    for (int line = 0; line < View->ListBox->Lines.Count(); ++line) {
      // Goes from screen line to row, so the file keeps the order shown; a line with no row behind
      // it gives a negative number and is skipped.
      const int row = View->RowOfLine(line);
      if (row >= 0)
        persons.push_back({View->Cell(CrimColFam, row), View->Cell(CrimColIm, row),
                           View->Cell(CrimColOt, row), View->Cell(CrimColSnils, row)});
    }
    if (!pfrlegacy::DebtsFileWrite(save.FileName, PersonTextLines(persons)))
      MsgOKTextLast("Внимание", "Вернуться", "\rОшибка при сохранении!\rПовторите выгрузку.\r");
  });
  LogWrite(0, command + " завершена");
}

// Collects the person lists of the packs in the correction register and shows those whose
// insurance number this pack does not have.
void TFormCrim::MenuServFindFIOKrktClick() {
  const std::string command =
      " Команда \"Найти отсутствующие ФИО в Корректирующих пачках (с 2014 года)\"";
  LogWrite(0, command + "...");
  pfr::TCrimUse &use = *View->Use;
  // Shared by the early return and the normal end, so the log shows the command finished either
  // way.
  const auto done = [&command] { LogWrite(0, command + " завершена"); };
  // Has to succeed before VFormKrkt is dereferenced below.
  if (!pfr::CorrectionRegistersReady(use, true))
    return done();
  pfr::TRegisterView &krkt = *use.VFormKrkt->View;
  std::vector<std::string> lists;
  for (int line = 0; line < krkt.ListBox->Lines.Count(); ++line) {
    const int row = krkt.RowOfLine(line);
    int32_t kind = -1;
    std::string code, text;
    if (!krkt.ItemCode.EntryGet(row, kind, code))
      continue;
    // A separate object for each pack, living for one turn of the loop, so the pack open in this
    // window keeps its own file name and state.
    pfr::TCrimUse other(Edition.Table.CrimFields);
    other.FileNameSet(Edition.PackFile(StrTrim(krkt.Cell(pfr::RegColPack, row))));
    // The existence test comes first, so no list is asked of a file that is not there. A pack adds
    // to the search only if its list was read and is not empty.
    if (OsFileExists(other.FileName()) && other.PersonListGet(text) && !text.empty())
      lists.push_back(text);
  }
  // Built from the view's rows, not its screen lines, and by insurance number, so a differently
  // spelled name does not make a person missing.
  std::set<std::string> present;
  for (int row = 0; row < View->ItemCode.Count(); ++row)
    present.insert(View->Cell(CrimColSnils, row));
  const std::string missing = MissingNamesOf(lists, present);
  if (!missing.empty())
    InfoTextShow("Сообщение", "Закрыть",
                 "\rНедостающие ФИО, указанные в \"Корректирующих пачках (с 2014 года)\":" +
                     missing);
  else
    MsgOKTextLast("Сообщеиен", "Продолжить",
                  "\rНет недостающих ФИО, указанных\rв корректирующих пачках (с 2014 года)!\r");
  done();
}

// The pack's file over the cards in the order the list shows them.
void CrimXmlWrite(TFormCrim &Window) {
  TCrimView &view = *Window.View;
  // Taken once and used for both the line count and the card reader, so the two agree on number
  // and order.
  const std::vector<int> rows = Window.RowsShown();
  TCrimXml xml(Window.Edition, *view.Use, &Window);
  xml.LineCount = int(rows.size());
  // The cards of the rows read in one pass, not searched for one by one.
  xml.CardRead = pfrlegacy::RowCardsRead(view, *view.Use, rows);
  // The totals are those the list shows, not sums recomputed from the cards written.
  xml.TotalBase = Window.Total(CrimColBase);
  xml.TotalAccrued = Window.Total(CrimColAccrued);
  // Modal, so the locals the dialog was given stay alive until it is closed; everything it needs
  // must be set before this call.
  xml.ModalShow();
}

void TFormCrim::BitBtnXmlClick() {
  LogWrite(0, "Команда \"XML-файл\"...");
  View->SearchClose();
  CommandRun([this] {
    // The check comes first because it may ask questions and refuse; the writer runs only on a
    // pack that passed.
    if (PackCheck() && OnXmlWrite)
      OnXmlWrite(*this);
  });
  // Runs whether or not a file was written.
  View->ChangesCheck();
  LogWrite(0, "Команда \"XML-файл\" завершена");
}

// The position in the result is the screen line and the value is the view's row: a list sorted to
// show rows 2, 0, 1 gives {2, 0, 1}.
std::vector<int> TFormCrim::RowsShown() const {
  std::vector<int> rows;
  for (int line = 0; line < View->ListBox->Lines.Count(); ++line)
    rows.push_back(View->RowOfLine(line));
  return rows;
}

// The ending tells the documents of one pack apart: "_R6.rtf" for section 6 and "Ved.rtf" for the
// statement, both after the pack number in the job folder.
void TFormCrim::PrintRun(const char *Ending, const std::function<void(TRtfPage &)> &Write) {
  RtfPrintRun(
      {.FileName = Edition.PathJob() + pfr::PackNumberTextFormat(View->Use->PackNumber) + Ending,
       .Viewer = Edition.Print(),
       // Only a file written whole is waited for; a failed one has its box alone.
       .BeforeShow =
           [this] {
             LabelProgress->setText(CpToQt("Ожидайте..."));
             QCoreApplication::processEvents();
           }},
      Write);
  // Clears the waiting text set before the viewer opened; does no harm when the document failed
  // and no text was set.
  LabelProgress->clear();
}

// Writes pages only, without the document's head or end, so a caller can place them in a larger
// document; BButtonRTFClick adds both around the call.
void TFormCrim::Section6RtfWrite(TRtfPage &Page, std::vector<int> &Unread) {
  const pfr::TPfrReport &report = Edition.Report();
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // new field goes in at its declared place.
  const TSection6Data data{.List = pfrlegacy::PrintListOf(*View, *View->Use, RowsShown()),
                           .Pack = *View->Use,
                           .RegNumber = report.ReportRegNumber,
                           .ReportYear = report.ReportYear,
                           .ReportPeriod = report.ReportPeriod,
                           .DismissedColumn = View->DismissedColumn(),
                           .CorrectionsSplit = Edition.Table.CorrectionsSplit,
                           .TariffsParAfter = Edition.Table.TariffsParAfter,
                           .TypeRowsApart = Edition.Table.TypeRowsApart,
                           .Texts = Edition.Table.PrintTexts,
                           .Rows = Edition.Table.PrintRows};
  Section6PagesWrite(Page, data, Unread);
}

pfr::TPackStatementData TFormCrim::PackStatementData() {
  const pfr::TPfrReport &report = Edition.Report();
  // The progress callback captures the window, so the returned data must not be used after the
  // window is gone.
  return {.List = pfrlegacy::PrintListOf(*View, *View->Use, RowsShown()),
          .Pack = *View->Use,
          .Year = report.ReportYear,
          .Period = report.ReportPeriod,
          .FirmName = report.ReportFirmName,
          .Progress = [this](int Line, int Lines) {
            // Zero lines is the signal to clear the label: (3, 10) shows "3 / 10", while a total
            // of 0 empties it.
            if (Lines == 0)
              LabelProgress->clear();
            else
              LabelProgress->setText(CpToQt(StrOfInt(Line) + " / " + StrOfInt(Lines)));
            QCoreApplication::processEvents();
          }};
}

void TFormCrim::BButtonRTFClick() {
  LogWrite(0, "Команда \"Печать\"...");
  View->SearchClose();
  CommandRun([this] {
    if (!PackCheck())
      return;
    // Declared outside the writer, which fills it by reference, so the lines are still known once
    // PrintRun has returned.
    std::vector<int> unread;
    PrintRun("_R6.rtf", [&](TRtfPage &Page) {
      // The head must come before the pages and the end after them, since Section6RtfWrite writes
      // neither.
      pfr::RtfHeadWrite(Page);
      Section6RtfWrite(Page, unread);
      pfr::RtfEndWrite(Page);
    });
    // The cards that could not be read are named, not left out silently (house decision 7).
    pfrlegacy::UnreadLinesShow(unread);
  });
  LogWrite(0, "Команда \"Печать\" завершена");
}

void TFormCrim::BitBtnPrnVedClick() {
  View->SearchClose();
  CommandRun([this] {
    std::vector<int> unread;
    PrintRun("Ved.rtf", [this, &unread](TRtfPage &Page) {
      // The edition's statement layout is dereferenced without a test, so an edition that offers
      // this button must have one.
      unread = pfr::PackStatementRtfWrite(Page, PackStatementData(), *Edition.Table.Statement);
    });
    // The persons left out of the sums are named, not passed over (house decision 7).
    pfrlegacy::UnreadLinesShow(unread);
  });
}

void TFormCrim::ButtonsRefresh(int32_t Kind, bool FromList) {
  const bool enabled = isEnabled();
  // The casts give buttons, label and edit field one pointer type, without which the braced list
  // would have no common element type.
  for (QWidget *w : {static_cast<QWidget *>(BitBtnNext), static_cast<QWidget *>(BitBtnStagZap),
                     static_cast<QWidget *>(BitBtnZap), static_cast<QWidget *>(BitBtnPrnVed),
                     static_cast<QWidget *>(BitBtnImport), static_cast<QWidget *>(LabelRenum),
                     static_cast<QWidget *>(EditRenum), static_cast<QWidget *>(BitBtnRenum),
                     static_cast<QWidget *>(BButtonRTF), static_cast<QWidget *>(BitBtnXml)})
    w->setEnabled(enabled);
  const pfr::TCrimUse &use = *View->Use;
  // The period is kept as text: "3" enables zeroing the earlier sums, any other number disables
  // it.
  BitBtnPredZap->setEnabled(enabled && IntOfStr(use.PackPeriod) == 3);
  // Types 1 and 2 are the corrective and cancelling packs, the ones the command's hint limits it
  // to.
  MenuServToRan->setEnabled(enabled && (use.InfoType == 1 || use.InfoType == 2));
  // Both person menus are created together, so testing this pointer covers MenuServSave too.
  if (MenuServFindFIOKrkt) {
    MenuServFindFIOKrkt->setEnabled(enabled && use.InfoType == 0);
    MenuServSave->setEnabled(true);
  }
  CardCommandsRefresh(Kind, FromList, "Выбрать ", 3);
}

} // namespace pfr
