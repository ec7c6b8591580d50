// The declaration window of the 2017 form through the kit's host over the real organisations
// catalogue and the address directory stand-in: a new declaration filled, saved while open
// and reopened; the marks of edits made in dialogs; a record that cannot be read; a failed
// save; the recalculation a conversion asks for; the next periods; the check's findings.
#include "forms/envd/ImputedDecl17a/tests/Fixture.h"
#include "forms/envd/common/ComboText.h"
#include "forms/envd/common/Section2List.h"
#include "forms/envd/common/Stranica.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QPushButton>
#include <QTabWidget>

namespace imputeddecl17a {
namespace {

const char *const Window = "FormD060";

class ImputedDeclWindowTest : public TDeclFixture {
protected:
  // The page editor filled: activity 01 in OKTMO, one worker a month, DaysOf2 days in the
  // quarter's second month, the address through the directory when District is given.
  void PageStep(const std::string &Oktmo, const std::string &DaysOf2,
                const std::string &District = "") {
    User().In("FormStranica").Then([=](QDialog *D) {
      auto &e = *static_cast<envd::TFormStranica *>(D);
      e.ComboBoxR2s010k3->setCurrentIndex(0);
      envd::ComboTextSet(e.ComboBoxR2s030k3, Oktmo);
      TextSet(e.EditR2s060k3, "1");
      for (QLineEdit *i : e.EditInd)
        TextSet(i, "1");
      TextSet(e.EditDay[1], DaysOf2);
      if (!District.empty()) {
        TScriptedUser::Get().In("Адрес в России").Then([=](QDialog *A) {
          TypeInto(A, "EditRegionCode", "77");
          TypeInto(A, "EditDistrictName", District);
          TypeInto(A, "EditDistrictAbbr", "ао");
          ClickButton(A, "BitBtnOK");
        });
        e.ButtonARus->click();
      }
      e.BitBtnCalc->click();
      e.ButtonR2s105k2->click();
      e.ButtonR2s110k2->click();
      e.BitBtnOK->click();
    });
  }
};

TEST_F(ImputedDeclWindowTest, NewDeclarationFilledSavedAndReopened) {
  const std::string ref = Person();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["mark at start"] = f.Modified ? "1" : "";
    seen["claim"] = Counter(ref, "В");
    seen["caption"] = QtToCp(D->windowTitle());
    seen["EditINN"] = Text(D, "EditINN");
    seen["EditApp"] = Text(D, "EditApp");
    PageStep("45382000", "20", "Зеленоградский");
    f.R2->AddClick();
    seen["mark after the page"] = f.Modified ? "1" : "";
    f.Sender->CodeSet("ComboBoxKodPlace", "320");
    f.ComboBoxR3s005k3->setCurrentIndex(1);
    TextSet(f.EditR3s030k3, "1000");
    f.BitBtnR3Calc->click();
    f.BitBtnR1Calc->click();
    seen["040"] = TextOf(f.EditR3s040k3);
    seen["num"] = Text(D, "EditNum");
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["mark at start"], "");
  EXPECT_EQ(seen["mark after the page"], "1");
  EXPECT_EQ(seen["caption"], "Декларация: ЕНВД за 2 квартал");
  EXPECT_EQ(seen["EditINN"], "500100732259");
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: ImputedDecl17a (2018.10.05)");
  // 7500 x 1.868 x (30/30 + 20/31 + 30/30): 14010 + 9039 + 14010 = 37059, 15 % = 5559.
  EXPECT_EQ(seen["040"], "4559");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2_Д2"], "20");
  EXPECT_EQ(card["П2_М2"], "31");
  EXPECT_EQ(card["П2_БУ"], "37059");
  EXPECT_EQ(card["П2_ЕН"], "5559");
  EXPECT_EQ(card["П2_РР"], "77");
  EXPECT_EQ(card["П1_020"], "45382000");
  EXPECT_EQ(card["П1_030"], "4559");
  EXPECT_EQ(card["П3_Пр"], "2");
  EXPECT_EQ(card["Д_М"], "320");
  EXPECT_EQ(card["Ф_ИНН"], "500100732259");
  EXPECT_EQ(seen["num"], "0");
  EXPECT_EQ(values[dvStatus], "0");
  EXPECT_EQ(values[dvNumber], "7");
  // The card is claimed while the declaration is open.
  EXPECT_EQ(seen["claim"], "1");
  EXPECT_NE(Counter(ref, "В"), "1");

