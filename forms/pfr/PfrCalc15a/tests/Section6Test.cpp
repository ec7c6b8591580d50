// The 2015 pack window under its registers: PackOpen's pack context and the totals it writes
// back, a missing module, the pack check before the pack's file, and the card list's columns.
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include "framework/ui/LxMaster.h"
#include "platform/os/OsPath.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

namespace pfrcalc15a::test {

using namespace pfr;
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

// Each test builds its own edition and two registers, adds pack records straight to a register's
// storage and, where cards matter, writes them to the pack's card file. Open then runs the pack
// window under a scripted user, and the totals are read back from the register's record, not from
// the window. A step for a modal window has to be queued before the call that shows it, because
// that call returns only once the window is closed.
class Section6Test : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  // Built from Base, so it has to stay declared after it. Ihod and Krkt are built from Edition in
  // turn; standing last, they are destroyed first, while the edition they work on still exists.
  TSection6_15a Edition{Base};
  std::unique_ptr<pfr::TFormIhod> Ihod;
  std::unique_ptr<pfr::TFormKrkt> Krkt;

  // The report's year, period and registration number are set before the registers are made, so
  // anything the registers read while being built or opening their base already sees them. The
  // checks are EXPECT, since gtest's ASSERT macros return from the function and cannot be used in
  // a constructor.
  Section6Test() {
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    Base.Values.ReportRegNumber = "087-001-000001";
    Base.Values.PackNumberBase = "0";
    Ihod = std::make_unique<pfr::TFormIhod>(Edition);
    Krkt = std::make_unique<pfr::TFormKrkt>(Edition);
    EXPECT_TRUE(Ihod->View->Use->BaseControl(true, true, true));
    EXPECT_TRUE(Krkt->View->Use->BaseControl(true, true, true));
  }
  // Adds a pack record to either register and returns its code, the key for Open and Value.
  // W.Corrective() picks the storage type, so the casts hold as long as the flag matches the
  // register's class. The record functions take the period before the year, the reverse of the
  // order here. Only corrective packs get the corrected registration number, fixed at
  // 087-002-000002; a test that needs another one has to add its record itself.
  std::string Pack(pfr::TFormRegister &W, const std::string &Number, const std::string &Kol,
                   int32_t Type = 0, const std::string &Year = "2015",
                   const std::string &Period = "06") {
    int32_t kind = -1;
    std::string code;
    if (W.Corrective()) {
      EXPECT_TRUE(pfr::KrktPackRecordAdd(static_cast<pfr::TKrktUse &>(*W.View->Use), kind, code,
                                         "087-002-000002", Period, Year, Type, Number));
    } else {
      EXPECT_TRUE(pfr::IhodPackRecordAdd(static_cast<pfr::TIhodUse &>(*W.View->Use), kind, code,
                                         Period, Year, Type, Number));
    }
    // An empty Kol leaves the count as the new record has it. A given one plants a count unrelated
    // to the card file, which lets a test see whether opening the pack replaced it.
    if (!Kol.empty()) {
      EXPECT_TRUE(W.View->Use->CardValueUpdate(0, code, "КОЛ", Kol));
    }
    return code;
  }
  std::string Value(pfr::TFormRegister &W, const std::string &Code, const char *Key) {
    std::string v;
    W.View->Use->CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  // Callers give the number without leading zeros: "4" for the pack recorded as "00004". Each
  // inner list is one card of key and value pairs. Keys may repeat within a card, as "С1", "С2"
  // and "СТ" do for several periods of service.
  void Cards(const std::string &Number, const std::vector<TCardItems> &C) {
    pfr::test::CardsWrite(Edition.PackFile(Number), C);
  }
  // Opens the pack of Code from its register; Inside runs in the shown pack window.
  bool Open(pfr::TFormRegister &W, const std::string &Code,
            const std::function<void(TFormCrim &)> &Inside) {
    // The records were added directly to storage, so the register's list is reloaded before
    // EntryFind looks for the code in it.
    EXPECT_TRUE(W.ListReload());
    User().In("FormCrim").Then([Inside](QDialog *d) {
      // The window is always left through its cancel button, so the totals the tests find
      // afterwards were written without any confirmation by the user. An ASSERT that fails in
      // Inside returns from Inside alone; the click still follows and the window does not stay
      // open.
      auto &f = *static_cast<TFormCrim *>(d);
      if (Inside)
        Inside(f);
      ClickButton(d, "BitBtnCancel");
    });
    return W.PackOpen(W.View->ItemCode.EntryFind(0, Code), false);
  }
  // Counts the nodes of the linked list after its head: the walk starts at Columns.Next, so the
  // head itself is not counted and a list without columns gives 0.
  static int Columns(TLxColLi &List) {
    int n = 0;
    for (TLxColLiItem *c = List.Columns.Next; c; c = c->Next)
      ++n;
    return n;
  }
};

// The saved packs are offered by their card files.
TEST_F(Section6Test, TheRestoreOffersTheSavedPacksCardFiles) {
  // This test saves no pack, so the folder is made by hand. The dialog is rejected after its
  // filters are noted, and nothing is restored.
  OsFolderCreate(pfrlegacy::PackSaveFolder(Edition));
  QStringList filters;
  User().In("OpenDialog1").Then([&filters](QDialog *d) {
    filters = qobject_cast<QFileDialog *>(d)->nameFilters();
    d->reject();
  });
  Ihod->PackRestoreRun();
  EXPECT_EQ(filters, QStringList{QStringLiteral("(*s.LXB) Пачки (*s.LXB)")})
      << QtToCp(filters.join(QStringLiteral("|")));
}

TEST_F(Section6Test, TheInitialRegisterGivesThePackItsContextAndFirstPage) {
  Pack(*Ihod, "00001", "10");
  Pack(*Ihod, "00002", "5");
  const std::string third = Pack(*Ihod, "00003", "");
  // Pages that come before the register. The expected first page of the third pack is 12 + 1 + 30
  // = 43, where 30 is twice the 15 cards recorded for the two earlier packs (10 + 5).
  Ihod->PagesBefore = 12;
  pfr::TCrimContext seen;
  std::string caption, file, listHint;
  int columns = 0;
  ASSERT_TRUE(Open(*Ihod, third, [&](TFormCrim &f) {
    // Everything to be checked is copied out while the window is open; f must not be used after
    // Open has returned.
    seen = *f.View->Use;
    caption = QtToCp(f.windowTitle());
    listHint = QtToCp(f.PanelMain->toolTip());
    file = f.View->Use->FileName();
    columns = Columns(*f.View);
  }));
  EXPECT_EQ(listHint, "Список карточек") << "2015: the pack window's list has its hint";
  EXPECT_EQ(seen.FirstPageNumber, 12 + 1 + 30);
  EXPECT_EQ(seen.InfoType, 0);
  EXPECT_EQ(seen.PackNumber, "3");
  EXPECT_EQ(seen.PackYear, "2015");
  // Period "06" of 2015 stands for the quarter that ends in June, so the dates run from 1 April to
  // 30 June.
  EXPECT_EQ(seen.QuarterStart, "20150401");
  EXPECT_EQ(seen.QuarterEnd, "20150630");
  EXPECT_EQ(seen.CorrRegNumber, "");
  EXPECT_EQ(caption, "Сведения");
  EXPECT_EQ(file, Edition.PathJob() + "00003s.LXB");
  EXPECT_EQ(columns, 13);
  EXPECT_EQ(Value(*Ihod, third, "КОЛ"), "0") << "the new card file has no card";
}

// The 2015 pack window's buttons as the user finds them: captions (the card buttons without
// access keys, the print and file ones with theirs) and hints.
TEST_F(Section6Test, The2015PackWindowsButtonsCarryTheirCaptionsAndHints) {
  const std::string code = Pack(*Ihod, "00001", "");
  std::vector<std::string> seen;
  ASSERT_TRUE(Open(*Ihod, code, [&seen](TFormCrim &f) {
    // Each entry is "caption | hint" in the order of this list, so the expected texts have to keep
    // the same order. An "&" in a caption marks the access key in Qt; the card buttons are
    // expected without one.
    for (QPushButton *b : {f.BitBtnAdd, f.BitBtnEdit, f.BitBtnDel, f.BitBtnUnlock, f.BitBtnNext,
                           f.BitBtnPredZap, f.BitBtnStagZap, f.BitBtnZap, f.BitBtnRenum,
                           f.BitBtnPrnVed, f.BButtonRTF, f.BitBtnXml, f.BitBtnOK, f.BitBtnCancel})
      seen.push_back(QtToCp(b->text()) + " | " + QtToCp(b->toolTip()));
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Добавить | Добавить сведения",
                      "Исправить | Исправить сведения",
                      "Удалить | Удалить сведения",
                      "Разблокировать | Разрешить доступ к сведениям",
                      "След. период | Установить следующий период",
                      "Пред. суммы | Обнулить суммы предыдущих периодов",
                      "Стереть стаж | Стереть записи о стаже",
                      "Очистить | Удалить нулевые записи без стажа",
                      "Нумерация | Перенумерация карточек во всем списке",
                      "В&едомость | Ведомость для внутреннего контроля",
                      "Пе&чать | Формирование, просмотр и печать документа",
                      "XML-фа&йл | Формирование и запись файла на магнитный носитель (формат 7.0)",
                      "Да | Выбрать сведения",
                      "Выход | Завершить работу с пачкой",
                  }));
}

// The edit panels part their groups of commands by sunken lines: each line named by the
// controls just above and just below it.
TEST_F(Section6Test, The2015EditPanelsPartTheirGroupsByBevels) {
  // Describes each sunken horizontal line by its neighbours' object names. Only direct children of
  // PanelEdit are looked at, so controls nested deeper cannot appear in a result.
  const auto bevels = [](TLxListWindow &W) {
    std::vector<std::string> seen;
    const QList<QWidget *> all = W.PanelEdit->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const auto line = [](QWidget *w) {
      auto *f = qobject_cast<QFrame *>(w);
      return f && f->frameShape() == QFrame::HLine && f->frameShadow() == QFrame::Sunken;
    };
    for (QWidget *b : all) {
      if (!line(b))
        continue;
      QWidget *above = nullptr, *below = nullptr;
      for (QWidget *w : all) {
        if (line(w))
          continue;
        // A neighbour has to lie wholly on its side of the line. Of those above, the one with the
        // greatest top edge wins; of those below, the one with the least. At equal tops the first
        // found stays, and a side with no control gives an empty name.
        if (w->geometry().bottom() < b->y() && (!above || w->y() > above->y()))
          above = w;
        if (w->y() > b->geometry().bottom() && (!below || w->y() < below->y()))
          below = w;
      }
      seen.push_back(QtToCp((above ? above->objectName() : QString()) + QStringLiteral(" / ") +
                            (below ? below->objectName() : QString())));
    }
    // findChildren does not return the widgets by their place on the panel, so the entries are
    // sorted. The expected lists are therefore alphabetical, not top to bottom.
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  const std::string code = Pack(*Ihod, "00001", "");
  std::vector<std::string> pack;
  ASSERT_TRUE(Open(*Ihod, code, [&](TFormCrim &f) { pack = bevels(f); }));
  EXPECT_EQ(pack,
            (std::vector<std::string>{"BitBtnRenum / BitBtnPrnVed", "BitBtnUnlock / BitBtnNext",
                                      "BitBtnZap / LabelRenum"}));
  for (pfr::TFormRegister *w : {static_cast<pfr::TFormRegister *>(Ihod.get()),
                                static_cast<pfr::TFormRegister *>(Krkt.get())})
    EXPECT_EQ(bevels(*w), (std::vector<std::string>{"BitBtnRest / BitBtnMerge"}))
        << w->Corrective();
}

// The "Файл" menus of both registers and of the pack window opened from them: the choose
// command, a separator, "Выход".
TEST_F(Section6Test, The2015FileMenusPartTheChooseCommandFromExitBySeparator) {
  // Lists a window's file menu in order, with "-" for a separator, so a missing or misplaced
  // separator shows up in the comparison.
  const auto items = [](TLxListWindow &W) {
    std::vector<std::string> seen;
    for (QAction *a : W.MenuFile->actions())
      seen.push_back(a->isSeparator() ? "-" : QtToCp(a->text()));
    return seen;
  };
  const std::string code = Pack(*Ihod, "00001", "");
  std::vector<std::string> pack;
  bool menusNamed = false;
  ASSERT_TRUE(Open(*Ihod, code, [&](TFormCrim &f) {
    pack = items(f);
    // Looks the menus up by object name and compares the result with the members, so the check
    // covers both the name and that it belongs to this very menu.
    menusNamed = f.findChild<QMenuBar *>(QStringLiteral("MainMenu1")) == f.MainMenu &&
                 f.findChild<QMenu *>(QStringLiteral("PopupMenu1")) == f.PopupMenu;
  }));
  EXPECT_EQ(pack, (std::vector<std::string>{"Выбрать сведения", "-", "Выход"}));
  EXPECT_TRUE(menusNamed) << "the pack window's menus are MainMenu1 and PopupMenu1";
  for (pfr::TFormRegister *w : {static_cast<pfr::TFormRegister *>(Ihod.get()),
                                static_cast<pfr::TFormRegister *>(Krkt.get())})
    EXPECT_EQ(items(*w), (std::vector<std::string>{"Работа с пачкой", "-", "Выход"}))
        << w->Corrective();
}

// The pack is for 2014 while the report is for 2015, which shows that the year, the quarter's
// dates and the corrected number come from the pack's record. The record gets no count beforehand,
// so "КОЛ" = "1" comes from the card file. Amounts return with two decimals: "79.5" becomes
// "79.50", and the negative "-20.50" keeps its sign.
TEST_F(Section6Test, ACorrectivePackBringsItsOwnPeriodAndColumns) {
  const std::string code = Pack(*Krkt, "00004", "", 1, "2014", "06");
  Cards("4", {{{"ФАМ", "Иванов"}, {"Нпр", "100.00"}, {"Ндо", "-20.50"}, {"НАЧ", "79.5"}}});
  pfr::TCrimContext seen;
  int columns = 0;
  ASSERT_TRUE(Open(*Krkt, code, [&](TFormCrim &f) {
    seen = *f.View->Use;
    columns = Columns(*f.View);
  }));
  EXPECT_EQ(seen.InfoType, 1);
  EXPECT_EQ(seen.PackYear, "2014");
  EXPECT_EQ(seen.QuarterStart, "20140401");
  EXPECT_EQ(seen.QuarterEnd, "20140630");
  EXPECT_EQ(seen.CorrRegNumber, "087-002-000002");
  EXPECT_EQ(columns, 15);
  EXPECT_EQ(Value(*Krkt, code, "КОЛ"), "1");
  EXPECT_EQ(Value(*Krkt, code, "НАЧ"), "79.50");
  EXPECT_EQ(Value(*Krkt, code, "Ндо"), "-20.50");
}

TEST_F(Section6Test, ACardAddedInThePackComesBackAsThePacksTotals) {
  Base.BooksLoad(true);
  const std::string code = Pack(*Ihod, "00006", "");
  // The stored card brings 100 in "УБ1" and 22 in "НАЧ". The card added below brings 1000 and, at
  // 22 percent, 220 of contributions. The pack must therefore come back with 2 cards, 100 + 1000 =
  // 1100.00 and 22 + 220 = 242.00.
  Cards("6", {{{"ТБН", "1"}, {"ФАМ", "Петров"}, {"КАТ", "НР"}, {"УБ1", "100"}, {"НАЧ", "22"}}});
  ASSERT_TRUE(Open(*Ihod, code, [&](TFormCrim &f) {
    User().In("FormCrimJob").Then([](QDialog *d) {
      auto &job = *static_cast<pfr::TFormCrimJob *>(d);
      TextSet(job.EditTbn, "2");
      TextSet(job.EditFio, "ИВАНОВ");
      TextSet(job.EditSNILS, "123-456-789 64");
      // Each nested dialog gets its step just before the click that opens it: the category list
      // opens from the sum dialog, which opens from the card editor. Clicking first would block in
      // the dialog with no step waiting for it.
      User().In("FormCrimSum").Then([](QDialog *s) {
        User().In("Категории (2015 год)").Then([](QDialog *c) {
          static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
          ClickButton(c, "BitBtnOK");
        });
        ClickButton(s, "ButtonCategory");
        TextSet(ChildNamed(s, "EditA1"), "1000");
        TextSet(ChildNamed(s, "EditB1"), "1000");
        ClickButton(s, "BitBtnOK");
      });
      job.MasterSum->BitBtnAdd->click();
      // Comes after the sum has been entered and confirmed, since the contributions expected for
      // the new card follow from that sum.
      ClickButton(d, "BitBtnNach");
      ClickButton(d, "BitBtnOK");
    });
    f.View->CardAdd();
  }));
  EXPECT_EQ(Value(*Ihod, code, "КОЛ"), "2");
  EXPECT_EQ(Value(*Ihod, code, "СУМ"), "1100.00");
  EXPECT_EQ(Value(*Ihod, code, "НАЧ"), "242.00");
}

// The card editor opens in the middle of the screen, wherever the pack's card list stands.
TEST_F(Section6Test, TheCardEditorOpensInTheMiddleOfTheScreen) {
  const std::string code = Pack(*Ihod, "00007", "");
  ASSERT_TRUE(Open(*Ihod, code, [&](TFormCrim &f) {
    const QRect screen = f.screen()->geometry();
    // The list is taken out of any maximised state and put in the screen's corner. A dialog
    // centred on the list would then stand elsewhere than one centred on the screen, unless the
    // list filled the whole screen.
    f.showNormal();
    f.move(screen.topLeft());
    QRect shown;
    User().In("FormCrimJob").Then([&shown](QDialog *d) {
      shown = QRect(d->pos(), d->size());
      ClickButton(d, "BitBtnCancel");
    });
    f.View->CardAdd();
    // A default QRect is null, so this proves that the editor was shown and measured before its
    // place is compared. The halves below are integer divisions: a difference of 223 pixels gives
    // an offset of 111.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.topLeft(), screen.topLeft() + QPoint((screen.width() - shown.width()) / 2,
                                                         (screen.height() - shown.height()) / 2));
  }));
}

