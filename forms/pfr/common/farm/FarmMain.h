#pragma once
// The calculation window of the farm heads' RSV-2 editions: the title page as field rows, the
// organisation line, section 1 as a grid of amount cells with row buttons, the list pages of
// the members and the recalculations, and the buttons Пе&чать, Ф&айл, След. &период, Сохранить
// and Отменить. The document is the one settings card "Основные" of Main.LXB; an edition gives
// its tables and hooks in TFarmEdition, everything else is the same for every edition.
//
// Typing, choices, ticks, the organisation buttons, confirmed list changes, the row buttons
// and the next period mark the document changed; the program's fills do not.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "forms/pfr/common/farm/FarmList.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TDllOrgs08a;
class TLxBInfo;
class TLxIni;

namespace kit {
class THost;
}

namespace pfrfarm {

class TFarmMain;

// What a section 1 row button computes: a row as the sum of rows (a cell showing "X" left
// out), as the difference of two, as a copy of another, from a list's totals, or by the
// rule's own computation.
enum class TFarmRowOp { Sum, Diff, Copy, ListTotals, Compute };
struct TFarmRowRule {
  std::string Row;
  TFarmRowOp Op = TFarmRowOp::Sum;
  std::vector<std::string> From = {};
  // ListTotals: the list page and, per grid column, the list column whose total it takes
  // (0: the cell is left alone); the message when the list has no rows (none: no check).
  size_t List = 0;
  std::vector<int> ListColumns = {};
  std::string EmptyText = {};
  // ListTotals: each cell normalised to two decimals afterwards; else the totals as shown.
  bool TotalsNormalized = false;
  // Compute: the row's own computation.
  std::function<void(TFarmMain &)> Compute = {};
  // The button that takes the focus afterwards.
  std::string Focus = {};
};

// A heading over several columns of a grid: its text, the first column (from 0) and how many
// it spans, and its row among the headings (0 the top one).
struct TFarmGridGroup {
  std::string Text;
  size_t First = 0, Count = 1;
  int Level = 0;
};

struct TFarmGrid {
  std::vector<std::pair<std::string, std::string>> Rows; // code, caption
  std::vector<std::string> Columns;                      // "3" ... "6"
  std::vector<std::string> Headers;                      // per column
  // The section's title over the grid, and its label's name.
  std::string HeadingName = {}, Heading = {};
  // Headings over several columns, above the columns' own.
  std::vector<TFarmGridGroup> Groups = {};
  // The cell's key; its edit is "Edit" + key.
  std::string (*Key)(const std::string &Row, const std::string &Column);
  // Cells that always show "X" and are never stored.
  std::vector<std::string> Fixed = {};
  std::vector<TFarmRowRule> Buttons = {};
  std::vector<std::string> Marked = {}; // rows tinted money green
  // The row buttons' hints, by row.
  std::vector<std::pair<std::string, std::string>> Hints = {};
};

// The heads of a grid as the form lays them out, for the window and the print alike: each
// head's text, its first row and row count among the HeadRows rows of heads, its first column
// (0 the captions, 1 the codes, then the amount columns) and column count.
struct TFarmGridHead {
  std::string Text;
  int Row, Rows, Column, Columns;
};
std::vector<TFarmGridHead> FarmGridHeads(const TFarmGrid &Grid, int &HeadRows);

// A further page of amount cells after the list pages (the 2009 debt of the 2010 form): its
// tab and caption over a grid of its own.
struct TFarmGridPage {
  std::string Page, Caption;
  TFarmGrid Grid;
};

// A list page: tab, caption, panel, heading; the presence tick that shows the panel and its
// key; the columns and the row dialog.
struct TFarmListPage {
  std::string Page, Caption, Panel;
  std::string HeadingName = {}, Heading = {};
  std::string Tick = {}, TickCaption = {}, TickKey = {};
  std::vector<TFarmColumn> Columns = {};
  // The sortable columns stand sorted ascending from the start, in column order, and a header
  // click turns a column's sort off and on again; otherwise nothing is sorted until a header is
  // clicked, which cycles ascending, descending and off.
  bool Sorted;
  std::function<bool(TFarmMain &, TLxBInfo &Row)> Editor = {};
  // A new row's proposal made from its template (the selected row or an empty one).
  std::function<void(TFarmMain &, TLxBInfo &Row)> Proposal = {};
  // What the edit command does when it finds no row selected (each edition says: its Parts
  // word it apart).
  std::function<void(TFarmMain &)> EditUnselected;
};

// A field of the organisation card read into the title.
using TFarmGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
struct TFarmCardField {
  const char *Control;
  TFarmGetter Getter;
  // A "YYYYMMDD" value shown "DD.MM.YYYY" (empty when it is no valid date).
  bool Date = false;
};

// What the signer fields take by the card's pension-fund representative kind: the signer item,
// whose names, the representative organisation and document name, the fields cleared.
struct TFarmSigner {
  // The card's kind; "*" stands for any kind that is not empty.
  std::string Type;
  int Item = 0;
  bool Representative = false;
  bool Firm = false;
  std::string Document = {};
  std::vector<std::string> Cleared = {};
  // Fields taken from the card's representative and fields given fixed texts.
  std::vector<TFarmCardField> Fields = {};
  std::vector<std::pair<std::string, std::string>> Texts = {};
};

struct TFarmEdition {
  std::string Caption;
  std::span<const TLxFieldRow> Title;
  // What each edition's own form words otherwise; no defaults, so every edition decides each.
  // The tab of the title page and the next period button's caption.
  std::string TitleCaption;
  std::string NextCaption;
  // Rule 1 of the title rows: the signer chosen is the representative (the combo, the code).
  std::string SignerCombo;
  std::string RepresentativeCode;
  // Title edits padded with zeros when left, and their widths; padded also as the card is
  // loaded and the window opens (else only when left, a value never left shown as it came).
  std::vector<std::pair<std::string, int>> Pads;
  bool PadsOnOpen;
  // The title's keys in the order a save writes them, the table's others after them; empty:
  // the table's order. A new card holds its items as they were written.
  std::vector<std::string> TitleSaveOrder;
  // The address block on the title page: the 21 parts of the organisation card's address,
  // chosen through the address directory; the edit focused after a choice.
  bool Address;
  std::string AddressFocus;
  // The title line the address row stands on, the fields' lines from it on below it; -1: above
  // the fields, under the payer.
  int AddressLine;
  // The counts of pages and of attached sheets on one line of the title ("На" ... "листах");
  // else each count on its own line.
  bool CountsOneLine;
  // The personal-record page's panel shown.
  bool Szv6Shown;
  // The page's SZV-6-1 print holds its fixed Cyrillic texts as hexadecimal escapes (values
  // stay single bytes); else as bytes. InventoriesPrintHex: the same for ADV-6-2 and ADV-6-3.
  bool Szv6PrintsHex;
  bool InventoriesPrintHex;
  // A 2 pt spacer also between the insurer's first two requisites rows (else from the second
  // row on): of the SZV-6-1 form page, of the ADV-6-2 inventory.
  bool Szv61FirstRowsSpaced;
  // The SZV-6-1 requisites' spacer rows repeat the line above them as a top line (under the
  // name's line and the 2010 year's box); else they are empty rows without lines.
  bool Szv61SpacersRuled;
  // The signatures of the SZV-6-1 form and of the ADV-6-2 inventory: the captions under the
  // lines carry a top line of their own; else only the lines above them are drawn.
  bool SignatureCaptionsRuled;
  // The SZV-6-1 list page: a 12 pt empty paragraph between the head's name and the table. The
  // form page's type of information: its rows' offset left of the margin and their cell gap.
  bool Szv61NameSpaced;
  int Szv61TypeLeft;
  // The SZV-6-1 list page's person row lined on its cells' four sides, as its head row; else
  // its lines are declared by the row alone.
  bool Szv61ListRowBoxed;
  bool Adv62FirstRowsSpaced;
  // The ADV-6-2 inventory's counts of packs ("1", "0") and its signer's name in bold, as its
  // other values.
  bool Adv62ValuesBold;
  // The ADV-6-2 inventory's title in the "heading 1" style, its letters 1 pt apart; else a plain
  // centred paragraph, bold 12 pt.
  bool Adv62TitleSpaced;
  // The ADV-6-2 inventory's "Форма АДВ-6-2" over a line, as the SZV-6-1 form's name.
  bool Adv62FormRuled;
  // The ADV-6-2 inventory's font table also declares the Japanese face (MS Mincho, upright and
  // vertical) beside Times New Roman, Arial and Courier New; else the three Latin faces alone.
  bool Adv62FarEastFace;
  // The ADV-6-2 inventory's blocks set apart by 8 pt empty paragraphs (after the corner, the
  // form's line, the requisites, each table and the signature); else they follow each other.
  bool Adv62BlocksSpaced;
  // Cells read as stored (empty when missing) and left as typed; else "0.00" and normalised.
  bool CellsAsTyped;
  TLxNumRules Rules;
  // The window's height on a screen taller than it (0: always maximised, as on a screen no
  // taller), at the design width.
  int Height;
  int Width;
  // The log's closing block of document values also after Отменить.
  bool ClosingLogAlways;
  // Сохранить is the window's default button: Enter in a field saves.
  bool SaveOnEnter;
  // The payer's insurance number checked also as the card loads and the signer changes, as
  // every other title check; else only as the number changes, its note "___" till then.
  bool SnilsLoadChecked;
  TFarmGrid Grid;
  // The personal-record page: its fields (the panel shown by Szv6Shown); amount edits
  // normalised and pack numbers padded when left.
  std::span<const TLxFieldRow> Szv6 = {};
  std::vector<std::string> Szv6Amounts = {};
  std::vector<std::pair<std::string, int>> Szv6Pads = {};
  // The page's commands, put beside its fields on their host.
  std::function<void(TFarmMain &, QWidget *Host)> Szv6Commands = {};
  // Texts of title controls before anything is loaded.
  std::vector<std::pair<std::string, std::string>> Defaults = {};
  std::vector<TFarmCardField> CardFields = {};
  // The head's and the signer's three name edits, the same in every edition.
  std::vector<std::string> HeadNames = {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"};
  std::vector<std::string> SignerNames = {"EditNamePlat0", "EditNamePlat1", "EditNamePlat2"};
  std::vector<TFarmSigner> Signers = {};
  std::vector<TFarmListPage> Lists = {};
  std::vector<TFarmGridPage> GridPages = {};
  // The document values shown before and after the card is loaded (which of the register's
  // and the stored values win), and what goes back after a save.
  std::function<void(TFarmMain &)> BeforeLoad = {}, AfterLoad = {};
  std::function<void(TFarmMain &, TDocValues &Back)> Back = {};
  // The bottom buttons' work; a missing hook leaves its button disabled.
  std::function<bool(TFarmMain &)> Check = {};
  std::function<void(TFarmMain &)> Print = {}, Xml = {}, NextPeriod = {};
};

class TFarmMain : public TLxFormMain {
public:
  TFarmMain(kit::THost &Host, const TFarmEdition &Edition, TLxIni &Ini, TDocValues &Values);
  ~TFarmMain() override;

