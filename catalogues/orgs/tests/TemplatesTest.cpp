/*
 * Checks the organisation templates in two layers. The first tests pass lines of text through
 * TemplatesParse and TemplatesFormat without a window or a file. The others open the dialog on an
 * Orgs08a.ini in a temporary folder: a test queues its steps, calls ModalShow, which reads the
 * file and returns when the dialog is closed, and then looks at the list, the items and the bytes
 * on disk. Pending holds the values that a save stores under the name typed.
 */
#include "catalogues/orgs/common/Templates.h"

#include "framework/storage/LxFile.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

#include <memory>

using namespace orgs;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> Lines(std::initializer_list<const char *> L) {
  return std::vector<std::string>(L.begin(), L.end());
}

// Fields not named here stay as a new TShablValues has them, so comparing with the result also
// shows that nothing was read into the other fields. A key given twice keeps its last text.
TShablValues Values(std::initializer_list<std::pair<int, std::string>> Set) {
  TShablValues v;
  for (const auto &[k, text] : Set)
    v[k] = text;
  return v;
}

} // namespace

TEST(Templates, ReadingAcceptsCommentsBlanksAndAMissingLastEmptyLine) {
  const auto items = TFormShabl::TemplatesParse(Lines({
      "; the representatives",
      "  [ Ромашка ] ; firm",
      "Type=0 ; legal entity",
      "type=1",
      "Firm = ООО \"Ромашка\"",
      "; a comment inside",
      "Job=Директор",
      "Job=Управляющий",
      "Unknown=1",
      "  ",
      "[Пустой]",
      "",
      "stray=1",
      "[Последний",
      "INN=7707083893",
  }));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Name, "Ромашка");
  // Keys are matched with their case: "type=1" is not Type and leaves the "0". Of two lines with
  // the same key the later wins, so Job is "Управляющий". A comment after a value is cut off
  // together with the blanks before it, while quotes inside the text stay.
  EXPECT_EQ(items[0].Values,
            Values({{shType, "0"}, {shFirm, "ООО \"Ромашка\""}, {shJob, "Управляющий"}}));
  EXPECT_EQ(items[1].Name, "Пустой");
  EXPECT_EQ(items[1].Values, TShablValues());
  // The name is accepted without its closing bracket, and the section counts although no empty
  // line ends it.
  EXPECT_EQ(items[2].Name, "Последний");
  EXPECT_EQ(items[2].Values, Values({{shINN, "7707083893"}}));
}

TEST(Templates, WrittenSectionsAreExactAndSemicolonsAndBracketsRoundTrip) {
  const std::vector<TShablItem> items = {
      {"Простой", Values({{shType, "1"}, {shName0, "Иванов"}, {shINNKPP, "1"}})},
      {"Филиал [2]; юг", Values({{shFirm, "ООО \"Юг\"; филиал"}, {shDoc, "\"Доверенность\""}})},
  };
  const auto lines = TFormShabl::TemplatesFormat(items);
  // A section is its name, ten keys in a fixed order, written even when empty, and an empty line:
  // 12 lines, 24 for the two. A text that would not read back as it is gets quotes around it, with
  // its own quotes doubled. Doc has no semicolon, but it begins and ends with a quote, so
  // "Доверенность" in quotes is written with three on either side.
  const std::vector<std::string> expected = {
      "[Простой]",
      "Type=1",
      "Firm=",
      "Job=",
      "Name0=Иванов",
      "Name1=",
      "Name2=",
      "Doc=",
      "INNKPP=1",
      "INN=",
      "KPP=",
      "",
      "[\"Филиал [2]; юг\"]",
      "Type=",
      "Firm=\"ООО \"\"Юг\"\"; филиал\"",
      "Job=",
      "Name0=",
      "Name1=",
      "Name2=",
      "Doc=\"\"\"Доверенность\"\"\"",
      "INNKPP=",
      "INN=",
      "KPP=",
      "",
  };
  EXPECT_EQ(lines, expected);
  const auto back = TFormShabl::TemplatesParse(lines);
  ASSERT_EQ(back.size(), 2u);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(back[i].Name, items[i].Name);
    EXPECT_EQ(back[i].Values, items[i].Values);
  }
}

