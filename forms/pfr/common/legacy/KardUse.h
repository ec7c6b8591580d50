#pragma once
// The legacy packs register of a document, Pachki.LXB: one record a pack (number, category,
// form, information type, contract, period, counts and sums). TKardUse is its record access;
// PackRecordAdd adds a pack for the register's pack operations; KardUseAlarm/KardUseRetreat
// share one TKardUse among the callers outside a list window.
#include "framework/storage/LxBUseIt.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pfrlegacy {

// A key of the register's field dictionary and its caption.
struct TPackField {
  const char *Key, *Caption;
};
// The dictionary in the order of system record 1 (after К and the counters).
std::span<const TPackField> PackFields();

// Information types of a pack, as stored in СВД and as numbered in the list and the pack
// context (-1 none).
inline constexpr const char *PackKindTexts[] = {"исходные", "корректирующие", "отменяющие"};
int32_t PackKindOfText(const std::string &Text);
// The word "пачка" by form number, as every packs register words it; empty for another form.
std::string PackWordForm(int32_t Form);

// A record file of the packs whose cards are coded by К and whose dictionary is a key table.
class TPackTableUse : public TLxBUseIt {
public:
  explicit TPackTableUse(std::span<const TPackField> Keys) : Keys(Keys) {}
  // The keys of system record 1 after К and the counters, in order.
  const std::span<const TPackField> Keys;

  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  std::string CodeKeyGet(int32_t kind) override;
  // The cards of the file (records after the system record); 0 without a file name or file.
  // The file's stamp becomes the last one seen.
  int32_t CardCountGet();
};

// How a register adds a pack record: the fields compared with every listed pack (an absent
// one reading as empty), and whether the record is dated (its year and period must be given
// and are written with its contract).
struct TPackAddRule {
  std::vector<const char *> Same;
  bool Dated;
};
// The legacy packs' rule: eight fields, dated.
const TPackAddRule &LegacyPackAdd();

class TKardUse : public TPackTableUse {
public:
  // The register's dictionary, or another register's of the same words and titles.
  explicit TKardUse(std::span<const TPackField> Fields = PackFields(),
                    const TPackAddRule &Add = LegacyPackAdd())
      : TPackTableUse(Fields), Add(Add) {}
  // The rule of PackRecordAdd on this register.
  const TPackAddRule &Add;
  std::string WordFormGet(int32_t kind, int32_t form) override;
  // ПАЧ + " " + ФРМ.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

// The arguments of PackRecordAdd: the eight fields that tell two packs apart and the sequence
// number.
struct TPackRecordNew {
  std::string Pach = {}, Kat = {}, Frm = {}, Svd = {}, Npp = {};
  bool Debt = false;
  std::string God = {}, Per = {}, Dgv = {};
};

// Adds a pack record unless one equal in the fields of the register's rule exists (the
// legacy packs': ПАЧ, КАТ, ФРМ, СВД, Долг, ГОД, ПЕР and ДГВ); Kind and Code name the new
// record. False for a missing file name or key field, a file that cannot be opened, an equal
// pack, no free code or a failed append; no box.
bool PackRecordAdd(TKardUse &Use, int32_t &Kind, std::string &Code, const TPackRecordNew &Pack);

// Record fields by key, in their order.
using TPackFieldValues = std::vector<std::pair<std::string, std::string>>;
// Appends a record of К and Written unless a card has every Same field equal (an absent field
// reading as empty); the checks and answers of PackRecordAdd, without its key fields' test.
bool PackRecordAddIf(TKardUse &Use, int32_t &Kind, std::string &Code, const TPackFieldValues &Same,
                     const TPackFieldValues &Written);

// The shared register object: the first Alarm creates it, the last Retreat frees it.
TKardUse *KardUseAlarm();
void KardUseRetreat();
TKardUse *KardUseShared();

} // namespace pfrlegacy
