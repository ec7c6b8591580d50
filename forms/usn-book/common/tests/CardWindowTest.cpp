// The one-card windows and Section 2: what they compute while typing, what a save stores,
// what a failed save keeps, and the object card's questions and keys.
#include "forms/usn-book/common/BookCardWindow.h"
#include "forms/usn-book/common/RashCard.h"
#include "forms/usn-book/common/tests/BookFixture.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxFile.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace usnbook::test {
namespace {

// Drives the one-card windows and the Section 2 object card by script and checks what they show
// and what reaches their files. A test that opens a window first queues its steps on User(), then
// opens the window, and each step runs while that window is up. Results come back through captured
// locals, through Values, and through Card(), which reads the stored record from the temporary
// folder. The fixture's destructor expects no step left over, so a window that fails to appear
// also fails its test. The Section 2 tests also share one counted object, taken and given back
// around each test.
class BookCardWindowTest : public TBookFixture {
protected:
  static std::string Text(QDialog *f, const char *Name) {
    return TextOf(static_cast<QLineEdit *>(ChildNamed(f, Name)));
  }
};

TEST_F(BookCardWindowTest, ReferenceComputesIncomeOrLossAsTypedAndHintsNoButton) {
  // The result is 010 less 020 less 030, with an empty field counting as zero. A result of zero or
  // more goes to 040 and a negative one to 041 without its sign: 500 - 300 - 250 = -50 leaves 040
  // empty and puts 50 in 041. Zero is shown as "0" in 040, not as an empty pair.
  const struct {
    const char *A, *B, *C, *Income, *Loss;
  } cases[] = {
      {"500", "300", "50", "150", ""},      {"500", "300", "250", "", "50"},
      {"1000.50", "200", "", "800.50", ""}, {"100", "150", "", "", "50"},
      {"100", "100", "", "0", ""},
  };
  // The form is never shown, so the sums must come from the text changes alone. One form runs
  // through all the rows, which also proves that an old result is cleared: the second row must
  // empty the 150 that the first left in 040.
  TFormSprav form(Doc);
  for (const char *name : {"BitBtnPrint", "BitBtnOK", "BitBtnCancel"})
    EXPECT_EQ(ChildNamed(&form, name)->toolTip(), QString()) << name;
  for (const auto &c : cases) {
    TextSet(form.Fields.Edit("Edit010"), c.A);
    TextSet(form.Fields.Edit("Edit020"), c.B);
    TextSet(form.Fields.Edit("Edit030"), c.C);
    EXPECT_EQ(TextOf(form.Fields.Edit("Edit040")), c.Income) << c.A << " " << c.B << " " << c.C;
    EXPECT_EQ(TextOf(form.Fields.Edit("Edit041")), c.Loss) << c.A << " " << c.B << " " << c.C;
  }
}

TEST_F(BookCardWindowTest, ReferenceKeepsATyped040UntilTheLinesChange) {
  User().In("FormSprav").Then([](QDialog *f) {
    TypeInto(f, "Edit010", "500");
    TypeInto(f, "Edit020", "300");
    // 040 has to be typed last, since a change in 010 or 020 computes it anew and would put 200
    // here. The blanks around 999 are there to show that the save trims them.
    TextSet(ChildNamed(f, "Edit040"), " 999 ");
    ClickButton(f, "BitBtnOK");
  });
  TFormSprav first(Doc);
  EXPECT_TRUE(first.CardEdit());
  auto card = Card("Sprav.LXB", "Основные");
  EXPECT_EQ(card["С010"], "500");
  EXPECT_EQ(card["С040"], "999");
  EXPECT_EQ(card.count("С030"), 0u) << "an empty value is not stored";
  EXPECT_EQ(card.count("С041"), 0u);
  std::string shown;
  User().In("FormSprav").Then([&shown](QDialog *f) {
    shown = Text(f, "Edit040");
    ClickButton(f, "BitBtnCancel");
  });
  // A second window over the same document loads the stored card. It must show 999 and not 500 -
  // 300 = 200, so filling the fields from the file must not count as typing in them.
  TFormSprav again(Doc);
  EXPECT_FALSE(again.CardEdit());
  EXPECT_EQ(shown, "999");
}

// The reference opens at one size each time, with every caption and field whole.
TEST_F(BookCardWindowTest, ReferenceOpensWholeAtOneSizeEveryTime) {
  std::vector<QSize> sizes;
  for (int k = 0; k < 2; ++k) {
    User().In("FormSprav").Then([&sizes, k](QDialog *f) {
      sizes.push_back(f->size());
      EXPECT_EQ(CutTexts(f), std::vector<std::string>());
      for (QLineEdit *e : f->findChildren<QLineEdit *>())
        EXPECT_GE(e->width(), e->minimumSizeHint().width()) << e->objectName().toStdString();
      // The first window is saved and the second opens after that save, so the size may not depend
      // on whether the window was stored before.
      ClickButton(f, k == 0 ? "BitBtnOK" : "BitBtnCancel");
    });
    TFormSprav form(Doc);
    form.CardEdit();
  }
  // Fatal, because the lines below index both sizes and a window that did not open would leave the
  // vector short.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0], sizes[1]);
  EXPECT_GE(sizes[0].width(), 545);
}

// "Итого получено:" heads the captions of 040 and 041: in their column, above them, and not
// over the fields.
TEST_F(BookCardWindowTest, ReferenceTotalCaptionStandsOverTheResultCaptions) {
  TWindowDump dump;
  User().In("FormSprav").Then([&dump](QDialog *f) {
    // The geometry is taken while the window is open, when the layout has placed the widgets; the
    // comparisons run on the dump after it has closed.
    dump = WindowDump(f);
    ClickButton(f, "BitBtnCancel");
  });
  TFormSprav form(Doc);
  form.CardEdit();
  const TWidgetFacts *total = dump.Find("LabelTotal"), *l040 = dump.Find("Label040"),
                     *l041 = dump.Find("Label041"), *e040 = dump.Find("Edit040");
  ASSERT_TRUE(total && l040 && l041 && e040) << dump.Text();
  EXPECT_EQ(total->Text, "Итого получено:");
  EXPECT_EQ(total->Geometry.left(), l040->Geometry.left()) << dump.Text();
  EXPECT_EQ(total->Geometry.left(), l041->Geometry.left());
  EXPECT_LT(total->Geometry.bottom(), l040->Geometry.top());
  EXPECT_LT(total->Geometry.right(), e040->Geometry.left()) << "not in the fields' column";
  // Right above them: the window's spare height stays below the lines, never around the
  // caption (it stood in a gap of its own, 60 pixels high).
  const TWidgetFacts *l030 = dump.Find("Label030"), *e010 = dump.Find("Edit010"),
                     *e020 = dump.Find("Edit020");
  ASSERT_TRUE(l030 && e010 && e020);
  // QRect::bottom() is top + height - 1, so this is one more than the free pixels between two
  // lines. A field at top 10 with height 20 has bottom 29; with the next one at 36 the result is 7
  // for a gap of 6.
  const int spacing = e020->Geometry.top() - e010->Geometry.bottom();
  EXPECT_LE(total->Geometry.height(), l040->Geometry.height()) << dump.Text();
  // Between the captions of 030 and 040 there is room for one caption and the spacing on either
  // side of it. With a spacing of 7 and a caption 16 high the limit is 2 * 7 + 16 = 30.
  EXPECT_LE(l040->Geometry.top() - l030->Geometry.bottom(),
            2 * spacing + l040->Geometry.height())
      << dump.Text();
}

TEST_F(BookCardWindowTest, LossCalculationKeepsAll45ValuesAsTyped) {
  std::vector<std::string> names;
  User().In("FormUbbItki").Then([&names](QDialog *f) {
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
      if (e->objectName().startsWith(QStringLiteral("Edit"))) {
        // Each value carries its field's own name, so two fields swapped or stored under one key
        // would show up when the card is read. The outer blanks go at the save, while the inner
        // comma, blank and minus must survive, which proves that the text is not treated as a
        // number.
        names.push_back(e->objectName().toStdString());
        TextSet(e, " x" + names.back() + ", -1 ");
      }
    ClickButton(f, "BitBtnOK");
  });
  TFormUbbItki form(Doc);
  EXPECT_TRUE(form.CardEdit());
  ASSERT_EQ(names.size(), 45u);
  const auto card = Card("UbbItki.LXB", "Основные");
  // The extra entry is К, the record's own code, here "Основные".
  EXPECT_EQ(card.size(), 46u) << "45 values and К";
  // The key is a letter and the line's code: У for the line's value, Г for the year beside it.
  // Edit020Year is therefore found under Г020.
  EXPECT_EQ(card.at("У010"), "xEdit010, -1");
  EXPECT_EQ(card.at("Г020"), "xEdit020Year, -1");
  EXPECT_EQ(card.at("У250"), "xEdit250, -1");
  EXPECT_EQ(card.at("Г250"), "xEdit250Year, -1");
  std::string back;
  User().In("FormUbbItki").Then([&back](QDialog *f) {
    back = Text(f, "Edit160Year");
    ClickButton(f, "BitBtnCancel");
  });
  TFormUbbItki again(Doc);
  again.CardEdit();
  EXPECT_EQ(back, "xEdit160Year, -1");
}

// The loss calculation reads as the form: its heads over the columns, and on each field's line
// the line's caption (a year's "год") and its code.
TEST_F(BookCardWindowTest, LossCalculationShowsTheFormsCaptionsAndCodesBesideTheFields) {
  TFormUbbItki form(Doc);
  auto *grid = qobject_cast<QGridLayout *>(form.Body->layout());
  ASSERT_NE(grid, nullptr);
  // Gives the text of the label in a grid cell, or "-" when the cell is empty or holds something
  // other than a label, so a missing caption shows as a plain mismatch instead of a null access.
  const auto at = [&](int Line, int Column) {
    QLayoutItem *item = grid->itemAtPosition(Line, Column);
    auto *l = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return l ? QtToCp(l->text()) : std::string("-");
  };
  // The line stays -1 when the field is not an item of this grid, because getItemPosition leaves
  // its outputs alone for an index of -1. The check for a line above 1 then fails, as it would for
  // a field placed on one of the two head lines.
  const auto lineOf = [&](const char *Name) {
    int line = -1, column, span, spanColumns;
    grid->getItemPosition(grid->indexOf(form.findChild<QWidget *>(QString::fromLatin1(Name))),
                          &line, &column, &span, &spanColumns);
    return line;
  };
  EXPECT_EQ(at(0, 0), "Наименование показателя");
  EXPECT_EQ(at(0, 2), "Код строки");
  EXPECT_EQ(at(0, 3), "Значения показателей");
  // The second head line numbers the columns. Column 1 is left out, as it holds the "год" captions
  // and has no number of its own.
  EXPECT_EQ(at(1, 0) + at(1, 2) + at(1, 3), "123");
  const struct {
    const char *Field, *Caption, *Code;
  } lines[] = {
      {"Edit010",
       "Сумма убытков, полученных в предыдущих налоговых периодах, которые не были перенесены на "
       "начало истекшего налогового периода - всего",
       "010"},
      {"Edit020", "-", "020"},
      {"Edit140", "Сумма убытка за истекший налоговый период", "140"},
      {"Edit250", "-", "250"},
  };
  for (const auto &l : lines) {
    const int line = lineOf(l.Field);
    ASSERT_GT(line, 1) << l.Field;
    // In this table "-" means that the caption is not checked; the code in column 2 is checked on
    // every row.
    if (std::string(l.Caption) != "-") {
      EXPECT_EQ(at(line, 0), l.Caption) << l.Field;
    }
    EXPECT_EQ(at(line, 2), l.Code) << l.Field;
  }
  const int year = lineOf("Edit020Year");
  EXPECT_EQ(year, lineOf("Edit020"));
  EXPECT_EQ(at(year, 1), "год");
  // A group's heading has a line of its own, directly above the first field of the group, hence
  // the step of one line back.
  EXPECT_EQ(at(year - 1, 0), "(сумма по кодам строк 020 - 110) в том числе за:");
  EXPECT_EQ(at(lineOf("Edit160") - 1, 0), "в том числе за:");
  EXPECT_EQ(QtToCp(form.Fields.Edit("Edit110Year")->toolTip()), "Год");
  // The section's buttons and the title page's carry their hints.
  TFormTitul titul(Doc);
  // Unlike the reference, these two windows do carry hints. The three are compared as one list so
  // that a failure prints them together, and the window's title tells which form it was.
  for (QDialog *w : {static_cast<QDialog *>(&form), static_cast<QDialog *>(&titul)})
    EXPECT_EQ((std::vector<std::string>{QtToCp(ChildNamed(w, "BitBtnPrint")->toolTip()),
                                        QtToCp(ChildNamed(w, "BitBtnOK")->toolTip()),
                                        QtToCp(ChildNamed(w, "BitBtnCancel")->toolTip())}),
              (std::vector<std::string>{"Просмотр и печать документа",
                                        "Закрыть и сохранить все изменения",
                                        "Закрыть с отменой всех изменений"}))
        << QtToCp(w->windowTitle());
}

// The title page shows each field under its caption, the date's weekday beside the date.
TEST_F(BookCardWindowTest, TitlePageFieldsStandUnderTheirCaptions) {
  TFormTitul form(Doc);
  auto *grid = qobject_cast<QGridLayout *>(form.Body->layout());
  ASSERT_NE(grid, nullptr);
  // Line and column of a widget in the grid, both -1 when it is not there. A pair missing
  // altogether still fails below, since the caption gives -1 + 1 = 0 against -1 for the field.
  const auto place = [&](const char *Name) {
    int line = -1, column = -1, rows, columns;
    grid->getItemPosition(grid->indexOf(form.findChild<QWidget *>(QString::fromLatin1(Name))),
                          &line, &column, &rows, &columns);
    return std::pair{line, column};
  };
  const std::pair<const char *, const char *> pairs[] = {{"LabelOKUD", "EditOKUD"},
                                                         {"LabelDateDoc", "EditDateDoc"},
                                                         {"LabelName", "EditName"},
                                                         {"LabelINNOrgPay", "EditINNOrgPay"},
                                                         {"LabelKPPOrgPay", "EditKPPOrgPay"},
                                                         {"LabelINNPay", "EditINNPay"},
                                                         {"LabelObject", "EditObject"},
                                                         {"LabelAddress", "EditAddress"},
                                                         {"LabelNum", "EditNum"}};
  for (const auto &[label, field] : pairs) {
    EXPECT_EQ(place(label).first + 1, place(field).first) << field;
    EXPECT_EQ(place(label).second, place(field).second) << field;
  }
  EXPECT_EQ(place("LabelDateDocInfo").first, place("EditDateDoc").first);
  EXPECT_GT(place("LabelDateDocInfo").second, place("EditDateDoc").second);
}

// The title page's date steps with "+" and "-" over the year's end, "*" gives today, and the
// weekday beside it follows; the three keys never reach the text.
TEST_F(BookCardWindowTest, TitlePageDateKeysStepTheDayAndTheWeekdayFollows) {
  std::vector<std::string> seen;
  User().In("FormTitul").Then([&seen](QDialog *f) {
    auto *date = static_cast<QLineEdit *>(ChildNamed(f, "EditDateDoc"));
    TextSet(date, "31.12.2017");
    date->setFocus();
    // Position 10 is the end of the ten-character date, where an ordinary "+" would simply be
    // added to the text.
    date->setCursorPosition(10);
    // The keys work on each other's result: "+" goes from 31.12.2017 to 01.01.2018, "-" comes back
    // from there, and "*" replaces whatever stands in the field.
    for (char key : {'+', '-', '*'}) {
      QTest::keyClick(date, key);
      seen.push_back(TextOf(date) + " " + LabelText(f, "LabelDateDocInfo"));
    }
    ClickButton(f, "BitBtnCancel");
  });
  TFormTitul form(Doc);
  EXPECT_FALSE(form.CardEdit());
  const std::string today = YMDToDateText(YMDToday(""), "");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "01.01.2018 Понедельник");
  EXPECT_EQ(seen[1], "31.12.2017 Воскресенье");
  // Only the ten characters of the date and the blank after it are compared, because the weekday
  // depends on the day the test runs.
  EXPECT_EQ(seen[2].substr(0, 11), today + " ");
  EXPECT_EQ(Values[dvDate], "20170110") << "Cancel keeps the document's date";
}

