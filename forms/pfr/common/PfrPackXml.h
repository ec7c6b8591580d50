#pragma once
// The pack files of the fund's 07.00 format: inside the envelope of PfrXml, the pack's inventory
// as document 1, then one document a line of the pack's list. The blocks the pack files share
// (the inventory's head, the payer, the reporting periods, the insured person, the address, the
// contributions, the payment rows, the periods of service) are written here once, as element
// rows; each file's own table puts them in its order around its own rows, and its edition table
// says what the shared blocks differ in. A block reads each value under the key its rows name;
// where a key is the element's own name, the element is written from that one value.
#include "forms/pfr/common/PfrXml.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TLxBase;
class TLxBInfo;

namespace pfr {

class TPfrReport;

// Where a block's rows stand: the depth of its first rows, the blanks before them, and the
// blanks each level further in adds.
struct TPfrAt {
  int Depth = 1;
  int Indent = 0;
  int Step = 0;
  TPfrAt In() const { return {Depth + 1, Indent + Step, Step}; }
};
// A document's children: every line flush left; two blanks in and two more a level; flush left
// with the values of each element two blanks in.
inline constexpr TPfrAt PfrFlat{1, 0, 0};
inline constexpr TPfrAt PfrNested{1, 2, 2};
inline constexpr TPfrAt PfrFlatValuesIn{1, 0, 2};

// How the build logs the card of a line: the line's number as three digits, then the card's
// insurance number and names in upper case; quoted: the personnel number in parentheses and the
// insurance number in quotes before the names, trimmed together, each, or as the card holds them.
enum class TPfrPersonLog { Plain, Quoted, QuotedEachTrimmed, QuotedNamesAsStored };

// What the pack files differ in within the blocks they share.
// clang-format off
struct TPfrPackEdition {
  const char *Inventory = "";       // the inventory's element
  const char *Document = "";        // the documents it lists: their element, its "ТипДокумента"
  TPfrAt InventoryAt = PfrFlat;     // the inventory's elements up to "ДатаСоставления"
  bool Form;                        // the payer names its "Форма"
  bool KindsAtParent;               // "НаличиеДокументов" writes its children at its own indent
  TPfrAt PeriodsAt = PfrFlat;       // the periods of service, "СтажевыйПериод"
  bool CountedServiceFirst;         // "ИсчисляемыйСтаж" before "ДекретДети" and "ВыслугаЛет"
  const char *Lead = "  ";          // the blanks before the build's first and last log lines
  TPfrPersonLog Log = TPfrPersonLog::Plain;
  const char *InsuranceKey = "СРН"; // the card's key of the insurance number
};
// clang-format on

// The rows of the element tables placed by a TPfrAt.
namespace xmlrows {
inline TXmlRow Node(TPfrAt At, const char *Name, TXmlWhen When = {}) {
  return Node(At.Depth, At.Indent, Name, std::move(When));
}
inline TXmlRow Leaf(TPfrAt At, const char *Name, const char *Key, TXmlWhen When = {},
                    TXmlRule Rule = TXmlRule::Text) {
  return Leaf(At.Depth, At.Indent, Name, Key, std::move(When), Rule);
}
inline TXmlRow Fixed(TPfrAt At, const char *Name, const char *Text, TXmlWhen When = {}) {
  return Fixed(At.Depth, At.Indent, Name, Text, std::move(When));
}
inline void Append(TXmlTable &Table, std::initializer_list<TXmlRow> Rows) {
  Table.insert(Table.end(), Rows.begin(), Rows.end());
}
} // namespace xmlrows

// Flags of the data the blocks read: the pack names a corrected period ("Кор"); it carries its
// sums, addresses and periods of service ("Суммы").
extern const TXmlWhen PfrCorrected;
extern const TXmlWhen PfrWithSums;

// The inventory's element, opened at level 0, and its head: "НомерВпачке" to
// "ДатаСоставления", the payer as "СоставительПачки".
void PfrInventoryHead(TXmlTable &Table, const TPfrPackEdition &Edition);
// The payer: "НалоговыйНомер" with "ИНН" and "КПП", the "Форма" where Form, the names and the
// registration number.
void PfrPayer(TXmlTable &Table, TPfrAt At, bool Form);
// The payer as a person's document names it: registration number, short name, "ИНН" and "КПП"
// and the category, "КодКатегории".
void PfrPersonPayer(TXmlTable &Table, TPfrAt At);
// "ОтчетныйПериод" from "Квартал" and "Год"; "КорректируемыйОтчетныйПериод" from "КорКвартал"
// and "КорГод", when the pack names a corrected period.
void PfrReportPeriod(TXmlTable &Table, TPfrAt At);
void PfrCorrectedPeriod(TXmlTable &Table, TPfrAt At);
// The insured person: "СтраховойНомер" and "ФИО" from "Фамилия", "Имя", "Отчество".
void PfrInsured(TXmlTable &Table, TPfrAt At);
// A Russian address, flush left: its element, when it is written, and when a place stands as
// its element: when its name is filled, or when its name or abbreviation is once trimmed (a
// house, block or flat then when its trimmed number is); otherwise the place is written as its
// empty element. It reads the address keys of the cards.
struct TPfrAddressRows {
  const char *Element = "АдресЗЛ";
  TXmlWhen When = PfrWithSums;
  bool NameOrShort;
};
void PfrAddress(TXmlTable &Table, int Depth, const TPfrAddressRows &Rows);
inline constexpr std::array<const char *, 14> PfrAddressKeys = {
    "РИ", "РРН", "РРС", "РЙН", "РЙС", "РГН", "РГС", "РПН", "РПС", "РУН", "РУС", "РД", "РО", "РК"};
// The values the address rows read, Part giving each key's value: in upper case or as stored.
void PfrAddressValues(TXmlData &Data, const std::function<std::string(const char *Key)> &Part,
                      bool Upper);

// The contributions to the insurance and to the savings part of the pension, each accrued and
// paid: the keys of the four values in that order.
using TPfrContributionKeys = std::array<const char *, 4>;
// Where the values of a node stand: their blanks beyond the node's, and when they are written.
struct TPfrValuesAt {
  int Step = 0;
  TXmlWhen When{};
};
// The two parts' nodes at At, each written when When answers, with its values At.Step further
// in, or at each of Values.
void PfrContributions(TXmlTable &Table, TPfrAt At, const TPfrContributionKeys &Keys,
                      TXmlWhen When = {}, const std::vector<TPfrValuesAt> &Values = {});

// A payment row, once for each item of Group (always where Group is empty) when When answers:
// its "ТипСтроки" Type, the "Месяц" where Month, then its sums (element, key).
void PfrPaymentRow(TXmlTable &Table, TPfrAt At, const char *Name, const char *Group, TXmlWhen When,
                   const char *Type, bool Month,
                   std::initializer_list<std::pair<const char *, const char *>> Sums);

// The periods of service of the group "Стаж", with their special conditions where "Льготы".
void PfrServicePeriods(TXmlTable &Table, const TPfrPackEdition &Edition);

// The payer as the inventory and the documents name it.
struct TPfrPayer {
  std::string INN, KPP, Form, Name, ShortName, RegNumber;
};
// A calculation's payer: its form, names and registration number in upper case.
TPfrPayer PfrPayerOf(const TPfrReport &Report);
// The values of the payer and of the inventory's head: the pack's number, the number of the
// documents listed and the date of the inventory, also the date a document is filled.
TXmlData PfrHeadData(const TPfrPayer &Payer, const std::string &Number, const std::string &Count,
                     const std::string &Date);
// The values of a period of service: its line number, its dates as DD.MM.YYYY and, where
// Special, its special conditions by Value of their keys, with "Льготы" when one is given.
TXmlData PfrServicePeriodData(int Number, const std::string &Start, const std::string &End,
                              const std::function<std::string(const char *Key)> &Value,
                              bool Special);

// The window of a pack file over a person list: the inventory, then one document a line of the
// list in the order shown. The inventory counts every line, so a card that cannot be read fails
// the build.
class TFormPfrPackXml : public TFormPfrXml {
public:
  explicit TFormPfrPackXml(const TPfrPackEdition &Edition, QWidget *Owner = nullptr);

  // The person list: its number of lines, the card of a line (from 0, in the order shown;
  // false when it cannot be read).
  int LineCount = 0;
  std::function<bool(int Line, TLxBInfo &Card)> CardRead;

  void ProgressReset() override;

protected:
  const TPfrPackEdition &PackEdition;

  // After the inventory: the documents of the lines into the group "ЗЛ" of Data, each logged
  // and given its number in the pack, insurance number and names, then filled by Fill.
  void PersonsWrite(TXmlData &Data,
                    const std::function<void(int Line, TLxBase &Card, TXmlData &Person)> &Fill);
};

} // namespace pfr