  // Fills from the card, loads, shows modally; true when the card was written, Values then
  // holding what goes back.
  bool RunReport();
  void FirmFill(bool Full);
  void ValuesLoad(TLxBInfo &Record);
  void ValuesSave(TLxBInfo &Record);
  void AmountsNormalize();
  void PadsApply();
  void BitBtnOKClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();
  // The address line rebuilt from the parts; the directory's choice; the parts cleared.
  void AddressShow();
  void ButtonARusClick();
  void BitBtnARusClearClick();
  void TickShow(size_t List);
  // Runs the row button of Row; false for a row without one.
  bool RowButtonRun(const std::string &Row);

  QWidget *Control(const std::string &Name) const;
  QLineEdit *Edit(const std::string &Name) const;
  // The trimmed text of an edit and its new text (nothing for a missing one).
  std::string Text(const std::string &Name) const;
  // The text of an edit as typed, blanks kept (nothing for a missing one).
  std::string TextTyped(const std::string &Name) const;
  void TextPut(const std::string &Name, const std::string &Text);
  // The fund's registration number as the print and the files take it: twelve bare digits
  // with their dashes (house decision 10), any other text trimmed.
  std::string RegNumber() const;
  // A section 1 cell by row and column.
  std::string CellKey(const std::string &Row, const std::string &Column) const {
    return Edition.Grid.Key(Row, Column);
  }
  std::string Cell(const std::string &Row, const std::string &Column) const;
  void CellPut(const std::string &Row, const std::string &Column, const std::string &Text);
  bool Fixed(const std::string &Row, const std::string &Column) const;
  bool Ticked(size_t List) const;
  TFarmList &List(size_t Index) { return *Lists[Index]; }
  const TFarmRowRule *RuleOf(const std::string &Row) const;
  // Section 1's grid and the further grid pages; the grid holding Row.
  std::vector<const TFarmGrid *> Grids() const;
  const TFarmGrid &GridOf(const std::string &Row) const;
  void MarkModified() { Modified = true; }
  // Button focused and disabled while Run runs, enabled and focused again after it.
  void ButtonBusyRun(QPushButton *Button, const std::function<void()> &Run);

