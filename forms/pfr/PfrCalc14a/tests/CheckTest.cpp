// The check of the 2014 calculation over a window that is not shown: the first finding stops
// the check, the years of the 2014 form, the correction's number and type, the page count of
// its sections, section 1 against the sections 2, sections 3 to 5; and its 2.1 list's quarters.
#include "forms/pfr/PfrCalc14a/Check.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc14a/Edition.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/tests/EarlyWindowChecks.h"
#include "forms/pfr/common/tests/ListKeys.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace pfrcalc14a {
namespace {

kit::THost &CheckHost() {
  static kit::THost host(Edition(CheckHost));
  return host;
}

class PfrCalc14aCheckTest : public TKitFixture {
protected:
  PfrCalc14aCheckTest() { LxMsgInstall(); }
  // The calculation of the fourth quarter of 2014 with its defaults.
  TFormMain &Calculation() {
    Form = std::make_unique<TFormMain>(CheckHost(), Ini, Values);
    Form->CalcDefaultsSet();
    return *Form;
  }
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2014", "12", "0", "20150115", "1"};
  std::unique_ptr<TFormMain> Form;
};

struct TCheckCase {
  const char *Title;
  std::function<void(TFormMain &)> Change;
  // The message's part; none: the check passes.
  const char *Part;
  const char *Caption = "Внимание!";
};

// The title page's insured persons against two blocks of 6 and 5 persons in row 207.
std::function<void(TFormMain &)> Insured(const char *Count) {
  return [Count](TFormMain &F) {
    TextSet(F.Edit("EditZ_Face"), Count);
    TRowStore &t = F.List21->Store();
    t.ValueSet(0, "R2S207K3", "6");
    t.Add({"03"});
    t.ValueSet(1, "R2S207K3", "5");
  };
}

// A title page that passes.
void Fill(TFormMain &F) {
  F.CalcDefaultsSet();
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditFirmName", "Ромашка"},
                                                          {"EditNumPFR", "087-001-000123"},
                                                          {"EditNumKorrect", "000"},
                                                          {"EditYear", "2014"},
                                                          {"EditPach", "00001"},
                                                          {"EditINN", "7701234567"},
                                                          {"EditKPP", "770101001"},
                                                          {"EditTel", "1234567"},
                                                          {"EditOKVED", "74.84"},
                                                          {"EditZ_Face", "1"},
                                                          {"EditSr_Chisl", "1"},
                                                          {"EditPage", "000002"},
                                                          {"EditFIO1", "Петров"},
                                                          {"EditDate", "15.01.2015"}})
    TextSet(F.Edit(name), text);
  F.ComboBoxPeriod->setCurrentIndex(3);
}

void Row(pfr::TSectionList &List, const std::map<std::string, std::string> &Cells) {
  TRowStore::TRow row;
  for (const TRowKey &k : List.Store().Group().Keys) {
    const auto it = Cells.find(k.Key);
    row.push_back(it == Cells.end() ? k.Default : it->second);
  }
  List.Store().Add(row);
}

void Cells1(TFormMain &F, const char *Column,
            const std::vector<std::pair<const char *, const char *>> &Rows) {
  for (const auto &[row, value] : Rows)
    F.CellSet(pfr::Section1Key(row, Column), value);
}

void Tick(TFormMain &F, const char *Ok) { F.Box(std::string("CheckBox") + Ok)->setChecked(true); }

// A box's text; a listing shows its lines in a memo.
std::string Shown(QDialog *D) {
  std::string text = BoxText(D);
  if (auto *memo = D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain")); text.empty() && memo)
    text = QtToCp(memo->toPlainText());
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

struct TBox {
  const char *Caption, *Part;
  int Answer = mrOK; // "Вернуться"; mrCancel keeps the value
};

struct TStepCase {
  const char *Title;
  std::function<void(TFormMain &)> Change;
  std::vector<TBox> Boxes;
  bool Result;
  std::function<void(TFormMain &)> After = {};
};

class PfrCalc14aStepTest : public PfrCalc14aCheckTest {
protected:
  void StepCases(const std::vector<TStepCase> &Cases);
};

void PfrCalc14aStepTest::StepCases(const std::vector<TStepCase> &Cases) {
  for (const TStepCase &c : Cases) {
    SCOPED_TRACE(c.Title);
    TLxIni ini;
    TDocValues values = {"РСВ-1", "\\ \\1", "2014", "12", "0", "20150115", "1"};
    TFormMain f(CheckHost(), ini, values);
    Fill(f);
    f.List21->Store().Add({"01"});
    c.Change(f);
    // The page count is the check's own notice: the cases start from the right one.
    TextSet(f.EditPage, StrPadLeft(StrOfInt(PageCount(f)), '0', 6));
    for (const TBox &b : c.Boxes)
      User().In(b.Caption).Then([b](QDialog *d) {
        EXPECT_NE(Shown(d).find(b.Part), std::string::npos) << Shown(d);
        d->done(b.Answer);
      });
    EXPECT_EQ(CheckReport(f, true), c.Result);
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    if (c.After)
      c.After(f);
  }
}

TEST_F(PfrCalc14aStepTest, TitlePageAndSections2) {
  const TCheckCase cases[] = {
      {"filled", [](TFormMain &) {}, nullptr},
      {"no organisation", [](TFormMain &F) { F.Firm.Clear(); }, "выберите организацию"},
      {"2013", [](TFormMain &F) { TextSet(F.EditYear, "2013"); }, "меньше \"2014\""},
      {"2016", [](TFormMain &F) { TextSet(F.EditYear, "2016"); }, "больше \"2015\""},
      {"2015 from the half-year",
       [](TFormMain &F) {
         TextSet(F.EditYear, "2015");
         F.ComboBoxPeriod->setCurrentIndex(1);
       },
       "начиная с 1 полугодия 2015 года"},
      {"2015 first quarter",
       [](TFormMain &F) {
         TextSet(F.EditYear, "2015");
         F.ComboBoxPeriod->setCurrentIndex(0);
       },
       nullptr},
      {"a correction without its type", [](TFormMain &F) { TextSet(F.EditNumKorrect, "001"); },
       "Указан \"Номер корректировки\" (001),\rа \"Тип корректировки\" нет ( - Нет "
       "корректировки)!"},
      {"a type without the correction", [](TFormMain &F) { F.ComboBoxKorrTip->setCurrentIndex(2); },
       "\"Тип корректировки\" указан (2 - начисление страховых взносов),\rа \"Номер "
       "корректировки\" нет (000)!"},
      {"an individual without KPP",
       [](TFormMain &F) {
         F.RadioButtonFL->setChecked(true);
         TextSet(F.EditKPP, "");
       },
       nullptr},
      {"the signer a blank", [](TFormMain &F) { TextSet(F.Edit("EditFIO1"), " "); },
       "Ф.И.О. лица, подписавшего документ"},
      {"no 2.1 block", [](TFormMain &F) { F.List21->Store().Clear(); },
       "\"Раздел 2.1\" должен быть заполнен!"},
      {"a tariff twice", [](TFormMain &F) { F.List21->Store().Add({"01"}); },
       "Дублируется \"Раздел 2.1\"\rс кодом тарифа \"01\"!"},
      {"fewer insured than in rows 207", Insured("10"), "10 < 11", "Внимание"},
      {"as many insured as in rows 207", Insured("11"), nullptr},
      // A count is zero as its own decimals write it: "-0" is none.
      {"row 225 of \"-0\" for a month of 220",
       [](TFormMain &F) {
         Tick(F, "R22ok");
         F.CellSet("R22s220k5", "10.00");
         F.CellSet("R22s225k5", "-0");
         F.CellSet("R22s224k3", "0.90");
         F.CellSet("R22s224k5", "0.90");
         for (const char *cell : {"1_112_5", "1_110_5", "1_114_5", "1_130_5", "1_150_5"})
           F.CellSet(cell, "0.90");
       },
       "должна быть заполнена:\rошибка в графе 5"},
      {"2.5 without a short name",
       [](TFormMain &F) {
         F.Box("CheckBoxR25ok")->setChecked(true);
         F.Registers = {{.Name = "Ihod", .Lines = [] { return 1; }, .Persons = [] { return 1; }}};
       },
       "Не указано \"Короткое наименование\"!"},
  };
  std::vector<TStepCase> steps;
  for (const TCheckCase &c : cases)
    steps.push_back({c.Title, c.Change,
                     c.Part ? std::vector<TBox>{{c.Caption, c.Part}} : std::vector<TBox>{},
                     c.Part == nullptr});
  StepCases(steps);
}

// Section 2.5 present with one initial pack, and this short name.
void ShortName(TFormMain &F, const std::string &Name) {
  F.Box("CheckBoxR25ok")->setChecked(true);
  F.Registers = {{.Name = "Ihod", .Lines = [] { return 1; }, .Persons = [] { return 1; }}};
  TextSet(F.Edit("EditNameShort"), Name);
}

// Section 2.5 present: the short name is trimmed in its field, also where the check goes on;
// 50 characters pass, 51 are refused with their count, blanks alone are no name.
TEST_F(PfrCalc14aStepTest, TheShortNameIsTrimmedInItsField) {
  StepCases({{"a short name between blanks",
              [](TFormMain &F) {
                F.Box("CheckBoxR25ok")->setChecked(true);
                F.Registers = {
                    {.Name = "Ihod", .Lines = [] { return 1; }, .Persons = [] { return 1; }}};
                TextSet(F.Edit("EditNameShort"), "  Ромашка  ");
              },
              {},
              true,
              [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("EditNameShort")), "Ромашка"); }},
             {"fifty characters pass",
              [](TFormMain &F) { ShortName(F, std::string(50, 'Ш')); },
              {},
              true},
             {"fifty-one are refused with their count",
              [](TFormMain &F) { ShortName(F, " " + std::string(51, 'Ш') + " "); },
              {{"Внимание!",
                "\r\"Короткое наименование\"\rдолжно быть менее 50 символов!\r\rУказано "
                "символов: 51.\r",
                mrOK}},
              false},
             {"blanks alone are none",
              [](TFormMain &F) { ShortName(F, "   "); },
              {{"Внимание!", "\rНе указано \"Короткое наименование\"!\r", mrOK}},
              false}});
}

