#include "forms/ndfl2/IncomeCert05a/Print.h"

#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace incomecert05a {

namespace {

// Arial: 7 pt is size 14, 9 pt size 18.
const char *const Small = "\\fs14", *const Normal = "\\fs18";

std::string Escaped(const std::string &Text) {
  std::string r;
  for (char c : Text) {
    if (c == '\\' || c == '{' || c == '}')
      r += '\\';
    r += c;
  }
  return r;
}
// A value: bold and underlined unless told otherwise.
std::string V(const std::string &Text, bool Underlined = true) {
  return std::string("{\\b") + (Underlined ? "\\ul" : "") + " " + Escaped(Text) + "}";
}
std::string B(const std::string &Text) { return "{\\b " + Text + "}"; }

void Par(TRtfPage &P, const char *Align, const char *Size, const std::string &Text,
         const std::string &Tabs = "") {
  P.Put(std::string("\\pard\\plain") + Align + Tabs + "\\f1" + Size + " " + Text + "\\par");
}

// One table row: the right edges, the edges after which the line is heavy, the cells' texts
// with their alignments.
struct TCell {
  std::string Text;
  const char *Align;
};
void Row(TRtfPage &P, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
         const std::vector<TCell> &Cells, const char *Size) {
  std::string def = "\\trowd\\trgaph57\\trleft-57";
  for (size_t i = 0; i < Edges.size(); ++i) {
    const bool heavyRight = std::find(Heavy.begin(), Heavy.end(), i + 1) != Heavy.end();
    const bool heavyLeft = std::find(Heavy.begin(), Heavy.end(), i) != Heavy.end();
    def += std::string("\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10") +
           "\\clbrdrl\\brdrs\\brdrw" + (heavyLeft ? "30" : "10") + "\\clbrdrr\\brdrs\\brdrw" +
           (heavyRight ? "30" : "10") + "\\cellx" + StrOfInt(Edges[i]);
  }
  P.Put(def);
  std::string cells;
  for (const TCell &c : Cells)
    cells +=
        std::string("\\pard\\plain\\intbl") + c.Align + "\\f1" + Size + " " + c.Text + "\\cell";
  P.Put(cells + "\\row");
}

// Groups of cells, Per a row; the last row filled with empty groups.
void Groups(TRtfPage &P, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
            const std::vector<std::vector<TCell>> &Items, size_t Per, size_t Width) {
  std::vector<TCell> row;
  const auto close = [&] {
    while (row.size() < Per * Width)
      row.push_back({"", "\\qc"});
    Row(P, Edges, Heavy, row, Normal);
    row.clear();
  };
  for (const auto &item : Items) {
    row.insert(row.end(), item.begin(), item.end());
    if (row.size() == Per * Width)
      close();
  }
  if (!row.empty() || Items.empty())
    close();
}

void Head(TRtfPage &Page) {
  TRtfHeadEdition head;
  head.Page = {11906, 16838, 993, 567, 567, 851, 397, 397};
  Page.HeadWrite(head);
}

void Write(TRtfPage &P, const ndfl2::TCertRtfReport &R, const ndfl2::TCertRtfPerson &Person,
           const std::vector<ndfl2::TSection> &Sections) {
  const ndfl2::TSection none;
  const ndfl2::TSection &s = Sections.empty() ? none : Sections[0];
  const auto sv = [&s](const char *Key) { return s.Value(Key); };
  const auto &a = Person.Address;
  const auto named = [&a](size_t Name) {
    return a[Name] + (a[Name + 1].empty() ? "" : " " + a[Name + 1]);
  };
  const std::string number = StrOfInt(IntOfStr(Person.Number) + R.FirstNumber - 1);
  Par(P, "\\qr", Small, "Утверждена приказом ФНС России от 25.11.2005 № САЭ-3-04/616@ ");
  Par(P, "\\qr", Small, "Форма 2-НДФЛ");
  Par(P, "\\qc", Normal,
      B("СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за " + V(R.Year, false) + " год № " + V(number, false) +
        " в ИМНС " + V(R.Office, false)));
  Par(P, "\\ql", Normal, B("1. Данные о налоговом агенте"));
  Par(P, "\\ql", Normal,
      "1.1. ИНН/КПП (для организаций или ИНН для индивидуального предпринимателя) " +
          V(R.Entrepreneur ? R.Inn : R.Inn + " / " + R.Kpp));
  Par(P, "\\ql", Normal, "1.2. Телефон " + V(R.Phone));
  Par(P, "\\ql", Normal,
      "1.3. Наименование организации / Фамилия, Имя, Отчество индивидуального "
      "предпринимателя ");
  Par(P, "\\qc", Normal, V(R.Agent));
  Par(P, "\\ql", Normal, B("2. Данные о физическом лице - получателе дохода"));
  Par(P, "\\ql", Normal, "2.1. ИНН " + V(Person.Inn));
  Par(P, "\\ql", Normal,
      "2.2. Фамилия, Имя, Отчество " +
          V(Person.Surname + " " + Person.Name + " " + Person.Patronymic));
  Row(P, {1701, 2268, 3969, 4536, 6521, 7655, 9640, 10222}, {},
      {{"2.3. Статус\\line (1-рез., 2-нерез.)", "\\qr"},
       {V(Person.Status, false), "\\qc"},
       {"2.4. Пол\\line (1-муж., 2-жен.)", "\\qr"},
       {V(Person.Sex, false), "\\qc"},
       {"2.5. Дата рождения", "\\qr"},
       {V(Person.Born, false), "\\qc"},
       {"2.6. Гражданство\\line (код страны)", "\\qr"},
       {V(Person.Citizen, false), "\\qc"}},
      Normal);
  Par(P, "\\ql", Normal,
      "2.7. Код документа, удостоверяющего личность " + V(Person.DocCode) +
          "  2.8. Серия, номер документа " + V(Person.DocNumber));
  Par(P, "\\ql", Normal, "2.9. Адрес постоянного места жительства в Российской Федерации:");
  Par(P, "\\ql", Normal,
      "Почтовый индекс " + V(a[2]) + " Код региона " + V(a[3]) + " Район " + V(named(7)) + " ");
  Par(P, "\\ql", Normal, "Город " + V(named(10)) + " Населенный пункт " + V(named(13)) + " ");
  Par(P, "\\ql", Normal,
      "Улица " + V(named(16)) + " Дом " + V(a[18]) + " Корпус " + V(a[19]) + " Квартира " +
          V(a[20]));
  Par(P, "\\ql", Normal,
      "2.10. Адрес в стране проживания: Код страны " +
          V(IntOfStr(Person.ResidenceCountry) != 0 ? Person.ResidenceCountry : "") + " Адрес " +
          V(Person.AddressOther));
  Par(P, "\\ql", Normal, B("3. Доходы, облагаемые по ставке " + V(sv("НС%"), false) + "%"));

  const std::vector<int> incomeEdges = {567, 1247, 2835, 3515, 5103, 5670, 6350, 7938, 8618, 10206};
  std::vector<TCell> head;
  for (int half = 0; half < 2; ++half)
    for (const char *h :
         {"Месяц", "Код\\line дохода", "Сумма дохода", "Код\\line вычета", "Сумма вычета"})
      head.push_back({h, "\\qc"});
  Row(P, incomeEdges, {5}, head, Small);
  std::vector<std::vector<TCell>> incomes, deductions;
  for (const ndfl2::TSectionLine &l : s.Lines) {
    if (IntOfStr(l.Month) != 13)
      incomes.push_back({{V(l.Month, false), "\\qc"},
                         {V(l.IncomeCode, false), "\\qc"},
                         {V(l.IncomeSum, false), "\\qr"},
                         {V(l.DeductionCode, false), "\\qc"},
                         {V(l.DeductionSum, false), "\\qr"}});
    else
      deductions.push_back(
          {{V(l.DeductionCode, false), "\\qc"}, {V(l.DeductionSum, false), "\\qr"}});
  }
  Groups(P, incomeEdges, {5}, incomes, 2, 5);
  Par(P, "\\ql", Normal, B("4. Стандартные и имущественные налоговые вычеты (по видам)"));
  Par(P, "\\ql", Normal,
      "4.1. Суммы налоговых вычетов, право на получение которых имеется у налогоплательщика");
  const std::vector<int> deductionEdges = {851, 2552, 3402, 5103, 5954, 7655, 8505, 10206};
  std::vector<TCell> dedHead;
  for (int q = 0; q < 4; ++q)
    for (const char *h : {"Код\\line вычета", "Сумма вычета"})
      dedHead.push_back({h, "\\qc"});
  Row(P, deductionEdges, {2, 4, 6}, dedHead, Small);
  Groups(P, deductionEdges, {2, 4, 6}, deductions, 4, 2);

  // A label, then its value right-aligned at the margin after an underlined gap; or two.
  const std::string one = "\\tx425\\tqr\\tldul\\tx10206";
  const std::string two = "\\tx426\\tqr\\tldul\\tx4961\\tx5103\\tqr\\tldul\\tx10206";
  const auto line = [&P, &one](const char *No, const std::string &Label, const std::string &Value) {
    Par(P, "\\ql", Normal, std::string(No) + "\\tab " + Label + "\\tab " + V(Value), one);
  };
  const auto pair = [&P, &two](const char *No, const std::string &Label, const std::string &Value,
                               const std::string &Label2, const std::string &Value2) {
    Par(P, "\\ql", Normal,
        std::string(No) + "\\tab " + Label + "\\tab " + V(Value) + "\\tab " + Label2 + "\\tab " +
            V(Value2),
        two);
  };
  line("4.2.", "Номер уведомления, подтверждающего право на имущественный налоговый вычет ",
       sv("СИн"));
  TLxDate d;
  pair("4.3.", "Дата выдачи уведомления ", d.YMDSet(sv("СИд")) ? d.TextGet() : "",
       "4.4. Код налогового органа, выдавшего уведомление  ", sv("СИфнс"));
  line("4.5.", "Общая сумма предоставленных стандартных налоговых вычетов ", sv("СИУс"));
  line("4.6.", "Общая сумма предоставленных имущественных налоговых вычетов ", sv("СИУи"));
  Par(P, "\\ql", Normal,
      B("5. Общая сумма дохода и налога на доходы по итогам налогового периода"));
  pair("5.1.", "Общая сумма дохода ", sv("УУ"), "5.2. Облагаемая сумма дохода ", sv("УО"));
  pair("5.3.", "Сумма налога исчисленная ", sv("НИ"), "5.4. Сумма налога удержанная ", sv("НУ"));
  line("5.5.", "Сумма возврата налогов по перерасчету с доходов прошлых лет ", sv("НПв"));
  line("5.6.", "Сумма, зачтенная при уплате налога по перерасчету с доходов прошлых лет ",
       sv("НПз"));
  line("5.7.", "Сумма, удержанная при уплате налога по перерасчету с доходов прошлых лет ",
       sv("НПу"));
  line("5.8.", "Задолженность по налогу за налогоплательщиком ", sv("НД+"));
  line("5.9.", "Сумма налога, излишне удержанная налоговым агентом", sv("НД-"));
  line("5.10.", "Сумма налога, переданная на взыскание в налоговый орган ", sv("Нфнс"));
  Par(P, "\\ql", Normal, B("6. Сведения о перечислении налога в бюджет"));
  const std::vector<int> transferEdges = {1247, 3515, 5103, 6350, 8618, 10206};
  std::vector<TCell> tHead;
  for (int half = 0; half < 2; ++half)
    for (const char *h :
         {"Код ОКАТО", "Код бюджетной классификации", "Сумма перечисленного налога"})
      tHead.push_back({h, "\\qc"});
  Row(P, transferEdges, {3}, tHead, Small);
  std::vector<std::vector<TCell>> transfers;
  for (const auto &t : Person.Transfers)
    transfers.push_back(
        {{V(t[0], false), "\\qc"}, {V(t[1], false), "\\qc"}, {V(t[2], false), "\\qc"}});
  Groups(P, transferEdges, {3}, transfers, 2, 3);
  Par(P, "\\ql", Normal, "");
  TLxDate today;
  today.TodaySet();
  Par(P, "\\ql", Normal,
      "Главный бухгалтер{\\ul\\tab} " + V(R.Accountant) +
          "{\\ul\\tab}\\tab Дата составления {\\ul\\tab}" + V(today.TextGet()) + "\\tab г.",
      "\\tx4536\\tx6663\\tx6804\\tqr\\tx10065\\tqr\\tx10206");
  Par(P, "\\ql", Normal, "");
  Par(P, "\\ql", Normal, std::string(14, ' ') + "М.П.");
}

} // namespace

const ndfl2::TCertRtfWriter PrintWriter = {.Head = Head, .Write = Write, .EmptyWhenNone = false};

} // namespace incomecert05a
