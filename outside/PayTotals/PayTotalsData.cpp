#include "outside/PayTotals/PayTotalsData.h"

#include "framework/modules/LxExport.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <initializer_list>

namespace paytotals {

namespace {

// The kinds of the lines and the place of their fields.
const char *const KindPerson = "ЛИЦО";  // code, OKTMO, KPP
const char *const KindIncome = "ДОХ";   // code, rate, month, income code, sum, deduction, sum
const char *const KindDeduct = "ВЫЧ";   // code, rate, deduction code, sum
const char *const KindNotice = "УВЕ";   // code, rate, number, date, tax office
const char *const KindTax = "НАЛ";      // code, rate, month, then the seven tax values
const char *const KindHeader = "6ЗАГ";  // month, OKTMO, KPP, lines 060, 070, 080, 090
const char *const KindRate616 = "6СТ";  // rate, lines 020, 025, 030, 040, 045, 050
const char *const KindDate616 = "6ДАТ"; // dates 100, 110, 120, lines 130, 140, comment

// The seven tax values of a tax line, from field 3 on.
enum : size_t {
  TaxComputed = 3,
  TaxAdvance,
  TaxWithheld,
  TaxPaid,
  TaxReturned,
  TaxCredited,
  TaxRecalc
};

bool OfPerson(const TLine &Line) {
  for (const char *kind : {KindPerson, KindIncome, KindDeduct, KindNotice, KindTax})
    if (Line.Kind == kind)
      return true;
  return false;
}

bool OfRate(const TLine &Line, const std::string &Person, const std::string &Rate) {
  return OfPerson(Line) && Line.Kind != KindPerson && Line.At(0) == Person && Line.At(1) == Rate;
}

bool InMonths(const std::string &Month, int32_t Last) {
  const int32_t m = IntOfStr(Month);
  return m >= 1 && m <= Last;
}

// Lines of the person at the rate that count up to the month: dated ones only within it.
bool Counts(const TLine &Line, int32_t Month) {
  return (Line.Kind != KindIncome && Line.Kind != KindTax) || InMonths(Line.At(2), Month);
}

// The tax line in force at the month: the one of the latest month up to it, the last of them.
const TLine *TaxLineOf(const TPayData &Data, const std::string &Person, const std::string &Rate,
                       int32_t Month) {
  const TLine *best = nullptr;
  for (const TLine *line : Data.Of(Person))
    if (line->Kind == KindTax && OfRate(*line, Person, Rate) && Counts(*line, Month) &&
        (!best || IntOfStr(line->At(2)) >= IntOfStr(best->At(2))))
      best = line;
  return best;
}

// Count distinct separators that occur in no value; the tab and the line breaks never do,
// since a value is a piece of one line of the file between tabs.
std::string SeparatorsFree(const std::vector<std::string> &Values, size_t Count) {
  static const char Candidates[] = {'#', ';', '|', '~', '^', '\t', '\r', '\n'};
  std::string free;
  for (char c : Candidates)
    if (free.size() < Count &&
        std::none_of(Values.begin(), Values.end(),
                     [c](const std::string &v) { return v.find(c) != std::string::npos; }))
      free += c;
  return free;
}

std::string Joined(char Separator, const std::vector<std::string> &Fields) {
  std::string text;
  for (size_t k = 0; k < Fields.size(); ++k)
    text += (k ? std::string(1, Separator) : std::string()) + Fields[k];
  return text;
}

// A record of fields as its own separator leads them: F, then the fields joined by F.
std::string Led(char Separator, const std::vector<std::string> &Fields) {
  return Separator + Joined(Separator, Fields);
}

std::string Month2(const std::string &Month) {
  return StrPadLeft(StrOfInt(IntOfStr(Month)), '0', 2);
}

std::vector<std::string> Values(const std::vector<std::vector<std::string>> &Records) {
  std::vector<std::string> all;
  for (const auto &r : Records)
    all.insert(all.end(), r.begin(), r.end());
  return all;
}

// The person's records at the rate, each its kind first: monthly lines, deductions, the
// notice and the tax line, in the order of the file.
struct TRecords {
  std::vector<std::vector<std::string>> Income, Deduct, Notice;
  const TLine *Tax = nullptr;
};

TRecords RecordsOf(const TPayData &Data, const std::string &Person, const std::string &Rate,
                   int32_t Month) {
  TRecords r;
  for (const TLine *of : Data.Of(Person)) {
    const TLine &line = *of;
    if (!OfRate(line, Person, Rate) || !Counts(line, Month))
      continue;
    if (line.Kind == KindIncome)
      r.Income.push_back({Month2(line.At(2)), line.At(3), line.At(4), line.At(5), line.At(6)});
    else if (line.Kind == KindDeduct)
      r.Deduct.push_back({line.At(2), line.At(3)});
    else if (line.Kind == KindNotice)
      r.Notice.push_back({line.At(2), line.At(3), line.At(4)});
  }
  r.Tax = TaxLineOf(Data, Person, Rate, Month);
  return r;
}

std::vector<std::string> TaxFields(const TLine *Tax, std::initializer_list<size_t> Places) {
  std::vector<std::string> fields;
  for (size_t k : Places)
    fields.push_back(Tax ? Tax->At(k) : std::string());
  return fields;
}

// Records as the NDFL2 form writes them: the kind character, the field separator, the fields.
std::string KindLed(char Kind, char Separator, const std::vector<std::string> &Fields) {
  return std::string(1, Kind) + Separator + Joined(Separator, Fields);
}

} // namespace

const std::string &TLine::At(size_t K) const {
  static const std::string none;
  return K < Fields.size() ? Fields[K] : none;
}

bool DataRead(const std::string &FileName, TPayData &Out) {
  Out = TPayData();
  std::vector<std::string> lines;
  if (FileName.empty() || !OsFileExists(FileName) || !FileLinesRead(FileName, lines))
    return false;
  for (const std::string &text : lines) {
    if (StrTrim(text).empty() || text[0] == '#')
      continue;
    std::vector<std::string> fields = LxSplit(text, '\t');
    for (std::string &f : fields)
      f = StrTrim(f);
    TLine &line = Out.Lines.emplace_back();
    line.Kind = fields.front();
    line.Fields.assign(fields.begin() + 1, fields.end());
    if (OfPerson(line))
      Out.PersonLines[line.At(0)].push_back(Out.Lines.size() - 1);
  }
  return true;
}

std::vector<const TLine *> TPayData::Of(const std::string &Person) const {
  std::vector<const TLine *> lines;
  if (const auto it = PersonLines.find(Person); it != PersonLines.end())
    for (size_t k : it->second)
      lines.push_back(&Lines[k]);
  return lines;
}

bool PersonKnown(const TPayData &Data, const std::string &Person) {
  return !Person.empty() && Data.PersonLines.count(Person) != 0;
}

bool PersonUnder(const TPayData &Data, const std::string &Person, const std::string &OKTMO,
                 const std::string &KPP) {
  std::string oktmo, kpp;
  for (const TLine *line : Data.Of(Person))
    if (line->Kind == KindPerson && line->At(0) == Person) {
      oktmo = line->At(1);
      kpp = line->At(2);
    }
  return (OKTMO.empty() || OKTMO == oktmo) && (KPP.empty() || KPP == kpp);
}

std::vector<std::string> RatesOf(const TPayData &Data, const std::string &Person, int32_t Month) {
  std::vector<std::string> rates;
  for (const TLine *of : Data.Of(Person)) {
    const TLine &line = *of;
    if (OfPerson(line) && line.Kind != KindPerson && line.At(0) == Person && !line.At(1).empty() &&
        Counts(line, Month) && std::find(rates.begin(), rates.end(), line.At(1)) == rates.end())
      rates.push_back(line.At(1));
  }
  return rates;
}

std::string RatesText(const std::vector<std::string> &Rates) {
  const std::string sep = SeparatorsFree(Rates, 1);
  return sep.empty() ? std::string() : LxListText(Rates, sep[0]);
}

std::string NDFL215Text(const TPayData &Data, const std::string &Person, const std::string &Rate,
                        int32_t Month) {
  const TRecords r = RecordsOf(Data, Person, Rate, Month);
  std::vector<std::vector<std::string>> records;
  for (const auto &fields : r.Income) {
    records.push_back({"1"});
    records.back().insert(records.back().end(), fields.begin(), fields.end());
  }
  for (const auto &fields : r.Deduct)
    records.push_back({"2", fields[0], fields[1]});
  if (r.Tax) {
    std::vector<std::string> tax =
        TaxFields(r.Tax, {TaxComputed, TaxAdvance, TaxWithheld, TaxPaid, TaxReturned});
    tax.insert(tax.begin(), "3");
    records.push_back(tax);
  }
  const std::string sep = SeparatorsFree(Values(records), 2);
  if (records.empty() || sep.size() < 2)
    return "";
  std::string text;
  for (const auto &fields : records)
    text += sep[0] + Led(sep[1], fields);
  return text;
}

std::string NDFL2Text(const TPayData &Data, const std::string &Person, const std::string &Rate,
                      int32_t Month) {
  const TRecords r = RecordsOf(Data, Person, Rate, Month);
  std::vector<std::pair<char, std::vector<std::string>>> records;
  for (const auto &fields : r.Income)
    records.emplace_back('1', fields);
  for (const auto &fields : r.Deduct)
    records.emplace_back('2', fields);
  if (!r.Notice.empty())
    records.emplace_back('3', r.Notice.back());
  if (r.Tax)
    records.emplace_back('4', TaxFields(r.Tax, {TaxComputed, TaxWithheld, TaxReturned, TaxCredited,
                                                TaxRecalc, TaxPaid}));
  std::vector<std::vector<std::string>> all;
  for (const auto &[kind, fields] : records)
    all.push_back(fields);
  const std::string sep = SeparatorsFree(Values(all), 2);
  if (records.empty() || sep.size() < 2)
    return "";
  std::string text;
  for (const auto &[kind, fields] : records)
    text += sep[0] + KindLed(kind, sep[1], fields);
  return text;
}

std::string NDFL616Text(const TPayData &Data, int32_t Month) {
  // Each header of the month with the rate and date lines that follow it.
  std::vector<std::vector<std::pair<std::string, std::vector<std::string>>>> records;
  bool inPeriod = false;
  for (const TLine &line : Data.Lines) {
    if (line.Kind == KindHeader) {
      inPeriod = !line.Fields.empty() && IntOfStr(line.At(0)) == Month;
      if (inPeriod)
        records.push_back(
            {{"0", std::vector<std::string>(line.Fields.begin() + 1, line.Fields.end())}});
    } else if (inPeriod && (line.Kind == KindRate616 || line.Kind == KindDate616)) {
      records.back().emplace_back(line.Kind == KindRate616 ? "1" : "2", line.Fields);
    }
  }
  std::vector<std::string> values;
  for (const auto &record : records)
    for (const auto &[kind, fields] : record)
      values.insert(values.end(), fields.begin(), fields.end());
  const std::string sep = SeparatorsFree(values, 3);
  if (records.empty() || sep.size() < 3)
    return "";
  std::string text;
  for (const auto &record : records) {
    std::vector<std::string> items;
    for (const auto &[kind, fields] : record) {
      items.push_back(kind);
      items.push_back(Led(sep[2], fields));
    }
    text += sep[0] + Led(sep[1], items);
  }
  return text;
}

} // namespace paytotals
