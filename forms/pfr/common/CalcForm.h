#pragma once
// The calculation window of the RSV-1 forms: the pages an edition's page table names on one
// page control, loaded from and saved to the card "Основные" of Main.LXB in the edition's
// order, run by CalcRun with the document values. Each edition's TFormMain derives from it.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "forms/pfr/common/PfrReport.h"
#include "forms/pfr/common/PfrRowDialog.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TLxBInfo;
class TLxIni;
class TDllOrgs08a;
class TDllRefBooks10a;

namespace kit {
class THost;
}

namespace pfr {

class TCalcForm;

// How a title key's control keeps its value.
enum class TTitleKind {
  Text,        // an edit's trimmed text; absent keeps the control's text
  TextClear,   // the same, absent empties it
  PayerUL,     // the radio pair: "0" legal entity, "1" individual
  Period,      // the period list by its code, "03" when none is chosen
  Code,        // a list by the code before its "-", absent for an item without one
  CodeOrNone,  // the same read untrimmed, a code of no item leaving the list without one;
               // absent keeps the item chosen
  Index,       // a list by the chosen item's index; one out of range: the first item
  IndexOrNone, // the same, one out of range: no item, written "-1"
  Address,     // one of the 21 address parts, its key one of AddressPartKeys
  Item,        // a list by its item's text; absent or not among the items: the first item
};

struct TTitleKey {
  const char *Key;
  const char *Control;
  TTitleKind Kind;
};

// A section of fixed cells: its presence key and its cell keys in storage order. The control
// of a key is "Edit" + key, the presence box "CheckBox" + presence key.
struct TCellSection {
  std::string Ok;
  std::vector<std::string> Keys;
};

// A button beside a row: its name, caption and the row it stands at; "<" buttons stand in
// their row's total column.
struct TRowButton {
  const char *Name;
  const char *Caption;
  const char *Row;
};

// A button of a column's cells, under that column (Span columns wide) below the page's rows.
struct TColumnButton {
  const char *Name;
  const char *Caption;
  const char *Column;
  int Span;
};

// One pack of a register's list as the calculation file lists it: its number, base,
// contributions and persons; of a corrective pack the recalculated sum, of a legacy pack the
// insurance and funded parts; the corrected year and period from its card.
struct TPackLine {
  std::string Pach = {}, Sum = {}, Nach = {}, Kol = {}, Ndo = {}, Snch = {}, Nnch = {}, God = {},
              Per = {};
};

// A pack register the window loads before it shows: its list read again, its highest pack
// number chained into the report's numbering, its line count.
struct TPackRegister {
  std::string Name = {};
  std::function<bool()> ListReload = {};
  // PackNumberMax := the larger of PackNumberBase and the register's highest pack number.
  std::function<void()> PackNumberMaxSet = {};
  std::function<int()> Lines = {};
  // The register's window, shown by its section 2.5 button.
  std::function<void()> Show = {};
  // The total of its persons column, and the page after which the print numbers its pages.
  std::function<int()> Persons = {};
  std::function<void(int)> PagesBeforeSet = {};
  // The packs of its list in the list's order.
  std::function<std::vector<TPackLine>()> Packs = {};
  // The totals its list's bottom header shows, each in the pack field of its column.
  std::function<TPackLine()> Totals = {};
  // Its window's caption, and the label of the pack being worked on, emptied.
  std::function<void(const std::string &)> CaptionSet = {};
  std::function<void()> PackLabelClear = {};
};

// A button of the section 2.5 page: its name and caption, the register it opens; with Log,
// the register's log word ("Работа со списком " + Log + "..." and "... завершена"), its
// window's caption and the registers whose pack numbers are chained into the report's before
// it opens, in that order (each scanned from the highest number found so far).
struct TCalcPackButton {
  const char *Name, *Caption, *Register;
  const char *Log = nullptr, *WindowCaption = nullptr;
  std::vector<std::string> Chain = {};
  // The register's label of the current pack is emptied before it opens.
  bool PackLabelClear = false;
};

// A date field: date keys. House decision 11: a date the calendar does not have (31.02.2014)
// is refused as the field is left, told with the field's name and cleared, so that neither the
// print nor the file gets it.
void CellDate(QLineEdit *Edit, const std::string &Field);

// The key filter and exit rule of a grid cell by its row and column.
using TCellRule = void (*)(QLineEdit *Edit, const std::string &Row, const std::string &Column);
// Amounts typed, nothing normalised on leaving.
void CellAmountTyped(QLineEdit *Edit, const std::string &Row, const std::string &Column);
// A cell of the window written with two decimals as its edition reads and writes them.
void CellMoneyNormalize(QWidget *Edit);
// The additional tariff's tables: rows ending in 5 count persons, the others are amounts.
void CellAdditional(QLineEdit *Edit, const std::string &Row, const std::string &Column);
// The reduced tariff's person table: rows 321 and 322 count persons, row 323 is their share.
void CellPersonShares(QLineEdit *Edit, const std::string &Row, const std::string &Column);
// Its next table: counts in 331 and 332, shares in 333 and 336, amounts in 334 and 335.
void CellPersonsAndAmounts(QLineEdit *Edit, const std::string &Row, const std::string &Column);
// Section 3.8 of the 2012 and 2013 forms: amounts in 381 to 383, a count in 384, the date of 385
// in its column 3.
void CellSection38(QLineEdit *Edit, const std::string &Row, const std::string &Column);
// The reduced tariff's income table: roubles, a share with five decimals, a count, a date.
void CellIncomeShares(QLineEdit *Edit, const std::string &Row, const std::string &Column);

// A check box of a page, ticked as Default in a new window and for a card without its key.
struct TPageBox {
  const char *Name, *Caption;
  bool Default = true;
  const char *Hint = nullptr;
};

// A page of the window. Its widget is "TabSheet" + Name.
struct TCalcPage {
  enum TKind { Title, Section1, Grid, List, Packs, Text } Kind;
  std::string Name;
  std::string Caption;
  // Grid: the rows and columns of the cells "Edit" + Name + "s" + row + Mid + column.
  std::vector<std::string> Rows = {}, Columns = {};
  // Grid: the letter between a cell's row and column ("k"; "c" in the later sections 3); the
  // key filter and exit rule of its cells. Each page decides both, none for a page without
  // cells.
  std::string Mid;
  TCellRule Cells;
  // Grid: the "<" buttons of the total column stand after column 3.
  bool Totals = false;
  // Grid: a line of the form's column numbers under the heads ("Label" + Name + "s010" + Mid
  // + column); the window's own columns (the previous period) have none.
  bool Numbered = false;
  // Grid: a read-only memo "Memo" + Name (with a Prefix: "Memo" + Prefix less its last "_")
  // under the presence box with this text.
  std::string Memo = {};
  // Grid: the cells' key prefix in place of Name + "s"; cells the form has not.
  std::string Prefix = {};
  bool (*Absent)(const std::string &Row, const std::string &Column) = nullptr;
  // Grid: always part of the report, without a presence box.
  bool Always = false;
  // Grid: the heads over the rows' captions, their codes and each of Columns; with heads every
  // row keeps the place of the "<" buttons, so that each column stands under its head.
  // Section1: the same over the edition's section 1 columns, where it has no captions of them.
  std::vector<std::string> Heads = {};
  // Grid: with Heads, a head over the three months' heads ("Label" + Name + "s000" + Mid + "4"),
  // on a line above theirs.
  std::string MonthsHead = {};
  // The name of that head where the form names it otherwise ("LabelR32s_k456").
  std::string MonthsHeadName = {};
  // Grid: heads over a row's own columns, on a line of their own above it, by the row's code.
  std::map<std::string, std::vector<std::string>> RowHeads = {};
  // Grid: a list of the edition's tariff items above the cells, by its name, and boxes.
  std::string TariffCombo = {};
  std::vector<TPageBox> Boxes = {};
  // List: the presence key (none for a list without box) and the panels' names; a single
  // unnamed panel is "Panel" + Name, several "Panel" + Name + "Master" + index.
  std::string Ok = {};
  int Panels = 1;
  std::vector<std::string> PanelNames = {};
  // Text: the page's lines.
  std::vector<std::string> Lines = {};
};

// One step of the card after the title keys, in the edition's order.
struct TStoreStep {
  enum TKind {
    Section1, // the section 1 cells, the fixed ones showing "Х" and never stored
    Cells,    // a presence box (when named) and its cells
    List,     // a list by its name
    Fields,   // keys read when present and always written
    Title,    // title keys at this place of the card
    Box,      // a page box by its name under its key Keys[0]: "1" ticked, "0" not
  } Kind;
  TCellSection Section = {};
  std::string Name = {};
  std::vector<std::string> Keys = {};
  // List: an empty cell is written as one blank, so that each row keeps an item of each key.
  bool BlankEmpty = false;
};

// A caption of a section page by its control's name (a label, a button), with its hint; a
// name the page has no control of becomes a label of the page's headings.
struct TCalcCaption {
  const char *Page, *Control, *Caption, *Hint = nullptr;
  // A footnote whose name does not say so: it stands under the page's cells all the same.
  bool Foot = false;
};

// The switches each edition decides in its own file; they have no defaults, so that an
// edition which leaves one out does not build.
struct TCalcSwitches {
  // The address row: the 21 parts kept under their keys, chosen through AddrDir08a and filled
  // from the organisation's card; without it the row stays disabled.
  bool Address;
  // The captions of a grid's rows ("Label" + section + "s" + row + mid + "1") and column heads
  // ("Label" + section + "s_" + mid + column) stand beside its cells, a page's footnotes
  // ("...down..." or "...Bottom...", also with the edition's row captions) under them, a month
  // row's own caption ("k1b") after its group's ("k1a"); false: every caption among the page's
  // headings.
  bool CaptionsBeside;
  // Year and pack number are the document's again after the card is read.
  bool DocumentYearPach;
  // The register gets the correction number back as the field holds it ("001"), not as an
  // integer.
  bool StatusTyped;
  // The register's period is brought to two digits ("3" becomes "03") before it is logged and
  // chosen; false: as passed, a code the list lacks choosing nothing.
  bool PeriodPadded;
  // The section 2.5 buttons date the document too (its date is one value with the packs'), so
  // the run logs the date they took; false: only the packs take it.
  bool PackDateDocument;
  // The name (and a person's signer) as the catalogue writes it with capitals, a person's
  // three parts each with a capital first letter.
  bool NamesCapital;
  // The run logs the document's values and folders before the window shows, and its values
  // again after it closed.
  bool RunLog;
  // The payer kind's buttons re-check the INN and KPP and lock the KPP for a person when
  // clicked, filled or loaded; false: they have no handler, the checks wait for the fields'
  // next change.
  bool PayerKindHandler;
  // The title page keeps the representative's organisation beside the document, and the
  // signer's category 1 (the payer itself) empties both and locks them, 2 and 3 open them;
  // false: no such organisation, and the document stays open whatever the category.
  bool SignerRepresentative;
  // The address line in capitals; false: as the parts are written.
  bool AddressUpper;
  // The bottom bar's print, file and next-period buttons run from the right, print nearest
  // "Сохранить", the next period leftmost; false: from the left edge, print first.
  bool BottomFromRight;
  // A list page's presence box stands under the page's lists; false: above them.
  bool TickUnderList;
  // Leaving the pack number pads it to five digits, leaving the page count to six; false: both
  // keep what was typed.
  bool PackPagesPadded;
  // The correction number, year and pack number take their exit rules after the card is read
  // and again at "Сохранить"; false: only when the user leaves them.
  bool TitleRulesRerun;
  // Every section 2.5 register is reloaded when the document opens, also after one whose file
  // cannot be used (each tells its own file); false: the reload stops at the first that fails.
  bool RegistersReloadAll;
  // A title page text or section 2.5 field whose key the card lacks takes its own text
  // trimmed, as a stored value is; false: it keeps its text as it stands.
  bool DefaultsTrimmed;
  // Leaving the correction number pads it to three digits; false: it keeps what was typed.
  bool NumKorrectPadded;
  // Leaving a section 1 cell writes its amount with two decimals; false: it keeps what was
  // typed.
  bool Section1Normalized;
  // The edits the row buttons fill, shown money green (they stay editable); none: no colour.
  std::vector<std::string> ComputedCells;
  // The edits of the year's earlier periods, shown in the button face (they stay editable; a
  // computed one among them stays green); none: no colour.
  std::vector<std::string> EarlierCells;
  // The caption of section 1's button that takes the accruals from the sections 2 (when the
  // edition has the button).
  const char *Razdel1FromRazdel2Caption;
  // That button's name (its component name on the form).
  const char *Razdel1FromRazdel2Name;
  // The row under which that button stands in section 1's grid; empty: under the grid.
  const char *Razdel1FromRazdel2Below;
  // How the row buttons and the accruals read and write the cells' decimal texts: the standard
  // reading, or the digits alone on either side of the first point.
  TLxNumRules Numbers;
  // A zero test writes the text with its own decimals by Numbers and compares it with zero
  // written so; false: it compares the text with "0" as a decimal text.
  bool ZeroRounded;
  // The window's smallest size when it is not maximised; 0: as its layout needs.
  int MinimumWidth, MinimumHeight;
  // The size the window takes back when the user restores it from maximised; 0: its own.
  int DesignedWidth, DesignedHeight;
  // The file button's caption, its marked letter as the edition's form has it.
  const char *FileCaption;
  // The title page's rows from top to bottom, each named by the control of its middle column
  // (the payer kind's row by RadioButtonFL, the address's by EditARus), the tab order with
  // them; a row not named follows them. None: the family's order, the 2015 form's.
  std::vector<std::string> TitleRows;
  // The title page's lists stand out in yellow, the organisation's and the address's lines and
  // the sheets' count in the button face; false: all in the window's colours.
  bool TitleMarked;
};

// What an edition's window is made of.
struct TCalcEdition : TCalcSwitches {
  explicit TCalcEdition(const TCalcSwitches &Switches) : TCalcSwitches(Switches) {}