// Section 2.5 present, the title page's one insured person against the 2.5.1 register: the box
// names the register's persons as its totals line shows them, which is empty while the
// register lists no pack (only a corrective one here).
TEST_F(PfrCalc14aStepTest, TheInsuredAgainst251ReadTheRegistersTotalsLine) {
  const auto registers = [](int Lines, const char *Kol) {
    return [Lines, Kol](TFormMain &F) {
      Tick(F, "R25ok");
      TextSet(F.Edit("EditNameShort"), "Ромашка");
      F.Registers = {{.Name = "Ihod",
                      .Lines = [Lines] { return Lines; },
                      .Persons = [Kol] { return int(IntOfStr(Kol)); },
                      .Totals = [Kol] { return pfr::TPackLine{.Kol = Kol}; }},
                     {.Name = "Kard", .Lines = [] { return 1; }}};
    };
  };
  StepCases(
      {{"no initial pack",
        registers(0, ""),
        {{"Внимание",
          "\rКоличество застрахованных на Титульном листе\rне равно количеству сведений в "
          "Разделе 2.5.1!\r\r1 <> \r",
          mrOK}},
        false},
       {"two persons in the packs", registers(1, "2"), {{"Внимание", "\r\r1 <> 2\r", mrOK}}, false},
       {"one person, as on the title page", registers(1, "1"), {}, true}});
}

// Two 2.1 blocks, 2.2 and 2.3, a 2.4 entry, 3.1 and 3.2, 3.4 and section 4: the pairs count
// one page each.
TEST_F(PfrCalc14aCheckTest, PageCount) {
  TFormMain &f = Calculation();
  EXPECT_EQ(PageCount(f), 2);
  for (int i = 0; i < 2; ++i)
    f.List21->Store().Add({"01"});
  f.List24->Store().Add({"1", "1"});
  for (const char *ok : {"R22ok", "R23ok", "R32ok", "R33ok", "R35ok", "R4ok"})
    f.Box(std::string("CheckBox") + ok)->setChecked(true);
  EXPECT_EQ(PageCount(f), 2 + 2 + 1 + 1 + 1 + 1 + 1);
}

// The 2014 row dialogs read a stored amount the standard way: "1 200" is 1, the 3.5 income
// "1 000.6" one rouble, the students' "1 000" and "2" make 3; "-0.001" opens as "0.00", a zero.
TEST_F(PfrCalc14aCheckTest, TheRowDialogsOf2014ReadAnAmountTheStandardWay) {
  TFormMain &f = Calculation();
  pfr::test::RowDialogsRead(f, {.Section4 = "1.00",
                                .Negative = "0.00",
                                .NegativeIsZero = true,
                                .Income = "1",
                                .Students = "3"});
}

// The 2014 filling date and the register dates of rows 345 and 351, when the calendar lacks them,
// are told with their heads and cleared as they are left.
TEST_F(PfrCalc14aCheckTest, AnImpossibleDateOf2014IsRefusedAsItIsLeft) {
  TFormMain &f = Calculation();
  pfr::test::ImpossibleDatesRefused(
      f, {{"EditDate", "Дата"},
          {"EditR34s345k3", "Дата записи в реестре аккредитованных организаций"},
          {"EditR35s351k3", "Дата внесения в реестр СМИ"}});
}

// The 2014 section 3.4 dialog places "Отменить" 4 pixels from its panel's right edge.
TEST_F(PfrCalc14aCheckTest, TheSection34DialogOf2014PlacesItsButtons) {
  TFormMain &f = Calculation();
  pfr::test::Section35ButtonsPlaced(f);
}

