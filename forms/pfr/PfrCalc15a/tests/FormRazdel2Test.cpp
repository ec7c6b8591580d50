// The section 2.1 tariff editor: its contribution rows at the tariff's rates, its check, and
// the import of a year's payments from fixtures of the funds and personnel products.
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/common/tests/ButtonsPlaced.h"
#include "forms/pfr/common/tests/ImportLog.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <tuple>

namespace pfrcalc15a {
namespace {

using TCells = std::map<std::string, std::string>;

class FormRazdel2Test : public TKitFixture {
protected:
  FormRazdel2Test() {
    LxMsgInstall();
    Head.PathVesk10Data = Tmp / "Vesk10/Data/";
    Head.PathOrdelData = Tmp / "Ordel/Data/";
    OsFolderCreate(Tmp / "Vesk10");
    OsFolderCreate(Head.PathVesk10Data);
    OsFolderCreate(Head.PathVesk10Data + "2015");
    OsFolderCreate(Tmp / "Ordel");
    OsFolderCreate(Head.PathOrdelData);
    OsFolderCreate(Head.PathOrdelData + "2015");
  }
  // The year's persons of the funds product, the personnel cards beside them.
  void Sources(const std::vector<TFundsPerson> &Persons) {
    ASSERT_TRUE(DedUzavMake(Head.PathVesk10Data + "2015/DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Head.PathOrdelData + "2015/Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  // The cells of the editor after the import, for the tariff 01 of the period.
  void Expect(const std::string &Period, const TCells &Expected,
              const std::vector<std::pair<std::string, std::string>> &Boxes = {
                  {"Сообщение", "Импорт данных завершен."}}) {
    TFormRazdel2 f(&Head);
    f.Year = "2015";
    f.Period = Period;
    f.ComboBoxR2KodTarif->setCurrentIndex(0);
    for (const auto &[caption, part] : Boxes)
      User().In(caption).Then([part](QDialog *d) {
        EXPECT_NE(BoxText(d).find(part), std::string::npos) << BoxText(d);
        d->done(mrOK);
      });
    f.BitBtnImportClick();
    for (const auto &[cell, value] : Expected)
      EXPECT_EQ(f.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
  }
  THeadVar Head;
};

// The 2015 block's "Отменить" stands 8 pixels from the panel's right edge, "Сохранить" 4 left of
// it.
TEST_F(FormRazdel2Test, TheButtonsOf2015) {
  TFormRazdel2 f;
  EXPECT_EQ(pfr::ButtonGapsOf(f), std::make_pair(8, 4));
}

// "204" and "214" write their own row: the rows they read keep their texts as they stand.
TEST_F(FormRazdel2Test, TheBaseButtonsOf2015WriteTheirRowAlone) {
  TFormRazdel2 f;
  f.Year = "2015";
  f.CellSet("200", "k6", "50.5");
  f.CellSet("211", "k3b", "0.125");
  for (const char *b : {"ButtonR2s204k2", "ButtonR2s214k2"})
    f.findChild<QPushButton *>(QString::fromLatin1(b))->click();
  EXPECT_EQ(f.Cell("204", "k6"), "50.50");
  EXPECT_EQ(f.Cell("214", "k3b"), "-0.125");
  EXPECT_EQ(f.Cell("200", "k6"), "50.5");
  EXPECT_EQ(f.Cell("211", "k3b"), "0.125");
}

TEST_F(FormRazdel2Test, ContributionsFollowTheRoundedRunningTotals) {
  TFormRazdel2 f;
  f.Year = "2015";
  f.ComboBoxR2KodTarif->setCurrentIndex(0); // 01: 22%, above the limit 10%, medical 5.1%
  for (const char *m : {"k4", "k5", "k6"})
    f.CellSet("200", m, "0.07");
  f.RowButtonRun("ButtonR2s200");
  f.RowButtonRun("ButtonR2s204k2");
  f.RowButtonRun("ButtonR2s205k2");
  EXPECT_EQ(f.Cell("200", "k3"), "0.21");
  EXPECT_EQ(f.Cell("205", "k3"), "0.05");
  EXPECT_EQ(f.Cell("205", "k3b"), "0.00");
  EXPECT_EQ(f.Cell("205", "k4"), "0.02");
  EXPECT_EQ(f.Cell("205", "k5"), "0.01");
  EXPECT_EQ(f.Cell("205", "k6"), "0.02");
  // The medical rows copied and computed.
  f.RowButtonRun("ButtonR2s210k2");
  f.RowButtonRun("ButtonR2s214k2");
  f.RowButtonRun("ButtonR2s215k2");
  EXPECT_EQ(f.Cell("214", "k6"), "0.07");
  EXPECT_EQ(f.Cell("215", "k3"), "0.01");
  // Outside the table's years the rates are empty and the box says so.
  f.Year = "2017";
  User().In("Сообщение").Answer(mrCancel);
  f.RowButtonRun("ButtonR2s205k2");
  EXPECT_EQ(f.Cell("205", "k3"), "0.00");
}

// The rows stand under the form's heading with their names and how the computed ones are
// computed, on the line of their cells.
TEST_F(FormRazdel2Test, TheRowsAreNamedBesideTheirCells) {
  TFormRazdel2 f;
  EXPECT_EQ(LabelText(&f, "LabelR2"), "2.1. Расчет страховых взносов по тарифу <*>");
  const std::pair<const char *, const char *> rows[] = {
      {"204", "База для начисления страховых взносов, не превышающая предельную величину "
              "(с.200 - с.201 - с.202 - с.203)"},
      {"205", "Начислено страховых взносов на обязательное пенсионное страхование с сумм, не "
              "превышающих предельную базу для начисления страховых взносов (с.204 * тариф)"},
      {"215", "Начислено страховых взносов на обязательное медицинское страхование (с.213*тариф)"},
      {"216", "Количество физических лиц, с выплат которым исчислены страховые взносы"}};
  for (const auto &[row, name] : rows) {
    SCOPED_TRACE(row);
    const std::string label = std::string("LabelR2s") + row + "k1";
    EXPECT_EQ(LabelText(&f, label), name);
    QWidget *l = ChildNamed(&f, label), *cell = ChildNamed(&f, std::string("EditR2s") + row + "k3");
    auto *grid = static_cast<QGridLayout *>(l->parentWidget()->layout());
    int lr = 0, cr = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(l), &lr, &c, &rs, &cs);
    grid->getItemPosition(grid->indexOf(cell), &cr, &c, &rs, &cs);
    EXPECT_EQ(lr, cr);
  }
  // The columns' heads stand over their cells, the months under the last three months' group.
  EXPECT_EQ(QtToCp(f.windowTitle()), "Раздел 2.1");
  const auto column = [&f](const std::string &Name) {
    QWidget *w = ChildNamed(&f, Name);
    auto *grid = static_cast<QGridLayout *>(w->parentWidget()->layout());
    int r = 0, c = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
    return c;
  };
  const std::tuple<const char *, const char *, const char *> heads[] = {
      {"LabelR2sA3", "Всего с начала расчетного периода", "k3"},
      {"LabelR2sA3b", "Предыдущий период", "k3b"},
      {"LabelR2sA4", "В том числе за последние три месяца отчетного периода", "k4"},
      {"LabelR2sB4", "1 месяц", "k4"},
      {"LabelR2sB5", "2 месяц", "k5"},
      {"LabelR2sB6", "3 месяц", "k6"},
      {"LabelR2sC3", "3", "k3"},
      {"LabelR2sC6", "6", "k6"}};
  for (const auto &[label, text, cell] : heads) {
    EXPECT_EQ(LabelText(&f, label), text);
    EXPECT_EQ(column(label), column(std::string("EditR2s200") + cell)) << label;
  }
  // Names and cells fit the screen.
  EXPECT_LE(f.minimumSizeHint().width(), 1366);
  EXPECT_LE(f.minimumSizeHint().height(), 768);
  // Row 213 is kept, not shown.
  EXPECT_EQ(f.findChild<QWidget *>(QStringLiteral("LabelR2s213k1")), nullptr);
}

TEST_F(FormRazdel2Test, TheCheckAsksAboutClosedCodesAndMissingPersons) {
  TFormRazdel2 f;
  f.Year = "2015";
  f.ComboBoxR2KodTarif->setCurrentIndex(1); // 03
  f.CellSet("200", "k5", "10.00");
  User()
      .In("Внимание!")
      .Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("\"03\" с 2015 года НЕ действует!"), std::string::npos);
        d->done(mrCancel); // "Оставить так"
      })
      .In("Внимание!")
      .Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Ошибка в графе 5!"), std::string::npos) << BoxText(d);
        d->done(mrOK);
      });
  EXPECT_FALSE(f.ValuesCheck());
  f.CellSet("207", "k5", "1");
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_TRUE(f.ValuesCheck());
}