  std::vector<TCalcPage> Pages;
  std::vector<TTitleKey> TitleKeys;
  std::vector<std::string> TitleSaveOrder;
  std::vector<TStoreStep> Order;
  // The title page's lists and the two captions the editions word differently.
  std::vector<std::string> PeriodItems, KorrTipItems, LikvidItems, PlatItems;
  // The tariff codes of the title page's list ComboBoxTarif and of the pages' tariff lists;
  // none: the title page has no such list.
  std::vector<std::string> TariffItems = {};
  std::string NumKorrectCaption, KorrTipCaption;
  // The notes beside the correction number and the period; none: no note.
  std::string NumKorrectNote = {}, PeriodNote = {};
  // Section 1: rows top to bottom, column suffixes left to right, the cells that do not apply.
  std::vector<std::string> Section1Rows, Section1Columns;
  bool (*Section1Fixed)(const std::string &Row, const std::string &Column);
  // The row buttons of a section ("1", "R22" ...) and their run; false for no such button.
  std::function<std::vector<TRowButton>(const std::string &Section)> RowButtons;
  std::function<bool(TCalcForm &, const std::string &Name)> RowButtonRun;
  // The column buttons of a section, run by RowButtonRun; unset: none.
  std::function<std::vector<TColumnButton>(const std::string &Section)> ColumnButtons = {};
  // "Вз&ять начисления из Разделов 2"; unset: section 1 has no such button.
  std::function<void(TCalcForm &)> Razdel1FromRazdel2Click;
  // Makes the lists on the list pages' panels (by their names).
  std::function<void(TCalcForm &, const std::map<std::string, QWidget *> &Panels)> ListsMake;
  // The title page's code edits beyond the family's (name, caption), each with its length
  // shown on "Label" + name without "Edit" + "Info" and filled from the card by its getter;
  // Digits: only digits are typed, false: any key.
  // A code with a chooser of the reference books has a button "Button" + name without "Edit"
  // in place of its label, opening the chooser under its caption on the current code.
  struct TCodeEdit {
    const char *Name, *Caption;
    void (TDllOrgs08a::*Getter)(const std::string &, std::string &);
    bool Digits;
    bool (TDllRefBooks10a::*Chooser)(const std::string &, const std::string &,
                                     std::string &) = nullptr;
    const char *ChooserCaption = nullptr;
  };
  std::vector<TCodeEdit> CodeEdits = {};
  // Edits at the foot of the title page; a date takes date keys and shows its weekday on
  // "Label" + name without "Edit" + "Info".
  struct TTitleEdit {
    const char *Name, *Caption;
    bool Date;
  };
  std::vector<TTitleEdit> TitleEdits = {};
  // The edition's own commands of the bottom row, after the file button.
  struct TBottomButton {
    const char *Name, *Caption;
    std::function<void(TCalcForm &)> Run;
  };
  std::vector<TBottomButton> BottomButtons = {};
  // The section 2.5 buttons in their order.
  std::vector<TCalcPackButton> PackButtons = {
      {"BitBtnR251", "2.5.1. Перечень пачек исходных сведений ПУ", "Ihod"},
      {"BitBtnR252_2014", "2.5.2. Перечень пачек корректирующих сведений (с 2014 г.)", "Krkt"},
      {"BitBtnR252_2013", "2.5.2. Перечень пачек корректирующих сведений (2010-2013 гг.)", "Kard"}};
  const char *FormaCaption = "Форма &собственности";
  // The caption of a row of section 1 ("R1") or of a grid page by its name, shown beside the
  // row's code and cells; unset: the rows show their codes only.
  std::function<std::string(const std::string &Page, const std::string &Row)> RowCaption = {};
  // The section pages' captions, which the print reads too.
  std::vector<TCalcCaption> Captions = {};
  // Section 1's heads where the captions stand among the headings: each head's label and
  // words, its first line and column (0 the rows' names, 1 their codes, 2 on the cells) and
  // the lines and columns it spans; empty: the heads the captions give.
  struct TSection1Head {
    const char *Control;
    std::string Caption;
    int Line, Column, Lines, Columns;
  };
  std::vector<TSection1Head> Section1Heads = {};
  // The shared name of three month rows of section 1 by the first of them, before each row's
  // own name as on the form.
  std::map<std::string, std::string> Section1Groups = {};
  // The KPP check of the title page and its message.
  int32_t (*KppCheck)(const std::string &) = nullptr;
  std::string (*KppMessage)(const std::string &, int32_t) = nullptr;
};

// The key of a section 1 cell.
std::string Section1Key(const std::string &Row, const std::string &Column);

class TCalcForm : public TLxFormMain {
public:
  TCalcForm(const TCalcEdition &Edition, kit::THost &Host, TLxIni &Ini, TDocValues &Values);
  ~TCalcForm() override;

