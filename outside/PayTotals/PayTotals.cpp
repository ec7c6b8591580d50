/*
 * Keeps for each instance what the setters stored and what the calculations made, and answers the
 * tax sets from it. A calculation reads the year's data file; the NDFL215 and NDFL2 sets keep that
 * data and the known persons for later questions until their Free, while the NDFL616 set keeps
 * just its finished text. NDFL215 also narrows the persons by OKTMO and KPP and needs a Define
 * before its Memory and Get. Lines of the data file can ask for a fault, which makes a named call
 * give a failing or prescribed answer.
 */
#include "outside/PayTotals/PayTotals.h"

#include "forms/common/ForeignBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "outside/PayTotals/PayTotalsData.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_set>

namespace paytotals {

// One calculation of a set: the data read and the persons asked for that the data knows.
struct TCalc {
  bool Done = false;
  TPayData Data;
  // In the order asked for, without repeats.
  std::vector<std::string> Persons;
  std::unordered_set<std::string> Known; // Persons, looked up

  bool Has(const std::string &Person) const { return Done && Known.count(Person) != 0; }
};

// Made by StateOf when an instance is first used, and shared by its three sets.
struct TState {
  std::array<std::string, size_t(TText::Count)> Texts;
  // In the order of TNumber: no year, month 12, and no last month of its own for NDFL215.
  std::array<int32_t, size_t(TNumber::Count)> Numbers{0, 12, 0};
  TCalc Calc215, Calc2;
  std::string Defined215; // the figures NDFL215Define made ready
  std::string Result616;  // the text of the last NDFL616Calculate
  // A fault the data file asks the NDFL616 set for ("6СБОЙ"), and its number.
  std::string Fault616;
  int32_t FaultValue616 = 0;
  // The fault of the NDFL215 set ("215СБОЙ") the last calculation read, and its number.
  std::string Fault215;
  int32_t FaultValue215 = 0;
  // How often NDFL215Tax was asked of each person since the last calculation.
  std::map<std::string, int32_t> TaxAsked215;
  // The fault of the NDFL2 set ("2СБОЙ") the last calculation read, and its number.
  std::string Fault2;
  int32_t FaultValue2 = 0;