TEST_F(BookCardWindowTest, TitlePageWriteThatFailsKeepsTheWindowAndTheDocument) {
  G.FileFirmLxB = Tmp / "Firm.LXB";
  Values[dvFirm] = "";
  bool stayed = false;
  std::string focused;
  User().In("FormTitul").Then([&](QDialog *f) {
    // These are the four fields the title page asks about when they are empty. With all of them
    // filled, no question comes between the key press and the boxes of the failed write.
    TypeInto(f, "EditName", "Ромашка");
    TypeInto(f, "EditINNOrgPay", "7707083893");
    TypeInto(f, "EditObject", "Доходы");
    TypeInto(f, "EditAddress", "Москва");
    TextSet(ChildNamed(f, "EditDateDoc"), "15.03.2017");
    {
      // Holds the card's file open until the end of this block, so the save inside it cannot open
      // the file. Once the block ends, the same window can be saved with its button.
      TLxFile other;
      other.FileNameSet(Tmp / "Titul.LXB");
      other.Open();
      ASSERT_TRUE(other.Error.Ok());
      // The record engine offers to try the held file again; the user gives up each time.
      auto giveUp = [](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Ошибка открытия Базы Данных!"), std::string::npos);
        ClickButton(d, "AbortButton");
      };
      // Queued from inside the running step and before the key press, since the boxes come up
      // while keyClick is still executing.
      User()
          .In("LxBase - Сообщение")
          .Then(giveUp)
          .In("LxBase - Сообщение")
          .Then(giveUp)
          .In("Внимание!") // the failed write told, naming the file
          .Then([&](QDialog *d) {
            // The slash binds tighter than the plus, so the path is put together first and then
            // joined to the message. The line break is '\r' because BoxText turns each '\n' into
            // one.
            EXPECT_NE(BoxText(d).find("Ошибка записи файла:\r" + Tmp / "Titul.LXB"),
                      std::string::npos);
            d->done(mrCancel);
          });
      // Enter in a field presses "Сохранить"; the failed write leaves the focus in the field.
      QWidget *address = ChildNamed(f, "EditAddress");
      address->setFocus();
      QTest::keyClick(address, Qt::Key_Return);
      stayed = f->isVisible();
      focused = f->focusWidget() ? QtToCp(f->focusWidget()->objectName()) : "";
    }
    // The document's date may change only after the card is written: it is still 20170110 here and
    // becomes 20170315 after the second, successful save.
    EXPECT_EQ(Values[dvDate], "20170110");
    EXPECT_EQ(Text(f, "EditName"), "Ромашка") << "the values stay";
    ClickButton(f, "BitBtnOK");
  });
  TFormTitul form(Doc);
  EXPECT_TRUE(form.CardEdit());
  EXPECT_TRUE(stayed);
  EXPECT_EQ(focused, "EditAddress");
  EXPECT_EQ(Values[dvDate], "20170315");
  const auto card = Card("Titul.LXB", "Основные");
  EXPECT_EQ(card.at("Н"), "Ромашка");
  EXPECT_EQ(card.count("ДД"), 0u);
  EXPECT_EQ(card.count("КПП"), 0u);
}