  const TCalcEdition &Edition;
  // The edition's reading of amounts, as its row dialogs and checks take it.
  TPfrNumbers Numbers() const { return {Edition.Numbers, Edition.ZeroRounded}; }
  bool IsZero(const std::string &Text) const { return Numbers().IsZero(Text); }

  // Loads the card, shows the window modally and saves on "Сохранить"; true when the card
  // was written, Values then holding what goes back to the register.
  bool CalcRun();
  void CalcValuesRead(TLxBInfo &Record);
  void CalcValuesWrite(TLxBInfo &Record);
  void CalcDefaultsSet();
  void FirmFieldsFill(bool Full);
  void AddressClear();
  void AddressShow();
  void ButtonARusClick();
  // The reference books' chooser of a code edit.
  void CodeChoose(const TCalcEdition::TCodeEdit &Code);
  void BitBtnARusClearClick();
  // The 21 address parts, when the edition keeps the address.
  TAddressParts Address = {};

  // The check before "Сохранить", "Пе&чать" and "Фа&йл"; an edition without one passes.
  bool CheckAll() { return CheckRun(true); }

  // Controls by object name.
  QWidget *Control(const std::string &Name) const;
  QLineEdit *Edit(const std::string &Name) const;
  QCheckBox *Box(const std::string &Name) const;
  QComboBox *Combo(const std::string &Name) const;
  // The text of the edit "Edit" + Key, trimmed, and its new text.
  std::string Cell(const std::string &Key) const;
  void CellSet(const std::string &Key, const std::string &Text);
  // The text of the edit "Edit" + Key, as it stands, is its value in whole roubles: "1500.00"
  // and "1500 " are not.
  bool CellWhole(const std::string &Key) const;
  // The presence box CheckBox + Ok is ticked.
  bool Ticked(const std::string &Ok) const;
  std::string PeriodCode() const;
  // The fund's number as files and prints take it: dashed, however it was typed or loaded
  // (house decision 10).
  std::string RegNumber() const;

