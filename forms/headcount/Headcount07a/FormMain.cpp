/*
 * Runs the window in which one headcount document is filled in, checked, printed, written to a
 * file and saved. RunReport loads the settings card into the three lists through the Ini hooks,
 * completes the sender rows from the organisations catalogue and then shows the window modally.
 * From then on the lists hold the working values, and printing and the file form read them once
 * CheckReport has let them pass. The OK button saves the card and only then hands the organisation
 * and the date back through Values. Modified and CancelOn, driven by the lists' edit hooks, govern
 * how the window may be left.
 */
#include "forms/headcount/Headcount07a/FormMain.h"

#include "forms/common/Host.h"
#include "forms/common/ReportClose.h"
#include "forms/common/RtfPage.h"
#include "forms/common/Stamps.h"
#include "forms/headcount/Headcount07a/FormMainFile.h"
#include "forms/headcount/Headcount07a/SredRtf.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>

namespace headcount07a {

namespace {

const char *const CardCode = "Основные";
// Before this day the file identifier had no intermediate office.
const char *const NewShapeFrom = "20081001";

// How a row takes the catalogue's answer.
enum class TTake {
  // An empty answer is stored as well, so a full refresh clears rows left from the previous
  // organisation.
  Always,
  IfAnswer,    // only an answer that is not empty
  ZeroIfEmpty, // "0" for an empty answer
  CodePlusOne, // the catalogue's 0 and 1 are the list's 1 and 2
};
using TCardGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
struct TCardRow {
  int Row;
  TCardGetter Getter;
  TTake Take = TTake::Always;
};
// clang-format off
const TCardRow SenderOfCard[] = {
    {fOfficeCode, &TDllOrgs08a::FindFNSCodeOfCard, TTake::IfAnswer},
    {fOfficeName, &TDllOrgs08a::FindFNSNameOfCard, TTake::IfAnswer},
    {fINN, &TDllOrgs08a::FindINNOfCard},
    {fSenderSurname, &TDllOrgs08a::FindSenderNameOfCard},
    {fSenderName, &TDllOrgs08a::FindSenderName1OfCard},
    {fSenderPatronymic, &TDllOrgs08a::FindSenderName2OfCard},
    {fSenderJob, &TDllOrgs08a::FindSenderJobOfCard},
    {fSenderTel, &TDllOrgs08a::FindSenderTelOfCard},
    {fAgentFirm, &TDllOrgs08a::FindAgentFirmOfCard},
    {fAgentSurname, &TDllOrgs08a::FindAgentNameOfCard},
    {fAgentName, &TDllOrgs08a::FindAgentName1OfCard},
    {fAgentPatronymic, &TDllOrgs08a::FindAgentName2OfCard},
    {fAgentDoc, &TDllOrgs08a::FindAgentDocOfCard},
    {fAgentInName, &TDllOrgs08a::FindAgentINNforFileOfCard, TTake::ZeroIfEmpty},
    {fAgentINN, &TDllOrgs08a::FindAgentINNOfCard},
    {fAgentKPP, &TDllOrgs08a::FindAgentKPPOfCard},
    {fAgentType, &TDllOrgs08a::FindAgentTypeOfCard, TTake::CodePlusOne},
};
// Taken when the catalogue gives type 0; PersonOfCard is taken for type 1. The sender rows are
// common to both.
const TCardRow OrganisationOfCard[] = {
    {fOrgName, &TDllOrgs08a::FindUNameOfCard},
    {fKPP, &TDllOrgs08a::FindKPPOfCard},
    {fHeadSurname, &TDllOrgs08a::FindBossNameOfCard},
    {fHeadName, &TDllOrgs08a::FindBossName1OfCard},
    {fHeadPatronymic, &TDllOrgs08a::FindBossName2OfCard},
};
const TCardRow PersonOfCard[] = {
    {fSurname, &TDllOrgs08a::FindFNameOfCard},
    {fName, &TDllOrgs08a::FindFName1OfCard},
    {fPatronymic, &TDllOrgs08a::FindFName2OfCard},
};
// clang-format on

} // namespace

std::unique_ptr<TLxBUse> RecordMake() {
  return kit::SettingsRecordMake(CardCode, {{"Ф_*", "Информация об отправителе"},
                                            {"Д_*", "Описание документа"},
                                            {"П1_*", "Показатели"}});
}

// The cast is unchecked: Record must really be a TLxIni, as the settings record made for this
// edition is expected to be.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : Host(Host), Ini(Ini), Values(Values),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(CpToQt("Декларация: " + Values[dvName]));
  setMinimumHeight(440);
  setWindowState(Qt::WindowMaximized);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  // Gives back the layout and the panel without joining them, so that the first page can put the
  // organisation bar above its panel.
  const auto page = [this](const char *Name, const char *Caption, const char *Panel) {
    auto *sheet = new QWidget(PageControl1);
    sheet->setObjectName(QString::fromLatin1(Name));
    auto *lay = new QVBoxLayout(sheet);
    PageControl1->addTab(sheet, CpToQt(Caption));
    auto *panel = new QWidget(sheet);
    panel->setObjectName(QString::fromLatin1(Panel));
    return std::pair{lay, panel};
  };
  auto [firmLay, firmPanel] = page("TabSheetFirm", "Отпра&витель", "PanelFirm");
  const kit::TOrgBar firm = kit::OrgBarMake(this, firmLay, "Организаци&я");
  EditFirm = firm.Edit;
  firmLay->addWidget(firmPanel, 1);
  PanelFirm = firmPanel;
  auto [formLay, formPanel] = page("TabSheetForm", "Описание &формы", "PanelForm");
  formLay->addWidget(formPanel, 1);
  PanelForm = formPanel;
  auto [partLay, partPanel] = page("TabSheetPart1", "Раздел &1", "PanelPart1");
  partLay->addWidget(partPanel, 1);
  PanelPart1 = partPanel;

  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  BitBtnPrint =
      LxButtonAdd(this, bottom, "BitBtnPrint", "Доку&мент", "Просмотр и печать документа");
  BitBtnFile = LxButtonAdd(this, bottom, "BitBtnFile", "Ф&айл",
                           "Формирование и запись файла на магнитный носитель");
  CheckBoxOld = new QCheckBox(CpToQt("Старый формат"), this);
  CheckBoxOld->setObjectName(QStringLiteral("CheckBoxOld"));
  CheckBoxOld->hide();
  CheckBoxOld->setEnabled(false);
  bottom->addWidget(CheckBoxOld);
  bottom->addStretch(1);
  BitBtnOK =
      LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить", "Закрыть и сохранить все изменения");
  BitBtnCancel =
      LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить", "Закрыть с отменой всех изменений");

