#include "forms/ndfl2/IncomeCert10a/Tables.h"

#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/CertRtf10.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/OneRateTables.h"
#include "forms/ndfl2/common/SenderRows.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxBase.h"

namespace incomecert10a {

namespace {

const char *const SignItems[] = {"1 - в соответствии с п.2 ст.230 НК РФ",
                                 "2 - в соответствии с п.5 ст.226 НК РФ"};
const char *const StatusItems[] = {"Резидент", "Нерезидент",
                                   "Нерезидент-высококвалифицированный специалист"};

} // namespace

// A document of the 2006 form turned into this one has its one office for both.
const ndfl2::TI050Table ParamsTable = [] {
  ndfl2::TI050Table t = ndfl2::OneRateParamsTable(ndfl2::Form2010);
  t.Fallbacks = {{{"FNSA", "FNSK"}, {"ФНС", "ФНС"}}};
  return t;
}();

// The tax agent's sender, one name, filled from the organisation's card.
const ndfl2::TI050JobEdition ParamsWindow = [] {
  ndfl2::TI050JobEdition e = ndfl2::OlderParamsWindowRow();
  // Cleared, the organisation leaves a payer of type 0 without the entrepreneur's names.
  e.FirmTypeAlways = true;
  e.MoreRows = ndfl2::SenderRows;
  e.MoreTextKeys = ndfl2::SenderKeys;
  e.MoreUpper = ndfl2::SenderUpper;
  e.MoreFill = ndfl2::SenderFill;
  e.FieldHints = true;
  e.PageHints = true;
  // The form gives its organisation button a bare dash as its hint.
  e.FirmHint = "-";
  e.FirmLogged = true;
  return e;
}();

// The card of one rate: no rate remark, no notifications, no count of sections.
const ndfl2::TP050Dictionary PeopleDictionary = ndfl2::OneRatePeopleDictionary(ndfl2::Form2010);

namespace {

const ndfl2::TCertRtf10Layout Layout2010 = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@"},
    .TerritoryLabel = "1.3. ОКАТО ",
    .Okato = true,
    .NumberFromFirst = true,
    .FirstOrder = true,
    .DeductionsEveryRate = true,
    .WithheldEverySign = true,
    .LinesAsStored = true};

} // namespace

const ndfl2::TCertRtfWriter PrintWriter = ndfl2::CertRtf10Writer(Layout2010);

const ndfl2::TP050JobEdition CertEditor = [] {
  ndfl2::TP050JobEdition e = ndfl2::OneRateEditorRow();
  e.SignItems = SignItems;
  e.Writer = &PrintWriter;
  e.StatusItems = StatusItems;
  e.NumberHint = "Номер справки о доходах";
  e.Hints = {{"TabSheetMain", "Основные данные физического лица"},
             {"EditTN", "Номер карточки физического лица (определяется при \"Импорте\")"},
             {"BitBtnAOtherCountryClear", "Убрать значение страны проживания"},
             {"BitBtnPrint", "Формирование и просмотр справки о доходах"},
             {"BitBtnOK", "Сохранить изменения и завершить работу с карточкой"},
             {"BitBtnCancel", "Завершить работу с карточкой без сохранения изменений"}};
  // The personnel number and the remembered main data are out of the tab order.
  e.MainTabsShort = true;
  return e;
}();

const ndfl2::TP050Columns ListColumns = ndfl2::P050OneRateColumns(true);

} // namespace incomecert10a
