#pragma once
// The field lists of the 2009 and 2010 declarations (the form description, the sender, a
// Section 2 sheet, Section 1, a tax-calculation sheet and Section 3) with their reactions,
// and the edition table that tells the two years apart.
#include "forms/common/OrgChoice.h"
#include "forms/fns/common/OlderDeclEdit.h"
#include "framework/output/HeadVar.h"

#include <string>
#include <utility>
#include <vector>

class TLxBInfo;

namespace envd {

class TFormD060Of2010;

// One kind of activity of Section 2: its base yield a month per unit and what is counted.
struct TD060Activity {
  int BaseYield;
  const char *Name;
  const char *Indicator;
};
// The 2010 table, codes "01".."22"; the 2009 form knows the first 21.
extern const std::vector<TD060Activity> Activities2010;

// How whole roubles are rounded: the fraction plus 0.50000000001 cut (halves away from zero),
// or halves to the even neighbour.
enum class TD060Round { HalfUp, HalfEven };
long double D060Round(TD060Round Round, long double X);

using TD060Choices = std::vector<std::pair<const char *, const char *>>;

// What the 2009 and 2010 editors differ in.
struct TD060Of2010Edition {
  const char *Program; // "ТОЛМ: ImputedDecl10a (2012.03.30)"
  const char *Format;  // "5.02"
  int Activities;
  // K1 of a year (line 080's default and the next period's), and what an emptied line 080
  // gets back.
  THeadVarDecl::TK1Table K1;
  const char *K1Empty;
  // Lines 100 and 110 of a sheet, and the half of the tax in Section 3 (HalfUp: truncated).
  TD060Round Round;
  TD060Choices Kbk;
  const char *Section3Row2;
  // The check: the first year, the last one (0: none) and the budget code rule (the code of
  // years before KbkFrom, and from it on; an empty KbkNew: KbkOld whatever the year); the
  // sheets' K1 by year.
  int YearFrom;
  int YearTo;
  const char *KbkOld;
  const char *KbkNew;
  int KbkFrom;
  bool SheetsK1Checked;
  // The next period goes on into the next year (10a) or stays within it (09a).
  bool PeriodIntoNextYear;
  // The sender is filled whole for a record file this Execute made (09a), else for a
  // declaration never saved (no "Д_Д").
  bool NewByFile;
  bool FirmRefreshAsked;
  kit::TOrgCounter Counter;
  // The file's tax base of a sheet without indicators is "0" (10a), else the sheet's own.
  bool BaseZeroUncounted;
  // The window is maximised when it shows.
  bool Maximised;
  // "Сохранить" and "Отменить" share the bar's right end, each half of it less 24 and at most
  // 110 wide (09a); else they stand in the bar as laid out.
  bool ButtonsHalved;
  std::string K1Of(int Year) const;
};

// A list of the 2009/2010 editors.
class TD060List : public fns::TEFColLi_D060 {
public:
  TD060List(QWidget *Panel, fns::TD060Form &Owner, const TD060Of2010Edition &Edition);
  const TD060Of2010Edition &Edition;
  // Rows and entries cleared, then the table's rows from Record.
  void RowsLoad(const kit::TListRows &Rows, TLxBInfo &Record);
  int IntOf(int Row) const;
};

// The form description.
enum TDescRow {
  d0Program,
  d0FileId,
  d0Format,
  d0Knd,
  d0Date,
  d0Period,
  d0Year,
  d0Correction,
  d0Place
};
class TEFColLi_D060_0 : public TD060List {
public:
  TEFColLi_D060_0(QWidget *Panel, TFormD060Of2010 &Form);
  TFormD060Of2010 &Form;
  kit::TListRows Rows() const;
  void RowsLoad(TLxBInfo &Record) { TD060List::RowsLoad(Rows(), Record); }
  void RowsSave(TLxBInfo &Record) const { Save(Rows(), Record); }
  void ValueEditEnd(int Col, int Row) override;
  // "NO_ENVD_" + recipient + "_" + office + "_" + payer + "_" + date + "_" + GUID.
  std::string FileIdMake() const;
};

// The sender.
enum TSenderRow {
  sType,
  sOffice,
  sOfficeTo,
  sOrgName,
  sSurname,
  sName,
  sPatronymic,
  sINN,
  sKPP,
  sOKVED,
  sTel,
  sSigner,
  sSignerSurname,
  sSignerName,
  sSignerPatronymic,
  sAgentDoc,
  sAgentFirm
};
extern const kit::TListRows SenderRows10;
class TEFColLi_D060_F : public TD060List {
public:
  TEFColLi_D060_F(QWidget *Panel, TFormD060Of2010 &Form);
  TFormD060Of2010 &Form;
  void RowsLoad(TLxBInfo &Record) { TD060List::RowsLoad(SenderRows10, Record); }
  void RowsSave(TLxBInfo &Record) const { Save(SenderRows10, Record); }
  void ValueEditEnd(int Col, int Row) override;
};

// A Section 2 sheet.
enum TSheetRow {
  s2Activity = 0,
  s2Okato = 12,
  s2Base = 13,
  s2Month1 = 14,
  s2Value1 = 15,
  s2Month2 = 16,
  s2Value2 = 17,
  s2Month3 = 18,
  s2Value3 = 19,
  s2K1 = 20,
  s2K2 = 21,
  s2TaxBase = 22,
  s2Tax = 23
};
// The key of a sheet's line: "П2_" + sheet + "_" + suffix.
std::string D060SheetKey(int Sheet, const std::string &Suffix);
// The rows 0 to 21 that every sheet of the 2007-2010 forms begins with: the activity of
// Activities, the address (the country's kind CountryKind), OKATO, base yield, the three months'
// indicators, K1 (default K1) and K2, under the sheet's keys by line suffix (Keys, one a row).
// The rows point into Keys and K1, which must outlive them.
kit::TListRows D060SheetHeadRows(const std::vector<TD060Activity> &Activities, size_t Count,
                                 const std::vector<std::string> &Keys, int CountryKind,
                                 const std::string &K1);
// The month names, January first, and the codes "01" to "24".
extern const char *const MonthNames[12];
const std::vector<std::string> &TwoDigitCodes();
// The keys of a sheet by its rows' suffixes (none: a row not stored).
std::vector<std::string> D060SheetKeys(int Sheet, const std::vector<const char *> &Suffixes);
// The first month of the quarter of a month, and of a period code.
int QuarterFirstMonth(int Month);
int PeriodFirstMonth(int Period);
class TEFColLi_D060_2 : public TD060List {
public:
  TEFColLi_D060_2(QWidget *Panel, fns::TD060Form &Owner, const TD060Of2010Edition &Edition,
                  std::string Year);
  // The year whose K1 is line 080's default: the register card's, for every sheet.
  const std::string Year;
  // The rows from the sheet's keys, then recalculated from the activity code.
  void RowsLoad(TLxBInfo &Record, int Sheet);
  void RowsSave(TLxBInfo &Record, int Sheet) const;
  void QuarterMonthsSet(int First);
  void ValueEditEnd(int Col, int Row) override;
};

// Section 1 (the budget code), a tax-calculation sheet and Section 3.
class TEFColLi_D060_1 : public TD060List {
public:
  using TD060List::TD060List;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};
class TEFColLi_D060_T1 : public TD060List {
public:
  using TD060List::TD060List;
  void RowsLoad(TLxBInfo &Record, int Sheet);
  void RowsSave(TLxBInfo &Record, int Sheet) const;
  void ValueEditEnd(int Col, int Row) override;
};
class TEFColLi_D060_3 : public TD060List {
public:
  TEFColLi_D060_3(QWidget *Panel, TFormD060Of2010 &Form);
  TFormD060Of2010 &Form;
  kit::TListRows Rows() const;
  void RowsLoad(TLxBInfo &Record) { TD060List::RowsLoad(Rows(), Record); }
  void RowsSave(TLxBInfo &Record) const { Save(Rows(), Record); }
  void ValueEditEnd(int Col, int Row) override;
};

// An OKATO code filled on the right with "0" to 11 characters or cut to 11.
std::string D060Okato(const std::string &Okato);

} // namespace envd
