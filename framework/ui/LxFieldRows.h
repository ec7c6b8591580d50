#pragma once
// Field rows: an editor's fields written as a table, one row per field. A row names the
// control (its objectName), its caption label and information label, where it stands, the
// key filter, the live check, the record field it loads from and saves to, and the rules
// that enable and show it. From the rows the editor gets its pages built, a record loaded
// and saved, the live checks run and the fields enabled; its own code is left with what no
// row can say (buttons, menus, the checks run when saving).
//
// A table is written in the order the record keeps its fields, so that a new record gets
// them in that order; the place of each field on its host is given by line and column, and
// the tab order follows the places, host by host.
//
//   const TLxFieldRow Rows[] = {
//       {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo",
//        .Line = 5, .Column = 1, .Keys = EditKeyDigits, .Check = INNShow, .Key = "ИНН"},
//       {.Name = "EditBorn", .Label = "LabelBorn", .Caption = "Дата рождения", ...,
//        .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "ФДр", .Enable = Person,
//        .Load = LxFieldDateLoad, .Save = LxFieldDateSave},
//   };
//   Fields.Build(Rows, {TabSheetMain, TabSheetFSS});
//   ... Fields.Load(Record); ... Fields.Save(Record);
#include "framework/ui/LxKeys.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TLxBInfo;
class TLxFieldRows;
struct TLxField;

// The control a row makes.
enum class TLxFieldKind {
  Edit,     // a single-line edit; its value is the trimmed text
  Combo,    // a drop-down list of Items; the entry equal to the value, case ignored
  Check,    // a check box captioned with Caption; "1" when ticked, ticked when not empty
  Tristate, // a three-state check box; "0" unchecked, "1" greyed, "2" checked
  Radios,   // a box (titled Caption) of radio buttons named ItemNames and captioned Items,
            // the first chosen; the index chosen
};

// What a save writes for a field whose Enable rule does not hold.
enum class TLxFieldOff {
  Removed, // no item of its key is left
  Kept,    // the record keeps what it had
  Written, // written all the same
};

// Flags of a row.
enum : unsigned {
  LxTrimmed = 1,      // trimmed by Trim(), the editor's save checks
  LxUnique = 2,       // duplicates of its key are dropped before a save
  LxSuffixed = 4,     // the key is followed by the rows' KeySuffix
  LxCheckOnEnter = 8, // the live check also runs when the field gets the focus
  LxUpper = 16,       // an edit keeps its text in capitals, however it comes
  LxYellow = 32,      // the control stands out on a yellow ground
  LxOffDisabled = 64, // an edit whose rule fails is disabled, not only read-only
  LxInfoKept = 128,   // the information label stays enabled when the rule fails
  LxLabelKept = 256,  // the label stays enabled when the rule fails
};

// A rule: an editor's number for a condition of its state (the holder is a person, a
// representative is chosen); 0 always holds. The editor answers them in RuleHolds.
using TLxFieldRule = int;
// A live check: updates the field's information label (and hints) from its text.
using TLxFieldCheck = void (*)(TLxField &Field);
// Special load and save: the field from the record and back, in place of the default.
using TLxFieldLoad = void (*)(TLxField &Field, TLxBInfo &Record);
using TLxFieldSave = void (*)(TLxField &Field, TLxBInfo &Record);

struct TLxFieldRow {
  // The control's objectName; none: the row is a caption of its own (Label and Caption), or
  // only loads and saves through its hooks.
  const char *Name = nullptr;
  // The caption label's objectName and text; no Label: no caption label (a check box or a
  // radio box shows Caption itself).
  const char *Label = nullptr;
  const char *Caption = nullptr;
  // The information label's objectName.
  const char *Info = nullptr;
  // The control's normal hint, given back when a check has shown no error.
  const char *Hint = nullptr;
  // The hint a check that has shown no error gives instead; none: Hint.
  const char *HintChecked = nullptr;
  // The host (an index into the hosts given to Build), the grid line and the control's
  // column; the caption label stands in the column before, the information label after the
  // Span columns of the control.
  int Host = 0, Line = 0, Column = 1, Span = 1;
  TLxFieldKind Kind = TLxFieldKind::Edit;
  // The entries of a list or the captions of radio buttons; the radio buttons' names.
  std::span<const char *const> Items = {};
  std::span<const char *const> ItemNames = {};
  void (*Keys)(QWidget *Edit, char &Key) = nullptr;
  TLxFieldCheck Check = nullptr;
  // The record field; none: not loaded or saved but by the hooks.
  const char *Key = nullptr;
  // Enabled while Enable holds (else read-only or disabled, its labels greyed); shown while
  // Shown holds (else hidden, neither loaded nor saved).
  TLxFieldRule Enable = 0;
  TLxFieldOff Off = TLxFieldOff::Removed;
  TLxFieldRule Shown = 0;
  unsigned Flags = 0;
  // The length a given value must have (0: any) and the field's name in messages, for the
  // editor's save checks.
  int Size = 0;
  const char *Title = nullptr;
  TLxFieldLoad Load = nullptr;
  TLxFieldSave Save = nullptr;
};

// A field made from a row.
struct TLxField {
  const TLxFieldRow *Row;
  TLxFieldRows *Rows;
  QWidget *Control; // none for a caption row
  QLabel *Label;
  QLabel *Info;