  // The field rules.
  void EditNumKorrectExit();
  void EditYearExit();
  void EditPachExit();
  void EditPageExit();
  void EditListExit();
  // The three exit rules above the pack number, run as if the user left each field.
  void TitleRulesRun();
  void EditINNChange();
  void EditKPPChange();
  void RadioButtonULEnter();
  void ComboBoxPlatChange();
  void CheckBoxR__okClick(const std::string &BoxName);

  void BitBtnOKClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();
  void MarkModified() { Modified = true; }
  bool Modified = false;
  // A section 2.5 register has been shown: its packs are written at once, so the window can
  // no longer be cancelled and Esc saves.
  bool PacksShown() const { return FPacksShown; }

  // The registers of initial ("Ihod"), legacy ("Kard") and corrective ("Krkt") packs, in
  // that order; a register by its name, null when the window has none of it.
  std::vector<TPackRegister> Registers;
  TPackRegister *RegisterOf(const std::string &Name);
  // The chain of step "pack maximum": the next number from EditPach, through every register.
  void PackNumbersChain();

  kit::THost &Host;
  TDocValues &Values;
  TPfrReport &Report;
  kit::TOrgChoice Firm;
  // The lists an edition has; the others stay null.
  std::unique_ptr<TSectionList> List21, List24, List31, List34, List4, List5, List501;
  // A list by its store step name ("R2", "R24", "R31", "R35", "R4", "R5", "R501").
  TSectionList *ListOf(const std::string &Name) const;