TEST_F(FormRazdel2Test, ImportByPeriod) {
  TFundsPerson p;
  p.Code = "1";
  p.Tariff = "01";
  p.Months["ИТ"] = {"100", "0", "0", "0", "0", "0", "0", "0", "0", "200", "0", "50"};
  TFundsPerson other;
  other.Code = "9";
  other.Tariff = "08";
  other.Months["ИТ"] = {"999"};
  Sources({p, other});
  // The first quarter: every month of it is one of the last three.
  Expect("03", {{"200k3", "100.00"},
                {"200k4", "100.00"},
                {"200k3b", "0.00"},
                {"207k3", "1"},
                {"207k4", "1"},
                {"207k5", "0"},
                {"216k4", "1"},
                {"210k4", "100.00"},
                {"205k3", "22.00"}});
  // The year: months 1 to 9 in the previous period; a person counts once in each column.
  Expect("12", {{"200k3", "350.00"},
                {"200k3b", "100.00"},
                {"200k4", "200.00"},
                {"200k6", "50.00"},
                {"207k3", "1"},
                {"207k3b", "1"},
                {"207k4", "1"},
                {"207k5", "0"},
                {"207k6", "1"}});
}

TEST_F(FormRazdel2Test, ImportExemptionsAndTheLimit) {
  TFundsPerson p;
  p.Code = "1";
  p.Tariff = "01ВП";
  p.Months["ИТ"] = {"400000", "400000", "100"};
  p.Groups = {{"ПФРФк", "8.1", "ПФРФ", {"10"}},
              {"ПФРФк", "7", "ПФРФ", {"0", "5"}},
              {"ФОк", "9.1.1", "ФО", {"3"}},
              {"ФОк", "8.2", "ФО", {"0", "0", "4"}},
              {"ФОк", "1", "ФО", {"1000"}}};
  Sources({p});
  Expect("03",
         {{"202k4", "10.00"},
          {"201k5", "5.00"},
          // Temporarily staying: the medical exemptions are the payments less row 212.
          {"211k4", "400000.00"},
          {"211k6", "96.00"},
          {"212k6", "4.00"},
          // 711000 reached in month 2: 88985 above it then, all of month 3.
          {"203k4", "0.00"},
          {"203k5", "88985.00"},
          {"203k6", "100.00"},
          {"203k3", "89085.00"},
          {"208k4", "0"},
          {"208k5", "1"},
          {"208k6", "1"},
          {"208k3", "1"}},
         {{"Ошибка", "Льгота п.3 статьи 9"}, {"Сообщение", "Импорт данных завершен."}});
}

