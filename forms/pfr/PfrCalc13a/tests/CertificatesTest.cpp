// The section 3.1 row dialog of the 2013 form: how the list shows a certificate list, which
// lists the check of the calculation lets pass, the five date pairs in and out of the dialog
// and its own check of a pair with one date.
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc13a/FormSmallCertificates.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pfrcalc13a {
namespace {

TEST(PfrCalc13aCertificates, ShownAndValid) {
  const struct {
    const char *Issues, *Ends, *Shown;
    bool Valid;
  } cases[] = {
      {"", "", "", false},
      {"20130101", "20131231", "01.01.2013", false}, // a lone date has no separator to drop
      {";20130101", ";20131231", "01.01.2013", true},
      {";20130101;20130601", ";20130531;20131231", "Справок=2", true},
      {";20130101;20130601", ";20130531;", "Справок=2", false},
      {";20130101", ";20130230", "01.01.2013", false},
      {";", ";", "Справок=0", false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(CertificatesShown(c.Issues), c.Shown) << c.Issues;
    EXPECT_EQ(TFormSmallCertificates::CertificateDatesValid(c.Issues, c.Ends), c.Valid)
        << c.Issues << " " << c.Ends;
  }
}

class PfrCalc13aCertificatesTest : public TKitFixture {
protected:
  PfrCalc13aCertificatesTest() { LxMsgInstall(); }
};

// Seven certificates (an import can give them) show the first five; saving keeps those five.
TEST_F(PfrCalc13aCertificatesTest, FivePairsInAndOut) {
  TFormSmallCertificates f;
  std::string issues, ends;
  for (int m = 1; m <= 7; ++m) {
    issues += ";2013" + StrPadLeft(StrOfInt(m), '0', 2) + "01";
    ends += ";2013" + StrPadLeft(StrOfInt(m), '0', 2) + "28";
  }
  f.CertificatesToFields(issues, ends);
  EXPECT_EQ(TextOf(f.findChild<QLineEdit *>(QStringLiteral("EditSDate5k1"))), "01.05.2013");
  EXPECT_EQ(TextOf(f.findChild<QLineEdit *>(QStringLiteral("EditSDate5k2"))), "28.05.2013");
  std::string back, backEnds;
  f.CertificatesFromFields(back, backEnds, ';');
  EXPECT_EQ(back, ";20130101;20130201;20130301;20130401;20130501");
  EXPECT_EQ(backEnds, ";20130128;20130228;20130328;20130428;20130528");
  EXPECT_TRUE(f.CertificatesCheck());
}

// Leaving an amount of the 2013 certificates dialog writes the digits it holds on either side of
// the first point, and its "<" sums them so.
TEST_F(PfrCalc13aCertificatesTest, TheAmountsReadTheirDigits) {
  TFormSmallCertificates f;
  const auto edit = [&f](const char *Name) {
    return f.findChild<QLineEdit *>(QString::fromLatin1(Name));
  };
  TextSet(edit("EditBefore"), "1 000.5");
  EditExitRun(edit("EditBefore"));
  EXPECT_EQ(TextOf(edit("EditBefore")), "1000.50");
  TextSet(edit("EditMonth1"), "2,5");
  f.findChild<QPushButton *>(QStringLiteral("ButtonCalc"))->click();
  EXPECT_EQ(TextOf(edit("EditSumVsego")), "1025.50");
}

TEST_F(PfrCalc13aCertificatesTest, APairWithOneDateIsRefused) {
  TFormSmallCertificates f;
  f.CertificatesToFields(";20130101", ";20131231");
  TextSet(f.findChild<QLineEdit *>(QStringLiteral("EditSDate2k1")), "01.02.2013");
  std::string text;
  User().In("Внимание").Then([&text](QDialog *d) {
    text = StrCharReplace(BoxText(d), '\n', '\r');
    d->done(mrOK);
  });
  EXPECT_FALSE(f.CertificatesCheck());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(text, "\rОшибка заполнения полей\r\"Дата выдачи\" или \"Дата окончания\"!\r");
  // A pair with neither date valid passes and is dropped from the lists.
  TextSet(f.findChild<QLineEdit *>(QStringLiteral("EditSDate2k1")), "31.02.2013");
  EXPECT_TRUE(f.CertificatesCheck());
  std::string issues, ends;
  f.CertificatesFromFields(issues, ends, ';');
  EXPECT_EQ(issues, ";20130101");
  EXPECT_EQ(ends, ";20131231");
}

// The dialog reads as the form: each certificate's row named beside its two dates, the heads of
// the dates above them, the amounts' heads, the months under theirs.
TEST_F(PfrCalc13aCertificatesTest, TheDialogShowsTheFormsWording) {
  TFormSmallCertificates f;
  QGridLayout *grid = f.Fields.Grid(0);
  const auto at = [&f, grid](const char *Name) {
    QWidget *w = f.findChild<QWidget *>(QString::fromLatin1(Name));
    int row = -1, column = -1, rows, columns;
    if (w && grid->indexOf(w) >= 0)
      grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
    return std::pair{row, column};
  };
  const auto text = [&f](const char *Name) {
    auto *l = f.findChild<QLabel *>(QString::fromLatin1(Name));
    return l ? QtToCp(l->text()) : std::string("(none)");
  };
  EXPECT_EQ(text("LabelSDate1"), "Справка 1");
  EXPECT_EQ(text("LabelSDate5"), "Справка 5");
  EXPECT_EQ(at("LabelSDate5").first, at("EditSDate5k2").first);
  EXPECT_EQ(text("LabelSDateK1"), "Дата выдачи");
  EXPECT_EQ(text("LabelSDateK2"), "Дата окончания");
  EXPECT_EQ(at("LabelSDateK1").second, at("EditSDate1k1").second);
  EXPECT_EQ(at("LabelSDateK2").second, at("EditSDate1k2").second);
  EXPECT_LT(at("LabelSDateK1").first, at("EditSDate1k1").first);
  EXPECT_EQ(text("LabelCertificates"), "Справка учреждения медико-социальной экспертизы, ВТЭК");
  EXPECT_EQ(text("LabelSums"),
            "Суммы выплат и иных вознаграждений по каждому физическому лицу - инвалиду (руб. коп.)");
  EXPECT_EQ(text("LabelMonths"), "в том числе за последние три месяца отчетного периода:");
  EXPECT_LT(at("EditBefore").first, at("LabelMonths").first);
  EXPECT_LT(at("LabelMonths").first, at("EditMonth1").first);
  EXPECT_EQ(text("LabelMonth2"), "2 месяц");
  EXPECT_EQ(at("ButtonCalc").first, at("EditSumVsego").first);
}

} // namespace
} // namespace pfrcalc13a
