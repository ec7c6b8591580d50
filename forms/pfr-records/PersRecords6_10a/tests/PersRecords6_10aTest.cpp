// The SZV-6-1/6-2 records of the 2010 form through the built module as the register loads it:
// the entry points' edition rows, no kind changes, and Execute's road from the parameters
// window of 2010 to 2012 through the packs register to a new SZV-6-1 pack and the saved
// Rekv.LXB.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <map>

namespace {

const char *const TooLate =
    "\rЗначение поля \"Календарный год\"\rне может быть больше \"2012\"!\r\rПостановлением "
    "Правления ПФР\rот 28.01.2013 №17п\rутверждена новая форма отчетности!\r";

class PersRecords6Test : public TPacksPluginFixture {
protected:
  PersRecords6Test() : TPacksPluginFixture("PersRecords6_10a", "SZV6_1", true) {}
  std::string Employer() {
    return TPacksPluginFixture::Employer(
        {{"РНР", "087-001-012345"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}});
  }
};

TEST_F(PersRecords6Test, EntryRowsAndNoKindChanges) {
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20130329");
  for (const char *kind : {"PersRecords6_10a", "PersRecords64_13a", "PersRecords63_11a"}) {
    std::string list = "kept";
    EXPECT_FALSE(Form.VeveChangePossible(kind, ";", list)) << kind;
    EXPECT_EQ(list, "kept");
  }
  EXPECT_FALSE(Form.VeveChange("PersRecords6_10a", "PersRecords64_13a"));
  EXPECT_FALSE(Form.VeveChange("PersRecords64_13a", "PersRecords6_10a"));
  EXPECT_TRUE(OsFolderList(Doc, false, true).empty());
  // The pension record plug-ins' family: no templates folder, both kind change entries.
  EXPECT_EQ(EntriesDiffer(EntriesNoTemplates(), {"PathShablSet", "LogPathSet", "AppIconDefine"}),
            "");
  // LogEnable and LogDisable write no line of their own.
  Form.LogDisable();
  EXPECT_EQ(LogText().find("PersRecords6_10a: (0) ...................."), std::string::npos);
  EXPECT_EQ(LogText().find("PersRecords6_10a: (0) ~~~~~~~~~~~~~~~~~~~~"), std::string::npos);
}

// A document of 2011 opened, the year set to 2010 and its year half ticked; the register adds
// an SZV-6-1 pack with the 2010 category; the card keeps the sixteen sums only.
TEST_F(PersRecords6Test, ParametersOf2010ThenTheRegisterAddsAPack) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2011", "03", "1", "20130229", "5"};
  std::map<std::string, std::string> shown;
  std::string claim, busy, caption, category, moves, forms;
  bool debtShown = true;
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    claim = Counter(ref, "В");
    busy = Counter(ref, "З");
    debtShown = ChildNamed(f, "EditDolgS")->isVisibleTo(f);
    shown["title"] = QtToCp(f->windowTitle());
    shown["fit"] = RekvWindowFaults(f);
    // "Открыть отчет" and "Отменить" carry no hint.
    for (const char *button : {"BitBtnOK", "BitBtnCancel"})
      shown["rekv hints"] +=
          QtToCp(ChildNamed(f, button)->toolTip()) + QtToCp(ChildNamed(f, button)->statusTip());
    for (const char *name : {"GroupBoxPeriod", "GroupBoxSums", "GroupBoxSums2", "GroupBoxSums3"})
      if (auto *g = f->findChild<QGroupBox *>(QString::fromLatin1(name)))
        shown["groups"] += QtToCp(g->title()) + "|";
    shown["next hint"] = QtToCp(ChildNamed(f, "BitBtnNext")->toolTip());
    // Each line of the payments reads "Переплата" [ ] + "Уплачено" [ ].
    for (const char *line : {"S", "N"}) {
      const QRect over = ChildNamed(f, ("EditPer" + std::string(line)).c_str())->geometry(),
                  paid = ChildNamed(f, ("LabelUpl" + std::string(line)).c_str())->geometry();
      for (QLabel *l : ChildNamed(f, "GroupBoxSums")->findChildren<QLabel *>())
        if (l->isVisible() && l->text() == QLatin1String("+") && l->x() > over.right() &&
            l->geometry().right() < paid.left() &&
            l->geometry().contains(l->x(), over.center().y()))
          shown["plus"] += line;
    }
    for (const char *name : {"EditYear", "EditPach", "EditDate", "EditRNR"})
      shown[name] = Text(f, name);
    TypeInto(f, "EditYear", "2013");
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    TypeInto(f, "EditYear", "2010");
    static_cast<QCheckBox *>(ChildNamed(f, "CheckBox9"))->click(); // the year of 2010
    shown["year ticked"] =
        static_cast<QCheckBox *>(ChildNamed(f, "CheckBox12"))->isChecked() ? "1" : "0";
    TypeInto(f, "EditSN", "1000.00");
    User().In("FormKard").Then([&](QDialog *d) {
      caption = QtToCp(d->windowTitle());
      // The register's moves are the 2010 form's: SZV-6-2 and unpaid debts only.
      for (const char *name : {"BitBtnMove", "BitBtnDolg", "BitBtnDogovor", "BitBtnLgot"})
        moves += d->findChild<QWidget *>(QString::fromLatin1(name)) ? "1" : "0";
      shown["print"] = QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BButtonRTF"))->text());
      shown["save hint"] = QtToCp(ChildNamed(d, "BitBtnSave")->toolTip());
      shown["save status"] = QtToCp(ChildNamed(d, "BitBtnSave")->statusTip());
      shown["restore hint"] = QtToCp(ChildNamed(d, "BitBtnRest")->toolTip());
      for (const char *name :
           {"BitBtnMerge", "BitBtnMove", "BitBtnDolg", "BitBtnXml", "BButtonRTF"})
        shown["hints"] += std::string(name) + "=" + QtToCp(ChildNamed(d, name)->toolTip()) + "|";
      // The right panel from the top: Сохранить, Корр. / Отм., След. период, Объединить,
      // Открыть папку, the inventory's pack.
      int last = 0;
      for (const char *name :
           {"BitBtnSave", "BitBtnRest", "BitBtnNext", "BitBtnMerge", "BitBtnOpen", "LabelADV62"}) {
        const int y = ChildNamed(d, name)->y();
        shown["order"] += y > last ? "" : std::string(name) + " ";
        last = y;
      }
      User().In("FormKardJob").Then([&](QDialog *j) {
        auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
        for (int i = 0; i < e.ComboBoxFr->count(); ++i)
          forms += QtToCp(e.ComboBoxFr->itemText(i)) + ";";
        // Its two buttons carry no hint.
        for (const char *button : {"BitBtnOK", "BitBtnCancel"})
          shown["editor hints"] +=
              QtToCp(ChildNamed(j, button)->toolTip()) + QtToCp(ChildNamed(j, button)->statusTip());
        // A corrective pack's new sums: entries white, what the buttons fill money green,
        // the percentages grey and passed over by the tab key, all in the window's font.
        e.ComboBoxSv->setCurrentIndex(1);
        const auto base = [j](const char *Name) {
          return static_cast<QLineEdit *>(ChildNamed(j, Name))->palette().color(QPalette::Base);
        };
        for (const char *name : {"EditSN", "EditOSN", "EditPerS", "EditUplS"})
          shown["editor white"] += base(name) == j->palette().color(QPalette::Base) ? "1" : "0";
        for (const char *name : {"EditSU", "EditOSU", "EditSumS", "EditOstS"})
          shown["editor green"] += base(name) == QColor(0xC0, 0xDC, 0xC0) ? "1" : "0";
        for (const char *name :
             {"EditPS", "EditPN", "EditOPS", "EditOPN", "EditPS_Old", "EditOPN_Old"}) {
          QWidget *w = ChildNamed(j, name);
          shown["editor percents"] += base(name) == j->palette().color(QPalette::Button) &&
                                              !(w->focusPolicy() & Qt::TabFocus)
                                          ? "1"
                                          : "0";
        }
        for (QLineEdit *edit : j->findChildren<QLineEdit *>())
          if (edit->font() != j->font())
            shown["editor fonts"] += QtToCp(edit->objectName()) + " ";
        e.ComboBoxSv->setCurrentIndex(0);
        e.ComboBoxFr->setCurrentIndex(e.ComboBoxFr->findText(CpToQt("СЗВ-6-1")));
        CategoryFirstPick(j, "2010");
        category = TextOf(e.EditKt);
        ClickButton(j, "BitBtnOK");
      });
      ClickButton(d, "BitBtnAdd");
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  // The claim counter В holds the organisation while the window shows, and is let go.
  EXPECT_EQ(claim, "1");
  EXPECT_EQ(busy, "");
  EXPECT_EQ(Counter(ref, "В"), "");
  EXPECT_FALSE(debtShown);
  // The 2010 form's captions: the window's once loaded, its groups, the next period's hint.
  EXPECT_EQ(shown["title"], "Параметры отчета");
  EXPECT_EQ(shown["rekv hints"], "");
  EXPECT_EQ(shown["fit"], "") << "the window fits a 1366 x 768 screen";
  EXPECT_EQ(shown["groups"], "&1. Отчетный период:|&2. Платежи текущие|&3. Долг на начало|"
                             "&4. Текущий период|");
  EXPECT_EQ(shown["next hint"], "Установить следующий отчетный период");
  EXPECT_EQ(shown["plus"], "SN");
  EXPECT_EQ(shown["editor hints"], "");
  EXPECT_EQ(shown["editor white"], "1111");
  EXPECT_EQ(shown["editor green"], "1111");
  EXPECT_EQ(shown["editor percents"], "111111");
  EXPECT_EQ(shown["editor fonts"], "");
  EXPECT_EQ(shown["print"], "Доку&мент АДВ-6-2");
  EXPECT_EQ(shown["save hint"], "Сохранить пачку для последующего восстановления в качестве "
                                "\"корректирующей\" или \"отменяющей\"");
  EXPECT_EQ(shown["save status"], shown["save hint"]);
  EXPECT_EQ(shown["restore hint"], "Восстановить ранее сохраненную пачку в качестве "
                                   "\"корректирующей\" или \"отменяющей\"");
  // Only the inventory's file has a hint among the register's merge, moves and inventory.
  EXPECT_EQ(shown["hints"], "BitBtnMerge=|BitBtnMove=|BitBtnDolg=|BitBtnXml=Формирование и запись "
                            "файла на магнитный носитель (Формы АДВ-6-2)|BButtonRTF=|");
  EXPECT_EQ(shown["order"], "");
  EXPECT_EQ(shown["EditYear"], "2011");
  EXPECT_EQ(shown["EditPach"], "00005");
  EXPECT_EQ(shown["EditDate"], DateTextToday("")); // 29.02.2013 is no date
  EXPECT_EQ(shown["year ticked"], "1");
  ASSERT_EQ(Boxes.size(), 2u);
  // The warning names the limit of 2012 whatever the document's year.
  EXPECT_NE(Boxes[0].find("\rПРОЧИТАЙТЕ ВНИМАТЕЛЬНО!\r"), std::string::npos) << Boxes[0];
  EXPECT_NE(Boxes[0].find("(512000 руб. для 2012 года)"), std::string::npos) << Boxes[0];
  EXPECT_EQ(Boxes[1], TooLate);
  EXPECT_EQ(caption, "Пачки");
  EXPECT_EQ(moves, "1100");
  EXPECT_EQ(forms, "СЗВ-6-1;СЗВ-6-2;") << "no SZV-6-4 pack in this edition";
  EXPECT_FALSE(category.empty());

  EXPECT_EQ(values[dvYear], "2010");
  EXPECT_EQ(values[dvPeriod], "12");
  EXPECT_EQ(values[dvNumber], "6");
  const auto card = FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{
           {"ГОД", "2010"}, {"ПЕР", "12"}, {"ПАЧ", "00005"}, {"СН", "1000.00"}})
    EXPECT_EQ(card.count(key) ? card.at(key) : "<none>", value) << key;
  for (const char *key : {"дСп", "дНп", "ЪФЛИП"})
    EXPECT_EQ(card.count(key), 0u) << key;
  // The card's catalogue names the keys of this form's parameters, without the payments' debts.
  TLxBase rekv;
  rekv.FileNameSet(Doc + "Rekv.LXB");
  ASSERT_TRUE(rekv.BaseOpen());
  ASSERT_TRUE(rekv.RecordGo(1) && rekv.View());
  for (const auto &[key, caption] :
       std::map<std::string, std::string>{{"ЪФЛИП", "ФЛ/ИП за себя"},
                                          {"ПАЧ", "Номер пачки"},
                                          {"РО", "Руководитель (отчетство)"},
                                          {"ПНд", "% нак (долг)"},
                                          {"ОНп", "Остаток нак. (платеж)"},
                                          {"дСп", "<none>"},
                                          {"дНп", "<none>"}})
    EXPECT_EQ(rekv.FieldGet(key, "<none>"), caption) << key;
  rekv.BaseClose();
  TLxBase base;
  base.FileNameSet(Doc + "Pachki.LXB");
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordNext() && base.View());
  EXPECT_EQ(base.FieldGet("ПАЧ", ""), "00006");
  EXPECT_EQ(base.FieldGet("ФРМ", ""), "СЗВ-6-1");
  EXPECT_EQ(base.FieldGet("ГОД", ""), "2010");
  EXPECT_EQ(base.FieldGet("КАТ", ""), category);
  base.BaseClose();
}

