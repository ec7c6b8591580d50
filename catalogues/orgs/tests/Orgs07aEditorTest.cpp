// The card editor of Orgs07a with its card job, driven by the scripted user: the save checks,
// the older field set written back, and what the older editor leaves on a card.
#include "catalogues/orgs/Orgs07a/CardEditor.h"
#include "catalogues/orgs/Orgs07a/CardJob.h"
#include "catalogues/orgs/Orgs07a/HeadVar.h"
#include "catalogues/orgs/tests/OrgsFiles.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// A message box: its caption and a piece of its text checked, then a button pressed.
TScriptedUser::TStep Box(const std::string &Text, const std::string &Button) {
  return [=](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Внимание!");
    std::string shown = LabelText(d, "Label1");
    for (char &c : shown)
      if (c == '\n')
        c = '\r';
    EXPECT_THAT(shown, HasSubstr(Text));
    ClickButton(d, Button);
  };
}

void Click(QWidget *Parent, const std::string &Name) {
  qobject_cast<QAbstractButton *>(ChildNamed(Parent, Name))->click();
}

class TOrgs07aEditorTest : public testing::Test {
protected:
  TOrgs07aEditorTest() : Store(orgs07a::MainCaptions07a()) {
    LxMsgInstall();
    TScriptedUser::Get().Reset();
    Store.FileNameSet(Main);
    EXPECT_TRUE(Store.BaseControl(false, false, false));
    Job.Use = &Store;
    Job.CurrentGroup = " ";
  }
  ~TOrgs07aEditorTest() override { EXPECT_EQ(TScriptedUser::Get().Pending(), 0u); }

  // Adds a card through the editor; its code, or "отказ".
  std::string AddForm() {
    orgs07a::TFormMainCard form;
    form.StoreSet(&Store);
    form.NumberSuffix = Suffix;
    std::string code;
    int32_t error = 0;
    return Job.ItemAddForm(0, code, error, &form) ? code : "отказ";
  }
  bool EditForm(const std::string &Code) {
    orgs07a::TFormMainCard form;
    form.StoreSet(&Store);
    form.NumberSuffix = Suffix;
    std::string code = Code;
    int32_t error = 0;
    return Job.ItemEditForm(0, code, error, &form);
  }
  // A card as another program (or the current catalogue) wrote it.
  void CardWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TLxBase base;
    base.FileNameSet(Main);
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    for (const auto &[name, value] : Items)
      base.ItemAdd(name, value);
    ASSERT_TRUE(base.Append());
    ASSERT_TRUE(base.BaseClose());
  }
  std::string Card(size_t Index) { return FileRecords(Main).at(2 + Index); }

  TTempFolder Tmp;
  const std::string Main = Tmp / "Firm.LXB";
  orgs::TMainUse Store;
  orgs07a::TMainJob Job;
  std::string Suffix = "2";
};

// After a save check's box the editor is active again: the main page with the name focused,
// from whichever page the user pressed Сохранить.
TEST_F(TOrgs07aEditorTest, AfterABoxTheMainPageAndTheNameAreShown) {
  orgs07a::TFormMainCard form;
  form.StoreSet(&Store);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.PageControlMain->setCurrentWidget(form.TabSheetResponsible);
  TScriptedUser::Get()
      .Then(Box("Принимается Юридическое наименование", "Cancel2Button"))
      .Then(Box("Наименование должно быть указано обязательно.", "OKButton"));
  Click(&form, "BitBtnOK");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.PageControlMain->currentWidget(), form.TabSheetMain);
  EXPECT_EQ(form.focusWidget(), form.EditName);
  form.done(mrCancel);
}

TEST_F(TOrgs07aEditorTest, LegalEntityWithoutANameTakesItsFullName) {
  TScriptedUser::Get()
      .Then([](QDialog *e) {
        EXPECT_EQ(CutTexts(e), std::vector<std::string>());
        EXPECT_EQ(LabelText(e, "LabelNumber"), "Начальный номер (2)");
        TypeInto(e, "EditUName", " ООО Фиалка ");
        TypeInto(e, "EditINN", "77012A7890");
        EXPECT_EQ(LabelText(e, "LabelINNInfo"), "Неверный символ \"A\" в позиции: 6");
        EXPECT_EQ(CutTexts(e), std::vector<std::string>()) << "the check's message stands whole";
        TypeInto(e, "EditINN", "7707083893");
        EXPECT_EQ(LabelText(e, "LabelINNInfo"), "Ошибок нет");
        TypeInto(e, "EditKPP", "7701");
        EXPECT_EQ(LabelText(e, "LabelKPPInfo"), "4");
        TypeInto(e, "EditOKVED", "52,11 ");
        TypeInto(e, "EditNumber", "5");
        TypeInto(e, "EditBossName", "Петров");
        TypeInto(e, "EditClaim", "4");
        ClickButton(e, "BitBtnOK");
      })
      .Then(Box("\rНе указано наименование организации!\rПринимается Юридическое "
                "наименование\r(ООО Фиалка).\r",
                "Cancel2Button"));
  ASSERT_EQ(AddForm(), "0");
  // The claim box before the name, the groups after the fields.
  EXPECT_EQ(Card(0), "К=0 В=4 Н=ООО Фиалка Тип=0 ЮН=ООО Фиалка КПП=7701 ДФ=Петров "
                     "ИНН=7707083893 ОКВЭД=52.11 ДН2=5 П= ");
  EXPECT_EQ(FileRecords(Main)[1], "Г=  Н=Организации П=  В=2");
}

