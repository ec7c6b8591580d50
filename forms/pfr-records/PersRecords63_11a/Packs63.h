#pragma once
// The SZV-6-3 packs of a document, Pachki.LXB: the pack card's fields, a pack added by
// program, the pack header editor and the list view of the packs. The person file of a pack
// follows its number; the numbers in use keep the document's LastPackNumber.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace persrecords63_11a {

inline constexpr const char *FormName = "СЗВ-6-3";

// The pack card's fields in the order of the field catalogue.
std::span<const pfrlegacy::TPackField> PackFields63();

// The six fields that tell two packs apart.
struct TPackNew63 {
  std::string Year, Contract, InfoType, Form, Category, PackNumber;
};
// Adds a pack card unless one equal in all six fields exists; false without a message when the
// file has no name, a field is empty, the pack exists or the card could not be written.
bool PackCardAdd(pfrlegacy::TKardUse &Use, std::string &Code, const TPackNew63 &Pack);

// The list columns that other units read.
enum TKard63Column : int {
  Kard63ColLock = 0,
  Kard63ColKind = 1,
  Kard63ColCategory = 2,
  Kard63ColForm = 3,
  Kard63ColInitial = 4,
  Kard63ColCorrective = 5,
  Kard63ColContract = 6,
  Kard63ColSum = 7,
  Kard63ColTaxable = 8,
  Kard63ColCount = 9,
  Kard63ColPack = 10,
};

// The contract texts by their index in ДГВ.
inline constexpr const char *ContractTexts[] = {"трудовой", "гражданско-правовой"};
// The text of a ДГВ value; empty for any other.
std::string ContractTextOf(const std::string &Index);

class TFormKardJob : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormKardJob(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);

  pfrlegacy::TLegacyEdition &Edition;
  pfrlegacy::TKardUse *Use = nullptr; // the list's; set by the view
  // The number the edited pack had (empty for a new one).
  std::string PachOld;

  QLineEdit *EditPach, *EditKt, *EditYear, *EditKol, *EditSumAll, *EditSumObl;
  QPushButton *ButtonKt, *BitBtnOK, *BitBtnCancel;
  QComboBox *ComboBoxFr, *ComboBoxSv, *ComboBoxDg;
  QCheckBox *CheckBoxEn;

  void CheckBoxEnClick();
  void EditYearExit();
  void ComboBoxSvChange();
  void ButtonKtClick();
  // The checks on "Сохранить": the first that fails shows its box and takes the focus.
  bool PackCheck();

protected:
  void showEvent(QShowEvent *event) override;
};

class TKardJob : public TLxBVisItJobIt {
public:
  explicit TKardJob(pfrlegacy::TLegacyEdition &Edition) : Edition(Edition) {}
  pfrlegacy::TLegacyEdition &Edition;
  // The person file of the pack being deleted.
  std::string PersonFileName;

  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  void RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;

private:
  std::string FDeletedCode, FDeletedPach;
};

class TKardView : public pfrlegacy::TLegacyView {
public:
  TKardView(QWidget *Panel, pfrlegacy::TLegacyEdition &Edition);
  ~TKardView() override;

  pfrlegacy::TLegacyEdition &Edition;
  std::unique_ptr<pfrlegacy::TKardUse> Use;
  std::unique_ptr<TKardJob> KardJob;
  // The special mode opens the editor's "Разрешить исправление".
  bool SpecMode = false;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  // LastPackNumber from the numbers listed: the highest, never below the document's number.
  void PackNumberMaxSet();

  void CardChoose() override;
  void CardDone() override { PackNumberMaxSet(); }
};

} // namespace persrecords63_11a
