/*
 * Runs the person picker over a small personnel card file in a temporary folder, first with the
 * ready income descriptor and then with one changed to give a row per tariff. A test opens the
 * form, queues what the user will check and click, and calls CardsImportShow, which returns after
 * that script has closed the window. The chosen codes and the values beside them are then read
 * from the form.
 */
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// The personnel program's cards of 2017 and a picker over them by a descriptor.
class PeopPickerTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    DataFolder = Temp / "Ordel/Data/";
    ASSERT_TRUE(OsFolderCreate(Temp / "Ordel"));
    ASSERT_TRUE(OsFolderCreate(DataFolder));
    ASSERT_TRUE(OsFolderCreate(DataFolder + "2017"));
    // Four records: the system record, person 10 with number 5, person 11 with number 2 and the
    // impossible date 19801315, whose month is 13, and a card without a code, which the list
    // leaves out.
    RecordsAppend(DataFolder + "2017/Main.LXB",
                  {
                      {{"К", "Код"}},
                      {{"К", "10"},
                       {"ФН", "5"},
                       {"ФФ", "Петров"},
                       {"ФИ", "Пётр"},
                       {"ФИНН", "500100732259"},
                       {"ФДр", "19800315"},
                       {"ФМ", "21"},
                       {"ФМс", "4500"},
                       {"ФМн", "123456"}},
                      {{"К", "11"}, {"ФН", "2"}, {"ФФ", "Андреева"}, {"ФДр", "19801315"}},
                      {{"ФН", "9"}, {"ФФ", "Без кода"}},
                  });
  }
  void TearDown() override {
    // The form goes before the base fixture cleans up, and before the temporary folder, a member
    // that lives until after TearDown.
    Form.reset();
    TLxMsgTest::TearDown();
  }
  void Open(TFormPeopDescriptor Descriptor) {
    Form = std::make_unique<TFormPeop>(std::move(Descriptor), Globals, DataFolder);
    Form->List->Year = "2017";
  }
  // Reads the column as the list shows it: RowOfLine turns a visible line into its row, so the
  // result follows the order on the screen.
  Strings Column(int col) {
    Strings out;
    TPeopVisIt &list = *Form->List;
    for (int i = 0; i < list.ListBox->Lines.Count(); ++i) {
      std::string v;
      list.CellGet(col, list.RowOfLine(i), "?", v);
      out.push_back(v);
    }
    return out;
  }
  // isVisibleTo asks whether the widget would show along with its dialog, so one that is hidden
  // itself answers false.
  bool Shown(QDialog *d, const char *name) { return ChildNamed(d, name)->isVisibleTo(d); }

  TTempFolder Temp;
  THeadVarIncome Globals;
  std::string DataFolder;
  std::unique_ptr<TFormPeop> Form;
};

TEST_F(PeopPickerTest, TheIncomeCertificatesPickerGivesTheChosenPersonsAndTheirNumbers) {
  Open(PeopIncomeDescriptor());
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Импорт из программы \"Сотрин\" 2017 год");
    EXPECT_EQ(Column(1), (Strings{"2", "5"})) << "by number; the card without a code is left out";
    EXPECT_EQ(Column(6), (Strings{"", "15.03.1980"})) << "a date that is none shows empty";
    EXPECT_EQ(Column(7), (Strings{"()  ", "(21) 4500 123456"}));
    EXPECT_EQ(Column(0), (Strings{"0", "0"}));
    EXPECT_FALSE(Shown(d, "BitBtnAllow"));
    EXPECT_FALSE(Shown(d, "BitBtnStag"));
    EXPECT_TRUE(Shown(d, "CheckBox13"));
    EXPECT_FALSE(ChildNamed(d, "BitBtnOK")->isEnabled()) << "nobody is marked";
    // Lines count from 0, so this is the second one, number 5 with code 10.
    Form->List->LineSelect(1);
    ClickButton(d, "BitBtnSelect");
    EXPECT_EQ(Column(0), (Strings{"0", "1"}));
    static_cast<QCheckBox *>(ChildNamed(d, "CheckBox13"))->setChecked(true);
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrOK);
  EXPECT_EQ(Form->ImportCodes, Strings{"10"});
  ASSERT_EQ(Form->ImportValues.size(), 1u);
  EXPECT_EQ(Form->ImportValues[0], Strings{"5"}) << "the personnel numbers beside the codes";
  EXPECT_TRUE(Form->CheckBox13->isChecked());
  TLxBInfo card;
  ASSERT_TRUE(Form->CardGet("10", card));
  EXPECT_EQ(card.FieldGet("ФФ", ""), "Петров");
}

