#pragma once
// The list window of a 2-NDFL document: its certificates with the commands to add, edit,
// delete and unlock them, renumber them and, through the edition's commands, write the
// electronic file, print, import from the payroll product and exchange the certificate file.
// It loads the outside modules the editor needs for the time it is shown.
#include "forms/ndfl2/common/P050View.h"
#include "framework/ui/LxListWindow.h"

#include <QPixmap>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kit {
class THost;
}

namespace ndfl2 {

struct TCodeTables;

class TFormP050;
class THeadVarNdfl2;

// A field of the address panel: its edit, caption and the card's key, with the key of an
// abbreviation put after it.
struct TAddressPanelField {
  const char *Name, *Caption, *Key, *Abbrev = nullptr;
};
extern const std::array<TAddressPanelField, 10> AddressPanelFields;

// The commands an edition fills in; a command it leaves empty has no button.
struct TP050Commands {
  // Import is "Импорт данных (Новый)"; TaxCardImport "Импорт данных", in the menu only.
  std::function<void(TFormP050 &)> File, Print, Reestr, Import, TaxCardImport, Zero;
  std::function<void(TFormP050 &)> ServiceSave, ServiceLoad, TaxPerechZero, TaxPerechStuff;
};

// A caption and hint the list window's definition gives a command's menu item, tool button or
// pop-up item, or a hint it gives a button or panel, by the control's name (none: kept).
struct TP050FormText {
  const char *Name, *Caption, *Hint;
};
// The list window of the 2010 and 2011 forms: "Выход" and the hints of its tool bar.
extern const std::span<const TP050FormText> ListTexts2010;
// The list window of the 2013 to 2017 forms: "Выход" on the close button, menu and tool bar.
extern const std::span<const TP050FormText> ListTexts2017;

struct TP050Edition {
  const TP050Dictionary *Dictionary = nullptr;
  // The card's word in the framework's messages.
  const TP050Words *Words = &CardWordsLower;
  TP050EditorMake EditorMake;
  TP050Commands Commands;
  // The panel of the chosen certificate's address in Russia below the list, with its menu
  // item "Отображать панель адреса" ticked when the window opens.
  bool AddressPanel;
  // Unticking that item hides the panel (else it stays, no longer filled).
  bool AddressPanelHides;
  // The panel is disabled, its texts greyed (else its edits are only read-only).
  bool AddressPanelDisabled;
  // That item stands after a separator of its own, with no tax items before it.
  bool AddressItemSeparated;
  // The list shows a card without a birth date as "..".
  bool BornMoved;
  // The DBF access module needed for the list to open; otherwise loaded when it is there.
  bool DbfAccessRequired;
  // The dated code books of the System folder, held while the window lives.
  bool CodeTables;
  // The list's columns; the family's when none.
  const TP050Columns *Columns = nullptr;
  // The list loads no outside module: its books are the System folder's (the 2005 form).
  bool ModulesNone;
  // The list loads the DBF access and address modules only, not the reference books.
  bool RefBooksNone;
  // Both imports on buttons: "И&мпорт" the tax cards, "И&мпорт новый" the payroll totals, no
  // month limit; the file's button "Сведени&я" and the closing one "Выход" (the 2006 form).
  bool ImportButtons;
  // With the buttons' captions of ImportButtons, the older import keeps only its menu item: no
  // button or tool button of its own and no hints on the new import and the file (the 2013
  // form).
  bool ImportButtonHidden;
  // The window's size and its least size where the form gives them; it opens maximised.
  QSize Size = {}, MinSize = {};
  // The renumbering of the certificates from a first number.
  bool Renumber;
  // The renumbering's question shows the start number between double quotes.
  bool RenumberQuoted;
  // The renumbering gives each line Start + its place in the list, a line without a card code
  // keeping its place (a gap); else the certificates take the numbers in turn, each once.
  bool RenumberByLine;
  // The caption of the new import's button beside the older import's.
  const char *ImpRurCaption = "И&мпорт новый";
  // Hints on the older import, the zeroing, the start number, the renumbering and the exit.
  bool ListHints;
  // The check box "Жирный &шрифт" at the foot of the buttons: the window's font bold or plain.
  bool BoldBox;
  // The start number shown for the renumbering; else it is the parameters' first number and
  // the button reads "N справок".
  bool RenumberStartShown;
  // A bevel line over the start number, under the zeroing button.
  bool RenumberBevel;
  // Zeroing clears its progress label before it tells the outcome (else the label keeps the
  // count until the list is released).
  bool ZeroProgressCleared;
  // The log line of the reference books module as it is loaded and unloaded.
  const char *RefBooksLogName = "- LxB-Справочники";
  // The commands keep the captions and hints of the window's definition, given here, and are
  // only enabled or disabled as the list's row allows (not renamed after the card's word, not
  // hidden); the pop-up menu then holds add, edit and delete alone. Empty: the family's.
  std::span<const TP050FormText> FormTexts = {};
  // The quick search by surname (column 2) over the list.
  bool QuickSearch;
  // "Выход" 8 pixels from the bottom panel's right edge and "Да" 4 pixels left of it (else
  // the panel's usual margins and spacing).
  bool ResultButtonsPlaced;
  // The tool buttons show their captions under their pictures; else the pictures alone, 25
  // pixels wide, with the captions as hints.
  bool ToolBarTexts;
  // Separators in the Файл and Правка menus (before Выход, before the imports) and on the tool
  // bar (around the card commands); else the items follow each other.
  bool Separators;
  // The names of the pop-up items of add, edit and delete where the window's definition gives
  // them its own (nullptr: PopupMenuAdd, PopupMenuEdit, PopupMenuDel).
  std::array<const char *, 3> PopupNames;
};

class TFormP050 : public TLxListWindow {
public:
  TFormP050(kit::THost &Host, const TP050Edition &Edition, const std::string &Caption);
  ~TFormP050() override;