  kit::THost &Host;
  const TFarmEdition &Edition;
  TDocValues &Values;
  kit::TOrgChoice Firm;
  TLxFieldRows Fields;
  TLxFieldRows Szv6Fields;
  TAddressParts Address = {};
  QLineEdit *EditARus = nullptr;
  std::vector<std::unique_ptr<TFarmList>> Lists;
  bool Modified = false;
  QTabWidget *PageControl1;
  QLineEdit *EditFirm;
  QPushButton *BitBtnOK, *BitBtnCancel, *BitBtnPrint, *BitBtnFile, *BitBtnNextPeriod;

protected:
  void done(int Result) override;

private:
  QWidget *TitlePageMake();
  QWidget *GridPageMake(const TFarmGrid &Grid, const std::string &Page);
  QWidget *ListPageMake(size_t Index);
  QWidget *Szv6PageMake();
  void AddressBarMake(QWidget *Page, QVBoxLayout *Layout);
  // The counts' two lines of the title made one.
  void CountsLineJoin();
  // The address row on the title's grid at its line, and its place in the tab order.
  void AddressRowPlace(QWidget *Host);
  void AddressTabOrderSet();
  TLxIni &Ini;
  std::map<std::string, QWidget *> FControls;
};

// The card fields of the title: the head's three names, then Others.
std::vector<TFarmCardField> FarmCardFields(std::initializer_list<TFarmCardField> Others);

// Title row hooks: a value that only a stored key replaces (the control keeps its text
// otherwise), a date stored "YYYYMMDD" and shown "DD.MM.YYYY" (a stored text that is no date
// leaves the edit alone; a typed one that is not a whole valid date is stored as nothing), a
// list stored by its item's code and a list stored by its item index.
void FarmKeptLoad(TLxField &Field, TLxBInfo &Record);
void FarmDateLoad(TLxField &Field, TLxBInfo &Record);
void FarmDateSave(TLxField &Field, TLxBInfo &Record);
void FarmCodeLoad(TLxField &Field, TLxBInfo &Record);
void FarmCodeSave(TLxField &Field, TLxBInfo &Record);
void FarmIndexLoad(TLxField &Field, TLxBInfo &Record);
void FarmIndexSave(TLxField &Field, TLxBInfo &Record);
// The head's insurance number checked as typed, the format named while it is no number yet.
void FarmTitleSnils(TLxField &Field);
// A comma typed becomes a point.
void FarmKeyPoint(QWidget *Edit, char &Key);

// Rows the 2010 and 2012 forms share: the representative's document from Line on ("Документ",
// "Серия" with its two parts, "Номер", "Дата выдачи", "Кем выдан", one a line), the fields the
// card's representative fills them from, and the personal-record page's sums under their column
// captions and its pack numbers (kept and saved with the paid sums after each accrued one, or
// after both when AccruedFirst).
std::vector<TLxFieldRow> FarmAgentDocumentRows(int Line);
const std::vector<TFarmCardField> &FarmAgentDocumentFields();
std::vector<TLxFieldRow> FarmSzv6Rows(bool AccruedFirst);
// Title rows every edition shares: the pages of the calculation at Line and the sheets of its
// attachments at Line + 1, each with its caption after; the signer's three names at Line.
std::vector<TLxFieldRow> FarmPagesRows(int Line);
std::vector<TLxFieldRow> FarmSignerNameRows(int Line);
// The head's three names at Line, the first under Caption (the form's own wording).
std::vector<TLxFieldRow> FarmHeadNameRows(int Line, const char *Caption);
// Rows joined in their order, for a title table made of shared parts.
std::vector<TLxFieldRow> FarmRowsJoin(std::initializer_list<std::vector<TLxFieldRow>> Parts);

// The integer of Text with leading zeros to Width places.
std::string FarmPadded(const std::string &Text, int Width);

} // namespace pfrfarm