TEST_F(PeopPickerTest, CancelGivesNothing) {
  Open(PeopIncomeDescriptor());
  TScriptedUser::Get().Then([](QDialog *d) {
    // Everyone is marked first, so the empty results come from Cancel and not from an empty
    // choice.
    ClickButton(d, "BitBtnSelectAll");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
  EXPECT_TRUE(Form->ImportCodes.empty());
  EXPECT_TRUE(Form->ImportValues.empty());

  // Without the year's card file the descriptor's box is shown and no window.
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  // SetUp makes no folder for 2018. The answer is mrNone, which tells a window that was not shown
  // from the mrCancel of one that was closed.
  Form->List->Year = "2018";
  EXPECT_EQ(Form->CardsImportShow(), mrNone);
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rНет базы данных \"Сотрин\"!\r");
}

// A picker of one row per tariff of a person, marked at once where the tariff fits the pack's
// category, with the tariffs handed back beside the codes.
TFormPeopDescriptor TariffDescriptor() {
  TFormPeopDescriptor d = PeopIncomeDescriptor();
  d.Caption = "Импорт из программы ОРДЕЛ (Штатовед)";
  d.Columns = {
      {.Column = {.Width = 16,
                  .TotalMode = TLxTotalMode::IntegerSum,
                  .Storage = TLxStorage::Hooked},
       .Value =
           [](TPeopCard &Card) {
             // 0 stands for a row that can be marked, 1 for a marked one and empty for one that
             // can't be. With category 03, tariff 01 gives empty and 03 gives 0.
             return Card.RowValue == Card.List.Category ? std::string("0") : std::string();
           },
       .Image = PeopMarkImage},
      {.Column = {.WidthKind = TLxWidthKind::Weight,
                  .Width = 30,
                  .SortMode = TLxSortMode::AscendingOrOff,
                  .SortOrder = TLxSortOrder::Ascending,
                  .HeaderText = "Фамилия",
                  .Storage = TLxStorage::Shown},
       .Field = "ФФ"},
      {.Column = {.WidthKind = TLxWidthKind::Weight,
                  .Width = 10,
                  .SortMode = TLxSortMode::AscendingOrOff,
                  .SortOrder = TLxSortOrder::Ascending,
                  .HeaderText = "Тариф",
                  .Storage = TLxStorage::Shown},
       .Value = [](TPeopCard &Card) { return Card.RowValue; }},
  };
  d.SearchColumn = 1;
  // An empty list still leaves the person one row, with an empty RowValue, as Андреева shows; two
  // tariffs give Петров two rows.
  d.RowsOf = [](TPeopCard &Card) {
    return Card.Field("ФФ") == "Петров" ? Strings{"01", "03"} : Strings{};
  };
  // An index into Columns: the tariff column fills ImportValues, so the marked row hands back 03.
  d.ResultColumns = {2};
  d.CheckBox13 = false;
  d.MarkAllOnShow = true;
  return d;
}

TEST_F(PeopPickerTest, ACardGivesARowPerValueAndTheMarkableOnesAreMarkedOnShowing) {
  Open(TariffDescriptor());
  // Set before the window is shown, because the mark column compares each tariff with it.
  Form->List->Category = "03";
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Импорт из программы ОРДЕЛ (Штатовед)");
    EXPECT_EQ(Column(1), (Strings{"Андреева", "Петров", "Петров"}));
    EXPECT_EQ(Column(2), (Strings{"", "01", "03"}));
    EXPECT_EQ(Column(0), (Strings{"", "", "1"}));
    EXPECT_FALSE(Shown(d, "CheckBox13"));
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrOK);
  EXPECT_EQ(Form->ImportCodes, Strings{"10"});
  EXPECT_EQ(Form->ImportValues, std::vector<Strings>{Strings{"03"}});
}

} // namespace