// An add cancelled in the pack's card list forgets the card remembered before it, so the
// reload selects none.
TEST_F(Section6Test, ACancelledCardAddForgetsTheRememberedCard) {
  const std::string code = Pack(*Ihod, "00007", "");
  Cards("7", {{{"ТБН", "1"}, {"ФАМ", "Петров"}}});
  ASSERT_TRUE(Open(*Ihod, code, [&](TFormCrim &f) {
    int32_t kind = -1;
    std::string card;
    ASSERT_TRUE(f.View->ItemCode.EntryGet(0, kind, card));
    // Without a remembered card the final checks would hold even if the cancelled add cleared
    // nothing. The code is taken from row 0, so it names a card that really is in the list.
    f.View->FormItemSet(0, card); // as an edit of the card leaves it
    User().In("FormCrimJob").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
    f.View->CardAdd();
    EXPECT_EQ(f.Kind, 0);
    EXPECT_EQ(f.Code, "");
  }));
}

// The 2015 card editor: the read-only "Доначислено" in the bar's colour, the corrected period's
// fields in the window's colour on a corrective card and in the bar's on an initial one; a new
// 6.4 or 6.7 entry with no row selected opens with every field empty.
TEST_F(Section6Test, The2015CardEditorColoursItsFixedFieldsAndOpensNewSumsEmpty) {
  Base.BooksLoad(true);
  // The colour a field has now; standard gives the one expected for the same widget and role.
  // Comparing roles instead of fixed colours keeps the test independent of the colour scheme in
  // use.
  const auto base = [](QWidget *w) { return w->palette().color(QPalette::Base); };
  const auto standard = [](QWidget *w, QPalette::ColorRole Role) {
    return LxStandardColour(w, Role);
  };
  for (const int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    const std::string number = type == 0 ? "00021" : "00022";
    // The cast gives both arms a common type. TFormIhod and TFormKrkt are different classes, and
    // the conditional operator could not choose between them without it.
    pfr::TFormRegister &reg = type == 0 ? static_cast<pfr::TFormRegister &>(*Ihod) : *Krkt;
    const std::string code = Pack(reg, number, "", type);
    std::vector<std::string> sums, tariffs;
    // Starts at 0 so that the later check for -1, Qt's index for no selection, fails both when the
    // dialog preselects its first item and when it never opened.
    int tariffItem = 0;
    ASSERT_TRUE(Open(reg, code, [&](TFormCrim &f) {
      User().In("FormCrimJob").Then([&](QDialog *d) {
        auto &job = *static_cast<pfr::TFormCrimJob *>(d);
        EXPECT_EQ(base(job.EditDon), standard(job.EditDon, QPalette::Button));
        for (QWidget *w : {static_cast<QWidget *>(job.EditKorrYear),
                           static_cast<QWidget *>(job.ComboBoxKorrPeriod),
                           static_cast<QWidget *>(job.EditKorrRNR)})
          EXPECT_EQ(base(w), standard(w, type == 0 ? QPalette::Button : QPalette::Base))
              << QtToCp(w->objectName());
        // Notes each field as "name=text". The filter on six-character names leaves out the
        // dialog's other edits, so renaming a field to another length would drop it from the list.
        const auto texts = [](QDialog *Dialog, std::vector<std::string> &Into) {
          for (QLineEdit *e : Dialog->findChildren<QLineEdit *>())
            if (e->objectName().size() == 6) // EditA1 ... EditXY
              Into.push_back(QtToCp(e->objectName()) + "=" + TextOf(e));
        };
        User().In("FormCrimSum").Then([&](QDialog *s) {
          texts(s, sums);
          ClickButton(s, "BitBtnCancel");
        });
        job.MasterSum->BitBtnAdd->click();
        User().In("FormCrimDop").Then([&](QDialog *s) {
          texts(s, tariffs);
          tariffItem = static_cast<QComboBox *>(ChildNamed(s, "ComboBoxKod"))->currentIndex();
          ClickButton(s, "BitBtnCancel");
        });
        job.MasterDoptar->BitBtnAdd->click();
        ClickButton(d, "BitBtnCancel");
      });
      f.View->CardAdd();
    }));
    // The sizes are checked first, because the loop below would pass on empty lists. An empty
    // field is noted as "EditA1=", and its part from the "=" on is then just "=".
    ASSERT_EQ(sums.size(), 24u);
    ASSERT_EQ(tariffs.size(), 12u);
    for (const std::vector<std::string> *fields : {&sums, &tariffs})
      for (const std::string &field : *fields)
        EXPECT_EQ(field.substr(field.find('=')), "=") << field;
    EXPECT_EQ(tariffItem, -1);
  }
}

