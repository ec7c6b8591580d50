#pragma once
// The report window frame of the Form-4 editions: the title page with the organisation's
// requisites, one page of cells for each table, the row buttons, the presence ticks, the
// bottom buttons, loading and saving the card "Основные" and the run of RunReport. An edition
// gives its tables and hooks in TFssEdition; everything else is the same for every edition.
//
// Every change the user makes marks the report modified (the program's own fills do not), so
// that Отменить asks before it drops typed values.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssRowCalc.h"
#include "forms/fss/common/FssRowList.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TLxBInfo;
class TLxIni;

namespace kit {
class THost;
}

namespace fss {

// The title page's tab.
inline constexpr const char *TitlePageName = "TabSheetMain";

class TFssReport;
class TRazdel61;

// How a title key's control is shown and stored.
enum class TTitleKind {
  Text,
  Integer,
  Pad2OrEmpty, // two digits, or empty
  Pad3,
  Pad4,
  RegNum10,   // the insurer's number: ten digits, blanks and dashes typed between them dropped
  Period,     // the period list
  Combo,      // a list stored by the code before its "-"
  PayerUL,    // the two radio buttons: "0" legal entity, "1" natural person
  Tick,       // "1" when ticked, else absent
  Digits,     // digits only, kept as typed
  ComboIndex, // a list stored by its item's place ("0" the first), the first shown at start
  Kpp,        // nine characters: digits, the letters A to F as the 5th and 6th
  Okved,      // an OKVED code: a comma typed becomes a point
};
struct TTitleKey {
  std::string Key;
  std::string Control;
  TTitleKind Kind = TTitleKind::Text;
  std::string Caption = {};
  bool Hidden = false;      // stored and loaded like the others, never shown
  std::string Initial = {}; // the control's text before anything is loaded
  std::string Page = {};    // the tab whose table it stands above; none: the title page
  std::string After = {};   // a label after the control ("стр.")
  std::string Before = {};  // a second label between the caption and the control ("женщин")
  std::string Hint = {};
  // Typed freely and put in its form by the check alone, as typed until then.
  bool CheckOnly = false;
};
// The captions of title keys by key, and the tab each stands on, where a form words or places
// them otherwise than its family.
void TitleWordsSet(std::vector<TTitleKey> &Keys,
                   const std::vector<std::pair<std::string, std::string>> &Captions);
// Where a form places title keys otherwise than its family: the tab, the label after the
// control and the hint, each kept as it is when empty.
struct TTitlePlace {
  std::string Key, Page = {}, After = {}, Hint = {};
};
void TitlePlacesSet(std::vector<TTitleKey> &Keys, const std::vector<TTitlePlace> &Places);
// The title fields' filters of the 2015 to 2017 forms: the numbers, codes and counts take digits
// only, the KPP its own characters, and a comma typed into an OKVED code becomes a point.
void TitleFiltersSet(std::vector<TTitleKey> &Keys);

// A title field filled from the organisation card by one of the catalogue's getters.
using TCardGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
struct TCardField {
  std::string Control;
  TCardGetter Getter;
};
// The fields every Form-4 edition fills from the card.
const std::vector<TCardField> &FssCardFields();

// A single cell's caption on a table page: the cell's key and the text.
struct TCellCaption {
  std::string Key, Caption;
};

// A page of cells: the tab's object name and caption, the presence tick (none: always
// present), and its rows, each a caption and its cells' keys by column from 1 (an empty key
// leaves a gap). A row's code stands in the page's code column, where the button that computes
// the row (named after the row's cell with "Button" for "Edit" and its column "c2" or "k2")
// takes its place; any other row button stands beside the cell it is named after.
struct TCellRow {
  std::string Caption;
  std::vector<std::string> Keys;
  std::string Code = {};
  bool Sub = false; // a line under the row above: its caption indented, no code
  // Cells beside the caption: the months' names (a table-wide key shown again, read-only, in
  // every row that names it) or a payment order's date and number.
  std::vector<std::string> CaptionKeys = {};
};
// How a form lays out its table pages; each edition decides it from its own window's Parts.
struct TPageLayout {
  // The page's headings and notes stand inside its table's area (the area its presence mark
  // hides, where it has one), at the table's width; otherwise they wrap at the page's visible
  // width.
  bool HeadingsBehindTick;
  // The page's headings and notes stand fixed above and below its table's area, only the table
  // scrolling; otherwise they scroll with the table.
  bool HeadingsFixed;
  // A line of the columns' numbers ("Label...s0c3": "3") under the columns' heads.
  bool ColumnNumbers;
  // Whether a row's buttons named after the row ("ButtonR2T6s1") or after a cell they fill
  // stand beside its cells; otherwise those stand in a row under the table.
  bool ButtonsBesideCells;
  // The tables laid out as two blocks side by side, each under its own column heads.
  struct TSideBlocks {
    std::string Page;      // the tab
    std::string RightFrom; // the code of the right block's first row
  };
  std::vector<TSideBlocks> SideBySide;
  // A column of codes taken out of its table's grid into a panel of its own, headed by the
  // column's head, each code's field between its buttons.
  struct TCodesPanel {
    std::string Page;  // the tab
    std::string Keys;  // the column's keys begin so ("T2NS")
    std::string Name;  // the panel's object name; empty: the form names none
    std::string Label; // the heading label's object name; empty: the form names none
    bool Beside;       // beside the table; otherwise under it
  };
  std::vector<TCodesPanel> CodesPanels;
};
struct TCellPage {
  std::string Name, Caption;
  std::string Tick = {};               // CheckBoxR<x>ok; shows PanelR<x> only while ticked
  std::vector<std::string> Heads = {}; // by grid column, the captions' column first
  std::vector<TCellRow> Rows = {};
  std::vector<std::string> Ticks = {}; // further check boxes of the page (key, caption pairs)
  int CodeColumn = 0;                  // the grid column of the rows' codes; 0: none
  // Heads over several columns above the columns' own (caption, first grid column, count).
  struct TGroup {
    std::string Caption;
    int Column, Span;
  };
  std::vector<TGroup> Groups = {};
  TPageLayout Layout; // the edition's, given to the page builders
  // Cells the form captions one by one (a count beside a row's name, a register entry's date):
  // each caption stands by its cell as the label named after it ("LabelR1T2s1c1").
  std::vector<TCellCaption> CellCaptions = {};
  // The name of the page's table area where the form gives it one of its own; empty:
  // "ScrollBox" and the page's name after "TabSheet".
  std::string ScrollName = {};
};

// A word-wrapped heading label at the top of a page: the tab's object name, the label's name,
// its caption. The print takes its table captions from the same labels.
struct THeading {
  std::string Page, Name, Caption;
};
// The caption of the label Name; empty when the table has none.
std::string HeadingOf(const std::vector<THeading> &Headings, const std::string &Name);

enum class TBottomOrder { CheckFirst, NextFirst, SaveFirst };

// The rules each edition decides in its own file; none has a default.
struct TFssSwitches {
  // Whether the title page's captions wrap (a small screen; the page itself always scrolls).
  bool TitleWrapped;
  // Whether a save writes the older signer key too, the chosen item's place ("-1": none), where
  // the form keeps both keys.
  bool LegacySignerSaved;
  // Whether every cell takes its normal form ("0.00", "0") when the window opens and before its
  // check; off, a cell left empty stays empty until the user leaves it.
  bool CellsNormalised;
  // Whether the correction number, the year and the number after the period take their forms
  // ("001", "0014", "02") when the window opens and loads, and each of them when it is left;
  // otherwise they stand as given until the check tidies them. Leaving a count puts that count
  // alone in its form; the card's requisites fill as the card holds them. Normalised cells
  // take every form on opening, after the card and on leaving any title field.
  bool TitleExitsOnOpen;
  // Whether the KPP's check refuses a code beginning with "00"; otherwise only its length and
  // its characters are checked.
  bool KppZerosRefused;
  // Whether such a code is told as a wrong check sum ("Неверная контрольная сумма", the taxpayer
  // number's words) rather than "Не может начинаться с "00"".
  bool KppZerosWrongSum;
  // Whether the organisation's name field is only filled from the card.
  bool NameReadOnly;
  // Whether the form has the previous-period tick; without it the tick stays clear and hidden.
  bool BefOK;
  // Whether the correction number is shown from the document's status and given back as it;
  // otherwise it is the card's and the status goes back as it came.
  bool CorrectionIsStatus;
  bool Razdel61; // the table 1.1 page (PanelR2T61)
  // Whether the table 1.1 dialog formats the row's values before showing them.
  bool Razdel61Normalised;
  // Whether a row added to table 1.1 becomes the selected one.
  bool Razdel61SelectAdded;
  // Where the table 1.1 list marks its rows: in its side head, in a 16-pixel column 0 of its own,
  // or nowhere, that column 0 left empty; and whether a 10-pixel empty column follows its last
  // one (otherwise a margin).
  TListLead Razdel61Lead;
  bool Razdel61FillerColumn;
  // Whether the row lists' keys also do nothing while a mouse button is held.
  bool ListKeysIdleWithMouseButton;
  // The bottom row's order: the check, the print, the file, the import and the next period
  // before the closing buttons; the next period and the import first; or the closing buttons
  // first, then the print, the import, the file and the check.
  TBottomOrder BottomOrder;
  // Whether the bottom row offers the next period at all.
  bool NextShown;
  // Whether the title page offers the termination mark ("Прекращение деятельности").
  bool LikvidShown;
  // Whether the signer's field takes the card's sender only (empty when it names none), not the
  // head or the person behind it.
  bool SignerSenderOnly;
  // Whether the row buttons write their results as computed ("150.5") rather than in their
  // cells' forms.
  bool RowCalcsAsComputed;
  // Whether the months' names beside the rows are read-only (the import's); otherwise each is
  // typed, row 2's kept and shown again in the others on loading.
  bool MonthNamesReadOnly;
  // Whether those read-only names stand on the button face's grey, as the form's other cells
  // closed to typing.
  bool MonthNamesShaded;
  // Whether the totals that row buttons compute stand on light green and the previous period's
  // cells and the accrual codes on the button face's grey.
  bool CellColours;
  // Whether the cells the form crosses out ("X") stand on the button face's grey.
  bool FixedShaded;
  // Whether the title page's lists stand on yellow.
  bool ListsYellow;
  // Whether the print takes the title's texts and the cells trimmed, or as the fields show them
  // (a blank typed before a code moves it one box on).
  bool PrintTrimmed;
  // Whether loading the card runs the signer list's change, showing the representative's
  // document line by the item; otherwise the line stays as the window opened it.
  bool SignerShownOnLoad;
  // Whether loading looks the period and the signer up by their stored texts as they stand (a
  // blank before "03" matches no item), or trimmed as the other title values are.
  bool ChoicesAsStored;
  // Whether loading reads the legal form ("ULFL") and the signer's place ("УЧН") as integers of
  // their stored texts as they stand (a blank before "1" reads 0), or trims them first.
  bool IndexesAsStored;
  // Whether the disabled person dialog's date notes read "___" until their dates change (a row
  // with no date leaves them so), or show the weekday rule from the opening.
  bool DateNotesUntilChanged;
  // Whether the window opens with the focus on its tabs rather than on the registration number.
  bool OpenOnTabs;
  // How the table pages are laid out; the family's page builders take it.
  TPageLayout PageLayout;
  // Whether the address directory's button stands in the address line's caption place, the
  // line and its clear button beside it; otherwise the line is captioned "Адрес" with both
  // buttons on the line below.
  bool AddressButtonLeads;
  // Whether the legal-form pair stands to the right of the registration number; otherwise it has
  // a line of its own. Either way the two buttons' own captions are the line's only words.
  bool PayerBesideRegNum;
  // The order of the card's writes on a save, as the form's own save makes them: the rank of a
  // key (a list by its first column's key; equal ranks keep the order below). Empty: title,
  // address, cells, lists and ticks in turn.
  std::function<int(const std::string &Key)> CardOrder;
  // Whether the import button takes the focus when pressed and has it again at the end (the
  // 2011 to 2014 forms); otherwise the control that had the focus gets it back.
  bool ImportFocused;
  // Whether table 1's OKVED stands on a panel of its own, PanelR1T1OKVED, at the top of its tab
  // above the page's scroll box (the 2014 form); otherwise under the section's heading.
  bool OkvedTopPanel;
};

// The captions each form words its own way: its tabs, its bottom buttons and the
// previous-period tick.
struct TFssCaptions {
  std::string TitleCaption;    // the title page's tab
  std::string Razdel61Caption; // the table 1.1 page's tab; empty where the form has none
  std::string BefOKCaption;    // empty where the form has no previous-period tick
  std::string PrintCaption, ImportCaption, CheckCaption, XmlCaption;
  std::string ImportHint;
  std::string SignerDocLabel; // the object name of the representative's document label
};

struct TFssEdition : TFssSwitches, TFssCaptions {
  void Decide(const TFssSwitches &S) { static_cast<TFssSwitches &>(*this) = S; }
  void Name(const TFssCaptions &C) { static_cast<TFssCaptions &>(*this) = C; }
  std::string Caption; // "Форма-4 ФСС"
  std::vector<TTitleKey> Title;
  std::vector<TTitleKey> Ticks;     // table options and presence ticks, by key
  std::vector<std::string> Periods; // items of the period list
  std::vector<std::string> Budgets; // items of the budget list; empty: none shown
  std::vector<std::string> Signers; // items of the signatory kind list
  // Whether the representative's document line is shown for the signer list's item (-1: none);
  // unset, the line is enabled for the first two items and none.
  std::function<bool(int Item)> SignerDocShown = {};
  // Whether the representative's document line is enabled for the item (-1: none); unset, for
  // the first two items and none.
  std::function<bool(int Item)> SignerDocEnabled = {};
  std::vector<TCardField> CardFields = FssCardFields();
  std::vector<std::string> Disabled = {}; // controls shown disabled
  // Edits closed to typing that the focus still reaches (a cell only the card fills).
  std::vector<std::string> ReadOnly = {};
  std::vector<std::string> TabSkipped =
      {}; // controls the Tab key passes over (a click still reaches them)
  std::vector<std::string> Grey = {}; // fields and notes shown on the button face's colour
  // The title page's rows from the top, each by its field ("EditARus" the address with its
  // buttons' row "ButtonARus"); empty: the keys' order, then the name, the address and the
  // termination mark.
  std::vector<std::string> TitleOrder = {};
  // Title rows the form lays on one line, each by its field: the first row's field, then each
  // other row's caption and field after it, left to right.
  std::vector<std::vector<std::string>> TitleLines = {};
  // Hints of controls by name where a form gives them otherwise than its family (a caption's
  // "(стр.1 + ...)", a button's none).
  std::vector<std::pair<std::string, std::string>> Hints = {};
  // The older forms' signer key: the item's place, read when "Upoln" is absent and removed on
  // every save; empty: none.
  std::string LegacySigner = {};
  // Cells made whole numbers after every load, an empty one showing "0".
  std::vector<std::string> WholeOnLoad = {};
  // The note beside the previous-period tick; empty: none.
  std::string BefOKNote = {};
  // The address clear button's hint.
  std::string ARusClearHint = {};
  std::string FirmHint = {}; // of the organisation's name above the title page
  TCellTable Cells;
  // How the cells, the row buttons and the edition's own buttons read and write numbers.
  const TLxNumRules *NumRules = &NumRulesStandard;
  const TLxNumRules &Num() const { return *NumRules; }
  std::vector<TCellPage> Pages;
  TRowCalcTable RowCalcs;
  std::function<std::string(const std::string &Button)> RowCalcCaption;
  // The page it follows.
  std::string Razdel61After = "TabSheetT1";
  // Its columns' sorting and totals.
  std::vector<TFssListColumn> Razdel61Look = {};
  // Further row-list pages: the page, its tab's caption, the page it follows, the columns
  // (Name "R1T31": panel PanelR1T31 shown while CheckBoxR1T31ok is ticked).
  struct TRowListPage {
    std::string Page, Caption, After;
    TFssRowColumns Columns;
    // Behind a "Присутствует в отчете" mark; false: the list is always shown.
    bool Tick;
  };
  std::vector<TRowListPage> RowLists = {};
  std::vector<THeading> Headings;
  // Buttons of the edition's own beside the row buttons: name, caption, page, action.
  struct TOwnButton {
    std::string Name, Caption, Page;
    std::function<void(TFssReport &)> Run;
    std::string Hint = {};
  };
  std::vector<TOwnButton> OwnButtons;
  // Before the window is shown: answers whether the edition's period gate asked for the
  // next period (then run automatically).
  std::function<bool(TFssReport &)> PeriodGate;
  // The print button's name and hint.
  std::string PrintButton = "BitBtnPrint", PrintHint = {};
  // The hints of the check, the file, the next period and the two closing buttons.
  std::string CheckHint = {}, XmlHint = {}, NextHint = "Установить следующий период", OKHint = {},
              CancelHint = {};
  // The bottom buttons' work; a missing hook leaves its button disabled.
  std::function<bool(TFssReport &, bool Show)> Check;
  std::function<void(TFssReport &)> Print, Xml, Import;
  std::function<void(TFssReport &, bool Automatic)> NextPeriod;
};

class TFssReport : public TLxFormMain {
public:
  TFssReport(kit::THost &Host, const TFssEdition &Edition, TLxIni &Ini, TDocValues &Values);
  ~TFssReport() override;

