#pragma once
// The person list of a legacy pack: the cards of one <pack>Spis.LXB with their sums, the card
// jobs, and the outside modules the card editors need, loaded for the time the list is shown.
// TFormSpis/TSpisView show SZV-6-1 and SZV-6-2 packs, TFormNova/TNovaView SZV-6-4 packs: one
// window and one view over the edition's column table. TPackPersonsWindow is what the person
// list of any packs register stands on, whatever its cards hold.
#include "forms/pfr/common/legacy/FormSpisJob.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/ui/LxBVisIt.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class TRtfPage;

namespace pfrlegacy {

// The columns the register reads back: the number of cards in column 1, the sums below.
enum TPackListColumn : int {
  PackColInsDebt = 6,
  PackColInsAccrued = 7,
  PackColInsPaid = 8,
  PackColFundAccrued = 11,
  PackColFundPaid = 12,
  PackColSpisExtra = 14, // донС, доуС, донН, доуН of corrective and cancelling packs
  PackColNovaIncome = 14, // ЧК, ЧдК, ЧхК
  PackColNovaContract = 17,
  PackColNovaExtra = 18,
};

// The outside modules a person card editor needs, loaded for the time a card list is shown:
// the periods of service (the missing-module box when it does not load) and the address
// directory (the box too when AddressRequired; else the list goes on without it). Both get the
// edition's folders and log settings, the periods module the first day of the period.
struct TPackModules {
  TDllServicePeriods08a *Periods = nullptr; // null while not loaded
  TDllAddrDir08a *Address = nullptr;        // null while not loaded
  bool Load(TLegacyEdition &Edition, const std::string &PeriodBegin, bool AddressRequired);
  void Unload();
};

class TPackListView : public TLegacyView {
public:
  TPackListView(QWidget *Panel, TPackUse &Use, bool Nova);
  ~TPackListView() override;

  TPackUse &Use;
  const bool Nova;
  // The card job of the person cards, with the editor's place.
  std::unique_ptr<TSpisJob> CardJob;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  // The card editor of the pack's form.
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
};

class TSpisView : public TPackListView {
public:
  TSpisView(QWidget *Panel, TPackUse &Use) : TPackListView(Panel, Use, false) {}
};
class TNovaView : public TPackListView {
public:
  TNovaView(QWidget *Panel, TPackUse &Use) : TPackListView(Panel, Use, true) {}
};

// The person list of a pack: its person file and the edition, "Импорт", "Очистить" and
// "Нумерация" from the start number, the progress label and the card commands over the view the
// list makes; while shown, the modules the card editors need, and on closing the box of a pack
// over 200 cards. Each list adds its buttons, its view and what its commands do.
class TPackPersonsWindow : public TLegacyListWindow {
  Q_OBJECT
public:
  TPackPersonsWindow(TLegacyEdition &Edition, TPackUse &Use);
  ~TPackPersonsWindow() override;

  TLegacyEdition &Edition;
  TPackUse &Use;
  std::string InfoKind, PackNumber;
  // Whether the list read its card file: only then its totals are the pack's.
  bool Loaded = false;

  QPushButton *BitBtnImport, *BitBtnZap = nullptr, *BitBtnRenum = nullptr;
  QPushButton *BitBtnAdv = nullptr, *BitBtnXml = nullptr, *BButtonRTF = nullptr;
  QLineEdit *EditRenum = nullptr;
  QLabel *LabelProgress = nullptr;

  // Choosing off, then ExecuteShow.
  int ExecuteEdit(bool ToolBar, bool Result, bool Edit);
  // Loads the periods-of-service and address modules, shows the list modally when its card
  // file can be used, reports a pack of more than 200 cards and unloads the modules.
  int ExecuteShow(bool ToolBar, bool Result, bool Edit);
  // The bottom header of a column.
  std::string Total(int Col) const { return PersonsView().TotalGet(Col); }
  // The lines of the list in the order shown: their rows, -1 for a line without one.
  std::vector<int> RowsShown();

  virtual void BitBtnImportClick() = 0;
  virtual void BitBtnZapClick() = 0;
  // "Нумерация": asked, then the cards in the order shown from the start number; the box says
  // how it went.
  void BitBtnRenumClick();

