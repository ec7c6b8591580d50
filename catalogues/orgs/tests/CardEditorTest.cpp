#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/common/GroupEditor.h"
#include "catalogues/orgs/common/Templates.h"
#include "catalogues/orgs/tests/OrgsCloneFiles.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace orgs08a;

namespace {

std::string Text(const QLineEdit *Edit) { return QtToCp(Edit->text()); }
std::string Text(const QLabel *Label) { return QtToCp(Label->text()); }
std::string Hint(const QWidget *W) { return QtToCp(W->toolTip()); }
void Type(QLineEdit *Edit, const std::string &Text) { Edit->setText(CpToQt(Text)); }
bool Red(const QLabel *Label) { return Label->palette().color(QPalette::WindowText) == Qt::red; }
// The captions of a box's buttons that are shown, in their order.
std::string ButtonsShown(QDialog *Box) {
  std::string shown;
  for (const QPushButton *b : Box->findChildren<QPushButton *>())
    if (!b->isHidden())
      shown += (shown.empty() ? "" : "|") + QtToCp(b->text());
  return shown;
}

class CardEditorTest : public TOrgsCloneTest {
protected:
  void SetUp() override {
    TOrgsCloneTest::SetUp();
    Form = std::make_unique<TFormMainCard>();
    Form->CloneBind(Clone);
  }
  QLineEdit *Edit(const char *Name) { return Form->Fields.Edit(Name); }
  QLabel *Label(const char *Name) { return Form->findChild<QLabel *>(QString::fromLatin1(Name)); }
  QRadioButton *Radio(const char *Name) {
    return Form->findChild<QRadioButton *>(QString::fromLatin1(Name));
  }
  std::unique_ptr<TFormMainCard> Form;
};

} // namespace

TEST_F(CardEditorTest, RegistrationNumbersAreCheckedAsTheyAreTyped) {
  struct TCase {
    int Face;
    const char *INN;
    bool Error;
    const char *Message;
  };
  const TCase cases[] = {
      {0, "7707083893", false, "Ошибок нет"},
      {0, "", true, "Неверная длина"},
      {0, "7707083894", true, "Неверная контрольная сумма"},
      {1, "7707083893", true, "Неверная длина"},
      {1, "500100732259", false, "Ошибок нет"},
  };
  for (const TCase &c : cases) {
    ClickButton(Form.get(), c.Face == 1 ? "RadioGroupFace1" : "RadioGroupFace0");
    Type(Edit("EditINN"), "x");
    Type(Edit("EditINN"), c.INN);
    EXPECT_EQ(Text(Label("LabelINNInfo")), c.Error ? "Ошибка" : c.Message) << c.INN;
    EXPECT_EQ(Hint(Label("LabelINNInfo")), c.Message) << c.INN;
    EXPECT_EQ(Hint(Edit("EditINN")), c.Error ? c.Message : "") << c.INN;
    EXPECT_EQ(Red(Label("LabelINN")), c.Error) << c.INN;
    EXPECT_EQ(QtToCp(Form->StatusBarLx->currentMessage()), c.Message);
  }
}

// A click leaves the status line as its own checks leave it: the holder's kind runs the
// holder's five, the tax representative its two numbers', the pension fund's representative
// none; the checks of the other fields, shown again by the click, do not write it.
TEST_F(CardEditorTest, AClickLeavesTheStatusLineToItsOwnChecks) {
  const std::string snils = "Неверная длина. Формат: \"999-999-999 99\"";
  // A legal entity whose INN is right and whose ENVD KPP is empty, so in error.
  Type(Edit("EditINN"), "7707083893");
  ASSERT_EQ(QtToCp(Form->StatusBarLx->currentMessage()), "Ошибок нет");
  const std::pair<const char *, std::string> clicks[] = {
      {"RadioButtonAgPFRF", "Ошибок нет"},
      {"RadioButtonAgentU", "Ошибок нет"},
      {"RadioGroupFace1", snils},
      {"RadioButtonAgentNo", snils},
      {"RadioGroupFace0", "Неверная длина"},
  };
  for (const auto &[click, status] : clicks) {
    ClickButton(Form.get(), click);
    EXPECT_EQ(QtToCp(Form->StatusBarLx->currentMessage()), status) << click;
  }
}