// The activity dialog of 2014 opens at 400 x 200 with every field inside it; widened, the name
// stretches with it, the code and the income keep their width.
TEST_F(PfrCalc14aCheckTest, TheSection34DialogOf2014OpensAtItsSizeAndStretchesOnlyTheName) {
  TFormMain &f = Calculation();
  std::map<std::string, std::pair<int, int>> widths;
  QSize opened;
  std::vector<std::string> outside;
  User().In("FormRazdel35").Then([&widths, &opened, &outside](QDialog *d) {
    opened = d->size();
    for (const char *name : {"EditName", "EditOKVED", "EditSum", "LabelYear", "LabelOKVED",
                             "LabelPenS", "BitBtnOK", "BitBtnCancel"}) {
      const QWidget *w = ChildNamed(d, name);
      const QRect r(w->mapTo(d, QPoint(0, 0)), w->size());
      if (!d->rect().contains(r) || w->width() < 40)
        outside.push_back(name);
    }
    const auto width = [d](const char *Name) { return ChildNamed(d, Name)->width(); };
    for (const char *name : {"EditName", "EditOKVED", "EditSum"})
      widths[name].first = width(name);
    d->resize(d->width() + 300, d->height());
    QCoreApplication::processEvents();
    for (const char *name : {"EditName", "EditOKVED", "EditSum"})
      widths[name].second = width(name);
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR35MasterLxMasterBitBtnAdd");
  EXPECT_EQ(opened, QSize(400, 200));
  EXPECT_TRUE(outside.empty()) << outside.front();
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_GT(widths["EditName"].second, widths["EditName"].first + 200);
  for (const char *name : {"EditOKVED", "EditSum"})
    EXPECT_EQ(widths[name].second, widths[name].first) << name;
}

// A page count that differs is set in six digits, and the notice names it as set; the check
// goes on.
TEST_F(PfrCalc14aCheckTest, AWrongPageCountIsSetInSixDigits) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "\\ \\1", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  Fill(f);
  f.List21->Store().Add({"01"});
  TextSet(f.EditPage, "7");
  std::string shown;
  User().In("Внимание").Then([&shown](QDialog *d) {
    shown = Shown(d);
    d->done(mrOK);
  });
  EXPECT_TRUE(CheckReport(f, true));
  EXPECT_EQ(shown, "\rКоличество страниц установлено в \"000003\"\r");
  EXPECT_EQ(TextOf(f.EditPage), "000003");
}

// The 2014 section 2.5 names its registers as the form does, in the form's order, and each
// button captions the register's window before it shows it, once the check passed, and hands
// it the INN and KPP as typed.
TEST_F(PfrCalc14aCheckTest, TheSection25ButtonsOf2014) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "\\ \\1", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  Fill(f);
  f.List21->Store().Add({"01"});
  TextSet(f.EditPage, "000003");
  // The registers take the INN and KPP as their fields hold them, the short name trimmed.
  TextSet(f.EditINN, TextOf(f.EditINN) + " ");
  TextSet(f.EditKPP, " " + TextOf(f.EditKPP));
  TextSet(f.Edit("EditNameShort"), " Ромашка ");
  const std::vector<std::string> typed = {TextOf(f.EditINN), TextOf(f.EditKPP), "Ромашка"};
  std::vector<std::string> shown;
  for (const char *name : {"Ihod", "Kard", "Krkt"})
    f.Registers.push_back(
        {.Name = name,
         .Show =
             [&shown, &f, &typed, name] {
               shown.push_back(std::string(name) + " shown");
               EXPECT_EQ((std::vector<std::string>{f.Report.ReportINN, f.Report.ReportKPP,
                                                   f.Report.ReportNameShort}),
                         typed)
                   << name;
             },
         .CaptionSet = [&shown](const std::string &C) { shown.push_back(C); },
         .PackLabelClear = [&shown, name] { shown.push_back(std::string(name) + " label"); }});
  std::vector<std::string> captions;
  for (QPushButton *b :
       f.findChild<QWidget *>(QStringLiteral("PanelR25"))->findChildren<QPushButton *>())
    captions.push_back(QtToCp(b->text()));
  EXPECT_EQ(captions,
            (std::vector<std::string>{
                "2.5.1. Перечень пачек документов исходных сведений индивидуального "
                "(персонифицированного) учета",
                "2.5.2. Перечень пачек документов корректирующих сведений индивидуального "
                "(персонифицированного) учета (по 2013 год)",
                "2.5.2. Перечень пачек документов корректирующих сведений индивидуального "
                "(персонифицированного) учета (с 2014 года)"}));
  for (const char *b : {"BitBtnR252_2013", "BitBtnR251", "BitBtnR252_2014"})
    f.findChild<QPushButton *>(QString::fromLatin1(b))->click();
  // Only the register up to 2013 starts with its pack label empty.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Корректирующие/Отменяющие пачки (по 2013 год)", "Kard label", "Kard shown",
                       "Исходные пачки", "Ihod shown",
                       "Корректирующие/Отменяющие пачки (с 2014 года)", "Krkt shown"}));
}

// The 2014 pages read as the form: each row's name on the line of its code and cells, the
// heads over the columns (the "<" column kept in every row), the headings above; the window
// fits a 1366x768 screen.
TEST_F(PfrCalc14aCheckTest, ThePagesShowTheFormsWording) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  const auto lineOf = [&f](const std::string &Name) {
    QWidget *w = f.findChild<QWidget *>(CpToQt(Name));
    if (!w)
      return std::pair{-1, -1};
    int row = -1, column = -1, rows, columns;
    for (QGridLayout *grid : w->parentWidget()->findChildren<QGridLayout *>())
      if (grid->indexOf(w) >= 0)
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
    return std::pair{row, column};
  };
  const auto text = [&f](const std::string &Name) {
    auto *l = f.findChild<QLabel *>(CpToQt(Name));
    return l ? QtToCp(l->text()) : std::string("(none)");
  };
  const struct {
    const char *Label, *Cell, *Part;
  } cases[] = {
      {"LabelR1s100k1", "Edit1_100_2a", "Остаток страховых взносов, подлежащих уплате"},
      {"LabelR22s220k1", "EditR22s220k3",
       "в соответствии со статьей 7 Федерального закона от 24 июля 2009 г. №212-ФЗ"},
      {"LabelR23s233k1", "EditR23s233k3", "(с.230 - с.231)"},
      {"LabelR23s235k1", "EditR23s235k6", "по дополнительному тарифу (чел.)"},
      {"LabelR32s323k1", "EditR32s323k3", "Удельный вес численности инвалидов"},
      {"LabelR34s342k1", "EditR34s342k4", "статьей 248 Налогового кодекса"},
      {"LabelR37s375k1", "EditR37s375c3", "пункта 11 части 1 статьи 58"},
  };
  for (const auto &c : cases) {
    EXPECT_NE(text(c.Label).find(c.Part), std::string::npos) << c.Label << ": " << text(c.Label);
    EXPECT_EQ(lineOf(c.Label).first, lineOf(c.Cell).first) << c.Label;
    EXPECT_EQ(lineOf(c.Label).second, 0) << c.Label;
  }
  // Row 225 has no "<": its cells stand in the columns of row 224's.
  for (const char *k : {"k3b", "k6"})
    EXPECT_EQ(lineOf(std::string("EditR22s225") + k).second,
              lineOf(std::string("EditR22s224") + k).second);
  EXPECT_EQ(text("LabelR22a1").substr(0, 5), "2.2. ");
  EXPECT_NE(text("LabelR23down0").find("подпунктах 2-18 пункта 1 статьи 27"), std::string::npos);
  EXPECT_NE(text("LabelR33a3").find("уставный капитал"), std::string::npos);
  EXPECT_NE(text("LabelR25a0").find("2.5. Сведения по пачкам документов"), std::string::npos);
  EXPECT_NE(text("LabelR2down0").find("<*> Представляется плательщиками"), std::string::npos);
  EXPECT_EQ(text("LabelR4a"),
            "Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода");
  EXPECT_NE(text("LabelR24down0").find("В зависимости от класса условий труда"), std::string::npos);
  EXPECT_NE(text("LabelR5a").find("в студенческом отряде"), std::string::npos);
  EXPECT_EQ(text("LabelR35s351k1"), "Сведения из реестра СМИ <****>");
  EXPECT_EQ(text("LabelR35s351k3"), "Дата внесения в реестр СМИ");
  EXPECT_EQ(lineOf("LabelR35s351k1").first, lineOf("EditR35s351k4").first);
  EXPECT_EQ(lineOf("LabelR35s351k4").second, lineOf("EditR35s351k4").second);
  EXPECT_EQ(text("LabelNumKorrectNote"), "(000 - исходная, 001-999-номер\nкорректировки)");
  EXPECT_EQ(text("LabelPeriodNote"), "(03 - 1 кв., 06 - полугодие,\n09 - 9 месяцев, 12 - год)");
  EXPECT_EQ(lineOf("LabelPeriodNote").first, lineOf("ComboBoxPeriod").first);
  const QSize least = f.minimumSizeHint();
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

