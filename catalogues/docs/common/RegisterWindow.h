#pragma once
// The register window both generations show: the document cards and groups of one group of
// the card file that pass the register's filters, with the group chooser above them, the
// commands choose, add, add group, edit, delete (with the document's folder), unlock and copy
// (with the record files of its folder) in the menus, the popup menu, the tool bar and the
// edit panel. What a generation keeps for itself (its filters, its kinds catalogue, its card
// window and job, its document folders) it gives through hooks.
#include "catalogues/common/CardRef.h"
#include "catalogues/common/CatWindow.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <cstdint>
#include <functional>
#include <string>

namespace docs {

// The columns of the list.
enum TDocsColumn {
  dcKind,
  dcLock,
  dcName,
  dcFolder,
  dcVeveName,
  dcVeveCode,
  dcFirmName,
  dcFirmINN,
  dcYear,
  dcPeriod,
  dcStatus,
  dcDate,
  dcTrail
};

// The card's reference matches the filter's card, or lies in the filter's group as its
// catalogue says.
template <class TDll>
bool RefPasses(const std::string &Ref, const std::string &Code, const std::string &Group,
               TDll *Module) {
  if (!Code.empty())
    return CardRefCode(Ref) == Code;
  return Group.empty() || (Module && Module->IsCardInGroup(Ref, Group));
}

// The text filters both generations have, from a register's state (a slot or the
// module-wide state): the name's beginning, the texts of name, year, period, status and folder.
template <class TState> bool TextFiltersPass(TLxBase &Record, const TState &S) {
  const std::string name = Record.FieldGet(KeyName, "");
  const struct {
    std::string Value;
    const std::string &Filter;
  } middles[] = {
      {name, S.NameMiddle},
      {Record.FieldGet(KeyYear, ""), S.YearMiddle},
      {Record.FieldGet(KeyPeriod, ""), S.PeriodMiddle},
      {Record.FieldGet(KeyStatus, ""), S.StatusMiddle},
      {Record.FieldGet(KeyFolder, ""), S.PNameMiddle},
  };
  if (name.compare(0, S.NameLeft.size(), S.NameLeft) != 0)
    return false;
  for (const auto &m : middles)
    if (m.Value.find(m.Filter) == std::string::npos)
      return false;
  return true;
}

// The organisation and kind filters, checked after every other one: a group filter asks its
// catalogue module.
template <class TState, class TOrgs, class TKinds>
bool RefFiltersPass(TLxBase &Record, const TState &S, TOrgs *Orgs, TKinds *Kinds) {
  return RefPasses(Record.FieldGet(KeyFirm, ""), S.CardFirmCode, S.CardFirmGroup, Orgs) &&
         RefPasses(Record.FieldGet(KeyVeve, ""), S.CardVeveCode, S.CardVeveGroup, Kinds);
}

// Every filter of a generation without date filters.
template <class TState, class TOrgs, class TKinds>
bool FiltersPass(TLxBase &Record, const TState &S, TOrgs *Orgs, TKinds *Kinds) {
  return TextFiltersPass(Record, S) && RefFiltersPass(Record, S, Orgs, Kinds);
}

class TRegisterView : public TCatView {
public:
  TRegisterView(QWidget *Panel, TMainUse *Store);
  ~TRegisterView() override;

  TMainUse *Store;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;

  // The generation's hooks: its filters of a document card, the name of a kind in its kinds
  // catalogue, the items a copy starts from (its job's), and its document folders below the
  // data folder with the name of the card copy in the folder at hand.
  virtual bool CardPasses(TLxBase &Record) = 0;
  virtual std::string KindName(const std::string &Veve) = 0;
  virtual TLxBInfo &CopyPrepared() = 0;
  virtual bool FolderDefine(const std::string &Folder) = 0;
  virtual bool FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) = 0;
  virtual bool FolderExists(const std::string &Folder, std::string &Path) = 0;
  virtual std::string DocaFile() = 0;

  // The register's operations, each logged with its result.
  void ChooseRun() override;
  void CardAddRun() override;
  void GroupAddRun() override;
  void EditRun() override;
  void DeleteRun() override;
  void UnlockRun() override;
  void CopyRun();

private:
  // Doca.LXB of the document folder rewritten from the card.
  void CardCopyWrite(const std::string &Code);
  // The files of a deleted document's folder, and the folder when nothing else is left.
  void FolderDelete(const std::string &Folder);
  // The record files of one document folder copied into another's; false when the copy
  // could not be made at all.
  bool FilesCopy(const std::string &From, const std::string &NewCode);
};

class TRegisterForm : public TCatWindow {
  Q_OBJECT
public:
  // The view is the generation's, made on the list's panel.
  // What the generations' register windows word apart; each generation sets every field.
  struct TRules {
    // Copy follows the add command's state; off, it follows only the selection.
    bool CopyNeedsAdd;
  };
  TRegisterForm(TMainUse *Store, const std::string &IconPng,
                const std::function<TRegisterView *(QWidget *Panel)> &ViewMake,
                const TRules &Rules);

  QPushButton *BitBtnItemCopy;
  TLxListCommand CmdItemCopy;
  TRegisterView *View;
  const TRules Rules;

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  // Maximised once the card file is usable.
  bool ListPrepare() override;
};

} // namespace docs