TEST_F(CardEditorTest, KeysAreFilteredAsTheFieldsAllow) {
  QTest::keyClicks(Edit("EditINN"), QString::fromLatin1("77a0-7"));
  EXPECT_EQ(Text(Edit("EditINN")), "7707");
  QTest::keyClicks(Edit("EditOKVED"), QString::fromLatin1("62,01"));
  EXPECT_EQ(Text(Edit("EditOKVED")), "62.01");
  QTest::keyClicks(Edit("EditPFN"), QString::fromLatin1("112-233 x"));
  EXPECT_EQ(Text(Edit("EditPFN")), "112-233 x");
  QTest::keyClicks(Edit("EditBorn"), QString::fromLatin1("1a2"));
  EXPECT_EQ(Text(Edit("EditBorn")).find('a'), std::string::npos);
}

TEST_F(CardEditorTest, APersonHasNoKPPHeadOrAccountantAndASNILSInItsFormat) {
  Type(Edit("EditKPP"), "0012");
  EXPECT_EQ(Text(Label("LabelKPPinfo")), "Ошибка");
  EXPECT_FALSE(Edit("EditKPP")->isReadOnly());
  ClickButton(Form.get(), "RadioGroupFace1");
  for (QLineEdit *e :
       {Edit("EditKPP"), Edit("EditBossJob"), Edit("EditBookName2"), Edit("EditUName")})
    EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
  EXPECT_FALSE(Edit("EditFName")->isReadOnly());
  EXPECT_EQ(Text(Label("LabelKPPinfo")), "");
  EXPECT_FALSE(Red(Label("LabelKPP")));
  // The legal entity's labels go grey, but for KPP only its caption; the person's are usable.
  for (const char *name : {"LabelUName", "LabelKPP", "LabelENVDKPP", "LabelENVDKPPinfo"})
    EXPECT_FALSE(Label(name)->isEnabled()) << name;
  for (const char *name :
       {"LabelKPPinfo", "LabelFIO", "LabelRNIPInfo", "LabelPFNinfo", "LabelBornInfo", "LabelDocDov"})
    EXPECT_TRUE(Label(name)->isEnabled()) << name;
  Type(Edit("EditPFN"), "112-233-445 95");
  EXPECT_EQ(Text(Label("LabelPFNinfo")), "Ошибок нет");
  Type(Edit("EditPFN"), "112-233-445 96");
  EXPECT_EQ(Hint(Label("LabelPFNinfo")), "Неверная контрольная сумма. Формат: \"999-999-999 99\"");
  Type(Edit("EditBorn"), "31.02.2000");
  EXPECT_EQ(Text(Label("LabelBornInfo")), "ДД.ММ.ГГГГ");
  Type(Edit("EditBorn"), "19.12.2026");
  EXPECT_EQ(Text(Label("LabelBornInfo")), "Суббота");
  Type(Edit("EditOGRN"), "1027700000001");
  EXPECT_EQ(Text(Label("LabelOGRNInfo")), "13");
  Type(Edit("EditAgPFRDoc1"), "45");
  Type(Edit("EditAgPFRDocN"), "123456");
  EXPECT_EQ(Text(Label("LabelAgPFRDocNInfo")), "2, 0, 6");
}

TEST_F(CardEditorTest, ADuplicateNameGetsTheNextFreeNumberProposed) {
  Append({{{"К", "1"}, {"Н", "Альфа"}},
          {{"К", "2"}, {"Н", "Альфа(1)"}},
          {{"К", "3"}, {"Н", "Альфа(3)"}}});
  Edit("EditUName")->setText(CpToQt("ООО Альфа"));
  for (const char *name : {"Альфа", "Альфа(3)", " Альфа(1) "}) {
    TScriptedUser::Get().Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("уже существует!\r\rИзмените наименование организации.\r"
                                "Вариант наименования будет предложен."),
                std::string::npos);
      ClickButton(d, "OKButton");
    });
    Type(Form->EditName, name);
    Form->PageControlMain->setCurrentWidget(Form->TabSheetStat);
    EXPECT_FALSE(Form->Check()) << name;
    EXPECT_EQ(Text(Form->EditName), "Альфа(4)") << name;
    EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetMain) << name;
  }
  // The card's own name is no duplicate.
  Form->Code = "3";
  Type(Form->EditName, "Альфа(3)");
  EXPECT_TRUE(Form->Check());
}