  // The record key (with the suffix when the row asks for it) and its trimmed value.
  std::string Key() const;
  std::string Value(TLxBInfo &Record) const;
  // The control's text: an edit's trimmed text, a list's chosen entry.
  std::string Text() const;
  void TextSet(const std::string &Text) const;
  // The index of a list, check box state or radio chosen; -1 for none.
  int Index() const;
  void IndexSet(int Index) const;
  // The Enable rule holds.
  bool Enabled() const;

  // A check's result shown: the message is the information label's hint and the text of the
  // status line of the window the field is on; on an error the edit's hint is the message, the
  // information label reads "Ошибка" and the caption and information labels turn red; else the edit
  // gets its normal hint back and the information label shows the message.
  void Shown(int32_t Code, const std::string &Message) const;
  // No check: normal hint, empty information label, normal colours.
  void Cleared() const;
};

class TLxFieldRows {
public:
  explicit TLxFieldRows(QWidget *Owner) : Owner(Owner) {}
  TLxFieldRows(const TLxFieldRows &) = delete;
  TLxFieldRows &operator=(const TLxFieldRows &) = delete;

  // The editor the fields are on (the hooks reach it through here).
  QWidget *const Owner;
  template <class T> T &Form() const { return static_cast<T &>(*Owner); }
  // Answers the editor's rules; none: every rule holds.
  std::function<bool(TLxFieldRule Rule)> RuleHolds;
  // Runs after RulesApply, for what the editor enables itself.
  std::function<void()> OnRules;
  // Fields whose live check runs only as their text changes, never from ChecksRun (loads and
  // rule changes leave their information label as it was); none: every check runs there.
  std::function<bool(const TLxField &Field)> CheckedOnChangeOnly;
  // The text of information labels before their first check.
  std::string InfoText;
  // The longest text an information label shows, when longer than the check texts: the
  // labels' column is as wide.
  std::string InfoLongest;
  // Follows the keys of LxSuffixed rows.
  std::string KeySuffix;

  // Makes the fields of the rows on the hosts (each gets a grid when it has no layout),
  // with their key filters, live checks and reactions: a radio or check box clicked applies
  // the rules. Build may be called again for more rows.
  void Build(std::span<const TLxFieldRow> Rows, std::initializer_list<QWidget *> Hosts);
  // The same for tables that follow each other (one a part several editors share).
  void Build(std::initializer_list<std::span<const TLxFieldRow>> Tables,
             std::initializer_list<QWidget *> Hosts);
  // Puts a control of the editor's own on a host's grid; it takes its place in the tab order.
  void Place(QWidget *Widget, int Host, int Line, int Column, int Span = 1);
  QGridLayout *Grid(int Host) const;
  // The tab order of the placed controls, host by host, line by line, column by column.
  void TabOrderSet();

  std::vector<TLxField> &Fields() { return FFields; }
  // The field whose control (or, for a caption row, label) has the name; null when none.
  TLxField *Find(const std::string &Name);
  QLineEdit *Edit(const std::string &Name);
  QComboBox *Combo(const std::string &Name);
  QCheckBox *Check(const std::string &Name);

  bool Holds(TLxFieldRule Rule) const { return Rule == 0 || !RuleHolds || RuleHolds(Rule); }

  // The record into the shown fields in row order (trimmed values), then RulesApply.
  void Load(TLxBInfo &Record);
  // Drops the duplicates of LxUnique keys, then writes the shown fields in row order.
  void Save(TLxBInfo &Record);
  // The same, writing the fields of Order's keys first, in that order, then the others in row
  // order: a new card holds its items in the order they are written.
  void Save(TLxBInfo &Record, const std::vector<std::string> &Order);
  // Enables and shows every field as its rules say, runs every live check, then OnRules.
  void RulesApply();
  void ChecksRun();
  // Trims the edits of the rows with all of the flags; Trim(0) trims every edit.
  void Trim(unsigned Flags = LxTrimmed);

private:
  void FieldSave(TLxField &Field, TLxBInfo &Record);
  std::vector<QWidget *> FHosts;
  std::vector<TLxField> FFields;
  struct TPlaced {
    QWidget *Widget;
    int Host, Line, Column;
  };
  std::vector<TPlaced> FPlaced;
};

// Live checks: the information label shows the length of the text; the weekday of the date
// typed (or "ДД.ММ.ГГГГ" for no valid date); the lengths of the fields on its line with this
// check, joined by ", " (the line has one information label).
void LxFieldLength(TLxField &Field);
void LxFieldWeekday(TLxField &Field);
void LxFieldLengths(TLxField &Field);
// A person's 12-digit taxpayer number and insurance number checked as typed (nothing while
// the field is disabled).
void LxFieldInn12(TLxField &Field);
void LxFieldSnils(TLxField &Field);

// A date shown as ДД.ММ.ГГГГ and stored as YYYYMMDD (rearranged as it is when not valid).
void LxFieldDateLoad(TLxField &Field, TLxBInfo &Record);
void LxFieldDateSave(TLxField &Field, TLxBInfo &Record);
// The same for a valid date only: an invalid or empty stored one shows empty, a typed one that
// is not valid is stored empty.
void LxFieldValidDateLoad(TLxField &Field, TLxBInfo &Record);
void LxFieldValidDateSave(TLxField &Field, TLxBInfo &Record);

// How a control shows that it can be used: an edit editable with the window colour or
// read-only with the button face colour; a list enabled in yellow or disabled with the
// button face colour; any other control enabled or disabled.
void LxFieldEnable(QWidget *Control, bool Flag);