// The window opens on "Открыть отчет"; each line of sums names its part, the sums the buttons
// fill are money green and the percentages grey; "=" and "Стр." leave the focus where it is. A 2010
// report whose card is missing keeps the first quarter ticked: its inventory file names quarter 1
// and carries the pack number as typed in its name.
TEST_F(PersRecords6Test, ParametersWindowOfTheSumsAndTheQuarterOf2010) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2010", "03", "1", "20100415", "5"};
  std::string focus, sumsFocus, parts, green, grey, white, xml;
  Box("Внимание!", mrOK);
  User().In("FormRekv").Then([&](QDialog *f) {
    focus = f->focusWidget() ? f->focusWidget()->objectName().toStdString() : "<none>";
    for (const char *name : {"ButtonSumS", "ButtonSumN", "BitBtnMoveS"}) {
      auto *b = static_cast<QPushButton *>(ChildNamed(f, name));
      b->setFocus();
      b->click();
      sumsFocus += f->focusWidget() ? f->focusWidget()->objectName().toStdString() + "|" : "|";
    }
    static_cast<QWidget *>(ChildNamed(f, "BitBtnOK"))->setFocus();
    for (const char *name : {"LabelPartS2", "LabelPartN2", "LabelPartS3", "LabelPartN3",
                             "LabelPartS4", "LabelPartN4"}) {
      auto *l = f->findChild<QLabel *>(QString::fromLatin1(name));
      parts += l ? QtToCp(l->text()) + "@" + l->parentWidget()->objectName().toStdString() + "|"
                 : "<none>|";
    }
    const auto base = [f](const char *Name) {
      return static_cast<QLineEdit *>(ChildNamed(f, Name))->palette().color(QPalette::Base);
    };
    for (const char *name :
         {"EditOSU", "EditONU", "EditSU", "EditNU", "EditSumS", "EditSumN", "EditOstS", "EditOstN"})
      green += base(name) == QColor(0xC0, 0xDC, 0xC0) ? "1" : "0";
    for (const char *name : {"EditPS", "EditPN", "EditOPS", "EditOPN"})
      grey += base(name) == f->palette().color(QPalette::Button) ? "1" : "0";
    for (const char *name : {"EditPerS", "EditUplS", "EditOSN", "EditSN"})
      white += base(name) == f->palette().color(QPalette::Base) ? "1" : "0";
    EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, "CheckBox3"))->isChecked());
    TypeInto(f, "EditPach", "7");
    User().In("FormKard").Then([&](QDialog *d) {
      User().In("ADV62Xml").Then([&](QDialog *x) {
        ASSERT_TRUE(EFFileBuiltWait(x));
        xml = QtToCp(ChildNamed(x, "MemoFile")->property("plainText").toString());
        ClickButton(x, "BitBtnCancel");
      });
      ClickButton(d, "BitBtnXml");
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(focus, "BitBtnOK");
  EXPECT_EQ(sumsFocus, "ButtonSumS|ButtonSumN|BitBtnMoveS|");
  EXPECT_EQ(parts, "Страховая часть@GroupBoxSums|Накопительная часть@GroupBoxSums|"
                   "Страховая часть@GroupBoxSums2|Накопительная часть@GroupBoxSums2|"
                   "Страховая часть@GroupBoxSums3|Накопительная часть@GroupBoxSums3|");
  EXPECT_EQ(green, "11111111");
  EXPECT_EQ(grey, "1111");
  EXPECT_EQ(white, "1111");
  EXPECT_NE(xml.find("<Квартал>1</Квартал>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Год>2010</Год>"), std::string::npos) << xml;
  // The inventory's number as typed, in its name as in its "Основной".
  EXPECT_NE(xml.find("<ИмяФайла>PFR-700-Y-2010-ORG-087-001-012345-DCK-7-DPT-000000-DCK-00000.XML"
                     "</ИмяФайла>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Основной>7</Основной>"), std::string::npos) << xml;
  // The head names the shipped module's own program and version.
  for (const char *line : {"<НазваниеПрограммы>ТОЛМ: PERSRECORDS6_10A</НазваниеПрограммы>",
                           "<Версия>2013.03.29</Версия>"})
    EXPECT_NE(xml.find(line), std::string::npos) << line;
  EXPECT_EQ(values[dvPeriod], "03");
}

// The 2010 parameters window from the top: the period boxes, then "Календарного года"; the
// requisites with ЕГРЮЛ / ЕГРИП above the KPP; the inventory's number and date under them,
// above the sums; the tab key so too; "&След. период" left of "Открыть отчет" and "Отменить".
TEST_F(PersRecords6Test, ParametersWindowPlacesTheInventoryRowUnderTheRequisites) {
  TDocValues values = {"СЗВ-6", Employer(), "2010", "03", "1", "20100415", "5"};
  std::map<std::string, QRect> at;
  std::string after;
  Box("Внимание!", mrOK);
  User().In("FormRekv").Then([&](QDialog *f) {
    for (const char *name : {"CheckBox3", "CheckBox12", "LabelYear", "EditYear", "EditBookName0",
                             "EditPach", "LabelDate", "EditDate", "GroupBoxSums", "EditINN",
                             "EditEGRN", "EditKPP", "BitBtnNext", "BitBtnOK", "BitBtnCancel"}) {
      QWidget *w = ChildNamed(f, name);
      at[name] = QRect(w->mapTo(f, QPoint(0, 0)), w->size());
    }
    for (const char *from : {"BitBtnFirmClear", "EditBookName2"}) {
      int taken = 0;
      for (QWidget *w = ChildNamed(f, from)->nextInFocusChain(); w && taken < 5;
           w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && ++taken)
          after += w->objectName().toStdString() + " ";
      after += "| ";
    }
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_LT(at["CheckBox3"].left(), at["CheckBox12"].left());
  EXPECT_LE(at["CheckBox12"].right(), at["LabelYear"].left());
  EXPECT_LT(at["LabelYear"].left(), at["EditYear"].left());
  EXPECT_EQ(at["CheckBox3"].center().y() / 10, at["EditYear"].center().y() / 10);
  // The buttons from the left: "&След. период", "Открыть отчет", "Отменить".
  EXPECT_LT(at["BitBtnNext"].right(), at["BitBtnOK"].left());
  EXPECT_LT(at["BitBtnOK"].right(), at["BitBtnCancel"].left());
  // The requisites' numbers: ИНН, then ЕГРЮЛ / ЕГРИП, then КПП.
  EXPECT_LT(at["EditINN"].bottom(), at["EditEGRN"].top());
  EXPECT_LT(at["EditEGRN"].bottom(), at["EditKPP"].top());
  EXPECT_GT(at["EditPach"].top(), at["EditBookName0"].bottom());
  EXPECT_LT(at["EditPach"].bottom(), at["GroupBoxSums"].top());
  EXPECT_EQ(at["EditPach"].top(), at["EditDate"].top());
  EXPECT_LT(at["EditPach"].right(), at["LabelDate"].left());
  EXPECT_EQ(after, "CheckBox3 CheckBox6 CheckBox9 CheckBox12 EditYear | EditPach EditDate EditPerS "
                   "EditUplS ButtonSumS | ");
}

// The 2010 ADV-6-2 file closed while it is built: its cancel is logged before the box says so,
// its end after the box.
TEST_F(PersRecords6Test, The2010Adv62FileCancelledLogsTheCancelBeforeItsBoxAndTheEndAfter) {
  Adv62CancelLogged({"СЗВ-6", Employer(), "2010", "03", "1", "20100415", "5"}, "EditPach", "7",
                    "PersRecords6_10a");
}

// The payer is chosen in the catalogue's "ТОЛМ-Справочник организаций"; the name, number and
// year edits keep capitals while the form of ownership, the posts and the KPP stay as typed;
// the inventory's pack number takes any key, stays as typed on leaving it and is refused only
// when empty; Tab passes over all four percentages.
TEST_F(PersRecords6Test, ParametersOf2010CapitalsPackNumberAndPercentages) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2011", "03", "1", "20110415", "5"};
  std::string capitals, pach, tabStops;
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    User().In("ТОЛМ-Справочник организаций").Press("BitBtnOK");
    ClickButton(f, "BitBtnFirm");
    std::vector<const char *> edits(std::begin(pfrrecords::RekvRequisiteEdits),
                                    std::end(pfrrecords::RekvRequisiteEdits));
    edits.insert(edits.end(), {"EditYear", "EditPach", "EditDate"});
    capitals = Capitalised(f, edits);
    for (const char *name : {"EditOPS", "EditOPN", "EditPS", "EditPN", "EditSN", "EditSU"})
      tabStops += ChildNamed(f, name)->focusPolicy() & Qt::TabFocus ? "1" : "0";
    auto *number = static_cast<QLineEdit *>(ChildNamed(f, "EditPach"));
    number->clear();
    QTest::keyClicks(number, QStringLiteral("7x"));
    emit number->editingFinished();
    pach = QtToCp(number->text());
    number->clear();
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    TypeInto(f, "EditPach", "0");
    User().In("FormKard").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(capitals, "EditName EditShortName EditRNR EditINN EditEGRN EditBossName0 "
                      "EditBossName1 EditBossName2 EditBookName0 EditBookName1 EditBookName2 "
                      "EditYear EditPach");
  EXPECT_EQ(pach, "7X");
  EXPECT_EQ(tabStops, "000011");
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\rНе указан \"Номер пачки АДВ-6-2\"!\r");
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").at("ПАЧ"), "0");
}

// The 2010 settings card keeps each value as typed: a post typed with blanks around it is
// stored so and shown so at the next opening.
TEST_F(PersRecords6Test, ParametersOf2010KeepTheirValuesAsTyped) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2011", "03", "1", "20110415", "5"};
  std::string shown;
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    TypeInto(f, "EditBossJob", " Директор ");
    User().In("FormKard").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").at("РД"), " Директор ");
  Box("Внимание!", mrOK);
  User().In("FormRekv").Then([&](QDialog *f) {
    shown = Text(f, "EditBossJob");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown, " Директор ");
}

// Clearing the organisation fills only the empty requisites, and the short name takes the
// name as a step of the name's own fill: a short name the user emptied stays empty beside a
// kept name, and one kept beside an emptied name is emptied with it.
TEST_F(PersRecords6Test, ClearingTheOrganisationGivesTheShortNameOnlyAFilledName) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2011", "03", "1", "20110415", "5"};
  std::vector<std::string> shown;
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    shown = ShortNamesOfClearing(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"ООО \"РОМАШКА\"|ООО \"РОМАШКА\"", "ООО \"РОМАШКА\"|", "|"}));
}