  QTabWidget *PageControl1;
  QLineEdit *EditFirm, *EditYear, *EditPach, *EditNumKorrect, *EditPage, *EditList, *EditDate;
  QLineEdit *EditINN, *EditKPP, *EditARus;
  QComboBox *ComboBoxPeriod, *ComboBoxKorrTip, *ComboBoxLikvid, *ComboBoxPlat;
  QRadioButton *RadioButtonUL, *RadioButtonFL;
  QPushButton *BitBtnOK, *BitBtnCancel, *BitBtnPrint, *BitBtnFile, *BitBtnNextPeriod;
  QLabel *LabelINN, *LabelINNInfo, *LabelKPP, *LabelKPPInfo, *LabelDateInfo;

protected:
  // The edition's hooks of the check and the bottom buttons; false from HookRun: none set.
  enum class THook { Print, File, NextPeriod };
  virtual bool CheckRun(bool Full) = 0;
  virtual bool HookSet(THook Hook) const = 0;
  virtual void HookRun(THook Hook) = 0;

  void done(int Result) override;
  void keyPressEvent(QKeyEvent *Event) override;

private:
  QWidget *TitlePageMake();
  QWidget *Section1PageMake(const TCalcPage &Page);
  // Section 1's button that takes the accruals from the sections 2.
  QPushButton *Razdel1FromRazdel2Make(QWidget *Parent);
  QWidget *GridPageMake(const TCalcPage &Page);
  void TickAfterLists(const TCalcPage &Page);
  QWidget *ListPageMake(const TCalcPage &Page, std::map<std::string, QWidget *> &Panels);
  QWidget *TextPageMake(const TCalcPage &Page);
  QWidget *Section25PageMake();
  void ListsMake(const std::map<std::string, QWidget *> &Panels);
  void ControlsCollect();
  void CaptionsPlace();
  void TitleRead(TLxBInfo &Record, const std::string &Key);
  void TitleWrite(TLxBInfo &Record, const std::string &Key);
  bool BoxDefault(const std::string &Name) const;
  void DocumentValuesShow();
  void RunValuesLog(bool Closed);
  // A label of this name for a caption of the edition's table beside the cells; null when the
  // table has none.
  QLabel *CaptionLabel(QWidget *Parent, const std::string &Name);
  // The rows of the section pages are named beside their cells, by the edition's RowCaption
  // or its caption table.
  bool RowsWorded() const;
  // The name of Row of Page (section 1: "R1") beside its cells; the table's label Name
  // without RowCaption; null when the row has no name.
  QWidget *RowNameLabel(QWidget *Parent, const std::string &Page, const std::string &Row,
                        const std::string &Name);

