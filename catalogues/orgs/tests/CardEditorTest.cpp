#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/orgs/common/Templates.h"
#include "catalogues/orgs/tests/OrgsCloneFiles.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

using namespace orgs08a;

namespace {

std::string Text(const QLineEdit *Edit) { return QtToCp(Edit->text()); }
std::string Text(const QLabel *Label) { return QtToCp(Label->text()); }
std::string Hint(const QWidget *W) { return QtToCp(W->toolTip()); }
void Type(QLineEdit *Edit, const std::string &Text) { Edit->setText(CpToQt(Text)); }
bool Red(const QLabel *Label) { return Label->palette().color(QPalette::WindowText) == Qt::red; }

class CardEditorTest : public TOrgsCloneTest {
protected:
  void SetUp() override {
    TOrgsCloneTest::SetUp();
    Form = std::make_unique<TFormMainCard>();
    Form->CloneBind(Clone);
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
    Form->FaceSet(c.Face);
    Form->RadioGroupFaceClick();
    Type(Form->EditINN, "x");
    Type(Form->EditINN, c.INN);
    EXPECT_EQ(Text(Form->LabelINNInfo), c.Error ? "Ошибка" : c.Message) << c.INN;
    EXPECT_EQ(Hint(Form->LabelINNInfo), c.Message) << c.INN;
    EXPECT_EQ(Hint(Form->EditINN), c.Error ? c.Message : "") << c.INN;
    EXPECT_EQ(Red(Form->LabelINN), c.Error) << c.INN;
    EXPECT_EQ(QtToCp(Form->StatusBarLx->currentMessage()), c.Message);
  }
}

TEST_F(CardEditorTest, KeysAreFilteredAsTheFieldsAllow) {
  QTest::keyClicks(Form->EditINN, QString::fromLatin1("77a0-7"));
  EXPECT_EQ(Text(Form->EditINN), "7707");
  QTest::keyClicks(Form->EditOKVED, QString::fromLatin1("62,01"));
  EXPECT_EQ(Text(Form->EditOKVED), "62.01");
  QTest::keyClicks(Form->EditPFN, QString::fromLatin1("112-233 x"));
  EXPECT_EQ(Text(Form->EditPFN), "112-233 x");
  QTest::keyClicks(Form->EditBorn, QString::fromLatin1("1a2"));
  EXPECT_EQ(Text(Form->EditBorn).find('a'), std::string::npos);
}

TEST_F(CardEditorTest, APersonHasNoKPPHeadOrAccountantAndASNILSInItsFormat) {
  Type(Form->EditKPP, "0012");
  EXPECT_EQ(Text(Form->LabelKPPinfo), "Ошибка");
  EXPECT_FALSE(Form->EditKPP->isReadOnly());
  ClickButton(Form.get(), "RadioGroupFace1");
  for (QLineEdit *e : {Form->EditKPP, Form->EditBossJob, Form->EditBookName2, Form->EditUName})
    EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
  EXPECT_FALSE(Form->EditFName->isReadOnly());
  EXPECT_EQ(Text(Form->LabelKPPinfo), "");
  EXPECT_FALSE(Red(Form->LabelKPP));
  Type(Form->EditPFN, "112-233-445 95");
  EXPECT_EQ(Text(Form->LabelPFNinfo), "Ошибок нет");
  Type(Form->EditPFN, "112-233-445 96");
  EXPECT_EQ(Hint(Form->LabelPFNinfo), "Неверная контрольная сумма. Формат: \"999-999-999 99\"");
  Type(Form->EditBorn, "31.02.2000");
  EXPECT_EQ(Text(Form->LabelBornInfo), "ДД.ММ.ГГГГ");
  Type(Form->EditBorn, "19.12.2026");
  EXPECT_EQ(Text(Form->LabelBornInfo), "Суббота");
  Type(Form->EditOGRN, "1027700000001");
  EXPECT_EQ(Text(Form->LabelOGRNInfo), "13");
  Type(Form->EditAgPFRDoc1, "45");
  Type(Form->EditAgPFRDocN, "123456");
  EXPECT_EQ(Text(Form->LabelAgPFRDocNInfo), "2, 0, 6");
}

TEST_F(CardEditorTest, ADuplicateNameGetsTheNextFreeNumberProposed) {
  Append({{{"К", "1"}, {"Н", "Альфа"}},
          {{"К", "2"}, {"Н", "Альфа(1)"}},
          {{"К", "3"}, {"Н", "Альфа(3)"}}});
  Form->EditUName->setText(CpToQt("ООО Альфа"));
  for (const char *name : {"Альфа", "Альфа(3)", " Альфа(1) "}) {
    TScriptedUser::Get().Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("уже существует!\r\rИзмените наименование организации.\r"
                                "Вариант наименования будет предложен."),
                std::string::npos);
      ClickButton(d, "OKButton");
    });
    Type(Form->EditName, name);
    EXPECT_FALSE(Form->Check()) << name;
    EXPECT_EQ(Text(Form->EditName), "Альфа(4)") << name;
  }
  // The card's own name is no duplicate.
  Form->Code = "3";
  Type(Form->EditName, "Альфа(3)");
  EXPECT_TRUE(Form->Check());
}