  // The card commands' state; "Импорт", "Очистить", "Нумерация", "Документ" and "Файл" with
  // the window.
  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override { PersonsView().CardChoose(); }
  bool ListPrepare() override;

protected:
  TLegacyView &PersonsView() const;
  // The buttons every person list has, each at its place on the edit panel, and the start
  // number's label and box at Top; the progress label.
  void ZapButtonMake();
  void RenumButtonMake(int Top);
  void RenumStartMake(int Top, const std::string &Hint);
  void ProgressLabelMake();
  // The card commands over the view, made before it; then the view with its pictures, its
  // search by surname and the close timer.
  // The card commands of the list; ToolSuffix follows the verbs on the tool bar (an edition
  // whose tool bar reads as its pack list's gives " карточку"). Separated: Выход and Да stand
  // apart from the card commands on the tool bar and in the pop-up menu.
  void PersonsCommandsMake(const std::string &ToolSuffix = "", bool Separated = true);
  void PersonsViewSet(TLegacyView *View);
  // The modules handed to the card editors while the list is shown; both null after.
  virtual void ModulesHanded(TDllAddrDir08a * /*Address*/, TDllServicePeriods08a * /*Periods*/) {}
  // The walk of "Нумерация" over the cards of Codes, in list order, from Start.
  virtual bool CardsRenumber(const std::vector<std::string> &Codes, int32_t Start,
                             const TWalkProgress &Progress) = 0;

private:
  TPackModules FModules;
};

// The person list of an SZV-6-1, SZV-6-2 or SZV-6-4 pack: its sums, debts and next period.
class TPackListWindow : public TPackPersonsWindow {
  Q_OBJECT
public:
  TPackListWindow(TLegacyEdition &Edition, TPackUse &Use, bool Nova);

  TPackListView *View;
  bool DebtQuestion = false, SilentRun = false;
  bool IsIndividualForm = false, IsDebtPack = false;
  std::string CategoryCode;

  QPushButton *BitBtnRecalc, *BitBtnPrn;
  QPushButton *BitBtnPrnVed = nullptr; // SZV-6-4 packs only
  QPushButton *BitBtnNext = nullptr;   // on an edition whose person list carries it
  // The register's debt lists (null: none): the import's picker marks the persons found in
  // them, and the next-period run adds the pack's debts there.
  TDebtLists *Debts = nullptr;
  // Set by the register: once shown, the list asks, prepares the pack for the next period,
  // adds its debts to Debts and closes, NextPeriodDone then set; all this only after a
  // complete pass.
  bool NextPeriodRun = false, NextPeriodDone = false;
  QMenu *MenuServ;
  QAction *MenuServDolgSave, *MenuServDolgRead, *MenuServDolgizmSave, *MenuServDolgizmRead,
      *MenuServToRan, *MenuServPrnRSV;

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  // "Импорт": persons of the personnel product into the pack's cards.
  void BitBtnImportClick() override;
  // The commands over every card: each asks, walks and reports.
  void BitBtnZapClick() override;
  void BitBtnRecalcClick();
  void MenuServToRanClick();
  // "След. период": every card made ready for the next period, asked first when Ask; true
  // when the pass went through every card. A card that cannot be taken or written stops it
  // with a box naming the pack and the person.
  bool BitBtnNextClick(bool Ask = true);
  void DebtsSaveClick(TDebtsKind Kind);
  void DebtsReadClick(TDebtsKind Kind);
  // The card check of the print and the file over the list's lines in the order shown.
  bool CardsCheck();
  // "Файл (7.0)": the pack's XML window over the list.
  void BitBtnXmlClick();
  // "Работа с АДВ-6-3" ("АДВ-6-5"): the pack's inventory window, filled from the list.
  void BitBtnADVClick();
  // "Документ", after the card check: the SZV-6-1 forms, the SZV-6-2 register or the SZV-6-4
  // forms. "Печать долгов": the debt statement; the Сервис menu's summary table for the RSV-1
  // calculation; "Ведомость" of an SZV-6-4 pack: its statement. These three run for a debt
  // pack too.
  void BButtonRTFClick();
  void BitBtnPrnClick();
  void MenuServPrnRSVClick();
  void BitBtnPrnVedClick();
  // A debt pack has no print, file or inventory: the box says so, and, Logged, the SZV-6-4
  // window's log.
  bool DebtPackRefused(bool Logged);
  // The debts of the list's lines into the register's lists, in the order shown.
  void DebtsAccumulate(TDebtLists &Lists);

protected:
  void showEvent(QShowEvent *event) override;
  void ModulesHanded(TDllAddrDir08a *Address, TDllServicePeriods08a *Periods) override;
  bool CardsRenumber(const std::vector<std::string> &Codes, int32_t Start,
                     const TWalkProgress &Progress) override;

private:
  // The pack's print into the document folder's file of the pack number and Ending, shown.
  void PrintRun(const char *Ending, bool Wait, const std::function<void(TRtfPage &)> &Write);
  // The debt question and the silent run, once the window is shown.
  void ShownQuestion();
};

// The text of the 200-card limit.
std::string PackLimitText(int32_t Cards);

class TFormSpis : public TPackListWindow {
  Q_OBJECT
public:
  TFormSpis(TLegacyEdition &Edition, TPackUse &Use);
};

class TFormNova : public TPackListWindow {
  Q_OBJECT
public:
  TFormNova(TLegacyEdition &Edition, TPackUse &Use);
};

} // namespace pfrlegacy
