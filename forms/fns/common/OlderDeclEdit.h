#pragma once
// The window of the older tax declarations (the 2004-2010 forms on Orgs07a): tabs of field
// lists over one declaration record, the organisation's line on the sender tab, the sender
// filled from the organisation's card by the edition's getter table, and the document values
// going in and out by the edition's rule. The edit cycle itself (save while open, the close
// question, first activation) is TTaxDeclEdit's.
#include "forms/common/RowList.h"
#include "forms/fns/common/TaxDeclEdit.h"

#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TDllOrgs07a;
class TLxBInfo;
class TD060Use;

namespace kit {
class THost;
struct TOrgBar;
enum class TOrgCounter;
} // namespace kit

namespace fns {

// A window of the older declarations that owns field lists: an edit begun marks it changed
// and takes Esc from "Отменить" until the edit ends.
class TD060Form {
public:
  virtual ~TD060Form() = default;
  virtual void EditBegun() = 0;
  virtual void EditEnded() = 0;
  // A typed value was refused as its editor closed; Back is its list.
  virtual void ValueRefused(QWidget *Back) { (void)Back; }
};

// A list of such a window, telling it when an edit begins and ends.
class TEFColLi_D060 : public kit::TEFColLi_Rows {
public:
  TEFColLi_D060(QWidget *Panel, TD060Form &Owner);
  TD060Form &OwnerForm;
};

// "Ожидайте..." over the list, the list emptied and its columns defined inside one update, then
// its rows loaded from Record.
void RowsReload(kit::TEFColLi_Rows &List, const kit::TListRows &Rows, TLxBInfo &Record);

// The sender list of an older declaration window: loaded and saved with the other lists, and
// telling the window when the payer's INN (row 7) or KPP (row 8) was edited.
class TEFColLi_OlderSender : public TEFColLi_D060 {
public:
  using TEFColLi_D060::TEFColLi_D060;
  std::function<void()> OnPayerChanged;
  virtual void RowsLoad(TLxBInfo &Record) = 0;
  virtual void RowsSave(TLxBInfo &Record) const = 0;
};

// One getter of Orgs07a by card code.
using TOrgs07aGetter = void (TDllOrgs07a::*)(const std::string &Code, std::string &Value);

// When a row of the sender takes its value from the card.
enum class TFirmWhen {
  Always,
  Answered,     // only when the card's answer is not empty
  Organisation, // the card is an organisation
  Person,       // the card is a person
  Agent,        // a representative signs
  NoAgent,      // the taxpayer signs
  NoAgentClear, // the taxpayer signs and the whole sender is refilled: the row emptied
};

// A row of the getter table: the sender row, what it gets (a getter, or Constant when there is
// none) and when; List names another list of the window the row belongs to.
struct TFirmRow {
  int Row;
  TOrgs07aGetter Get = nullptr;
  TFirmWhen When = TFirmWhen::Always;
  const char *Constant = "";
  kit::TEFColLi_Rows *List = nullptr;
};

// How the sender learns whether a representative signs: a getter whose non-empty answer says
// so; none, never.
struct TFirmTable {
  TOrgs07aGetter AgentProbe = nullptr;
  std::vector<TFirmRow> Rows;
};

// What the editions of these windows decide.
struct TOlderDeclRules {
  // Choosing the same card again asks whether the sender is refreshed from it.
  bool FirmRefreshAsked;
  // The bar's extra buttons after "Ф&айл"; else between "Доку&мент" and "Ф&айл".
  bool ExtraAfterFile;
  // The window is maximised when it shows.
  bool Maximised;
  // The card's type is its text "0" (organisation) or "1" (person), any other text neither;
  // else it is read as an integer ("00" an organisation).
  bool FirmTypeExact;
  // The pages, by their index in PageLists, whose lists run their selection change as the
  // window first shows, in this order.
  std::vector<int> ActivateOrder;
};

class TOlderDeclEdit : public TTaxDeclEdit, public TD060Form {
public:
  // The frame captioned "Декларация: " + the document name; the organisation's card counted on
  // Counter while the window is open.
  TOlderDeclEdit(kit::THost &Host, TD060Use &Use, TDocValues &Values, kit::TOrgCounter Counter,
                 const TOlderDeclRules &Rules, QWidget *Owner = nullptr);
  ~TOlderDeclEdit() override;

  kit::THost &Host;
  TD060Use &Use;
  TDocValues &Values;
  const TOlderDeclRules Rules;
  std::unique_ptr<kit::TOrgChoice> Firm;
  QLineEdit *EditFirm = nullptr;
  QPushButton *BitBtnFirm = nullptr;
  QPushButton *BitBtnFirmClear = nullptr;

  // A tab whose whole face is one field list; answers the panel the list goes on. The first
  // such tab with Firm carries the organisation's line above its list.
  QWidget *ListPageAdd(const char *Name, const std::string &Caption, bool Firm = false);

  // The lists from the record and back (the record's own keys beyond the lists included).
  std::function<void(TLxBInfo &Record)> OnListsLoad, OnListsSave;
  // The document values into the lists before the window shows, and out after a save.
  std::function<void(const TDocValues &Values)> OnValuesIn;
  std::function<void(TDocValues &Values)> OnValuesOut;
  // The sender list the getter table fills, and the table.
  kit::TEFColLi_Rows *Sender = nullptr;
  TFirmTable FirmTable;
  // The identifier's tick, every 500 ms from the first activation until the window closes.
  std::function<void()> OnIdTick;
  // The tick of the older forms: Desc's row Row := the payer's INN (Sender row 7) filled with "*"
  // to 12, the KPP (row 8) to 9, and the time now; a selected identifier's notes follow it.
  static void FileIdSet(kit::TEFColLi_Rows &Desc, int Row, const kit::TEFColLi_Rows &Sender);
  // The list of each tab, in tab order: the shown tab's list starts on its first line, also
  // when the window first shows; none given, tabs change nothing.
  std::vector<TLxColLi *> PageLists;

  // The whole cycle: the record read once (an unreadable one said, the window not opened), the
  // lists loaded, the sender filled (all of it when FillAll, or, none given, when the record
  // read holds no "Д_Д"), the document values in, the window shown; true when the declaration
  // was written.
  bool Run(std::optional<bool> FillAll);
  // The sender from the organisation's card: every row when Overwrite, else only empty ones.
  void FirmFill(bool Overwrite);
  // The bar's "Ф&айл" and "Доку&мент" hooks; unset, the button is disabled.
  std::function<void()> OnFile, OnDocument;
  QPushButton *BitBtnRtf = nullptr;
  QPushButton *BitBtnFile = nullptr;
  // The bar: "Доку&мент", "Ф&айл" and Extra's buttons in the rules' order, then "Сохранить" and
  // "Отменить".
  void BarMake(const std::function<void(QBoxLayout &Bar)> &Extra = {});

  void EditBegun() override;
  void EditEnded() override;
  void ValueRefused(QWidget *Back) override { TTaxDeclEdit::ValueRefused(Back); }
  bool EditGoing() const { return FEditGoing; }

protected:
  void keyPressEvent(QKeyEvent *Event) override;
  void done(int Result) override;

private:
  void PageFirstLine(int Page);
  void FirmChoose();
  void FirmClear();
  bool FEditGoing = false;
  QTimer FIdTimer;
};

} // namespace fns