// The 2015 card editor of a corrective pack counts the characters of the corrected period's
// registration number as it opens: 14 for a full number, 0 when the pack has none.
TEST_F(Section6Test, The2015CardEditorCountsTheCorrectedRegistrationNumberAsItOpens) {
  for (const std::string corr : {"087-002-000002", ""}) {
    SCOPED_TRACE(corr);
    int32_t kind = -1;
    std::string code;
    // The record is added directly, because Pack always gives a corrective pack the same
    // registration number and one case here needs none.
    ASSERT_TRUE(pfr::KrktPackRecordAdd(static_cast<pfr::TKrktUse &>(*Krkt->View->Use), kind, code,
                                       corr, "06", "2014", 1, corr.empty() ? "00031" : "00032"));
    // A text the label cannot show as a count, so an editor that never opened is told apart from
    // one that shows "0".
    std::string shown = "not opened";
    ASSERT_TRUE(Open(*Krkt, code, [&](TFormCrim &f) {
      User().In("FormCrimJob").Then([&](QDialog *d) {
        auto &job = *static_cast<pfr::TFormCrimJob *>(d);
        shown = QtToCp(job.LabelKorrRNRinfo->text());
        EXPECT_EQ(TextOf(job.EditKorrRNR), corr);
        ClickButton(d, "BitBtnCancel");
      });
      f.View->CardAdd();
    }));
    EXPECT_EQ(shown, corr.empty() ? "0" : "14");
  }
}

