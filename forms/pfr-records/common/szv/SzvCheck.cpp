#include "forms/pfr-records/common/szv/SzvCheck.h"
#include "forms/pfr/common/EdPfr.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace pfrrecords {

namespace {

std::string Group3(const std::string &Part) {
  return Part.size() >= 3 ? Part.substr(Part.size() - 3) : std::string(3 - Part.size(), '0') + Part;
}

// The lines of each value of a field, in list order, kept flat: one array of the lines group
// by group, so that a list of ten thousand distinct values costs no vector of its own each.
class TValueLines {
public:
  TValueLines(const std::vector<TPerson> &Shown, int Field) : FGroup(Shown.size()) {
    std::unordered_map<std::string_view, int> groups;
    groups.reserve(Shown.size());
    std::vector<int> counts;
    for (size_t i = 0; i < Shown.size(); ++i) {
      const auto [at, fresh] =
          groups.try_emplace(Shown[i][size_t(Field)], static_cast<int>(counts.size()));
      if (fresh)
        counts.push_back(0);
      FGroup[i] = at->second;
      ++counts[size_t(at->second)];
    }
    FStart.assign(counts.size() + 1, 0);
    for (size_t g = 0; g < counts.size(); ++g)
      FStart[g + 1] = FStart[g] + counts[g];
    std::vector<int> next(FStart.begin(), FStart.end() - 1);
    FLines.resize(Shown.size());
    for (size_t i = 0; i < Shown.size(); ++i)
      FLines[size_t(next[size_t(FGroup[i])]++)] = int(i);
  }
  // The lines that hold line I's value, I among them.
  std::span<const int> Of(size_t I) const {
    const size_t g = size_t(FGroup[I]);
    return {FLines.data() + FStart[g], size_t(FStart[g + 1] - FStart[g])};
  }

private:
  std::vector<int> FGroup, FStart, FLines;
};

// Full names of the list, each built on first use: with every key equal each line names the
// same first lines of its group again.
class TNames {
public:
  explicit TNames(const std::vector<TPerson> &Shown) : Shown(Shown), Names(Shown.size()) {}
  const std::string &Of(size_t Line) {
    std::optional<std::string> &name = Names[Line];
    if (!name)
      name = PersonFullName(Shown[Line]);
    return *name;
  }

private:
  const std::vector<TPerson> &Shown;
  std::vector<std::optional<std::string>> Names;
};

// The repeat lines of line I among the lines holding its value.
void RepeatsAdd(std::string &Findings, const char *Name, std::span<const int> Lines, int I,
                TNames &Names) {
  int written = 0;
  for (int j : Lines) {
    if (j == I)
      continue;
    // Ten repeats, then the number of the others (fault mended: a line for every pair made a
    // report that grows with the square of the list and hung the window on a large one).
    if (written == RepeatLinesMax) {
      const int further = int(Lines.size()) - 1 - written;
      Findings.append("  \"").append(Name).append("\" совпадает еще со строками: ");
      Findings.append(StrOfInt(further)).append("\r");
      return;
    }
    Findings.append("  \"").append(Name).append("\" совпадает со строкой ");
    Findings.append(StrOfInt(j + 1)).append(": \"").append(Names.Of(size_t(j))).append("\"\r");
    ++written;
  }
}

TCheckTest IsType(const char *Code) {
  return [Code](TCheckRun &Run) { return Run.Code("ComboBoxType") == Code; };
}

TCheckRule Refusal(const char *Name, TCheckTest Fails, const char *Text) {
  TCheckRule rule;
  rule.Text = Text;
  rule.Fails = std::move(Fails);
  rule.Target = CheckAt(PageTitle, Name);
  rule.Before = CheckTrim(Name);
  return rule;
}

} // namespace

std::string PfrCodeOfRegNum(const std::string &Typed) {
  // A number of the fund's shape gives its first six digits, typed with dashes or without
  // (house decision 10: twelve bare digits are the dashed number).
  const std::string RegNum = pfr::PfrRegNumDashed(Typed);
  const size_t first = RegNum.find('-');
  const std::string one = RegNum.substr(0, first);
  std::string two;
  if (first != std::string::npos) {
    const size_t second = RegNum.find('-', first + 1);
    two = RegNum.substr(first + 1,
                        second == std::string::npos ? std::string::npos : second - first - 1);
  }
  return Group3(one) + Group3(two);
}

