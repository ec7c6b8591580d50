/*
 * Imports 2-NDFL certificates from a payroll totals module into the list window's document.
 * P050ImportRun checks the year, P050PickerRun lets the user choose persons, and the modal
 * TFormImp16 then does the work. FileBuild loads the module and wraps it in a TTotalsCalls, which
 * hides whether the NDFL215 or the NDFL2 entry points are used. ImportRun needs a successful
 * Calculate before it asks for a selection, rates or figures, and frees the results last.
 * PersonRun turns one person's rates into import sources of the view's shared job, with RateMap
 * choosing the sections, and the inherited CertificateAdd makes the certificates.
 */
#include "forms/ndfl2/common/Imp16.h"

#include "forms/common/DataRoots.h"
#include "forms/common/Host.h"
#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/modules/DllPayTotals.h"
#include "framework/modules/LxDllUse.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

namespace ndfl2 {

namespace {

// The rates of the payroll module and the sections they become. A resident's "13d" is the
// dividends' rate; any other text is read by its leading digits. A non-resident's 15 % and
// 30 % sections are named with their own rate in the protocol, not as 13 %: a line naming
// another rate than the section's is a plainly wrong protocol.
const TImpRate HeadRates[] = {
    {true, 13, true, "Д", "13% ДИВИДЕНДЫ"},
    {true, 13, false, "П", "13%"},
    {true, 9, false, "Ц", "9%"},
    {true, 35, false, "В", "35%"},
    {false, 13, false, "Н", "13%"},
    {false, 15, false, "Ы", "15%"},
    {false, 30, false, "Б", "30%"},
};

const std::string Rule44(44, '='), Rule36(36, '=');

} // namespace

// The caller keeps an order: Calculate first, then Select, then Rates and Figures person by
// person, and Free once Calculate has succeeded.
class TTotalsCalls {
public:
  virtual ~TTotalsCalls() = default;
  // A false answer ends the run with the error text, and Free is then not called.
  virtual bool Calculate(const std::vector<std::string> &Codes) = 0;
  // The persons left under the report's OKTMO and KPP; none: the set does not choose.
  virtual std::optional<int32_t> Select(const std::string &, const std::string &) {
    // The empty optional differs from zero: ImportRun goes on with an empty answer but stops at
    // zero or less.
    return std::nullopt;
  }
  // PersonRun may ask twice for one person with the same vector, so an implementation has to
  // replace the contents of Rates and not append to them.
  virtual bool Rates(const std::string &Code, std::vector<std::string> &Rates) = 0;
  // The figures of the person at the rate into the import's entry.
  virtual bool Figures(const std::string &Code, const std::string &Rate, TImportSource &Source) = 0;
  // What the log adds to a rate's line.
  virtual std::string SizeNote(const std::string &, const std::string &) { return {}; }
  virtual void Free() = 0;
};

namespace {

// The NDFL215 set of both modules.
class TCallsNDFL215 : public TTotalsCalls {
public:
  // Dll is kept by reference, so the module object has to outlive this adapter; FileBuild destroys
  // the adapter before it unloads the module.
  TCallsNDFL215(TDllPayTotalsNDFL215 &Dll, int32_t MonthMax, bool LowByte)
      : Dll(Dll), MonthMax(MonthMax), LowByte(LowByte) {}
  bool Calculate(const std::vector<std::string> &Codes) override {
    // The month limit has to be set before the calculation that uses it.
    Dll.NDFL215SetMonthMax(MonthMax);
    const int32_t answer = Dll.NDFL215Calculate(Codes);
    // The mask matters when just the higher bytes are set: an answer of 256 (0x100) gives 0 and
    // counts as failed with LowByte, but counts as made without it.
    return (LowByte ? answer & 0xFF : answer) != 0;
  }
  std::optional<int32_t> Select(const std::string &Oktmo, const std::string &Kpp) override {
    // Both filters are set before NDFL215Select, whose count depends on them.
    Dll.NDFL215SetOKTMO(Oktmo);
    Dll.NDFL215SetKPP(Kpp);
    return Dll.NDFL215Select();
  }
  bool Rates(const std::string &Code, std::vector<std::string> &Rates) override {
    // The one entry serves as the person's check and, asked again, as his rate list.
    std::string text;
    const bool taxed = Dll.NDFL215Tax(Code, text);
    // A person without tax gets an emptied list, so rates of an earlier call cannot linger.
    Rates = taxed ? PayTotalsRatesOf(text) : std::vector<std::string>();
    return taxed;
  }
  bool Figures(const std::string &Code, const std::string &Rate, TImportSource &Source) override {
    TNDFL215Figures figures;
    // On failure Source is left untouched, since the figures are gathered in a local first.
    if (!Dll.NDFL215Load(Code, Rate, figures))
      return false;
    LinesTake(figures.Lists, Source);
    Source.TaxCount = figures.Texts[0];
    Source.Advance = figures.Texts[1];
    Source.Withheld = figures.Texts[2];
    return true;
  }
  void Free() override { Dll.NDFL215Free(); }

