// The check of a 2005 certificate before it is saved: one question at a time in the fixed
// order, all left as they are saves; the first "Вернуться" turns to its page and control and
// ends the check; the confirmed taxes against what the lines give at the System folder's rate.
#include "forms/ndfl2/IncomeCert05a/Check.h"
#include "forms/common/Dbf.h"
#include "forms/ndfl2/IncomeCert05a/Tables.h"
#include "forms/ndfl2/IncomeCert05a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/P050Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace incomecert05a {
namespace {

using ndfl2::TFormP050Job;

class Check05aTest : public TDocumentFixture {
protected:
  Check05aTest() {
    TestHost().Globals().Year = "2005";
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.ParamsLoad();
    TDbfWriter rates;
    for (const char *f : {"INFO", "TAXVAL", "START", "FINISH"})
      rates.FieldAdd(f, 'C', 10);
    rates.RowAdd({"П", "13", "", ""});
    rates.RowAdd({"Д", "9", "", ""});
    EXPECT_TRUE(rates.Write(System + "IncomTax.mod"));
    for (const char *book : {"Profit.mod", "Deduct.mod"}) {
      TDbfWriter t;
      for (const char *f : {"CODE", "NAME", "START", "FINISH", "NDFLRUS", "NDFLNOT", "NDFL2DED"})
        t.FieldAdd(f, 'C', 20);
      t.RowAdd({"2000", "Доход", "", "", "П", "Б", "С"});
      EXPECT_TRUE(t.Write(System + book));
    }
  }
  // The questions' texts; each answered "Оставить так" but the one numbered Back.
  std::vector<std::string> Asked(TFormP050Job &Editor, size_t Count, size_t Back = 0) {
    std::vector<std::string> texts;
    for (size_t i = 1; i <= Count; ++i)
      User().In("Внимание!").Then([&texts, i, Back](QDialog *b) {
        texts.push_back(BoxText(b));
        b->done(i == Back ? mrOK : mrCancel);
      });
    Result = CardCheck(Editor);
    return texts;
  }
  void CardLoad(TFormP050Job &Editor, const TItems &Items) {
    TLxBase card;
    for (const auto &[name, value] : Items)
      card.ItemAdd(name, value);
    Editor.RecordToForm(card);
  }
  // A resident with a passport of Number, his tax transferred.
  static TItems PassportCard(const std::string &Number) {
    return {{"К", "1"},
            {"ФФ", "ОРЛОВ"},
            {"ФИ", "ОЛЕГ"},
            {"ФО", "ОЛЕГОВИЧ"},
            {"ФДр", "19800115"},
            {"ФМ", "21"},
            {"ФМн", Number},
            {"ФГ", "643"},
            {"НСк", "П"},
            {"ПБО", "45286555000"},
            {"ПБК", "18210102021011000110"},
            {"ПБУ", "0"}};
  }
  bool Result = false;
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{PeopleDictionary};
};

TEST_F(Check05aTest, OneQuestionAtATimeInItsOrder) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  CardLoad(editor, {{"К", "1"}, {"ФФ", " ОРЛОВ "}, {"ФИ", "ОЛЕГ"}});
  const auto texts = Asked(editor, 5);
  EXPECT_TRUE(Result) << "every finding left as it is";
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "\rНе указано отчество физического лица!\r");
  EXPECT_EQ(texts[1], "\rДата рождения () указана неверно!\r\rНеверен формат записи!\r");
  EXPECT_EQ(texts[2], "\rНе указан кода документа!\r\rВыберите код документа из справочника!\r");
  EXPECT_EQ(texts[3], "\rНе указано гражданство!\r\rВыберите код страны из справочника!\r");
  EXPECT_EQ(texts[4], "\rНе указаны перечисления налога в бюджет!\r");
  EXPECT_EQ(TextOf(editor.Edit("EditName")), "ОРЛОВ") << "trimmed in place";

  // "Вернуться" at the date ends the check there, on the first page.
  editor.show();
  TextSet(editor.Edit("EditDateBorn"), "31.02.1980");
  const auto back = Asked(editor, 2, 2);
  EXPECT_FALSE(Result);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1], "\rДата рождения (31.02.1980) указана неверно!\r\rНеверно указан день!\r");
  EXPECT_EQ(editor.PageControl1->currentWidget(), editor.TabSheetMain);
  EXPECT_EQ(editor.focusWidget(), editor.Edit("EditDateBorn"));

  // Without a surname the save stops at once.
  TextSet(editor.Edit("EditName"), "   ");
  User().In("Внимание!").Answer(mrOK);
  EXPECT_FALSE(CardCheck(editor));
}

// A date of birth the card takes (its separators are not looked at) is not questioned, and is
// stored as that date.
TEST_F(Check05aTest, ABirthDateTheCardTakesIsNotQuestioned) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  CardLoad(editor, {{"К", "1"}, {"ФФ", "ОРЛОВ"}, {"ФИ", "ОЛЕГ"}, {"ФО", "ОЛЕГОВИЧ"}});
  TextSet(editor.Edit("EditDateBorn"), "15/01/1980");
  const auto texts = Asked(editor, 3);
  EXPECT_TRUE(Result);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "\rНе указан кода документа!\r\rВыберите код документа из справочника!\r");
  TLxBase card;
  editor.FormToRecord(card);
  EXPECT_EQ(card.FieldGet("ФДр", ""), "19800115");
  // Ten characters that are no date still name what is wrong.
  TextSet(editor.Edit("EditDateBorn"), "15/13/1980");
  const auto wrong = Asked(editor, 4);
  ASSERT_EQ(wrong.size(), 4u);
  EXPECT_EQ(wrong[0], "\rДата рождения (15/13/1980) указана неверно!\r\rНеверно указан месяц!\r");
}