TEST_F(BookCardWindowTest, ACardThatIsThereButCannotBeReadIsToldAndTheWindowStaysClosed) {
  // A card whose name runs over several slots, its first slot's link to the next one broken.
  User().In("FormSprav").Then([](QDialog *f) {
    // Six hundred characters are enough to spread the record over several slots, so that there is
    // a link to break.
    TextSet(ChildNamed(f, "Edit010"), std::string(600, '7'));
    ClickButton(f, "BitBtnOK");
  });
  TFormSprav first(Doc);
  ASSERT_TRUE(first.CardEdit());
  std::string bytes = FileBytes(Tmp / "Sprav.LXB");
  // The length is given because the text contains zero bytes and would otherwise end at the first
  // one. It is 1 + 1 + 8 + 1 = 11 with one byte to a Cyrillic letter.
  const size_t at = bytes.find(std::string("К\0Основные\0", 11));
  ASSERT_NE(at, std::string::npos);
  const int32_t far = 0x7ffffff0;
  // The slot begins 16 bytes before the name found, and its link is the four bytes at offset 12.
  // They are replaced by a number far past the end of the file; the length stays the same, so
  // nothing else moves.
  bytes.replace(at - 16 + 12, 4, reinterpret_cast<const char *>(&far), 4);
  FileBytesWrite(Tmp / "Sprav.LXB", bytes);

  // The engine's read box names the file; the user gives up.
  std::string told;
  // No step is queued for FormSprav this time: the only window expected is the engine's box, and
  // CardEdit must return false after it.
  User().In("LxBase - Сообщение").Then([&told](QDialog *d) {
    told = BoxText(d);
    d->done(mrCancel);
  });
  TFormSprav again(Doc);
  EXPECT_FALSE(again.CardEdit()) << "the window did not open";
  EXPECT_NE(told.find("Ошибка чтения данных записи!\r" + Tmp / "Sprav.LXB"), std::string::npos)
      << told;
  // The first 48 bytes are left out of the comparison; everything after them must be exactly what
  // was written above, the broken link included.
  EXPECT_TRUE(FileBytes(Tmp / "Sprav.LXB").substr(48) == bytes.substr(48))
      << "nothing overwrote the stored card";
}

