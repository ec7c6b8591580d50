#include "forms/envd/common/D060Editor.h"

#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/PageList.h"
#include "forms/envd/common/Small.h"
#include "forms/fns/common/TaxSender.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace envd {

const std::vector<const char *> D060Periods = {
    "21 - 1 квартал",
    "22 - 2 квартал",
    "23 - 3 квартал",
    "24 - 4 квартал",
    "51 - 1 квартал при реорганизации (ликвидации) организации",
    "54 - 2 квартал при реорганизации (ликвидации) организации",
    "55 - 3 квартал при реорганизации (ликвидации) организации",
    "56 - 4 квартал при реорганизации (ликвидации) организации"};
const std::vector<const char *> D060Places = {
    "120 - По месту жительства индивидуального предпринимателя",
    "214 - По месту нахождения российской организации, не являющейся крупнейшим "
    "налогоплательщиком",
    "215 - По месту нахождения правопреемника, не являющегося крупнейшим налогоплательщиком",
    "245 - По месту осуществления деятельности иностранной организации через постоянное "
    "представительство",
    "310 - По месту осуществления деятельности российской организации",
    "320 - По месту осуществления деятельности индивидуального предпринимателя",
    "331 - По месту осуществления деятельности иностранной организации через отделение "
    "иностранной организации"};
const std::vector<const char *> D060Periods13 = [] {
  std::vector<const char *> periods = D060Periods;
  periods.insert(periods.begin() + 4,
                 "50 - Последний налоговый период при реорганизации (ликвидации) организации");
  return periods;
}();
const std::vector<const char *> D060Places13 = [] {
  std::vector<const char *> places = D060Places;
  places.insert(places.end(),
                {"332 - По месту осуществления деятельности иностранной организации через иную "
                 "организацию",
                 "333 - По месту осуществления деятельности иностранной организации через "
                 "физическое лицо"});
  return places;
}();

TD060Editor::TD060Editor(kit::THost &HostOf, const TD060Edition &EditionOf, TD060Use &UseOf,
                         TDocValues &ValuesOf, const TSmallEdition &Small)
    : Host(HostOf), Edition(EditionOf), FileGuid(StampGuid()), Use(UseOf), Values(ValuesOf),
      FSmall(Small) {}

TD060Editor::~TD060Editor() = default;

std::string TD060Editor::Year() const { return TextTrimmedOf(TaxSender().Fields.Edit("EditYear")); }

std::string TD060Editor::Period() const { return TaxSender().Code("ComboBoxPeriod"); }

std::string TD060Editor::K1Of(const std::string &Year) const {
  return Host.GlobalsAs<THeadVarDecl>().K1OfYear(Year);
}

void TD060Editor::ExecuteValuesPut() {
  fns::TTaxSender &s = TaxSender();
  TextSet(s.Fields.Edit("EditYear"), Values[dvYear]);
  s.CodeSet("ComboBoxPeriod", Values[dvPeriod]);
  if (PeriodFirstByDefault && s.Fields.Combo("ComboBoxPeriod")->currentIndex() < 0)
    s.Fields.Combo("ComboBoxPeriod")->setCurrentIndex(0);
  TextSet(s.Fields.Edit("EditDate"), YMDToDateText(Values[dvDate], ""));
  TextSet(s.Fields.Edit("EditNum"), Values[dvStatus]);
}

bool TD060Editor::EditCycle() {
  LoadingBegin();
  TaxSender().FirmDataShow(true);
  ExecuteValuesPut();
  bool isNew = false;
  const bool read = fns::TaxDeclRead(Use, isNew);
  LoadingEnd();
  if (!read)
    return false;
  NewDocument = isNew;
  if (Use.MainRecord->ItemFind(D060RecalcKey)) {
    OwnYear = StrTrim(Use.MainRecord->FieldGet("Д_Г", ""));
    OwnPeriod = StrTrim(Use.MainRecord->FieldGet("Д_П", ""));
  }
  if (YearIntoRecord)
    Use.MainRecord->FieldSet("Д_Г", Values[dvYear]);
  Load(*Use.MainRecord);
  OwnYear.clear();
  OwnPeriod.clear();
  // The card's values win over the stored ones as the program's own fill: the description's
  // memo keeps what the load left, it shows a list's text only as the user enters that list.
  LoadingBegin();
  fns::TTaxSender &sender = TaxSender();
  const QString memo = sender.MemoForm->toPlainText();
  ExecuteValuesPut();
  sender.MemoForm->setPlainText(memo);
  LoadingEnd();
  // Asked for before the modal run: shown earlier, the window would not be the modal one.
  setWindowState(windowState() | Qt::WindowMaximized);
  return EditRun(TaxSender().Firm);
}

