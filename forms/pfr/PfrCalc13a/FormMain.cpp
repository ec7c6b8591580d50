#include "forms/pfr/PfrCalc13a/FormMain.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Calc.h"
#include "forms/pfr/PfrCalc13a/Captions.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/PfrCalc13a/FormSmallCertificates.h"
#include "forms/pfr/PfrCalc13a/Import31.h"
#include "forms/pfr/PfrCalc13a/Tables.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "forms/pfr/common/CalcImport31.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/FormRazdel35.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace pfrcalc13a {

namespace {

using P = pfr::TCalcPage;
using C = pfr::TListColumn;

// Row 351 beside its name and code, the register's two heads over its cells.
const pfr::TRow351Words Row351 = {"Сведения из реестра СМИ <**>", "Дата внесения в реестр СМИ",
                                  "№ записи в реестре СМИ"};

// Every list shows its totals line, the amounts summed with the decimals typed; a new 2.1 block
// opens empty. The activities sort by name or code once their heads are clicked, the names
// counted. The form has no 2.4 list; its section 4 and 5 lists are made of its own columns.
const pfr::TCalcListSwitches Lists = {.AddEmpty21 = true,
                                      .TotalsShown = true,
                                      .List24CodeOnly = false,
                                      .List35Row351 = &Row351,
                                      .List35Toggled = true,
                                      .List4Sorted = false,
                                      .List5Sorted = false,
                                      .TotalsDecimal = true,
                                      .KeysIdleWithMouseButton = false};

// The lists of sections 2.1, 3.1 (with its import), 3.5, 4 and 5.
void ListsMake(pfr::TCalcForm &F, const std::map<std::string, QWidget *> &Panels) {
  pfr::CalcList21Early(F, Panels, Group21(), [&F](TLxBInfo &Row) {
    TFormRazdel2 editor(&F.Host.GlobalsAs<THeadVarFss>());
    // Trimmed: a year stored with a blank would read as no year, its rates, limit and import
    // folders lost (fault mended: a plainly wrong result).
    editor.Year = TextTrimmedOf(F.EditYear);
    editor.Period = F.PeriodCode();
    return editor.Execute(Row);
  });
  F.List31 = std::make_unique<pfr::TSectionList>(
      Panels.at("PanelR31Master"), Group31(),
      pfr::CalcColumnsSummed({{" Фамилия ", "R31_Ф", C::Text, nullptr, C::Sorted, true},
                              {" Имя ", "R31_И", C::Text, nullptr, C::Sorted},
                              {" Отчество ", "R31_О", C::Text, nullptr, C::Sorted},
                              {"Дата выдачи", "R31_Д1", C::Text, CertificatesShown},
                              {"Дата окончания", "R31_Д2", C::Text, CertificatesShown},
                              {"ВСЕГО", "R31_У", C::Amount},
                              {"Предыдущий", "R31_у", C::Amount},
                              {"1 месяц", "R31_1", C::Amount},
                              {"2 месяц", "R31_2", C::Amount},
                              {"3 месяц", "R31_3", C::Amount}},
                             Lists),
      pfr::RowDialog<TFormSmallCertificates>());
  pfr::CalcImport31ButtonMake(F, Panels.at("PanelR31Master"), {.WithSection = true},
                              [&F] { Section31Import(F); });
  pfr::CalcList35Make(F, Panels, pfr::Razdel35Edition2013, 0, Lists);
  F.List4 = std::make_unique<pfr::TSectionList>(
      Panels.at("PanelR4"), Group4(),
      // The basis, year and month stand centred.
      pfr::CalcColumnsSummed({{.Header = " Основание ",
                               .Key = "R4_Осн",
                               .Kind = C::Code,
                               .Sort = C::IntegerToggle,
                               .Counted = true,
                               .Centred = true},
                              {.Header = " Год ",
                               .Key = "R4_Г",
                               .Kind = C::Code,
                               .Sort = C::Integer,
                               .Counted = true,
                               .Centred = true},
                              {.Header = " Месяц ",
                               .Key = "R4_М",
                               .Kind = C::Code,
                               .Sort = C::Integer,
                               .Centred = true},
                              {"ПФР Страховая часть", "R4_ПФс", C::Amount},
                              {"ПФР с превышения", "R4_ПФс568000", C::Amount},
                              {"ПФР Накопительная часть", "R4_ПФн", C::Amount},
                              {"ПФР Часть 1 доп.тарифа", "R4_ПФч1", C::Amount},
                              {"ПФР Часть 2 доп.тарифа", "R4_ПФч2", C::Amount},
                              {"ОМС", "R4_ОМС", C::Amount}},
                             Lists),
      [&F](TLxBInfo &Row) {
        // The ground stays out of the status line.
        pfr::TFormRazdel4 form(F.Numbers(), false, pfr::Razdel4Edition2013,
                               pfr::Razdel4Amounts2013);
        return form.Execute(Row);
      });
  // The 2013 form names no widths: the family's.
  pfr::CalcLists5Early(F, Panels, Lists, {}, {});
  pfr::CalcListsSwitch(F, Lists);
}

pfr::TCalcEdition EditionMake() {
  const std::vector<std::string> c2 = {"3", "3b", "4", "5", "6"};
  pfr::TCalcEdition e({.Address = true,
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
                       .TickUnderList = true,
                       .PackPagesPadded = false,
                       .TitleRulesRerun = false,
                       .RegistersReloadAll = false,
                       .DefaultsTrimmed = true,
                       .NumKorrectPadded = true,
                       .Section1Normalized = true,
                       // The window's computed cells take no colour of their own; only the
                       // 2.1 block dialog shows its totals green.
                       .ComputedCells = {},
                       .EarlierCells = {},
                       // As the form words it, without a mnemonic.
                       .Razdel1FromRazdel2Caption = "Взять начисления из Разделов 2",
                       .Razdel1FromRazdel2Name = "ButtonR1_R2",
                       .Razdel1FromRazdel2Below = "",
                       // The build reads the digits alone on either side of the first point.
                       .Numbers = NumRulesDigits,
                       // A zero is what its own decimals write as zero.
                       .ZeroRounded = true,
                       // No smallest size: the window is shown maximised.
                       .MinimumWidth = 0,
                       .MinimumHeight = 0,
                       .DesignedWidth = 0,
                       .DesignedHeight = 0,
                       .FileCaption = "Ф&айл",
                       .TitleRows = {},
                       .TitleMarked = false});
  e.Pages = {
      {.Kind = P::Title, .Name = "Main", .Caption = "Ти&тульный", .Mid = {}, .Cells = nullptr},
      {.Kind = P::Section1, .Name = "R1", .Caption = "Раздел &1", .Mid = {}, .Cells = nullptr},
      {.Kind = P::List, .Name = "R2", .Caption = "Раздел &2.1", .Mid = {}, .Cells = nullptr},
      {.Kind = P::Grid,
       .Name = "R22",
       .Caption = "Раздел 2.2",
       .Rows = Rows22(),
       .Columns = c2,
       .Mid = "k",
       .Cells = pfr::CellAdditional,
       .Totals = true,
       .Numbered = true},
      {.Kind = P::Grid,
       .Name = "R23",
       .Caption = "Раздел 2.3",
       .Rows = Rows23(),
       .Columns = c2,
       .Mid = "k",
       .Cells = pfr::CellAdditional,
       .Totals = true,
       .Numbered = true},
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
                                  .Fixed1 = Section1Fixed,
                                  .RowButtons = RowButtonsOf,
                                  .Rows = CalcRows,
                                  .ListsMake = ListsMake,
                                  .Captions = Captions()});
  // A payer index out of the list's range leaves it without an item, which the check then
  // names, and is written back so.
  for (pfr::TTitleKey &k : e.TitleKeys)
    if (std::string(k.Key) == "Plat")
      k.Kind = pfr::TTitleKind::IndexOrNone;
  return e;
}

} // namespace

const pfr::TCalcEdition &CalcEdition() {
  static const pfr::TCalcEdition e = EditionMake();
  return e;
}

TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : TCalcFormOf(CalcEdition(), Host, Ini, Values) {}

} // namespace pfrcalc13a
