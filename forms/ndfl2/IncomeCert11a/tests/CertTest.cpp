// The 2011 certificate: its print names the agent's OKATO under 1.3 and the order as amended in
// 2011; its check makes no finding of a total income below the total deductions, which the 2013
// check makes of the same card.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/IncomeCert11a/tests/DocumentFixture.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/GridNames.h"
#include "forms/ndfl2/common/tests/NeighbourCertificates.h"
#include "forms/ndfl2/common/tests/OutsideModules.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

namespace incomecert11a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

// A resident paid 1000.00 in January with a deduction of 1500.00 on that line.
const TCard Person = {
    {"К", "1"},           {"ФН", "1"},         {"ФФ", "Орлов"},      {"ФИ", "Олег"},
    {"ФС", "1"},          {"ФДр", "19800115"}, {"ФГ", "643"},        {"СтавКол", "1"},
    {"0_НСк", "П"},       {"0_НС%", "13"},     {"0_ДВМ", "1"},       {"0_ДВК", "2000"},
    {"0_ДВУ", "1000.00"}, {"0_ДВк", "104"},    {"0_ДВу", "1500.00"}, {"0_УУ", "1000.00"},
    {"0_УО", "0.00"},     {"0_НИ", "0"},       {"0_НУ", "0"}};

class CertTest : public TDocumentFixture {
protected:
  CertTest() { CardFieldsSet(Ref, {{"ОКАТО", "45286555000"}}); }
};

// The 2011 editor over a document's own parameters and certificates, showing Person.
class CertEditorTest : public CertTest {
protected:
  CertEditorTest() {
    TestHost().Globals().Year = "2011";
    Params.FileNameSet(Job + "Init.LXB");
    EXPECT_TRUE(Params.BaseControl(true, true, true));
    Params.ParamsLoad();
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(true, true, true));
    Editor.emplace(TestHost(), CertEditor(), Params, Use);
    TLxBase card;
    for (const auto &[key, value] : Person)
      card.ItemAdd(key, value);
    Editor->RecordToForm(card);
  }
  // The month grid as the section window of the first section opens it, Step at the grid.
  void GridShown(std::function<void(QDialog *)> Step) {
    ndfl2::TOutsideModules outside{TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>(), SysDll, App};
    TScriptedUser::Get()
        .In("FormStavka")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnPDAddMonth");
          w->done(mrCancel);
        })
        .In("FormP050JM12")
        .Then(std::move(Step));
    Editor->SectionList->ColLi->RowSelect(0);
    Editor->SectionList->BitBtnEdit->click();
  }
  ndfl2::TI050Use Params{ParamsTable()};
  ndfl2::TP050Use Use{ndfl2::PeopleDictionary};
  std::optional<ndfl2::TFormP050Job> Editor;
};

TEST_F(CertTest, ThePrintOfThe2011Form) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}}, Person});
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *w) {
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  for (const char *part : {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                           "(в ред. Приказа ФНС РФ от 06.12.2011 №ММВ-7-3/909@)",
                           "1.3. ОКАТО 45286555000", "ОРЛОВ ОЛЕГ"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(text.find("ОКТМО"), std::string::npos) << text;
  EXPECT_EQ(text.find("от 14.11.2013"), std::string::npos) << text;
}

TEST_F(CertTest, NoFindingOfAnIncomeBelowTheDeductions) {
  ndfl2::TI050Use params{ParamsTable()};
  params.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(params.BaseControl(false, false, false));
  params.ParamsLoad();
  ndfl2::TP050Use use{ndfl2::PeopleDictionary};
  use.FileNameSet(Job + "People.LXB");
  ASSERT_TRUE(use.BaseControl(false, false, false));
  const auto findings = [&](const ndfl2::TP050JobEdition &Edition) {
    ndfl2::TFormP050Job editor(TestHost(), Edition, params, use);
    TLxBase card;
    for (const auto &[key, value] : Person)
      card.ItemAdd(key, value);
    editor.RecordToForm(card);
    std::vector<std::string> lines;
    int error = 0, warning = 0;
    editor.CertificateCheck(lines, error, warning);
    return lines;
  };
  const auto below = [](const std::vector<std::string> &Lines) {
    return std::any_of(Lines.begin(), Lines.end(), [](const std::string &L) {
      return L.find("Общая сумма доходов (1000.00) менше суммы вычетов (1500.00)") !=
             std::string::npos;
    });
  };
  EXPECT_TRUE(below(findings(incomecert13a::CertEditor)));
  {
    // The names in capitals as they are typed.
    ndfl2::TFormP050Job editor(TestHost(), CertEditor(), params, use);
    auto *name = editor.findChild<QLineEdit *>(QStringLiteral("EditName"));
    ASSERT_NE(name, nullptr);
    name->setText(CpToQt("Орлов"));
    EXPECT_EQ(QtToCp(name->text()), "ОРЛОВ");
  }
  const std::vector<std::string> own = findings(CertEditor());
  EXPECT_FALSE(below(own));
  // The finding of the line itself stays.
  EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const std::string &L) {
    return L.find("превышает сумму дохода (1000.00)") != std::string::npos;
  }));
}