TEST_F(TOrgs07aEditorTest, PersonNameMadeOfTheSurnameAloneIsStoredTrimmed) {
  TScriptedUser::Get()
      .Then([](QDialog *e) {
        Click(e, "RadioGroupFaceF");
        EXPECT_TRUE(qobject_cast<QLineEdit *>(ChildNamed(e, "EditKPP"))->isReadOnly());
        EXPECT_FALSE(qobject_cast<QLineEdit *>(ChildNamed(e, "EditFName"))->isReadOnly());
        TypeInto(e, "EditFName", "Сидоров");
        TypeInto(e, "EditNumber", "1");
        ClickButton(e, "BitBtnOK");
      })
      .Then(Box("Принимается Фамилия Имя Отчество\r(Сидоров  ).\r", "Cancel2Button"));
  ASSERT_EQ(AddForm(), "0");
  EXPECT_EQ(Card(0), "К=0 Н=Сидоров Тип=1 ФФ=Сидоров ДН2=1 П= ");
}

TEST_F(TOrgs07aEditorTest, RefusalsKeepTheEditorOpen) {
  CardWrite({{"К", "0"}, {"Н", "Альфа"}, {"П", " "}});
  CardWrite({{"К", "1"}, {"Н", "Альфа(3)"}, {"П", " "}});
  TScriptedUser::Get()
      .Then([](QDialog *e) {
        // Вернуться: back to the name, nothing saved.
        ClickButton(e, "BitBtnOK");
        EXPECT_TRUE(e->isVisible());
        // A name of blanks only is no name, whatever the question accepted.
        Click(e, "RadioGroupFaceF");
        ClickButton(e, "BitBtnOK");
        TypeInto(e, "EditName", "Альфа ");
        ClickButton(e, "BitBtnOK");
        EXPECT_EQ(QtToCp(qobject_cast<QLineEdit *>(ChildNamed(e, "EditName"))->text()), "Альфа(4)");
        ClickButton(e, "BitBtnOK");
        TypeInto(e, "EditNumber", "1");
        ClickButton(e, "BitBtnOK");
      })
      .Then(Box("Принимается Юридическое наименование\r().\r", "OK2Button"))
      .Then(Box("Принимается Фамилия Имя Отчество\r(  ).\r", "Cancel2Button"))
      .Then(Box("\rНе указано наименование организации!\r\rНаименование должно быть указано "
                "обязательно.\r",
                "OKButton"))
      .Then(Box("\rОрганизация с наименованием\r\"Альфа\"\rуже существует!\r", "OKButton"))
      .Then(Box("\rНе указан начальный номер документов организации!\r", "OKButton"));
  ASSERT_EQ(AddForm(), "2");
  EXPECT_THAT(Card(2), HasSubstr("Н=Альфа(4) Тип=1 ДН2=1"));
}

TEST_F(TOrgs07aEditorTest, ANameAnotherCardSharesIsRefusedAlsoWhenTheEditedCardComesFirst) {
  // Duplicates as the automatic add leaves them; the first one is edited.
  CardWrite({{"К", "0"}, {"Н", "Альфа"}, {"ЮН", "ООО Альфа"}, {"ДН2", "1"}, {"П", " "}});
  CardWrite({{"К", "1"}, {"Н", "Альфа"}, {"П", " "}});
  TScriptedUser::Get()
      .Then([](QDialog *e) {
        ClickButton(e, "BitBtnOK");
        EXPECT_EQ(QtToCp(qobject_cast<QLineEdit *>(ChildNamed(e, "EditName"))->text()), "Альфа(1)");
        ClickButton(e, "BitBtnOK");
      })
      .Then(Box("\rОрганизация с наименованием\r\"Альфа\"\rуже существует!\r", "OKButton"));
  ASSERT_TRUE(EditForm("0"));
  EXPECT_THAT(Card(0), HasSubstr("Н=Альфа(1)"));
}