// A new period of service continues after the latest end; where that end is no date, it starts
// where the selected period starts, not at the quarter's first day.
TEST_F(Section6Test, The2015NewPeriodKeepsTheSelectedStartWhenTheLatestEndIsNoDate) {
  const std::string code = Pack(*Ihod, "00023", "");
  // "20150631" is no date, as June has 30 days, yet it is the latest end by comparison with
  // "20150409". No following day can be taken from it, so the proposal falls back to the start of
  // the selected period: 5 April for the first line, 10 April for the second. The territory also
  // follows the selected line, and the end is the quarter's last day, 30 June.
  Cards("23", {{{"ФАМ", "Петров"},
                {"С1", "20150410"},
                {"С2", "20150631"},
                {"СТ", "РКС"},
                {"С1", "20150405"},
                {"С2", "20150409"},
                {"СТ", "МКС"}}});
  std::vector<std::string> proposed;
  ASSERT_TRUE(Open(*Ihod, code, [&](TFormCrim &f) {
    User().In("FormCrimJob").Then([&](QDialog *d) {
      auto &job = *static_cast<pfr::TFormCrimJob *>(d);
      // Sorted by start: the second stored period stands first.
      for (int line : {0, 1}) {
        job.MasterStag->ColLi->LineSelectInRange(line);
        User().In("FormPeriod").Then([&](QDialog *p) {
          proposed.push_back(TextOf(ChildNamed(p, "EditStart")) + " " +
                             TextOf(ChildNamed(p, "EditFinish")) + " " +
                             TextOf(ChildNamed(p, "EditTer")));
          ClickButton(p, "BitBtnCancel");
        });
        job.MasterStag->BitBtnAdd->click();
      }
      EXPECT_EQ(job.Stags->Count(), 2) << "a cancelled proposal adds nothing";
      ClickButton(d, "BitBtnCancel");
    });
    // The row is selected before CardEdit, so the editor opens on the stored card with its two
    // periods and not on a new one.
    f.View->RowSelect(0);
    f.View->CardEdit();
  }));
  EXPECT_EQ(proposed,
            (std::vector<std::string>{"05.04.2015 30.06.2015 МКС", "10.04.2015 30.06.2015 РКС"}));
}