TEST_F(BookCardWindowTest, TitlePageAsksForWhatIsMissingAndSavesAnImpossibleDateAsToday) {
  std::vector<std::string> asked;
  User().In("FormTitul").Then([](QDialog *f) {
    // February has no 31st, so the label shows the date's pattern in place of a weekday.
    TextSet(ChildNamed(f, "EditDateDoc"), "31.02.2017");
    EXPECT_EQ(LabelText(f, "LabelDateDocInfo"), "ДД.ММ.ГГГГ");
    ClickButton(f, "BitBtnOK");
  });
  // One step for each missing value. Every answer is "leave it so", so the window goes on to the
  // next question and saves in the end.
  for (int i = 0; i < 4; ++i)
    User().In("Внимание!").Then([&asked](QDialog *d) {
      asked.push_back(BoxText(d));
      d->done(mrCancel); // Оставить так
    });
  TFormTitul form(Doc);
  EXPECT_TRUE(form.CardEdit());
  const std::vector<std::string> expected = {
      "\rНе указаны наименование организации/ФИО!\r", "\rНе указан ИНН организации-плательщика!\r",
      "\rНе указан объект налогооблажения!\r", "\rНе указан адрес!\r"};
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(Values[dvDate], YMDToday("x"));
  // Empty fields are not stored, so the accepted gaps leave no keys in the card.
  EXPECT_EQ(Card("Titul.LXB", "Основные").size(), 1u) << "only К";
}

