#pragma once
// An edition of the book loaded through its entry points as the register loads it.
#include "forms/common/tests/KitFixture.h"
#include "forms/usn-book/common/BookMain.h"
#include "forms/usn-book/common/tests/ActiveAgain.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <tuple>

namespace usnbooktest {

class BookEditionTest : public TKitFixture {
protected:
  BookEditionTest() {
    LxMsgInstall();
    Firm = CardAdd("Ромашка");
  }
  void BookLoad(const std::string &Module) {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/" + Module + ".dll"};
    ASSERT_TRUE(Form.LoadQuiet()) << Module;
    Form.SettingsHand(Settings);
  }
  TDocValues ValuesOf(const std::string &Year) const {
    return {"Книга учета доходов и расходов", Firm, Year, "34", "0", "20170110", "5"};
  }
  static std::string BoxText(QDialog *d) {
    auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
    return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
  }
  // One case of the year gate: the box the gate shows with its answer, and whether the
  // window opens.
  void GateRun(const char *Module, const char *Year, const char *Box, int Answer, bool Shown) {
    SCOPED_TRACE(std::string(Module) + " " + Year);
    BookLoad(Module);
    std::string box;
    if (Box)
      User().In("Внимание!").Then([&box, Answer](QDialog *d) {
        box = BoxText(d);
        d->done(Answer);
      });
    if (Shown)
      User().In("FormMain").Press("BitBtnCancel");
    TDocValues values = ValuesOf(Year);
    values[dvFirm] = "unchanged";
    EXPECT_EQ(Form.Execute(values), Shown);
    EXPECT_EQ(box, Box ? Box : "");
    EXPECT_EQ(values[dvFirm], "unchanged");
    Form.Unload();
    EXPECT_EQ(User().Pending(), 0u);
  }
  // The window an edition shows: its caption, the working-year label and the Section 5 button;
  // nothing changed, everything given back, and the version.
  void ButtonsRun(const char *Module, const char *Caption, bool Label, bool Torg) {
    BookLoad(Module);
    std::string caption, label;
    bool torg = false;
    std::string focused;
    User().In("FormMain").Then([&](QDialog *f) {
      caption = QtToCp(f->windowTitle());
      if (auto *l = f->findChild<QLabel *>(QStringLiteral("LabelYear")))
        label = QtToCp(l->text());
      torg = f->findChild<QPushButton *>(QStringLiteral("BitBtnTorg")) != nullptr;
      QCoreApplication::processEvents();
      QWidget *w = QApplication::focusWidget();
      focused = w ? QtToCp(w->objectName()) : "";
      ClickButton(f, "BitBtnCancel");
    });
    TDocValues values = ValuesOf("2017");
    ASSERT_TRUE(Form.Execute(values));
    EXPECT_EQ(caption, Caption);
    EXPECT_EQ(label, Label ? "Рабочий год: 2017" : "");
    EXPECT_EQ(torg, Torg);
    EXPECT_EQ(focused, "BitBtnBook") << "the window opens on Section 1";
    EXPECT_EQ(values, ValuesOf("2017")) << "nothing changed, everything given back";
    std::string version;
    auto get = Form.Entry<void (*)(char *)>("VersionYYYYMMDD");
    char buf[9] = {};
    ASSERT_TRUE(get);
    get(buf);
    version = buf;
    EXPECT_EQ(version, "20170530");
    Form.Unload();
  }
  // The number of a new Section 1 card after Shift "+", as the edition's window leaves it:
  // the text and the selected part. Nothing is saved.
  // The number after Shift "+", its selected text, and the number after a further "+" of the
  // keypad with Shift held as X11 reports it.
  std::tuple<std::string, std::string, std::string> NumberStepped(const char *Module) {
    BookLoad(Module);
    std::tuple<std::string, std::string, std::string> result;
    User().In("FormMain").Then([](QDialog *f) {
      ClickButton(f, "BitBtnBook");
      ClickButton(f, "BitBtnCancel");
    });
    User().In("FormBook").Then([](QDialog *f) {
      ClickButton(f, "BitBtnAdd");
      ClickButton(f, "BitBtnCancel");
    });
    User().In("Добавление операции").Then([&result](QDialog *f) {
      auto *edit = static_cast<QLineEdit *>(ChildNamed(f, "EditDoc"));
      edit->setFocus();
      edit->setText(CpToQt("ПКО-0099/а"));
      edit->setCursorPosition(0);
      QTest::keyClick(edit, Qt::Key_Plus, Qt::ShiftModifier);
      std::get<0>(result) = QtToCp(edit->text());
      std::get<1>(result) = QtToCp(edit->selectedText());
      QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
      QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier,
                     QStringLiteral("+"));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
      for (QKeyEvent *e : {&shift, &plus, &release})
        QCoreApplication::sendEvent(edit, e);
      std::get<2>(result) = QtToCp(edit->text());
      ClickButton(f, "BitBtnCancel");
    });
    TDocValues values = ValuesOf("2017");
    EXPECT_TRUE(Form.Execute(values));
    Form.Unload();
    EXPECT_EQ(User().Pending(), 0u);
    return result;
  }
  // The heading of the loss calculation's print, as the edition's Section 3 button and the
  // window's print button write it: the text before the table's first head.
  std::string LossHeadingPrinted(const char *Module) {
    BookLoad(Module);
    TOpenerStandIn opener;
    User().In("FormMain").Then([](QDialog *f) {
      ClickButton(f, "BitBtnUbbItki");
      ClickButton(f, "BitBtnCancel");
    });
    User().In("FormUbbItki").Then([](QDialog *f) {
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnCancel");
    });
    TDocValues values = ValuesOf("2017");
    EXPECT_TRUE(Form.Execute(values));
    Form.Unload();
    EXPECT_TRUE(opener.WasOpened(Job + "2017_R3.rtf"));
    const std::string text = TOffice::Text(Job + "2017_R3.rtf");
    return text.substr(0, text.find("Наименование показателя"));
  }
  // The title page's organisation line as the edition's title button opens it: the linked
  // card's name, its busy count raised while the window is open; the small clear button drops
  // the link and the count and keeps every typed field; saved, the document has no organisation.
  void TitleClearRun(const char *Module) {
    BookLoad(Module);
    const auto text = [](QDialog *f, const char *Name) {
      return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
    };
    std::vector<std::string> seen;
    User().In("FormMain").Then([](QDialog *f) {
      ClickButton(f, "BitBtnTitul");
      ClickButton(f, "BitBtnCancel");
    });
    User().In("FormTitul").Then([&](QDialog *f) {
      seen = {text(f, "EditFirm"), Counter(Firm, "З")};
      TypeInto(f, "EditName", "Свой");
      TypeInto(f, "EditINNOrgPay", "7707083893");
      TypeInto(f, "EditObject", "Доходы");
      TypeInto(f, "EditAddress", "Москва");
      ClickButton(f, "BitBtnFirmClear");
      for (const char *name : {"EditFirm", "EditName", "EditINNOrgPay", "EditAddress"})
        seen.push_back(text(f, name));
      seen.push_back(Counter(Firm, "З"));
      ClickButton(f, "BitBtnOK");
    });
    TDocValues values = ValuesOf("2017");
    EXPECT_TRUE(Form.Execute(values));
    Form.Unload();
    EXPECT_EQ(seen, (std::vector<std::string>{"Ромашка", "1", "", "Свой", "7707083893", "Москва",
                                              ""}));
    EXPECT_EQ(values[dvFirm], "") << "the document keeps no organisation";
    EXPECT_EQ(Counter(Firm, "З"), "");
    EXPECT_EQ(User().Pending(), 0u);
  }
  // The title page of a document whose organisation is a person's card: the INN asked for is
  // the entrepreneur's; "Вернуться" keeps the window open on that field.
  void TitlePersonAsksRun(const char *Module) {
    BookLoad(Module);
    const std::string person = CardAdd("Иванов", {"ИВАНОВ", "иван", "Иванович"});
    std::vector<std::string> asked;
    std::string focused;
    bool open = false;
    User().In("FormMain").Then([](QDialog *f) {
      ClickButton(f, "BitBtnTitul");
      ClickButton(f, "BitBtnCancel");
    });
    User().In("FormTitul").Then([&](QDialog *f) {
      ClickButton(f, "BitBtnOK");
      open = f->isVisible();
      QWidget *w = f->focusWidget();
      focused = w ? QtToCp(w->objectName()) : "";
      ClickButton(f, "BitBtnCancel");
    });
    User().In("Внимание!").Then([&asked](QDialog *d) {
      asked.push_back(BoxText(d));
      d->done(mrCancel); // Оставить так
    });
    User().In("Внимание!").Then([&asked](QDialog *d) {
      asked.push_back(BoxText(d));
      d->done(mrOK); // Вернуться
    });
    TDocValues values = ValuesOf("2017");
    values[dvFirm] = person;
    EXPECT_TRUE(Form.Execute(values));
    Form.Unload();
    EXPECT_EQ(asked, (std::vector<std::string>{"\rНе указаны наименование организации/ФИО!\r",
                                               "\rНе указан ИНН индивидуального предпринимателя!\r"}));
    EXPECT_TRUE(open);
    EXPECT_EQ(focused, "EditINNPay");
    EXPECT_EQ(values[dvFirm], person) << "Cancel keeps the document's organisation";
    EXPECT_EQ(User().Pending(), 0u);
  }
  // The title page's organisation button on a person's card: the organisations window's
  // choice fills the name with capital first letters, empties the organisation's INN and KPP
  // and fills the entrepreneur's INN; that window has no owner, and when it closes the title
  // page is active again on the button.
  void TitleChooseRun(const char *Module) {
    BookLoad(Module);
    const std::string person = CardAdd("Иванов", {"ИВАНОВ", "иван", "иванович"});
    bool active = false;
    std::vector<std::string> seen;
    User().In("FormMain").Then([](QDialog *f) {
      ClickButton(f, "BitBtnTitul");
      ClickButton(f, "BitBtnCancel");
    });
    User().In("FormTitul").Then([&](QDialog *f) {
      TypeInto(f, "EditKPPOrgPay", "770101001");
      QApplication::processEvents();
      const usnbook::TActiveAgain after = usnbook::PressedAndActiveAgain(f, "BitBtnFirm");
      active = after.Active;
      seen.push_back(after.Focus);
      for (const char *name : {"EditName", "EditINNOrgPay", "EditKPPOrgPay", "EditINNPay"})
        seen.push_back(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, name))->text()));
      ClickButton(f, "BitBtnCancel");
    });
    User().In("ТОЛМ-Справочник организаций").Press("BitBtnOK");
    TDocValues values = ValuesOf("2017");
    values[dvFirm] = person;
    EXPECT_TRUE(Form.Execute(values));
    Form.Unload();
    EXPECT_TRUE(active);
    EXPECT_EQ(seen, (std::vector<std::string>{"BitBtnFirm", "Иванов Иван Иванович", "", "",
                                              "7701234567"}));
    EXPECT_EQ(User().Pending(), 0u);
  }
  std::string Firm;
};

} // namespace usnbooktest
