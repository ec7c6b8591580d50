/*
 * Defines the fields of the packs register, answers its word forms and titles, and counts and
 * appends its records. A field table handed to the register object becomes system record 1.
 * PackRecordAdd turns a pack into two key and value lists, one to compare and one to write, and
 * PackRecordAddIf scans the file with the first and appends with the second. Counting and adding
 * each open the file through a TLxBase of their own, step past the system records and close it
 * again.
 */
#include "forms/pfr/common/legacy/KardUse.h"

#include "framework/modules/LxDllShared.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <array>
#include <map>

namespace pfrlegacy {

namespace {

// clang-format off
constexpr TPackField Fields[] = {
    {"ПАЧ", "Пачка"}, {"КАТ", "Категория"}, {"ФРМ", "Форма"}, {"СВД", "Сведения"},
    {"ДГВ", "Договор"}, {"Долг", "Неоплаченные долги"}, {"НПП", "Номер п/п"},
    {"СНЧ", "Стр.часть начисленная"}, {"СУП", "Стр.часть уплаченная"},
    {"ННЧ", "Нак.часть начисленная"}, {"НУП", "Нак.часть уплаченная"}, {"КОЛ", "Количество"},
    {"РНРкп", "Регистрационный номер работодателя (корр. период)"}, {"ГОД", "Год"},
    {"ПЕР", "Период"}, {"ЧК", "Сумма дохода (квартал)"},
    {"ЧдК", "Сумма дохода до предела (квартал)"}, {"ЧхК", "Сумма дохода сверх предела (квартал)"},
    {"СН", "Стр.нач"}, {"СУ", "Стр.упл"}, {"НН", "Нак.нач"}, {"НУ", "Нак.упл"},
    {"ПС", "% стр"}, {"ПН", "% нак"},
    {"СНд", "Стр.нач (долг)"}, {"СУд", "Стр.упл (долг)"}, {"ННд", "Нак.нач (долг)"},
    {"НУд", "Нак.упл (долг)"}, {"ПСд", "% стр (долг)"}, {"ПНд", "% нак (долг)"},
    {"СПп", "Стр. переплата (платеж)"}, {"СУп", "Стр. уплачено (платеж)"},
    {"НПп", "Нак. переплата (платеж)"}, {"НУп", "Нак. уплачено (платеж)"},
    {"УСп", "Сумма стр. (платеж)"}, {"УНп", "Сумма нак. (платеж)"},
    {"ОСп", "Остаток стр. (платеж)"}, {"ОНп", "Остаток нак. (платеж)"},
    {"дСп", "Долг стр. (платеж)"}, {"дНп", "Долг нак. (платеж)"},
    // The same values as the corrected report stated them.
    {"ыСН", "(старый) Стр.нач"}, {"ыСУ", "(старый) Стр.упл"}, {"ыНН", "(старый) Нак.нач"},
    {"ыНУ", "(старый) Нак.упл"}, {"ыПС", "(старый) % стр"}, {"ыПН", "(старый) % нак"},
    {"ыСНд", "(старый) Стр.нач (долг)"}, {"ыСУд", "(старый) Стр.упл (долг)"},
    {"ыННд", "(старый) Нак.нач (долг)"}, {"ыНУд", "(старый) Нак.упл (долг)"},
    {"ыПСд", "(старый) % стр (долг)"}, {"ыПНд", "(старый) % нак (долг)"},
    {"ыСПп", "(старый) Стр. переплата (платеж)"}, {"ыСУп", "(старый) Стр. уплачено (платеж)"},
    {"ыНПп", "(старый) Нак. переплата (платеж)"}, {"ыНУп", "(старый) Нак. уплачено (платеж)"},
    {"ыУСп", "(старый) Сумма стр. (платеж)"}, {"ыУНп", "(старый) Сумма нак. (платеж)"},
    {"ыОСп", "(старый) Остаток стр. (платеж)"}, {"ыОНп", "(старый) Остаток нак. (платеж)"},
    {"ыдСп", "(старый) Долг стр. (платеж)"}, {"ыдНп", "(старый) Долг нак. (платеж)"},
};

// Form 2 is the dative singular, "пачке" (fault mended: "пачек", the genitive plural, made
// every text built on it wrong, as the unlock command's "Разрешить доступ к пачек").
constexpr std::array<const char *, 6> Words = {"пачка", "пачки", "пачке", "пачку", "пачкой", "пачке"};
// The cases stand in the same order as in Words, so one case index serves both tables: 3, the
// accusative, is "пачку" there and "пачки" here.
constexpr std::array<const char *, 6> WordsPlural = {"пачки", "пачек", "пачкам", "пачки", "пачками", "пачках"};
// clang-format on

TLxDllShared<TKardUse> &Shared() {
  // Being local to the function, the object is made on the first call, so static objects elsewhere
  // can ask for it whatever their construction order.
  static TLxDllShared<TKardUse> shared;
  return shared;
}

} // namespace

std::span<const TPackField> PackFields() { return Fields; }

int32_t PackKindOfText(const std::string &Text) {
  // The match is exact after trimming: "отменяющие" with blanks around it gives 2, while an empty
  // text or another spelling gives -1.
  const std::string t = StrTrim(Text);
  for (int32_t i = 0; i < 3; ++i)
    if (t == PackKindTexts[i])
      return i;
  return -1;
}

void TPackTableUse::SysRecordDefine(TLxBase &base, int32_t n) {
  // The inherited definition runs first so that its entries stand ahead of the register's keys;
  // for n other than 1 nothing is added to it.
  TLxBUseIt::SysRecordDefine(base, n);
  if (n == 1)
    for (const TPackField &f : Keys)
      base.FieldSet(f.Key, f.Caption);
}

void TPackTableUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    base.FieldSet("К", "Код");
}