// ---- Section 2 ----------------------------------------------------------------------------

class BookRashTest : public TBookFixture {
protected:
  // Every acquire needs its own release. This pair keeps the shared object alive for the whole
  // test, including the windows made in it.
  BookRashTest() { Use = RashUseAcquire(); }
  ~BookRashTest() override { RashUseRelease(); }
  // Not owned by the test: it stays valid only as long as the acquire made in the constructor is
  // not released.
  TRashUse *Use;
};

// The constructor holds the first reference, so the calls here take the count to two and back to
// one, and the object must still be there.
TEST_F(BookRashTest, SharedObjectLivesFromTheFirstAcquireToTheLastRelease) {
  EXPECT_EQ(RashUseAcquire(), Use);
  RashUseRelease();
  EXPECT_EQ(RashUseShared(), Use);
}

TEST_F(BookRashTest, WordsAndTitle) {
  // The second argument selects the form of the word: 1 and 257 give different forms, and a number
  // without a form gives an empty string.
  EXPECT_EQ(Use->WordFormGet(0, 1), "строки");
  EXPECT_EQ(Use->WordFormGet(0, 257), "строк");
  EXPECT_EQ(Use->WordFormGet(0, 6), "");
  // The title is НО alone, or НП, a blank and НО once НП is filled.
  TLxBInfo card;
  card.FieldSet("НО", "Станок");
  EXPECT_EQ(Use->CardTitleGet(0, card), "Станок");
  card.FieldSet("НП", "3");
  EXPECT_EQ(Use->CardTitleGet(0, card), "3 Станок");
}