// 2015: the pack window needs the periods of service and the address directory; without
// either it never opens, and the pack keeps its totals.
TEST_F(Section6Test, Calc2015WithoutEitherModuleThePackNeverOpensAndKeepsItsTotals) {
  // Copied before the loop, because each pass overwrites both paths in Base and the second pass
  // needs the real ones to find the periods module.
  const std::string tree = Base.Head.PathSysDll, app = Base.Head.PathApplication;
  for (const bool periodsThere : {false, true}) {
    SCOPED_TRACE(periodsThere ? "no address directory" : "no periods of service");
    const std::string code = Pack(*Ihod, periodsThere ? "00013" : "00011", "5");
    // The first pass leaves no candidates for either module, yet the box names the periods module,
    // so that one is asked for first. The second pass gives the periods module back, which brings
    // the opening as far as the address directory. It also means that a module already loaded has
    // to be released when the next one is missing.
    Base.Periods->Candidates.clear();
    Base.Address->Candidates.clear();
    if (periodsThere)
      Base.Periods->CandidatesSysAdd(tree, app, "ServicePeriods08a.dll");
    Base.Head.PathSysDll = Edition.PathJob() + "none/";
    Base.Head.PathApplication = Edition.PathJob() + "none/app/";
    // Open is not used here, as it would queue a step for a pack window that is not expected to
    // appear.
    ASSERT_TRUE(Ihod->ListReload());
    std::string box;
    User().In("Внимание!").Then([&](QDialog *d) {
      box = BoxText(d);
      d->done(mrCancel);
    });
    // A pack window shown would meet no step of the script and fail the test.
    EXPECT_FALSE(Ihod->PackOpen(Ihod->View->ItemCode.EntryFind(0, code), false));
    const std::string wanted = periodsThere ? "AddrDir08a.dll" : "ServicePeriods08a.dll";
    EXPECT_NE(box.find("Необходим модуль \"" + wanted + "\"."), std::string::npos) << box;
    EXPECT_EQ(Value(*Ihod, code, "КОЛ"), "5");
    EXPECT_EQ(Value(*Ihod, code, "СУМ"), "<none>");
    EXPECT_FALSE(OsFileExists(Edition.PackFile(periodsThere ? "13" : "11")))
        << "nothing was written to the card file";
    EXPECT_EQ(Base.PeriodsUses, 0);
    EXPECT_EQ(Base.Periods->LoadCount(), 0) << "the periods module is let go again";
    EXPECT_EQ(Base.Address->LoadCount(), 0);
  }
}

