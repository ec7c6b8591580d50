// The 2012 and 2013 page editor: month buttons by the year and quarter, the activity's base
// yield and OKUN button, the page check's answers over the memo, the address clear and the
// service codes in and out of the list's comma form.
#include "forms/envd/common/Stranica13.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace envd {
namespace {

class Stranica13Test : public ::testing::Test {
protected:
  Stranica13Test() {
    LxMsgInstall();
    User.Reset();
  }
  ~Stranica13Test() override { User.Reset(); }
  // A page that passes: activity 01 with one code, 45382000, one worker a month of the first
  // quarter of 2013, computed.
  static void Passing(TFormStranicaOf2013 &E) {
    E.K1Of = [](const std::string &) { return std::string("1.569"); };
    E.YearSet("2013");
    E.ComboBoxR2s010k3->setCurrentIndex(0);
    E.MemoR2s015k3->setPlainText(QStringLiteral("012345"));
    E.ComboBoxR2s030k3->setEditText(QStringLiteral("45382000"));
    TextSet(E.EditR2s090k3, "1");
    for (size_t m = 0; m < 3; ++m) {
      TextSet(E.EditInd[m], "1");
      E.MonthClick(int(m));
    }
    E.CalcClick();
  }
  static std::string Memo(const TFormStranicaOf2013 &E) {
    return QtToCp(E.MemoR2s015k3->toPlainText());
  }
  TScriptedUser &User = TScriptedUser::Get();
};

// The lines scroll under the form's heads with their column numbers; "Рас&чет" stands at the
// left of the bottom bar, "Сохранить" and "Отменить" at its right.
TEST_F(Stranica13Test, HeadsNumbersScrollAndBar) {
  TFormStranicaOf2013 e(nullptr, false);
  auto *box = e.findChild<QScrollArea *>();
  ASSERT_NE(box, nullptr);
  auto *grid = static_cast<QGridLayout *>(box->widget()->layout());
  std::string heads;
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 3; ++c)
      heads += QtToCp(qobject_cast<QLabel *>(grid->itemAtPosition(row, c)->widget())->text()) + "|";
  EXPECT_EQ(heads, "Показатели|Код строки|Значения показателей|1|2|3|");
  EXPECT_TRUE(box->isAncestorOf(e.EditR2s110k3));
  auto *bar = static_cast<QHBoxLayout *>(e.BitBtnOK->parentWidget()->layout());
  ASSERT_EQ(bar->count(), 4);
  EXPECT_EQ(bar->itemAt(0)->widget(), e.BitBtnCalc);
  EXPECT_NE(bar->itemAt(1)->spacerItem(), nullptr);
  EXPECT_EQ(bar->itemAt(2)->widget(), e.BitBtnOK);
  EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(bar->itemAt(3)->widget())->text()), "Отменить");
  EXPECT_EQ(QtToCp(e.BitBtnCalc->toolTip()), "Перерасчет раздела");
  // The indicator's name stands right above line 080.
  int rem = -1, k1 = -1, col = 0, span = 0;
  grid->getItemPosition(grid->indexOf(e.LabelRem2), &rem, &col, &span, &span);
  grid->getItemPosition(grid->indexOf(e.EditR2s080k3), &k1, &col, &span, &span);
  EXPECT_EQ(rem + 1, k1);
  // "Дней" and "Всего в месяце" head the columns of every month's days and month length.
  QGridLayout *months = nullptr;
  for (QGridLayout *l : e.findChildren<QGridLayout *>())
    if (l->indexOf(e.EditDay[0]) >= 0)
      months = l;
  ASSERT_NE(months, nullptr);
  const auto columnOf = [months](QWidget *W) {
    int r = -1, c = -1, rs = 0, cs = 0;
    months->getItemPosition(months->indexOf(W), &r, &c, &rs, &cs);
    return c;
  };
  const auto titleAt = [months](int Col) {
    auto *l = qobject_cast<QLabel *>(months->itemAtPosition(0, Col)->widget());
    return l ? QtToCp(l->text()) : std::string();
  };
  for (size_t m = 0; m < 3; ++m) {
    EXPECT_EQ(titleAt(columnOf(e.EditDay[m])), "Дней") << m;
    EXPECT_EQ(titleAt(columnOf(e.EditLen[m])), "Всего в месяце") << m;
    EXPECT_LT(columnOf(e.ButtonMonth[m]), columnOf(e.EditDay[m]));
    EXPECT_LT(columnOf(e.EditLen[m]), columnOf(e.EditInd[m]));
  }
}