TEST(Templates, TextsThatOnlyBeginWithAQuoteAreReadPlainly) {
  // Here the first quote has no partner at the end of the text: it closes too early or not at all.
  // Such a text is not taken as quoted, its quotes remain, and the comment after it is still cut
  // off.
  const auto items = TFormShabl::TemplatesParse(Lines({
      "[\"Юг\" и Север]",
      "Firm=\"Юг\" ООО ; comment",
      "Doc=\"открытая кавычка",
  }));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Name, "\"Юг\" и Север");
  EXPECT_EQ(items[0].Values[shFirm], "\"Юг\" ООО");
  EXPECT_EQ(items[0].Values[shDoc], "\"открытая кавычка");
}

TEST(Templates, QuotedTextsTheWriterWouldNotQuoteKeepTheirQuotes) {
  // As a file written before quoting holds them: each value as typed.
  const auto items = TFormShabl::TemplatesParse(Lines({
      "[\"Юг\"]",
      "Firm=\"Юг\"",
      "Doc=\"\"",
      "Job=\"Директор\" ; comment",
  }));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Name, "\"Юг\"");
  EXPECT_EQ(items[0].Values[shFirm], "\"Юг\"");
  EXPECT_EQ(items[0].Values[shDoc], "\"\"");
  EXPECT_EQ(items[0].Values[shJob], "\"Директор\"");
}

class TemplatesDialog : public TLxMsgTest {
protected:
  TTempFolder Dir;
  TFormShabl Form;
  void SetUp() override {
    TLxMsgTest::SetUp();
    // The dialog is pointed at the temporary folder before it is first shown, as it looks for its
    // file there.
    Form.Folder = Dir.Path();
  }
  // Compares the names in the list box and not those in Items, as the two can differ after a
  // failed write.
  void Names(std::vector<std::string> Expected) {
    std::vector<std::string> names;
    for (int i = 0; i < Form.ListBoxName->count(); ++i)
      names.push_back(QtToCp(Form.ListBoxName->item(i)->text()));
    EXPECT_EQ(names, Expected);
  }
};

TEST_F(TemplatesDialog, SavingUnderAnExistingNameReplacesEveryTemplateOfThatName) {
  // The name А stands twice, with different values, and Б between them shows that the order is
  // kept and that other templates are not given the new values.
  FileBytesWrite(Dir / "Orgs08a.ini",
                 "[А]\r\nType=0\r\n\r\n[Б]\r\nType=1\r\n\r\n[А]\r\nFirm=x\r\n\r\n");
  Form.Pending = Values({{shType, "1"}, {shFirm, "Новая; фирма"}});
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        EXPECT_EQ(Form.Items.size(), 3u);
        EXPECT_FALSE(Form.BitBtnDel->isEnabled());
        // The blanks around the name are dropped before it is looked up, so it meets the existing
        // А. The click then raises two questions, answered by the next two steps, and the trimmed
        // name is back in the field when it returns.
        TypeInto(d, "EditName", " А ");
        ClickButton(d, "BitBtnOK");
        EXPECT_EQ(QtToCp(Form.EditName->text()), "А");
        d->done(mrCancel);
      })
      .Then([](QDialog *d) { // the name exists
        EXPECT_NE(LabelText(d, "Label1").find("Такое наименование уже есть!"), std::string::npos);
        ClickButton(d, "OK2Button");
      })
      .Then([](QDialog *d) { // what is saved
        EXPECT_NE(LabelText(d, "Label1").find("Организация=\"Новая; фирма\""), std::string::npos);
        ClickButton(d, "OK2Button");
      });
  EXPECT_EQ(Form.ModalShow(), mrCancel);
  // Both templates named А get the pending values in full, so the old Firm=x is gone. Б keeps its
  // Type but is written out with all its keys, because a save writes the whole file anew.
  EXPECT_EQ(FileBytes(Dir / "Orgs08a.ini"),
            "[А]\r\nType=1\r\nFirm=\"Новая; фирма\"\r\nJob=\r\nName0=\r\nName1=\r\nName2=\r\n"
            "Doc=\r\nINNKPP=\r\nINN=\r\nKPP=\r\n\r\n"
            "[Б]\r\nType=1\r\nFirm=\r\nJob=\r\nName0=\r\nName1=\r\nName2=\r\nDoc=\r\nINNKPP=\r\n"
            "INN=\r\nKPP=\r\n\r\n"
            "[А]\r\nType=1\r\nFirm=\"Новая; фирма\"\r\nJob=\r\nName0=\r\nName1=\r\nName2=\r\n"
            "Doc=\r\nINNKPP=\r\nINN=\r\nKPP=\r\n\r\n");
  Names({"А", "Б", "А"});
}

