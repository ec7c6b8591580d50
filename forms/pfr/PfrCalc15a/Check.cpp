#include "forms/pfr/PfrCalc15a/Check.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Calc.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/common/CalcCheck.h"
#include "forms/pfr/common/EdPfr.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <set>

namespace pfrcalc15a {

namespace {

using K = TCheckKind;

const char *const Title = "TabSheetMain";
const char *const Page1 = "TabSheetR1";

TCheckRule Need(const char *Field, const char *Text) {
  return {.Kind = K::Refusal,
          .Text = Text,
          .Fails = CheckEmpty(Field),
          .Target = CheckAt(Title, Field),
          .Before = CheckTrim(Field)};
}

// The title page, in the order the user fills it.
TCheckTable TitleRules(TFormMain &F) {
  const auto year = [&F] { return IntOfStr(TextTrimmedOf(F.EditYear)); };
  const auto korr = [&F] { return !NumStrIsZero(TextTrimmedOf(F.EditNumKorrect)); };
  return {
      {.Kind = K::Refusal,
       .Text = "\rНажмите кнопку \"Организация\" ивыберите организацию из справочника.\r",
       .Fails = [&F](TCheckRun &) { return F.Firm.Code().empty(); },
       .Target = CheckAt(Title, "BitBtnFirm")},
      {.Kind = K::Refusal,
       .Text = "\r\"Юридическое лицо\" или \"Физическое лицо\"?\r",
       .Fails =
           [&F](TCheckRun &) {
             return !F.RadioButtonUL->isChecked() && !F.RadioButtonFL->isChecked();
           },
       .Target = CheckAt(Title, "RadioButtonUL")},
      {.Kind = K::Refusal,
       .Fails = CheckEmpty("EditFirmName"),
       .Target = CheckAt(Title, "EditFirmName"),
       .Before = CheckTrim("EditFirmName"),
       .TextOf = [&F](TCheckRun &) -> std::string {
         return F.RadioButtonFL->isChecked() ? "\rНе указаны \"Фамилия Имя Отчество\"!\r"
                                             : "\rНе указано \"Название фирмы\"!\r";
       }},
      Need("EditNumPFR", "\rНе указан \"Регистрационный номер в ПФР\"!\r"),
      {.Kind = K::Refusal,
       .Text = "\r\"Регистрационный номер в ПФР\" указан неверно!\r\rНомер состоит из "
               "двенадцати цифр:\rXXX-XXX-XXXXXX.\r",
       .Fails = [&F](TCheckRun &) { return !pfr::PfrRegNumValid(TextOf(F.Edit("EditNumPFR"))); },
       .Target = CheckAt(Title, "EditNumPFR"),
       .Before =
           [&F](TCheckRun &) {
             TextSet(F.Edit("EditNumPFR"), pfr::PfrRegNumDashed(TextOf(F.Edit("EditNumPFR"))));
           }},
      Need("EditNumKorrect", "\rНе указан \"Номер корректировки\"!\r"),
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть меньше \"2015\"!\r",
       .Fails = [year](TCheckRun &) { return year() < 2015; },
       .Target = CheckAt(Title, "EditYear"),
       .Before =
           [&F](TCheckRun &) {
             F.EditYearExit();
             F.Host.Globals().Year = TextOf(F.EditYear);
           }},
      {.Kind = K::Refusal,
       .Text = "\rДанная форма расчета применяется для отчетности,\rначиная с 1 полугодия 2015 "
               "года!\r",
       .Fails = [&F, year](TCheckRun &) { return year() == 2015 && IntOfStr(F.PeriodCode()) < 6; },
       .Target = CheckAt(Title, "ComboBoxPeriod")},
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть больше \"2016\"!\r\rС 1 января 2017 года "
               "администрирование\rстраховых взносов передано в ФНС\r(Закон 243-ФЗ от "
               "03.07.2016),\rутверждена новая форма отчетности,\rпредставляемая в ФНС\r(Приказ "
               "ФНС от 10.10.2016 №ММВ-7-11/551@)!\r",
       .Fails = [year](TCheckRun &) { return year() > 2016; },
       .Target = CheckAt(Title, "EditYear")},
      Need("EditPach", "\rНе указан \"Номер пачки\"!\r"),
      {.Kind = K::Refusal,
       .Fails = [&F, korr](TCheckRun &) { return korr() && F.ComboBoxKorrTip->currentIndex() < 1; },
       .Target = CheckAt(Title, "ComboBoxKorrTip"),
       .TextOf =
           [&F](TCheckRun &) {
             return "\rУказан \"Номер уточнения\" (" + TextTrimmedOf(F.EditNumKorrect) + ")," +
                    "\rа \"Причина уточнения\" нет (" + QtToCp(F.ComboBoxKorrTip->currentText()) +
                    ")!\r";
           }},
      {.Kind = K::Refusal,
       .Fails = [&F,
                 korr](TCheckRun &) { return !korr() && F.ComboBoxKorrTip->currentIndex() > 0; },
       .Target = CheckAt(Title, "ComboBoxKorrTip"),
       .TextOf =
           [&F](TCheckRun &) {
             return "\r\"Причина уточнения\" указан (" + QtToCp(F.ComboBoxKorrTip->currentText()) +
                    ")," + "\rа \"Номер уточнения\" нет (" + TextTrimmedOf(F.EditNumKorrect) +
                    ")!\r";
           }},
      Need("EditINN", "\rНе указан \"ИНН\"!\r"),
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"КПП\"!\r",
       .Fails =
           [&F](TCheckRun &R) { return F.RadioButtonUL->isChecked() && CheckEmpty("EditKPP")(R); },
       .Target = CheckAt(Title, "EditKPP"),
       .Before = CheckTrim("EditKPP")},
      Need("EditTel", "\rНе указан \"Телефон\"!\r"),
      Need("EditOKVED", "\rНе указан \"ОКВЭД\"!\r"),
      Need("EditZ_Face", "\rНе указано \"Количество застрахованных лиц\"!\r"),
      Need("EditSr_Chisl", "\rНе указана \"Среднесписочная численность\"!\r"),
      {.Walk =
           [&F](TCheckRun &R) {
             const int pages = PageCount(F);
             if (pages == IntOfStr(TextTrimmedOf(F.EditPage)))
               return;
             TextSet(F.EditPage, StrPadLeft(StrOfInt(pages), '0', 6));
             R.Report({.Kind = K::Notice,
                       .Text = "\rКоличество страниц установлено в \"" + StrOfInt(pages) + "\"\r",
                       .Caption = "Внимание"});
           }},
      Need("EditPage", "\rНе указано \"Число страниц\"!\r"),
      {.Before =
           [&F](TCheckRun &R) {
             F.EditListExit();
             R.Trim("EditList");
           },
       .Walk =
           [&F](TCheckRun &R) {
             if (TextOf(F.EditList) == "000")
               return;
             // "Исправить" puts the right value in and sends the user back all the same.
             const std::string back = R.Style.Back;
             R.Style.Back = "Исправить";
             const bool on = R.Report({.Kind = K::Warning,
                                       .Text = "\r\"Число листов\" должно быть \"000\"!\r",
                                       .Target = CheckAt(Title, "EditList")});
             R.Style.Back = back;
             if (!on)
               TextSet(F.EditList, "000");
           }},
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"Категория плательщика\"\r",
       .Fails = CheckNoSelection("ComboBoxPlat"),
       .Target = CheckAt(Title, "ComboBoxPlat")},
      Need("EditFIO1", "\rНе указаны \"Ф.И.О. лица, подписавшего документ\"!\r"),
      Need("EditDate", "\rНе указана \"Дата\"!\r"),
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"Отчетный период\"!\r",
       .Fails =
           [&F](TCheckRun &) {
             return F.ComboBoxPeriod->currentIndex() < 0 ||
                    F.ComboBoxPeriod->currentText().trimmed().isEmpty();
           },
       .Target = CheckAt(Title, "ComboBoxPeriod"),
       .Before = CheckTrim("EditDoc")},
  };
}

