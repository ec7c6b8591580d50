/*
 * Assembles the one constant table that shapes the calculation family's shared frame into this
 * window, and hands it to the frame's constructor. EditionMake gathers switches, row and page
 * tables, captions and handlers; CalcEdition builds the table at its first use and keeps it until
 * the process ends. Control comes back through the function pointers stored there: ListsMake
 * builds the 4.1 list over its panel, and the buttons lead to the import, the rounding and the row
 * calculations. The names of controls and cells in the table are a contract with the import and
 * the file output, which find the same controls and cells by them.
 */
#include "forms/pfr/PfrCalc10a/FormMain.h"

#include "forms/common/FormSmallDisabled.h"
#include "forms/pfr/PfrCalc10a/Calc.h"
#include "forms/pfr/PfrCalc10a/Import.h"
#include "forms/pfr/PfrCalc10a/Print.h"
#include "forms/pfr/PfrCalc10a/PrintPages.h"
#include "forms/pfr/PfrCalc10a/Round.h"
#include "forms/pfr/PfrCalc10a/Tables.h"
#include "forms/pfr/common/CalcTables.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxCheck.h"
#include "platform/ui/UiText.h"

#include <QPushButton>

namespace pfrcalc10a {

namespace {

using C = pfr::TListColumn;

// The ten keys are those of the list's columns in ListsMake, and the import fills its rows under
// them too. "П4_У" and "П4_у" differ by the case of one letter: the capital is the sum since the
// start, the small one the months before the last three.
const kit::TSmallDisabledEdition Small41 = {
    "Раздел 4.1",
    420,
    420,
    {"П4_Ф", "П4_И", "П4_О", "П4_Д1", "П4_Д2", "П4_У", "П4_у", "П4_1", "П4_2", "П4_3"},
    false,
    false};

// The 4.1 list shows its totals line, its payments summed with the decimals typed; the form has
// no block, ground, activity or student list, and no section 4 list of the later forms.
const pfr::TCalcListSwitches Lists = {.AddEmpty21 = false,
                                      .TotalsShown = true,
                                      .List24CodeOnly = false,
                                      .List35Row351 = nullptr,
                                      .List35Toggled = false,
                                      .List4Sorted = false,
                                      .List5Sorted = false,
                                      .TotalsDecimal = true,
                                      .KeysIdleWithMouseButton = false};

// The 4.1 list by names and certificate dates, as it is stored.
void ListsMake(pfr::TCalcForm &F, const std::map<std::string, QWidget *> &Panels) {
  // List31 holds the 4.1 list, whatever its number says; the import and the file output read it
  // under this name. The columns' order matters outside this function: XmlData takes the foot's
  // totals by position, 6, 8, 9 and 10, which counted from one are "П4_У", "П4_1", "П4_2" and
  // "П4_3". A column put in before them would send wrong totals to the file.
  F.List31 = std::make_unique<pfr::TSectionList>(
      Panels.at("Panel4_1"), Group41(),
      // Each column as wide as its share of the list, never narrower than its sample; the
      // dates exactly as wide as one.
      pfr::CalcColumnsSummed(
          {{.Header = " Фамилия ",
            .Key = "П4_Ф",
            .Sort = C::Sorted,
            .Counted = true,
            .Weight = 15,
            .Sample = " ШШШШШШШ "},
           {.Header = " Имя ",
            .Key = "П4_И",
            .Sort = C::Sorted,
            .Weight = 10,
            .Sample = " ШШШШШШШШШ "},
           // The patronymic takes its share alone, however narrow.
           {.Header = " Отчество ", .Key = "П4_О", .Sort = C::Sorted, .Weight = 10, .Sample = ""},
           {.Header = "Дата выдачи",
            .Key = "П4_Д1",
            .Kind = C::Date,
            .Sort = C::Dated,
            .Weight = -1,
            .Sample = " 00.00.0000 "},
           {.Header = "Дата окончания",
            .Key = "П4_Д2",
            .Kind = C::Date,
            .Sort = C::Dated,
            .Weight = -1,
            .Sample = " 00.00.0000 "},
           {.Header = "ВСЕГО",
            .Key = "П4_У",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 000000 "},
           {.Header = "Предыдущий",
            .Key = "П4_у",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "},
           {.Header = "1 месяц",
            .Key = "П4_1",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "},
           {.Header = "2 месяц",
            .Key = "П4_2",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "},
           {.Header = "3 месяц",
            .Key = "П4_3",
            .Kind = C::Amount,
            .Weight = 10,
            .Sample = " 00000 "}},
          Lists),
      [](TLxBInfo &Row) {
        // A dialog is made for each call and destroyed on return, so nothing typed for one
        // employee stays in it for the next. The answer of Execute goes back to the list
        // unchanged.
        kit::TFormSmallDisabled dialog(Small41);
        return dialog.Execute(Row);
      });
  // The form gets the same switch set the columns were built with above; a second set here could
  // make the totals line and the columns disagree.
  pfr::CalcListsSwitch(F, Lists);
}

// The heading is kept in three pieces and joined once. The static keeps the joined characters in
// place after the call, since the captions below are given a bare c_str() of it; a local string
// would be gone by then.
const std::string &Title5Text() {
  static const std::string text = std::string(Title5[0]) + Title5[1] + Title5[2];
  return text;
}

// Section 1 has no fixed cell in this form: the answer is no, whatever the two arguments.
bool NoneFixed(const std::string &, const std::string &) { return false; }

pfr::TCalcEdition EditionMake() {
  // The named fields must stand in the order of their declaration, or this does not compile.
  // PeriodPadded and RunLog reach further than the window, as the host's table reads them from
  // here too.
  pfr::TCalcEdition e({.Address = true,
                       .CaptionsBeside = false,
                       .DocumentYearPach = true,
                       .StatusTyped = true,
                       .PeriodPadded = false,
                       .PackDateDocument = false,
                       .NamesCapital = true,
                       .RunLog = false,
                       .PayerKindHandler = false,
                       .SignerRepresentative = false,
                       .AddressUpper = false,
                       .BottomFromRight = false,
                       .TickUnderList = false,
                       .PackPagesPadded = false,
                       .TitleRulesRerun = false,
                       .RegistersReloadAll = false,
                       .DefaultsTrimmed = true,
                       .NumKorrectPadded = false,
                       .Section1Normalized = false,
                       // The form gives its computed cells no colour of their own.
                       .ComputedCells = {},
                       .EarlierCells = {},
                       .Razdel1FromRazdel2Caption = "Вз&ять начисления из Разделов 2 и 3",
                       .Razdel1FromRazdel2Name = "Button1_From2_3",
                       .Razdel1FromRazdel2Below = "",
                       // The build reads the digits alone on either side of the first point.
                       .Numbers = NumRulesDigits,
                       // A zero is what its own decimals write as zero.
                       .ZeroRounded = true,
                       // At least 600 x 480 when not maximised, 760 x 600 restored.
                       .MinimumWidth = 600,
                       .MinimumHeight = 480,
                       .DesignedWidth = 760,
                       .DesignedHeight = 600,
                       .FileCaption = "Ф&айл",
                       .TitleRows = {},
                       .TitleMarked = false});
  e.Pages = Pages();
  e.TitleKeys = TitleKeys();
  e.TitleSaveOrder = TitleSaveOrder();
  e.Order = StoreOrder();
  e.PeriodItems = pfr::CalcPeriodItems();
  // The 2010 form knows no successor as the payer's category.
  e.PlatItems = {pfr::CalcPlatItems()[0], pfr::CalcPlatItems()[1]};
  e.TariffItems = TariffItems();
  e.NumKorrectCaption = "Номер корректировки";
  // Each row ties a title edit to the lookup that finds its value on the organisation's card.
  // EditOKOPF and EditOKFS carry a second pointer, to a classifier of the reference books, with
  // that classifier's name. XmlData reads these edits by the same names.
  e.CodeEdits = {
      {"EditNumTFOMS", "Регистрационный номер в ТФОМС", &TDllOrgs08a::FindFOMSOfCard, false},
      {"EditOGRN", "ОГРН (ОГРНИП)", &TDllOrgs08a::FindOGRNOfCard, true},
      {"EditOKATO", "Код по ОКАТО", &TDllOrgs08a::FindOKATOOfCard, true},
      {"EditOKPO", "Код по ОКПО", &TDllOrgs08a::FindOKPOOfCard, true},
      {"EditOKOPF", "Код по ОКОПФ", &TDllOrgs08a::FindOKOPFOfCard, true,
       &TDllRefBooks10a::OKOPFExecuteKod,
       "Общероссийский классификатор организационно-правовых форм"},
      {"EditOKFS", "Код по ОКФС", &TDllOrgs08a::FindOKFSOfCard, true,
       &TDllRefBooks10a::OKFSExecuteKod, "Общероссийский классификатор форм собственности"}};
  // None of these five goes into the exchange file. The signer whose name is written there is
  // EditFIO1; EditFIO2 is the fund's employee. The flag is set for the one date among them.
  e.TitleEdits = {{"EditRaschKod", "Расчет представлен (код)", false},
                  {"EditRaschPage", "на страницах", false},
                  {"EditDocList", "с приложением документов на листах", false},
                  {"EditDateRasch", "Дата представления", true},
                  {"EditFIO2", "Ф.И.О. работника ПФР", false}};
  // The check and its message are a pair: a change to what the check accepts needs the message
  // changed with it.
  e.KppCheck = KPPCheckChars;
  e.KppMessage = KPPCheckCharsMessage;
  // XmlData walks the same Section1Rows() when it writes section 1, so a row added to that table
  // is looked for in the file's data as well.
  e.Section1Rows = Section1Rows();
  e.Section1Columns = Columns();
  e.Section1Fixed = NoneFixed;
  e.RowButtons = RowButtonsOf;
  e.ColumnButtons = ColumnButtonsOf;
  // The import calls this function itself, with "Button1_130_2", once the accruals of section 1
  // are filled; that button's name has to stay known here.
  e.RowButtonRun = RowButtonRun;
  e.Razdel1FromRazdel2Click = Button1_From2_3Click;
  e.ListsMake = ListsMake;
  // The pages read as the form: each row named as the print names it, the heads over the
  // columns, the sections' headings above.
  e.RowCaption = RowCaption;
  // Page numbers do not follow section numbers: TabSheet5 carries the heading of section 4 with
  // 4.2, TabSheet4 the 4.1 list, TabSheet6 section 5. The heading of 4.1 is one sentence running
  // on from Label4_1a into Label4_1b, so the two are edited together.
  e.Captions = {
      {"TabSheet1", "LabelR1a",
       "Раздел 1. Расчет по начисленным и уплаченным страховым взносам (в рублях)"},
      {"TabSheet2", "Label2a",
       "Раздел 2. Расчет страховых взносов по тарифу, установленному для плательщика страховых "
       "взносов (без учета данных, отраженных в Разделе 3)"},
      {"TabSheet3", "Label3a",
       "Раздел 3. Расчет страховых взносов по пониженному тарифу в отношении отдельных "
       "работников"},
      {"TabSheet5", "Label5a", "Раздел 4. Основания для применения пониженного тарифа"},
      {"TabSheet5", "Label5b",
       "4. 2. Расчет соответствия условий на право применения пониженного тарифа для уплаты "
       "страховых взносов, установленного пунктом 2 части 2 статьи 57 и пунктом 4 части 1 "
       "статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ"},
      {"TabSheet4", "Label4_1a",
       "4.1. Сведения, необходимые для применения пониженного тарифа, установленного пунктом 2 "
       "части 2 "},
      {"TabSheet4", "Label4_1b",
       "статьи 57 и пунктом 4 части 1 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ "
       "<*>"},
      {"TabSheet7", "Label4_3_Top0", Heading4},
      {"TabSheet7", "Label4_3_Top1", Title43},
      {"TabSheet7", "Label4_3_Bottom0", Notes43[0]},
      {"TabSheet7", "Label4_3_Bottom1", Notes43[1]},
      {"TabSheet7", "Label4_3_Bottom2", Notes43[2]},
      {"TabSheet8", "Label4_4_Top0", Heading4},
      {"TabSheet8", "Label4_4_Top1", Title44},
      {"TabSheet6", "Label6a", Title5Text().c_str()}};
  // The static_cast is not checked at run time. It holds because TFormMain's constructor is what
  // passes this table to the frame; another window given the same table would break it. Whether
  // the import went through to its end is not passed on: its result is dropped here.
  e.BottomButtons = {{"BitBtnImport", "&Импорт",
                      [](pfr::TCalcForm &F) { BitBtnImportClick(static_cast<TFormMain &>(F)); }},
                     {"ButtonRound", "Округление",
                      [](pfr::TCalcForm &F) { ButtonRoundClick(static_cast<TFormMain &>(F)); }}};
  return e;
}

} // namespace

// A static inside the function is built at the first call, whoever makes it, so the host's table
// can read it before a window exists. A global object would leave the order of initialisation
// between units open.
const pfr::TCalcEdition &CalcEdition() {
  static const pfr::TCalcEdition e = EditionMake();
  return e;
}

// The base takes the table by the call, so it is complete before the frame is built from it; the
// body then touches controls the base has made.
TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : TCalcFormOf(CalcEdition(), Host, Ini, Values) {
  BitBtnFile->setText(CpToQt("Ф&айл"));
  // The name must match the first row of BottomButtons: findChild gives null for a name no child
  // bears, and the result is used at once.
  findChild<QPushButton *>(QStringLiteral("BitBtnImport"))
      ->setToolTip(CpToQt("Импорт данных из программы \"Страхвес\""));
}

} // namespace pfrcalc10a
