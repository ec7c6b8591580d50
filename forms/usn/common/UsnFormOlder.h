#pragma once
// The declaration windows of the 2005 to 2007 simplified tax forms on the older editor: the
// sender, the form description and the sections as field lists; in 2007 the budget code
// questions before "Сохранить" and "Ф&айл" and the next period.
#include "forms/fns/common/SenderList0708.h"
#include "forms/usn/common/UsnFlatFile.h"
#include "forms/usn/common/UsnLists07.h"
#include "forms/usn/common/UsnPrintOlder.h"

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QPushButton;
class TLxBUse;

namespace kit {
class THost;
}

namespace usn {

// The sender list of an edition, made on its panel.
using TSenderMake = std::unique_ptr<fns::TEFColLi_OlderSender> (*)(QWidget *Panel,
                                                                   fns::TD060Form &Owner);
// The getter table of an edition's sender over the window's description and Section 1.
using TFirmRowsMake = std::vector<fns::TFirmRow> (*)(kit::TEFColLi_Rows &Description,
                                                     kit::TEFColLi_Rows &Section1);

// The 2005 sender; the 2006 one with the taxpayer's telephone; the 2007 one of the 2007
// imputed-tax declaration, its KPP of digits only.
std::unique_ptr<fns::TEFColLi_OlderSender> SenderOf2005(QWidget *Panel, fns::TD060Form &Owner);
std::unique_ptr<fns::TEFColLi_OlderSender> SenderOf2006(QWidget *Panel, fns::TD060Form &Owner);
std::unique_ptr<fns::TEFColLi_OlderSender> SenderOf2007(QWidget *Panel, fns::TD060Form &Owner);
// From the card: the payer's numbers, names and kind and the document number (2005, 2006);
// in 2007 also the offices, the sender's and the representative's persons, the head, OKVED and
// OKATO.
std::vector<fns::TFirmRow> FirmRowsOf2005(kit::TEFColLi_Rows &Description,
                                          kit::TEFColLi_Rows &Section1);
std::vector<fns::TFirmRow> FirmRowsOf2007(kit::TEFColLi_Rows &Description,
                                          kit::TEFColLi_Rows &Section1);

// What the windows of the three years share: the sender tab with the organisation, the
// document values in and out of the description, the file and document identifiers.
class TFormOlderUsn : public fns::TOlderDeclEdit {
public:
  TFormOlderUsn(kit::THost &Host, TD060Use &Use, TDocValues &Values, TSenderMake SenderMake,
                const fns::TOlderDeclRules &Rules);
  ~TFormOlderUsn() override;

  std::unique_ptr<fns::TEFColLi_OlderSender> ListF;
  // The file identifier from the payer's numbers and the clock.
  void IdTick();

protected:
  // The bar of these forms: "Доку&мент" (BitBtnPrint), "Ф&айл" and Extra's buttons in the
  // rules' order, "Сохранить" and "Отменить".
  void BarBuild(const std::function<void(QBoxLayout &Bar)> &Extra = {});
  // The description the document values and identifiers go into, and the getter table; set
  // once the window's lists exist.
  void DescriptionSet(kit::TEFColLi_Rows &Description, std::vector<fns::TFirmRow> FirmRows);

private:
  kit::TEFColLi_Rows *FDescription = nullptr;
};

// What the 2006 and 2007 windows differ in.
struct TFormD060Of2007Edition {
  const TOlderListsEdition &Lists;
  const TSection1Edition &Section1;
  TSenderMake Sender;
  TFirmRowsMake FirmRows;
  // The card chosen again asks to refresh; "След. период" after "Ф&айл".
  fns::TOlderDeclRules Rules;
  // The budget code questions (2007); without them every check passes (2006).
  bool KbkChecked;
  // "След. период" on the bar (2007).
  bool NextPeriod;
  // The window shrinks to 480 wide (2006), not only to 600 (2007).
  bool Narrow;
  // The flat file "Ф&айл" writes and the print of "Доку&мент".
  const TOlderFlatEdition *File;
  const TOlderPrintEdition *Print;
};

class TFormD060Of2007 : public TFormOlderUsn {
public:
  TFormD060Of2007(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                  const TFormD060Of2007Edition &Edition);
  ~TFormD060Of2007() override;

  const TFormD060Of2007Edition &Edition;
  std::unique_ptr<TEFColLi_D060_1> List1;
  std::unique_ptr<TEFColLi_D060_2> List2;
  std::unique_ptr<TEFColLi_D060_0> List0;
  QPushButton *BitBtnPeriod = nullptr;

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  bool CheckDeclaration();
  // The lists' values the flat file writes.
  TOlderFileValues FileValues() const;
  // The declaration printed from the lists' values.
  bool DocumentPrint();
  // The next period asked and set; line 120 takes 130 - 140.
  void PeriodNext();
};

// The window over the host's opened record.
bool D060Of2007Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TFormD060Of2007Edition &Edition);

} // namespace usn