// The settings card's mode is "ФЛ / ИП за себя" only for a stored "1": any other mark opens the
// window as "Работодатель".
TEST_F(PersRecords6Test, OnlyAStoredOneOpensTheSelfPayersMode) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2011", "03", "1", "20110415", "5"};
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    User().In("FormKard").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  std::string modes;
  for (const char *mark : {"0", "1", "X"}) {
    TLxBase base;
    base.FileNameSet(Doc + "Rekv.LXB");
    ASSERT_TRUE(base.BaseOpen());
    bool set = false;
    for (bool more = base.RecordFirst(); more && !set; more = base.RecordNext())
      if (base.View() && base.FieldGet("К", "") == "Реквизиты и параметры") {
        ASSERT_TRUE(base.Edit());
        base.FieldSet("ЪФЛИП", mark);
        set = base.Update();
      }
    ASSERT_TRUE(base.BaseClose() && set) << mark;
    Box("Внимание!", mrOK);
    User().In("FormRekv").Then([&](QDialog *f) {
      modes += std::string(mark) +
               (static_cast<QAbstractButton *>(ChildNamed(f, "RadioButtonFLIP"))->isChecked()
                    ? " self "
                    : " employer ");
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
  }
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(modes, "0 employer 1 self X employer ");
}

// "&След. период" of the 2010 form, period by period: the half-years of 2010, the quarters
// after it; only the year report of 2012 has no next period, a later year steps on like any
// other (its report is refused by "Открыть отчет").
TEST_F(PersRecords6Test, NextPeriodOfThe2010Form) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2011", "03", "1", "20120115", "5"};
  const struct {
    const char *Year;
    int Months;
    const char *Next;
    bool Refused;
  } cases[] = {
      {"2010", 6, "2010 12 0", false}, {"2010", 12, "2011 3 0", false},
      {"2011", 3, "2011 6 0", false},  {"2011", 6, "2011 9 0", false},
      {"2011", 9, "2011 12 0", false}, {"2011", 12, "2012 3 0", false},
      {"2012", 9, "2012 12 0", false}, {"2012", 12, "2012 12 10.00", true},
      {"2013", 3, "2013 6 0", false},  {"2013", 12, "2014 3 0", false},
      {"2011", 0, "2011 0 0", false},
  };
  std::vector<std::string> got;
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    for (const auto &c : cases)
      got.push_back(NextPeriodStep(f, c.Year, c.Months, c.Refused));
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(got.size(), std::size(cases));
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i], cases[i].Next) << cases[i].Year << " " << cases[i].Months;
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], TooLate);
}