  // The monthly lines of the first five lists and the deductions without month of the last two.
  template <class TLists> static void LinesTake(const TLists &L, TImportSource &Source) {
    // The first list sets the number of lines. A shorter list is filled up with empty texts and
    // the surplus of a longer one is ignored: with three entries in L[0] and two in L[1], the
    // third line has an empty second value. The deductions below pair L[5] with L[6] in the same
    // way. Both loops append, so Source should come in with no lines.
    for (size_t k = 0; k < L[0].size(); ++k) {
      const auto at = [&](size_t List) { return k < L[List].size() ? L[List][k] : ""; };
      Source.Lines.push_back({at(0), at(1), at(2), at(3), at(4)});
    }
    for (size_t k = 0; k < L[5].size(); ++k)
      Source.NoMonth.emplace_back(L[5][k], k < L[6].size() ? L[6][k] : "");
  }

private:
  TDllPayTotalsNDFL215 &Dll;
  int32_t MonthMax;
  bool LowByte;
};

// The NDFL2 set of the older module.
class TCallsNDFL2 : public TTotalsCalls {
public:
  explicit TCallsNDFL2(TDllPayTotals08a &Dll) : Dll(Dll) {}
  bool Calculate(const std::vector<std::string> &Codes) override {
    // Only the low byte decides here, whatever the edition's CalculatedByLowByte says.
    return (Dll.NDFL2CalculateOfOrdel("\r", Codes) & 0xFF) != 0;
  }
  bool Rates(const std::string &Code, std::vector<std::string> &Rates) override {
    Rates.clear();
    return Dll.NDFL2TaxOfKOrdel(Code, Rates);
  }
  bool Figures(const std::string &Code, const std::string &Rate, TImportSource &Source) override {
    TNDFL2Figures figures;
    if (!Dll.NDFL2OfKOrdelTax(Code, Rate, figures))
      return false;
    // The seven lists have the same layout as in the NDFL215 set, so its reader is shared; the
    // texts differ in number and order and are taken one by one.
    TCallsNDFL215::LinesTake(figures.Lists, Source);
    Source.NoticeNumber = figures.Texts[0];
    Source.NoticeDate = figures.Texts[1];
    Source.NoticeOffice = figures.Texts[2];
    Source.TaxCount = figures.Texts[3];
    Source.Withheld = figures.Texts[4];
    Source.Returned = figures.Texts[5];
    Source.Credited = figures.Texts[6];
    Source.RecalcWithheld = figures.Texts[7];
    Source.ToOffice = figures.Texts[8];
    Source.FromTotals = true;
    return true;
  }
  std::string SizeNote(const std::string &Code, const std::string &Rate) override {
    return "; объем памяти: " + StrOfInt(Dll.NDFL2MemorySizeOfKOrdelTax(Code, Rate));
  }
  void Free() override { Dll.NDFL2Free(); }

private:
  TDllPayTotals08a &Dll;
};

} // namespace

// The card holds the history as repeated fields, and the n-th ФСк, ФС1 and ФС2 make up the n-th
// period. The pairing goes by order of appearance alone: a field left out in the middle of one
// column shifts its later values to earlier periods.
std::vector<TStatusPeriod> StatusHistoryOf(TLxBInfo &Card) {
  std::vector<TStatusPeriod> periods;
  // The order of the keys has to match Code, From and To in TStatusPeriod, which is filled by
  // position below.
  const char *const keys[] = {"ФСк", "ФС1", "ФС2"};
  std::vector<std::string> columns[3];
  for (const auto &item : Card.Items())
    for (size_t k = 0; k < 3; ++k)
      if (item.Name == keys[k])
        columns[k].push_back(StrTrim(item.Value));
  // The longest column sets the number of periods; missing values become empty texts, and an empty
  // To then reads as a period still running.
  const size_t n = std::max({columns[0].size(), columns[1].size(), columns[2].size()});
  for (size_t i = 0; i < n; ++i) {
    const auto at = [&](size_t k) { return i < columns[k].size() ? columns[k][i] : ""; };
    periods.push_back({at(0), at(1), at(2)});
  }
  return periods;
}

// Dates are texts of year, month and day without separators. Example for 2016 and month 6, where
// the end is 20160630: status 1 runs from 20150101 to 20160331 and status 2 from 20160701 on. The
// second is passed over because 201607 is after 201606; the first does not reach the end but
// closes in 2016, so it becomes the candidate and "1" is returned.
std::string PersonStatusGet(const std::vector<TStatusPeriod> &History, const std::string &Year,
                            int32_t MonthMax) {
  const std::string end = MonthEndYMD(IntOfStr(Year), MonthMax, Year + "1231");
  const TStatusPeriod *candidate = nullptr;
  for (const TStatusPeriod &p : History) {
    // Only year and month are compared, so a period starting on any day of the last month still
    // counts.
    if (NumStrCompareSigned(StrLeft(p.From, 6), StrLeft(end, 6)) > 0)
      continue;
    // A covering period returns at once, even when a candidate was already noted, so the order of
    // the history decides between overlapping periods.
    if (p.To.empty() || NumStrCompareSigned(p.To, end) >= 0)
      return p.Code;
    // The plain text comparison orders these dates correctly because year, month and day stand in
    // that order at fixed widths.
    if (StrLeft(p.To, 4) == Year &&
        (!candidate || p.To > candidate->To || (p.To == candidate->To && p.From > candidate->From)))
      candidate = &p;
  }
  return candidate ? candidate->Code : std::string();
}

// With Rates empty, RateMap falls back to HeadRates. With UnknownByNoIncomeLoad false, an unknown
// rate is loaded at 13% or 30% whatever the user chose about persons without income. ChildRows has
// no effect while ChildCodes is false.
const TImpEdition ImpHeadEdition = {.WindowName = "FormImp16",
                                    .Module = "PayTotals16a.dll",
                                    .Kind = TImpEdition::TKind::PayTotals16a,
                                    .Warning = "",
                                    .Dividends = true,
                                    .UnknownByNoIncomeLoad = false,
                                    .ZeroSkipped = true,
                                    .ChildCodes = false,
                                    .ChildRows = TChildCodeRows::Children,
                                    .Rates = {},
                                    .Ndfl2Set = false,
                                    .ChildQuestion = false,
                                    .EachRate = false,
                                    .OwnNumbers = false,
                                    .RatesRequired = false,
                                    // The protocol closes with the outcome between its rules.
                                    .CountsShown = false,
                                    .CalculatedByLowByte = false};

// The result's lines all begin with three blanks, which the callers cut off for the log. When Code
// is not empty, the last line is the section's own; PersonRun relies on that to place its size
// note.
TRateMapped RateMap(bool Resident, const std::string &Rate, int32_t Number,
                    const TImpEdition &Edition, bool NoIncomeLoad) {
  TRateMapped m;
  int32_t rate = IntOfStr(Rate);
  // Code stays empty here, which tells the caller that the rate gives no section. Without
  // ZeroSkipped a zero rate goes on to the table search and is handled like any other rate.
  if (rate == 0 && Edition.ZeroSkipped) {
    m.Lines.push_back("   по ставке 0% пропускаем");
    return m;
  }
  // A resident's "13d" and "13" both read as the number 13, so this flag alone separates section
  // "Д" from "П". In an edition without Dividends the flag is false and "13d" lands in the
  // ordinary 13% row.
  const bool dividends = Edition.Dividends && Rate == "13d";
  const std::span<const TImpRate> rows =
      Edition.Rates.empty() ? std::span<const TImpRate>(HeadRates) : Edition.Rates;
  // The dividends flag is compared only for a resident's 13%; for the other rows it plays no part.
  const auto find = [&](int32_t R) -> const TImpRate * {
    for (const TImpRate &row : rows)
      if (row.Resident == Resident && row.Rate == R &&
          (!Resident || R != 13 || row.Dividends == dividends))
        return &row;
    return nullptr;
  };
  const TImpRate *row = find(rate);
  m.Rate = Rate;
  if (!row && Edition.UnknownByNoIncomeLoad && !NoIncomeLoad) {
    m.Lines.push_back("   неизвестная ставка: " + Rate + "%");
    return m;
  }
  // Example: a resident's "20" with number 5 has no row, so it gives the line naming 20% and the
  // replacement 13%, then "по ставке 13% (N=5)", with Code "П" and Rate "13". The second search is
  // used without a check, so a rate table has to hold an ordinary 13% row for residents and a 30%
  // row for non-residents.
  if (!row) {
    rate = Resident ? 13 : 30;
    m.Lines.push_back("   неизвестная ставка: " + Rate + "%; загрузим по ставке " + StrOfInt(rate) +
                      "%");
    row = find(rate);
    m.Rate = StrOfInt(rate);
  }
  m.Code = row->Code;
  m.Lines.push_back(std::string("   по ставке ") + row->Shown +
                    (Edition.OwnNumbers ? std::string() : " (N=" + StrOfInt(Number) + ")"));
  return m;
}

// ---- TFormImp16 -------------------------------------------------------------------------------

TFormImp16::TFormImp16(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params, int32_t MonthMax,
                       const TImpEdition &Edition)
    : TFormImpProtocol(ListWindow, Picker, Params, Edition.WindowName), MonthMax(MonthMax),
      Edition(Edition) {}

// A line that is neither a person's nor indented, such as the closing counts, is logged unchanged.
void TFormImp16::Say(const std::string &Line, bool Person) {
  Show(Line);
  if (Person)
    LogWrite(0, "    " + Line);
  else
    LogWrite(0, StrLeft(Line, 3) == "   " ? "    - " + Line.substr(3) : Line);
}

// An edition with Ndfl2Set must also have Kind PayTotals08a, because the module object is cast to
// that type below without a check.
void TFormImp16::FileBuild() {
  const auto &g = ListWindow.Globals;
  const bool older = Edition.Kind == TImpEdition::TKind::PayTotals08a;
  std::unique_ptr<TDllPayTotalsNDFL215> made;
  if (older)
    made = std::make_unique<TDllPayTotals08a>();
  else
    made = std::make_unique<TDllPayTotals16a>();
  TDllPayTotalsNDFL215 &dll = *made;
  const std::string module = Edition.Module;
  // The payroll product's folders under its full and its short name, found beside the system
  // folder and beside the program.
  const std::string beside = g.PathApplication + ".." + OsPathSep;
  // The folders have to be offered before LoadWarn, which does the loading.
  ProductModuleCandidatesInFolders(
      dll,
      {g.PathMirvan(), g.PathMirv(), beside + "Mirvan" + OsPathSep, beside + "Mirv" + OsPathSep},
      module);
  // A missing module ends here, before RunBegin, so neither the calculation nor the run's end
  // steps take place.
  if (!dll.LoadWarn()) {
    LogWrite(0, "   Невозможно, нет модуля \"" + module + "\"");
    for (const std::string &line : {Rule36, "Невозможно, нет модуля \"" + module + "\"", Rule36})
      Show(line);
    return;
  }
  ListWindow.Host.ModuleLogHandOn(dll);
  const std::string up = std::string("..") + OsPathSep;
  if (older) {
    // The older module takes the application's and the payroll data's folders and the whole
    // year; the month limit reaches it through the certificates' own setter.
    dll.PathAppSet(g.PathApplication + up + "Mirvan" + OsPathSep);
    dll.PathDataSet(g.PathMirvanData());
    dll.YearSet(IntOfStr(g.Year));
    dll.MonthSet(12);
    dll.PrnAppSet(g.Print);
  } else {
    dll.PathLxBaseSet(g.PathApplication + up);
    // The three setters receive one and the same folder, the parent of the system folder.
    for (auto set : {&TLordDll::PathBDSet, &TLordDll::PathSysSet, &TLordDll::PathExpSet})
      (dll.*set)(g.PathSystem + up);
    dll.PrnAppSet(g.Print);
    dll.YearSet(IntOfStr(g.Year));
    dll.MonthSet(MonthMax);
  }
  {
    // The inner block makes the adapter and the module's use end before the log is switched off
    // and the module unloaded; both refer to dll.
    TLxDllUse use(&dll, true);
    std::unique_ptr<TTotalsCalls> calls;
    if (Edition.Ndfl2Set)
      calls = std::make_unique<TCallsNDFL2>(static_cast<TDllPayTotals08a &>(dll));
    else
      calls = std::make_unique<TCallsNDFL215>(dll, MonthMax, Edition.CalculatedByLowByte);
    if (use)
      ImportRun(*calls);
  }
  dll.LogDisable();
  dll.Unload();
}

void TFormImp16::ImportRun(TTotalsCalls &Calls) {
  if (!Edition.Warning.empty())
    MsgOKTextLast("Внимание!", "Продолжить", Edition.Warning);
  // Without the question the deductions are rated anew; the answer is kept for PersonRun, which
  // passes it to ChildCodesReplace.
  ChildChange = !Edition.ChildQuestion || ChildChangeAsk();
  RunBegin(true);
  // The end steps hold on every path, an error's included: the module's results are freed once
  // it has calculated, then the window closes its run.
  struct TRunEnd {
    TFormImp16 &Form;
    TTotalsCalls *Calculated = nullptr;
    ~TRunEnd() {
      // The two steps are guarded separately so that an error in Free does not keep RunEnd from
      // running. Nothing may escape, as an exception leaving a destructor ends the program.
      try {
        if (Calculated)
          Calculated->Free();
      } catch (...) {
      }
      try {
        Form.RunEnd();
      } catch (...) {
      }
    }
  } end{*this};
  const std::vector<std::string> &codes = Picker->ImportCodes;
  if (!Calls.Calculate(codes)) {
    for (const std::string &line :
         {Rule44, std::string("ОШИБКА!"),
          std::string("Расчет справок о доходах 2-НДФЛ НЕ выполнен"), Rule44})
      Show(line);
    LogWrite(0, "   Расчет справок о доходах 2-НДФЛ НЕ выполнен");
  } else {
    // Set only now, so the destructor frees results only after a calculation that succeeded.
    end.Calculated = &Calls;
    // A stop requested during the calculation is treated as zero persons, also for the NDFL2 set,
    // whose own Select would let the run go on.
    const std::optional<int32_t> selected =
        AbortRequested ? 0 : Calls.Select(Params.Text("ПОКТМО"), Params.Text("ПКПП"));
    // No person selected, a negative answer included, or a stop asked first ends the run
    // without a line of its own.
    if (selected && *selected < 1)
      return;
    // The parameters' number holds unless the list window's field differs and the user picks the
    // field's. With 1 in the parameters and 57 in the field, the first button starts at 57 and any
    // other answer at 1.
    int32_t number = Params.Int("НС");
    const int32_t shown = IntOfStr(TextOf(ListWindow.EditRenum));
    if (!Edition.Ndfl2Set && shown != number &&
        MsgOKCancelTextLast("Внимание", "Начать с " + StrOfInt(shown),
                            "Начать с " + StrOfInt(number),
                            "\rНачальный номер справок в \"Параметрах\" = " + StrOfInt(number) +
                                ",\rа поле \"Нач.номер\" в основном окне = " + StrOfInt(shown) +
                                ",\r\rС какого номера начать нумерацию справок?\r") == mrOK)
      number = shown;
    // The number is captured by reference and so carries on from one person to the next. The index
    // refers to the same list of codes the module calculated.
    PersonsRun([&](size_t I) { PersonRun(Calls, codes[I], number); });
    // The outcome and its rules are the protocol's; the log names a cancelled run alone.
    Closing([this](const std::string &Line) { Show(Line); });
    if (Edition.CountsShown) {
      Say("Добавлено справок: " + StrOfInt(Added));
      if (NotAdded > 0)
        Say("НЕ добавлено справок: " + StrOfInt(NotAdded));
    }
    if (AbortRequested)
      LogWrite(0, "   Импорт ОТМЕНЕН");
  }
}

void TFormImp16::PersonRun(TTotalsCalls &Calls, const std::string &Code, int32_t &Number) {
  // The NDFL215 set is asked whether it has the person's tax first; every set gives his rates
  // once he is named.
  std::vector<std::string> rates;
  // For the NDFL2 set the test is short-circuited and the module is not asked yet; its rates come
  // from the second call, after the person's line has been shown.
  const bool taxed = Edition.Ndfl2Set || Calls.Rates(Code, rates);
  if (!taxed && (!NoIncomeLoad || Edition.RatesRequired))
    return;
  TLxBInfo record;
  if (!Picker->CardGet(Code, record))
    return;
  // The job belongs to the view and is reused from person to person, which is why its sources are
  // cleared before the rates are read.
  TP050Job &job = ListWindow.View->CardJob();
  std::unique_ptr<TP050Editor> editor(ListWindow.View->EditorNew());
  if (!editor)
    return;
  // The persons without income are loaded only where the form offers it.
  const bool noIncomeLoad = NoIncomeLoad && !Edition.OwnNumbers;
  if (Edition.OwnNumbers)
    Number = IntOfStr(record.FieldGet("ФН", ""));
  else
    record.FieldSet("ФTN", record.FieldGet("ФН", ""));
  if (!Edition.EachRate)
    record.FieldSet("ФPr", StrOfInt(Params.Int("Priznak")));
  // The personnel card's values as it holds them.
  const std::string person = "(" + record.FieldGet("ФН", "") + ") " + record.FieldGet("ФФ", "") +
                             " " + record.FieldGet("ФИ", "") + " " + record.FieldGet("ФО", "");
  // The NDFL2 branch cannot yield an empty status: a ФС that reads as 1 gives "1" and any other
  // value "2". The question below therefore arises only for the status history.
  std::string status = Edition.Ndfl2Set ? (IntOfStr(record.FieldGet("ФС", "1")) == 1 ? "1" : "2")
                                        : PersonStatusGet(StatusHistoryOf(record),
                                                          ListWindow.Globals.Year, MonthMax);
  if (status.empty()) {
    Say(person + " - НЕТ СТАТУСА!", true);
    if (MsgOKCancelTextLast("Внимание", "Резидент", "Пропустить",
                            "\r" + person + "\rНе указан СТАТУС!\r" +
                                "\rЗагрузить как \"Резидент\" или Пропустить?\r") == mrOK)
      status = "1";
  }
  // The NDFL2 set's person keeps the status his card has.
  if (!Edition.Ndfl2Set)
    record.FieldSet("ФС", status);
  // Reached with an empty status when the user chose to pass the person over.
  if (status.empty())
    return;
  // Any status other than "1" counts as non-resident.
  const bool resident = status == "1";
  Say(person + (resident ? " - Резидент" : " - Нерезидент"), true);
  // With NDFL215 a refusal is let through when persons without income are to be loaded; rates is
  // then empty and the next step supplies one.
  if (!Calls.Rates(Code, rates) && (Edition.Ndfl2Set || !NoIncomeLoad || Edition.RatesRequired))
    return;
  if (rates.empty()) {
    if (noIncomeLoad) {
      const char *rate = resident ? "13" : "30";
      Say(std::string("   нет доходов и вычетов: загрузим по ставке ") + rate + "%");
      // The supplied rate goes through the same loop as the module's own, so its figures are still
      // requested and may still fail.
      rates.push_back(rate);
    } else {
      Say("   нет доходов и вычетов");
      return;
    }
  }
  job.ImportSourcesClear();
  for (const std::string &rate : rates) {
    // The reference is taken afresh after each add and not kept beyond the round, as adding a
    // source may move the earlier ones.
    TImportSource &source = job.ImportSources[job.ImportSourceAdd()];
    // One failed rate does not end the person; the remaining rates are still tried.
    if (!Calls.Figures(Code, rate, source)) {
      Show("   Ставка " + rate + "% - НЕУДАЧНО");
      LogWrite(0, "   - Ставка " + rate + "% - НЕУДАЧНО");
      continue;
    }
    const TRateMapped mapped = RateMap(resident, rate, Number, Edition, noIncomeLoad);
    for (size_t k = 0; k < mapped.Lines.size(); ++k) {
      const std::string &line = mapped.Lines[k];
      // The section's line logs what the set adds to it.
      const std::string note = k + 1 == mapped.Lines.size() && !mapped.Code.empty()
                                   ? Calls.SizeNote(Code, mapped.Rate)
                                   : std::string();
      Show(line);
      LogWrite(0, "    - " + line.substr(3) + note);
    }
    source.RateCode = mapped.Code;
    // Only the ordinary 13% section has its deductions recoded, and they are changed in the source
    // before the certificate is made from it.
    if (Edition.ChildCodes && mapped.Code == "П")
      for (const std::string &text :
           ChildCodesReplace(source.NoMonth, Edition.ChildRows, ChildChange)) {
        Show("     " + text);
        LogWrite(0, "      " + text);
      }
    if (Edition.EachRate) {
      // A rate not taken leaves no certificate; the next rate starts afresh. A person's own
      // number serves each of his certificates.
      const int32_t own = Number;
      if (mapped.Code.empty())
        job.ImportSourcesClear();
      else
        CertificateAdd(record, *editor, Number, [this](const std::string &L) { Say(L, true); });
      // CertificateAdd moves Number on. Putting it back gives a person numbered 12 with two rates
      // two certificates numbered 12; otherwise the second takes the number that follows.
      if (Edition.OwnNumbers)
        Number = own;
    }
  }
  // Otherwise the sources of all his rates have been gathered in the job and go into one
  // certificate.
  if (!Edition.EachRate)
    CertificateAdd(record, *editor, Number, [this](const std::string &Line) { Say(Line, true); });
}

// ---- the list window's command ----------------------------------------------------------------

const TImpRate ImpOneRateRates[4] = {{true, 9, false, "Д", "9%"},
                                     {true, 13, false, "П", "13%"},
                                     {true, 35, false, "В", "35%"},
                                     {false, 30, false, "Б", "30%"}};

namespace {

// The year is ignored; the function exists to fit the EditionOf pointer, through which other
// commands choose an edition by year.
const TImpEdition &HeadEditionOf(int32_t) { return ImpHeadEdition; }

} // namespace

TImportRun ImportRunNew(const TImpEdition &(*EditionOf)(int32_t Year), const TPickerRow &Picker,
                        std::function<void()> Notice) {
  return {.LogStart = " Импорт (новый) ...",
          .LogEnd = " Импорт (новый) завершен",
          .YearFrom = 2009,
          .Refusal = "\rНовый импорт предназначен\rтолько для 2009 и последующих годов!\r",
          .EditionOf = EditionOf,
          .Notice = std::move(Notice),
          .Picker = Picker};
}

// YearFrom is used twice, as the number to compare with and as text in the refusal, so it should
// be a plain year.
void P050ImportRun(TFormP050 &List, TI050Use &Params, const std::string &YearFrom) {
  const TImportRun run{.LogStart = " Импорт...",
                       .LogEnd = " Импорт завершен",
                       .YearFrom = IntOfStr(YearFrom),
                       .Refusal = "\rФорма действует, начиная\rналогового периода " + YearFrom +
                                  " года!\r",
                       .EditionOf = HeadEditionOf,
                       .Notice = {},
                       .Picker = PickerSotrin};
  P050ImportRun(List, Params, run);
}

void P050PickerRun(TFormP050 &List, const std::function<void(TFormPeop &)> &Import,
                   const TPickerRow &Row) {
  auto &g = List.Globals;
  // The picker keeps the folder by reference.
  const std::string folder = g.PathOrdelData();
  // A row without its own descriptor falls back to the income descriptor. The picker must not
  // outlive folder, which is therefore declared before it.
  TFormPeop picker(Row.Descriptor ? Row.Descriptor() : PeopIncomeDescriptor(), g, folder, &List);
  picker.List->Year = g.Year;
  LogWrite(0, "  Выбор из " + std::string(Row.LogName) + "...");
  const int result = picker.CardsImportShow();
  LogWrite(0, "  Выбор из " + std::string(Row.LogName) + " завершен");
  // Leaving here skips the update bracket too, so a cancelled choice does not touch the list's
  // view.
  if (result != mrOK)
    return;
  List.View->UpdateBegin();
  LogWrite(0, "  Выполнение импорта ...");
  Import(picker);
  LogWrite(0, "  Выполнение импорта завершено");
  List.View->UpdateEnd();
}

void P050ImportRun(TFormP050 &List, TI050Use &Params, const TImportRun &Run) {
  auto &g = List.Globals;
  LogWrite(0, Run.LogStart);
  // ListHold is matched by ListRelease at the end, for an accepted year and a refused one alike.
  List.ListHold();
  if (IntOfStr(g.Year) >= Run.YearFrom) {
    // The box counts months from zero, so 11 is December; the same index plus one becomes MonthMax
    // below. Another month only brings up a notice and does not stop the import.
    if (List.ComboBoxMonthMax->currentIndex() != 11)
      MsgOKTextLast("Внимание", "Продолжить",
                    "\rПредельный месяц,\rпо который выбираются сведения,\r\rНЕ \"ДЕКАБРЬ\"!\r");
    if (Run.Notice)
      Run.Notice();
    P050PickerRun(
        List,
        [&](TFormPeop &Picker) {
          // The window keeps the edition by reference, so EditionOf has to return an object that
          // outlives the modal run, such as a global one.
          TFormImp16 import(List, Picker, Params, List.ComboBoxMonthMax->currentIndex() + 1,
                            Run.EditionOf(IntOfStr(g.Year)));
          import.ModalShow();
        },
        Run.Picker);
  } else {
    LogWrite(0, "  Отклонен. Год " + g.Year + " недопустим!");
    MsgCancelTextLast("Внимание", "Отмена", "\rОтчетный год: " + g.Year + ".\r" + Run.Refusal);
  }
  List.ListRelease();
  LogWrite(0, Run.LogEnd);
}

} // namespace ndfl2
