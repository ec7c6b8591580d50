#pragma once
// The import of persons into a legacy pack: the persons marked in the personnel product's
// cards of the pack's year refresh their cards or get new ones through the card job's
// automatic fill, each with the first of its tariff records in the funds product's
// DedUzav.LXB that fits the pack's category.
#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/legacy/FormSpisJob.h"
#include "forms/pfr/common/legacy/PackService.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class QWidget;
class TLxBVisIt;

namespace pfrlegacy {

// DedUzav.LXB read in one pass: each person's records by КФ, in file order.
class TDedUzavIndex {
public:
  // False when the file is missing or does not open; the index is then empty.
  bool Read(const std::string &FileName);
  // The first record of the card code whose ТРФ Fits; null when there is none.
  const TForeignRecord *TariffRecord(const std::string &Code,
                                     const std::function<bool(const std::string &)> &Fits) const;
  // The records of the card code in file order; null when there are none.
  const std::vector<TForeignRecord> *RecordsOf(const std::string &Code) const;

private:
  std::unordered_map<std::string, std::vector<TForeignRecord>> FByCode;
};

// The four fields that tell a person's card: surname, name, patronymic, insurance number.
std::string PersonKey(const std::string &Fam, const std::string &Im, const std::string &Ot,
                      const std::string &Srn);
// The pack's cards by their four fields, the first card in file order for each. Read once for
// an import, which adds its own new cards: looking each person up in the file would read the
// whole file again for every person.
using TPersonCodes = std::unordered_map<std::string, std::string>;
TPersonCodes PersonCodesRead(const std::string &FileName);

// What one import works with: the list whose cards it writes and its card job, the pack's
// category and information type, the year's DedUzav.LXB, the progress label, and the
// register's debt lists, whose persons the picker shows marked.
struct TPersonsImport {
  TLxBVisIt &View;
  TSpisJob &Job;
  std::string CategoryCode, InfoKind;
  std::string DedUzavFile;
  QLabel *Progress = nullptr;
  const TDebtLists *Debts = nullptr;
};

// The marked personal cards in order, read by CardGet: a card that can no longer be read is
// passed over (and logged); the loop stops at a person whose card was not written, with a box
// naming the person. True when every readable person was written.
bool PersonsImportRun(const TPersonsImport &Import, const std::vector<std::string> &Codes,
                      const std::function<bool(const std::string &, TLxBInfo &)> &CardGet);

// The command "Импорт": the persons picker over the personnel product's cards of the pack's
// year (the edition's globals and personnel folder), then the run over the marked cards read
// in one pass of the card file; an empty DedUzavFile is the
// year's file of the edition's funds folder. False when the picker was cancelled or the run
// stopped.
bool PersonsImport(TPersonsImport Import, QWidget *Owner = nullptr);

} // namespace pfrlegacy
