// The print dialog of the questionnaire list: its refusals before anything is printed, the
// ADV-6-1 inventory written from the parameters window's requisites and read back through
// LibreOffice, the names under the signatures, and the list's command texts.
#include "forms/pfr-records/PersQuestionnaire06a/AdvPrint.h"
#include "forms/pfr-records/PersQuestionnaire06a/FormKard.h"
#include "forms/pfr-records/PersQuestionnaire06a/FormOut.h"
#include "forms/pfr-records/PersQuestionnaire06a/tests/Adv1Fixture.h"
#include "forms/pfr-records/common/older07/Print07.h"
#include "framework/ui/LxListWindow.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace adv1 {
namespace {

class PrintDialogTest : public TAdvFixture {};

TEST_F(PrintDialogTest, NamesUnderTheSignatures) {
  const struct {
    std::array<std::string, 3> Person;
    const char *Name;
  } cases[] = {{{" ИВАНОВ ", "ПЕТР", "СЕРГЕЕВИЧ"}, "ИВАНОВ П.С."},
               {{"ИВАНОВ", "", ""}, "ИВАНОВ .."},
               {{"", "", ""}, " .."}};
  for (const auto &c : cases)
    EXPECT_EQ(pfrrecords::SignShortName(c.Person), c.Name);
}

TEST_F(PrintDialogTest, NothingIsPrintedWithoutDatePackOrRange) {
  TFormOut out;
  out.Folder = Doc;
  const struct {
    const char *Date, *Pack;
    bool Range;
    const char *Box;
  } cases[] = {
      {"", "12", false, "\nДата предоставления отчета\n\nуказана неверно !\n"},
      {"01.03.2016", "", false, "\nНомер пачки отчета\n\nне указан!\n"},
      {"01.03.2016", "12", true, "\nДиапазон печати не указан!\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Box);
    TextSet(out.EditDFor, c.Date);
    TextSet(out.EditPach, c.Pack);
    if (c.Range) {
      out.RadioButtonA1Click();
      out.RadioButtonSpClick();
    } else
      out.RadioButtonA6Click();
    User().In("Внимание!").Then([&c](QDialog *b) {
      EXPECT_EQ(LabelText(b, "Label1"), c.Box);
      ClickButton(b, "OKButton");
    });
    out.BitBtnOKClick();
  }
  EXPECT_TRUE(OsFolderList(Doc, false, true).empty());
}

// The range edit: closed in button face while the range is off or "Все", open in the window
// colour for "Таб.номера"; the captions are the dialog's own labels.
TEST_F(PrintDialogTest, TheRangeEditShowsWhetherItIsOpen) {
  TFormOut out;
  for (const auto &[name, caption] : {std::pair{"Label1", "Номер пачки отчета "},
                                      {"Label2", "Дата формирования отчета "},
                                      {"Label3", "Диапазон печати"}})
    EXPECT_EQ(LabelText(&out, name), caption) << name;
  const QColor face = LxStandardColour(out.EditSp, QPalette::Button),
               window = LxStandardColour(out.EditSp, QPalette::Base);
  ASSERT_NE(face, window);
  const auto colour = [&out] {
    return out.EditSp->palette().color(QPalette::Active, QPalette::Base);
  };
  EXPECT_EQ(colour(), face);
  out.RadioButtonA1Click();
  EXPECT_EQ(colour(), face);
  out.RadioButtonSpClick();
  EXPECT_TRUE(out.EditSp->isEnabled());
  EXPECT_EQ(colour(), window);
  out.RadioButtonAllClick();
  EXPECT_EQ(colour(), face);
  out.RadioButtonSpClick();
  out.RadioButtonA6Click();
  EXPECT_FALSE(out.EditSp->isEnabled());
  EXPECT_EQ(colour(), face);
}

TEST_F(PrintDialogTest, TheInventoryOfTheListFromTheRequisites) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::pair<const char *, const char *> requisites[] = {
      {"EditRNR", "087-001-123456"}, {"EditINN", "7707083893"},     {"EditKPP", "770701001"},
      {"EditName", "ООО {РОМАШКА}"}, {"EditBossJob", "ДИРЕКТОР"},   {"EditBossName0", "ИВАНОВ"},
      {"EditBossName1", "ПЕТР"},     {"EditBossName2", "СЕРГЕЕВИЧ"}};
  for (const auto &[name, value] : requisites)
    Rekv->TextPut(name, value);
  TOpenerStandIn opener;
  TFormKard list(Document());
  std::string date;
  User().In("FormOut").Then([&date](QDialog *o) {
    date = QtToCp(static_cast<QLineEdit *>(ChildNamed(o, "EditDFor"))->text());
    EXPECT_FALSE(ChildNamed(o, "RadioButtonF4")->isEnabled());
    EXPECT_TRUE(static_cast<QRadioButton *>(ChildNamed(o, "RadioButtonA6"))->isChecked());
    // A dialog of fixed size.
    EXPECT_EQ(o->minimumSize(), o->maximumSize());
    ClickButton(o, "BitBtnOK");
    ClickButton(o, "BitBtnCancel");
  });
  list.BButtonRTFClick();
  EXPECT_EQ(date, "01.03.2016");
  const std::string file = Doc + "0012ADV6.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  EXPECT_EQ(TOffice::Sheets(file), 1);
  const std::string text = TOffice::Text(file);
  for (const char *value :
       {"Форма АДВ-6-1", "Регистрационный номер ПФР 087-001-123456", "ООО {РОМАШКА}", "ИВАНОВ П.С.",
        "Номер пачки документов, присвоенный страхователем 12", "Дата 01/03/2016 года",
        "Анкета застрахованного лица (АДВ-1)"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  // The count of the questionnaires (none listed) bold and centred, its row's name not: the
  // automatic styles, then the body from that row on.
  const std::string flat = TOffice::Flat(file);
  const std::string row = "Анкета застрахованного лица (АДВ-1)";
  const size_t at = flat.find(CpToQt(row).toUtf8().toStdString());
  ASSERT_NE(at, std::string::npos);
  const size_t styles = flat.find("<office:automatic-styles>");
  ASSERT_NE(styles, std::string::npos);
  const std::string tail =
      flat.substr(styles, flat.find("<office:body>") - styles) + flat.substr(at - 1);
  EXPECT_TRUE(OfficeRunBold(tail, "0"));
  EXPECT_TRUE(OfficeRunStyled(tail, "0", "fo:text-align=\"center\""));
  EXPECT_FALSE(OfficeRunStyled(tail, row, "fo:text-align=\"center\""));
  // The SZV-4 records' row keeps its name on the left like every other kind of document.
  const std::string szv4 = "Индивидуальные сведения о страховом стаже и начисленных страховых "
                           "взносах на обязательное пенсионное страхование застрахованного лица "
                           "(СЗВ-4-1 или СЗВ-4-2)";
  ASSERT_NE(tail.find(">" + CpToQt(szv4).toUtf8().toStdString() + "<"), std::string::npos);
  EXPECT_FALSE(OfficeRunStyled(tail, szv4, "fo:text-align=\"center\""));
  // The quarter numbers in Times New Roman, the text around them in its Cyrillic face.
  for (const char *quarter : {"I", "II", "III", "IV"})
    EXPECT_TRUE(OfficeRunStyled(flat, quarter, "style:font-name=\"Times New Roman\"")) << quarter;
  EXPECT_TRUE(
      OfficeRunStyled(flat, "Отчетный период: ", "style:font-name=\"Times New Roman CYR\""));
}

// Every questionnaire prints in the order the list shows (by number, then surname); those of
// a number asked for print in the order of the data rows, as the card file holds them.
TEST_F(PrintDialogTest, ChosenNumbersPrintInTheOrderOfTheDataRows) {
  ASSERT_TRUE(
      ForeignFileMake(Doc + "Pachki.LXB", {{{"К", "1"}, {"ТАБ", "12"}, {"ФАМ", "ЯКОВЛЕВ"}},
                                           {{"К", "2"}, {"ТАБ", "12"}, {"ФАМ", "АНДРЕЕВ"}}}));
  ASSERT_NO_FATAL_FAILURE(Open());
  TOpenerStandIn opener;
  TFormKard list(Document());
  ASSERT_TRUE(list.ListPrepare());
  for (bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    User().In("FormOut").Then([chosen](QDialog *o) {
      auto *out = static_cast<TFormOut *>(o);
      out->RadioButtonA1->click();
      if (chosen) {
        out->RadioButtonSp->click();
        TextSet(out->EditSp, "12");
      }
      ClickButton(o, "BitBtnOK");
      ClickButton(o, "BitBtnCancel");
    });
    list.BButtonRTFClick();
    const std::string text = TOffice::Text(Doc + "0012ADV1.rtf");
    const size_t first = text.find(FormCellText("ЯКОВЛЕВ")),
                 second = text.find(FormCellText("АНДРЕЕВ"));
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(first < second, chosen);
  }
}

TEST_F(PrintDialogTest, AnEmptyListAllowsAddAndImportOnly) {
  ASSERT_NO_FATAL_FAILURE(Open());
  TFormKard list(Document());
  list.ButtonsRefresh(KindNone, true);
  EXPECT_TRUE(list.CmdAdd.Menu->isEnabled());
  EXPECT_EQ(QtToCp(list.CmdAdd.Menu->text()), "Добавить анкету");
  EXPECT_TRUE(list.CmdOrdel.Menu->isEnabled());
  EXPECT_EQ(QtToCp(list.CmdOrdel.Menu->text()), "Импорт анкет");
  EXPECT_EQ(QtToCp(list.BitBtnOrdel->text()), "Импорт");
  EXPECT_EQ(QtToCp(list.BitBtnOrdel->toolTip()),
            "Импорт анкет из базы данных программы ОРДЕЛ (Штатовед)");
  for (TLxListCommand *c : {&list.CmdEdit, &list.CmdDel, &list.CmdUnlock}) {
    EXPECT_FALSE(c->Menu->isEnabled());
    EXPECT_FALSE(c->Menu->isVisible());
    EXPECT_FALSE(c->Popup->isVisible());
  }
  EXPECT_FALSE(list.CmdOK.Popup->isVisible());
  EXPECT_EQ(QtToCp(list.CmdUnlock.Menu->text()), "Разрешить доступ к анкете");
}

// The tool bar's "Да" and "Отмена" keep their captions; "Да" takes the choose text as its hint
// only, as its panel button does.
TEST_F(PrintDialogTest, TheToolBarsYesKeepsItsCaptionAndTakesTheChooseHint) {
  ASSERT_NO_FATAL_FAILURE(Open());
  TFormKard list(Document());
  list.ButtonsRefresh(KindNone, true);
  EXPECT_EQ(QtToCp(list.CmdOK.Tool->text()) + " / " + QtToCp(list.CmdOK.Tool->toolTip()),
            "Да / Выбрать анкету");
  EXPECT_EQ(QtToCp(list.BitBtnOK->text()) + " / " + QtToCp(list.BitBtnOK->toolTip()),
            "Да / Выбрать анкету");
  EXPECT_EQ(QtToCp(list.CmdCancel.Tool->text()), "Отмена");
}

// The list's context menu is PopupMenu1 and holds its items in the order of the list's menus.
TEST_F(PrintDialogTest, TheContextMenuIsPopupMenu1WithItsItemsInOrder) {
  ASSERT_NO_FATAL_FAILURE(Open());
  TFormKard list(Document());
  const auto *menu = list.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> items;
  for (const QAction *a : menu->actions())
    if (!a->isSeparator())
      items.push_back(QtToCp(a->objectName()));
  EXPECT_EQ(items, (std::vector<std::string>{"PopupMenuCancel", "PopupMenuOK", "PopupMenuAdd",
                                             "PopupMenuEdit", "PopupMenuDel", "PopupMenuUnlock",
                                             "PopupMenuOrdel"}));
}

} // namespace
} // namespace adv1
