/*
 * Hands persons and rates to the totals modules, fetches the texts they answer and decodes them
 * into lists, texts and tables. Fetching and decoding are separate: the wrapper methods obtain a
 * text, and free functions that need no module split it, all starting from the same record
 * splitter. The NDFL215 and NDFL2 decoders append to the lists they are given, so the loading
 * methods reset the figures first. NDFL616 text is fetched by one call and parsed by another,
 * which the caller joins.
 */
#include "framework/modules/DllPayTotals.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace {

// The capacity of a rate list, and the least of a figures text.
const int32_t TextMax = 1023;

// Lets a short record decode without a length check at each use: an absent field reads as empty.
std::string Field(const std::vector<std::string> &Fields, size_t K) {
  return K < Fields.size() ? Fields[K] : std::string();
}

// The non-empty items of a text led by its separator: the rates of a rate list, the records of
// a figures text.
std::vector<std::string> RecordsOf(const std::string &Text) {
  // With "," as the leading separator, ",13,,35" gives "13" and "35"; the empty item between them
  // is dropped.
  std::vector<std::string> records;
  for (std::string &record : LxListOfText(Text))
    if (!record.empty())
      records.push_back(std::move(record));
  return records;
}

// Kind 1 appends five fields to lists 0..4 and kind 2 two to lists 5 and 6.
bool LinesAdd(std::array<std::vector<std::string>, 7> &Lists, int32_t Kind,
              const std::vector<std::string> &Fields) {
  // A missing field is still pushed as an empty string, which keeps the lists of one kind equally
  // long. One index therefore names the same line in lists 0..4, and likewise in lists 5 and 6.
  if (Kind == 1)
    for (size_t k = 0; k < 5; ++k)
      Lists[k].push_back(Field(Fields, k));
  else if (Kind == 2)
    for (size_t k = 0; k < 2; ++k)
      Lists[5 + k].push_back(Field(Fields, k));
  return Kind == 1 || Kind == 2;
}

void FiguresLog(int32_t Level, const std::string &Text) {
  LogWrite(Level, std::string(21, '.'));
  LogWrite(Level, Text);
  LogWrite(Level, std::string(21, '-'));
}

} // namespace

std::vector<std::string> PayTotalsRatesOf(const std::string &Text) { return RecordsOf(Text); }

void NDFL215FiguresOf(const std::string &Text, TNDFL215Figures &Out) {
  for (const std::string &record : RecordsOf(Text)) {
    const std::vector<std::string> all = LxListOfText(record);
    const int32_t kind = IntOfStr(Field(all, 0));
    // The kind is dropped, so field 0 is the first value after it. The empty check keeps the
    // iterator from stepping past the end when the record splits into nothing.
    const std::vector<std::string> fields(all.empty() ? all.begin() : all.begin() + 1, all.end());
    if (!LinesAdd(Out.Lists, kind, fields) && kind == 3)
      for (size_t k = 0; k < Out.Texts.size(); ++k)
        Out.Texts[k] = Field(fields, k);
  }
}

void NDFL2FiguresOf(const std::string &Text, TNDFL2Figures &Out) {
  for (const std::string &record : RecordsOf(Text)) {
    // Reading the first character needs a non-empty record, which RecordsOf guarantees. In
    // "1;01;2000" the kind is '1', the separator ';' and the fields "01" and "2000"; a record of
    // one character has no separator and so no fields.
    const char kind = record[0];
    const std::vector<std::string> fields =
        record.size() > 1 ? LxSplit(record.substr(2), record[1]) : std::vector<std::string>();
    if (LinesAdd(Out.Lists, kind == '1' ? 1 : kind == '2' ? 2 : 0, fields))
      continue;
    // Kind 3 is the deduction notice in texts 0..2, kind 4 the tax totals in texts 3..8.
    const size_t from = kind == '3' ? 0 : kind == '4' ? 3 : Out.Texts.size();
    const size_t count = kind == '3' ? 3 : 6;
    // For an unknown kind, from equals the size of Texts, so the loop never runs and count does
    // not matter. Kind 4 writes indices 3 to 8, the last one Texts has.
    for (size_t k = 0; from < Out.Texts.size() && k < count; ++k)
      Out.Texts[from + k] = Field(fields, k);
  }
}

TNDFL616Tables NDFL616Parse(const std::string &Text) {
  TNDFL616Tables t;
  for (const std::string &record : RecordsOf(Text)) {
    const std::vector<std::string> items = LxListOfText(record);
    // The record's header comes first, wherever its pair stands.
    int32_t header = -1;
    // Only the first non-empty pair of kind "0" is taken as the header. The bound k + 1 ignores a
    // last item that has no partner.
    for (size_t k = 0; k + 1 < items.size(); k += 2)
      if (items[k] == "0" && !items[k + 1].empty()) {
        const std::vector<std::string> f = LxListOfText(items[k + 1]);
        header = int32_t(t.Headers.size());
        t.Headers.push_back(
            {Field(f, 0), Field(f, 1), Field(f, 2), Field(f, 3), Field(f, 4), Field(f, 5)});
        break;
      }
    // Rates and dates refer to their header by index, so a record without one is dropped whole.
    if (header < 0)
      continue;
    // The second pass starts from the first pair again, because lines may stand before the header.
    // If two headers were already stored, this record's lines all carry index 2.
    for (size_t k = 0; k + 1 < items.size(); k += 2) {
      if (items[k].empty() || items[k + 1].empty())
        continue;
      const std::vector<std::string> f = LxListOfText(items[k + 1]);
      const int32_t kind = IntOfStr(items[k]);
      if (kind == 1)
        t.Rates.push_back({header, Field(f, 0), Field(f, 1), Field(f, 2), Field(f, 3), Field(f, 4),
                           Field(f, 5), Field(f, 6)});
      else if (kind == 2)
        t.Dates.push_back(
            {header, Field(f, 0), Field(f, 1), Field(f, 2), Field(f, 3), Field(f, 4), Field(f, 5)});
    }
  }
  return t;
}