TEST_F(TemplatesDialog, ANewNameIsAppendedAfterBothQuestionsAndReturningSavesNothing) {
  Form.Pending = Values({{shName0, "Петров"}});
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        // Enabled as the dialog opens; with no name it saves nothing and asks nothing.
        EXPECT_TRUE(Form.BitBtnOK->isEnabled());
        ClickButton(d, "BitBtnOK");
        EXPECT_FALSE(OsFileExists(Dir / "Orgs08a.ini"));
        // A letter is typed and removed so that the field really changes to empty. That change
        // disables the button, which was enabled when the dialog opened with the same empty name.
        TypeInto(d, "EditName", "x");
        TypeInto(d, "EditName", "");
        EXPECT_FALSE(Form.BitBtnOK->isEnabled());
        TypeInto(d, "EditName", "Петров ]");
        EXPECT_TRUE(Form.BitBtnOK->isEnabled());
        // No template has this name, so a click raises one question only. The first is answered
        // with Cancel2Button and must not even create the file; the second is accepted.
        ClickButton(d, "BitBtnOK"); // returned from the question
        EXPECT_FALSE(OsFileExists(Dir / "Orgs08a.ini"));
        ClickButton(d, "BitBtnOK");
        d->done(mrCancel);
      })
      .Press("Cancel2Button")
      .Press("OK2Button");
  Form.ModalShow();
  Names({"Петров ]"});
  // A second form reads the file by itself, so the check does not rest on what the first still
  // holds in memory. It also shows that a bracket in a name comes back.
  TFormShabl again;
  again.Folder = Dir.Path();
  again.TemplatesLoad();
  ASSERT_EQ(again.Items.size(), 1u);
  EXPECT_EQ(again.Items[0].Name, "Петров ]");
  EXPECT_EQ(again.Items[0].Values[shName0], "Петров");
}

TEST_F(TemplatesDialog, DeletingAsksAndRemovesTheSelectedTemplateOnly) {
  FileBytesWrite(Dir / "Orgs08a.ini", "[А]\r\n\r\n[Б]\r\n\r\n[В]\r\n");
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        Form.ListBoxName->setCurrentRow(1);
        EXPECT_TRUE(Form.BitBtnDel->isEnabled());
        EXPECT_EQ(QtToCp(Form.EditName->text()), "Б");
        // This click is answered with Cancel2Button and must change nothing. The row is selected
        // again before the second click, which is confirmed.
        ClickButton(d, "BitBtnDel");
        Names({"А", "Б", "В"});
        Form.ListBoxName->setCurrentRow(1);
        ClickButton(d, "BitBtnDel");
        d->done(mrCancel);
      })
      .Press("Cancel2Button")
      .Then([](QDialog *d) {
        EXPECT_NE(LabelText(d, "Label1").find("\"Б\"?"), std::string::npos);
        ClickButton(d, "OK2Button");
      });
  Form.ModalShow();
  Names({"А", "В"});
  // A new form shows that the delete was written to the file and not only taken out of the list.
  TFormShabl again;
  again.Folder = Dir.Path();
  again.TemplatesLoad();
  ASSERT_EQ(again.Items.size(), 2u);
  EXPECT_EQ(again.Items[1].Name, "В");
}