TEST_F(BookRashTest, CardQuestionsAndBothDatesKept) {
  Use->FileNameSet(Tmp / "Rash.LXB");
  const struct {
    const char *Name, *Pay, *Cost;
    // OK sends the user back to the card and ends the check at once, so the second row never
    // reaches the question about the cost, though that is empty too. Cancel accepts the gap and
    // goes on to the next question.
    std::vector<int> Answers; // to the boxes, in order
    std::vector<const char *> Boxes;
    bool Passes;
  } cases[] = {
      {" ", "", "", {mrOK}, {"\rНе указано наименование объекта!\r"}, false},
      {"Станок", "", "", {mrOK}, {"\rНе указана дата оплаты объекта!\r"}, false},
      {"Станок",
       "",
       "",
       {mrCancel, mrCancel},
       {"\rНе указана дата оплаты объекта!\r", "\rНе указана первоначальная стоимость объекта!\r"},
       true},
      {"Станок", "01.02.2017", "100", {}, {}, true},
  };
  for (const auto &c : cases) {
    TFormRashCard card;
    TextSet(card.Fields.Edit("EditObject"), c.Name);
    TextSet(card.Fields.Edit("EditDatePay"), c.Pay);
    TextSet(card.Fields.Edit("EditFirstPay"), c.Cost);
    std::vector<std::string> boxes;
    for (int answer : c.Answers)
      User().In("Внимание!").Then([&boxes, answer](QDialog *d) {
        boxes.push_back(BoxText(d));
        d->done(answer);
      });
    EXPECT_EQ(card.ValuesCheck(), c.Passes) << c.Name;
    EXPECT_EQ(boxes, std::vector<std::string>(c.Boxes.begin(), c.Boxes.end())) << c.Name;
    // The check trims the name in the field itself, which is why a single blank counts as no name.
    EXPECT_EQ(TextOf(card.Fields.Edit("EditObject")), StrTrim(c.Name));
  }

  TFormRash window(Doc, Use);
  std::string weekday;
  User()
      .In("FormRash")
      .Then([](QDialog *w) {
        // The card opens inside this click, so its step runs to the end before the next line
        // closes the list.
        ClickButton(w, "BitBtnAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormRashCard")
      .Then([&weekday](QDialog *c) {
        TypeInto(c, "EditObject", "Станок");
        TypeInto(c, "EditDatePay", "01.02.2017");
        TypeInto(c, "EditFirstPay", "1 000");
        TypeInto(c, "EditDateOn", "01.03.2017");
        TypeInto(c, "EditDateRealiz", "31.12.2017");
        weekday = LabelText(c, "LabelDateRealizInfo");
        // Blanks only: the value is empty once trimmed, so no КК is stored.
        TypeInto(c, "EditKolKvart", "  ");
        ClickButton(c, "BitBtnOK");
      });
  window.ExecuteShow(true, true, true);
  EXPECT_EQ(weekday, "Воскресенье");
  int32_t kind = -1;
  std::string code;
  // The new card's code is not known beforehand, so it is taken from the first row of the list.
  ASSERT_TRUE(window.View->ItemCode.EntryGet(0, kind, code));
  const auto card = Card("Rash.LXB", code);
  // The two dates have keys of their own, ДВ and ДВб, and neither may overwrite the other.
  EXPECT_EQ(card.at("ДВ"), "01.03.2017");
  EXPECT_EQ(card.at("ДВб"), "31.12.2017");
  EXPECT_EQ(card.at("ПС"), "1 000") << "numbers are stored as typed";
  EXPECT_EQ(card.count("КК"), 0u);
  EXPECT_EQ(Values[dvNumber], "") << "the window leaves the document number";
}

// The tab order from the focus a window opens with: the names of the controls Tab stops on,
// once round.
std::vector<std::string> TabStops() {
  std::vector<std::string> stops;
  // Lets pending events through first, so that the focus is settled before the starting control is
  // read.
  QCoreApplication::processEvents();
  QWidget *start = QApplication::focusWidget();
  // Ends when Tab comes back to the start, when nothing has the focus, or after 100 stops if the
  // order never closes. With no focus at the start the list is empty, and the caller's size check
  // reports it.
  for (QWidget *w = start; w && stops.size() < 100;) {
    // A control without a name is listed by its class, which is how an unnamed scroll area would
    // be noticed.
    stops.push_back(w->objectName().isEmpty() ? w->metaObject()->className()
                                              : w->objectName().toStdString());
    QTest::keyClick(w, Qt::Key_Tab);
    w = QApplication::focusWidget();
    if (w == start)
      break;
  }
  return stops;
}

// The one-card windows open in their first control, and Tab runs through their fields and then
// the bottom buttons; the scroll area around the fields is no stop.
TEST_F(BookCardWindowTest, CardWindowsOpenInTheirFirstControlAndTabEndsOnTheButtons) {
  // Head and Tail may overlap. For FormSprav both contain Edit041, which fixes the whole order at
  // 5 + 4 - 1 = 8 stops with nothing in between; the other rows fix only the two ends.
  const struct {
    const char *Window;
    std::function<void()> Open;
    std::vector<std::string> Head, Tail; // the first stops, the last stops
  } cases[] = {
      {"FormSprav",
       [this] { TFormSprav(Doc).CardEdit(); },
       {"Edit010", "Edit020", "Edit030", "Edit040", "Edit041"},
       {"Edit041", "BitBtnPrint", "BitBtnOK", "BitBtnCancel"}},
      {"FormUbbItki",
       [this] { TFormUbbItki(Doc).CardEdit(); },
       {"Edit010", "Edit020Year", "Edit020"},
       {"Edit250", "BitBtnPrint", "BitBtnOK", "BitBtnCancel"}},
      {"FormTitul",
       [this] { TFormTitul(Doc).CardEdit(); },
       {"BitBtnFirm"},
       {"BitBtnPrint", "BitBtnOK", "BitBtnCancel"}},
      {"FormRashCard",
       [] {
         TFormRashCard card;
         UiModalShow(&card);
       },
       {"EditNum", "EditObject"},
       {"BitBtnOK", "BitBtnCancel"}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> stops;
    User().In(c.Window).Then([&stops](QDialog *f) {
      stops = TabStops();
      f->done(mrCancel);
    });
    c.Open();
    std::string all;
    for (const std::string &stop : stops)
      all += stop + " ";
    // Fatal, because the ranges below would run past the list if it were shorter than the expected
    // head or tail.
    ASSERT_GE(stops.size(), std::max(c.Head.size(), c.Tail.size())) << c.Window << ": " << all;
    EXPECT_EQ(std::vector<std::string>(stops.begin(), stops.begin() + long(c.Head.size())), c.Head)
        << c.Window << ": " << all;
    EXPECT_EQ(std::vector<std::string>(stops.end() - long(c.Tail.size()), stops.end()), c.Tail)
        << c.Window << ": " << all;
    EXPECT_EQ(all.find("QScrollArea"), std::string::npos) << c.Window << ": " << all;
  }
}

} // namespace
} // namespace usnbook::test