TEST_F(CardEditorTest, ANameThatAnotherCardSharesIsRefusedAlsoWhenTheEditedCardComesFirst) {
  // Duplicates as the automatic add leaves them: the first is the card being edited.
  Append({{{"К", "1"}, {"Н", "Альфа"}}, {{"К", "2"}, {"Н", "Альфа"}}});
  Edit("EditUName")->setText(CpToQt("ООО Альфа"));
  Form->Code = "1";
  bool asked = false;
  TScriptedUser::Get().Then([&](QDialog *d) {
    asked = BoxText(d).find("уже существует!") != std::string::npos;
    ClickButton(d, "OKButton");
  });
  Type(Form->EditName, "Альфа");
  EXPECT_FALSE(Form->Check());
  EXPECT_TRUE(asked);
  EXPECT_EQ(Text(Form->EditName), "Альфа(1)");
}

TEST_F(CardEditorTest, APersonsNameMadeFromItsNamesIsCheckedAsItWillBeStored) {
  Append({{{"К", "1"}, {"Н", "Иванов"}}});
  ClickButton(Form.get(), "RadioGroupFace1");
  Type(Form->EditName, "");
  Type(Edit("EditFName"), "Иванов");
  std::vector<std::string> texts;
  auto answer = [&texts](const char *Button) {
    return [&texts, Button](QDialog *d) {
      texts.push_back(BoxText(d));
      ClickButton(d, Button);
    };
  };
  // The surname alone, with its two blanks, is the name another card has.
  TScriptedUser::Get().Then(answer("Cancel2Button")).Then(answer("OKButton"));
  EXPECT_FALSE(Form->Check());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "\rНе указано наименование организации!\rПринимается Фамилия Имя "
                      "Отчество\r(Иванов  ).\r");
  EXPECT_EQ(texts[1].find("\rОрганизация с наименованием\r\"Иванов\"\rуже существует!"), 0u);
  EXPECT_EQ(Text(Form->EditName), "Иванов(1)");

  // No names at all: the two blanks are no name, whatever the questions accepted.
  texts.clear();
  Type(Edit("EditFName"), "");
  Type(Form->EditName, "");
  TScriptedUser::Get()
      .Then(answer("Cancel2Button"))
      .Then(answer("Cancel2Button"))
      .Then(answer("OKButton"));
  EXPECT_FALSE(Form->Check());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "\rНе указаны значения полей\r\"Фамилия\", \"Имя\", \"Отчество\"!\r",
                       "\rНе указано наименование организации!\rПринимается Фамилия Имя "
                       "Отчество\r(  ).\r",
                       "\rНе указано наименование организации!\r\rНаименование должно быть "
                       "указано обязательно.\r"}));
}