  bool RunReport();
  void LoadFields(TLxBInfo &Record);
  void SaveFields(TLxBInfo &Record);
  // The title fields and cells in their forms; AtCheck: also the fields only the check puts so.
  void EditsNormalize(bool AtCheck = false);
  void OrganisationRequisitesFill(bool Full);
  void AddressShow();
  void InnCheck();
  void KppCheck();
  void SignerChange();
  void TickShow(const std::string &TickName);
  void BitBtnOKClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();
  void BitBtnARusClick();
  void BitBtnARusClearClick();
  // The title exits: correction number, year, intermediate number.
  void TitleNormalize(bool AtCheck = false);
  // On loading and opening: every title field in its form where the form runs all exits before
  // it is shown, else only the three title exits.
  void TitleOpenNormalize();
  // Before a check: the title fields (the check's own among them), and the cells where the form
  // puts every cell in its form.
  void CheckNormalize();
  void MarkModified() { Modified = true; }

  // The controls of the title by object name, the cell texts by key.
  QWidget *Control(const std::string &Name) const;
  std::string Title(const std::string &Key) const;
  void TitleSet(const std::string &Key, const std::string &Value);
  std::string Cell(const std::string &Key) const;
  void CellPut(const std::string &Key, const std::string &Value);
  // The cell's text as given, not put in its form.
  void CellTextSet(const std::string &Key, const std::string &Text);
  bool Ticked(const std::string &Key) const;
  std::string PeriodCode() const;
  // What the XML file and the print read: every title, tick and cell value and the address
  // parts by key, the address also as its one line.
  std::map<std::string, std::string> ValuesByKey() const;
  // What the print reads: ValuesByKey, the texts as the fields show them unless the form prints
  // them trimmed.
  std::map<std::string, std::string> PrintValues() const;
  // The title fields' and cells' texts as the fields show them, blanks kept.
  std::map<std::string, std::string> TypedTexts() const;
  // What the check and the file read: ValuesByKey and, under F4TypedKey, TypedTexts beside them.
  std::map<std::string, std::string> ValuesWithTyped() const;

