#include "forms/pfr/PfrCalc15a/Print.h"

#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/PfrXml.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace pfrcalc15a {

namespace {

enum class TForm { Money, Count, Share, Text };

std::string Formed(TForm Form, const std::string &Text) {
  switch (Form) {
  case TForm::Money:
    return StrOfFloat(2, FloatOfStr(Text));
  case TForm::Count:
    return StrOfFloat(0, FloatOfStr(Text));
  case TForm::Share:
    return StrOfFloat(5, FloatOfStr(Text));
  case TForm::Text:
    break;
  }
  return StrTrim(Text);
}

// A row of a table page: its code, its name and its values in columns.
struct TPrintRow {
  std::string Code = {}, Name = {};
  std::vector<std::string> Values = {};
};

// A table page: its title, the column heads and the rows, the values in cells of equal width.
void TableWrite(TRtfPage &P, const std::string &Title, const std::vector<std::string> &Heads,
                const std::vector<TPrintRow> &Rows) {
  P.TextParWrite(Title, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.ParWrite();
  const int columns = int(Heads.size());
  const int width = columns ? (9667 - 3400 - 567) / columns : 0;
  const auto row = [&](const std::string &Code, const std::string &Name,
                       const std::vector<std::string> &Cells, bool Bold) {
    TRtfBoxRow r;
    r.Height = 284;
    r.Runs.push_back({.Width = 3400,
                      .Value = 0,
                      .Whole = true,
                      .Align = RtfAlignLeft,
                      .Size = 14,
                      .Bold = false});
    r.Runs.push_back({.Width = 567, .Value = 1, .Whole = true, .Size = 16, .Bold = false});
    std::vector<std::string> values = {Name, Code};
    for (int c = 0; c < columns; ++c) {
      r.Runs.push_back({.Width = width, .Value = c + 2, .Whole = true, .Size = 16, .Bold = Bold});
      values.push_back(c < int(Cells.size()) ? Cells[size_t(c)] : "");
    }
    P.BoxRowWrite(r, values);
  };
  row("Код строки", "Наименование показателя", Heads, false);
  for (const TPrintRow &r : Rows)
    row(r.Code, r.Name, r.Values, true);
}

class TPrint {
public:
  TPrint(TRtfPage &P, TFormMain &F) : P(P), F(F) {}
  TRtfPage &P;
  TFormMain &F;

  std::string Text(const std::string &Name) const { return TextTrimmedOf(F.Edit(Name)); }

  void PageBegin(bool Break = true) {
    if (Break)
      pfr::RtfPageWrite(P);
    P.PageCounter += 1;
    pfr::RtfPageHeadWrite(P, TextOf(F.Edit("EditNumPFR")), P.PageCounter);
    pfr::RtfParWrite(P);
  }
  void PageEnd() {
    pfr::RtfParWrite(P);
    pfr::RtfPageFootWrite(P);
  }

  void Boxes(const std::vector<std::pair<std::string, std::string>> &Parts, int Width = 284) {
    TRtfBoxRow r;
    std::vector<std::string> values;
    for (const auto &[label, value] : Parts) {
      if (!label.empty())
        r.Runs.push_back({.Width = 1700,
                          .Sides = RtfNoSides,
                          .Text = label,
                          .Align = RtfAlignRight,
                          .Size = 16,
                          .Bold = false});
      if (!value.empty()) {
        r.Runs.push_back({.Count = int(value.size()), .Width = Width, .Value = int(values.size())});
        values.push_back(value);
      }
    }
    P.BoxRowWrite(r, values);
    pfr::RtfParWrite(P);
  }

  void Title() {
    pfr::RtfHeadWrite(P);
    P.TextParWrite("Форма РСВ-1 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight});
    P.PageCounter = 1;
    pfr::RtfPageHeadWrite(P, TextOf(F.Edit("EditNumPFR")), 1);
    pfr::RtfParWrite(P);
    P.TextParWrite("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
    P.TextParWrite("по начисленным и уплаченным страховым взносам на обязательное пенсионное "
                   "страхование в Пенсионный фонд Российской Федерации и на обязательное "
                   "медицинское страхование в Федеральный фонд обязательного медицинского "
                   "страхования плательщиками страховых взносов, производящими выплаты и иные "
                   "вознаграждения физическим лицам",
                   {.Size = 18, .Bold = true, .Align = RtfAlignCentre});
    pfr::RtfParWrite(P);
    std::string korrTip, likvid;
    ComboCodeGet(F.ComboBoxKorrTip, "", korrTip);
    ComboCodeGet(F.ComboBoxLikvid, "", likvid);
    Boxes({{"Номер уточнения", PaddedNumber(Text("EditNumKorrect"), 3)},
           {"Отчетный период (код)", pfr::PfrPeriodForm(F.PeriodCode())},
           {"Календарный год", PaddedNumber(Text("EditYear"), 4)}});
    Boxes({{"Причина уточнения", korrTip.empty() ? " " : korrTip},
           {"Прекращение деятельности", likvid.empty() ? " " : likvid}});
    P.TextParWrite(Text("EditFirmName"), {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
    P.TextParWrite("наименование организации, обособленного подразделения / Ф. И. О. "
                   "индивидуального предпринимателя, физического лица",
                   {.Size = 12, .Align = RtfAlignCentre});
    pfr::RtfParWrite(P);
    std::string inn = Text("EditINN");
    const size_t innWidth = F.RadioButtonFL->isChecked() ? 12 : 10;
    if (inn.size() < innWidth)
      inn += std::string(innWidth - inn.size(), ' ');
    Boxes({{"ИНН", RtfFilled(inn, {.Length = 12, .Fill = '-'})},
           {"Код по ОКВЭД", RtfFilled(Text("EditOKVED"), {.Length = 8, .Fill = ' '})}},
          255);
    Boxes({{"КПП", RtfFilled(Text("EditKPP"), {.Length = 9, .Fill = '-'})},
           {"Номер контактного телефона", RtfFilled(Text("EditTel"), {.Length = 14, .Fill = ' '})}},
          255);
    Boxes({{"Количество застрахованных лиц", PaddedNumber(Text("EditZ_Face"), 6)},
           {"Среднесписочная численность", PaddedNumber(Text("EditSr_Chisl"), 6)}});
    const std::string list = Text("EditList");
    Boxes({{"На", PaddedNumber(Text("EditPage"), 6)},
           {"страницах с приложением на", list.empty() ? "   " : PaddedNumber(list, 3)}});
    Boxes({{"Достоверность и полноту сведений подтверждаю",
            StrOfInt(F.ComboBoxPlat->currentIndex() + 1)}});
    P.TextParWrite(Text("EditFIO1"), {.Size = 20, .Bold = true});
    P.TextParWrite(Text("EditUpolnUL"), {.Size = 20, .Bold = true});
    Boxes({{"Дата", YMDToDateText(F.Host.Globals().Date, "          ")}});
    P.TextParWrite(Text("EditDoc"), {.Size = 20, .Bold = true});
    P.TextParWrite("<*> Указывается дата представления Расчета лично или через представителя, "
                   "при отправке по почте - дата отправки почтового отправления с описью "
                   "вложения.",
                   {.Size = 12});
  }

  void Section1() {
    PageBegin();
    std::vector<TPrintRow> rows;
    for (const std::string &row : Section1Rows()) {
      TPrintRow r{row.back() == 'B' ? "" : row, row.back() == 'B' ? "Предыдущий период" : ""};
      for (const std::string &c : Section1Columns())
        r.Values.push_back(
            Section1Fixed(row, c) ? "Х" : Formed(TForm::Money, F.Cell(Section1Key(row, c))));
      rows.push_back(r);
    }
    TableWrite(P, "Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
               {"3", "4", "5", "6", "7", "8"}, rows);
    PageEnd();
  }

  static std::string Printed21(const std::string &Row) {
    return Row == "214" ? "213" : Row == "215" ? "214" : Row == "216" ? "215" : Row;
  }

  void Section21() {
    const TRowStore &s = F.List21->Store();
    bool first = true;
    for (int row : s.Order()) {
      PageBegin(true);
      first = false;
      std::vector<TPrintRow> rows;
      for (const std::string &r : Rows21()) {
        if (r == "213")
          continue;
        const bool count = r == "207" || r == "208" || r == "216";
        TPrintRow p{Printed21(r), ""};
        for (const char *c : {"K3", "K4", "K5", "K6"})
          p.Values.push_back(
              Formed(count ? TForm::Count : TForm::Money, s.Value(row, "R2S" + r + c)));
        rows.push_back(p);
      }
      TableWrite(P,
                 "Раздел 2. Расчет страховых взносов по тарифу и дополнительному тарифу. "
                 "2.1. Код тарифа " +
                     s.Value(row, "Kod"),
                 {"3", "4", "5", "6"}, rows);
      PageEnd();
    }
    (void)first;
  }

  void Section22And23() {
    if (!F.Ticked("R22ok") && !F.Ticked("R23ok"))
      return;
    PageBegin();
    for (const auto &[ok, section, rowsOf] :
         {std::tuple{"R22ok", "R22", std::vector<std::string>{"220", "221", "223", "224", "225"}},
          std::tuple{"R23ok", "R23",
                     std::vector<std::string>{"230", "231", "233", "234", "235"}}}) {
      std::vector<TPrintRow> rows;
      for (const std::string &r : rowsOf) {
        TPrintRow p{r, ""};
        for (const char *c : {"k3", "k4", "k5", "k6"})
          p.Values.push_back(Formed(r.back() == '5' ? TForm::Count : TForm::Money,
                                    F.Cell(std::string(section) + "s" + r + c)));
        rows.push_back(p);
      }
      TableWrite(P,
                 std::string(section) == "R22"
                     ? "2.2. Расчет страховых взносов по дополнительному тарифу (ч. 1 ст. 58.3)"
                     : "2.3. Расчет страховых взносов по дополнительному тарифу (ч. 2 ст. 58.3)",
                 {"3", "4", "5", "6"}, rows);
    }
    PageEnd();
  }

  void Section24() {
    const TRowStore &s = F.List24->Store();
    for (int row : s.Order()) {
      PageBegin();
      std::vector<TPrintRow> rows;
      for (const std::string &r : Rows24()) {
        TPrintRow p{r, ""};
        for (const char *c : {"K3", "K4", "K5", "K6"})
          p.Values.push_back(Formed(TForm::Money, s.Value(row, "R24S" + r + c)));
        rows.push_back(p);
      }
      TableWrite(P,
                 "2.4. Расчет страховых взносов по дополнительному тарифу. Код основания " +
                     s.Value(row, "R24Osn"),
                 {"3", "4", "5", "6"}, rows);
      PageEnd();
    }
  }

  void Section25() {
    if (!F.Ticked("R25ok"))
      return;
    PageBegin();
    const std::string year = F.Report.ReportYear, reg = TextOf(F.Edit("EditNumPFR"));
    const auto packs = [this](const char *Name) {
      TPackRegister *r = F.RegisterOf(Name);
      return r && r->Packs ? r->Packs() : std::vector<TPackLine>{};
    };
    std::vector<TPrintRow> rows;
    int n = 0;
    for (const TPackLine &p : packs("Ihod"))
      rows.push_back({StrOfInt(++n),
                      pfr::PfrPackFileName(year, reg, p.Pach),
                      {Formed(TForm::Money, p.Sum), Formed(TForm::Money, p.Nach),
                       Formed(TForm::Count, p.Kol)}});
    TableWrite(P,
               "2.5. Информация, необходимая для осуществления контроля. 2.5.1. Перечень "
               "пачек исходных сведений ПУ",
               {"База", "Начислено", "Кол-во ЗЛ"}, rows);
    rows.clear();
    n = 0;
    for (const char *reg2 : {"Krkt", "Kard"})
      for (const TPackLine &p : packs(reg2))
        rows.push_back({StrOfInt(++n),
                        pfr::PfrPackFileName(year, reg, p.Pach),
                        {pfr::PfrPeriodCode(p.God, p.Per), p.God,
                         Formed(TForm::Money, std::string(reg2) == "Krkt" ? p.Ndo : p.Snch),
                         Formed(TForm::Count, p.Kol)}});
    TableWrite(P, "2.5.2. Перечень пачек корректирующих сведений ПУ",
               {"Квартал", "Год", "Доначислено", "Кол-во ЗЛ"}, rows);
    PageEnd();
  }

  void Section3() {
    if (F.Ticked("R34ok")) {
      PageBegin();
      std::vector<TPrintRow> rows;
      for (const auto &[r, form] : {std::pair{"341", TForm::Money}, std::pair{"342", TForm::Money},
                                    std::pair{"343", TForm::Share}, std::pair{"344", TForm::Count},
                                    std::pair{"345", TForm::Text}})
        rows.push_back({r,
                        "",
                        {Formed(form, F.Cell(std::string("R34s") + r + "k3")),
                         Formed(form, F.Cell(std::string("R34s") + r + "k4"))}});
      TableWrite(P,
                 "3.1. Для организаций, осуществляющих деятельность в области информационных "
                 "технологий",
                 {"3", "4"}, rows);
      PageEnd();
    }
    if (F.Ticked("R36ok") || F.Ticked("R37ok")) {
      PageBegin();
      if (F.Ticked("R36ok"))
        TableWrite(P,
                   "3.2. Для плательщиков страховых взносов, применяющих упрощенную систему "
                   "налогообложения",
                   {"3"},
                   {{"361", "", {Formed(TForm::Money, F.Cell("R36s361k3"))}},
                    {"362", "", {Formed(TForm::Money, F.Cell("R36s362k3"))}},
                    {"363", "", {Formed(TForm::Share, F.Cell("R36s363k3"))}}});
      if (F.Ticked("R37ok")) {
        std::vector<TPrintRow> rows;
        for (const char *r : {"371", "372", "373", "374", "375"}) {
          const TForm form = std::string(r) == "375" ? TForm::Share : TForm::Money;
          rows.push_back({r,
                          "",
                          {Formed(form, F.Cell(std::string("R37s") + r + "c3")),
                           Formed(form, F.Cell(std::string("R37s") + r + "c4"))}});
        }
        TableWrite(P,
                   "3.3. Для некоммерческих организаций, применяющих упрощенную систему "
                   "налогообложения",
                   {"3", "4"}, rows);
      }
      PageEnd();
    }
  }

  void Section4And5() {
    if (F.Ticked("R4ok")) {
      PageBegin();
      std::vector<TPrintRow> rows;
      const TRowStore &s = F.List4->Store();
      int n = 0;
      for (int row : s.Order()) {
        TPrintRow p{StrOfInt(++n), s.Value(row, "R4_Осн") + " " + s.Value(row, "R4_Г") + "/" +
                                       s.Value(row, "R4_М")};
        for (const char *k : {"R4_ПФ", "R4_ПФс", "R4_ПФн", "R4_ПФч1", "R4_ПФч2", "R4_ОМС"})
          p.Values.push_back(Formed(TForm::Money, s.Value(row, k)));
        rows.push_back(p);
      }
      TableWrite(P, "Раздел 4. Суммы перерасчета страховых взносов с начала расчетного периода",
                 {"ПФР(2014)", "Страховая", "Накопительная", "Доп.ч.1", "Доп.ч.2", "ОМС"}, rows);
      PageEnd();
    }
    if (F.Ticked("R5ok")) {
      PageBegin();
      std::vector<TPrintRow> rows;
      const TRowStore &s = F.List5->Store();
      int n = 0;
      for (int row : s.Order()) {
        TPrintRow p{StrOfInt(++n),
                    s.Value(row, "R5_Ф") + " " + s.Value(row, "R5_И") + " " + s.Value(row, "R5_О")};
        for (const char *k : {"R5_У", "R5_1", "R5_2", "R5_3"})
          p.Values.push_back(Formed(TForm::Money, s.Value(row, k)));
        rows.push_back(p);
      }
      TableWrite(P,
                 "Раздел 5. Сведения, необходимые для применения пониженного тарифа "
                 "для плательщиков, производящих выплаты обучающимся",
                 {"Всего", "1 месяц", "2 месяц", "3 месяц"}, rows);
      PageEnd();
    }
  }
};

} // namespace

std::string PrintFileName(const std::string &Pach) {
  return pfr::PackNumberTextFormat(Pach) + "_R0.rtf";
}

void BitBtnPrintClick(TFormMain &F) {
  if (!F.CheckAll())
    return;
  const THeadVar &g = F.Host.Globals();
  RtfPrintRun(
      {.FileName = g.PathJob + PrintFileName(TextOf(F.EditPach)), .Viewer = g.Print, .Log = true},
      [&F](TRtfPage &Page) {
        TPrint p(Page, F);
        p.Title();
        p.Section1();
        p.Section21();
        p.Section22And23();
        p.Section24();
        p.Section25();
        p.Section3();
        p.Section4And5();
        pfr::RtfEndWrite(Page);
      });
}

} // namespace pfrcalc15a