void Section1Against2(TCheckRun &R, TFormMain &F) { pfr::CalcCheck1Against2(R, F); }

void Section1Sums(TCheckRun &R, TFormMain &F) { pfr::CalcCheck1Sums(R, F, CalcRows()); }

void Section2Lists(TCheckRun &R, TFormMain &F) {
  const auto allZero = [](const std::array<std::string, 5> &S) {
    for (const std::string &s : S)
      if (!NumStrIsZero(s))
        return false;
    return true;
  };
  for (const auto &[ok, code, column, page, text] :
       {std::tuple{"R22ok", 1, "5", "TabSheetR22",
                   "\rЕсли указаны значения\rв Разделе 1, строках 110..114, столбце 6,\rто "
                   "должен быть заполнен \"Раздел 2.2\"\r\rили \"Раздел 2.4\" с кодом основания "
                   "\"1\"!\r"},
        std::tuple{"R23ok", 2, "6", "TabSheetR23",
                   "\rЕсли указаны значения в полях\rв Разделе 1, строках 110..114, столбце "
                   "7,\rто должен быть заполнен \"Раздел 2.3\"\r\rили \"Раздел 2.4\" с кодом "
                   "основания \"2\"!\r"}}) {
    if (!R.Ok() || F.Ticked(ok) || !allZero(Razdel24Totals(F, code)))
      continue;
    bool any = false;
    for (const char *row : {"110", "11B", "111", "112", "113", "114"})
      any = any || !NumStrIsZero(F.Cell(Section1Key(row, column)));
    if (any)
      R.Report({.Kind = K::Warning,
                .Text = text,
                .Target = CheckAt(page, "PageControl1"),
                .Caption = "Внимание"});
  }
  if (!R.Ok())
    return;
  int repeat = -1;
  const bool ok = R.Ok();
  pfr::CalcCheck21(R, F, repeat);
  if (repeat == -2)
    return;
  const TRowStore &t = F.List21->Store();
  const std::vector<int> order = t.Order();
  const int32_t year = IntOfStr(TextTrimmedOf(F.EditYear));
  if (ok && (year == 2015 || year == 2016))
    for (size_t line = 0; line < order.size(); ++line) {
      const std::string code = t.Value(order[line], "Kod");
      const int32_t n = IntOfStr(code);
      if (n != 3 && n != 4 && n != 9 && n != 18 && n != 19 && n != 20)
        continue;
      const std::string text = "\r\"Код тарифа\" = \"" + code + "\" с 2015 года НЕ действует!\r";
      if (!R.Ok()) {
        // Asked all the same; the run has already stopped.
        TCheckRun again(R.Window, R.Style);
        again.Report({.Kind = K::Warning,
                      .Text = text,
                      .Target = pfr::CalcListAt("TabSheetR2", *F.List21, int(line))});
      } else
        R.Report({.Kind = K::Warning,
                  .Text = text,
                  .Target = pfr::CalcListAt("TabSheetR2", *F.List21, int(line))});
    }
  pfr::CalcCheck22And23(R, F);
  pfr::CalcCheck24(R, F);
}

