#include "forms/fss/FssCalc11a/Tables.h"

#include "forms/common/PayrollReaders.h"
#include "forms/fss/FssCalc11a/Print.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/FssKindOnly.h"
#include "forms/fss/common/FssPages2014.h"

namespace fsscalc11a {

namespace {

using fss::TCellKind;

bool Within(const std::string &Key, std::initializer_list<const char *> Prefixes) {
  for (const char *p : Prefixes)
    if (Key.starts_with(p))
      return true;
  return false;
}

// Table 4's rows and table 4.1's lines of this form, with their kinds.
fss::TCellTable Table4() {
  fss::TCellTable t;
  const TCellKind rows[] = {TCellKind::Integer, TCellKind::Integer, TCellKind::Amount,
                            TCellKind::Integer, TCellKind::Integer, TCellKind::Amount,
                            TCellKind::Amount,  TCellKind::Amount,  TCellKind::Amount};
  for (int r = 1; r <= 9; ++r)
    for (int c = 3; c <= 6; ++c)
      t.push_back({"T4s" + StrOfInt(r) + "c" + StrOfInt(c), rows[r - 1]});
  t.push_back({"T41s1c3", TCellKind::Integer});
  for (const char *k : {"T41s2c3", "T41s3c3", "T41s4c3"})
    t.push_back({k, TCellKind::Amount});
  t.push_back({"T41s5c3", TCellKind::Date});
  t.push_back({"T41s5c4", TCellKind::Text});
  return t;
}

// Table 5's cells that this form marks "X": the Mayak group's and the additional days' beyond
// row 1, and the days of every group in row 7.
bool Table5X(const std::string &Key) {
  const int row = IntOfStr(Key.substr(3));
  const int col = IntOfStr(Key.substr(Key.find('c') + 1));
  const bool mayak = col >= 12 && col <= 14;
  if (row == 2)
    return mayak;
  if (row >= 3 && row <= 6)
    return mayak || col >= 18;
  return row == 7 && col % 3 == 1;
}

// Rows of a table added up or taken in per cent, column by column.
fss::TRowCalc Share(const std::string &Button, const std::string &Target, const std::string &Part,
                    const std::string &Base) {
  return {.Button = Button,
          .Target = Target,
          .Operands = {fss::Plus(Part)},
          .Denominator = {fss::Plus(Base)},
          .ZeroAtOwnDecimals = true};
}

// Table 4.1's line 5: the register entry's date and number beside its name, each under its own
// caption; the table's other lines have no fourth column.
void Table41Register(std::vector<fss::f2016::TFormPage> &Pages) {
  for (fss::f2016::TFormPage &p : Pages)
    if (p.Name == "TabSheetR1T41") {
      p.Heads.push_back("");
      p.Columns.push_back("T41s*c4");
      p.Lines.push_back({"5", RegisterName(), "5"});
      p.CellCaptions = fss::f2014::RegisterCaptions("T41s5c");
    }
}

} // namespace

const fss::TCellTable &Cells() {
  static const fss::TCellTable t = [] {
    fss::TCellTable c;
    bool table4 = false;
    for (fss::TCellKey k : fss::f2012::Cells()) {
      const std::string &key = k.Key;
      // Cells of the 2012 form alone: the previous periods, table 2's count of maternity cases,
      // table 3's rows 6 and 7, the conditions of tables 4.2 to 4.4.
      if (key.find('B') != std::string::npos || key == "T2s3c1" ||
          Within(key, {"T3s6", "T3s7", "T42", "T43", "T44"}))
        continue;
      if (Within(key, {"T4s", "T41"})) {
        if (!table4) {
          const fss::TCellTable own = Table4();
          c.insert(c.end(), own.begin(), own.end());
          table4 = true;
        }
        continue;
      }
      c.push_back(k);
    }
    // What the 2012 form asks beyond this one's keys is the form's "X"; the payment orders'
    // numbers of tables 1 and 7 take digits only.
    for (fss::TCellKey &k : c)
      if (k.Key.starts_with("T5s") && Table5X(k.Key))
        k.Kind = TCellKind::Dash;
      else if (k.Key.find("c1pn") != std::string::npos)
        k.Kind = TCellKind::Digits;
    return c;
  }();
  return t;
}

const fss::TRowCalcTable &RowCalcs() {
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable r;
    for (fss::TRowCalc c : fss::f2012::RowCalcs()) {
      // Table 3's column 3 and table 6's row 1 are typed on this form.
      if (Within(c.Target, {"T42", "T43", "T44", "T41", "T4s"}) ||
          c.Target.find('B') != std::string::npos || c.Button == "ButtonR2T6s1c2" ||
          (c.Button.starts_with("ButtonR1T3s") && c.Button.ends_with("c3")))
        continue;
      // No presence marks: every button works. Table 5's "3" and "7", to which the form gives
      // no action, add the rows their hints name, on the decimal texts.
      c.IfTicked.clear();
      // Every "за три месяца" button of this form carries its hint, table 1's too.
      if (c.Button.ends_with("c1d2"))
        c.Hint = "Рассчитать сумму за отчетный квартал";
      r.push_back(std::move(c));
    }
    for (const char *col : {"c3", "c4", "c5", "c6"}) {
      const std::string c = col;
      r.push_back(Share("ButtonR1T4s3c2", "T4s3" + c, "T4s2" + c, "T4s1" + c));
      r.push_back(Share("ButtonR1T4s6c2", "T4s6" + c, "T4s5" + c, "T4s4" + c));
      r.push_back(Share("ButtonR1T4s9c2", "T4s9" + c, "T4s8" + c, "T4s7" + c));
    }
    r.push_back(Share("ButtonR1T41s4c2", "T41s4c3", "T41s3c3", "T41s2c3"));
    return r;
  }();
  return t;
}