// The long captions of the 2014 tabs, each wrapped and shown whole on its tab in the window as
// it opens maximised on a 1366x768 screen (its task bar taken off), every section ticked.
TEST_F(PfrCalc14aCheckTest, TheLongCaptionsOf2014ShowWhole) {
  TFormMain &f = Calculation();
  for (QCheckBox *b : f.findChildren<QCheckBox *>())
    if (b->objectName().endsWith(QStringLiteral("ok")))
      b->setChecked(true);
  f.resize(1366, 728);
  f.show();
  const char *const labels[] = {
      "LabelR1a",      "LabelR1down0",  "LabelR1down1",  "LabelR1down2",  "LabelR2",
      "LabelR2down0",  "LabelR22a0",    "LabelR22a1",    "LabelR22down0", "LabelR23a0",
      "LabelR23a1",    "LabelR23down0", "LabelR24a0",    "LabelR24down0", "LabelR25a0",
      "LabelR32a0",    "LabelR32a1",    "LabelR32down0", "LabelR33a0",    "LabelR33a1",
      "LabelR33a3",    "LabelR33down0", "LabelR34a0",    "LabelR34a1",    "LabelR34a3",
      "LabelR34down0", "LabelR34down1", "LabelR35a0",    "LabelR35a1",    "LabelR35a3",
      "LabelR35down0", "LabelR35down1", "LabelR35down2", "LabelR35down3", "LabelR35down4",
      "LabelR35down6", "LabelR36a",     "LabelR36b",     "LabelR37a",     "LabelR37b",
      "LabelR37d",     "LabelR37down0", "LabelR4a",      "LabelR4down0",  "LabelR4down1",
      "LabelR5a",      "LabelR5down0",  "LabelR5down1",  "LabelR5s501k1"};
  for (const char *name : labels) {
    auto *l = f.findChild<QLabel *>(QString::fromLatin1(name));
    ASSERT_NE(l, nullptr) << name;
    for (int t = 0; t < f.PageControl1->count(); ++t)
      if (f.PageControl1->widget(t)->isAncestorOf(l))
        f.PageControl1->setCurrentIndex(t);
    QApplication::processEvents();
    EXPECT_TRUE(l->wordWrap()) << name;
    EXPECT_TRUE(l->isVisible()) << name;
    EXPECT_FALSE(l->text().isEmpty()) << name;
    EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name;
  }
  EXPECT_EQ(QtToCp(f.findChild<QLabel *>(QStringLiteral("LabelR2"))->text()),
            "2.1. Расчет страховых взносов по тарифу <*>");
}

// Entering a payer kind's button runs the switch as a click does: the INN checked for the kind
// chosen, the KPP locked for a person.
TEST_F(PfrCalc14aCheckTest, EnteringAPayerKindOf2014SwitchesTheFields) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  Fill(f);
  TextSet(f.EditINN, "7707083893");
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QtToCp(f.LabelINNInfo->text()), "Ошибок нет");
  // Chosen by the program, not by a click: nothing switched yet.
  f.RadioButtonFL->setChecked(true);
  ASSERT_TRUE(f.EditKPP->isEnabled());
  f.RadioButtonFL->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(f.RadioButtonFL->hasFocus());
  EXPECT_FALSE(f.EditKPP->isEnabled());
  EXPECT_FALSE(f.LabelKPP->isEnabled());
  EXPECT_EQ(QtToCp(f.LabelINNInfo->text()), "Ошибка");
  EXPECT_EQ(QtToCp(f.StatusBarLx->currentMessage()), "Неверная длина");
  // Red in the font of their neighbours.
  for (QLabel *l : {f.LabelINN, f.LabelINNInfo}) {
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(l->font(), f.LabelDateInfo->font());
  }
  f.RadioButtonUL->setChecked(true);
  f.RadioButtonUL->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(f.EditKPP->isEnabled());
  EXPECT_EQ(QtToCp(f.LabelINNInfo->text()), "Ошибок нет");
  EXPECT_NE(f.LabelINN->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// A section 2.5 button numbers on from the title page's pack through the two other registers'
// highest packs, never scanning the one it opens (that one scans as it loads): a pack typed above
// them all wins.
TEST_F(PfrCalc14aCheckTest, ASection25ButtonChainsThePackNumbers) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "\\ \\1", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  Fill(f);
  f.List21->Store().Add({"01"});
  TextSet(f.EditPage, "000003");
  TextSet(f.EditPach, "00012");
  pfr::TPfrReport &report = f.Report;
  std::vector<std::string> scans;
  const auto scan = [&report, &scans](const char *Name, int Highest) {
    return [&report, &scans, Name, Highest] {
      scans.push_back(std::string(Name) + " from " + report.PackNumberBase);
      report.PackNumberMax = StrOfInt(std::max(Highest, IntOfStr(report.PackNumberBase)));
    };
  };
  f.Registers = {{.Name = "Ihod", .PackNumberMaxSet = scan("Ihod", 3), .Show = [] {}},
                 {.Name = "Kard", .PackNumberMaxSet = scan("Kard", 15), .Show = [] {}},
                 {.Name = "Krkt", .PackNumberMaxSet = scan("Krkt", 9), .Show = [] {}}};
  f.findChild<QPushButton *>(QStringLiteral("BitBtnR251"))->click();
  EXPECT_EQ(scans, (std::vector<std::string>{"Kard from 12", "Krkt from 15"}));
  EXPECT_EQ(report.PackNumberMax, "15");
  scans.clear();
  TextSet(f.EditPach, "00020");
  f.findChild<QPushButton *>(QStringLiteral("BitBtnR252_2014"))->click();
  EXPECT_EQ(scans, (std::vector<std::string>{"Ihod from 20", "Kard from 20"}));
  EXPECT_EQ(report.PackNumberMax, "20");
  scans.clear();
  f.findChild<QPushButton *>(QStringLiteral("BitBtnR252_2013"))->click();
  EXPECT_EQ(scans, (std::vector<std::string>{"Ihod from 20", "Krkt from 20"}));
}

// "Взять начисления из Разделов 2" asks first; "Отменить" leaves section 1 as it was.
TEST_F(PfrCalc14aCheckTest, TheAccrualsOf2014OnlyOnTheirAnswer) {
  TFormMain &f = Calculation();
  f.CellSet("1_111_2a", "5.00");
  User().In("Внимание!").Answer(mrCancel);
  f.findChild<QPushButton *>(QStringLiteral("ButtonR1_R2"))->click();
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_FALSE(User().Seen.empty());
  const TBoxFacts &box = User().Seen.back().Box;
  EXPECT_NE(box.Text.find("Взять начисления из Разделов 2?"), std::string::npos) << box.Text;
  EXPECT_EQ(box.Buttons, (std::vector<std::string>{"Взять", "Отменить"}));
  EXPECT_EQ(f.Cell("1_111_2a"), "5.00");
  User().In("Внимание!").Answer(mrOK);
  f.findChild<QPushButton *>(QStringLiteral("ButtonR1_R2"))->click();
  EXPECT_EQ(f.Cell("1_111_2a"), "0.00");
}