TEST_F(CardEditorTest, NamesTakenFromTheHolderAndSocialInsuranceLengthsAreAsked) {
  Type(Form->EditUName, " ООО Бета ");
  Type(Form->EditFSSNum, " 123456789 ");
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
  EXPECT_EQ(Text(Form->EditFSSNum), "123456789");

  // A person without any of the three names is asked about; the FSS fields are trimmed even
  // when an earlier step fails.
  ClickButton(Form.get(), "RadioGroupFace1");
  Type(Form->EditName, "");
  Type(Form->EditFSSKod, " 12345 ");
  user.Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rНе указаны значения полей\r\"Фамилия\", \"Имя\", \"Отчество\"!\r");
    ClickButton(d, "OK2Button");
  });
  EXPECT_FALSE(Form->Check());
  EXPECT_EQ(Text(Form->EditFSSKod), "12345");
  EXPECT_EQ(Form->PageControlMain->currentWidget(), Form->TabSheetMain);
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
  EXPECT_EQ(Text(Form->EditARus), "101000, МОСКВА Г, ТВЕРСКАЯ УЛ, Д. 5А, КВ. 12");
  EXPECT_EQ(Text(Form->EditAddress), "101000, Москва г, Тверская ул, д. 5а, кв. 12");
  EXPECT_EQ(Form->Address[10], "МОСКВА");

  Type(Form->EditAddress, "Своя строка");
  Form->Address[18] = "7";
  Form->AddressTextsBuild();
  EXPECT_EQ(Text(Form->EditARus), "101000, МОСКВА Г, ТВЕРСКАЯ УЛ, Д. 7, КВ. 12");
  EXPECT_EQ(Text(Form->EditAddress), "Своя строка");
  ClickButton(Form.get(), "BitBtnARusClear");
  EXPECT_EQ(Text(Form->EditARus), "");
  EXPECT_EQ(Form->Address[10], "");
}

TEST_F(CardEditorTest, ATemplateFillsTheTaxRepresentativeAndTheDialogGetsItsValues) {
  FileBytesWrite(Tmp / "Orgs08a.ini", "[Фирма]\r\nType=0\r\nFirm=ООО Представитель\r\n"
                                      "INNKPP=1\r\nINN=7707083893\r\nKPP=770701001\r\n\r\n"
                                      "[Лицо]\r\nType=1\r\nName0=Петров\r\n");
  Form->Shabl->TemplatesLoad();
  Form->TemplatesComboFill();
  ASSERT_EQ(Form->ComboBoxAgentShabl->count(), 2);
  Form->ComboBoxAgentShabl->setCurrentIndex(0);
  Form->ComboBoxAgentShablChange();
  EXPECT_TRUE(Form->RadioButtonAgentU->isChecked());
  EXPECT_EQ(Text(Form->EditAgentFirm), "ООО Представитель");
  EXPECT_TRUE(Form->CheckBoxAgentINNKPP->isChecked());
  EXPECT_FALSE(Form->EditAgentKPP->isReadOnly());
  EXPECT_EQ(Text(Form->LabelAgentINNInfo), "Ошибок нет");
  Form->ComboBoxAgentShablChange();
  Form->ComboBoxAgentShabl->setCurrentIndex(1);
  Form->ComboBoxAgentShablChange();
  EXPECT_TRUE(Form->RadioButtonAgentF->isChecked());
  EXPECT_TRUE(Form->EditAgentFirm->isReadOnly());
  EXPECT_TRUE(Form->EditAgentKPP->isReadOnly());
  EXPECT_EQ(Text(Form->EditAgentName), "Петров");

  TScriptedUser::Get().Then([&](QDialog *d) {
    EXPECT_EQ(d, Form->Shabl);
    EXPECT_EQ(Text(Form->Shabl->EditName), "Лицо");
    const orgs::TShablValues expected = {"1", "", "", "Петров", "", "", "", "", "", ""};
    EXPECT_EQ(Form->Shabl->Pending, expected);
    d->done(mrCancel);
  });
  ClickButton(Form.get(), "BitBtnAgentShabl");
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
  Type(form.EditOKOPF, "12247");
  Type(form.EditARus, "КАК БЫЛО");
  struct TCase {
    const char *Button, *Module;
  };
  for (const TCase c :
       {TCase{"ButtonOKOPF", "RefBooks10a.dll"}, TCase{"ButtonOKFS", "RefBooks10a.dll"},
        TCase{"ButtonARus", "AddrDir08a.dll"}}) {
    TScriptedUser::Get().Then([&](QDialog *d) {
      EXPECT_EQ(BoxText(d), std::string("\rВыполнение невозможно!\rНеобходим модуль \"") +
                                c.Module + "\".\r\rОбратитесь к обслуживающему персоналу.\r");
      d->done(mrCancel);
    });
    ClickButton(&form, c.Button);
  }
  EXPECT_EQ(Text(form.EditOKOPF), "12247");
  EXPECT_EQ(Text(form.EditARus), "КАК БЫЛО");
}