  kit::THost &Host;
  const TFssEdition &Edition;
  TDocValues &Values;
  kit::TOrgChoice Firm;
  TAddressParts Address;
  bool Modified = false;
  // Escape presses Сохранить in place of Отменить (the window can be left only by saving).
  bool EscapeSaves = false;
  std::unique_ptr<TRazdel61> Razdel61;
  // The edition's further row lists, in the order of its table; nullptr for a name it lacks.
  std::vector<std::unique_ptr<TFssRowList>> RowLists;
  TFssRowList *RowList(const std::string &Name) const;
  QTabWidget *PageControl1;
  QLineEdit *EditFirm, *EditName, *EditARus, *EditYear, *EditNomKorr, *EditPromRas;
  QLineEdit *EditINN, *EditKPP;
  QComboBox *ComboBoxPeriod, *ComboBoxLikvid;
  QCheckBox *CheckBoxBefOK;
  QRadioButton *RadioButtonUL, *RadioButtonFL;
  QPushButton *BitBtnOK, *BitBtnCancel, *BitBtnCheck, *BitBtnPrint, *BitBtnXml, *BitBtnImport,
      *BitBtnNext;

protected:
  void done(int Result) override;
  void keyPressEvent(QKeyEvent *Event) override;

private:
  // RunOnly: the correction number, the year and the intermediate number alone.
  void TitleNormalize(bool AtCheck, bool RunOnly);
  // One title field in its form.
  void TitleKeyNormalize(const TTitleKey &Key);
  void TitlePageMake(QWidget *Page);
  QWidget *CellPageMake(const TCellPage &Page);
  // What the grids of one page share: the month names first shown, the buttons placed.
  struct TGridShared {
    std::map<std::string, QLineEdit *> Shown;
    std::vector<std::string> Placed;
  };
  // The grid of a page's rows (or of one block of them) with their row buttons, its column heads
  // named Heads + "s_c" + column (+ Twin for the second block beside it); the buttons it may
  // place.
  std::vector<std::string> CellGridMake(QWidget *Inner, QGridLayout *Grid, const TCellPage &Page,
                                        std::vector<std::string> &Keys, TGridShared &Shared,
                                        const std::string &Heads, const std::string &Twin);
  QPushButton *RowButtonMake(QWidget *Parent, const std::string &Name);
  // Where a page's headings go: the layout, the place of the first (its notes go last), and
  // whether it scrolls (what it does not fill then stays below its table).
  struct THeadingPlace {
    QBoxLayout *Layout;
    int First;
    bool Scrolled;
  };
  std::map<std::string, THeadingPlace> HeadingPlaces;
  // The labels of the title keys' controls, by control name.
  std::map<std::string, QWidget *> TitleLabels;
  // A page of a row list after the page After; its panel is handed back.
  QWidget *ListPageMake(const std::string &Page, const std::string &Caption,
                        const std::string &After, const std::string &Name, bool Tick = true);
  TLxIni &Ini;
};

} // namespace fss