// "Взять начисления из Разделов 2" of 2014: rows 205 and 206 of every block, row 224 of a
// present 2.2 beside the last 2.4 entry of ground 1, and a Latin X in the cells of 2010 to 2013.
TEST_F(PfrCalc14aCheckTest, TheAccrualsTakenFromTheSections2) {
  TFormMain &f = Calculation();
  Row(*f.List21, {{"Kod", "01"}, {"R2S205K3", "1000.00"}, {"R2S206K3", "20.00"}});
  Row(*f.List21, {{"Kod", "03"}, {"R2S205K3", "500.00"}, {"R2S205K3b", "7.50"}});
  Row(*f.List24, {{"R24Osn", "1"}, {"R24S244K4", "50.00"}});
  Row(*f.List24, {{"R24Osn", "1"}, {"R24S250K4", "5.00"}});
  Tick(f, "R22ok");
  f.CellSet("R22s224k4", "300.00");
  // The button as the 2014 form words it, without a mnemonic.
  QPushButton *take = f.findChild<QPushButton *>(QStringLiteral("ButtonR1_R2"));
  ASSERT_NE(take, nullptr);
  EXPECT_EQ(QtToCp(take->text()), "Взять начисления из Разделов 2");
  User().In("Внимание!").Answer(mrOK);
  take->click();
  EXPECT_EQ(User().Pending(), 0u);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"1_110_2a", "1520.00"},
                                                          {"1_11B_2a", "7.50"},
                                                          {"1_111_5", "305.00"},
                                                          {"1_114_5", "305.00"},
                                                          {"1_112_7", "0.00"},
                                                          {"1_110_3", "X"},
                                                          {"1_113_4", "X"}})
    EXPECT_EQ(f.Cell(key), value) << key;
}

// Section 1 of the 2014 form against the sections 2, its totals rows, and columns 6 and 7
// with the sections that explain them.
TEST_F(PfrCalc14aStepTest, Section1Of2014) {
  StepCases({
      {"1000 against 1000.00 in rows 205 and 206",
       [](TFormMain &F) {
         Cells1(F, "2a", {{"110", "1000"}, {"114", "1000"}, {"130", "1000"}, {"150", "1000"}});
         Cells1(F, "2a", {{"111", "1000"}});
         F.List21->Store().ValueSet(0, "R2S205K3", "600.00");
         F.List21->Store().ValueSet(0, "R2S206K3", "400.00");
         F.List21->Store().ValueSet(0, "R2S205K4", "1000.00");
       },
       {},
       true},
      {"two blocks summed in column 3",
       [](TFormMain &F) {
         Cells1(F, "2a", {{"110", "300"}});
         F.List21->Store().ValueSet(0, "R2S205K3", "100.50");
         Row(*F.List21, {{"Kod", "03"}, {"R2S205K3", "200"}, {"R2S206K3", "0"}});
       },
       {{"Внимание", "\"Раздел 1 строка 110 графа 3\" не равно сумме \"Разделы 2 строки "
                     "205,206 графа 3\"\r300 <> 300.50"}},
       false},
      {"row 114 against 111 to 113",
       [](TFormMain &F) {
         Cells1(F, "2a", {{"111", "1"}, {"112", "2"}, {"113", "3"}, {"114", "7"}});
         for (const auto &[key, value] :
              {std::pair{"R2S205K4", "1"}, {"R2S205K5", "2"}, {"R2S205K6", "3"}})
           F.List21->Store().ValueSet(0, key, value);
       },
       {{"Внимание", "строке 114:\r\rстолбец 3:  7 <> 6 (1+2+3)\r"}},
       false},
      {"row 150 as 130 less 140",
       [](TFormMain &F) {
         Cells1(F, "2a", {{"100", "10"}, {"130", "10"}, {"14B", "12"}, {"140", "12"}});
         Cells1(F, "2a", {{"150", "0"}});
       },
       {{"Внимание", "строке 150:\r\rстолбец 3:  0 <> -2 (10-12)\r"}},
       false},
      {"column 6 without 2.2 or a 2.4 block of ground 1",
       [](TFormMain &F) {
         Cells1(F, "5", {{"113", "100"}, {"114", "100"}, {"110", "100"}, {"130", "100"}});
         Cells1(F, "5", {{"150", "100"}});
       },
       // Nothing to sum: the line leaves the sum's place empty.
       {{"Внимание",
         "\"Раздел 2.4 с кодом основания=1 строки 244, 250, 256, 262, 268 графа 3\"\r100 <> "
         "\r\r\"Раздел 1 строка 113 графа 6\" не равно сумме",
         mrCancel},
        {"Внимание", "столбце 6,\rто должен быть заполнен \"Раздел 2.2\"\r\rили \"Раздел 2.4\" "
                     "с кодом основания \"1\"!"}},
       false},
      {"column 6 explained by a 2.4 block of ground 1",
       [](TFormMain &F) {
         Cells1(F, "5", {{"113", "100"}, {"114", "100"}, {"110", "100"}, {"130", "100"}});
         Cells1(F, "5", {{"150", "100"}});
         Row(*F.List24, {{"R24Osn", "1"}, {"R24S244K3", "100"}, {"R24S244K6", "100"}});
       },
       {},
       true},
      {"column 7 asks although ground 1 has amounts",
       [](TFormMain &F) {
         Cells1(F, "6", {{"111", "5"}, {"114", "5"}, {"110", "5"}, {"130", "5"}, {"150", "5"}});
         Row(*F.List24, {{"R24Osn", "1"}, {"R24S244K4", "5"}});
       },
       {{"Внимание", "\"Раздел 1 строка 111 графа 6\" не равно сумме", mrCancel},
        {"Внимание", "\"Раздел 1 строка 111 графа 7\" не равно сумме", mrCancel},
        {"Внимание", "столбце 7,\rто должен быть заполнен \"Раздел 2.3\""}},
       false},
  });
}