// ---- TDllPayTotalsNDFL215 -----------------------------------------------------------------------

int32_t TDllPayTotalsNDFL215::NDFL215Calculate(const std::vector<std::string> &Persons) {
  // Persons "A", "" and "B" are sent as "\tA\tB\t"; with no persons the text is a single tab.
  std::string text = "\t";
  for (const std::string &person : Persons)
    if (!person.empty())
      text += person + "\t";
  return FuncCloneStrCall("NDFL215Calculate", text);
}

bool TDllPayTotalsNDFL215::NDFL215Tax(const std::string &Person, std::string &Text) {
  return FuncCloneStrBufCall("NDFL215Tax", Person, Text, TextMax);
}

bool TDllPayTotalsNDFL215::NDFL215TaxList(const std::string &Person,
                                          std::vector<std::string> &Rates) {
  std::string text;
  if (!NDFL215Tax(Person, text))
    return false;
  Rates = PayTotalsRatesOf(text);
  return true;
}

void TDllPayTotalsNDFL215::NDFL215Result(const std::string &Person, const std::string &Rate,
                                         std::string &Text) {
  Text.clear();
  // The order matters: the person and rate are selected first, then the size is asked for, and
  // that size is the buffer length for the fetch. A refused selection or a size of zero or less
  // leaves Text empty.
  if (BoolCloneStr2Call("NDFL215Define", Person, Rate)) {
    const int32_t size = FuncCloneCall("NDFL215Memory");
    if (size > 0 && !FuncCloneBufCall("NDFL215Get", Text, size))
      Text.clear();
  }
}

bool TDllPayTotalsNDFL215::NDFL215Load(const std::string &Person, const std::string &Rate,
                                       TNDFL215Figures &Out) {
  // Resetting comes before the fetch, so Out holds no figures of an earlier person even when the
  // result is false.
  Out = TNDFL215Figures();
  std::string text;
  NDFL215Result(Person, Rate, text);
  if (text.empty())
    return false;
  FiguresLog(1, text);
  NDFL215FiguresOf(text, Out);
  return true;
}

// ---- TDllPayTotals16a ---------------------------------------------------------------------------

void TDllPayTotals16a::NDFL616Result(std::string &Text) {
  Text.clear();
  // A zero answer returns before the free call below; after any other answer the free call is
  // reached, whether or not a text could be fetched.
  if (FuncCloneCall("NDFL616Calculate") == 0)
    return;
  // The size and the length are the module's answers: a size outside the bound or a length
  // beyond the buffer fails the result instead of allocating or reading past.
  const int32_t size = FuncCloneCall2("NDFL616Memory");
  if (size > 0 && size <= NDFL616SizeMax) {
    using TGet = TLxBool (*)(int32_t, char *, int32_t *);
    TLxBuf buf("", size);
    const auto get = Entry<TGet>("NDFL616Get");
    if (get && get(Clone(), buf.Data(), buf.Len()) && !buf.Overrun())
      Text = buf.Counted();
  }
  // Comes last because the text must be copied out before the module is told to free its result.
  ProcCloneCall("NDFL616Free");
}

// ---- TDllPayTotals08a ---------------------------------------------------------------------------

int32_t TDllPayTotals08a::NDFL2CalculateOfOrdel(const std::string &Separator,
                                                const std::vector<std::string> &Persons) {
  // Unlike the NDFL215 call, there is no leading separator: with ";" the persons "A" and "B"
  // become "A;B;", and the separator travels as its own argument.
  std::string text;
  for (const std::string &person : Persons)
    if (!person.empty())
      text += person + Separator;
  return FuncCloneStr2Call("NDFL2CalculateOfOrdel", Separator, text);
}

bool TDllPayTotals08a::NDFL2TaxOfKOrdel(const std::string &Person,
                                        std::vector<std::string> &Rates) {
  std::string text;
  if (!FuncCloneStrBufCall("NDFL2TaxOfKOrdel", Person, text, TextMax))
    return false;
  Rates = PayTotalsRatesOf(text);
  return true;
}

bool TDllPayTotals08a::NDFL2OfKOrdelTax(const std::string &Person, const std::string &Rate,
                                        TNDFL2Figures &Out) {
  Out = TNDFL2Figures();
  const int32_t size = NDFL2MemorySizeOfKOrdelTax(Person, Rate);
  // The module's size is outside input: bounded as the NDFL616 set's, a size outside fails.
  if (size < 0 || size > NDFL616SizeMax)
    return false;
  // The buffer is never smaller than TextMax: an announced 200 asks with 1023, while 5000 asks
  // with 5000. A size of 0 is still tried, and the empty text decides the failure.
  std::string text;
  if (!FuncCloneStr2BufCall("NDFL2OfKOrdelTax", Person, Rate, text,
                            size > TextMax ? size : TextMax) ||
      text.empty())
    return false;
  FiguresLog(0, text);
  NDFL2FiguresOf(text, Out);
  return true;
}
