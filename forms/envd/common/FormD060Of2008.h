#pragma once
// The declaration window of the 2006-2008 forms: the sender, the form description, Sections 1
// and 3 as field lists, the Section 2 sheets and the tax-calculation sheets (a Section 1 and a
// Section 3.1 part each) as lists of sheets; the tax sheets follow Section 2 on every change.
#include "forms/envd/common/D060FlatFile.h"
#include "forms/envd/common/D060Lists0708.h"
#include "forms/envd/common/D060Rtf.h"
#include "forms/envd/common/D060Sheet0708.h"
#include "forms/envd/common/D060SheetsEdit.h"
#include "forms/fns/common/SenderList0708.h"

#include <memory>
#include <string>

class QPushButton;
class TLxBUse;

namespace kit {
class THost;
}

namespace envd {

class TFormD060Of2008;

// Section 1's budget codes of the 2006 and 2007 forms: the tax until 2005 and from 2006.
TD060Choices D060Kbk0607();

// A year's sender list, the card's getters that fill it and the rows the flat file reads.
struct TD060SenderEdition {
  std::unique_ptr<fns::TEFColLi_OlderSender> (*Make)(QWidget *Panel, fns::TD060Form &Owner,
                                                     int KppKind);
  void (*FirmSet)(TFormD060Of2008 &Form);
  int Rows;
};
// The 2007 and 2008 sender: 29 rows, representative included.
extern const TD060SenderEdition D060Sender0708;

// What the 2006, 2007 and 2008 editors differ in.
struct TD060Of2008Edition {
  const TD060Sheet0708Edition &Sheet2;
  const fns::TDesc0708Edition &Description;
  int SenderKppKind;
  // Section 1's budget codes (the lists shared with the later forms read them here).
  TD060Of2010Edition Lists;
  // The check asks for the budget code (2008); without it every check passes (2007).
  bool KbkChecked;
  // "Доку&мент" and "Ф&айл" disable their button and the window while they run (2008); else
  // they leave them.
  bool ButtonsHeld;
  bool FirmRefreshAsked;
  TD060File0708Edition File;
  TD060RtfEdition Print;
  const TD060SenderEdition &SenderList;
  // The conversion mark neither read nor removed: no recalculation on loading (2006).
  bool MarkIgnored;
  fns::TFlatContent (*FileContent)(const TD060File0708Edition &Edition,
                                   const TD060Of2008Values &Values);
};

class TFormD060Of2008 : public TD060SheetsEdit {
public:
  TFormD060Of2008(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                  const TD060Of2008Edition &Edition);
  ~TFormD060Of2008() override;

  const TD060Of2008Edition &Edition;
  std::unique_ptr<fns::TEFColLi_OlderSender> ListF;
  std::unique_ptr<fns::TEFColLi_Desc0708> List0;
  std::unique_ptr<TEFColLi_D060_1> List1;
  std::unique_ptr<TEFColLi_D060_3Of2008> List3;

  TEFColLi_D060_2Of2008 &Sheet2(int Sheet);
  TEFColLi_D060_T1Of2008 &SheetT1(int Sheet);
  TEFColLi_D060_T3 &SheetT3(int Sheet);

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  // Line 010 of Section 3 and every tax sheet from the Section 2 sheets.
  void TaxSheetsRebuild();
  // The number of indicators: 20 a Section 2 sheet, 6 a tax sheet, and 6.
  void IndicatorCountUpdate();
  // The file identifier from the payer's numbers and the clock.
  void IdTick();
  bool CheckDeclaration();
  // The values the flat file writes, as the lists hold them.
  TD060Of2008Values FileValues();
  // "Расчет К2" of a Section 2 sheet: the calculator over the sheet's quarter; accepted, line
  // 090 and the calculator's values of the sheet follow.
  void K2Calculate(TFormD060Sheet &Window);
  // "Доку&мент": the declaration as the lists hold it printed into the document folder's
  // print file and shown; false when it was not shown.
  bool DocumentPrint();
  // "Ф&айл": the flat file's window, handed the receiving office's name.
  void FileRun();
};

// The document's period, status, number and date into a 2004-2008 form description and back.
void D060DescValuesIn(kit::TEFColLi_Rows &Desc, const TDocValues &Values);
void D060DescValuesOut(const kit::TEFColLi_Rows &Desc, TDocValues &Values);

// The window of the 2006-2008 forms over the host's opened record.
bool D060Of2008Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TD060Of2008Edition &Edition);

} // namespace envd