// A letter among the taxpayer number's check digits is named by its place, as a letter
// anywhere else; a wrong check digit is a wrong sum.
TEST_F(CertTest, TheTaxpayerNumbersFindingNamesALetterByItsPlace) {
  ndfl2::TI050Use params{ParamsTable()};
  params.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(params.BaseControl(false, false, false));
  params.ParamsLoad();
  ndfl2::TP050Use use{ndfl2::PeopleDictionary};
  use.FileNameSet(Job + "People.LXB");
  ASSERT_TRUE(use.BaseControl(false, false, false));
  const std::pair<const char *, const char *> cases[] = {
      {"50010073225Ж", "ИНН указан неверно (Неверный символ \"Ж\" в позиции: 12)"},
      {"5001007322Ж9", "ИНН указан неверно (Неверный символ \"Ж\" в позиции: 11)"},
      {"500100732250", "ИНН указан неверно (Неверная контрольная сумма.)"}};
  for (const auto &[inn, finding] : cases) {
    SCOPED_TRACE(inn);
    ndfl2::TFormP050Job editor(TestHost(), CertEditor(), params, use);
    TLxBase card;
    for (const auto &[key, value] : Person)
      card.ItemAdd(key, value);
    card.ItemAdd("ФИНН", inn);
    editor.RecordToForm(card);
    std::vector<std::string> lines;
    int error = 0, warning = 0;
    editor.CertificateCheck(lines, error, warning);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&finding](const std::string &L) {
      return L.find(finding) != std::string::npos;
    })) << finding;
  }
}

// A certificate of the 2010 form (one rate at the keys themselves) and one of the 2013 form
// (its sections, notices and the OKTMO fields), each taken over by this kind as it was, opened
// in this editor and saved once: every value comes back as it was, and only zeros are added.
TEST_F(CertTest, CertificatesOfNeighbouringFormsSavedOnce) {
  ndfl2::TI050Use params{ParamsTable()};
  params.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(params.BaseControl(false, false, false));
  params.ParamsLoad();
  ndfl2::TP050Use use{ndfl2::PeopleDictionary};
  use.FileNameSet(Job + "People.LXB");
  ASSERT_TRUE(use.BaseControl(false, false, false));
  // The 2010 card's rate count is written as zero: this editor shows no section of it (the
  // change warned of that).
  const struct {
    const char *From;
    const TCard &Rates;
  } certificates[] = {{"IncomeCert10a", ndfl2::NeighbourOneRate},
                      {"IncomeCert13a", ndfl2::NeighbourSections}};
  for (const auto &c : certificates) {
    SCOPED_TRACE(c.From);
    ndfl2::TFormP050Job editor(TestHost(), CertEditor(), params, use);
    ndfl2::ExpectNeighbourSavedOnce(editor, ndfl2::NeighbourCertificate(c.Rates));
  }
}

// The 2011 section window's lines as the 2010 form's: the memo names both codes of the
// selected line, the line editor carries its hints and makes no finding of a code against the
// rate.
// A typed notice date the calendar does not have is refused as the section window's field is
// left, with the field's name, and cleared; a typed date of birth likewise on the person's page.
TEST_F(CertEditorTest, AnImpossibleDateRefusedAsItIsTyped) {
  std::vector<std::string> told;
  std::string left;
  TScriptedUser::Get()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        TypeInto(w, "EditRightDate", "30.02.2011");
        EditExitRun(w->findChild<QLineEdit *>(QStringLiteral("EditRightDate")));
        left = QtToCp(w->findChild<QLineEdit *>(QStringLiteral("EditRightDate"))->text());
        w->done(mrCancel);
      })
      .In("Внимание!")
      .Then([&told](QDialog *B) {
        told.push_back(BoxText(B));
        B->done(mrOK);
      });
  Editor->SectionList->ColLi->RowSelect(0);
  Editor->SectionList->BitBtnEdit->click();
  EXPECT_EQ(left, "");
  TScriptedUser::Get().In("Внимание!").Then([&told](QDialog *B) {
    told.push_back(BoxText(B));
    B->done(mrOK);
  });
  TypeInto(&*Editor, "EditDateBorn", "29.02.1981");
  EditExitRun(Editor->Edit("EditDateBorn"));
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(told, (std::vector<std::string>{"\rДата указана неверно!\r\"Дата уведомления\"\r",
                                            "\rДата указана неверно!\r\"Дата рождения\"\r"}));
  TLxBase card;
  Editor->FormToRecord(card);
  EXPECT_EQ(card.FieldGet("ФДр", ""), "");
}