TEST_F(Section6Test, TheRefreshOfAllPacksRecountsEachPackWithoutTheUser) {
  const std::string a = Pack(*Ihod, "00001", "9");
  const std::string b = Pack(*Ihod, "00002", "");
  Cards("1", {{{"ФАМ", "А"}, {"КАТ", "НР"}, {"УБ2", "10"}}, {{"ФАМ", "Б"}, {"НАЧ", "1.5"}}});
  Cards("2", {{{"ФАМ", "В"}, {"КАТ", "СХ"}, {"УБ3", "0.25"}}});
  ASSERT_TRUE(Ihod->ListReload());
  // One step for each of the two packs, and neither clicks anything: the pack windows have to
  // close by themselves.
  User().In("FormCrim").Wait();
  User().In("FormCrim").Wait();
  Ihod->MenuServUpdate->trigger();
  // The planted count of 9 gives way to the two cards in the file; the second counts although it
  // has no category. "СУМ" takes "УБ2" here and "УБ3" in the other pack, just as it took "УБ1" in
  // the test of the added card. A card without a sum adds nothing: 10 for the first pack, 0.25 for
  // the second.
  EXPECT_EQ(Value(*Ihod, a, "КОЛ"), "2");
  EXPECT_EQ(Value(*Ihod, a, "СУМ"), "10.00");
  EXPECT_EQ(Value(*Ihod, a, "НАЧ"), "1.50");
  EXPECT_EQ(Value(*Ihod, b, "КОЛ"), "1");
  EXPECT_EQ(Value(*Ihod, b, "СУМ"), "0.25");
}

// Works on a pack window built without a register and not executed: the checks are called on it
// directly. No context arrives from a pack record, so a test sets whatever it needs beyond the
// type and the card file.
class PackCheckTest : public Section6Test {
protected:
  // The pack window over a pack's card file of that type, its list loaded.
  std::unique_ptr<TFormCrim> Window(const std::string &Number, int32_t Type) {
    auto w = std::make_unique<TFormCrim>(Edition);
    // The type and file name are set before the columns are defined and the list is read, so both
    // steps work with the right pack. The cards have to be in the file by then; those written
    // later would not be in the loaded list.
    w->View->Use->InfoType = Type;
    w->View->Use->FileNameSet(Edition.PackFile(Number));
    w->View->ColumnsDefine();
    EXPECT_TRUE(w->ListPrepare());
    return w;
  }
};

TEST_F(PackCheckTest, DuplicateInsuranceNumbersAndEmptySectionsStopTheFile) {
  // The first two cards have no insurance number and count as a match with each other. No section
  // is reported as empty: those two have a category, and the third has a sum although it has no
  // category.
  Cards("1", {{{"ТБН", "1"}, {"ФАМ", "А"}, {"КАТ", "НР"}},
              {{"ТБН", "2"}, {"ФАМ", "Б"}, {"КАТ", "НР"}},
              {{"ТБН", "3"}, {"ФАМ", "В"}, {"СНИЛС", "123-456-789 64"}, {"УВ1", "5"}}});
  auto w = Window("1", 0);
  std::vector<std::string> boxes;
  // Queues the answer to one message box and notes its text. Boxes are answered in the order of
  // the calls, so each expected box needs its own call.
  const auto answer = [&](int Result) {
    User().In("Внимание!").Then([&boxes, Result](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(Result);
    });
  };
  bool writer = false;
  // The handler only notes that the command reached the writing of the file, which makes a passed
  // check visible without building one.
  w->OnXmlWrite = [&](TFormCrim &) { writer = true; };
  answer(mrOK); // the two cards without a number: "Продолжить"
  answer(mrOK); // "Обнаружены ошибки!"
  // Choosing to continue past a finding does not forgive it: the check runs to its end, reports
  // the errors and still fails.
  EXPECT_FALSE(w->PackCheck());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "\rОбнаружено совпадение страховых номеров!\r\r\"\" \r(1) А  \r(2) Б  \r\r"
                      "Для продолжения проверки нажмите \"Продолжить\",\rДля прекращения - "
                      "\"Остановить\".\r");
  EXPECT_EQ(boxes[1], "\rОбнаружены ошибки!\rДействие прервано!\r");

  // "Остановить" ends the check at once; the file is never written.
  boxes.clear();
  // A single answer is enough, as stopping at the first finding skips the closing box about
  // errors.
  answer(mrCancel);
  w->BitBtnXmlClick();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(writer);
}