// The 2010 checks rewrite a value only when they reach it: refused for its period, the window
// keeps the year and the registration number as typed; the year has no lower limit, and at
// the next OK both are rewritten, trimmed.
TEST_F(PersRecords6Test, ParametersOf2010RewriteOnlyWhatTheirChecksReach) {
  TDocValues values = {"СЗВ-6", Employer(), "2011", "03", "1", "20110415", "5"};
  std::string refused;
  Box("Внимание!", mrOK); // read carefully
  User().In("FormRekv").Then([&](QDialog *f) {
    TypeInto(f, "EditYear", " 2009");
    TypeInto(f, "EditRNR", " 087-001-012345 ");
    static_cast<QCheckBox *>(ChildNamed(f, "CheckBox3"))->click(); // no period left
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    refused = Text(f, "EditYear") + "|" + Text(f, "EditRNR");
    static_cast<QCheckBox *>(ChildNamed(f, "CheckBox12"))->click();
    User().In("FormKard").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\rНе указан отчетный период!\r");
  EXPECT_EQ(refused, " 2009| 087-001-012345 ");
  EXPECT_EQ(values[dvYear], "2009");
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").at("РНР"), "087-001-012345");
}

// Cancelled: nothing is written back, the counter is let go, no card is saved.
TEST_F(PersRecords6Test, CancelledKeepsTheDocument) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2012", "12", "1", "20130115", "5"};
  const TDocValues before = values;
  Box("Внимание!", mrOK);
  User().In("FormRekv").Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(values, before);
  EXPECT_EQ(Counter(ref, "В"), "");
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").count("ГОД"), 0u);
  // The organisations module's loading and unloading are logged around the report.
  EXPECT_EQ(TextsMissingInOrder(
                LogText(), {"PersRecords6_10a: (0) Загрузка модуля \"Организации\"...",
                            "PersRecords6_10a: (0) Загрузка модуля \"Организации\" завершена",
                            "PersRecords6_10a: (0) Отчет...", "PersRecords6_10a: (0) Отчет закрыт",
                            "PersRecords6_10a: (0) Выгрузка модуля \"Организации\"...",
                            "PersRecords6_10a: (0) Выгрузка модуля \"Организации\" завершена"}),
            "");
}

} // namespace