TEST_F(TOrgs07aEditorTest, SavingKeepsWhatThisGenerationDoesNotKnow) {
  CardWrite({{"К", "0"},
             {"Н", "ИП Орлов"},
             {"П", " "},
             {"Тип", "1"},
             {"ФФ", "Орлов"},
             {"ДД", "Директор"},
             {"РНИП", "123"},
             {"ОКТМО", "45"},
             {"РС", "643"},
             {"ПТ", "1"},
             {"ПЮ", "Старое"},
             {"ПФ", "Кузин"},
             {"ДН", "7"}});
  Suffix = "";
  TScriptedUser::Get().Then([](QDialog *e) {
    EXPECT_TRUE(qobject_cast<QRadioButton *>(ChildNamed(e, "RadioButtonAgentF"))->isChecked());
    EXPECT_EQ(QtToCp(qobject_cast<QLineEdit *>(ChildNamed(e, "EditNumber"))->text()), "7");
    ClickButton(e, "BitBtnOK");
  });
  ASSERT_TRUE(EditForm("0"));
  // A person keeps the stored head; the representative loses its organisation.
  EXPECT_EQ(Card(0), "К=0 Н=ИП Орлов Тип=1 ФФ=Орлов ДД=Директор РНИП=123 ОКТМО=45 РС=643 ПТ=1 "
                     "ПФ=Кузин ДН=7 П= ");

  TScriptedUser::Get().Then([](QDialog *e) {
    Click(e, "RadioGroupFaceU");
    TypeInto(e, "EditBossJob", "");
    Click(e, "RadioButtonAgentNo");
    ClickButton(e, "BitBtnOK");
  });
  ASSERT_TRUE(EditForm("0"));
  EXPECT_EQ(Card(0), "К=0 Н=ИП Орлов Тип=0 РНИП=123 ОКТМО=45 РС=643 ДН=7 П= ");
  EXPECT_THAT(FileRecords(Main)[1], Not(HasSubstr("З=")));
}

TEST_F(TOrgs07aEditorTest, ClaimsMadeWhileTheEditorIsOpenStandUnlessTheCounterIsChanged) {
  CardWrite({{"К", "0"},
             {"Н", "ИП Орлов"},
             {"П", " "},
             {"Тип", "1"},
             {"ФФ", "Орлов"},
             {"ДН2", "1"},
             {"В", "1"}});
  for (const char *typed : {static_cast<const char *>(nullptr), "7"}) {
    ASSERT_TRUE(Store.CardValueUpdate(0, "0", "В", "1"));
    TScriptedUser::Get().Then([&](QDialog *e) {
      EXPECT_EQ(QtToCp(qobject_cast<QLineEdit *>(ChildNamed(e, "EditClaim"))->text()), "1");
      ASSERT_TRUE(Store.CardValueUpdate(0, "0", "В", "3")); // a document of another user
      if (typed)
        TypeInto(e, "EditClaim", typed);
      ClickButton(e, "BitBtnOK");
    });
    ASSERT_TRUE(EditForm("0"));
    std::string claim;
    Store.CacheClear();
    ASSERT_TRUE(Store.CardValueGet(0, "0", "В", claim));
    EXPECT_EQ(claim, typed ? typed : "3");
  }
}

} // namespace

// The groups panel stands below the recipient tax office: Tab goes from its name to the list of
// groups and then to the panel's buttons.
TEST_F(TOrgs07aEditorTest, TabReachesTheGroupsListAfterTheTaxOfficeThenItsButtons) {
  TScriptedUser::Get().Then([](QDialog *e) {
    const TWindowDump d = WindowDump(e);
    const std::string list = "PanelGroupGrpPanelPanelMainLxColLiListBox";
    EXPECT_EQ(d.TabNext("EditFNSName"), list);
    EXPECT_EQ(d.TabNext(list), "PanelGroupGrpPanelBitBtnAdd");
    ClickButton(e, "BitBtnCancel");
  });
  EXPECT_EQ(AddForm(), "отказ");
}

// The editor reads down from the name: Tab goes from it to the pages' tabs and then to the
// holder's kind on the first page, and from the claim box at the bottom back to the name.
TEST_F(TOrgs07aEditorTest, TabGoesFromTheNameToThePagesThenIntoTheFirstPage) {
  TScriptedUser::Get().Then([](QDialog *e) {
    const TWindowDump d = WindowDump(e);
    EXPECT_EQ(d.TabNext("EditName"), "PageControlMain");
    EXPECT_EQ(d.TabNext("PageControlMain"), "RadioGroupFaceU");
    EXPECT_EQ(d.TabNext("EditClaim"), "EditName");
    ClickButton(e, "BitBtnCancel");
  });
  EXPECT_EQ(AddForm(), "отказ");
}