TEST_F(CardEditorTest, NamesTakenFromTheHolderAndSocialInsuranceLengthsAreAsked) {
  Type(Edit("EditUName"), " ООО Бета ");
  Type(Edit("EditFSSNum"), " 123456789 ");
  auto &user = TScriptedUser::Get();
  user.Then([](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rНе указано наименование организации!\rПринимается "
                              "Юридическое наименование\r(ООО Бета).\r");
        ClickButton(d, "Cancel2Button"); // keep it so
      })
      .Then([](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rРегистрационный номер ФСС\rдолжен состоять из 10 символов,\r"
                              "а указан: \"123456789\"\r");
        ClickButton(d, "OK2Button"); // back to the editor
      });
  EXPECT_FALSE(Form->Check());
  EXPECT_EQ(Text(Form->EditName), "ООО Бета");
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetFSS);
  user.Press("Cancel2Button");
  EXPECT_TRUE(Form->Check());
  EXPECT_EQ(Text(Edit("EditFSSNum")), "123456789");

  // A person without any of the three names is asked about; the FSS fields are trimmed even
  // when an earlier step fails.
  ClickButton(Form.get(), "RadioGroupFace1");
  Type(Form->EditName, "");
  Type(Edit("EditFSSKod"), " 12345 ");
  user.Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rНе указаны значения полей\r\"Фамилия\", \"Имя\", \"Отчество\"!\r");
    ClickButton(d, "OK2Button");
  });
  EXPECT_FALSE(Form->Check());
  EXPECT_EQ(Text(Edit("EditFSSKod")), "12345");
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetMain);

  // A legal entity kept without any name reaches the box that only goes back.
  ClickButton(Form.get(), "RadioGroupFace0");
  Type(Edit("EditUName"), " ");
  Type(Form->EditName, "");
  Form->PageControlMain->setCurrentWidget(Form->TabSheetFSS);
  std::vector<std::string> buttons;
  auto keep = [&](QDialog *d) {
    buttons.push_back(QtToCp(d->windowTitle()) + ": " + ButtonsShown(d));
    ClickButton(d, "Cancel2Button");
  };
  user.Then([&](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rНе указано \"Юридическое наименование\"!\r");
        keep(d);
      })
      .Then([&](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rНе указано наименование организации!\rПринимается "
                              "Юридическое наименование\r().\r");
        keep(d);
      })
      .Then([&](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rНе указано наименование организации!\r\r"
                              "Наименование должно быть указано обязательно.\r");
        buttons.push_back(QtToCp(d->windowTitle()) + ": " + ButtonsShown(d));
        ClickButton(d, "OKButton");
      });
  Form->show();
  WindowActivate(Form.get());
  Form->PageControlMain->setCurrentWidget(Form->TabSheetFSS);
  Form->BitBtnOK->setFocus();
  EXPECT_FALSE(Form->Check());
  EXPECT_EQ(buttons, (std::vector<std::string>{"Внимание!: Вернуться|Оставить так",
                                                "Внимание!: Вернуться|Оставить так",
                                                "Внимание!: Вернуться"}));
  // After that box the editor is active again: the main page and the name, as at its opening.
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetMain);
  EXPECT_EQ(Form->focusWidget(), Form->EditName);

  // Going back from the name taken shows the main page, whichever page the user was on.
  Type(Edit("EditUName"), "ООО Гамма");
  Type(Form->EditName, "");
  Form->PageControlMain->setCurrentWidget(Form->TabSheetFSS);
  user.Press("OK2Button");
  EXPECT_FALSE(Form->Check());
  EXPECT_EQ(Text(Form->EditName), "ООО Гамма");
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetMain);
}

// Each time the editor is active again, after a box or the templates dialog, it shows the main
// page with the name focused, where the keys go; an outside module's window leaves the page as
// it was, and a check that goes back to its field after the box still gets it.
TEST_F(CardEditorTest, ActiveAgainTheEditorShowsTheMainPageAndTheName) {
  Form->show();
  WindowActivate(Form.get());
  auto &user = TScriptedUser::Get();
  // The button pressed on its page with Space, its window closed with Cancel.
  auto press = [&](QWidget *Page, const char *Button, size_t Shown) {
    Form->PageControlMain->setCurrentWidget(Page);
    auto *button = Form->findChild<QPushButton *>(QString::fromLatin1(Button));
    button->setFocus();
    user.Then([](QDialog *d) { d->done(mrCancel); });
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(user.Captions.size(), Shown) << Button;
    ActiveAgain(Form.get());
  };
  press(Form->TabSheetFNS, "BitBtnAgentShabl", 1);
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetMain);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Z"));
  EXPECT_EQ(Text(Form->EditName), "Z");
  press(Form->TabSheetStat, "ButtonOKOPF", 2);
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetStat);

  Type(Edit("EditUName"), "ООО Бета");
  Type(Form->EditName, "ООО Бета");
  Type(Edit("EditFSSNum"), "123");
  user.Press("OK2Button");
  QTest::keyClick(Form->EditName, Qt::Key_Return);
  ActiveAgain(Form.get());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetFSS);
  EXPECT_EQ(QApplication::focusWidget(), Edit("EditFSSNum"));
}