  TLxIni &Ini;
  std::map<std::string, QWidget *> FControls;
  // The character counts of the title page's codes, run again after the card is read.
  std::vector<std::function<void()>> FLengthNotes;
  bool FPacksShown = false;
};

// The frame with an edition's hooks typed on the edition's window.
template <class TForm> class TCalcFormOf : public TCalcForm {
public:
  using TCalcForm::TCalcForm;

  // The check before "Сохранить", "Пе&чать" and "Фа&йл"; none: every check passes.
  std::function<bool(TForm &, bool Full)> Check;
  // Hooks of the bottom buttons; none: the button does nothing.
  std::function<void(TForm &)> OnPrint, OnFile, OnNextPeriod;

protected:
  bool CheckRun(bool Full) override { return !Check || Check(Self(), Full); }
  bool HookSet(THook Hook) const override { return bool(HookOf(Hook)); }
  void HookRun(THook Hook) override {
    if (const std::function<void(TForm &)> &run = HookOf(Hook))
      run(Self());
  }

private:
  TForm &Self() { return static_cast<TForm &>(*this); }
  const std::function<void(TForm &)> &HookOf(THook Hook) const {
    return Hook == THook::Print ? OnPrint : Hook == THook::File ? OnFile : OnNextPeriod;
  }
};

// The integer value of Text written with at least Width digits, filled with "0"; a longer
// number keeps its last Width digits.
std::string PaddedNumber(const std::string &Text, size_t Width);

} // namespace pfr
