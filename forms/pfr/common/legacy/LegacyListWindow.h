#pragma once
// What the two list windows of the legacy packs share: the card commands (add, edit, delete,
// unlock) beside Да and Выход in the menus, the tool bar and the edit panel, their state by
// the list's answers and the words of the card file, and the frame of a long command.
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxListWindow.h"
#include "platform/os/OsModule.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class TLxBUse;
class QTimer;
class QLineEdit;

namespace pfrlegacy {

class TKardUse;

// Pictures of the lists' image lists, by index (the register adds its own after these).
enum TLegacyImage : int {
  ImageAsc = 0,
  ImageDesc = 1,
  ImageNormal = 2,
  ImageEdit = 3,
  ImageBusy = 4
};

// A money column: a share of 10 never narrower than the sample, right-aligned, the decimal
// sum below it; a sortable one sorts ascending or not by a header click.
TLxColLiColumn LegacyMoneyColumn(const char *Header, const char *Sample, bool Sortable,
                                 int ValueType);
// The columns every packs register shows: the lock image, the information type (an image and
// its text, the row count below), the category (sorted), the counts of initial and of
// corrective packs (no width, their sums below), the persons counted and the pack number
// (sorted, toggling).
TLxColLiColumn LegacyLockColumn();
TLxColLiColumn LegacyKindColumn();
TLxColLiColumn LegacyCategoryColumn();
// A count column of one information type: how its head sorts is each list's own.
TLxColLiColumn LegacyKindCountColumn(const char *Header, TLxSortMode Mode, TLxSortOrder Order);
TLxColLiColumn LegacyPersonsColumn();
TLxColLiColumn LegacyPackColumn();
// The columns of the person lists: the card's number (sorted, the row count below, centred
// when TotalCentred) and a name (a share of 10 over the sample, sorted at the start when
// Sorted, by Sort on a header click).
TLxColLiColumn LegacyNumberColumn(bool TotalCentred);
TLxColLiColumn LegacyNameColumn(const char *Header, const char *Sample, bool Sorted,
                                TLxSortMode Sort);

// The list views of the register and of a pack's persons: choosing only in choose mode, and
// the card operations, each remembering its card in the owning form.
class TLegacyView : public TLxBVisIt {
public:
  using TLxBVisIt::TLxBVisIt;
  bool ChooseMode = true;

  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  virtual void CardChoose();
  void CardAdd();
  void CardEdit();
  void CardDelete();
  void CardUnlock();
  // After each card operation but choosing.
  virtual void CardDone() {}
  // The cell of a column as the list holds it.
  std::string Cell(int Col, int Row);
  // The picture of the lock mark in column 0: edited, busy or a plain card.
  int LockImage(int Row);

protected:
  // The columns of the table, set behind the waiting text.
  void ColumnsApply(const std::vector<TLxColLiColumn> &Table);
};

class TLegacyListWindow : public TLxListWindow {
  Q_OBJECT
public:
  explicit TLegacyListWindow(QWidget *Owner = nullptr);

  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock;

  // The card commands and their layout; MenuSuffix follows the verb in the Правка menu
  // (" карточку" in the register), the pop-up items carry the verb alone. Ok and Exit name
  // Да and Выход. PopupSeparator and ToolSeparator part Выход and Да from the card commands in
  // the pop-up menu and the tool bar; FileSeparator parts Да from Выход in the Файл menu.
  void CardCommandsMake(const std::string &MenuSuffix, const std::string &Ok,
                        std::function<void()> Add, std::function<void()> Edit,
                        std::function<void()> Del, std::function<void()> Unlock,
                        bool PopupSeparator, bool ToolSeparator, bool FileSeparator);
  // The state of Да and the card commands for the row's kind: the texts from the card file's
  // words (add, edit and delete its form 3, unlock its form 2, Да OkVerb + form OkForm).
  void CardCommandsRefresh(int32_t Kind, bool FromList, const std::string &OkVerb, int OkForm);
  // A long command in the list's frame; the commands follow the row afterwards.
  void CommandRun(const std::function<void()> &Work);

  // A card list that closes itself on request: Timer1 ticks every 100 ms and closes the shown
  // window with Cancel once CloseRequested is set.
  bool CloseRequested = false;
  QTimer *Timer1 = nullptr;
  void CloseTimerStart();

  // A pack's card list before it shows: the card file of Use made usable (its system record
  // rewritten), the list loaded and the remembered card selected again; false when the file
  // cannot be used.
  bool PackListLoad(TLxBUse &Use, const std::string &PackNumber);

  // "Открыть папку" of the special mode: the person file From copied to where the user saves
  // it (the save dialog with Filter and DefaultExt), never onto itself and never over another
  // file; a box tells the outcome.
  void PersonFileCopy(const std::string &From, const std::string &Filter,
                      const std::string &DefaultExt);

  // A packs register's disabled group under the list that shows the selected pack's period:
  // the boxes "1 квартал" ... "год" (CheckBox3 ... CheckBox12) and the year; made by
  // PeriodGroupMake.
  QGroupBox *GroupBoxPeriod = nullptr;
  std::array<QCheckBox *, 4> CheckBoxPeriod = {};
  QLineEdit *EditYear = nullptr;
  void PeriodGroupMake();
  // The group enabled but read-only: the boxes take neither clicks nor keys, the year is not
  // edited.
  void PeriodGroupReadOnlySet();
  // The caption Type + " сведения за период" (trimmed, first letter upper) + " ", a blank
  // before it where BlankFirst (the legacy register; the section-6 registers trim it off), the
  // box of the period's months ticked, the year.
  void PeriodGroupShow(const std::string &Type, const std::string &Period, const std::string &Year,
                       bool BlankFirst);

  // Shown: maximised, the list focused, its commands set and its refresh running; closed:
  // the refresh held.
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;
};

// What the packs registers share over their pack files: the list read again with the
// remembered pack selected, the recount of every pack through its person list, and the
// "Сервис" menu of the special mode and the recount.
class TLegacyRegisterWindow : public TLegacyListWindow {
  Q_OBJECT
public:
  using TLegacyListWindow::TLegacyListWindow;

  QMenu *MenuServ = nullptr;
  QAction *MenuServSpec = nullptr, *MenuServUpdate = nullptr;

  // The register file usable and the list read again, the remembered pack selected and the
  // pack numbers scanned; false when the file cannot be made or used.
  bool ListReload();
  // Every pack through its person list, closing by itself, so that their totals are fresh.
  void PacksRefresh();

  bool ListPrepare() override { return ListReload(); }
  void done(int Result) override;

protected:
  // The "Сервис" menu: "Разрешить спец. режим" (a check item) and "Обновить информацию по
  // пачкам".
  void ServiceMenuMake();

  virtual TLegacyView &RegisterView() = 0;
  virtual TKardUse &RegisterUse() = 0;
  // The document's pack numbers from the numbers listed.
  virtual void PackNumbersScan() = 0;
  virtual void SpecModeSet(bool On) = 0;
  // The person list of the row's pack, closing by itself once shown.
  virtual void PackOpenSilent(int Row) = 0;

private:
  // The pack lists opened from the register load and free the same outside modules, a refresh
  // once for every pack: their files stay open while the register is.
  TOsModulesKept ModulesKept;
};

} // namespace pfrlegacy