TEST_F(CardEditorTest, AnAddressFromTheDirectoryFillsBothLinesButNeverATypedOne) {
  auto address = [](QDialog *d) {
    const std::pair<const char *, const char *> parts[] = {
        {"EditIndex", "101000"},  {"EditCityName", "МОСКВА"},
        {"EditCityAbbr", "Г"},    {"EditStreetName", "ТВЕРСКАЯ"},
        {"EditStreetAbbr", "УЛ"}, {"EditHouse", "5А"},
        {"EditFlat", "12"}};
    for (const auto &[name, text] : parts)
      TypeInto(d, name, text);
    ClickButton(d, "BitBtnOK");
  };
  TScriptedUser::Get().Then(address);
  ClickButton(Form.get(), "ButtonARus");
  EXPECT_EQ(TScriptedUser::Get().Captions.back(), "Адрес в России");
  EXPECT_EQ(Text(Edit("EditARus")), "101000, МОСКВА Г, ТВЕРСКАЯ УЛ, Д. 5А, КВ. 12");
  EXPECT_EQ(Text(Edit("EditAddress")), "101000, Москва г, Тверская ул, д. 5а, кв. 12");
  EXPECT_EQ(Form->Address[10], "МОСКВА");

  Type(Edit("EditAddress"), "Своя строка");
  Form->Address[18] = "7";
  Form->AddressTextsBuild();
  EXPECT_EQ(Text(Edit("EditARus")), "101000, МОСКВА Г, ТВЕРСКАЯ УЛ, Д. 7, КВ. 12");
  EXPECT_EQ(Text(Edit("EditAddress")), "Своя строка");
  ClickButton(Form.get(), "BitBtnARusClear");
  EXPECT_EQ(Text(Edit("EditARus")), "");
  EXPECT_EQ(Form->Address[10], "");
}

TEST_F(CardEditorTest, ATemplateFillsTheTaxRepresentativeAndTheDialogGetsItsValues) {
  FileBytesWrite(Tmp / "Orgs08a.ini", "[Фирма]\r\nType=0\r\nFirm=ООО Представитель\r\n"
                                      "INNKPP=1\r\nINN=7707083893\r\nKPP=770701001\r\n\r\n"
                                      "[Лицо]\r\nType=1\r\nName0=Петров\r\n");
  // The dialog comes up in the middle of the screen wherever the editor was moved.
  Form->show();
  Form->move(0, 0);
  Form->Shabl->TemplatesLoad();
  Form->TemplatesComboFill();
  ASSERT_EQ(Form->ComboBoxAgentShabl->count(), 2);
  Form->ComboBoxAgentShabl->setCurrentIndex(0);
  Form->ComboBoxAgentShablChange();
  EXPECT_TRUE(Radio("RadioButtonAgentU")->isChecked());
  EXPECT_EQ(Text(Edit("EditAgentFirm")), "ООО Представитель");
  EXPECT_TRUE(Form->Fields.Check("CheckBoxAgentINNKPP")->isChecked());
  EXPECT_FALSE(Edit("EditAgentKPP")->isReadOnly());
  EXPECT_EQ(Text(Label("LabelAgentINNInfo")), "Ошибок нет");
  // The status line is the representative's, not the empty ENVD KPP's.
  EXPECT_EQ(QtToCp(Form->StatusBarLx->currentMessage()), "Ошибок нет");
  Form->ComboBoxAgentShablChange();
  Form->ComboBoxAgentShabl->setCurrentIndex(1);
  Form->ComboBoxAgentShablChange();
  EXPECT_TRUE(Radio("RadioButtonAgentF")->isChecked());
  EXPECT_TRUE(Edit("EditAgentFirm")->isReadOnly());
  EXPECT_TRUE(Edit("EditAgentKPP")->isReadOnly());
  EXPECT_EQ(Text(Edit("EditAgentName")), "Петров");
  EXPECT_EQ(QtToCp(Form->StatusBarLx->currentMessage()), "Ошибок нет");

  TScriptedUser::Get().Then([&](QDialog *d) {
    EXPECT_EQ(d, Form->Shabl);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(d->pos(), QPoint(screen.x() + (screen.width() - d->width()) / 2,
                               screen.y() + (screen.height() - d->height()) / 2));
    EXPECT_EQ(Text(Form->Shabl->EditName), "Лицо");
    const orgs::TShablValues expected = {"1", "", "", "Петров", "", "", "", "", "", ""};
    EXPECT_EQ(Form->Shabl->Pending, expected);
    d->done(mrCancel);
  });
  ClickButton(Form.get(), "BitBtnAgentShabl");
}

