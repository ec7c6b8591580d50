#pragma once
// The SZV-6-3 packs of a document, Pachki.LXB: the pack card's fields, a pack added by
// program, and what the packs register shows and edits of them: its list's columns and its pack
// header editor. The person file of a pack follows its number.
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/KardView.h"

#include <span>
#include <string>

class QComboBox;
class QLineEdit;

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

// The list of the SZV-6-3 packs in the packs register: the columns above and the pack editor.
const pfrlegacy::TKardList &Kard63List();

// The SZV-6-3 pack editor: the form (one item), the contract, and the count and sums the person
// list keeps (read only); the year opens for corrective and cancelling packs only.
class TFormKardJob : public pfrlegacy::TPackEditor {
  Q_OBJECT
public:
  explicit TFormKardJob(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);

  QLineEdit *EditKol, *EditSumAll, *EditSumObl;
  QComboBox *ComboBoxFr, *ComboBoxDg;

  void FixedFieldsEnable(bool On) override;
  void ShownFieldsEnable(bool IsNew) override;
  void ComboBoxSvChange() override;
  bool PackCheck() override;
  // A new pack: the next number (the document's own for the first pack), the report's year.
  void RecordNew(TLxBase &Record) override;
  void RecordToForm(TLxBase &Record) override;
  void FormToRecord(TLxBase &Record) override;
};

// The packs register's list view over the SZV-6-3 packs.
class TKardView : public pfrlegacy::TKardView {
public:
  TKardView(QWidget *Panel, pfrlegacy::TLegacyEdition &Edition)
      : pfrlegacy::TKardView(Panel, Edition, Kard63List()) {}
};

} // namespace persrecords63_11a
