#include "forms/pfr/PfrCalc12a/FormMain.h"

#include "forms/common/FormSmallDisabled.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc12a/Calc.h"
#include "forms/pfr/PfrCalc12a/Captions.h"
#include "forms/pfr/PfrCalc12a/FormRazdel2.h"
#include "forms/pfr/PfrCalc12a/Tables.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "forms/pfr/common/CalcImport31.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/FormRazdel35.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QPushButton>

#include <array>

namespace pfrcalc12a {

namespace {

using P = pfr::TCalcPage;
using C = pfr::TListColumn;

const kit::TSmallDisabledEdition Small31 = {
    "Раздел 3.1",
    420,
    420,
    {"R31_Ф", "R31_И", "R31_О", "R31_Д1", "R31_Д2", "R31_У", "R31_у", "R31_1", "R31_2", "R31_3"},
    false,
    false};

// A person of the 3.1 import: the first certificate that covers the period's end.
TRowStore::TRow Person31(const pfr::TDisabledPerson &P) {
  TRowStore::TRow row = {P.Surname, P.Name, P.Patronymic};
  row.push_back(P.Certificates.empty() ? "" : P.Certificates.front().first);
  row.push_back(P.Certificates.empty() ? "" : P.Certificates.front().second);
  // Every month is read by the edition's numbers, as the total reads it: a month read otherwise
  // ("1 000.50" as 1) would disagree with the total (a plainly wrong result mended). The total
  // is rounded to kopecks at every month it takes.
  const int months = int(P.Months.size()), before = months - 3;
  std::string total = "0.00", earlier;
  std::array<std::string, 3> last;
  for (int m = 1; m <= months; ++m) {
    const std::string &v = P.Months[size_t(m - 1)];
    total = Numbers.StrOfFloat(2, Numbers.FloatOfStr(total) + Numbers.FloatOfStr(v));
    if (m <= before)
      earlier = Numbers.NumStrAdd(earlier, v);
    else if (m - before <= 3)
      last[size_t(m - before - 1)] = v;
  }
  for (const std::string *v : {&total, &earlier, &last[0], &last[1], &last[2]})
    row.push_back(Numbers.StrOfFloat(2, Numbers.FloatOfStr(*v)));
  return row;
}

// Row 351 beside its name and code, the register's two heads over its cells.
const pfr::TRow351Words Row351 = {"Сведения из реестра СМИ <**>", "Дата внесения в реестр СМИ",
                                  "№ записи в реестре СМИ"};

// Every list shows its totals, the amounts summed with the decimals typed; a new tariff record
// opens empty, the other lists' new rows as
// copies of the selected one. The activities sort by name or code once their heads are
// clicked, the names counted. The form has no 2.4 list; its section 4 and 5 lists are made
// of its own columns.
const pfr::TCalcListSwitches Lists = {.AddEmpty21 = true,
                                      .TotalsShown = true,
                                      .List24CodeOnly = false,
                                      .List35Row351 = &Row351,
                                      .List35Toggled = true,
                                      .List4Sorted = false,
                                      .List5Sorted = false,
                                      .TotalsDecimal = true,
                                      .KeysIdleWithMouseButton = false};

// A sum of section 4, sharing the width the most.
C Sum4(const char *Header, const char *Key) {
  return {.Header = Header, .Key = Key, .Kind = C::Amount, .Weight = 25, .Sample = " 000000.00 "};
}

// The lists of sections 2, 3.1, 3.5, 4 and 5; the records by their code, the persons by their
// names and certificate dates, the rows of section 4 by year and month, as the file and the print
// list them.
void ListsMake(pfr::TCalcForm &F, const std::map<std::string, QWidget *> &Panels) {
  pfr::CalcList21Early(F, Panels, Group2(), [&F](TLxBInfo &Row) {
    TFormRazdel2 editor(&F.Host.GlobalsAs<THeadVarFss>());
    // Trimmed: a year stored with a blank would read as no year, its rates, limit and import
    // folders lost (fault mended: a plainly wrong result).
    editor.Year = TextTrimmedOf(F.EditYear);
    // The rates are the run's year's: the document's, or the title page's once a check
    // took it over, whatever the title page holds by now.
    editor.RatesYear = F.Values[dvYear];
    editor.Period = F.PeriodCode();
    return editor.Execute(Row);
  });
  F.List31 = std::make_unique<pfr::TSectionList>(
      Panels.at("PanelR31Master"), Group31(),
      // The names by their weights over wide letters, the dates exactly as wide as one, the
      // amounts sharing the rest alike.
      pfr::CalcColumnsSummed(
          {{.Header = " Фамилия ",
            .Key = "R31_Ф",
            .Sort = C::Sorted,
            .Counted = true,
            .Weight = 15,
            .Sample = " ШШШШШШШ "},
           {.Header = " Имя ",
            .Key = "R31_И",
            .Sort = C::Sorted,
            .Weight = 10,
            .Sample = " ШШШШШШШШШ "},
           // The patronymic takes its share alone, however narrow.
           {.Header = " Отчество ", .Key = "R31_О", .Sort = C::Sorted, .Weight = 10, .Sample = ""},
           {.Header = "Дата выдачи",
            .Key = "R31_Д1",
            .Kind = C::Date,
            .Sort = C::Dated,
            .Weight = -1,
            .Sample = " 00.00.0000 "},
           {.Header = "Дата окончания",
            .Key = "R31_Д2",
            .Kind = C::Date,
            .Sort = C::Dated,
            .Weight = -1,
            .Sample = " 00.00.0000 "},
           {.Header = "ВСЕГО",
            .Key = "R31_У",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 000000 "},
           {.Header = "Предыдущий",
            .Key = "R31_у",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "},
           {.Header = "1 месяц",
            .Key = "R31_1",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "},
           {.Header = "2 месяц",
            .Key = "R31_2",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "},
           {.Header = "3 месяц",
            .Key = "R31_3",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "}},
          Lists),
      [](TLxBInfo &Row) {
        kit::TFormSmallDisabled dialog(Small31);
        return dialog.Execute(Row);
      });
  pfr::CalcImport31ButtonMake(F, Panels.at("PanelR31Master"), {.WithSection = false}, [&F] {
    pfr::CalcImport31Run(F, {.Year = 2012, .Fits = pfr::RsvOfTariffCheck2012, .RowOf = Person31});
  });
  // The income keeps its kopecks in the 2012 dialog.
  pfr::CalcList35Make(F, Panels, pfr::Razdel35Edition2013, 2, Lists);
  F.List4 = std::make_unique<pfr::TSectionList>(
      Panels.at("PanelR4"), Group4(),
      // The year and month centred, the sums sharing the width the most.
      pfr::CalcColumnsSummed({{.Header = " Год ",
                               .Key = "R4_Г",
                               .Kind = C::Code,
                               .Sort = C::Integer,
                               .Counted = true,
                               .Weight = 10,
                               .Sample = " 0000 ",
                               .Centred = true},
                              {.Header = " Месяц ",
                               .Key = "R4_М",
                               .Kind = C::Code,
                               .Sort = C::Integer,
                               .Weight = 15,
                               .Sample = " Месяц ",
                               .Centred = true},
                              Sum4("ПФР Страховая часть", "R4_ПФс"),
                              Sum4("ПФР Накопительная часть", "R4_ПФн"),
                              Sum4("ОМС", "R4_ОМС")},
                             Lists),
      [&F](TLxBInfo &Row) {
        pfr::TFormRazdel4 form(F.Numbers(), false, pfr::Razdel4Edition2012,
                               pfr::Razdel4Amounts2012);
        return form.Execute(Row);
      });
  // The names by their weights over wide letters, the certificates exactly as wide as the
  // first words of their heads, the amounts sharing the rest alike; the register's halves.
  pfr::CalcLists5Early(F, Panels, Lists,
                       {{15, " ШШШШШШШШШ "},
                        {10, " ШШШШШШШШШ "},
                        {10, " ШШШШ "},
                        {-1, " Номер (студ. "},
                        {-1, " Дата (студ. "},
                        {-1, " Номер (очное "},
                        {-1, " Дата (очное "},
                        {10, " 000000 "},
                        {10, " 00000 "},
                        {10, " 00000 "},
                        {10, " 00000 "},
                        {10, " 00000 "}},
                       {{50, " Дата записи в реестре "}, {50, " Номер записи в реестре "}});
  pfr::CalcListsSwitch(F, Lists);
}

bool NoneFixed(const std::string &, const std::string &) { return false; }

// The cells that the sum and share buttons of sections 1 and 3 fill.
std::vector<std::string> ComputedCells() {
  using pfr::CalcGrid;
  return pfr::CalcGridsJoined(
      {CalcGrid("Edit1_", {"110", "114", "130", "140", "144", "150"}, "_", {"3", "4", "5"}),
       CalcGrid("EditR32s", {"323"}, "k", {"3", "4", "5", "6"}),
       CalcGrid("EditR33s", {"333", "336"}, "k", {"3", "3b", "4", "5", "6"}),
       CalcGrid("EditR33s", {"334", "335"}, "k", {"3"}),
       CalcGrid("EditR34s", {"343"}, "k", {"3", "4"}), CalcGrid("EditR36s", {"363"}, "k", {"3"}),
       CalcGrid("EditR37s", {"375"}, "c", {"3", "4"}),
       CalcGrid("EditR38s", {"383"}, "c", {"3", "4"})});
}

// The cells of the year's earlier periods: section 1's rows 11B and 14B, column 3b of 3.3.
std::vector<std::string> EarlierCells() {
  using pfr::CalcGrid;
  return pfr::CalcGridsJoined(
      {CalcGrid("Edit1_", {"11B", "14B"}, "_", {"3", "4", "5"}),
       CalcGrid("EditR33s", {"331", "332", "333", "334", "335", "336"}, "k", {"3b"})});
}

pfr::TCalcEdition EditionMake() {
  pfr::TCalcEdition e(
      {.Address = true,
       .CaptionsBeside = true,
       .DocumentYearPach = true,
       .StatusTyped = true,
       .PeriodPadded = false,
       .PackDateDocument = false,
       .NamesCapital = true,
       .RunLog = true,
       .PayerKindHandler = false,
       .SignerRepresentative = true,
       .AddressUpper = true,
       .BottomFromRight = false,
       .TickUnderList = false,
       .PackPagesPadded = false,
       .TitleRulesRerun = false,
       .RegistersReloadAll = false,
       .DefaultsTrimmed = true,
       .NumKorrectPadded = true,
       .Section1Normalized = true,
       .ComputedCells = ComputedCells(),
       .EarlierCells = EarlierCells(),
       // As the form words it, without a mnemonic.
       .Razdel1FromRazdel2Caption = "Взять начисления из Разделов 2",
       .Razdel1FromRazdel2Name = "ButtonR1_R2",
       .Razdel1FromRazdel2Below = "100",
       .Numbers = Numbers,
       // A zero is what its own decimals write as zero ("-0.00" is one).
       .ZeroRounded = true,
       // At least 600 x 480 when not maximised.
       .MinimumWidth = 600,
       .MinimumHeight = 480,
       .DesignedWidth = 800,
       .DesignedHeight = 600,
       .FileCaption = "Ф&айл",
       // The form's own order: the fund's number under the name, the payer
       // kind under it, the codes from the INN down to OKVED, the address
       // under them.
       .TitleRows = {"EditFirmName",   "EditNumPFR", "RadioButtonFL", "EditNumKorrect",
                     "ComboBoxPeriod", "EditYear",   "EditPach",      "ComboBoxLikvid",
                     "EditINN",        "EditKPP",    "EditOGRN",      "EditTel",
                     "EditOKATO",      "EditOKVED",  "EditARus",      "EditZ_Face",
                     "EditSr_Chisl",   "EditPage",   "EditList",      "ComboBoxPlat",
                     "EditFIO1",       "EditDate",   "EditUpolnUL",   "EditDoc"},
       .TitleMarked = true});
  e.Pages = {
      {.Kind = P::Title, .Name = "Main", .Caption = "Ти&тульный", .Mid = {}, .Cells = nullptr},
      {.Kind = P::Section1, .Name = "R1", .Caption = "Раздел &1", .Mid = {}, .Cells = nullptr},
      {.Kind = P::List, .Name = "R2", .Caption = "Раздел &2", .Mid = {}, .Cells = nullptr},
      {.Kind = P::List,
       .Name = "R31",
       .Caption = "Раздел &3.1",
       .Mid = {},
       .Cells = nullptr,
       .Ok = "R31ok",
       .PanelNames = {"PanelR31Master"}},
  };
  pfr::CalcEditionEarlyFinish(e, {.Order = StoreOrder(),
                                  .Rows1 = Section1Rows(),
                                  .Columns1 = Section1Columns(),
                                  .Fixed1 = NoneFixed,
                                  .RowButtons = RowButtonsOf,
                                  .Rows = CalcRows,
                                  .ListsMake = ListsMake,
                                  .Captions = Captions()});
  return e;
}

} // namespace

const pfr::TCalcEdition &CalcEdition() {
  static const pfr::TCalcEdition e = EditionMake();
  return e;
}

TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : TCalcFormOf(CalcEdition(), Host, Ini, Values) {}

} // namespace pfrcalc12a