fss::TFssEdition WindowEdition(const fss::TFssSwitches &Switches) {
  fss::TFssEdition e = fss::f2012::WindowEdition(Switches);
  // The disabled and harmful-work counts stand under " из них :".
  fss::TitlePlacesSet(e.Title, {{.Key = "ЖЕН", .After = " из них :"}});
  e.Cells = Cells();
  // The tabs as the form words them; tables 4.2 to 4.5 and 10 have no cells on this form.
  fss::f2012::FormWordingSet(
      e, PrintFlags(),
      "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ "
      "СТРАХОВАНИЕ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ С В СВЯЗИ С МАТЕРИНСТВОМ И "
      "ПРОИЗВОДСТВЕННЫМИ РАСХОДАМИ",
      Table41Register);
  for (fss::TCellPage &p : e.Pages)
    p.Tick.clear();
  // The title names the organisation's OKOPF, OKPO and OKFS codes around OKATO.
  std::vector<fss::TTitleKey> title;
  for (const fss::TTitleKey &t : e.Title) {
    if (t.Key == "OKATO")
      title.push_back({"OKOPF", "EditOKOPF", fss::TTitleKind::Digits, "ОКОПФ"});
    title.push_back(t);
    if (t.Key == "OKATO") {
      title.push_back({"OKPO", "EditOKPO", fss::TTitleKind::Digits, "ОКПО"});
      title.push_back({"OKFS", "EditOKFS", fss::TTitleKind::Digits, "ОКФС"});
    }
  }
  e.Title = std::move(title);
  e.CardFields.push_back({"EditOKOPF", &TDllOrgs08a::FindOKOPFOfCard});
  e.CardFields.push_back({"EditOKPO", &TDllOrgs08a::FindOKPOOfCard});
  e.CardFields.push_back({"EditOKFS", &TDllOrgs08a::FindOKFSOfCard});
  e.RowCalcs = RowCalcs();
  for (fss::TFssEdition::TRowListPage &l : e.RowLists)
    l.Tick = false;
  e.NumRules = &NumRulesDigits;
  // Every table is shown and checked: the form asks no presence marks.
  e.Ticks.clear();
  e.Signers = {"1-страхователь", "2-уполномоченный представитель"};
  e.SignerDocShown = [](int Item) { return Item != 0; };
  // The parts of the fund's debt keep their buttons without an action of their own.
  for (const char *b : {"ButtonR1T1s10c2", "ButtonR1T1s11c2"})
    e.Disabled.push_back(b);
  // The row buttons' hints as this form gives them; the parts of the fund's debt have none.
  e.Hints = {{"ButtonR1T1s8c2", "Сумма (стр.1+2+3+4+5+6+7)"},
             {"ButtonR1T1s9c2", "Сумма (стр.10+11)"},
             {"ButtonR1T1s10c2", ""},
             {"ButtonR1T1s11c2", ""},
             {"ButtonR1T1s12c2", "Сумма (стр. 13+14)"},
             {"ButtonR1T1s18c2", "Сумма (стр. 12+15+16+17)"},
             {"ButtonR1T1s19c2", "Расчет (стр.8-18, если >0"},
             {"ButtonR2T6s2c2", "Рассчитать ежемесячное пособие по уходу за ребенком"}};
  return e;
}

const fss::f2014::TImportEdition &Import() {
  // The payroll product of that year named its accrual kinds file NaUd.LXB.
  static const fss::f2014::TImportEdition e = [] {
    // Row 3 of table 2 has no count of cases on this form.
    fss::f2014::TImportEdition i = fss::f2014::ImportEdition(
        {.Limit = "463000",
         .NumRules = &NumRulesDigits,
         .MaternityCases = false,
         .MonthBoxes = true,
         .PayrollAsMade = true,
         .KindsFile = AccrualKindsNaUd,
         .UnlistedEachKind = false, // an unlisted total is told once
         .PersonLog = fss::TImportSections::TPersonLog::Plain,
         .Rates = false, // the rate is the scale's, not the rates card's
         .RatesRequired = false,
         .ScaleOptional = true, // a missing scale is named, its contributions left empty
         .PersonnelRequired = true,
         .SignedBase = true, // a negative base charges a negative contribution
         .MissingText = "\rНет БД программ \"ОРДЕЛ\" и \"Карточки ВЕСК10\"!\r",
         .MissingLog = " Нет БД программ \"ОРДЕЛ\" и \"Карточки ВЕСК10\""});
    std::erase(i.Cleared, "T2s3c1");
    // A disabled person's payments go into table 3's row 5 with their excess over the limit.
    for (fss::TImportTarget &t : i.Sections.Targets)
      if (t.Figure == fss::TImportFigure::WithinLimit)
        t.Figure = fss::TImportFigure::Taxed;
    return i;
  }();
  return e;
}

// The 2011 kind becomes the 2012 one as it stands; back to 2011 is refused.
const TKindTable &KindChanges() { return fss::FssKinds11a12a(); }

} // namespace fsscalc11a