TPersonsReport PersonsReport(const std::vector<TPerson> &Shown, bool WithInn) {
  TPersonsReport report;
  report.Text = "\r";
  const TValueLines snils(Shown, pfSnils), inn(Shown, pfInn);
  TNames names(Shown);
  std::string f;
  for (size_t i = 0; i < Shown.size(); ++i) {
    const TPerson &p = Shown[i];
    f = "\r";
    bool any = false, error = false;
    auto add = [&](const char *Heading, const char *Rule, bool Error) {
      f.append(Heading).append("\r").append(Rule);
      any = true;
      error = error || Error;
    };
    // A surname of list marks only is no surname (fault mended: it passed the check, and the
    // file and the print, which write surnames without the marks, went out without one).
    if (SurnameUnmarked(p[pfSurname]).empty())
      add("  \"Фамилия\" не указана", "    \"Фамилия\" должна быть указана обязательно!\r", true);
    if (p[pfName].empty())
      add("  \"Имя\" не указано", "    \"Имя\" должно быть указано обязательно!\r", true);
    if (p[pfPatronymic].empty())
      add("  \"Отчество\" не указано", "    \"Отчество\" указывается при наличии.\r", false);
    if (p[pfSnils].empty() || SNILSCheck(p[pfSnils]) != 0)
      add(p[pfSnils].empty() ? "  \"СНИЛС\" не указан" : "  \"СНИЛС\" указан неверно",
          "    \"СНИЛС\" должен быть указан обязательно!\r", true);
    const std::span<const int> sameSnils = snils.Of(i);
    if (sameSnils.size() > 1) {
      RepeatsAdd(f, "СНИЛС", sameSnils, int(i), names);
      any = error = true;
    }
    if (!WithInn) {
    } else if (p[pfInn].empty())
      add("  \"ИНН\" не указан", "    \"ИНН\" указывается при наличии данных у страхователя.\r",
          false);
    else if (INN12Check(p[pfInn]) != 0)
      add("  \"ИНН\" указан неверно",
          "    \"ИНН\" должен быть указан правильно, если указывается.\r", true);
    if (WithInn && !p[pfInn].empty()) {
      const std::span<const int> sameInn = inn.Of(i);
      if (sameInn.size() > 1) {
        RepeatsAdd(f, "ИНН", sameInn, int(i), names);
        any = error = true;
      }
    }
    if (!any)
      continue;
    // A report of ten thousand lines that each repeat others runs to megabytes: its room is
    // grown to what the lines so far promise for the whole list, not doubled again and again.
    if (const size_t need = report.Text.size() + f.size() + 64; need > report.Text.capacity())
      report.Text.reserve(std::max(2 * report.Text.capacity(),
                                   size_t(double(need) * double(Shown.size()) / double(i + 1))));
    report.Text.append("Строка ").append(StrOfInt(int(i) + 1)).append(": \"");
    report.Text.append(names.Of(i)).append("\"").append(f).append("\r");
    report.Any = true;
    if (report.FirstFinding < 0)
      report.FirstFinding = int(i);
    if (error && report.FirstError < 0)
      report.FirstError = int(i);
  }
  report.Error = report.FirstError >= 0;
  report.Text.pop_back();
  return report;
}

