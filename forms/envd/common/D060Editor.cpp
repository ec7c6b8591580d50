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
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace envd {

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
  LoadingBegin();
  ExecuteValuesPut();
  LoadingEnd();
  showMaximized();
  return EditRun(TaxSender().Firm);
}

void TD060Editor::Section1Add() {
  if (Section1RowAdd(this, FSmall, *R1, MasterR1->ColLi->RowSelected()))
    ModifiedSet();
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
  if (Section1Split(Pages, TextTrimmedOf(Total), TextTrimmedOf(Payable), lines) ==
      TSplit::NoDivisor) {
    MsgOKTextLast("Внимание", "Продолжить", "\rРаздел 3 НЕ заполнен!\r");
    return;
  }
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
  BitBtnFile = DeclBarMake(BottomBar, std::move(File));
  BitBtnPeriod = LxButtonMake(this, "BitBtnPeriod", "След. &период", "Установить следующий период");
  BottomBar->insertWidget(BottomBar->indexOf(BitBtnFile) + 1, BitBtnPeriod);
  connect(BitBtnPeriod, &QPushButton::clicked, this, [this] { BitBtnPeriodClick(); });
  SaveBind(
      Use, Values, [this](TLxBase &Record) { Save(Record); }, TaxSender());
}

void TD060Editor::FirstActivateSet(std::function<void()> Extra) {
  OnFirstActivate = [this, Extra = std::move(Extra)] {
    PageControl1->setCurrentIndex(0);
    TaxSender().Fields.Edit("EditFNSK")->setFocus();
    if (Extra)
      Extra();
  };
}

} // namespace envd