TEST_F(TemplatesDialog, AfterADeleteEnterGoesToTheDefaultSaveNotToClose) {
  FileBytesWrite(Dir / "Orgs08a.ini", "[А]\r\n\r\n[Б]\r\n\r\n");
  bool asked = false;
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        Form.ListBoxName->setCurrentRow(0);
        Form.BitBtnDel->setFocus();
        // The delete is run from the keyboard with the focus on its button. Afterwards nothing is
        // selected and the button is disabled, so it cannot keep the focus; the lines below check
        // that the focus does not end up on the closing button.
        QTest::keyClick(Form.BitBtnDel, Qt::Key_Space);
        Names({"Б"});
        EXPECT_FALSE(Form.BitBtnDel->isEnabled());
        QWidget *focused = d->focusWidget();
        EXPECT_NE(focused, Form.BitBtnCancel);
        // With no focused widget the key goes to the dialog itself. Either way Enter must reach
        // the default button, whose question sets asked before this call returns.
        QTest::keyClick(focused ? focused : d, Qt::Key_Return);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(d->isVisible());
        d->done(mrCancel);
      })
      .Press("OK2Button")
      .Then([&](QDialog *d) { // Сохранить, with the deleted name still typed
        asked =
            LabelText(d, "Label1").find("Сохраняются следующие реквизиты:") != std::string::npos;
        ClickButton(d, "Cancel2Button");
      });
  Form.ModalShow();
  Names({"Б"});
}

// The name shown is not yet listed: saved again under it, the dialog asks no question of a
// name already there, as the list it looks in still lacks it.
TEST_F(TemplatesDialog, AFileThatCannotBeWrittenIsReportedAndTheListKeepsTheNewState) {
  // This folder is not created, so there is nothing to read on opening and the write on saving
  // fails.
  Form.Folder = Dir / "missing/";
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        TypeInto(d, "EditName", "А");
        ClickButton(d, "BitBtnOK");
        Names({});
        ClickButton(d, "BitBtnOK");
        d->done(mrCancel);
      })
      .Press("OK2Button")
      .Then([](QDialog *d) {
        EXPECT_NE(LabelText(d, "Label1").find("Невозможно записать файл"), std::string::npos);
        d->done(mrOK);
      })
      .Then([](QDialog *d) {
        EXPECT_NE(LabelText(d, "Label1").find("Сохраняются следующие реквизиты:"),
                  std::string::npos);
        ClickButton(d, "Cancel2Button");
      });
  Form.ModalShow();
  // The template stays in Items although it is neither on disk nor in the list box. There is only
  // one, because the second save was turned down at its question.
  ASSERT_EQ(Form.Items.size(), 1u);
  EXPECT_EQ(Form.Items[0].Name, "А");
}