// A fill names the templates and picks none: the name the dialog gets is the one the user
// picked, never the first template's, which a save would then replace.
TEST_F(CardEditorTest, TheTemplateListIsFilledWithNoTemplatePicked) {
  FileBytesWrite(Tmp / "Orgs08a.ini", "[Фирма]\r\nType=0\r\n\r\n[Лицо]\r\nType=1\r\n");
  Form->Shabl->TemplatesLoad();
  Form->show();
  QComboBox *combo = Form->ComboBoxAgentShabl;
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_TRUE(combo->currentText().isEmpty());
  for (const char *picked : {"", "Лицо"}) {
    if (*picked)
      combo->setCurrentIndex(1);
    TScriptedUser::Get().Then([&](QDialog *d) {
      EXPECT_EQ(Text(Form->Shabl->EditName), picked);
      d->done(mrCancel);
    });
    ClickButton(Form.get(), "BitBtnAgentShabl");
    EXPECT_EQ(combo->count(), 2) << picked;
    EXPECT_EQ(combo->currentIndex(), -1) << picked;
  }
}

TEST_F(CardEditorTest, NoSavedTemplateIsSaid) {
  TScriptedUser::Get().Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rНет сохраненных шаблонов!\r");
    d->done(mrCancel);
  });
  Form->ComboBoxAgentShablChange();
  EXPECT_EQ(TScriptedUser::Get().Captions.back(), "Внимание");
}

class CardEditorAlone : public TOrgsCloneTest {
protected:
  CardEditorAlone() : TOrgsCloneTest(false) {}
};

TEST_F(CardEditorAlone, MissingOutsideModulesAreNamedAndTheCardStaysAsItWas) {
  TFormMainCard form;
  form.CloneBind(Clone);
  Type(form.Fields.Edit("EditOKOPF"), "12247");
  Type(form.Fields.Edit("EditARus"), "КАК БЫЛО");
  form.Address[10] = "МОСКВА";
  struct TCase {
    const char *Button, *Module;
  };
  for (const TCase c :
       {TCase{"ButtonOKOPF", "RefBooks10a.dll"}, TCase{"ButtonOKFS", "RefBooks10a.dll"},
        TCase{"ButtonARus", "AddrDir08a.dll"}, TCase{"BitBtnARusClear", "AddrDir08a.dll"}}) {
    TScriptedUser::Get().Then([&](QDialog *d) {
      EXPECT_EQ(BoxText(d), std::string("\rВыполнение невозможно!\rНеобходим модуль \"") +
                                c.Module + "\".\r\rОбратитесь к обслуживающему персоналу.\r");
      d->done(mrCancel);
    });
    ClickButton(&form, c.Button);
  }
  EXPECT_EQ(Text(form.Fields.Edit("EditOKOPF")), "12247");
  EXPECT_EQ(Text(form.Fields.Edit("EditARus")), "КАК БЫЛО");
  EXPECT_EQ(form.Address[10], "МОСКВА");
}