namespace {

// The insurer's checks of both reports: registration number, PFR code, type, name, INN, KPP.
void InsurerChecks(TCheckTable &t) {
  auto text = [](const char *Name) { return [Name](TCheckRun &Run) { return Run.Text(Name); }; };
  t.push_back(Refusal("EditNumPFR", CheckEmpty("EditNumPFR"),
                      "Не указан \"Регистрационный номер в ПФР\"!"));
  TCheckRule shape = Refusal(
      "EditNumPFR",
      [text](TCheckRun &Run) {
        const std::string number = text("EditNumPFR")(Run);
        return !number.empty() && !pfr::PfrRegNumValid(number);
      },
      "\"Регистрационный номер в ПФР\" указан неверно!\r\rНомер состоит из двенадцати "
      "цифр:\rXXX-XXX-XXXXXX.");
  // The number is kept and written in the dashed form, however it was typed (house decision
  // 10). Fault mended: a number of any other shape passed the check and went into the file and
  // the print, which the fund refuses; it is refused here, before the PFR code is compared.
  shape.Before = [](TCheckRun &Run) {
    if (auto *e = qobject_cast<QLineEdit *>(Run.Control("EditNumPFR")))
      TextSet(e, pfr::PfrRegNumDashed(TextOf(e)));
  };
  t.push_back(shape);
  t.push_back(Refusal("EditPFR", CheckEmpty("EditPFR"), "Не указан \"Код ПФР\"!"));
  t.push_back(Refusal(
      "EditPFR", [text](TCheckRun &Run) { return text("EditPFR")(Run).size() != 6; },
      "\"Код ПФР\" указан неверно!\r\rСогласно\r\"Классификатору территориальных органов "
      "ПФР\"\rкод должен состоять из шести цифр:\rтри цифры - код отделения;\rтри цифры - код "
      "района."));
  TCheckRule code = Refusal(
      "EditPFR",
      [](TCheckRun &Run) { return Run.Text("EditPFR") != PfrCodeOfRegNum(Run.Text("EditNumPFR")); },
      "");
  code.Kind = TCheckKind::Warning;
  code.TextOf = [](TCheckRun &Run) {
    return "Возможно \"Код ПФР\" указан неверно.\r\rТак как \"Регистрационный номер в "
           "ПФР\"\rстрахователя указан \"" +
           Run.Text("EditNumPFR") + "\",\rто \"Код ПФР\", видимо, должен быть:\r\"" +
           PfrCodeOfRegNum(Run.Text("EditNumPFR")) + "\".";
  };
  t.push_back(code);
  t.push_back(
      Refusal("ComboBoxType", CheckNoSelection("ComboBoxType"), "Не указан \"Тип страхователя\"!"));
  t.push_back(Refusal("EditNameK", CheckEmpty("EditNameK"),
                      "Не заполнено поле \"Наименование (краткое)\"!"));
  t.push_back(Refusal("EditINN", CheckEmpty("EditINN"), "Не заполнено поле \"ИНН\"!"));
  t.push_back(Refusal(
      "EditINN",
      [](TCheckRun &Run) {
        const std::string type = Run.Code("ComboBoxType"), inn = Run.Text("EditINN");
        return (type == "1" && INN10Check(inn) != 0) || (type == "2" && INN12Check(inn) != 0);
      },
      "Поле \"ИНН\" заполнено неверно!"));
  // The KPP is trimmed before its checks whatever the type (in SZV-M also when an earlier
  // check failed); only an organisation's KPP is checked.
  t.push_back(Refusal(
      "EditKPP", [](TCheckRun &Run) { return IsType("1")(Run) && Run.Text("EditKPP").empty(); },
      "Не заполнено поле \"КПП\"!"));
  t.push_back(Refusal(
      "EditKPP",
      [](TCheckRun &Run) { return IsType("1")(Run) && KPPCheck(Run.Text("EditKPP")) != 0; },
      "Поле \"КПП\" заполнено неверно!"));
}

// The year trimmed and brought to four digits, then not below Min; a period chosen.
void YearPeriodChecks(TCheckTable &t, const TSzvCheckWindow &W, int Min) {
  TCheckRule yearEmpty = Refusal("EditYear", CheckEmpty("EditYear"), "Не указан \"Год\"!");
  yearEmpty.Before = [W](TCheckRun &Run) {
    Run.Trim("EditYear");
    if (W.YearNormalise)
      W.YearNormalise();
  };
  t.push_back(yearEmpty);
  const std::string min = StrOfInt(Min);
  TCheckRule yearLow = Refusal(
      "EditYear", [Min](TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")) < Min; }, "");
  yearLow.Text = "\"Год\" не может быть меньше \"" + min + "\"!";
  yearLow.Caption = "Внимание!";
  t.push_back(yearLow);
  t.push_back(Refusal("ComboBoxPeriod", CheckNoSelection("ComboBoxPeriod"),
                      "Не указан \"Отчетный период\"!"));
}

} // namespace

TCheckTable SzvTitleChecks(const TSzvCheckWindow &W) {
  TCheckTable t;
  InsurerChecks(t);
  YearPeriodChecks(t, W, 2016);
  t.push_back(Refusal(
      "ComboBoxPeriod",
      [](TCheckRun &Run) {
        return IntOfStr(Run.Text("EditYear")) == 2016 &&
               NumStrCompareSigned(Run.Code("ComboBoxPeriod"), "04") < 0;
      },
      "Для 2016 года \"Отчетный период\"\rне может быть меньше, чем \"04 - апрель\"!"));
  t.push_back(
      Refusal("ComboBoxTipForm", CheckNoSelection("ComboBoxTipForm"), "Не указан \"Тип формы\"!"));
  t.push_back(Refusal("EditDate", CheckEmpty("EditDate"), "Не заполнено поле \"Дата\"!"));
  TCheckRule empty;
  empty.Kind = TCheckKind::Warning;
  empty.Caption = "Внимание!";
  empty.Text =
      "Раздел 2 не заполнен!\r\rПостановлением Правления ПФР\rот 07.12.2016 №1077п\rРаздел "
      "2 отнесен к НЕОБЯЗАТЕЛЬНЫМ.\r\rЕсли уверены, что Раздел 2 должен быть "
      "пустым,\rнажмите \"Оставить так\".\rЧтобы вернуться к работе с "
      "документом,\rнажмите \"Вернуться\".";
  empty.Fails = [W](TCheckRun &) { return W.Persons().empty(); };
  empty.Target.Pages = {W.PersonsPage};
  empty.Target.List = W.List;
  t.push_back(empty);
  return t;
}

TCheckTable SzvsTitleChecks(const TSzvCheckWindow &W) {
  TCheckTable t;
  InsurerChecks(t);
  YearPeriodChecks(t, W, 2017);
  t.push_back(Refusal("ComboBoxTipForm", CheckNoSelection("ComboBoxTipForm"),
                      "Не указан \"Тип формы\" ОДВ-1!"));
  const char *const manager[][2] = {{"EditBossJob", "Должность руководителя"},
                                    {"EditBossName", "Фамилия руководителя"},
                                    {"EditBossName1", "Имя руководителя"},
                                    {"EditBossName2", "Отчество руководителя"}};
  for (const auto &[name, caption] : manager) {
    TCheckRule rule = Refusal(name, CheckEmpty(name), "");
    rule.Text = std::string("Не заполнено поле \"") + caption + "\"!";
    t.push_back(rule);
  }
  t.push_back(Refusal("EditDate", CheckEmpty("EditDate"), "Не заполнено поле \"Дата\"!"));
  TCheckRule type = Refusal("ComboBoxR2TipForm", CheckNoSelection("ComboBoxR2TipForm"),
                            "Не указан \"Тип формы\" СЗВ-СТАЖ!");
  type.Target = CheckAt(W.PersonsPage, "ComboBoxR2TipForm");
  t.push_back(type);
  type.Fails = [](TCheckRun &Run) { return Run.Code("ComboBoxR2TipForm") == "2"; };
  type.Text = "В реквизите \"Тип формы\" СЗВ-СТАЖ\rуказано \"Назначение "
              "пенсии\".\r\rФОРМА НАХОДИТСЯ В РАЗРАБОТКЕ!";
  t.push_back(type);
  // Unlike SZV-M's, each field is trimmed by its own check alone: after a failing check the
  // fields of the later ones stay as typed.
  for (TCheckRule &rule : t)
    if (rule.Before)
      rule.Before = [before = std::move(rule.Before)](TCheckRun &Run) {
        if (Run.Ok())
          before(Run);
      };
  return t;
}

bool SzvReportCheck(const TSzvCheckWindow &W) { return SzvReportCheck(W, SzvTitleChecks(W), true); }

bool SzvReportCheck(const TSzvCheckWindow &W, const TCheckTable &Title, bool WithInn) {
  TCheckRun run(W.Window, {.Caption = "Внимание"});
  run.Quietly = W.Quietly;
  run.Area(Title);
  if (!run.Ok())
    return false;
  const std::vector<TPerson> persons = W.Persons();
  const TPersonsReport report = PersonsReport(persons, WithInn);
  if (!report.Any)
    return true;
  TCheckFinding finding;
  finding.List = true;
  finding.Target.Pages = {W.PersonsPage};
  finding.Target.List = W.List;
  const std::string body = std::string(34, '-') + report.Text + std::string(20, '=');
  if (report.Error) {
    finding.Kind = TCheckKind::Refusal;
    finding.Caption = "Внимание! Ошибки!";
    finding.Text = "\rВНИМАНИЕ! Обнаружены ОШИБКИ!\rЗастрахованные лица.\r" + body;
    finding.Target.Line = report.FirstError;
  } else {
    finding.Kind = TCheckKind::Warning;
    finding.Caption = "Внимание!";
    finding.Text = "\rЗастрахованные лица.\r" + body;
    finding.Target.Line = report.FirstFinding;
  }
  return run.Report(finding);
}

} // namespace pfrrecords
