/*
 * Lays out a certificate as RTF, paragraph by paragraph in the order of the paper form, from the
 * approval line down to the agent's signature. Write takes the agent from the report, the person
 * from Person and the figures from one section, and appends everything to the page, so the order
 * of its calls is the order on paper. Parts 2.6 to 2.8 and the headings are worded here, while the
 * person's first rows, the tables and the past taxes come from shared helpers. PrintWriter hands
 * Write to the report.
 */
#include "forms/ndfl2/IncomeCert06a/Print.h"

#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtfOld.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace incomecert06a {

namespace {

using ndfl2::CertRtfBody;
using ndfl2::CertRtfBold;
using ndfl2::CertRtfLine;
using ndfl2::CertRtfPar;
using ndfl2::CertRtfSmall;
using ndfl2::CertRtfValue;

// Values are underlined by default, as filled-in blanks of the form; the heading passes false.
std::string V(const std::string &Text, bool Underlined = true) {
  return CertRtfValue(Text, Underlined);
}

void Write(TRtfPage &P, const ndfl2::TCertRtfReport &R, const ndfl2::TCertRtfPerson &Person,
           const std::vector<ndfl2::TSection> &Sections) {
  // The figures below are read from this one section, even when Sections holds several.
  const ndfl2::TSection &s = ndfl2::CertRtfSection(Sections);
  const auto sv = [&s](const char *Key) { return s.Value(Key); };
  const auto &a = Person.Address;
  // Takes the address slot of a name and gives the name as CertRtfNamed composes it; slots that
  // need no composing are read through a directly.
  const auto named = [&Person](size_t Name) { return ndfl2::CertRtfNamed(Person, Name); };
  // The heading carries the day of printing, so a later print of the same card shows a later date.
  TLxDate today;
  today.TodaySet();
  // The person's number counts from 1, hence the minus one: number 3 with a first number of 10
  // prints as 12, and a first number of 1 changes nothing.
  const std::string number = StrOfInt(IntOfStr(Person.Number) + R.FirstNumber - 1);
  ndfl2::CertRtfHeading(
      P, "\\qr", CertRtfSmall,
      "Утверждена приказом ФНС России от 13.10.2006 № САЭ-3-04/706@\\line Форма 2-НДФЛ");
  ndfl2::CertRtfHeading(P, "\\qc", ndfl2::CertRtfNormal,
                        CertRtfBold("СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за " + V(R.Year, false) +
                                    " год № " + V(number, false) + " от " +
                                    V(today.TextGet(), false) + " в ИФНС № " +
                                    V(R.OfficeFns, false)));
  CertRtfBody(P, "\\ql", CertRtfBold("1. Данные о налоговом агенте"));
  // An entrepreneur has no КПП, so the slash goes away together with it.
  CertRtfBody(P, "\\ql",
              "1.1. ИНН/КПП для организации или ИНН для физического лица " +
                  V(R.Entrepreneur ? R.Inn : R.Inn + " / " + R.Kpp));
  CertRtfBody(P, "\\ql", "1.2. Наименование организации / Фамилия, имя, отчество физического лица");
  CertRtfBody(P, "\\qc", V(R.Agent));
  CertRtfBody(P, "\\ql", "1.3. ОКАТО " + V(R.Okato) + "\\tab  1.4. Телефон " + V(R.Phone),
              "\\tx5103");
  // The helpers fill the start of part 2; the numbering written here takes up again at 2.6.
  ndfl2::CertRtfPersonNames(P, Person);
  ndfl2::CertRtfPersonRow(P, Person, false, true);
  CertRtfBody(P, "\\ql",
              "2.6. Код документа, удостоверяющего личность " + V(Person.DocCode) + "{\\b   }" +
                  "2.7. Серия, номер документа " + V(Person.DocNumber));
  CertRtfBody(P, "\\ql",
              "2.8. Адрес места жительства в Российской Федерации: почтовый индекс " + V(a[2]) +
                  " код региона " + V(a[3]) + "\\line район " + V(named(7)) + " город " +
                  V(named(10)) + " населенный пункт " + V(named(13)) + "\\line улица " +
                  V(named(16)) + " дом " + V(a[18]) + " корпус " + V(a[19]) + " квартира " +
                  V(a[20]));
  ndfl2::CertRtfAbroad(P, Person, "2.9.");
  // One call writes both the income table of section 3 and the deduction table 4.1, which is why
  // the text goes on with 4.2.
  ndfl2::CertRtfLineTables(
      P, sv("НС%"), s.Lines,
      {.MonthTwice = false,
       .RateUnderlined = true,
       // Values in the tables are bold only.
       .DeductionsUnderlined = false,
       // Section 3's data rows on one last-row definition; 4.1's on its heading row's.
       .Rows = ndfl2::TCertRtfRows::Shared,
       .DeductionRows = ndfl2::TCertRtfRows::OnHeading});

  CertRtfLine(P, "4.2.",
              "Номер уведомления, подтверждающего право на имущественный налоговый вычет ",
              sv("СИн"));
  // The editor's print takes the date as the window shows it; a card's print, as it is stored.
  CertRtfBody(P, "\\ql",
              std::string("4.3.\\tab Дата выдачи уведомления ") + ndfl2::CertRtfGap +
                  V(ndfl2::CertRtfNoticeDate(Person, s)) +
                  "\\tab 4.4. Код налогового органа, выдавшего уведомление " + ndfl2::CertRtfGap +
                  V(sv("СИфнс")),
              ndfl2::CertRtfTabsTwo);
  CertRtfLine(P, "4.5.", "Общая сумма предоставленных стандартных налоговых вычетов ", sv("СИУс"));
  CertRtfLine(P, "4.6.", "Общая сумма предоставленных имущественных налоговых вычетов ",
              sv("СИУи"));
  CertRtfBody(P, "\\ql",
              CertRtfBold("5. Общая сумма дохода и налога на доходы по итогам налогового периода"));
  // Each entry is two pairs: the item's number and label, then the card's key with an empty second
  // half.
  const std::pair<const char *, const char *> totals[][2] = {
      {{"5.1.", "Общая сумма дохода "}, {"УУ", ""}},
      {{"5.2.", "Облагаемая сумма дохода "}, {"УО", ""}},
      {{"5.3.", "Сумма налога исчисленная "}, {"НИ", ""}},
      {{"5.4. ", "Сумма налога удержанная "}, {"НУ", ""}}};
  for (const auto &t : totals)
    CertRtfLine(P, t[0].first, t[0].second, sv(t[1].first));
  ndfl2::CertRtfPastTaxes(P, s);
  // The four tab stops match the four tabs in order. The job ends flush right at 4536, an
  // underlined tab to 6663 draws the line for the signature, a plain one to 6804 leaves a gap, and
  // the name ends flush right at 10206. Only the initials of the second and third names are
  // printed.
  ndfl2::CertRtfClose(
      P,
      "Налоговый агент {\\ul\\tab}" + V(R.SenderJob) + "{\\ul\\tab}\\tab {\\ul\\tab}" +
          V(R.SenderName + " " + StrLeft(R.SenderName1, 1) + "." + StrLeft(R.SenderName2, 1) + "."),
      "\\tqr\\tx4536\\tx6663\\tx6804\\tqr\\tx10206", true);
}

} // namespace

// Write is local to this file, so this row is the way the report reaches it.
const ndfl2::TCertRtfWriter PrintWriter = {
    .Head = ndfl2::CertRtfHeadStyled, .Write = Write, .EmptyWhenNone = false};

} // namespace incomecert06a