// The older editor's hints: the registration number, the starting number and the claim box
// carry theirs; Сохранить and Отменить carry their captions alone.
TEST_F(TOrgs07aEditorTest, HintsAreThoseOfTheNumbersAndTheClaimAlone) {
  TScriptedUser::Get().Then([](QDialog *e) {
    const TWindowDump d = WindowDump(e);
    const struct {
      const char *Name, *Hint;
    } cases[] = {
        {"EditRNR", "Регистрационный номер работодателя, присвоенный ПФР"},
        {"EditNumber", "Номер, присваеваемый добавляемому документу"},
        {"EditClaim", "Счетчик востребованности"},
        {"BitBtnOK", ""},
        {"BitBtnCancel", ""},
        {"EditName", ""},
    };
    for (const auto &c : cases) {
      const TWidgetFacts *w = d.Find(c.Name);
      ASSERT_NE(w, nullptr) << c.Name;
      EXPECT_EQ(w->Hint, c.Hint) << c.Name;
      EXPECT_EQ(w->Status, c.Hint) << c.Name;
    }
    EXPECT_EQ(d.Find("BitBtnOK")->Text, "Сохранить");
    EXPECT_EQ(d.Find("BitBtnCancel")->Text, "Отменить");
    ClickButton(e, "BitBtnCancel");
  });
  EXPECT_EQ(AddForm(), "отказ");
}

// After a box of the groups panel the name has the focus on the first page again, so that Enter
// does not open the box once more; a refused save still leaves its own box's focus.
TEST_F(TOrgs07aEditorTest, AfterABoxTheNameHasTheFocusUnlessTheCheckSetsItsOwn) {
  auto waitActive = [](QDialog *e) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == e; }));
    QApplication::processEvents();
  };
  TScriptedUser::Get()
      .Then([&](QDialog *e) {
        e->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(e));
        auto *pages = qobject_cast<QTabWidget *>(ChildNamed(e, "PageControlMain"));
        pages->setCurrentIndex(1);
        auto *add = qobject_cast<QWidget *>(ChildNamed(e, "PanelGroupGrpPanelBitBtnAdd"));
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Space);
        waitActive(e);
        EXPECT_EQ(QApplication::focusWidget(), ChildNamed(e, "EditName"));
        EXPECT_EQ(pages->currentIndex(), 0);
        TypeInto(e, "EditName", "Бета");
        pages->setCurrentIndex(1);
        QTest::keyClick(ChildNamed(e, "BitBtnOK"), Qt::Key_Space);
        waitActive(e);
        EXPECT_EQ(QApplication::focusWidget(), ChildNamed(e, "EditNumber"));
        EXPECT_EQ(pages->currentIndex(), 0);
        TypeInto(e, "EditNumber", "1");
        ClickButton(e, "BitBtnOK");
      })
      .Then([](QDialog *d) {
        EXPECT_THAT(LabelText(d, "Label1"), HasSubstr("принадлежит ко всем имеющимся группам!"));
        ClickButton(d, "OKButton");
      })
      .Then(Box("\rНе указан начальный номер документов организации!\r", "OKButton"));
  ASSERT_EQ(AddForm(), "0");
}

// The removal question: answered No, the name has the focus again; answered Yes for the last
// group but one, the groups list keeps the focus the panel gives it once Удалить is disabled.
TEST_F(TOrgs07aEditorTest, AfterTheRemovalQuestionTheFocusIsTheNamesOrTheGroupsLists) {
  CardWrite({{"Г", "1"}, {"Н", "Свои"}, {"П", " "}});
  TScriptedUser::Get()
      .Then([&](QDialog *e) {
        e->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(e));
        QWidget *list = ChildNamed(e, "PanelGroupGrpPanelPanelMain");
        ClickButton(e, "PanelGroupGrpPanelBitBtnAdd");
        auto *combo = qobject_cast<QComboBox *>(ChildNamed(e, "PanelGroupGrpPanelComboBoxSelect"));
        ASSERT_EQ(combo->count(), 1);
        QTest::keyClick(combo, Qt::Key_Tab); // leaving the combo adds its group
        auto *del = ChildNamed(e, "PanelGroupGrpPanelBitBtnDel");
        ASSERT_TRUE(del->isEnabled());
        for (bool yes : {false, true}) {
          del->setFocus();
          QTest::keyClick(del, Qt::Key_Space);
          EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == e; }));
          QApplication::processEvents();
          if (yes)
            EXPECT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
          else
            EXPECT_EQ(QApplication::focusWidget(), ChildNamed(e, "EditName"));
        }
        EXPECT_FALSE(del->isEnabled());
        ClickButton(e, "BitBtnCancel");
      })
      .Then([](QDialog *d) { ClickButton(d, "NoButton"); })
      .Then([](QDialog *d) { ClickButton(d, "YesButton"); });
  EXPECT_EQ(AddForm(), "отказ");
}