// A wrong date of birth is named by the first wrong part the date finds (year, month, then day),
// one line, as the card's date reads it; pressing "Сохранить" asks, "Вернуться" keeps the editor.
TEST_F(Check05aTest, AWrongBirthDateNamesItsFirstWrongPart) {
  const std::pair<const char *, const char *> dates[] = {{"00.00.0000", "\rНеверно указан год!"},
                                                         {"32.13.2005", "\rНеверно указан месяц!"},
                                                         {"30.02.2005", "\rНеверно указан день!"},
                                                         {"1.01.2005", "\rНеверен формат записи!"}};
  for (const auto &[date, line] : dates) {
    SCOPED_TRACE(date);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    CardLoad(editor, {{"К", "1"}, {"ФФ", "ОРЛОВ"}, {"ФИ", "ОЛЕГ"}, {"ФО", "ОЛЕГОВИЧ"}});
    TextSet(editor.Edit("EditDateBorn"), date);
    std::string asked;
    User().In("Внимание!").Then([&asked](QDialog *b) {
      asked = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(&editor, "BitBtnOK");
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(asked,
              "\rДата рождения (" + std::string(date) + ") указана неверно!\r" + line + "\r");
    EXPECT_EQ(editor.result(), 0) << "the editor stays open";
  }
}

TEST_F(Check05aTest, TheTaxAgainstTheLinesAtTheRate) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const TItems card = {{"К", "1"},
                       {"ФФ", "ОРЛОВ"},
                       {"ФИ", "ОЛЕГ"},
                       {"ФО", "ОЛЕГОВИЧ"},
                       {"ФДр", "19800115"},
                       {"ФМ", "21"},
                       {"ФМн", "45 03 123456"},
                       {"ФГ", "643"},
                       {"НСк", "П"},
                       {"ДВМ", "1"},
                       {"ДВК", "2000"},
                       {"ДВУ", "1234.56"},
                       {"ДВк", " "},
                       {"ДВу", " "},
                       {"УУ", "1234.56"},
                       {"УО", "1234.56"},
                       {"НИ", "161"},
                       {"НУ", "161"},
                       {"ПБО", "45286555000"},
                       {"ПБК", "18210102021011000110"},
                       {"ПБУ", "161"}};
  CardLoad(editor, card);
  // Without the document and country books, their names are missing: two questions first.
  const auto texts = Asked(editor, 3);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "\rСумма исчисленного налога (161)\rотличается от расчетного значения "
                      "(160)\rна (1)\r");
  EXPECT_TRUE(Result);

  // "Вернуться" there turns to the taxes' page and the tax computed; a taxable sum that
  // differs is met first, on the sums' page.
  editor.show();
  Asked(editor, 3, 3);
  EXPECT_FALSE(Result);
  EXPECT_EQ(editor.PageControl1->currentWidget(), editor.OneRate->TabSheetTax);
  EXPECT_EQ(editor.focusWidget(), editor.OneRate->Entered("НИ"));
  TextSet(editor.OneRate->Entered("УО"), "1000.00");
  const auto sums = Asked(editor, 3, 3);
  ASSERT_EQ(sums.size(), 3u);
  EXPECT_EQ(sums[2], "\rОблагаемая сумма (1000.00)\rотличается от расчетного значения "
                     "(1234.56)\rна (-234)\r");
  EXPECT_EQ(editor.PageControl1->currentWidget(), editor.OneRate->TabSheetSum);
  EXPECT_EQ(editor.focusWidget(), editor.OneRate->Entered("УО"));
  editor.hide();
}

// The 2005 check of a passport's series and number: two, two and six digits; a sign is none.
TEST_F(Check05aTest, TheSeriesAndNumberOfAPassport) {
  const std::pair<const char *, bool> numbers[] = {{"45 03 123456", true},  {"-1 03 123456", false},
                                                   {"45 03 -12345", false}, {"45 -3 123456", false},
                                                   {"4503 123456", false},  {"45 03 12345", false}};
  for (const auto &[number, valid] : numbers) {
    SCOPED_TRACE(number);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    CardLoad(editor, PassportCard(number));
    // The document and country books missing: their two questions, then the number's.
    const auto texts = Asked(editor, valid ? 2 : 3);
    ASSERT_EQ(texts.size(), valid ? 2u : 3u);
    if (!valid) {
      EXPECT_EQ(texts[1], "\rСерия и номер указаны неверно!\r\rФормат записи: \"99 99 999999\"!\r");
    }
    EXPECT_TRUE(Result);
  }
}

// A letter among the INN's check digits is named by its place, as among the others.
TEST_F(Check05aTest, ALetterInTheINNsCheckDigitsNamedByItsPlace) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TItems card = PassportCard("45 03 123456");
  card.push_back({"ФИНН", "50010073225A"});
  CardLoad(editor, card);
  // The INN's question, then those of the missing document and country books.
  const auto texts = Asked(editor, 3);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "\rИНН указан неверно!\r\rНеверный символ \"A\" в позиции: 12\r");
}

} // namespace
} // namespace incomecert05a