// The 2015 import logs each person read with the product's tariff and card code, and logs it
// done whether its tariff fits the block or not: one with a card, one whose card is missing and
// one whose tariff 07 does not fit the block 01.
TEST_F(FormRazdel2Test, ImportLogsEveryPersonReadDoneWithItsTariffAndCode) {
  TFundsPerson taken, missing, other;
  taken.Code = "1";
  taken.Tariff = "01";
  taken.Months["ИТ"] = {"1000"};
  missing = taken;
  missing.Code = "9";
  other = taken;
  other.Tariff = "07";
  Sources({taken, missing, other});
  const pfr::TImportLog import(Tmp / "Log/");
  Expect("03", {{"200k4", "2000.00"}, {"207k4", "2"}});
  const std::string log = import.Text();
  const auto lines = [&log](const std::string &Text) { return pfr::TImportLog::Count(log, Text); };
  const std::pair<std::string, size_t> persons[] = {
      {"(7) Иванов Иван  \"01\" (К=1)", 1},
      {"(7) Иванов Иван  \"07\" (К=1)", 1},
      {"Кода (9) нет в БД программы \"Сотрин\"! \"01\" (К=9)", 1}};
  for (const auto &[d, n] : persons) {
    EXPECT_EQ(lines("(0)  " + d + "\r\n"), n) << log;
    EXPECT_EQ(lines("(1)  " + d + " завершено\r\n"), n) << log;
  }
  // The 2015 import logs its start and its end.
  EXPECT_EQ(lines("(0) Импорт...\r\n"), 1u) << log;
  EXPECT_EQ(lines("(0) Импорт завершен\r\n"), 1u) << log;
}

TEST_F(FormRazdel2Test, ImportWithAMissingSourceKeepsTheCells) {
  TFormRazdel2 f(&Head);
  f.Year = "2015";
  f.CellSet("200", "k3", "5.00");
  User().In("Внимание!").Then([this](QDialog *d) {
    EXPECT_NE(BoxText(d).find(Head.PathVesk10Data + "2015/DedUzav.LXB"), std::string::npos)
        << BoxText(d);
    d->done(mrCancel);
  });
  f.BitBtnImportClick();
  EXPECT_EQ(f.Cell("200", "k3"), "5.00");
  // Present but not a record file: named, the cells kept, no completion.
  FileBytesWrite(Head.PathVesk10Data + "2015/DedUzav.LXB", std::string(300, '\xFF'));
  ASSERT_TRUE(PersonnelMainMake(Head.PathOrdelData + "2015/Main.LXB", {{{"К", "1"}}}));
  User().In("LxBase - Сообщение").Answer(mrCancel).In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Не удалось открыть"), std::string::npos) << BoxText(d);
    d->done(mrCancel);
  });
  f.BitBtnImportClick();
  EXPECT_EQ(f.Cell("200", "k3"), "5.00");
}

// The import of a block on the screen: whatever it met, the button is enabled again and the
// control that had the focus gets it back.
TEST_F(FormRazdel2Test, TheImportGivesTheFocusBack) {
  TFormRazdel2 f(&Head);
  f.Year = "2015";
  User().In("FormRazdel2").Then([](QDialog *d) {
    QWidget *import = ChildNamed(d, "BitBtnImport");
    import->setFocus();
    ASSERT_EQ(d->focusWidget(), import);
    User().In("Внимание!").Answer(mrCancel); // no sources
    static_cast<QPushButton *>(import)->click();
    EXPECT_TRUE(import->isEnabled());
    EXPECT_EQ(d->focusWidget(), import);
    d->done(mrCancel);
  });
  UiModalShow(&f);
}

} // namespace
} // namespace pfrcalc15a