  std::string &Text(TText Which) { return Texts[size_t(Which)]; }
  int32_t Number(TNumber Which) const { return Numbers[size_t(Which)]; }
  // The NDFL215 set's last month: its own once set, else the module's month.
  int32_t MonthMax() const {
    // With Month 12, a MonthMax of 0 gives 12 and a MonthMax of 6 gives 6.
    return Number(TNumber::MonthMax) > 0 ? Number(TNumber::MonthMax) : Number(TNumber::Month);
  }
  // The program's data folder, or the one below the payroll database folder.
  std::string DataFolder() {
    // A data folder told outright wins over the one derived from PathBD; with neither, the answer
    // is empty.
    if (!Text(TText::PathData).empty())
      return Text(TText::PathData);
    if (Text(TText::PathBD).empty())
      return "";
    const std::string sep(1, OsPathSep);
    return PathSlashAdd(Text(TText::PathBD)) + "Mirvan" + sep + "Data" + sep;
  }
  // Name in the folder of the year (in four digits) of the data folder.
  std::string YearFile(const std::string &Name) {
    const int32_t year = Number(TNumber::Year);
    // The year is padded, not completed: 16 becomes "0016", not "2016". The leading :: calls the
    // global function instead of this method.
    return year > 0 ? ::YearFile(DataFolder(), StrPadLeft(StrOfInt(year), '0', 4), Name)
                    : std::string();
  }
};

// On entry *Len is the room in Buf. It is tested for a negative value before the cast, which would
// turn -1 into a huge room. A text of 11 bytes is refused with *Len 10 and accepted with 11; a
// refusal leaves buffer and length untouched.
TLxBool TextAnswer(char *Buf, int32_t *Len, const std::string &Text) {
  if (!Buf || !Len || *Len < 0 || size_t(*Len) < Text.size())
    return 0;
  LxBufPut(Buf, Len, Text);
  return 1;
}

namespace {

std::string IndexText(int32_t Index) { return "(" + std::to_string(Index) + ")"; }

// The cast relies on Own holding a TState, so nothing else may be stored there.
TState *StateOf(outside::TCloneSlot *Slot) {
  if (!Slot)
    return nullptr;
  if (!Slot->Own)
    Slot->Own = std::make_shared<TState>();
  return static_cast<TState *>(Slot->Own.get());
}

// The setters go through Given, so folders and numbers can be stored before activation; the sets
// go through Active.
TState *Given(int32_t Index) { return StateOf(outside::CloneSlot(Index)); }
TState *Active(int32_t Index) { return StateOf(outside::CloneActive(Index)); }

// Reads the year's file for a set; false, logged, when it cannot be read.
bool Calculate(TState &S, TCalc &Calc, const std::vector<std::string> &Persons, const char *Name) {
  // Reset before the read, so after a failure Done is false and the persons of an earlier
  // calculation are gone too.
  Calc = TCalc();
  const std::string file = S.YearFile(DataFileName);
  if (!DataRead(file, Calc.Data)) {
    LogWrite(0, std::string(Name) + ": нет данных \"" + file + "\"");
    return false;
  }
  // The insert fails for a repeated person, so A, B, A gives A, B. Unknown persons are left out
  // without failing the calculation, even when nobody remains.
  for (const std::string &person : Persons)
    if (PersonKnown(Calc.Data, person) && Calc.Known.insert(person).second)
      Calc.Persons.push_back(person);
  Calc.Done = true;
  LogWrite(10, std::string(Name) + ": \"" + file + "\" " + std::to_string(Calc.Persons.size()));
  return true;
}

// Empty pieces are dropped, so a doubled or trailing separator adds no person.
std::vector<std::string> PersonsOf(const std::string &Text, char Separator) {
  std::vector<std::string> persons;
  for (const std::string &p : LxSplit(Text, Separator))
    if (!p.empty())
      persons.push_back(p);
  return persons;
}

// The NDFL215 set's persons: those calculated that stand under the OKTMO and KPP told.
bool Selected215(TState &S, const std::string &Person) {
  return S.Calc215.Has(Person) &&
         PersonUnder(S.Calc215.Data, Person, S.Text(TText::OKTMO), S.Text(TText::KPP));
}

// A text a calculation made ready for its Memory and Get: its size, and the text itself.
int32_t ReadySize(int32_t Index, std::string TState::*Ready) {
  // The member pointer lets one pair of functions serve both Defined215 and Result616. A size of 0
  // means nothing is ready.
  TState *s = Active(Index);
  return s ? int32_t((s->*Ready).size()) : 0;
}
TLxBool ReadyGet(int32_t Index, std::string TState::*Ready, char *Buf, int32_t *Len) {
  TState *s = Active(Index);
  // An empty text counts as not ready and is refused, not handed out as an empty answer.
  return s && !(s->*Ready).empty() ? TextAnswer(Buf, Len, s->*Ready) : 0;
}

// Rates are compared as texts, so "13" and "13.0" differ.
bool HasRate(const std::vector<std::string> &Rates, const std::string &Rate) {
  return std::find(Rates.begin(), Rates.end(), Rate) != Rates.end();
}

} // namespace

// An index without an instance is passed over, with no log line.
void TextSet(int32_t Index, TText Which, const char *Name, const char *Value) {
  if (TState *s = Given(Index)) {
    s->Text(Which) = LxText(Value);
    LogWrite(10, std::string(Name) + IndexText(Index) + "=" + s->Text(Which));
  }
}

// A new year counts from the next calculation, since the data already read stays. A new month
// counts at once in the NDFL215 and NDFL2 questions, which read it each time.
void NumberSet(int32_t Index, TNumber Which, const char *Name, int32_t Value) {
  if (TState *s = Given(Index)) {
    s->Numbers[size_t(Which)] = Value;
    LogWrite(10, std::string(Name) + IndexText(Index) + "=" + std::to_string(Value));
  }
}

std::string TextOf(int32_t Index, TText Which) {
  TState *s = Active(Index);
  return s ? s->Text(Which) : std::string();
}

std::string YearFileOf(int32_t Index, const std::string &Name) {
  TState *s = Active(Index);
  return s ? s->YearFile(Name) : std::string();
}

// ---- NDFL215 ------------------------------------------------------------------------------------

int32_t NDFL215Calculate(int32_t Index, const char *Persons) {
  TState *s = Active(Index);
  if (!s)
    return 0;
  s->Defined215.clear();
  // OKTMO and KPP are wiped here, so a caller narrowing by them must set them after this call and
  // before Select, Tax or Define.
  s->Text(TText::OKTMO).clear();
  s->Text(TText::KPP).clear();
  // FaultValue215 needs no clearing: it is read only when Fault215 names a call, and the two are
  // set together.
  s->Fault215.clear();
  s->TaxAsked215.clear();
  if (!Calculate(*s, s->Calc215, PersonsOf(LxText(Persons), '\t'), "NDFL215Calculate"))
    return 0;
  // With several fault lines the last one wins.
  for (const TLine &line : s->Calc215.Data.Lines)
    if (line.Kind == KindFault215) {
      s->Fault215 = line.At(0);
      s->FaultValue215 = IntOfStr(line.At(1));
    }
  // The data stays in place here, so the later calls of the set can still answer.
  if (s->Fault215 == "Calculate")
    return s->FaultValue215;
  return 1;
}

int32_t NDFL215Select(int32_t Index) {
  TState *s = Active(Index);
  if (!s)
    return 0;
  if (s->Fault215 == "Select")
    return s->FaultValue215;
  // Counted anew on each call, so after another OKTMO or KPP the answer follows without a new
  // calculation.
  return int32_t(std::count_if(s->Calc215.Persons.begin(), s->Calc215.Persons.end(),
                               [s](const std::string &p) { return Selected215(*s, p); }));
}

TLxBool NDFL215Tax(int32_t Index, const char *Person, char *Buf, int32_t *Len) {
  TState *s = Active(Index);
  const std::string person = LxText(Person);
  if (!s || !Selected215(*s, person))
    return 0;
  // The count rises before the answer is tried, so a call with too small a buffer counts too.
  // Under the "Rates" fault a person's first question is answered and the second refused.
  if (++s->TaxAsked215[person] > 1 && s->Fault215 == "Rates")
    return 0;
  return TextAnswer(Buf, Len, RatesText(RatesOf(s->Calc215.Data, person, s->MonthMax())));
}

TLxBool NDFL215Define(int32_t Index, const char *Person, const char *Rate) {
  TState *s = Active(Index);
  if (!s)
    return 0;
  // Cleared first, so that after a refused Define, Get cannot hand out the figures of the person
  // before.
  s->Defined215.clear();
  const std::string person = LxText(Person), rate = LxText(Rate);
  // The rate must be among those NDFL215Tax lists for the same last month.
  if (Selected215(*s, person) && HasRate(RatesOf(s->Calc215.Data, person, s->MonthMax()), rate))
    s->Defined215 = NDFL215Text(s->Calc215.Data, person, rate, s->MonthMax());
  return LxBool(!s->Defined215.empty());
}

int32_t NDFL215Memory(int32_t Index) { return ReadySize(Index, &TState::Defined215); }

TLxBool NDFL215Get(int32_t Index, char *Buf, int32_t *Len) {
  return ReadyGet(Index, &TState::Defined215, Buf, Len);
}

// The folders, numbers, OKTMO and KPP stay, so the instance can calculate again.
void NDFL215Free(int32_t Index) {
  if (TState *s = Active(Index)) {
    s->Calc215 = TCalc();
    s->Defined215.clear();
  }
}

// ---- NDFL2 --------------------------------------------------------------------------------------

int32_t NDFL2CalculateOfOrdel(int32_t Index, const char *Separator, const char *Persons) {
  TState *s = Active(Index);
  const std::string separator = LxText(Separator);
  // Only the first character of the separator is used, so an empty one has to be refused before
  // separator[0] is read.
  if (!s || separator.empty())
    return 0;
  s->Fault2.clear();
  if (!Calculate(*s, s->Calc2, PersonsOf(LxText(Persons), separator[0]), "NDFL2CalculateOfOrdel"))
    return 0;
  for (const TLine &line : s->Calc2.Data.Lines)
    if (line.Kind == KindFault2) {
      s->Fault2 = line.At(0);
      s->FaultValue2 = IntOfStr(line.At(1));
    }
  if (s->Fault2 != "Calculate")
    return 1;
  // Unlike NDFL215, this fault drops the data, so the later questions find no person.
  s->Calc2 = TCalc();
  return 0;
}

TLxBool NDFL2TaxOfKOrdel(int32_t Index, const char *Person, char *Buf, int32_t *Len) {
  TState *s = Active(Index);
  const std::string person = LxText(Person);
  if (!s || !s->Calc2.Has(person))
    return 0;
  // Goes by Month; MonthMax belongs to the NDFL215 set alone.
  return TextAnswer(Buf, Len, RatesText(RatesOf(s->Calc2.Data, person, s->Number(TNumber::Month))));
}

namespace {
// The NDFL2 figures of a calculated person at one of his rates; empty for any other.
std::string NDFL2Of(TState *S, const std::string &Person, const std::string &Rate) {
  // Takes a null state, so callers can pass on Active's answer untested.
  if (!S || !S->Calc2.Has(Person))
    return "";
  const int32_t month = S->Number(TNumber::Month);
  return HasRate(RatesOf(S->Calc2.Data, Person, month), Rate)
             ? NDFL2Text(S->Calc2.Data, Person, Rate, month)
             : std::string();
}
} // namespace

int32_t NDFL2MemorySizeOfKOrdelTax(int32_t Index, const char *Person, const char *Rate) {
  TState *s = Active(Index);
  const std::string text = NDFL2Of(s, LxText(Person), LxText(Rate));
  // A text that is not empty proves s is not null, so the order of the two tests matters.
  return !text.empty() && s->Fault2 == "Size" ? s->FaultValue2 : int32_t(text.size());
}

TLxBool NDFL2OfKOrdelTax(int32_t Index, const char *Person, const char *Rate, char *Buf,
                         int32_t *Len) {
  // Worked out afresh, not kept from the size call, so a month set between the two calls can
  // change the length.
  const std::string text = NDFL2Of(Active(Index), LxText(Person), LxText(Rate));
  return text.empty() ? 0 : TextAnswer(Buf, Len, text);
}

void NDFL2Free(int32_t Index) {
  if (TState *s = Active(Index))
    s->Calc2 = TCalc();
}

// ---- NDFL616 ------------------------------------------------------------------------------------

int32_t NDFL616Calculate(int32_t Index) {
  TState *s = Active(Index);
  if (!s)
    return 0;
  s->Result616.clear();
  s->Fault616.clear();
  // Local, so the data goes when the call ends and a later change of month needs a new
  // calculation. No persons are asked for.
  TCalc calc;
  if (!Calculate(*s, calc, {}, "NDFL616Calculate"))
    return 0;
  for (const TLine &line : calc.Data.Lines)
    if (line.Kind == KindFault616) {
      s->Fault616 = line.At(0);
      s->FaultValue616 = IntOfStr(line.At(1));
    }
  // Answers 0 rather than the fault's number, with Result616 already empty.
  if (s->Fault616 == "Calculate")
    return 0;
  s->Result616 = NDFL616Text(calc.Data, s->Number(TNumber::Month));
  return s->Result616.empty() ? 0 : 1;
}

int32_t NDFL616Memory(int32_t Index) {
  // Tested before the text, so the fault's number is given even when no text is ready.
  TState *s = Active(Index);
  if (s && s->Fault616 == "Size")
    return s->FaultValue616;
  return ReadySize(Index, &TState::Result616);
}

TLxBool NDFL616Get(int32_t Index, char *Buf, int32_t *Len) {
  TState *s = Active(Index);
  if (s && s->Fault616 == "Get")
    return 0;
  const TLxBool given = ReadyGet(Index, &TState::Result616, Buf, Len);
  // The text has been handed over in full; only the length reported is replaced. A true answer
  // means s and Len are not null.
  if (given && s->Fault616 == "Length")
    *Len = s->FaultValue616;
  return given;
}

// The fault read from the file stays until the next calculation.
void NDFL616Free(int32_t Index) {
  if (TState *s = Active(Index))
    s->Result616.clear();
}

} // namespace paytotals