// At the window's smallest size the numbers' boxes still show their longest values whole, and
// a status text that changes moves none of the fields beside it.
TEST_F(CardEditorTest, NumbersStandWholeAndStatusTextsMoveNothing) {
  Form->show();
  Form->resize(Form->minimumSize().expandedTo(Form->minimumSizeHint()));
  QCoreApplication::processEvents();
  for (const auto &[name, longest] : std::vector<std::pair<const char *, std::string>>{
           {"EditINN", "500100732259"}, {"EditKPP", "770701001"}, {"EditRNR", "087-001-123456"}}) {
    QLineEdit *e = Edit(name);
    Type(e, longest);
    // Shown whole, the text does not scroll as the cursor goes from its start to its end.
    e->setCursorPosition(0);
    const int start = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e->setCursorPosition(int(longest.size()));
    const int end = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_GE(end - start, e->fontMetrics().horizontalAdvance(CpToQt(longest)) - 1) << name;
  }
  ClickButton(Form.get(), "RadioGroupFace0");
  const auto places = [this] {
    std::vector<int> x;
    for (const char *name : {"EditKPP", "EditOGRN", "LabelRNR", "EditRNR", "EditFOMS"})
      x.push_back(Form->findChild<QWidget *>(QString::fromLatin1(name))->x());
    return x;
  };
  Type(Edit("EditINN"), "7707083893");
  QCoreApplication::processEvents();
  const std::vector<int> before = places();
  for (const char *inn : {"7707083894", "", "77070838931234567"}) {
    Type(Edit("EditINN"), inn);
    QCoreApplication::processEvents();
    EXPECT_EQ(places(), before) << inn;
  }
}

// A text set by the program shows from its start, however narrow its box.
TEST_F(CardEditorTest, TextsSetShowFromTheirStart) {
  QLineEdit *e = Edit("EditFNSName");
  TextSet(e, "Инспекция Федеральной налоговой службы № 7 по г. Москве");
  EXPECT_EQ(e->cursorPosition(), 0);
}

// At its opening size every caption of every page shows whole, an information label that
// reads "Ошибка" too.
TEST_F(CardEditorTest, EveryPageShowsItsCaptionsWhole) {
  Form->show();
  QCoreApplication::processEvents();
  Type(Edit("EditENVDKPP"), "12");
  Type(Edit("EditKPP"), "12");
  ASSERT_EQ(Text(Label("LabelENVDKPPinfo")), "Ошибка");
  EXPECT_GE(Form->width(), 640);
  EXPECT_GE(Form->height(), 560);
  auto *pages = Form->findChild<QTabWidget *>(QStringLiteral("PageControlMain"));
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    QCoreApplication::processEvents();
    SaveScreenshot(Form.get(), "FormMainCard" + std::to_string(i));
    EXPECT_EQ(CutTexts(Form.get()), std::vector<std::string>()) << QtToCp(pages->tabText(i));
  }
  EXPECT_LE(Form->width(), 1366);
  EXPECT_LE(Form->height(), 768);
}

// The editor reads down from the name: Tab goes from it to the pages' tabs and then to the
// holder's kind on the first page, and from the claim box at the bottom back to the name.
TEST_F(CardEditorTest, TabGoesFromTheNameToThePagesThenIntoTheFirstPage) {
  Form->show();
  QCoreApplication::processEvents();
  const TWindowDump d = WindowDump(Form.get());
  EXPECT_EQ(d.TabNext("EditName"), "PageControlMain");
  EXPECT_EQ(d.TabNext("PageControlMain"), "RadioGroupFace0");
  EXPECT_EQ(d.TabNext("EditClaim"), "EditName");
}

// The groups panel stands below the last field of its page: Tab goes from that field to the
// list of groups and then to the panel's buttons, in the card editor and the group editor.
TEST_F(CardEditorTest, TabReachesTheGroupsListAfterTheLastFieldAboveItThenItsButtons) {
  TFormMainGrp group;
  const struct {
    QWidget *Window;
    const char *Last;
  } windows[] = {{Form.get(), "EditNumber"}, {&group, "EditName"}};
  const std::string list = "PanelGroupGrpPanelPanelMainLxColLiListBox";
  for (const auto &w : windows) {
    w.Window->show();
    QCoreApplication::processEvents();
    const TWindowDump d = WindowDump(w.Window);
    EXPECT_EQ(d.TabNext(w.Last), list) << w.Last;
    EXPECT_EQ(d.TabNext(list), "PanelGroupGrpPanelBitBtnAdd") << w.Last;
  }
}