  // The lists need the three panels, and the hooks and signal handlers below need the lists, so
  // this stands between them.
  Lists = std::make_unique<TLists>(PanelFirm, PanelForm, PanelPart1);
  Lists->Year = Values[dvYear];
  // A change is noted when an edit begins, not when it ends, so an editor left without a new value
  // still counts as one.
  Lists->OnEditBegin = [this] {
    CancelOn = false;
    Modified = true;
  };
  Lists->OnEditEnd = [this] { CancelOn = true; };
  // Defaults take the same path as a stored card: an empty base is loaded, so no separate set of
  // initial values is kept here.
  Ini.OnDefaultsSet = [this](TLxIni &) {
    TLxBase empty;
    Lists->LoadFields(&empty);
  };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { Lists->LoadFields(&Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { Lists->SaveFields(&Card); };

  // Connected after the pages are added: the first addTab already changes the current page, and
  // the handler would then reach for Lists before it exists.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  connect(firm.Choose, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(firm.Clear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });
  connect(BitBtnPrint, &QPushButton::clicked, this, [this] { BitBtnPrintClick(); });
  connect(BitBtnFile, &QPushButton::clicked, this, [this] { BitBtnFileClick(); });
  connect(CheckBoxOld, &QCheckBox::clicked, this, [this] { CheckBoxOldClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });
}

// Ini belongs to the caller and outlives the window, so hooks holding this must not stay in it.
// The lists go here, while the members their own hooks write to are still alive.
TFormMain::~TFormMain() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
  Lists.reset();
}

void TFormMain::ValuesLog(const std::string &Head) {
  kit::DocValuesLog(Head, Firm.Ref(), Firm.Code(), Values);
}

bool TFormMain::RunReport() {
  ValuesLog("Отчет...");
  // A card that was not there yet gets everything from the organisation's card; one that is
  // there but cannot be read is told, never opened as a new document.
  bool read = false;
  if (!CardLoadKnown(Ini, read))
    return false;
  // With a card that was read, only the empty sender rows are asked from the catalogue, so what
  // the user saved earlier is kept.
  FirmRefresh(!read);
  // Hold and Release enclose the modal loop; a return added between them would have to release
  // too.
  Firm.Hold();
  // The document's own date replaces the one loaded from the card, and ending the edit by hand
  // lets the list react as it does to typed input.
  Lists->S->CellSet(3, sDate, YMDToDateText(Values[dvDate], ""));
  Lists->S->ValueEditEnd(3, sDate);
  // Eight-digit stamps compare as text in date order: "20080930" is before "20081001" and ticks
  // the box. setChecked does not emit clicked, hence the direct call of the handler.
  CheckBoxOld->setChecked(StampToday() < NewShapeFrom);
  CheckBoxOldClick();
  const bool saved = UiModalShow(this) == mrOK;
  Firm.Release();
  ValuesLog("Отчет закрыт");
  return saved;
}

// Stops at the first check that fails and puts the user on its row. The date and the INN may be
// left as they are on the user's word, a missing headcount may not. For the year 2014 the expected
// date is "01.01.2015".
bool TFormMain::CheckReport() {
  const std::string expected = "01.01." + StrOfInt(IntOfStr(Values[dvYear]) + 1);
  const std::string given = Lists->I->Value(iDate);
  if (given != expected &&
      MsgOKCancelTextLast("Внимание", "Вернуться", "Оставить так",
                          "\rЕсли отчетный год \"" + Values[dvYear] +
                              "\", то документ\rдолжен быть составлен на дату: \"" + expected +
                              "\",\rа указана дата: \"" + given + "\".\r") == mrOK) {
    RowShow(2, iDate);
    return false;
  }
  if (Lists->I->Value(iHeadcount).empty()) {
    MsgCancelTextLast("Внимание", "Вернуться", "\rНе указана \"Среднесписочная численность\"!\r");
    RowShow(2, iHeadcount);
    return false;
  }
  // The INN goes into the file and its name: wrong check digits are told.
  const std::string inn = Lists->F->Value(fINN);
  // An empty type counts as an organisation, whose INN is checked by the 10-digit rule; a type
  // such as "2" takes the 12-digit one.
  const std::string type = Lists->F->Value(fType);
  const bool entrepreneur = !type.empty() && type != "1";
  if ((entrepreneur ? INN12Check(inn) : INN10Check(inn)) != 0 &&
      MsgOKCancelTextLast("Внимание", "Вернуться", "Оставить так", "\r\"ИНН\" указан неверно!\r") ==
          mrOK) {
    RowShow(0, fINN);
    return false;
  }
  return true;
}

// Fills the sender list in two passes: the common rows first, then those of an organisation or a
// person by the card's type. Without Full a row that has text is skipped before the catalogue is
// asked.
void TFormMain::FirmRefresh(bool Full) {
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  TDllOrgs08a *orgs = Host.Orgs08a();
  const std::string code = Firm.Code();
  TEFColLi_Main_F &f = *Lists->F;
  const auto take = [&](const TCardRow &c) {
    if (!Full && !f.Value(c.Row).empty())
      return;
    std::string answer;
    // Without a catalogue the answer stays empty and still goes through the row's rule: IfAnswer
    // keeps the old value, while a full refresh blanks the Always rows.
    if (orgs)
      (orgs->*c.Getter)(code, answer);
    switch (c.Take) {
    case TTake::IfAnswer:
      if (answer.empty())
        return;
      break;
    case TTake::ZeroIfEmpty:
      if (answer.empty())
        answer = "0";
      break;
    case TTake::CodePlusOne:
      answer = StrOfInt(IntOfStr(answer) + 1);
      break;
    case TTake::Always:
      break;
    }
    f.RowSet(c.Row, answer);
  };
  for (const TCardRow &c : SenderOfCard)
    take(c);
  // A failed answer is no type at all: the refresh ends.
  std::string type = "-1";
  if (orgs)
    orgs->FindTypeOfCard(Firm.Ref(), type);
  const int kind = IntOfStr(type);
  // Without a catalogue the type stays "-1" and ends here as well; the common rows are already
  // set, the name rows and fType keep their values.
  if (kind != 0 && kind != 1)
    return;
  for (const TCardRow &c : kind == 0 ? std::span<const TCardRow>(OrganisationOfCard)
                                     : std::span<const TCardRow>(PersonOfCard))
    take(c);
  // Catalogue type 0 is stored as "1" and type 1 as "2", the values by which CheckReport picks the
  // INN rule.
  if (Full || f.Value(fType).empty())
    f.RowSet(fType, kind == 0 ? "1" : "2");
}

// Old is set first, because ending the edit of the document identifier makes the list work with
// the new setting.
void TFormMain::CheckBoxOldClick() {
  Lists->Old = CheckBoxOld->isChecked();
  Lists->S->ValueEditEnd(3, sDocId);
  Lists->S->SelectionUpdate();
}

// The order has to match that in which the constructor adds the tabs; an index other than 0 or 1
// gives the indicators.
TEFColLi_Main &TFormMain::ListOf(int Page) {
  if (Page == 0)
    return *Lists->F;
  if (Page == 1)
    return *Lists->S;
  return *Lists->I;
}

void TFormMain::PageControl1Change() {
  TEFColLi_Main &list = ListOf(PageControl1->currentIndex());
  list.LineSelectInRange(0);
  list.SelectionChangeCall();
}

// Changing the page runs PageControl1Change, which makes a selection of its own, so the wanted row
// is selected last.
void TFormMain::RowShow(int Page, int Row) {
  PageControl1->setCurrentIndex(Page);
  TEFColLi_Main &list = ListOf(Page);
  list.ListBox->setFocus();
  list.RowSelect(Row);
}

void TFormMain::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  if (Activated)
    return;
  // Once, when the window first shows: what the load and the refresh set is no change.
  Activated = true;
  for (int p = 0; p < 3; ++p)
    ListOf(p).SelectionChangeCall();
  PageControl1->setCurrentIndex(0);
  // Called directly, since setCurrentIndex emits nothing when page 0 is already current.
  PageControl1Change();
  PageControl1->setFocus();
  // Has to come last, so that nothing set off by the steps above leaves the window marked as
  // changed.
  Modified = false;
}