// Once the check passes, the command writes the pack's file over the cards in the order the
// list shows them, with the list's foot totals in the inventory.
TEST_F(PackCheckTest, APassedCheckWritesTheCardsInTheListsOrderWithItsTotals) {
  Cards("5", {{{"ТБН", "2"},
               {"ФАМ", "Борисов"},
               {"СНИЛС", "112-233-445 95"},
               {"КАТ", "НР"},
               {"УВ1", "100"},
               {"УБ1", "100"},
               {"НАЧ", "22"}},
              {{"ТБН", "1"},
               {"ФАМ", "Андреев"},
               {"СНИЛС", "123-456-789 64"},
               {"КАТ", "НР"},
               {"УВ2", "200.5"},
               {"УБ2", "200.5"},
               {"НАЧ", "44"}}});
  auto w = Window("5", 0);
  pfr::TCrimUse &use = *w->View->Use;
  // A register would hand these over when opening the pack; here they are set by hand.
  // QuarterDatesSet comes last because the quarter's dates depend on the year and period.
  use.PackNumber = "5";
  use.PackYear = "2015";
  use.PackPeriod = "06";
  use.QuarterDatesSet();
  std::vector<std::string> shown;
  // Takes the surnames from the list itself, line by line, so the test follows whatever order the
  // list uses; the cards are stored with "ТБН" 2 before 1. They are put in capitals to match the
  // file.
  for (int line = 0; line < w->View->ListBox->Lines.Count(); ++line)
    shown.push_back(StrToUpper(w->View->Cell(CrimColFam, w->View->RowOfLine(line))));
  ASSERT_EQ(shown.size(), 2u);
  std::vector<std::string> lines;
  User().In("CrimXml").Then([&lines](QDialog *d) {
    auto *x = static_cast<TFormEFFile *>(d);
    // The lines may be copied only once the file has been built, so the step waits for that first.
    ASSERT_TRUE(EFFileBuiltWait(x));
    lines = x->Lines;
    ClickButton(d, "BitBtnCancel");
  });
  w->BitBtnXmlClick();
  std::vector<std::string> written;
  // The prefix includes the indent, so a surname tag at another depth is not taken. The name is
  // what stands between the prefix and the next "</".
  for (const std::string &line : lines)
    if (line.starts_with("    <Фамилия>"))
      written.push_back(line.substr(std::string("    <Фамилия>").size(),
                                    line.find("</") - std::string("    <Фамилия>").size()));
  EXPECT_EQ(written, shown);
  const auto has = [&lines](const std::string &Line) {
    return std::find(lines.begin(), lines.end(), Line) != lines.end();
  };
  // The inventory adds up both cards whichever month key holds the amount: 100 from "УВ1" and
  // 200.5 from "УВ2" give 300.50, and 22 + 44 gives 66.00. In the file name the pack's number 5 is
  // padded to 00005.
  EXPECT_TRUE(has("  <БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную>300.50"
                  "</БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную>"));
  EXPECT_TRUE(has("  <СтраховыхВзносовОПС>66.00</СтраховыхВзносовОПС>"));
  EXPECT_TRUE(has("<ИмяФайла>PFR-700-Y-2015-ORG-087-001-000001-DCK-00005-DPT-000000-DCK-00000.XML"
                  "</ИмяФайла>"));
}

// Findings in the order of a walk over every pair of rows, then the empty sections in row
// order: repeated, empty and distinct numbers, a stop at a finding, a pack without any.
TEST_F(PackCheckTest, FindingsComeInTheOrderOfAWalkOverEveryPairOfRows) {
  const std::string goOn = "\r\rДля продолжения проверки нажмите \"Продолжить\",\rДля "
                           "прекращения - \"Остановить\".\r";
  const auto dup = [&](const std::string &Snils, const std::string &I, const std::string &J) {
    return "\rОбнаружено совпадение страховых номеров!\r\r\"" + Snils + "\" \r(" + I + ") Ф" + I +
           "  \r(" + J + ") Ф" + J + "  " + goOn;
  };
  const auto empty = [&](const std::string &Snils, const std::string &N) {
    return "\rРаздел 6.4 ПУСТ!\r\r\"" + Snils + "\" \r(" + N + ") Ф" + N + "  " + goOn;
  };
  const std::string errors = "\rОбнаружены ошибки!\rДействие прервано!\r";
  // A person: insurance number, with a category, with sums of the quarter.
  struct TPerson {
    std::string Snils;
    // A section is empty only if both are false. In the third case row 3 has a category but no
    // sums and is not reported, while rows 2 and 4 have neither and are.
    bool Category = true, Sums = true;
  };
  const std::string a = "112-233-445 95", b = "123-456-789 64", c = "555-666-777 88";
  // In the first case the number of rows 1, 3 and 5 gives three findings: 1-3, 1-5 and 3-5. The
  // pair 2-7 comes before 3-5, as pairs go by their first row, and the empty numbers of rows 4 and
  // 6 match like any other. The second case stops at its second finding, without the closing box.
  // In the last case a single empty number has nothing to match, so the check passes silently.
  const struct {
    std::vector<TPerson> Persons;
    std::vector<int> Answers;
    std::vector<std::string> Boxes;
    bool Passed;
  } cases[] = {
      {{{a}, {b}, {a}, {""}, {a}, {""}, {b}, {c}},
       {mrOK, mrOK, mrOK, mrOK, mrOK, mrOK},
       {dup(a, "1", "3"), dup(a, "1", "5"), dup(b, "2", "7"), dup(a, "3", "5"), dup("", "4", "6"),
        errors},
       false},
      {{{a}, {b}, {a}, {""}, {a}, {""}, {b}, {c}},
       {mrOK, mrCancel},
       {dup(a, "1", "3"), dup(a, "1", "5")},
       false},
      {{{a}, {a, false, false}, {b, true, false}, {c, false, false}},
       {mrOK, mrOK, mrOK, mrOK},
       {dup(a, "1", "2"), empty(a, "2"), empty(c, "4"), errors},
       false},
      {{{a}, {b}, {c}, {""}}, {}, {}, true},
  };
  // Raised before use, so the cases write packs 21 to 24 and none reads another's cards.
  int pack = 20;
  for (const auto &k : cases) {
    std::vector<TCardItems> cards;
    for (size_t i = 0; i < k.Persons.size(); ++i) {
      const std::string n = StrOfInt(int32_t(i + 1));
      TCardItems card = {{"ТБН", n}, {"ФАМ", "Ф" + n}};
      if (!k.Persons[i].Snils.empty()) // no number: the card has no key for it
        card.push_back({"СНИЛС", k.Persons[i].Snils});
      if (k.Persons[i].Category)
        card.push_back({"КАТ", "НР"});
      if (k.Persons[i].Sums)
        card.push_back({"УВ1", "100"});
      cards.push_back(card);
    }
    const std::string number = StrOfInt(++pack);
    Cards(number, cards);
    std::vector<std::string> boxes;
    // All answers are queued before the check starts. Each case therefore needs as many answers as
    // boxes, counting the closing one about errors.
    for (const int answer : k.Answers)
      User().In("Внимание!").Then([&boxes, answer](QDialog *d) {
        boxes.push_back(BoxText(d));
        d->done(answer);
      });
    EXPECT_EQ(Window(number, 0)->PackCheck(), k.Passed) << "pack " << number;
    EXPECT_EQ(boxes, k.Boxes) << "pack " << number;
  }
}