TEST_F(Stranica13Test, MonthButtonsByYearAndQuarter) {
  const struct {
    const char *Year, *Period;
    std::string Lengths;
  } rows[] = {{"2013", "21", "31/28/31"}, {"2012", "21", "31/29/31"}, {"2012", "51", "31/29/31"},
              {"2013", "34", "31/28/31"}, {"2013", "22", "30/31/30"}, {"2013", "56", "31/30/31"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string(r.Year) + "/" + r.Period);
    TFormStranicaOf2013 e(nullptr, false);
    e.YearSet(r.Year);
    e.PeriodSet(r.Period);
    std::string lengths;
    for (size_t m = 0; m < 3; ++m) {
      e.ButtonMonth[m]->click();
      lengths += (m ? "/" : "") + TextOf(e.EditLen[m]);
      EXPECT_EQ(TextOf(e.EditDay[m]), TextOf(e.EditLen[m]));
    }
    EXPECT_EQ(lengths, r.Lengths);
  }
}

TEST_F(Stranica13Test, ActivityBaseYieldAndOkunButton) {
  TFormStranicaOf2013 e(nullptr, false);
  e.YearSet("2012");
  e.ComboBoxR2s010k3->setCurrentIndex(19); // 20
  EXPECT_EQ(TextOf(e.EditR2s040k3), "5000");
  EXPECT_FALSE(e.ButtonOKUN->isEnabled());
  // Another year changes the shared table for every later page.
  TFormStranicaOf2013 later(nullptr, false);
  later.YearSet("2013");
  later.ComboBoxR2s010k3->setCurrentIndex(19);
  EXPECT_EQ(TextOf(later.EditR2s040k3), "10000");
  later.ComboBoxR2s010k3->setCurrentIndex(2); // 03
  EXPECT_EQ(TextOf(later.EditR2s040k3), "12000");
  EXPECT_TRUE(later.ButtonOKUN->isEnabled());
  // A stored base yield is replaced by the table's when the page opens.
  TPage13 stored;
  stored.Page[pvCode] = "03";
  stored.Page[pvBaseYield] = "11000";
  later.PageSet(stored);
  later.ActivityChange();
  EXPECT_EQ(TextOf(later.EditR2s040k3), "12000");
}

TEST_F(Stranica13Test, PageCheckAnswers) {
  {
    SCOPED_TRACE("blank lines go, the codes keep their order");
    TFormStranicaOf2013 e(nullptr, false);
    Passing(e);
    e.MemoR2s015k3->setPlainText(QStringLiteral("012345\n \n\n016000"));
    EXPECT_TRUE(e.PageCheck());
    EXPECT_EQ(Memo(e), "012345\n016000");
    EXPECT_EQ(e.Page().Okun, "012345,016000");
  }
  {
    SCOPED_TRACE("a five-digit code kept with \"Оставить так\"");
    TFormStranicaOf2013 e(nullptr, false);
    Passing(e);
    e.MemoR2s015k3->setPlainText(QStringLiteral("12345"));
    User.In("Внимание!").Answer(mrCancel);
    EXPECT_TRUE(e.PageCheck());
    EXPECT_EQ(User.Pending(), 0u);
  }
  {
    SCOPED_TRACE("activity 05 refuses service codes");
    TFormStranicaOf2013 e(nullptr, false);
    Passing(e);
    e.ComboBoxR2s010k3->setCurrentIndex(4);
    e.CalcClick();
    User.In("Внимание!").Answer(mrOK);
    EXPECT_FALSE(e.PageCheck());
    EXPECT_EQ(User.Pending(), 0u);
  }
  {
    SCOPED_TRACE("a seven-digit code: asked in 2013, not in 2012");
    for (const bool okato : {false, true}) {
      TFormStranicaOf2013 e(nullptr, okato);
      Passing(e);
      e.ComboBoxR2s030k3->setEditText(QStringLiteral("4570100"));
      if (!okato)
        User.In("Внимание!").Answer(mrOK);
      EXPECT_EQ(e.PageCheck(), okato);
      EXPECT_EQ(User.Pending(), 0u);
    }
  }
  {
    SCOPED_TRACE("line 100 as 35303.00 is the computed 35303");
    TFormStranicaOf2013 e(nullptr, false);
    Passing(e);
    EXPECT_EQ(TextOf(e.EditR2s100k3), "35303");
    EXPECT_EQ(TextOf(e.EditR2s110k3), "5295");
    TextSet(e.EditR2s100k3, "35303.00");
    EXPECT_TRUE(e.PageCheck());
  }
}