std::string TPackTableUse::CodeKeyGet(int32_t) { return "К"; }

int32_t TPackTableUse::CardCountGet() {
  // Each early return leaves StampSeen as it was; a file that cannot be opened counts 0 just like
  // a missing one.
  if (FileName().empty() || !OsFileExists(FileName()))
    return 0;
  TLxBase base;
  base.FileNameSet(FileName());
  if (!base.BaseOpen())
    return 0;
  int32_t count = 0;
  // RecordGo stands on the last system record, so the first RecordNext reaches the first card and
  // a file without cards counts 0.
  if (base.RecordGo(SysRecordCount))
    while (base.RecordNext())
      ++count;
  base.BaseClose();
  StampSeen = base.Stamp;
  return count;
}

std::string PackWordForm(int32_t form) {
  // Forms 0 to 5 are the singular and 256 to 261 the plural: 257 becomes index 1 of WordsPlural,
  // "пачек". Numbers between or beyond the two ranges give an empty text.
  if (form >= 0 && form < 6)
    return Words[size_t(form)];
  if (form >= 256 && form < 262)
    return WordsPlural[size_t(form - 256)];
  return "";
}

std::string TKardUse::WordFormGet(int32_t, int32_t form) { return PackWordForm(form); }

std::string TKardUse::CardTitleGet(int32_t, TLxBInfo &record) {
  return record.FieldGet("ПАЧ", "") + " " + record.FieldGet("ФРМ", "");
}

const TPackAddRule &LegacyPackAdd() {
  // TKardUse keeps only a reference to its rule, so the rule has to outlive every register object;
  // a static does.
  static const TPackAddRule rule{{"ПАЧ", "КАТ", "ФРМ", "СВД", "Долг", "ГОД", "ПЕР", "ДГВ"}, true};
  return rule;
}

bool PackRecordAdd(TKardUse &Use, int32_t &Kind, std::string &Code, const TPackRecordNew &Pack) {
  const bool dated = Use.Add.Dated;
  // Year and period are demanded only by a dated rule. Information type, sequence number and
  // contract may be empty.
  if (Pack.Pach.empty() || Pack.Kat.empty() || Pack.Frm.empty() ||
      (dated && (Pack.God.empty() || Pack.Per.empty())))
    return false;
  const std::map<std::string, std::string> values = {{"ПАЧ", Pack.Pach},
                                                     {"КАТ", Pack.Kat},
                                                     {"ФРМ", Pack.Frm},
                                                     {"СВД", Pack.Svd},
                                                     {"Долг", Pack.Debt ? "1" : ""},
                                                     {"ГОД", Pack.God},
                                                     {"ПЕР", Pack.Per},
                                                     {"ДГВ", Pack.Dgv}};
  TPackFieldValues same;
  // The rule may name only keys of the map above: at() throws for another one. Values stay as
  // given, so an empty one matches a card that lacks the field.
  for (const char *key : Use.Add.Same)
    same.emplace_back(key, values.at(key));
  TPackFieldValues written = {{"ПАЧ", Pack.Pach}, {"КАТ", Pack.Kat}, {"ФРМ", Pack.Frm}};
  // An empty information type is left out of the record; the comparison reads the absent field as
  // empty, so the next equal pack is still recognised. An unset debt mark works the same way.
  if (!Pack.Svd.empty())
    written.emplace_back("СВД", Pack.Svd);
  written.emplace_back("НПП", Pack.Npp.empty() ? " " : Pack.Npp);
  if (Pack.Debt)
    written.emplace_back("Долг", "1");
  if (dated) {
    written.emplace_back("ГОД", Pack.God);
    written.emplace_back("ПЕР", Pack.Per);
    written.emplace_back("ДГВ", Pack.Dgv.empty() ? " " : Pack.Dgv);
  }
  return PackRecordAddIf(Use, Kind, Code, same, written);
}

bool PackRecordAddIf(TKardUse &Use, int32_t &Kind, std::string &Code, const TPackFieldValues &Same,
                     const TPackFieldValues &Written) {
  if (Use.FileName().empty() || !Use.BaseControl(false, false, false))
    return false;
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  bool exists = false;
  for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more && !exists;
       more = base.RecordNext()) {
    if (!base.View())
      break;
    // A card counts as equal until one field differs, so an empty Same list makes the first card
    // block the append.
    exists = true;
    for (const auto &[key, value] : Same)
      if (base.FieldGet(key, "") != value) {
        exists = false;
        break;
      }
  }
  bool added = false;
  // A scan that stopped on an error proves nothing about the cards it did not reach, so the append
  // also needs the base free of errors.
  if (!exists && base.Error.Ok()) {
    // Kind and Code change before the append is tried; the caller may rely on them only when the
    // answer is true.
    Kind = 0;
    Code = Use.CodeNewGetCall(0, base);
    if (!Code.empty() && base.RecordGo(Use.SysRecordCount)) {
      // The scan left the fields of the last card it viewed in the base; without the clearing they
      // would be carried into the new pack.
      base.ItemsClear();
      base.FieldSet("К", Code);
      for (const auto &[key, value] : Written)
        base.FieldSet(key, value);
      added = base.Append();
    }
  }
  // The close runs whether or not a record was added, and its failure turns the answer to false
  // even after a successful append.
  const bool closed = base.BaseClose();
  return added && closed && !Code.empty();
}

TKardUse *KardUseAlarm() { return Shared().Alarm(); }
void KardUseRetreat() { Shared().Retreat(); }
TKardUse *KardUseShared() { return Shared().Dll(); }

} // namespace pfrlegacy