TEST_F(CertEditorTest, TheLinesOfASectionAsThe2010FormHasThem) {
  ndfl2::TFormP050Job &editor = *Editor;
  std::string memo, hint, saved, freeHint;
  TScriptedUser::Get()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        freeHint = QtToCp(ChildNamed(w, "EditSumFreeCalc")->toolTip());
        auto *section = static_cast<ndfl2::TFormStavka *>(w);
        section->Lines->RowSelect(0);
        memo = QtToCp(section->MemoPD->toPlainText());
        ClickButton(w, "BitBtnPDAdd");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050JPDJ")
      .Then([&](QDialog *l) {
        hint = QtToCp(ChildNamed(l, "EditPro")->toolTip());
        // Dividends at rate "П": a code the 2013 rules refuse against the rate.
        const std::pair<const char *, const char *> typed[] = {
            {"EditPro", "1010"}, {"EditDed", ""}, {"EditDedSum", ""}};
        for (const auto &[edit, text] : typed)
          static_cast<QLineEdit *>(ChildNamed(l, edit))->setText(CpToQt(text));
        ClickButton(l, "BitBtnOK");
        saved = l->result() == 1 ? "saved" : "refused";
        if (saved != "saved")
          ClickButton(l, "BitBtnCancel");
      });
  editor.SectionList->ColLi->RowSelect(0);
  editor.SectionList->BitBtnEdit->click();
  EXPECT_EQ(memo, "Доход: 2000 - \nВычет: 104 - ");
  EXPECT_EQ(hint, "Поле ручного ввода кода");
  // The free income's suggested sum is hinted as every suggested sum is.
  EXPECT_EQ(freeHint, "Сумма расчетная");
  EXPECT_EQ(saved, "saved");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// The 2011 editor is the 2013 form's: a certificate of another sign opens with the sign of the
// document's parameters, and a box says so; the 2010 editor keeps each card's own (its own test).
TEST_F(CertTest, TheSignOfTheParametersTakesOverOnOpening) {
  TCard card = Person;
  card.emplace_back("ФPr", "1");
  card.emplace_back("ФTN", "7");
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}}, card});
  TDocValues values = NewValues();
  std::string box;
  int shown = -1;
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) {
        static_cast<QComboBox *>(ChildNamed(w, "ComboBoxPriznak"))->setCurrentIndex(1);
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([](QDialog *l) {
        for (QWidget *list : l->findChildren<QWidget *>())
          if (list->objectName().endsWith(QStringLiteral("LxColLiListBox"))) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
          }
        ClickButton(l, "BitBtnEdit");
        ClickButton(l, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&box](QDialog *b) {
        box = BoxText(b);
        b->done(mrOK);
      })
      .In("FormP050Job")
      .Then([&shown](QDialog *e) {
        shown = static_cast<QComboBox *>(ChildNamed(e, "ComboBoxPr"))->currentIndex();
        ClickButton(e, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(box, "\rДля справки\r(1) Орлов Олег (TN=7) \r\rЗначение поля \"Признак\" исправлено!"
                 "\r\rВ параметрах отчета для всех справок\rустановлено значение "
                 "\"Признак=2\"\r");
  EXPECT_EQ(shown, 1);
  // Nothing is written until the card is saved.
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1", "ФН")["ФPr"], "1");
}

// The 2011 editor's buttons stand under its pages, in the window's own margins.
TEST_F(CertTest, TheButtonsUnderThePagesOfThe2011Editor) {
  ndfl2::TI050Use params{ParamsTable()};
  ndfl2::TP050Use use{ndfl2::PeopleDictionary};
  ndfl2::TFormP050Job editor(TestHost(), CertEditor(), params, use);
  ndfl2::EditorButtonsExpect(editor, false);
}

// The grid as the 2011 section window opens it, as wide as the 2010 one: the longest names of
// the 2011 books read whole beside their codes and every caption of the window reads whole.
TEST_F(CertEditorTest, TheGridsCodeNamesReadWholeAtItsOpeningSize) {
  ndfl2::TGridNames seen;
  GridShown([&seen](QDialog *g) {
    seen = ndfl2::GridNamesOf(g, "2760", "503");
    ClickButton(g, "BitBtnCancel");
  });
  EXPECT_EQ(seen.Width, 800);
  EXPECT_EQ(seen.Names, ndfl2::MaterialAidNames);
  EXPECT_EQ(seen.Cuts, std::vector<std::string>{});
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// Every income and deduction code of the shipped books in force on 1 January 2011, typed into
// the grid as the 2011 section window opens it and left, names itself whole beside its code.
TEST_F(CertEditorTest, EveryCodeOfThe2011BooksReadsWholeInTheGrid) {
  const ndfl2::TGridCodes codes = ndfl2::ShippedBooksAt(System, "20110101");
  ASSERT_GT(codes.size(), 10u);
  std::string cut = "no grid";
  GridShown(ndfl2::GridNamesStep(codes, cut));
  EXPECT_EQ(cut, "");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

} // namespace
} // namespace incomecert11a