void TD060Editor::Section1Add() {
  if (Section1RowAdd(this, FSmall, *R1, MasterR1->ColLi->RowSelected()))
    ModifiedSet();
}

void TD060Editor::Section1ListMake(QWidget *Panel, TRowGroup Group,
                                   std::function<void(TLxMaster *, TLxColLi *)> Fill) {
  MasterR1 = std::make_unique<TLxMaster>(Panel);
  R1 = std::make_unique<TRowStore>(std::move(Group), MasterR1.get());
  MasterR1->OnFill = ListFillWaiting(std::move(Fill));
  MasterR1->OnAdd = [this](TLxMaster *) { Section1Add(); };
  MasterR1->OnEdit = [this](TLxMaster *) { Section1Edit(); };
  MasterR1->OnDelete = [this](TLxMaster *) { Section1Delete(); };
  MasterR1->Fill();
  ListButtonsFollow(*MasterR1);
}

void TD060Editor::Section1Edit() {
  if (Section1RowEdit(this, FSmall, *R1, MasterR1->ColLi->RowSelected()))
    ModifiedSet();
}

void TD060Editor::Section1Delete() {
  if (Section1RowDelete(*R1, MasterR1->ColLi->RowSelected()))
    ModifiedSet();
}

void TD060Editor::Section1Spread(const std::vector<TPageTax> &Pages, QLineEdit *Total,
                                 QLineEdit *Payable) {
  std::vector<TSection1Line> lines = Section1Lines(*R1);
  const TSplit split = Section1Split(Pages, TextTrimmedOf(Total), TextTrimmedOf(Payable), lines);
  // The notice stands for every empty line 010, also when no page has a tax to spread.
  if (split != TSplit::Done)
    MsgOKTextLast("Внимание", "Продолжить", "\rРаздел 3 НЕ заполнен!\r");
  if (split == TSplit::NoDivisor)
    return;
  // New lines mark the declaration: Cancel would otherwise drop them without its question.
  if (Section1Put(*R1, lines))
    ModifiedSet();
}

void TD060Editor::PageListBind(TPageList &List) {
  List.YearOf = [this] { return OwnYear.empty() ? Year() : OwnYear; };
  List.PeriodOf = [this] { return OwnPeriod.empty() ? Period() : OwnPeriod; };
  List.K1Of = [this](const std::string &Y) { return K1Of(Y); };
  List.OnChanged = [this] { ModifiedSet(); };
  List.OnAddress = [this](TAddressParts &Parts) {
    auto *dll = static_cast<TDllAddrDir08a *>(Host.Module("AddrDir08a.dll"));
    return dll && dll->Execute("Адрес в России", "Адрес в России", Host.Globals().FileInit, Parts);
  };
  ListButtonsFollow(*List.Master);
}

void TD060Editor::DeclBarBind(std::function<void()> File) {
  // The tabs scroll only down: their lists keep to the window's width, each item whole when
  // dropped down, so no field or weekday stands past the window's right edge.
  if (PagesScroll)
    fns::TaxCombosNarrow(*PageControl1);
  // Every list of the tabs stands out yellow while it is enabled; one with an enabling rule
  // changes its colour with it.
  for (QComboBox *c : PageControl1->findChildren<QComboBox *>())
    if (c->isEnabled())
      LxFieldEnable(c, true);
  BitBtnFile = DeclBarMake(BottomBar, std::move(File));
  BitBtnPeriod = LxButtonMake(this, "BitBtnPeriod", "След. &период", "Установить следующий период");
  BottomBar->insertWidget(BottomBar->indexOf(BitBtnFile) + 1, BitBtnPeriod);
  // Tab crosses the bar from left to right, as it stands.
  setTabOrder(BitBtnFile, BitBtnPeriod);
  connect(BitBtnPeriod, &QPushButton::clicked, this, [this] { BitBtnPeriodClick(); });
  SaveBind(
      Use, Values, [this](TLxBase &Record) { Save(Record); }, TaxSender());
}

void TD060Editor::FirstActivateSet(std::function<void()> Extra) {
  OnFirstActivate = [this, Extra = std::move(Extra)] {
    // The sender tab shown and the tabs focused, as every activation does in the form.
    PageControl1->setCurrentIndex(0);
    PageControl1->setFocus();
    if (Extra)
      Extra();
  };
}

void TD060Editor::RecalculatedIfMarked(TLxBase &Record) {
  if (!Record.ItemFind(D060RecalcKey))
    return;
  RecalculateAll();
  Record.FieldLimit(D060RecalcKey, 0);
}

} // namespace envd