int PersonsOf(TFormMain &F, const char *Register) { return pfr::CalcRegisterPersons(F, Register); }

bool HasTariff(TFormMain &F, const char *Code) {
  for (const std::string &k : F.List21->Store().Values("Kod"))
    if (k == Code)
      return true;
  return false;
}

void Section3(TCheckRun &R, TFormMain &F) {
  const char *page31 = "TabSheetR34";
  if (F.Ticked("R34ok")) {
    for (const char *k : {"R34s341k3", "R34s341k4", "R34s342k3", "R34s342k4"})
      F.CellSet(k, StrOfFloat(0, FloatOfStr(F.Cell(k))));
    for (const char *k : {"R34s343k3", "R34s343k4"})
      F.CellSet(k, StrOfFloat(5, FloatOfStr(F.Cell(k))));
    for (const char *k : {"R34s344k3", "R34s344k4"})
      F.CellSet(k, StrOfInt(IntOfStr(F.Cell(k))));
    if (!HasTariff(F, "06"))
      R.Report({.Kind = K::Warning,
                .Text = "\rУказано, что \"Раздел 3.1\" присутствует в отчете,\rно нет \"Раздела "
                        "2\" с кодом тарифа \"06\"!\r\rЛибо заполните его, либо снимите "
                        "отметку\rв поле \"Присутствует в отчете\".\r",
                .Target = CheckAt(page31, "CheckBoxR34ok"),
                .Caption = "Внимание"});
    std::string lines, low;
    for (const auto &[c, label] : {std::pair{"k3", "3"}, std::pair{"k4", "4"}}) {
      const std::string stated = F.Cell(std::string("R34s343") + c);
      const std::string expected =
          IncomeShare(F.Cell(std::string("R34s341") + c), F.Cell(std::string("R34s342") + c));
      if (stated != expected)
        lines += std::string("\rстолбец ") + label + ":  " + stated + " <> " + expected;
      if (NumStrCompare(stated, "90") < 0)
        low += std::string("\rСтолбец ") + label + ":  " + stated + " < 90";
    }
    if (R.Ok() && !lines.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rУказанное значение отличается от расчетного\rв Разделе 3.3, строке "
                        "343:\r" +
                        lines + "\r",
                .Target = CheckAt(page31, "ButtonR34s343k2"),
                .Caption = "Внимание"});
    if (R.Ok() && !low.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rВ Разделе 3.3, строке 343\rзначения должны быть не меньше 90%!\r" + low +
                        "\r",
                .Target = CheckAt(page31, "ButtonR34s343k2"),
                .Caption = "Внимание"});
  } else if (HasTariff(F, "06"))
    R.Report({.Kind = K::Warning,
              .Text = "\rЕсли есть \"Раздел 2\" с кодом тарифа \"06\",\rто должен быть заполнен "
                      "\"Раздел 3.1\"!\r",
              .Target = CheckAt(page31, "PageControl1"),
              .Caption = "Внимание"});
  if (!R.Ok())
    return;
  const auto whole = [&F](const std::string &K) {
    return F.Cell(K) == StrOfFloat(0, FloatOfStr(F.Cell(K)));
  };
  if (F.Ticked("R36ok")) {
    if (!whole("R36s361k3") || !whole("R36s362k3")) {
      RowButtonRun(F, "ButtonR36s363k2");
      R.Report({.Kind = K::Notice,
                .Text = "\rВ строках 361, 362 значение округлено до целых рублей \"" +
                        F.Cell("R36s361k3") + "\", \"" + F.Cell("R36s362k3") +
                        "\",\rа в строке 363 произведен перерасчет соотношения \"" +
                        F.Cell("R36s363k3") + "\"!\r",
                .Caption = "Внимание"});
    }
    if (NumStrCompare(F.Cell("R36s363k3"), "70") < 0)
      R.Report({.Kind = K::Warning,
                .Text = "\rВ Разделе 3.5, строке 363\rзначения должны быть не меньше 70%!\r" +
                        std::string("\rСтолбец 3:  ") + F.Cell("R36s363k3") + " < 70" + "\r",
                .Target = CheckAt("TabSheetR36", "ButtonR36s363k2"),
                .Caption = "Внимание"});
  } else if (HasTariff(F, "07"))
    R.Report({.Kind = K::Warning,
              .Text = "\rЕсли есть \"Раздел 2\" с кодом тарифа \"07\",\rто должен быть заполнен "
                      "\"Раздел 3.2\"!\r",
              .Target = CheckAt("TabSheetR36", "PageControl1"),
              .Caption = "Внимание"});
  if (!R.Ok())
    return;
  if (F.Ticked("R37ok")) {
    bool round = false;
    for (const char *row : {"371", "372", "373", "374"})
      for (const char *c : {"c3", "c4"})
        round = round || !whole(std::string("R37s") + row + c);
    if (round) {
      RowButtonRun(F, "ButtonR37s375c2");
      std::string rows;
      for (const char *row : {"371", "372", "373", "374"})
        rows += (rows.empty() ? "" : "\"\r\"") + F.Cell(std::string("R37s") + row + "c3") +
                "\", \"" + F.Cell(std::string("R37s") + row + "c4");
      R.Report({.Kind = K::Notice,
                .Text = "\rВ строках 371-374 значения округлены до целых рублей\r\"" + rows +
                        "\",\r" + "а в строке 375 произведен перерасчет соотношения\r" + "\"" +
                        F.Cell("R37s375c3") + "\", \"" + F.Cell("R37s375c4") + "\"!\r",
                .Caption = "Внимание"});
    }
    for (const auto &[c, column] : {std::pair{"c3", "3"}, std::pair{"c4", "4"}}) {
      const std::string key = std::string("R37s375") + c;
      if (R.Ok() && NumStrCompare(F.Cell(key), "70") < 0)
        R.Report({.Kind = K::Warning,
                  .Text = std::string("\rВ Разделе 3.6, строке 375, столбце ") + column +
                          "\rзначение \"" + F.Cell(key) + "\" меньше 70%!\r" +
                          "\rДолжно быть не меньше 70%.\r",
                  .Target = CheckAt("TabSheetR37", "Edit" + key),
                  .Caption = "Внимание"});
    }
  } else if (HasTariff(F, "12"))
    R.Report({.Kind = K::Warning,
              .Text = "\rЕсли есть \"Раздел 2\" с кодом тарифа \"12\",\rто должен быть заполнен "
                      "\"Раздел 3.3\"!\r",
              .Target = CheckAt("TabSheetR37", "PageControl1"),
              .Caption = "Внимание"});
}

