/*
 * Lays out one certificate as RTF text, from the form's heading down to the line for the
 * accountant and the date. The layout is a single top-to-bottom run of calls on one page object,
 * so the order of the calls is the order of the points on paper. The agent's data come from the
 * report, the person's data and transfers from the person, and the figures from one section picked
 * out of those passed in. Shared helpers write the parts with a common layout, while the wording
 * and point numbers particular to this form stay here. Other code reaches the layout through the
 * writer record at the end.
 */
#include "forms/ndfl2/IncomeCert05a/Print.h"

#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertRtfOld.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <string>
#include <vector>

namespace incomecert05a {

namespace {

using ndfl2::CertRtfBody;
using ndfl2::CertRtfBold;
using ndfl2::CertRtfGroups;
using ndfl2::CertRtfLine;
using ndfl2::CertRtfPar;
using ndfl2::CertRtfRow;
using ndfl2::CertRtfSmall;
using TCell = ndfl2::TCertRtfCell;

// Passes every filled-in value to the shared formatter; underlining is the default, and the
// heading turns it off.
std::string V(const std::string &Text, bool Underlined = true) {
  return ndfl2::CertRtfValue(Text, Underlined);
}

void Write(TRtfPage &P, const ndfl2::TCertRtfReport &R, const ndfl2::TCertRtfPerson &Person,
           const std::vector<ndfl2::TSection> &Sections) {
  const ndfl2::TSection &s = ndfl2::CertRtfSection(Sections);
  const auto sv = [&s](const char *Key) { return s.Value(Key); };
  // Address parts are read by fixed position, up to index 20, so the address must keep its order
  // and length; 7, 10, 13 and 16 are the names that go through named.
  const auto &a = Person.Address;
  // The 2005 form joins each name and its abbreviation with a blank, whatever they hold.
  const auto named = [&Person](size_t Name) { return ndfl2::CertRtfNamed(Person, Name); };
  // The printed number shifts the card's own by the report's first number: card 3 with a first
  // number of 101 prints 103, and a first number of 1 changes nothing.
  const std::string number = StrOfInt(IntOfStr(Person.Number) + R.FirstNumber - 1);
  // The 2005 parameters keep their one tax office under ФНС.
  CertRtfPar(P, "\\qr", CertRtfSmall,
             "Утверждена приказом ФНС России от 25.11.2005 № САЭ-3-04/616@ ");
  CertRtfPar(P, "\\qr", CertRtfSmall, "Форма 2-НДФЛ");
  CertRtfBody(P, "\\qc",
              CertRtfBold("СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за " + V(R.Year, false) + " год № " +
                          V(number, false) + " в ИМНС " + V(R.OfficeFns, false)));
  CertRtfBody(P, "\\ql", CertRtfBold("1. Данные о налоговом агенте"));
  // An organisation's INN and KPP go in as one value, so the slash between them is formatted with
  // them.
  CertRtfBody(P, "\\ql",
              "1.1. ИНН/КПП (для организаций или ИНН для индивидуального предпринимателя) " +
                  V(R.Entrepreneur ? R.Inn : R.Inn + " / " + R.Kpp));
  CertRtfBody(P, "\\ql", "1.2. Телефон " + V(R.Phone));
  CertRtfBody(P, "\\ql",
              "1.3. Наименование организации / Фамилия, Имя, Отчество индивидуального "
              "предпринимателя ");
  CertRtfBody(P, "\\qc", V(R.Agent));
  ndfl2::CertRtfPersonNames(P, Person);
  ndfl2::CertRtfPersonRow(P, Person, true);
  CertRtfBody(P, "\\ql",
              "2.7. Код документа, удостоверяющего личность " + V(Person.DocCode) +
                  "  2.8. Серия, номер документа " + V(Person.DocNumber));
  CertRtfBody(P, "\\ql", "2.9. Адрес постоянного места жительства в Российской Федерации:");
  CertRtfBody(P, "\\ql",
              "Почтовый индекс " + V(a[2]) + " Код региона " + V(a[3]) + " Район " + V(named(7)) +
                  " ");
  CertRtfBody(P, "\\ql", "Город " + V(named(10)) + " Населенный пункт " + V(named(13)) + " ");
  CertRtfBody(P, "\\ql",
              "Улица " + V(named(16)) + " Дом " + V(a[18]) + " Корпус " + V(a[19]) + " Квартира " +
                  V(a[20]));
  ndfl2::CertRtfAbroad(P, Person, "2.10.");
  ndfl2::CertRtfLineTables(P, sv("НС%"), s.Lines, {.MonthTwice = true,
                            .RateUnderlined = false,
                            .DeductionsUnderlined = true,
                            .Rows = ndfl2::TCertRtfRows::Own,
                            .DeductionRows = ndfl2::TCertRtfRows::Own});

  // Two labels and their values on one line.
  const auto pair = [&P](const char *No, const std::string &Label, const std::string &Value,
                         const std::string &Label2, const std::string &Value2) {
    // Only the first label's point number stands apart before a tab; the second label carries its
    // number in its own text.
    CertRtfBody(P, "\\ql",
                std::string(No) + "\\tab " + Label + ndfl2::CertRtfGap + V(Value) + "\\tab " +
                    Label2 + ndfl2::CertRtfGap + V(Value2),
                ndfl2::CertRtfTabsTwo);
  };
  CertRtfLine(P, "4.2.",
              "Номер уведомления, подтверждающего право на имущественный налоговый вычет ",
              sv("СИн"));
  // The editor's print takes the date as the window shows it; a card's print, as it is stored.
  pair("4.3.", "Дата выдачи уведомления ", ndfl2::CertRtfNoticeDate(Person, s),
       "4.4. Код налогового органа, выдавшего уведомление  ", sv("СИфнс"));
  CertRtfLine(P, "4.5.", "Общая сумма предоставленных стандартных налоговых вычетов ", sv("СИУс"));
  CertRtfLine(P, "4.6.", "Общая сумма предоставленных имущественных налоговых вычетов ",
              sv("СИУи"));
  CertRtfBody(P, "\\ql",
              CertRtfBold("5. Общая сумма дохода и налога на доходы по итогам налогового периода"));
  // Nothing is added up here: the totals are printed as the section holds them.
  pair("5.1.", "Общая сумма дохода ", sv("УУ"), "5.2. Облагаемая сумма дохода ", sv("УО"));
  pair("5.3.", "Сумма налога исчисленная ", sv("НИ"), "5.4. Сумма налога удержанная ", sv("НУ"));
  ndfl2::CertRtfPastTaxes(P, s);
  CertRtfBody(P, "\\ql", CertRtfBold("6. Сведения о перечислении налога в бюджет"));
  // The right half repeats the left one moved by 5103: 1247 + 5103 = 6350, 3515 + 5103 = 8618,
  // 5103 + 5103 = 10206. A changed width must be changed in both halves.
  const std::vector<int> transferEdges = {1247, 3515, 5103, 6350, 8618, 10206};
  std::vector<TCell> tHead;
  for (int half = 0; half < 2; ++half)
    for (const char *h :
         {"Код ОКАТО", "Код бюджетной классификации", "Сумма перечисленного налога"})
      tHead.push_back({h, "\\qc"});
  CertRtfRow(P, transferEdges, {3}, tHead, CertRtfSmall);
  std::vector<std::vector<TCell>> transfers;
  // The three values follow the order of the headings above: ОКАТО, budget classification code,
  // sum.
  for (const auto &t : Person.Transfers)
    transfers.push_back(
        {{V(t[0]), "\\qc"}, {V(t[1]), "\\qc"}, {V(t[2]), "\\qc"}});
  // Two transfers of three cells each fill the six columns, so five transfers need three rows.
  CertRtfGroups(P, transferEdges, {3}, transfers, 2, 3);
  // The date is that of the printing, not one kept in the card, so a reprint on another day shows
  // another date.
  TLxDate today;
  today.TodaySet();
  // The five tabs in the text use the five stops in turn, so a tab added or removed needs its stop
  // changed too. The last two stops align right: the date ends at 10065 and "г." at 10206, the
  // right edge of the transfers table.
  ndfl2::CertRtfClose(P,
                      "Главный бухгалтер{\\ul\\tab} " + V(R.Accountant) +
                          "{\\ul\\tab}\\tab Дата составления {\\ul\\tab}" + V(today.TextGet()) +
                          "\\tab г.",
                      "\\tx4536\\tx6663\\tx6804\\tqr\\tx10065\\tqr\\tx10206");
}

} // namespace

const ndfl2::TCertRtfWriter PrintWriter = {
    .Head = ndfl2::CertRtfHead, .Write = Write, .EmptyWhenNone = false};

} // namespace incomecert05a