// Sections 3.1 to 3.6, 4 and 5 of the 2014 form: its own 3.1, 3.2 and 3.4, the family's
// sections of tariffs 06, 07 and 12 under their 2014 numbers.
TEST_F(PfrCalc14aStepTest, Sections3To5Of2014) {
  const auto r33 = [](std::vector<std::pair<const char *, const char *>> Cells) {
    return [Cells](TFormMain &F) {
      Tick(F, "R33ok");
      for (const auto &[key, value] : Cells)
        F.CellSet(key, value);
    };
  };
  StepCases({
      {"3.1 and 3.2 both",
       [](TFormMain &F) {
         Tick(F, "R32ok");
         Tick(F, "R33ok");
       },
       {{"Внимание", "\rТолько один из разделов 3.1 или 3.2\rможет присутствовать в Расчете, а "
                     "указаны:\r\"Раздел 3.1\", \"Раздел 3.2\"\r"}},
       false},
      {"3.2 at 50 per cent passes",
       r33({{"R33s331k3", "10"},
            {"R33s332k3", "5"},
            {"R33s333k3", "50"},
            {"R33s334k3", "4"},
            {"R33s335k3", "1"},
            {"R33s336k3", "25"},
            {"R33s333k4", "0.00000"},
            {"R33s333k5", "100"},
            {"R33s332k5", "1"},
            {"R33s336k4", "0"},
            {"R33s336k5", "0"},
            {"R33s336k6", "0"}}),
       {},
       true,
       [](TFormMain &F) { EXPECT_EQ(F.Cell("R33s333k3"), "50.00000"); }},
      {"3.2 below 50 per cent",
       r33({{"R33s331k3", "10"}, {"R33s332k3", "4"}, {"R33s333k3", "40"}}),
       {{"Внимание", "\rВ Разделе 3.2, строке 333\rзначения должны быть не меньше 50%!\r"
                     "\rСтолбец 3:  40.00000 < 50\r"}},
       false},
      {"3.2 row 333 off its share",
       r33({{"R33s331k4", ""}, {"R33s332k4", "3"}, {"R33s333k4", "0"}}),
       {{"Внимание", "строке 333:\r\rстолбец 4:  0.00000 <> 100.00000\r"}},
       false},
      {"3.3 without a block 06 asks before its share",
       [](TFormMain &F) {
         Tick(F, "R34ok");
         F.CellSet("R34s343k3", "12");
       },
       {{"Внимание", "Указано, что \"Раздел 3.3\" присутствует в отчете,\rно нет \"Раздела 2\" "
                     "с кодом тарифа \"06\"!"}},
       false},
      {"a block 09 without 3.4",
       [](TFormMain &F) { F.List21->Store().ValueSet(0, "Kod", "09"); },
       {{"Внимание", "\rЕсли есть \"Раздел 2\" с кодом тарифа \"09\",\rто должен быть заполнен "
                     "\"Раздел 3.4\"!\r"}},
       false},
      {"3.4 with a wrong register date",
       [](TFormMain &F) {
         F.List21->Store().ValueSet(0, "Kod", "09");
         Tick(F, "R35ok");
         Row(*F.List34, {{"R35_Н", "Издание"}, {"R35_У", "100"}});
         F.CellSet("R35s351k3", "31.02.2014");
         F.CellSet("R35s351k4", "ЭЛ 77");
       },
       {{"Внимание", "поле \"Дата внесения в реестр СМИ\"\rне заполнено или заполнено "
                     "неправильно!"}},
       false},
      {"3.5 rounded before its 70 per cent",
       [](TFormMain &F) {
         F.List21->Store().ValueSet(0, "Kod", "07");
         Tick(F, "R36ok");
         F.CellSet("R36s361k3", "1000.40");
         F.CellSet("R36s362k3", "500");
       },
       {{"Внимание", "В строках 361, 362 значение округлено до целых рублей \"1000\", \"500\""},
        {"Внимание", "\rВ Разделе 3.5, строке 363\rзначения должны быть не меньше 70%!\r"
                     "\rСтолбец 3:  50.00000 < 70\r"}},
       false},
      {"3.5 with a blank before a whole 362 rounded all the same",
       [](TFormMain &F) {
         F.List21->Store().ValueSet(0, "Kod", "07");
         Tick(F, "R36ok");
         F.CellSet("R36s361k3", "1000");
         F.CellSet("R36s362k3", " 800");
       },
       {{"Внимание", "В строках 361, 362 значение округлено до целых рублей \"1000\", \"800\""}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("EditR36s362k3")), "800"); }},
      {"a block 12 without 3.6, kept, then section 4",
       [](TFormMain &F) {
         F.List21->Store().ValueSet(0, "Kod", "12");
         Tick(F, "R4ok");
       },
       {{"Внимание", "с кодом тарифа \"12\",\rто должен быть заполнен \"Раздел 3.6\"!", mrCancel},
        {"Внимание", "Указано, что \"Раздел 4\" присутствует"}},
       false},
      {"section 4 codes 1 and 2 into row 120 columns 6 and 7",
       [](TFormMain &F) {
         Tick(F, "R4ok");
         Row(*F.List4, {{"R4_Код", "1"}, {"R4_ПФч21", "10"}});
         Row(*F.List4, {{"R4_Код", "2"}, {"R4_ПФч21", "20"}});
         Cells1(F, "5", {{"120", "10"}, {"130", "10"}, {"150", "10"}});
         Cells1(F, "6", {{"120", "15"}, {"130", "15"}, {"150", "15"}});
       },
       {{"Внимание", "\rстолбец 7:  15 <> 20.00 (0.00 + 20)\r"}},
       false},
      {"section 5 with students but no row 501",
       [](TFormMain &F) {
         Tick(F, "R5ok");
         Row(*F.List5, {});
       },
       {{"Внимание", "Либо заполните обе таблицы раздела"}},
       false},
  });
}

// The 2014 list of section 2.1 shows each quarter of rows 205 and 215 and totals it.
TEST_F(PfrCalc14aCheckTest, List21QuartersOf2014) {
  TFormMain &f = Calculation();
  Row(*f.List21, {{"Kod", "01"},
                  {"R2S205K4", "1.50"},
                  {"R2S205K5", "2"},
                  {"R2S205K6", "3"},
                  {"R2S215K6", "4.25"}});
  Row(*f.List21, {{"Kod", "03"}, {"R2S205K5", "10"}});
  TLxColLi &l = *f.List21->Master().ColLi;
  std::string quarter205, quarter215;
  // Column 0 is the picture: " ПФР (Квартал) " is column 6, " ОМС (Квартал) " column 12.
  l.CellGet(6, 0, "", quarter205);
  l.CellGet(12, 0, "", quarter215);
  EXPECT_EQ(quarter205, "6.50");
  EXPECT_EQ(quarter215, "4.25");
  EXPECT_EQ(l.TotalGet(6), "16.50");
}

// The 2014 block list: the picture, then the code and twelve amount columns headed as the form
// words them, each by weight 15, the code never narrower than its head, the amounts than
// " 00000000.00 ", heads centred, cells and feet right-aligned; no column after them.
TEST_F(PfrCalc14aCheckTest, List21ColumnsOf2014) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  const TLxColLi &l = *f.List21->Master().ColLi;
  ASSERT_NE(l.ColumnGet(0), nullptr);
  EXPECT_EQ(l.ColumnGet(0)->Width, 16);
  const char *const heads[] = {" Код тарифа ",    " ПФР (предыдущий) ", " ПФР (1 месяц) ",
                               " ПФР (2 месяц) ", " ПФР (3 месяц) ",    " ПФР (Квартал) ",
                               " ПФР (Период) ",  " ОМС (предыдущий) ", " ОМС (1 месяц) ",
                               " ОМС (2 месяц) ", " ОМС (3 месяц) ",    " ОМС (Квартал) ",
                               " ОМС (Период) "};
  for (int c = 1; c <= 13; ++c) {
    const TLxColLiItem *i = l.ColumnGet(c);
    ASSERT_NE(i, nullptr) << c;
    EXPECT_EQ(i->HeaderText, heads[c - 1]) << c;
    EXPECT_EQ(i->WidthKind, TLxWidthKind::WeightOverCaption) << c;
    EXPECT_EQ(i->Width, 15) << c;
    EXPECT_EQ(i->Caption, c == 1 ? heads[0] : " 00000000.00 ") << c;
    EXPECT_EQ(i->HeaderAlign, TLxAlign::Center) << c;
    EXPECT_EQ(i->CellAlign, TLxAlign::Right) << c;
    EXPECT_EQ(i->TotalAlign, TLxAlign::Right) << c;
  }
  EXPECT_EQ(l.ColumnGet(14), nullptr);
}