// When the user chooses to go back to unsaved changes, the base is not called and the window stays
// open. A result of mrOK skips the question.
void TFormMain::done(int Result) {
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

void TFormMain::reject() {
  // While a value is edited, Esc belongs to its editor.
  if (CancelOn)
    BitBtnCancel->click();
}

void TFormMain::resizeEvent(QResizeEvent *Event) {
  TLxFormMain::resizeEvent(Event);
  // The two right-hand buttons share the bar's width, at most 110 each.
  const int a = std::max(0, std::min((width() - 24) / 2, 110));
  // A width of 200 gives 88 each, 244 or more gives 110, and a very narrow window gives 0 instead
  // of a negative width.
  for (QPushButton *b : {BitBtnOK, BitBtnCancel})
    b->setFixedWidth(a);
}

void TFormMain::BitBtnOKClick() {
  BitBtnOK->setEnabled(false);
  // Enables the button again on each way out: a failed check, a failed write or a normal close.
  struct TBack {
    QPushButton *Button;
    ~TBack() { Button->setEnabled(true); }
  } back{BitBtnOK};
  if (!CheckReport())
    return;
  // The card is written while the window is open: a failed write keeps it with the values
  // (house decision 8).
  if (!Ini.CardSaveCall())
    return;
  // Reached only after the card is written, so the caller's values do not get ahead of the stored
  // document.
  Modified = false;
  Values[dvFirm] = Firm.Ref();
  Values[dvDate] = DateTextToYMD(Lists->S->Value(sDate), "");
  done(mrOK);
}

void TFormMain::BitBtnPrintClick() {
  BitBtnPrint->setEnabled(false);
  if (CheckReport())
    RtfPrintRun({Host.Globals().FilePrint, Host.Globals().Print},
                [this](TRtfPage &Page) { SredRtf(Page, Lists->Values()); });
  BitBtnPrint->setEnabled(true);
}

void TFormMain::BitBtnFileClick() {
  BitBtnFile->setEnabled(false);
  if (CheckReport()) {
    // The form holds references to the lists and the globals; it is modal and local, so both
    // outlast it.
    TFormMainFile file(this, *Lists, Host.Globals());
    file.ModalShow();
  }
  BitBtnFile->setEnabled(true);
}

void TFormMain::BitBtnFirmClick() {
  // The choice itself tells how much to reload: Full overwrites the sender rows, Partial fills
  // only the empty ones, None leaves the list alone.
  switch (Firm.ChooseRefresh(Host.OrgsChooser())) {
  case kit::TOrgRefresh::None:
    break;
  case kit::TOrgRefresh::Full:
    FirmRefresh(true);
    break;
  case kit::TOrgRefresh::Partial:
    FirmRefresh(false);
    break;
  }
}

void TFormMain::BitBtnFirmClearClick() {
  // A cleared organisation does not wipe the sender rows: the partial refresh empties the name
  // field and leaves rows with text as they are.
  if (Firm.Clear())
    FirmRefresh(false);
}

} // namespace headcount07a