// A file held by another program cannot be read: the dialog says so, and a save or a delete
// would write its empty list over every template the file holds, so it is refused until a
// later opening reads the file.
TEST_F(TemplatesDialog, AFileThatCannotBeReadIsToldAndNotWrittenOverUntilItIsRead) {
  const std::string name = Dir / "Orgs08a.ini";
  const std::string bytes = "[А]\r\nType=0\r\n\r\n[Б]\r\nType=1\r\n\r\n";
  FileBytesWrite(name, bytes);
  // Held through a pointer so that the file can be let go in the middle of the test, between the
  // two openings.
  auto held = std::make_unique<TLxFile>();
  held->FileNameSet(name);
  held->Open();
  ASSERT_TRUE(held->Error.Ok());
  Form.Pending = Values({{shName0, "Петров"}});
  auto &user = TScriptedUser::Get();
  // The first answer is for the box about the unread file, which comes before the dialog's own
  // step. The last is for the same box, shown again when the accepted save is refused.
  user.Answer(mrOK)
      .Then([&](QDialog *d) {
        Names({});
        TypeInto(d, "EditName", "В");
        ClickButton(d, "BitBtnOK");
        d->done(mrCancel);
      })
      .Press("OK2Button")
      .Answer(mrOK);
  Form.ModalShow();
  const auto unread = AllOf(HasSubstr("\"Ошибка\""), HasSubstr("Невозможно прочитать файл"),
                            HasSubstr(name), HasSubstr("buttons=[OK]"));
  EXPECT_THAT(user.BoxLines(), ElementsAre(unread, HasSubstr("Сохраняются"), unread));
  // The file is let go before its bytes are read, as the hold would stand in the way of this
  // reading too. The bytes must be the old ones, with nothing of В in them.
  held.reset();
  EXPECT_EQ(FileBytes(name), bytes);

  user.Reset();
  user.Then([&](QDialog *d) {
        Names({"А", "Б"});
        TypeInto(d, "EditName", "В");
        ClickButton(d, "BitBtnOK");
        d->done(mrCancel);
      })
      .Press("OK2Button");
  // The same form is opened again. This time the file is read, so the earlier refusal is lifted
  // and the save adds В after the two templates that were kept.
  Form.ModalShow();
  Names({"А", "Б", "В"});
  EXPECT_FALSE(Form.ReadFailed);
}

// Each click on a name takes it into EditName, the one already selected too.
TEST_F(TemplatesDialog, AClickOnTheSelectedNameTakesItBackIntoTheNameField) {
  FileBytesWrite(Dir / "Orgs08a.ini", "[А]\r\nType=0\r\n\r\n[Б]\r\nType=1\r\n\r\n");
  TScriptedUser::Get().Then([&](QDialog *d) {
    QListWidget *list = Form.ListBoxName;
    // The items are laid out at once, so that visualItemRect gives the places where the clicks
    // must land.
    list->doItemsLayout();
    auto click = [&](int row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(row)).center());
    };
    click(0);
    EXPECT_EQ(QtToCp(Form.EditName->text()), "А");
    EXPECT_TRUE(Form.BitBtnDel->isEnabled());
    // The typed name no longer agrees with the list, while row 0 stays selected. The next click
    // therefore changes no selection, and the name must come back from the click itself.
    TypeInto(d, "EditName", "Новый");
    click(0);
    EXPECT_EQ(QtToCp(Form.EditName->text()), "А");
    d->done(mrCancel);
  });
  EXPECT_EQ(Form.ModalShow(), mrCancel);
}

// Tabbed into with no name selected, the list's first Down selects the first name, not the
// second.
TEST_F(TemplatesDialog, TheFirstDownInTheListSelectsTheFirstName) {
  FileBytesWrite(Dir / "Orgs08a.ini", "[А]\r\n\r\n[Б]\r\n\r\n[В]\r\n");
  TScriptedUser::Get().Then([&](QDialog *d) {
    // The keys and focusWidget depend on the active window, so the dialog is made active and
    // waited for first.
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    ASSERT_EQ(QApplication::focusWidget(), Form.EditName);
    QTest::keyClick(Form.EditName, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Form.ListBoxName);
    // The list has the focus but no selected name. Starting from there, Down must stop at row 0,
    // and only the second Down goes on to "Б".
    EXPECT_TRUE(Form.ListBoxName->selectedItems().isEmpty());
    QTest::keyClick(Form.ListBoxName, Qt::Key_Down);
    EXPECT_EQ(Form.ListBoxName->currentRow(), 0);
    EXPECT_EQ(QtToCp(Form.EditName->text()), "А");
    EXPECT_TRUE(Form.BitBtnDel->isEnabled());
    QTest::keyClick(Form.ListBoxName, Qt::Key_Down);
    EXPECT_EQ(QtToCp(Form.EditName->text()), "Б");
    d->done(mrCancel);
  });
  Form.ModalShow();
}