// The 2014 lists' feet sum each amount column with the most decimals among its values: "100.5"
// and "200" make "300.5", the incomes of 3.5 in whole roubles "3000".
TEST_F(PfrCalc14aCheckTest, TheFeetOf2014KeepTheDecimalsOfTheirValues) {
  TFormMain &f = Calculation();
  Row(*f.List21, {{"Kod", "01"},
                  {"R2S205K4", "100.5"},
                  {"R2S205K5", "0"},
                  {"R2S205K6", "0"},
                  {"R2S215K3", "1.125"}});
  Row(*f.List21, {{"Kod", "03"},
                  {"R2S205K4", "200"},
                  {"R2S205K5", "2.5"},
                  {"R2S205K6", "0"},
                  {"R2S215K3", "1"}});
  for (const char *income : {"1000", "2000"})
    Row(*f.List34, {{"R35_Н", "Издание"}, {"R35_У", income}});
  for (const char *paid : {"100.5", "200"}) {
    Row(*f.List4, {{"R4_Г", "2014"}, {"R4_М", "1"}, {"R4_ПФ", paid}, {"R4_ОМС", paid}});
    Row(*f.List5, {{"R5_Ф", "ИВАНОВ"}, {"R5_У", paid}, {"R5_3", paid}});
  }
  // Column 0 is the picture.
  const std::tuple<pfr::TSectionList *, int, const char *> feet[] = {
      {f.List21.get(), 3, "300.5"}, {f.List21.get(), 6, "303.0"}, {f.List21.get(), 13, "2.125"},
      {f.List34.get(), 3, "3000"},  {f.List4.get(), 5, "300.5"},  {f.List4.get(), 13, "300.5"},
      {f.List5.get(), 8, "300.5"},  {f.List5.get(), 12, "300.5"}};
  for (const auto &[list, column, total] : feet)
    EXPECT_EQ(list->Master().ColLi->TotalGet(column), total) << column;
}

// The 2014 lists as the window shows them: every foot shown, the 2.1 blocks by code and the 2.4
// grounds by code alone, each counted; the activities, section 4 and the students sorted as
// the form orders them; a new 2.1 or 2.4 block opens empty with a block selected.
TEST_F(PfrCalc14aCheckTest, TheListsOf2014SortedCountedAndNewBlocksEmpty) {
  TFormMain &f = Calculation();
  const auto order = [](pfr::TSectionList &L, const std::string &Key) {
    std::vector<std::string> v;
    for (int row : L.Store().Order())
      v.push_back(L.Store().Value(row, Key));
    return v;
  };
  for (const char *code : {"06", "01", "06"})
    Row(*f.List21, {{"Kod", code}, {"R2S200K3", "100.00"}});
  EXPECT_EQ(order(*f.List21, "Kod"), (std::vector<std::string>{"01", "06", "06"}));
  EXPECT_EQ(f.List21->Master().ColLi->TotalGet(1), "3");
  for (const char *ground : {"3", "1"})
    Row(*f.List24, {{"R24Osn", ground}, {"R24S240K3", "5.00"}});
  EXPECT_EQ(order(*f.List24, "R24Osn"), (std::vector<std::string>{"1", "3"}));
  int heads24 = 0;
  for (int c = 1; TLxColLiItem *i = f.List24->Master().ColLi->ColumnGet(c); ++c)
    heads24 += !i->HeaderText.empty();
  EXPECT_EQ(heads24, 1);
  EXPECT_EQ(f.List24->Master().ColLi->TotalGet(1), "2");
  // The count stands right-aligned under the left-aligned codes.
  EXPECT_EQ(f.List24->Master().ColLi->ColumnGet(1)->TotalAlign, TLxAlign::Right);
  EXPECT_EQ(f.List24->Master().ColLi->ColumnGet(1)->CellAlign, TLxAlign::Left);
  for (const char *name : {"Я", "А"})
    Row(*f.List34, {{"R35_Н", name}, {"R35_У", "1"}});
  EXPECT_EQ(order(*f.List34, "R35_Н"), (std::vector<std::string>{"Я", "А"}));
  EXPECT_EQ(f.List34->Master().ColLi->TotalGet(1), "2");
  for (const auto &[year, month] : std::vector<std::pair<const char *, const char *>>{
           {"2014", "05"}, {"2013", "12"}, {"2014", "3"}})
    Row(*f.List4, {{"R4_Г", year}, {"R4_М", month}});
  EXPECT_EQ(order(*f.List4, "R4_М"), (std::vector<std::string>{"12", "3", "05"}));
  EXPECT_EQ(f.List4->Master().ColLi->TotalGet(3), "3");
  for (const char *name : {"СИДОРОВ", "ИВАНОВ"})
    Row(*f.List5, {{"R5_Ф", name}});
  EXPECT_EQ(order(*f.List5, "R5_Ф"), (std::vector<std::string>{"ИВАНОВ", "СИДОРОВ"}));
  EXPECT_EQ(f.List5->Master().ColLi->TotalGet(1), "2");
  for (const char *date : {"20130315", "20120201"})
    Row(*f.List501, {{"R501_Д", date}});
  EXPECT_EQ(order(*f.List501, "R501_Д"), (std::vector<std::string>{"20120201", "20130315"}));
  for (pfr::TSectionList *l : {f.List21.get(), f.List24.get(), f.List34.get(), f.List4.get(),
                               f.List5.get(), f.List501.get()})
    EXPECT_FALSE(l->Master().ColLi->HeaderDown->isHidden());

  f.List21->Master().ColLi->LineSelect(0);
  f.List24->Master().ColLi->LineSelect(0);
  User()
      .In("FormRazdel2")
      .Then([](QDialog *d) {
        EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxR2KodTarif"))->currentIndex(),
                  -1);
        EXPECT_NE(TextOf(ChildNamed(d, "EditR2s200k3")), "100.00");
        d->done(mrCancel);
      })
      .In("FormRazdel24")
      .Then([](QDialog *d) {
        EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->currentIndex(), -1);
        EXPECT_NE(TextOf(ChildNamed(d, "EditR24s240k3")), "5.00");
        d->done(mrCancel);
      });
  ClickButton(&f, "PanelR2LxMasterBitBtnAdd");
  ClickButton(&f, "PanelR24LxMasterBitBtnAdd");
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2014 block dialog opens maximised, its month cells wide enough for an amount.
TEST_F(PfrCalc14aCheckTest, TheBlockDialogOf2014OpensMaximised) {
  TFormMain &f = Calculation();
  pfr::test::BlockDialogMaximisedAmountsWhole(f, "200");
}