  // Loads the modules and, when those the certificates need are there, shows the list.
  // False when the list was not shown.
  bool WorkExecute(bool ToolBarOn, bool ResultOn, bool EditOn);

  // Holds the list for a command that works on it, and gives it back reread.
  void ListHold();
  void ListRelease();
  // Runs a window over the held list; the list's stamp is kept, so it is read again only
  // when another program changed the cards meanwhile.
  void ListHeldRun(const std::function<void()> &Run);

  void MenuEditDelClick();
  void BitBtnRenumClick();

  TP050View *View;
  QComboBox *ComboBoxMonthMax;
  QLabel *LabelRenum, *LabelProgress;
  QLineEdit *EditRenum;
  // The tax cards' import button, when the edition has both imports on buttons.
  QPushButton *BitBtnImport = nullptr;
  QCheckBox *CheckBoxBold = nullptr;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock, *BitBtnImpRur, *BitBtnZero,
      *BitBtnRenum, *BitBtnFile, *BitBtnReestr, *BitBtnPrint;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock, CmdFile, CmdImp, CmdImpRur;
  // The card last double-clicked, selected again whenever the list is read on the window's
  // activation.
  std::string CardCode;

  kit::THost &Host;
  THeadVarNdfl2 &Globals;
  // The code books of the report year, when the edition reads them.
  std::unique_ptr<TCodeTables> CodeBooks;

  // The address panel and its menu item, when the edition has them.
  QWidget *PanelARus = nullptr;
  QAction *MenuServiceARusEnable = nullptr;
  std::array<QLineEdit *, 10> AddressEdits{};
  // While the menu item is ticked: the fields cleared, then filled from the current card.
  void AddressPanelFill();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  bool event(QEvent *Event) override;
  // A return from a window over the list, its selection still to be made.
  bool ReturnPending = false;
  void ReturnSelect();
  bool ListPrepare() override;
  // Keeps the bold box at the right panel's bottom.
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  // The certificate file was prepared and the list shown.
  bool Prepared = false;
  // The edition's rules of the list, for the commands that run over it.
  const TP050Edition &ListEdition() const { return Edition; }

private:
  const TP050Edition &Edition;
  std::array<QPixmap, 6> Pictures;
};

} // namespace ndfl2