TEST_F(PackCheckTest, AnEmptySectionCountsExceptInACancellingPack) {
  // The first card has neither a category nor sums and is reported. The second has only a
  // category, which is enough for its section to count as filled.
  Cards("2", {{{"ТБН", "7"}, {"ФАМ", "Пустов"}, {"СНИЛС", "1"}},
              {{"ТБН", "8"}, {"ФАМ", "Полнов"}, {"СНИЛС", "2"}, {"КАТ", "НР"}}});
  std::vector<std::string> boxes;
  User().In("Внимание!").Then([&](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrOK);
  });
  User().In("Внимание!").Then([&](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrOK);
  });
  EXPECT_FALSE(Window("2", 0)->PackCheck());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0],
            "\rРаздел 6.4 ПУСТ!\r\r\"1\" \r(7) Пустов  \r\rДля продолжения проверки нажмите "
            "\"Продолжить\",\rДля прекращения - \"Остановить\".\r");
  EXPECT_EQ(boxes[1], "\rОбнаружены ошибки!\rДействие прервано!\r") << "the full card passed";
  bool writer = false;
  // The same card file under type 2: no answers are queued, and the command goes straight on to
  // writing although the first card is still empty.
  auto cancelling = Window("2", 2);
  cancelling->OnXmlWrite = [&](TFormCrim &) { writer = true; };
  cancelling->BitBtnXmlClick();
  EXPECT_TRUE(writer);
}

TEST_F(PackCheckTest, MoreThanTwoHundredCardsAreRefused) {
  // Both sides of the limit: 200 cards pass without any box, 201 are refused.
  for (const int n : {200, 201}) {
    std::vector<TCardItems> cards;
    // Every card gets its own insurance number, "0" included, and a category. Neither repeats nor
    // empty sections can then raise a box, and the number of cards alone decides.
    for (int i = 0; i < n; ++i)
      cards.push_back({{"ТБН", StrOfInt(i + 1)}, {"СНИЛС", StrOfInt(i)}, {"КАТ", "НР"}});
    const std::string number = StrOfInt(n);
    Cards(number, cards);
    std::string box;
    if (n > 200)
      User().In("Внимание!").Then([&](QDialog *b) {
        box = BoxText(b);
        b->done(mrOK);
      });
    EXPECT_EQ(Window(number, 0)->PackCheck(), n == 200);
    if (n > 200) {
      EXPECT_EQ(box, "\rДокументов в пачке: 201\rПачка должна быть разделена на несколько!\r"
                     "(Максимальное количество документов в пачке: 200)\r\rДля этого нужно "
                     "завершить работу с пачкой\rи нажать кнопку \"по 200\".\r");
    }
  }
}

// A list that fails to load with an error still lets both modules go.
TEST_F(Section6Test, Calc2015ThePackWindowReleasesItsModulesWhenTheListFailsToLoad) {
  // Stands in for a storage error at the moment the list is loaded, while everything ExecuteEdit
  // does before that runs as usual.
  struct TFailingCrim : pfr::TFormCrim {
    using pfr::TFormCrim::TFormCrim;
    bool ListPrepare() override { throw std::runtime_error("storage"); }
  };
  TFailingCrim f(Edition);
  f.View->Use->QuarterStart = "20150401";
  // The error has to reach the caller. The window f still exists when the load counts are read, so
  // the modules must have been released while the error left ExecuteEdit, not by the window's
  // destructor.
  EXPECT_THROW(f.ExecuteEdit(true, true, true), std::runtime_error);
  EXPECT_EQ(Base.Periods->LoadCount(), 0);
  EXPECT_EQ(Base.Address->LoadCount(), 0);
}

} // namespace
} // namespace pfrcalc15a::test
