// The inventory windows ADV-6-3 and ADV-6-5 under the scripted user: the period rules of 2010,
// the settings card read, and the printed inventories read back through LibreOffice.
#include "forms/pfr/common/legacy/Adv.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <tuple>

namespace pfrlegacy::test {
namespace {

// An edition whose viewer notes the file it was handed.
class TPrintEdition : public TTestEdition {
public:
  TViewerNote Viewer{Folder.Path()};
  std::string Print() const override { return Viewer.Path; }
  std::string Shown() const { return Viewer.Shown(); }
};

size_t Count(const std::string &Text, const std::string &Part) {
  size_t n = 0;
  for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
    ++n;
  return n;
}

class AdvTest : public WindowTest {
protected:
  TPrintEdition Edition;
  AdvTest() {
    pfr::TPfrReport &r = Edition.Values;
    ReportFill(r);
    r.ReportNameShort = " Ромашка ";
    r.ReportBossJob = "Директор";
    r.ReportBossName1 = "Иван"; // the first name alone
  }
  bool Checked(const std::array<QCheckBox *, 4> &Boxes, int Index) {
    return Boxes[size_t(Index)]->isChecked();
  }
  // The inventory as the window's print button writes it into the job folder.
  std::string Printed(TFormAdv &Window) {
    User().In(Window.objectName().toStdString()).Then([](QDialog *d) {
      ClickButton(d, "BButtonRTF");
      ClickButton(d, "BitBtnCancel");
    });
    Window.Execute();
    return FileBytes(Edition.PathJob() + (Window.Nova ? "0007_A65.rtf" : "ADV63.rtf"));
  }
};

TEST_F(AdvTest, Adv63Of2010MarksTheHalfYearsAndPrintsTheInventory) {
  TFormAdv63 adv(Edition);
  adv.EditYear->setText(QStringLiteral("2010"));
  adv.PeriodTick(false, 3); // a quarter of 2010 becomes its half-year
  EXPECT_TRUE(Checked(adv.CheckBoxPeriod, 1));
  EXPECT_FALSE(Checked(adv.CheckBoxPeriod, 0));
  {
    TFormAdv63 initial(Edition);
    initial.KindTick("исходные");
    // The panel shows them disabled as a whole; their own state is what the rule sets.
    EXPECT_TRUE(initial.CheckBoxPeriodK[0]->testAttribute(Qt::WA_ForceDisabled));
  }
  adv.KindTick("корректирующие");
  EXPECT_FALSE(adv.CheckBoxPeriodK[0]->testAttribute(Qt::WA_ForceDisabled));
  adv.EditYearK->setText(QStringLiteral("2010"));
  adv.PeriodTick(true, 9);
  EXPECT_TRUE(Checked(adv.CheckBoxPeriodK, 3));
  adv.Edit3->setText(QStringLiteral("17"));
  adv.EditSN->setText(QStringLiteral("1300.5"));
  adv.CategoryCode = "НР";

  User().In("FormAdv63").Then([](QDialog *d) {
    TypeInto(d, "Edit2", "срок {1} \\ 2");
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute();
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "Adv63.LXB"));
  const std::string file = Edition.PathJob() + "ADV63.rtf";
  EXPECT_EQ(Edition.Shown(), OsNativePath(file) + "\n");
  const std::string text = TOffice::Text(file);
  EXPECT_EQ(TOffice::Sheets(file), 1);
  for (const char *part : {"Форма АДВ-6-3", "087-001-000001", "Ромашка", "7701000001", "770101001",
                           "НР", "срок {1} \\ 2", "1300.5", "17", "Директор",
                           "Отчетный период 2010 года: I полугодие", " - корректирующая"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // The first name alone, without blanks around it.
  EXPECT_NE(text.find("\nИван\n"), std::string::npos);
  // The 2010 half-year, the corrective type and the corrected year's end.
  EXPECT_EQ(Count(text, "X"), 3u) << text;
}

TEST_F(AdvTest, Adv65PrintsItsSumsWithTwoDecimalsIntoThePacksFile) {
  TFormAdv65 adv(Edition);
  adv.EditYear->setText(QStringLiteral("2013"));
  adv.PeriodTick(false, 3); // no half-years in this edition
  EXPECT_TRUE(Checked(adv.CheckBoxPeriod, 0));
  adv.KindTick("исходные");
  adv.PackNumber = "12";
  adv.EditPachSum->setText(QStringLiteral("1234.5"));
  adv.EditPachStd->setText(QStringLiteral("100"));
  adv.EditSU->setText(QStringLiteral(" 77.1 "));
  adv.Edit5->setText(CpToQt("  АДВ-11 "));
  adv.Edit4->setText(QStringLiteral("1"));
  User().In("FormAdv65").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute();
  const std::string file = Edition.PathJob() + "0012_A65.rtf";
  EXPECT_EQ(Edition.Shown(), OsNativePath(file) + "\n");
  const std::string text = TOffice::Text(file);
  EXPECT_EQ(TOffice::Sheets(file), 1);
  for (const char *part : {"Форма АДВ-6-5", "1234.50", "100.00", "77.10", "АДВ-11", "2015",
                           "Иные входящие документы: ", "СЗВ-6-4"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_GE(Count(text, "0.00"), 4u);      // the empty sums
  EXPECT_EQ(Count(text, "X"), 2u) << text; // the first quarter and the initial type
  // The layout: form codes at 9 pt, the contributions' total right-aligned, the payments'
  // first caption merged with the cell below.
  const std::string flat = TOffice::Flat(file);
  EXPECT_TRUE(OfficeRunStyled(flat, "Код по ОКУД", "fo:font-size=\"9pt\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "77.10", "fo:text-align=\"end\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "1234.50", "fo:text-align=\"end\""));
  EXPECT_NE(flat.find("table:number-rows-spanned=\"2\""), std::string::npos);
}

// Both inventories with every field at a long text (the organisation's name, the other
// documents and the notes over several lines) and every sum filled still print on one sheet,
// the signatures on it.
TEST_F(AdvTest, InventoriesOfLongTextsKeepToTheirSheet) {
  Edition.Values.ReportNameShort =
      "Общество с ограниченной ответственностью Ромашка-Строй-Монтаж-Сервис Северо-Западного "
      "региона";
  std::string other;
  for (int k = 1; k <= 12; ++k)
    other += "АДВ-" + std::to_string(k) + " от 01.0" + std::to_string(k % 9 + 1) + ".2013; ";
  TFormAdv65 adv(Edition);
  adv.EditYear->setText(QStringLiteral("2013"));
  adv.PackNumber = "3";
  for (QLineEdit *edit :
       {adv.EditPachSum, adv.EditPachStd, adv.EditPachUxx, adv.EditSN, adv.EditSU})
    edit->setText(QStringLiteral("123456789.12"));
  adv.Edit5->setText(CpToQt(other));
  adv.Edit4->setText(QStringLiteral("999"));
  User().In("FormAdv65").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute();
  const std::string adv65 = Edition.PathJob() + "0003_A65.rtf";
  EXPECT_EQ(TOffice::Sheets(adv65), 1);
  EXPECT_NE(TOffice::Text(adv65).find("АДВ-12"), std::string::npos);

  TFormAdv63 adv63(Edition);
  adv63.EditYear->setText(QStringLiteral("2010"));
  adv63.Edit3->setText(QStringLiteral("9999"));
  adv63.EditSN->setText(QStringLiteral("123456789.12"));
  User().In("FormAdv63").Then([&](QDialog *d) {
    TypeInto(d, "Edit2", other + other);
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv63.Execute();
  const std::string file = Edition.PathJob() + "ADV63.rtf";
  EXPECT_EQ(TOffice::Sheets(file), 1);
  EXPECT_NE(TOffice::Text(file).find("Директор"), std::string::npos);
}

// The personal records of 2013: ADV-6-5 reads its amounts by their digits (a comma is no
// decimal point) and boxes the year beside the period; ADV-6-3 gives the year a row of its own.
TEST_F(AdvTest, TheRecordsOf2013InventoriesReadAmountsByDigitsAndLayTheirYearRows) {
  Edition.Rules.Adv65NumRules = NumRulesDigitsSigned;
  Edition.Rules.AdvOwnRows = true;
  TFormAdv65 adv(Edition);
  adv.PackNumber = "7";
  const std::pair<QLineEdit *, const char *> sums[] = {{adv.EditPachSum, "12 345.678"},
                                                       {adv.EditPachStd, "1234,56"},
                                                       {adv.EditPachUxx, "-0.4"},
                                                       {adv.EditSN, "1 500.5"},
                                                       {adv.EditSU, "1234.5"}};
  for (const auto &[edit, text] : sums)
    edit->setText(QString::fromLatin1(text));
  User().In("FormAdv65").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute();
  // The block heads in bold: the character format of their cell opens with \b.
  const std::string rtf = FileBytes(Edition.PathJob() + "0007_A65.rtf");
  for (const char *head : {"Реквизиты страхователя:", "Отчетный период:", "Тип сведений:"}) {
    const size_t at = rtf.find(head);
    ASSERT_NE(at, std::string::npos) << head;
    const std::string format = rtf.substr(rtf.rfind("\\pard", at), at - rtf.rfind("\\pard", at));
    EXPECT_NE(format.find("\\b\\f"), std::string::npos) << head << ": " << format;
  }
  std::string text = TOffice::Text(Edition.PathJob() + "0007_A65.rtf");
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_EQ(TextsMissingInOrder(text, {"Наименование (сокращенное)", "I квартал", "год",
                                       "Календарного года", "2015", "Тип сведений", "12345.68",
                                       "123456.00", "-0.40", "1500.50", "1234.50"}),
            "")
      << text;
  EXPECT_EQ(text.find("год:"), std::string::npos); // ADV-6-3's period row

  TFormAdv63 adv63(Edition);
  adv63.EditYear->setText(QStringLiteral("2012"));
  User().In("FormAdv63").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv63.Execute();
  // "Календарного года" opens a row of its own, its cell to 1859 twips.
  EXPECT_NE(FileBytes(Edition.PathJob() + "ADV63.rtf").find("\\clwWidth1888\\cellx1859 "),
            std::string::npos);
  text = TOffice::Text(Edition.PathJob() + "ADV63.rtf");
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_EQ(TextsMissingInOrder(text, {"Отчетный период:", "год:", "Календарного года", "2012",
                                       "Отчетный период 2010 года"}),
            "")
      << text;
}

// Both inventories' contribution totals: the table from 108 twips left of the margin, its first
// column one cell over the two caption rows, its cells keeping 108 twips inside and their texts
// at the top; the justified date line. The records of 2013 draw no line under "Тип
// сведений:"; the older packs' inventories keep it.
TEST_F(AdvTest, TheInventoriesContributionsTableDateLineAndTheLineUnderTheType) {
  for (const bool own : {true, false}) {
    Edition.Rules.AdvOwnRows = own;
    Edition.Rules.AdvTypeLined = !own;
    TFormAdv63 adv63(Edition);
    TFormAdv65 adv65(Edition);
    adv65.PackNumber = "7";
    for (TFormAdv *w : std::initializer_list<TFormAdv *>{&adv63, &adv65}) {
      SCOPED_TRACE(w->objectName().toStdString() + (own ? " 2013" : " older"));
      User().In(w->objectName().toStdString()).Then([](QDialog *d) {
        ClickButton(d, "BButtonRTF");
        ClickButton(d, "BitBtnCancel");
      });
      w->Execute();
      const std::string file = Edition.PathJob() + (w == &adv63 ? "ADV63.rtf" : "0007_A65.rtf");
      const std::string rtf = FileBytes(file);
      const std::vector<std::string> places = RtfRowPlaces(rtf);
      EXPECT_EQ(std::count(places.begin(), places.end(), "-108 108: 1862 3833 5804 7775 9746"), 2);
      EXPECT_EQ(std::count(places.begin(), places.end(), "-108 108: 1862 5804 9746"), 1);
      // Its cells keep 108 twips inside their sides and set their texts at the top.
      const size_t head = rtf.rfind("\\trowd", rtf.find("Сумма страховых взносов на страховую"));
      const size_t totals = rtf.find("Всего начислено", rtf.find("Уплачено"));
      ASSERT_NE(totals, std::string::npos);
      const std::string table = rtf.substr(head, totals - head);
      EXPECT_EQ(Count(table, "\\trpaddl108\\trpaddr108"), 3u) << table;
      EXPECT_EQ(Count(table, "\\clvertalt"), 13u) << table;
      EXPECT_EQ(Count(table, "\\clvertalc"), 0u) << table;
      // The date line in the head's "Plain Text" style, justified, in Arial 10.
      std::string line = "Дата _________________";
      for (int i = 0; i < 9; ++i)
        line += "\\tab";
      line += " МП\\par}";
      const size_t date = rtf.find(line);
      ASSERT_NE(date, std::string::npos) << line;
      const size_t par = rtf.rfind("\\pard", date);
      EXPECT_EQ(rtf.substr(par, date - par), "\\pard\\plain \\s15\\qj \\fi567\\sb120 {\\f1\\fs20 ");
      // ADV-6-5's payments table merges two cells of its own.
      EXPECT_EQ(Count(TOffice::Flat(file), "table:number-rows-spanned=\"2\""),
                w == &adv63 ? 1u : 3u);
      const size_t type = rtf.find("Тип сведений:");
      ASSERT_NE(type, std::string::npos);
      const size_t row = rtf.rfind("\\trowd", type);
      EXPECT_EQ(rtf.substr(row, type - row).find("\\clbrdrb\\brdrs") == std::string::npos, own);
    }
  }
}

// Both inventories' rows where the form measures them: 57 twips left of the margin, as much
// inside their cells' sides, with their cells ending at the form's edges; ADV-6-5 builds the
// rows of computed values 56 twips left of it with the kit's 28, its payments table at least 142
// twips tall.
TEST_F(AdvTest, TheInventoriesRowsStandAtTheFormsEdges) {
  Edition.Rules.AdvOwnRows = true;
  TFormAdv63 adv63(Edition);
  TFormAdv65 adv65(Edition);
  adv65.PackNumber = "7";
  const std::vector<std::string> rows63 = {
      "-57 57: 7106 9695",           "-57 57: 1683 4301 5423 8598 9691",
      "-57 57: 2420 7293 9743",      "-57 57: 925 1208 2420 2696 3922 4225 4813 5108 7293 9743",
      "-57 57: 1859 3104 7293 9743", "-57 57: 3062 3196 8327 8461 9595"};
  const std::vector<std::string> rows65 = {
      "-56 28: 3969 9639",
      "-56 28: 1701 3969 5670 7938 9639",
      "-57 57: 3104 7293 9743",
      "-56 28: 3118 9639",
      "-56 28: 1134 1417 3118 3402 4536 4819 5386 5670 7938 9072 9639",
      "-57 57: 7371 9639",
      "-56 28: 2268 3969 9639",
      "-56 28: 2268 3969 6804 9639",
      "-57 57: 3062 3196 8327 8461 9595"};
  for (TFormAdv *w : std::initializer_list<TFormAdv *>{&adv63, &adv65}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const std::string rtf = Printed(*w);
    const std::vector<std::string> places = RtfRowPlaces(rtf);
    for (const std::string &row : w == &adv63 ? rows63 : rows65)
      EXPECT_NE(std::find(places.begin(), places.end(), row), places.end())
          << row << "\n"
          << ::testing::PrintToString(places);
    // Only ADV-6-5's name and period rows and its payments table have a height of their own.
    std::vector<std::string> tall;
    for (size_t at = rtf.find("\\trrh"); at != std::string::npos; at = rtf.find("\\trrh", at + 1))
      if (rtf.compare(at, 7, "\\trrh0\\") != 0)
        tall.push_back(rtf.substr(at, 10));
    EXPECT_EQ(tall, w == &adv63 ? std::vector<std::string>{}
                                : std::vector<std::string>(5, "\\trrh142\\t"));
    // The correction's frame: its three spacer rows 2 points tall, its lines on their cells.
    EXPECT_EQ(std::count(places.begin(), places.end(), "-57 57: 2346 9663"), 3);
    int spacers = 0;
    for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
      if (const std::string row = rtf.substr(at, rtf.find("\\row", at) - at);
          Count(row, "\\cellx") == 2 && row.find("\\cellx2346 ") != std::string::npos) {
        EXPECT_EQ(Count(row, "\\fs4 "), 2u) << row;
        ++spacers;
      }
    EXPECT_EQ(spacers, 3);
    // ADV-6-5's period captions draw the lines between their boxes.
    if (w == &adv65) {
      const size_t half = rtf.find("I полугодие");
      ASSERT_NE(half, std::string::npos);
      const size_t at = rtf.rfind("\\trowd", half);
      const std::string row = rtf.substr(at, half - at);
      EXPECT_NE(row.find("\\clbrdrt\\brdrnone \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrnone "
                         "\\clbrdrr\\brdrs\\brdrw10 \\cltxlrtb\\clwWidth1701\\cellx3118"),
                std::string::npos)
          << row;
    }
  }
}

// ADV-6-3's title in the head's "heading 1" style, centred in 12 points, not bold, its letters
// 1 point apart; both inventories declare that style and "footer".
TEST_F(AdvTest, Adv63TitleStandsInTheHeading1Style) {
  TFormAdv63 adv63(Edition);
  TFormAdv65 adv65(Edition);
  adv65.PackNumber = "7";
  for (TFormAdv *w : std::initializer_list<TFormAdv *>{&adv63, &adv65}) {
    const std::string rtf = Printed(*w);
    const std::string styles = rtf.substr(0, rtf.find("}}", rtf.find("{\\stylesheet")) + 1);
    EXPECT_NE(styles.find("{\\s1\\qc \\sb80\\keepn\\outlinelevel0\\b\\expndtw20\\fs24 "
                          "\\sbasedon0 \\snext0 heading 1;}"),
              std::string::npos)
        << styles;
    EXPECT_NE(
        styles.find("{\\s17\\ql \\tqc\\tx4153\\tqr\\tx8306\\fs20 \\sbasedon0 \\snext17 footer;}"),
        std::string::npos)
        << styles;
  }
  const std::string rtf = FileBytes(Edition.PathJob() + "ADV63.rtf");
  const size_t title = rtf.find("ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР\\par}");
  ASSERT_NE(title, std::string::npos);
  const size_t par = rtf.rfind("\\pard", title);
  EXPECT_EQ(rtf.substr(par, title - par),
            "\\pard\\plain \\s1\\qc \\sb80\\keepn\\outlinelevel0 {\\b0\\f1\\fs24\\expndtw20 ");
}

// Both inventory windows frame the correction group inside the shown-only panel, their years
// upper case; ADV-6-5 names its contract type in the hint.
TEST_F(AdvTest, TheInventoryWindowsFrameTheCorrectionGroup) {
  TFormAdv63 adv63(Edition);
  TFormAdv65 adv65(Edition);
  for (TFormAdv *w : std::initializer_list<TFormAdv *>{&adv63, &adv65}) {
    SCOPED_TRACE(w->objectName().toStdString());
    auto *panel3 = w->findChild<QFrame *>(QStringLiteral("Panel3"));
    ASSERT_NE(panel3, nullptr);
    EXPECT_EQ(panel3->frameShape(), QFrame::Box);
    EXPECT_EQ(panel3->parentWidget()->objectName(), QStringLiteral("Panel1"));
    for (const char *name : {"CheckBoxKr", "CheckBoxOt", "CheckBox3k", "CheckBox6k", "CheckBox9k",
                             "CheckBox12k", "LabelYearK", "EditYearK"})
      EXPECT_NE(panel3->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(panel3->findChild<QWidget *>(QStringLiteral("CheckBoxIs")), nullptr);
    for (QLineEdit *e : {w->EditYear, w->EditYearK}) {
      e->setText(CpToQt("2013г"));
      EXPECT_EQ(QtToCp(e->text()), "2013Г");
    }
  }
  EXPECT_EQ(QtToCp(adv65.ComboBoxDg->toolTip()), "Тип договора");
}

// Both inventory windows open at their design sizes, 540 pixels wide, with every caption
// whole (the long one on two lines) and the years readable.
TEST_F(AdvTest, TheInventoryWindowsCutNoCaption) {
  TFormAdv63 adv63(Edition);
  TFormAdv65 adv65(Edition);
  for (TFormAdv *w : std::initializer_list<TFormAdv *>{&adv63, &adv65}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(540, w->Nova ? 480 : 440));
    EXPECT_EQ(w->minimumSize(), QSize(540, 440));
    for (QLabel *l : w->findChildren<QLabel *>())
      if (l->wordWrap())
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << QtToCp(l->text());
      else
        EXPECT_GE(l->width(), l->sizeHint().width()) << QtToCp(l->text());
    for (QCheckBox *b : w->findChildren<QCheckBox *>())
      EXPECT_GE(b->width(), b->sizeHint().width()) << QtToCp(b->text());
    for (QLineEdit *e : {w->EditYear, w->EditYearK})
      EXPECT_GT(e->width(), e->fontMetrics().horizontalAdvance(QStringLiteral("2013")) + 8);
    w->hide();
  }
}

// The row naming the pack's documents: the legacy packs' wording, or the edition's own.
TEST_F(AdvTest, Adv65NamesThePacksDocumentsInTheEditionsWording) {
  const std::string payments = "Сведения о сумме выплат и иных вознаграждений, о начисленных и "
                               "уплаченных страховых взносах на обязательное пенсионное "
                               "страхование и страховом стаже застрахованного лица СЗВ-6-4";
  const std::string own = "Сведения о начисленных и уплаченных страховых взносах на "
                          "обязательное пенсионное страхование и страховом стаже "
                          "застрахованного лица СЗВ-6-4";
  for (const auto &[row, shown, absent] :
       {std::tuple{std::string(), payments, own}, std::tuple{own, own, payments}}) {
    Edition.Rules.Adv65DocumentsRow = row;
    TFormAdv65 adv(Edition);
    adv.PackNumber = "3";
    User().In("FormAdv65").Then([](QDialog *d) {
      ClickButton(d, "BButtonRTF");
      ClickButton(d, "BitBtnCancel");
    });
    adv.Execute();
    std::string text = TOffice::Text(Edition.PathJob() + "0003_A65.rtf");
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find(shown), std::string::npos) << row << "\n" << text;
    EXPECT_EQ(text.find(absent), std::string::npos) << row;
  }
}

// Both inventories read as the form: the column heads over the counts, the heads of the sums
// over their cells (the income sums only in ADV-6-5), and each on the line of what it names.
TEST_F(AdvTest, TheInventoryWindowsShowTheFormsTable) {
  TFormAdv63 adv63(Edition);
  TFormAdv65 adv65(Edition);
  for (QDialog *d : std::initializer_list<QDialog *>{&adv63, &adv65}) {
    auto *grid = qobject_cast<QGridLayout *>(d->layout());
    ASSERT_NE(grid, nullptr);
    const auto at = [grid, d](const char *Name) {
      QWidget *w = d->findChild<QWidget *>(QString::fromLatin1(Name));
      int row = -1, column = -1, rows, columns;
      if (w)
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
      return std::pair{row, column};
    };
    const auto text = [d](const char *Name) {
      auto *l = d->findChild<QLabel *>(QString::fromLatin1(Name));
      return l ? QtToCp(l->text()) : std::string("(none)");
    };
    EXPECT_EQ(text("Label6"), "Наименование входящих документов");
    EXPECT_EQ(text("Label7"), "Количество документов в пачке");
    EXPECT_EQ(at("Label7").second, at("Edit3").second);
    EXPECT_EQ(text("Label11"), "Суммы страховой части ");
    EXPECT_EQ(text("Label12"), "Суммы накопительной части ");
    for (const auto &[head, cell, caption] :
         {std::tuple{"Label13", "EditSN", "Начислено"}, std::tuple{"Label4", "EditSU", "Уплачено"},
          std::tuple{"Label14", "EditNN", "Начислено"},
          std::tuple{"Label16", "EditNU", "Уплачено"}}) {
      EXPECT_EQ(text(head), caption);
      EXPECT_EQ(at(head).second, at(cell).second) << head;
      EXPECT_EQ(at(head).first + 1, at(cell).first) << head;
    }
    EXPECT_EQ(at("Label15").first, at("EditSN").first);
    const bool nova = d == &adv65;
    EXPECT_EQ(text("Label9"), nova ? "Суммы доходов" : "(none)");
    if (nova) {
      for (const auto &[head, cell, caption] : {std::tuple{"Label17", "EditPachSum", "всего"},
                                                std::tuple{"Label18", "EditPachStd", "до предела"},
                                                std::tuple{"Label19", "EditPachUxx", "сверх"}}) {
        EXPECT_EQ(text(head), caption);
        EXPECT_EQ(at(head).second, at(cell).second) << head;
      }
    }
  }
}

// The correction group opens enabled and follows the initial type's box: an initial pack turns
// it off (the corrected year on the button face), a correcting or cancelling pack leaves it on,
// and a pack of no known kind leaves it as it opened. The window stands at the screen's centre
// and opens on "Доку&мент".
TEST_F(AdvTest, TheCorrectionGroupFollowsTheInitialBoxAndTheWindowOpensCentred) {
  for (const auto &[kind, on, typed] :
       {std::tuple{"исходные", false, "CheckBoxIs"},
        std::tuple{"корректирующие", true, "CheckBoxKr"},
        std::tuple{"отменяющие", true, "CheckBoxOt"}, std::tuple{"", true, ""}}) {
    SCOPED_TRACE(kind);
    TFormAdv63 adv(Edition);
    adv.KindTick(kind);
    if (on)
      adv.PeriodTick(true, 6);
    User().In("FormAdv63").Then([&](QDialog *d) {
      auto &w = *static_cast<TFormAdv *>(d);
      for (QCheckBox *b : {w.CheckBoxIs, w.CheckBoxKr, w.CheckBoxOt})
        EXPECT_EQ(b->isChecked(), b->objectName() == QString::fromLatin1(typed));
      // Enabled as far as the shown-only panel lets it be.
      QWidget *panel1 = d->findChild<QWidget *>(QStringLiteral("Panel1"));
      for (QCheckBox *b : w.CheckBoxPeriodK)
        EXPECT_EQ(b->isEnabledTo(panel1), on);
      EXPECT_EQ(w.LabelYearK->isEnabledTo(panel1), on);
      EXPECT_EQ(w.EditYearK->isEnabledTo(panel1), on);
      const QColor window = LxStandardColour(w.EditYearK, QPalette::Base);
      const QColor face = LxStandardColour(w.EditYearK, QPalette::Button);
      EXPECT_NE(window, face);
      EXPECT_EQ(w.EditYearK->palette().color(QPalette::Base), on ? window : face);
      EXPECT_EQ(w.CheckBoxPeriodK[1]->isChecked(), on); // the opener's box kept while on
      EXPECT_EQ(d->focusWidget(), w.BButtonRTF);
      const QRect area = QGuiApplication::primaryScreen()->geometry();
      EXPECT_EQ(d->pos(), QPoint(area.x() + (area.width() - d->width()) / 2,
                                 area.y() + (area.height() - d->height()) / 2));
      ClickButton(d, "BitBtnCancel");
    });
    adv.Execute();
    EXPECT_EQ(User().Pending(), 0u);
  }
}

TEST_F(AdvTest, TheSettingsCardFillsTheWindowAndAFileThatCannotBeMadeIsReported) {
  {
    TFormAdv63 maker(Edition);
    maker.Ini->FileNameSet(Edition.PathJob() + "Adv63.LXB");
    ASSERT_TRUE(maker.Ini->BaseControl(true, true, true));
    TLxBase base;
    base.FileNameSet(maker.Ini->FileName());
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    for (const auto &[k, v] : {std::pair{"К", "Реквизиты и параметры"},
                               {"ПРМ", " заметка "},
                               {"ТПС", "О"},
                               {"ГДК", "2012"},
                               {"ПРК", "6"}})
      base.FieldSet(k, v);
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  TFormAdv63 adv(Edition);
  // The print file held as a folder cannot be made.
  ASSERT_TRUE(OsFolderCreate(Edition.PathJob() + "ADV63.rtf"));
  User().In("FormAdv63").Then([](QDialog *d) {
    auto &w = *static_cast<TFormAdv *>(d);
    EXPECT_EQ(QtToCp(w.Edit2->text()), "заметка");
    EXPECT_TRUE(w.CheckBoxOt->isChecked());
    EXPECT_EQ(QtToCp(w.EditYearK->text()), "2012");
    EXPECT_TRUE(w.CheckBoxPeriodK[1]->isChecked());
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Ошибка создания файла:"), std::string::npos);
    d->done(mrCancel);
  });
  adv.Execute();
}

// The window only reads its settings card: a file that can be made ready opens the window
// whatever its card holds, a damaged card passed over for the opener's values.
TEST_F(AdvTest, ADamagedSettingsCardIsPassedOverAndTheWindowOpens) {
  const std::string file = Edition.PathJob() + "Adv63.LXB";
  {
    TLxIni maker;
    maker.FileNameSet(file);
    maker.CardCode = "Реквизиты и параметры";
    ASSERT_TRUE(maker.BaseControl(true, true, true));
    TLxBase base;
    base.FileNameSet(file);
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    // Held here: a temporary in the loop's list would be gone before the loop reads it.
    const std::string longValue(300, 'z');
    for (const auto &[k, v] :
         {std::pair{"К", "Реквизиты и параметры"}, {"ПРМ", longValue.c_str()}, {"ТПС", "О"}})
      base.FieldSet(k, v);
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  const std::string whole = FileBytes(file);
  int passedOver = 0;
  for (const TDamagedCopy &copy : DamagedCopies(whole, std::string("\0\xff", 2))) {
    SCOPED_TRACE(copy.What);
    FileBytesWrite(file, copy.Bytes);
    bool ready = false, read = false, opened = false;
    // The engine's boxes about the damaged file given up; the window, when it comes, closed.
    const auto answer = [this, &opened] {
      for (int i = 0; i < 8; ++i)
        User().In("").Then([&opened](QDialog *d) {
          if (d->objectName() == QStringLiteral("FormAdv63")) {
            opened = true;
            ClickButton(d, "BitBtnCancel");
          } else {
            d->done(mrCancel);
          }
        });
    };
    answer();
    {
      TLxIni probe;
      probe.FileNameSet(file);
      probe.CardCode = "Реквизиты и параметры";
      ready = probe.BaseControl(true, true, true);
      read = ready && probe.CardLoadCall();
    }
    User().Reset();
    FileBytesWrite(file, copy.Bytes);
    answer();
    TFormAdv63 adv(Edition);
    adv.Execute();
    User().Reset();
    EXPECT_EQ(opened, ready);
    passedOver += ready && !read;
  }
  EXPECT_GT(passedOver, 0); // some copy's card could not be read
}

} // namespace
} // namespace pfrlegacy::test