void Section4And5(TCheckRun &R, TFormMain &F) {
  const TRowStore &s = F.List4->Store();
  if (F.Ticked("R4ok")) {
    if (s.Count() == 0) {
      R.Report({.Text = "\rУказано, что \"Раздел 4\" присутствует\rв отчете, но он не "
                        "заполнен!\r\rЛибо заполните его, либо снимите отметку\rв поле "
                        "\"Присутствует в отчете\".\r",
                .Target = CheckAt("TabSheetR4", "CheckBoxR4ok"),
                .Caption = "Внимание"});
      return;
    }
    std::string base1 = "0", base2 = "0";
    for (int row = 0; row < s.Count(); ++row) {
      const int32_t code = IntOfStr(s.Value(row, "R4_Код"));
      if (code == 1)
        base1 = NumStrAdd(base1, s.Value(row, "R4_ПФч21"));
      if (code == 2)
        base2 = NumStrAdd(base2, s.Value(row, "R4_ПФч21"));
    }
    struct TExpected {
      const char *Column, *Key;
      std::string Extra;
    };
    const TExpected row120[] = {{"2a", "R4_ПФ", ""},     {"3", "R4_ПФс", ""},
                                {"4", "R4_ПФн", ""},     {"5", "R4_ПФч1", base1},
                                {"6", "R4_ПФч2", base2}, {"7", "R4_ОМС", ""}};
    const TExpected row121[] = {{"2a", "R4_ПФп", ""}, {"3", "R4_ПФс568000", ""}};
    for (const auto &[row, expected, count] : {std::tuple{"120", row120, std::size(row120)},
                                               std::tuple{"121", row121, std::size(row121)}}) {
      if (!R.Ok())
        return;
      std::string lines, first;
      for (size_t i = 0; i < count; ++i) {
        const TExpected &e = expected[i];
        const std::string total = F.List4->Total(e.Key);
        const std::string want = e.Extra.empty() ? total : NumStrAdd(total, e.Extra);
        const std::string key = Section1Key(row, e.Column);
        if (NumStrCompare(F.Cell(key), want) == 0)
          continue;
        if (first.empty())
          first = "Edit" + key;
        lines += "\rстолбец " + StrOfInt(Section1ColumnNumber(e.Column)) + ":  " + F.Cell(key) +
                 " <> " + want + (e.Extra.empty() ? "" : " (" + total + " + " + e.Extra + ")");
      }
      if (!lines.empty())
        R.Report({.Kind = K::Warning,
                  .Text = "\rСуммы \"строки " + std::string(row) +
                          "\" \"Раздела 1\" отличаются\rот итоговых значений \"Раздела 4\"!\r" +
                          lines + "\r",
                  .Target = CheckAt(Page1, first),
                  .Caption = "Внимание"});
    }
  } else {
    std::string first;
    for (const char *c : {"2a", "3", "4", "5", "6", "7"})
      if (first.empty() && !NumStrIsZero(F.Cell(Section1Key("120", c))))
        first = "Edit" + Section1Key("120", c);
    for (const char *c : {"2a", "3"})
      if (first.empty() && !NumStrIsZero(F.Cell(Section1Key("121", c))))
        first = "Edit" + Section1Key("121", c);
    if (!first.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rСуммы строк \"120\", \"121\" \"Раздела 1\" указаны,\rа \"Раздела 4\" "
                        "нет в расчете!\r\rЕсли есть суммы в строках \"120\", \"121\" "
                        "то\rдолжен быть заполнен \"Раздел 4\".\r\rЕсли нет сумм в строках "
                        "\"120\", \"121\", то\r\"Раздел 4\" должен отсутствовать.\r",
                .Target = CheckAt(Page1, first),
                .Caption = "Внимание"});
  }
  if (R.Ok() && F.Ticked("R5ok") &&
      (F.List5->Store().Count() == 0 || F.List501->Store().Count() == 0))
    R.Report({.Text = "\rУказано, что \"Раздел 5\" присутствует\rв отчете, но он не "
                      "заполнен!\r\rЛибо заполните обе таблицы раздела,\rлибо снимите "
                      "отметку\rв поле \"Присутствует в отчете\".\r",
              .Target = CheckAt("TabSheetR5", "CheckBoxR5ok"),
              .Caption = "Внимание"});
}

} // namespace

