// The road of the income and expense book: a fresh data folder whose kinds catalogue starts
// with the book's kinds, an organisation, a document of the 2017 book opened from the register.
// The user links the title page to an entrepreneur's card (names stored in capitals) and saves
// it, adds entries of 31.03 and 01.04 to Section 1, a trade fee payment to Section 5, a Section 4
// document started from a total row, a Section 2 object, types the reference and Section 3,
// prints each part and closes the book: the register gets the title page's organisation and
// date, and the period, status and number as they came. The 2013 book opens from the register
// too, without the 2017 book's Section 5, and prints its Section 1 under its working year.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Книга учета доходов и расходов";
const char *const CardWindow = "FormBookJob";
const char *const TorgCardWindow = "FormTorgJob";
const char *const Raz4CardWindow = "FormRaz4Job";

class SimpleBookRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("KUDR17/"); }
  // The viewer: a script that notes the file it is given.
  void ViewerSet() {
    Viewer = Tmp / "viewer.sh";
    FileBytesWrite(Viewer, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
    ::chmod(OsNativePath(Viewer).c_str(), 0755);
    Lord->IniMUse->ViewerProgram = Viewer;
  }
  std::string Viewed() const { return FileBytes(Viewer + ".log"); }

  // A card of an entry section: its fields typed, the content into the drop-down's edit.
  static TScriptedUser::TStep
  EntryCard(const std::string &Date, const std::string &Number, const std::string &Content,
            const std::vector<std::pair<const char *, std::string>> &Amounts) {
    return [=](QDialog *c) {
      TextSetOf(c, "EditDMY", Date);
      TextSetOf(c, "EditDoc", Number);
      QWidget *content = ChildNamed(c, "ComboBoxName");
      if (auto *combo = qobject_cast<QComboBox *>(content))
        combo->lineEdit()->setText(CpToQt(Content));
      for (const auto &[name, value] : Amounts)
        TextSetOf(c, name, value);
      ClickButton(c, "BitBtnOK");
    };
  }
  static void TextSetOf(QWidget *w, const char *Name, const std::string &Text) {
    static_cast<QLineEdit *>(ChildNamed(w, Name))->setText(CpToQt(Text));
  }
  static void PrintAndClose(QDialog *w) {
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  }
  std::string Viewer;
};