TEST_F(Stranica13Test, AddressClearKeepsTheCodes) {
  TFormStranicaOf2013 e(nullptr, false);
  TPage13 p;
  for (int i = 0; i < AddressPartCount; ++i)
    p.Page[size_t(pvAddress + i)] = "X" + std::to_string(i);
  e.PageSet(p);
  e.AddressClear();
  const TPage13 back = e.Page();
  std::string kept;
  for (int i = 0; i < AddressPartCount; ++i)
    if (!back.Page[size_t(pvAddress + i)].empty())
      kept += std::to_string(i) + " ";
  EXPECT_EQ(kept, "0 3 6 9 12 15 ");
  EXPECT_EQ(TextOf(e.EditARus), "");
}

TEST_F(Stranica13Test, MissingOkunHelp) {
  THeadVarDecl globals;
  globals.PathShabl = "/nonexistent/Shabl/";
  TFormStranicaOf2013 e(nullptr, false);
  e.Globals = &globals;
  std::string text;
  User.In("Внимание").Then([&text](QDialog *D) {
    text = BoxText(D);
    D->done(mrCancel);
  });
  e.OkunHelpClick();
  // The name in pieces of at most 40 characters, broken after a separator.
  EXPECT_EQ(text, "\rНе найден файл справки:\r/nonexistent/Shabl/\rImputedDecl12aOKUN.rtf\r");
  EXPECT_TRUE(e.ButtonOKUN->isEnabled());
}

// The help file is looked for in the folder "../Dll" beside the templates folder, whether the
// templates folder is given with its closing separator or without it, and opened in the viewer.
TEST_F(Stranica13Test, OkunHelpBesideTheTemplates) {
  for (const char *templates : {"Шаблоны/", "Шаблоны"}) {
    SCOPED_TRACE(templates);
    TTempFolder tmp;
    OsFolderCreate(tmp / "Шаблоны/");
    OsFolderCreate(tmp / "Dll/");
    FileBytesWrite(tmp / "Dll/ImputedDecl12aOKUN.rtf", "{\\rtf1 }");
    const std::string viewer = tmp / "viewer";
    FileBytesWrite(viewer, "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/viewed\"\n");
    ::chmod(OsNativePath(viewer).c_str(), 0755);
    THeadVarDecl globals;
    globals.PathShabl = tmp / templates;
    globals.Print = viewer;
    TFormStranicaOf2013 e(nullptr, false);
    e.Globals = &globals;
    std::string box;
    User.In("Внимание").Then([&box](QDialog *D) {
      box = BoxText(D);
      D->done(mrCancel);
    });
    e.OkunHelpClick();
    EXPECT_EQ(box, "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(tmp / "viewed"); }, 5000));
    EXPECT_NE(FileBytes(tmp / "viewed").find("/Dll/ImputedDecl12aOKUN.rtf"), std::string::npos);
    User.Reset();
  }
}

} // namespace
} // namespace envd