int PageCount(TFormMain &F) {
  int pages = 2 + F.List21->Store().Count() + F.List24->Store().Count();
  if (F.Ticked("R22ok") || F.Ticked("R23ok"))
    ++pages;
  for (const char *ok : {"R25ok", "R34ok", "R4ok", "R5ok"})
    if (F.Ticked(ok))
      ++pages;
  if (F.Ticked("R36ok") || F.Ticked("R37ok"))
    ++pages;
  const auto pagesBefore = [&F](const char *Register, int Pages) {
    if (TPackRegister *r = F.RegisterOf(Register); r && r->PagesBeforeSet)
      r->PagesBeforeSet(Pages);
  };
  pagesBefore("Ihod", pages);
  if (F.Ticked("R25ok"))
    pages += 2 * PersonsOf(F, "Ihod");
  pagesBefore("Krkt", pages);
  if (F.Ticked("R25ok"))
    pages += 2 * PersonsOf(F, "Krkt");
  return pages;
}

bool CheckReport(TFormMain &F, bool Full) {
  TCheckRun run(&F, {.OuterBreaks = false});
  run.Area(TitleRules(F));
  const std::vector<std::pair<std::function<void(TCheckRun &)>, bool>> areas = {
      {[&F](TCheckRun &R) { Section1Against2(R, F); }, true},
      {[&F](TCheckRun &R) { Section1Sums(R, F); }, true},
      {[&F](TCheckRun &R) { Section2Lists(R, F); }, true},
      {[&F, Full](TCheckRun &R) { pfr::CalcCheck25(R, F, Full); }, true},
      {[&F](TCheckRun &R) { Section3(R, F); }, true},
      {[&F](TCheckRun &R) { Section4And5(R, F); }, true},
  };
  for (const auto &[area, on] : areas)
    if (on && run.Ok())
      area(run);
  return run.Ok();
}

} // namespace pfrcalc15a