TEST_F(SimpleBookRoadTest, BookFilledPrintedAndClosed) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleBook17a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ViewerSet();
  const std::string firmBefore = Lord->CardFirm;

  std::string titulName, titulINN, raz4Start;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormMain").Then([](QDialog *m) {
      SaveScreenshot(m, "e2e-book-main");
      for (const char *b : {"BitBtnTitul", "BitBtnBook", "BitBtnTorg", "BitBtnRazdel4",
                            "BitBtnRash", "BitBtnSprav", "BitBtnUbbItki", "BitBtnCancel"})
        ClickButton(m, b);
    });
    // The title page, linked to a new entrepreneur's card.
    User.In("FormTitul")
        .Then([&](QDialog *t) {
          ClickButton(t, "BitBtnFirm");
          titulName = QtToCp(static_cast<QLineEdit *>(ChildNamed(t, "EditName"))->text());
          titulINN = QtToCp(static_cast<QLineEdit *>(ChildNamed(t, "EditINNPay"))->text());
          TextSetOf(t, "EditObject", "Доходы");
          TextSetOf(t, "EditAddress", "Москва");
          TextSetOf(t, "EditDateDoc", "15.01.2017");
          ClickButton(t, "BitBtnPrint");
          ClickButton(t, "BitBtnOK");
        })
        .In(OrgsWindow)
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnCardAdd");
          ClickButton(w, "BitBtnOK");
        })
        .In(OrgAdd)
        .Then([](QDialog *c) {
          ClickButton(c, "RadioGroupFace1");
          TypeInto(c, "EditName", "ИП Иванов");
          TypeInto(c, "EditFName", "ИВАНОВ");
          TypeInto(c, "EditFName1", "ИВАН");
          TypeInto(c, "EditFName2", "ИВАНОВИЧ");
          TypeInto(c, "EditINN", "500100732259");
          ClickButton(c, "BitBtnOK");
        });
    // Section 1: two entries, the I quarter's total between them.
    User.In("FormBook")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnAdd");
          ClickButton(w, "BitBtnAdd");
          SaveScreenshot(w, "e2e-book-section1");
          PrintAndClose(w);
        })
        .In(CardWindow)
        .Then(EntryCard("31.03.2017", "1", "Выручка", {{"EditPlusOK", "1000"}}))
        .In(CardWindow)
        // The new card starts as a copy of the entry selected: its income is cleared.
        .Then(EntryCard("01.04.2017", "2", "Аренда", {{"EditPlusOK", ""}, {"EditMinusOK", "300"}}));
    // Section 5: a trade fee payment.
    User.In("FormTorg")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnAdd");
          PrintAndClose(w);
        })
        .In(TorgCardWindow)
        .Then(EntryCard("20.04.2017", "77", "I квартал 2017", {{"EditPlusOK", "600"}}));
    // Section 4: a document started from the first total row.
    User.In("FormRaz4")
        .Then([](QDialog *w) {
          QTest::keyClick(ChildNamed(w, "PanelMainLxColLiListBox"), Qt::Key_Home);
          ClickButton(w, "BitBtnAdd");
          PrintAndClose(w);
        })
        .In(Raz4CardWindow)
        .Then([&raz4Start](QDialog *c) {
          raz4Start = QtToCp(static_cast<QLineEdit *>(ChildNamed(c, "EditPeriod"))->text());
          TextSetOf(c, "EditDMY", "10.01.2017");
          TextSetOf(c, "EditDoc", "3");
          TextSetOf(c, "EditPeriod", "Декабрь 2016");
          TextSetOf(c, "EditPFR", "500");
          ClickButton(c, "BitBtnOK");
        });
    // Section 2: one object.
    User.In("FormRash")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnAdd");
          PrintAndClose(w);
        })
        .In("FormRashCard")
        .Then([](QDialog *c) {
          TextSetOf(c, "EditObject", "Станок");
          TextSetOf(c, "EditDatePay", "01.02.2017");
          TextSetOf(c, "EditFirstPay", "12000");
          ClickButton(c, "BitBtnOK");
        });
    User.In("FormSprav").Then([](QDialog *f) {
      TextSetOf(f, "Edit010", "1000");
      TextSetOf(f, "Edit020", "300");
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnOK");
    });
    User.In("FormUbbItki").Then([](QDialog *f) {
      TextSetOf(f, "Edit010", "250");
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnOK");
    });
  }));
  EXPECT_EQ(titulName, "Иванов Иван Иванович");
  EXPECT_EQ(titulINN, "500100732259");
  EXPECT_EQ(raz4Start, "Итого за Январь");

  SCOPED_TRACE("stage: the document's values, files and prints read back");
  const std::string folder = DocFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(DocCardField(DocName, "КФ"), firmBefore) << "the entrepreneur's card";
  EXPECT_NE(DocCardField(DocName, "КФ"), "-");
  EXPECT_EQ(DocCardField(DocName, "ДД"), "20170115");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "-") << "the period as it came: none";
  EXPECT_EQ(FixtureCardRead(folder + "Titul.LXB", "Основные")["ИННИП"], "500100732259");
  EXPECT_EQ(FixtureCardRead(folder + "Sprav.LXB", "Основные")["С040"], "700");
  EXPECT_EQ(FixtureCardRead(folder + "UbbItki.LXB", "Основные")["У010"], "250");
  const std::string viewed = Viewed();
  for (const char *print : {"2017_T.rtf", "2017_R1.rtf", "2017_R5.rtf", "2017_R4.rtf",
                            "2017_R2.rtf", "2017_R1s.rtf", "2017_R3.rtf"})
    EXPECT_NE(viewed.find(OsNativePath(folder + print)), std::string::npos) << print << viewed;
  EXPECT_EQ(TextsMissingInOrder(TOffice::Text(folder + "2017_R1.rtf"),
                                {"31.03.2017 1", "Выручка", "1000.00", "Итого за Март", "1000.00",
                                 "Итого за I квартал", "1000.00", "01.04.2017 2", "Аренда",
                                 "300.00", "ИТОГО ЗА ГОД", "1000.00", "300.00"}),
            "");
  EXPECT_EQ(
      TextsMissingInOrder(TOffice::Text(folder + "2017_R5.rtf"),
                          {"20.04.2017 77", "I квартал 2017", "600.00", "ИТОГО ЗА ГОД", "600.00"}),
      "");
  EXPECT_EQ(
      TextsMissingInOrder(TOffice::Text(folder + "2017_R4.rtf"),
                          {"10.01.2017 3", "Декабрь 2016", "500.00", "Итого за Январь", "500.00"}),
      "");
  EXPECT_EQ(
      TextsMissingInOrder(TOffice::Text(folder + "2017_R2.rtf"), {"Станок", "01.02.2017", "12000"}),
      "");
  EXPECT_EQ(TextsMissingInOrder(TOffice::Text(folder + "2017_T.rtf"),
                                {"Иванов Иван Иванович", "500100732259", "Доходы", "Москва"}),
            "");
  // The title page and its lacing note; each section of this small book on one sheet.
  for (const auto &[print, sheets] : std::vector<std::pair<const char *, int>>{{"2017_T.rtf", 2},
                                                                               {"2017_R1.rtf", 1},
                                                                               {"2017_R5.rtf", 1},
                                                                               {"2017_R4.rtf", 1},
                                                                               {"2017_R2.rtf", 1},
                                                                               {"2017_R1s.rtf", 1},
                                                                               {"2017_R3.rtf", 1}})
    EXPECT_EQ(TOffice::Sheets(folder + print), sheets) << print;
}

TEST_F(SimpleBookRoadTest, The2013BookOpenedFromTheRegister) {
  DocTyped = {{"EditYear", "2016"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("SimpleBook13a"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ViewerSet();
  bool torg = true;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormMain").Then([&torg](QDialog *m) {
      torg = m->findChild<QWidget *>(QStringLiteral("BitBtnTorg")) != nullptr;
      ClickButton(m, "BitBtnBook");
      ClickButton(m, "BitBtnCancel");
    });
    User.In("FormBook")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnAdd");
          PrintAndClose(w);
        })
        .In(CardWindow)
        .Then(EntryCard("15.03.2016", "5", "Выручка", {{"EditPlusOK", "1500"}}));
  }));
  EXPECT_FALSE(torg) << "the 2013 book has no Section 5";
  const std::string folder = DocFolderOf("KUDR13/");
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(Viewed().find(OsNativePath(folder + "2016_R1.rtf")), std::string::npos) << Viewed();
  EXPECT_EQ(TextsMissingInOrder(TOffice::Text(folder + "2016_R1.rtf"),
                                {"15.03.2016 5", "Выручка", "1500.00", "Итого за Март", "1500.00",
                                 "ИТОГО ЗА ГОД", "1500.00"}),
            "");
}

} // namespace