// The 2014 entry dialog as the Add button opens it: "Отменить" 8 pixels from the bottom panel's
// right edge and "Сохранить" 4 pixels left of it; each row's name and code in labels of their
// own beside its cells; the heads over the name, the code and the columns, the months' head
// over the three months.
TEST_F(PfrCalc14aCheckTest, TheEntryDialogOf2014PlacesItsButtonsAndHeads) {
  TFormMain &f = Calculation();
  bool seen = false;
  User().In("FormRazdel24").Then([&seen](QDialog *d) {
    seen = true;
    d->resize(1366, 768);
    QCoreApplication::processEvents();
    QWidget *ok = ChildNamed(d, "BitBtnOK"), *cancel = ChildNamed(d, "BitBtnCancel");
    EXPECT_EQ(cancel->parentWidget()->width() - cancel->geometry().right() - 1, 8);
    EXPECT_EQ(cancel->geometry().left() - ok->geometry().right() - 1, 4);
    for (const auto &[label, text] : std::vector<std::pair<const char *, const char *>>{
             {"LabelR24sAk1", "Наименование показателя"},
             {"LabelR24sAk2", "Код  строки "},
             {"LabelR24sAk3", "Всего с начала расчетного периода"},
             {"LabelR24sAk456", "В том числе за последние три месяца отчетного периода"},
             {"LabelR24sBk4", "1 месяц"},
             {"LabelR24sBk5", "2 месяц"},
             {"LabelR24sBk6", "3 месяц"},
             {"LabelR24s249k1",
              "База для начисления страховых взносов по дополнительному тарифу (с. 246 - с. 247)"},
             {"LabelR24s249k2", "249"},
             {"LabelR24s269k2", "269"}})
      EXPECT_EQ(LabelText(d, label), text) << label;
    // Name, code, then the cells, in one line.
    const QRect name = ChildNamed(d, "LabelR24s244k1")->geometry(),
                code = ChildNamed(d, "LabelR24s244k2")->geometry(),
                first = ChildNamed(d, "EditR24s244k3")->geometry();
    EXPECT_LT(name.right(), code.left());
    EXPECT_LT(code.right(), first.left());
    const QRect months = ChildNamed(d, "LabelR24sAk456")->geometry();
    EXPECT_EQ(months.left(), ChildNamed(d, "EditR24s240k4")->geometry().left());
    EXPECT_EQ(months.right(), ChildNamed(d, "EditR24s240k6")->geometry().right());
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR24LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
  EXPECT_EQ(f.List24->Store().Count(), 0);
}

// The 2014 entry dialog refuses "Сохранить" without a ground, then without a basis, each in a box
// with the one OK button "Вернуться", and stays open.
TEST_F(PfrCalc14aCheckTest, TheEntryDialogOf2014RefusesInOKBoxes) {
  TFormMain &f = Calculation();
  std::vector<std::string> texts;
  const auto box = [&texts](QDialog *b) {
    texts.push_back(BoxText(b));
    auto *ok = qobject_cast<QPushButton *>(ChildNamed(b, "OKButton"));
    EXPECT_TRUE(ok && ok->isVisibleTo(b) && QtToCp(ok->text()) == "Вернуться");
    EXPECT_FALSE(ChildNamed(b, "CancelButton")->isVisibleTo(b));
    b->done(mrOK);
  };
  User().In("FormRazdel24").Then([&box](QDialog *d) {
    User().In("Внимание!").Then(box);
    ClickButton(d, "BitBtnOK");
    qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->setCurrentIndex(0);
    User().In("Внимание!").Then(box);
    ClickButton(d, "BitBtnOK");
    EXPECT_TRUE(d->isVisible());
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR24LxMasterBitBtnAdd");
  EXPECT_EQ(texts, (std::vector<std::string>{"\r\"Код основания\" должен быть указан!\r",
                                             "\rНужно выбрать \"Основание заполнения\"!\r"}));
  EXPECT_EQ(f.List24->Store().Count(), 0);
}

// Section 5 of 2014: each list with its footnote under it, the register's name between them, all
// on the panel the presence box shows.
TEST_F(PfrCalc14aCheckTest, TheSection5ListsOf2014StandWithTheirFootnotes) {
  TFormMain &f = Calculation();
  f.resize(1366, 768);
  f.show();
  auto *tabs = f.findChild<QTabWidget *>();
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentWidget(f.Control("TabSheetR5"));
  qobject_cast<QCheckBox *>(f.Control("CheckBoxR5ok"))->setChecked(true);
  QCoreApplication::processEvents();
  QWidget *panel = f.Control("PanelR5");
  int above = -1;
  for (const char *name :
       {"PanelR5Master0", "LabelR5down0", "LabelR5s501k1", "PanelR5Master1", "LabelR5down1"}) {
    QWidget *w = f.Control(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_TRUE(w->isVisible()) << name;
    EXPECT_TRUE(panel->isAncestorOf(w)) << name;
    const int top = w->mapTo(&f, QPoint(0, 0)).y();
    EXPECT_GT(top, above) << name;
    above = top + w->height() - 1;
  }
  EXPECT_EQ(QtToCp(qobject_cast<QLabel *>(f.Control("LabelR5down0"))->text()).rfind("<*> ", 0), 0u);
  qobject_cast<QCheckBox *>(f.Control("CheckBoxR5ok"))->setChecked(false);
  EXPECT_FALSE(f.Control("LabelR5down0")->isVisible());
  EXPECT_FALSE(f.Control("LabelR5down1")->isVisible());
  f.hide();
}

// The 2014 lists take no Insert, Space or Delete while a mouse button is held, but the 2.4 list.
TEST_F(PfrCalc14aCheckTest, TheListsOf2014TakeNoKeyWithAMouseButtonHeld) {
  TFormMain &f = Calculation();
  pfr::test::ListKeysWithAMouseButtonExpect(f, true);
}

// The row 501 entry opens from its list at its least size, the heading wrapped at the top above
// the fields, not alone in an empty upper half of a wide window.
TEST_F(PfrCalc14aCheckTest, TheRegisterEntryOf2014OpensSmallWithItsHeadingOnTop) {
  TFormMain &f = Calculation();
  User().In("FormRazd501").Then([](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Раздел 5. Строка 501.");
    EXPECT_EQ(d->size(), QSize(460, 200));
    QWidget *head = ChildNamed(d, "LabelHead");
    const QRect headAt(head->mapTo(d, QPoint(0, 0)), head->size());
    EXPECT_LE(headAt.top(), 30);
    EXPECT_LE(head->height(), 4 * head->fontMetrics().height());
    EXPECT_LE(headAt.right(), d->width());
    EXPECT_LE(ChildNamed(d, "EditDMY")->mapTo(d, QPoint(0, 0)).y() - headAt.bottom(), 12);
    EXPECT_LE(ChildNamed(d, "BitBtnCancel")->mapTo(d, QPoint(0, 0)).y() + 21, d->height());
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR5Master1LxMasterBitBtnAdd");
  EXPECT_EQ(f.List501->Store().Count(), 0);
}

// The student's "<" adds the previous period and the three months into "ВСЕГО" and names no
// hint of its own in the status line.
TEST_F(PfrCalc14aCheckTest, TheStudentsSumButtonOf2014AddsWithoutAHint) {
  TFormMain &f = Calculation();
  User().In("FormRazdel5").Then([](QDialog *d) {
    auto *calc = qobject_cast<QPushButton *>(ChildNamed(d, "ButtonCalc"));
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->toolTip().isEmpty()) << QtToCp(calc->toolTip());
    EXPECT_TRUE(calc->statusTip().isEmpty()) << QtToCp(calc->statusTip());
    for (const auto &[edit, value] : {std::pair{"EditBefore", "100.50"},
                                      {"EditMonth1", "1"},
                                      {"EditMonth2", "2.25"},
                                      {"EditMonth3", "3"}})
      qobject_cast<QLineEdit *>(ChildNamed(d, edit))->setText(CpToQt(value));
    calc->click();
    EXPECT_EQ(QtToCp(qobject_cast<QLineEdit *>(ChildNamed(d, "EditSumVsego"))->text()), "106.75");
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR5Master0LxMasterBitBtnAdd");
  EXPECT_EQ(f.List5->Store().Count(), 0);
}

} // namespace
} // namespace pfrcalc14a