  // Reopened with the register's period: every value is back, and closing asks nothing.
  values[dvPeriod] = "21";
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const std::vector<envd::TPage> pages = f.R2->Shown();
    seen["pages"] = StrOfInt(int(pages.size()));
    seen["days"] = pages.empty() ? "" : pages[0][envd::pvDays2];
    seen["district"] = pages.empty() ? "" : pages[0][envd::pvAddress + 7];
    seen["period"] = f.Period();
    seen["030"] = TextOf(f.EditR3s030k3);
    seen["R1"] = StrOfInt(f.R1->Count());
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["pages"], "1");
  EXPECT_EQ(seen["days"], "20");
  EXPECT_EQ(StrToUpper(seen["district"]), "ЗЕЛЕНОГРАДСКИЙ");
  EXPECT_EQ(seen["period"], "21");
  EXPECT_EQ(seen["030"], "1000");
  EXPECT_EQ(seen["R1"], "1");
}

// Edits made in the page editor and the register dialog keep their mark when the window is
// activated again, so Cancel asks; recalculations that change a value mark it too.
TEST_F(ImputedDeclWindowTest, EditsInDialogsAndRecalculationsAreNotDroppedSilently) {
  MainWrite({{"П2_КВ", "01"},
             {"П2_ОКТМО", "45382000"},
             {"П2_БД", "9999"},
             {"П2_К1", "1.868"},
             {"П2_К2", "1"},
             {"П2_П1", "1"},
             {"Д_Г", "2018"}});
  std::vector<std::string> boxes;
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["opened"] = f.Modified ? "1" : "";
    f.BitBtnR2Calc->click();
    seen["after recalculation"] = f.Modified ? "1" : "";
    seen["yield"] = f.R2->Page(0)[envd::pvBaseYield];
    f.Modified = false;
    f.KktAdd();
    seen["after the register"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  User().In("FormKKTitem").Then([](QDialog *K) {
    for (const char *name : {"EditModel", "EditAddr", "EditNumZ", "EditNumR"})
      TypeInto(K, name, "X1");
    TypeInto(K, "EditDateR", "01.02.2018");
    TypeInto(K, "EditSum", "15000");
    ClickButton(K, "BitBtnOK");
  });
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["opened"], "");
  EXPECT_EQ(seen["after recalculation"], "1");
  EXPECT_EQ(seen["yield"], "7500");
  EXPECT_EQ(seen["after the register"], "1");
  EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить их "
                                            "или вернуться для сохранения?\r"});
  EXPECT_EQ(MainCard()["П2_БД"], "9999");
}

// A main record that is there but cannot be read is reported and the window does not open:
// nothing is saved over it.
TEST_F(ImputedDeclWindowTest, UnreadableDeclarationDoesNotOpen) {
  const std::string file = Doc + "Main.LXB";
  TD060Use use;
  use.FileNameSet(file);
  ASSERT_TRUE(use.BaseControl(true, true, true));
  std::string bytes;
  // The main record's first slot links out of the file.
  const std::vector<int32_t> pos =
      RecordsAppend(file, {{{"К", "Основные"}, {"Ф_ЮН", std::string(300, 'x')}}});
  bytes = FileBytes(file);
  bytes.replace(size_t(48 + pos[0] + 12), 4, Int32Bytes(1 << 20));
  FileBytesWrite(file, bytes);
  std::vector<std::string> boxes;
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(boxes.size(), 1u);
  const std::string head = "\rОшибка чтения декларации:\r";
  EXPECT_EQ(boxes[0].substr(0, head.size()), head);
  // The records stay as they were.
  EXPECT_EQ(FileBytes(file).substr(48), bytes.substr(48));
}

// A save that cannot write keeps the window open with the user's values.
TEST_F(ImputedDeclWindowTest, FailedSaveKeepsTheWindow) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    TextSet(f.EditR3s030k3, "1000");
    f.OnCheck = [] { return true; };
    // The record file gives way to a folder of its name: it cannot be written.
    const std::string file = f.Host.Globals().FileMain;
    OsFileDelete(file);
    OsFolderCreate(file);
    f.BitBtnOK->click();
    seen["open"] = D->isVisible() ? "1" : "";
    seen["030"] = TextOf(f.EditR3s030k3);
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  // The record file's retry, then its failure.
  User().Then([&](QDialog *B) {
    seen["box"] = BoxText(B).substr(0, 30);
    B->done(mrCancel);
  });
  User().In("Системная ошибка").Answer(mrCancel);
  User().In("Внимание!").Answer(mrCancel);
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["open"], "1");
  EXPECT_EQ(seen["030"], "1000");
  EXPECT_EQ(seen["mark"], "1");
  EXPECT_EQ(seen["box"], "\rОшибка создания Базы Данных!\r");
}

} // namespace
} // namespace imputeddecl17a
