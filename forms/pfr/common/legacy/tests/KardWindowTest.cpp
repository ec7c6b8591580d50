// The legacy packs register window and the person list of a pack, under the scripted user:
// the list a pack opens by its form, the totals it writes back, the refresh of every pack,
// the commands that follow the selected pack, and what a missing module or file leaves alone.
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace pfrlegacy::test {
namespace {

class KardWindowTest : public WindowTest {
protected:
  TWindowEdition Edition;
  std::unique_ptr<TFormKard> Window;

  void SetUp() override {
    Edition.Values.ReportYearSet("2015");
    Edition.Values.ReportPeriodSet("6");
    Edition.Values.ReportRegNumber = "087-001-000001";
    Edition.Values.PackNumberBase = "3";
    Window = std::make_unique<TFormKard>(Edition);
    Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  }
  TKardUse &Kard() { return *Window->View->Use; }
  // A pack of the register with its type; its code.
  std::string Pack(const std::string &Number, const std::string &Form, const std::string &Svd,
                   const std::string &Year = "2012") {
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(PackRecordAdd(Kard(), kind, code,
                              {.Pach = Number,
                               .Kat = "НР",
                               .Frm = Form.empty() ? "СЗВ-6-2" : Form,
                               .Svd = Svd,
                               .God = Year,
                               .Per = "12",
                               .Dgv = PackIsNova(Form) ? "трудовой" : ""}));
    if (Form.empty()) { // a pack whose form was never set
      EXPECT_TRUE(Kard().CardValueUpdate(0, code, "ФРМ", ""));
    }
    return code;
  }
  // The corrective SZV-6-1 pack 00021 with its sums and two persons, the register loaded; its
  // code. The list shows the second card first.
  std::string CorrectivePackOfTwo() {
    const std::string code = Pack("00021", "СЗВ-6-1", "корректирующие");
    EXPECT_TRUE(Kard().CardValueUpdate(0, code, "СН", "300.00"));
    EXPECT_TRUE(Kard().CardValueUpdate(0, code, "СУ", "150.00"));
    Cards<TSpisUse>("00021", {{{"ТБН", "9"}, {"ФАМ", "ИВАНОВ"}, {"СРН", "1"}, {"ССЧ", "100.00"}},
                              {{"ТБН", "5"}, {"ФАМ", "АБРАМОВ"}, {"СРН", "2"}, {"ССЧ", "200.00"}}});
    EXPECT_TRUE(Window->ListReload());
    return code;
  }
  std::string Value(const std::string &Code, const char *Key) {
    std::string v;
    Kard().CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  template <class TUse> void Cards(const std::string &Number, const std::vector<TCardItems> &C) {
    TUse use;
    use.FileNameSet(Edition.PathJob() + Number + "Spis.LXB");
    PersonCardsWrite(use, C);
  }
  static const std::vector<TCardItems> &TwoPersons() {
    static const std::vector<TCardItems> cards = {
        {{"ТБН", "1"},
         {"ФАМ", "ИВАНОВ"},
         {"ССЧ", "100.00"},
         {"УСЧ", "40.00"},
         {"СНЧ", "10.50"},
         {"УНЧ", "5"},
         {"донС", "7.00"},
         {"доуС", "1.00"},
         {"донН", "2.00"},
         {"доуН", "0.50"},
         {"ЧК", "1000"},
         {"ЧдК", "900"},
         {"ЧхК", "100"}},
        {{"ТБН", "2"},
         {"ФАМ", "ПЕТРОВ"},
         {"ССЧ", "200.00"},
         {"УСЧ", "60.00"},
         {"СНЧ", "20.00"},
         {"УНЧ", "15.00"},
         {"донС", "3.00"},
         {"доуС", "2.00"},
         {"донН", "1.00"},
         {"доуН", "0.25"},
         {"ЧК", "2000"},
         {"ЧдК", "1800"},
         {"ЧхК", "200"}},
    };
    return cards;
  }
  // Works with the row of Code: the person list named is expected and closed at once; its
  // headers are kept.
  // Then: the steps after the list's.
  std::vector<std::string> Work(const std::string &Code, const std::string &List,
                                const std::function<void()> &Then = {}) {
    std::vector<std::string> headers;
    User().In(List).Then([&](QDialog *d) {
      auto &w = *static_cast<TPackListWindow *>(d);
      for (int c = 0; c < 23; ++c)
        if (const TLxColLiItem *col = w.View->ColumnGet(c))
          headers.push_back(col->HeaderText);
      ClickButton(d, "BitBtnCancel");
    });
    if (Then)
      Then();
    Window->PackWork(Window->View->ItemCode.EntryFind(0, Code), false, false);
    return headers;
  }
  // The log of a copy of a pack of two persons through "Копировать" of the window shown, and the
  // button's tool tip.
  std::string CopyLogged(std::string &Tip) {
    const std::string code = Pack("00011", "СЗВ-6-1", "исходные");
    Cards<TSpisUse>("00011", TwoPersons());
    const std::string log = Edition.PathLog();
    LogFileDefine(log, "", 0, 0);
    LogFileEnable();
    User().In("FormKard").Then([&](QDialog *d) {
      auto &w = *static_cast<TFormKard *>(d);
      w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
      w.View->SelectionUpdate();
      Tip = QtToCp(w.BitBtnCopy->toolTip());
      ClickButton(d, "BitBtnCopy");
      ClickButton(d, "BitBtnCancel");
    });
    User().In("Внимание").Answer(mrOK).In("Сообщение").Answer(mrOK);
    User().Then([](QDialog *) {}).Then([](QDialog *) {}); // the two packs' lists, silent
    EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
    LogFileDisable();
    EXPECT_EQ(User().Pending(), 0u);
    std::string text;
    for (const std::string &f : OsFolderList(log, false, true))
      text += FileBytes(log + f);
    EXPECT_EQ(text.find("Копирование карточек в новую пачку завершено"),
              text.rfind("Копирование карточек в новую пачку завершено"));
    return text;
  }
};

TEST_F(KardWindowTest, ListReloadMakesTheRegisterSelectsTheRememberedPackAndScansNumbers) {
  const std::string first = Pack("00007", "СЗВ-6-1", "корректирующие");
  const std::string second = Pack("Dolg2", "СЗВ-6-2", "");
  Window->Kind = 0;
  Window->Code = second;
  ASSERT_TRUE(Window->ListReload());
  std::string selected;
  Window->View->ItemCode.CodeGet(Window->View->RowSelected(), "", selected);
  EXPECT_EQ(selected, second);
  EXPECT_EQ(Edition.Values.PackNumberMax, "7");
  EXPECT_EQ(Edition.Values.DebtPackNumberMax, "2");
  EXPECT_FALSE(first.empty());

  // A register that cannot be made leaves the window unshown.
  TFormKard lost(Edition);
  lost.View->Use->FileNameSet(Edition.PathJob() + "no/such/folder/Pachki.LXB");
  User().Answer(mrCancel).Answer(mrCancel);
  EXPECT_FALSE(lost.ExecuteChoose(true, true, true));
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "no/such/folder/Pachki.LXB"));
}

TEST_F(KardWindowTest, APackOpensTheListOfItsFormAndItsTotalsReachThePackRecord) {
  const struct {
    const char *Number, *Form, *Svd, *List;
    bool Nova;
    std::vector<std::pair<const char *, const char *>> Totals;
  } cases[] = {
      {"00011",
       "СЗВ-6-1",
       "исходные",
       "FormSpis",
       false,
       {{"КОЛ", "2"},
        {"СНЧ", "300.00"},
        {"СУП", "100.00"},
        {"ННЧ", "30.50"},
        {"НУП", "20.00"},
        {"ЧК", "<none>"}}},
      {"00012",
       "СЗВ-6-2",
       "корректирующие",
       "FormSpis",
       false,
       {{"КОЛ", "2"}, {"СНЧ", "10.00"}, {"СУП", "3.00"}, {"ННЧ", "3.00"}, {"НУП", "0.75"}}},
      {"00013", "", "отменяющие", "FormSpis", false, {{"КОЛ", "2"}, {"СНЧ", "10.00"}}},
      {"00014",
       "СЗВ-6-4",
       "корректирующие",
       "FormNova",
       true,
       {{"КОЛ", "2"},
        {"ЧК", "3000.00"},
        {"ЧдК", "2700.00"},
        {"ЧхК", "300.00"},
        {"СНЧ", "10.00"},
        {"НУП", "0.75"}}},
  };
  for (const auto &c : cases) {
    const std::string code = Pack(c.Number, c.Form, c.Svd, c.Nova ? "2013" : "2012");
    if (c.Nova)
      Cards<TNovaUse>(c.Number, TwoPersons());
    else
      Cards<TSpisUse>(c.Number, TwoPersons());
    ASSERT_TRUE(Window->ListReload());
    const std::vector<std::string> headers = Work(code, c.List);
    const bool corrective = std::string(c.Svd) != "исходные";
    const size_t extra = c.Nova ? 18 : 14;
    ASSERT_GT(headers.size(), extra) << c.Number;
    EXPECT_EQ(headers[extra] == "Донач.(стр.)", corrective) << c.Number;
    for (const auto &[key, value] : c.Totals)
      EXPECT_EQ(Value(code, key), value) << c.Number << " " << key;
  }
}

TEST_F(KardWindowTest, APackWithoutItsModulesOrWithoutAPersonFileKeepsItsTotals) {
  const std::string code = Pack("00011", "СЗВ-6-1", "исходные");
  ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "5"));
  ASSERT_TRUE(Window->ListReload());
  Edition.Head.PathSysDll = Edition.PathJob() + "none/";
  std::string box;
  User().In("Внимание!").Then([&](QDialog *d) {
    box = BoxText(d);
    d->done(mrCancel);
  });
  Window->PackWork(0, false, false);
  EXPECT_NE(box.find("ServicePeriods08a.dll"), std::string::npos) << box;
  EXPECT_EQ(Value(code, "КОЛ"), "5") << "a list that never loaded writes nothing";
  EXPECT_EQ(Edition.PeriodsUses, 0) << "the list gave its use of the module back";

  // Without a person file the list opens on that name and finds no person.
  Edition.Head.PathSysDll = TreeFolder() + "SysDll/";
  Edition.Periods->Candidates.clear();
  Work(code, "FormSpis");
  EXPECT_NE(Value(code, "КОЛ"), "5");
  EXPECT_EQ(Value(code, "СНЧ"), "0.00");
}

TEST_F(KardWindowTest, MoreThanTwoHundredCardsAskForASplit) {
  for (const int n : {200, 201}) {
    const std::string number = "0030" + StrOfInt(n - 200);
    const std::string code = Pack(number, "СЗВ-6-1", "исходные");
    Cards<TSpisUse>(number, std::vector<TCardItems>(size_t(n), {{"ФАМ", "Ф"}}));
    ASSERT_TRUE(Window->ListReload());
    std::string box;
    Work(code, "FormSpis", [&] {
      if (n > 200)
        User().In("Внимание!").Then([&](QDialog *d) {
          box = BoxText(d);
          d->done(mrOK);
        });
    });
    EXPECT_EQ(box, n > 200 ? PackLimitText(201) : "");
    EXPECT_EQ(Value(code, "КОЛ"), StrOfInt(n));
  }
  EXPECT_NE(PackLimitText(201).find("Документов в пачке: 201\rПачка должна быть разделена"),
            std::string::npos);
}

// A corrective pack between two initial ones: each list counts by its own pack's columns, the
// second initial pack by none of the first's cards.
TEST_F(KardWindowTest, TheRefreshRecountsEveryPackSilently) {
  const std::string a = Pack("00011", "СЗВ-6-1", "исходные");
  const std::string b = Pack("00012", "СЗВ-6-4", "исходные", "2013");
  const std::string c = Pack("00013", "СЗВ-6-1", "корректирующие");
  const std::string d = Pack("00014", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00011", TwoPersons());
  Cards<TNovaUse>("00012", {TwoPersons()[0]});
  Cards<TSpisUse>("00013", TwoPersons());
  Cards<TSpisUse>("00014", {TwoPersons()[1]});
  std::string shown;
  User().In("FormKard").Then([&](QDialog *d) {
    static_cast<TFormKard *>(d)->MenuServUpdate->trigger();
    shown = TextOf(static_cast<TFormKard *>(d)->EditYear);
    ClickButton(d, "BitBtnCancel");
  });
  // Each pack's list is built for it and freed once its totals are read: no list of an earlier
  // pack is alive when the next one shows.
  std::vector<std::string> titles;
  std::vector<int> alive;
  const auto seen = [&](QDialog *d) {
    titles.push_back(QtToCp(d->objectName()));
    const QWidgetList windows = QApplication::topLevelWidgets();
    alive.push_back(int(std::count_if(windows.begin(), windows.end(), [](QWidget *w) {
      return qobject_cast<TPackListWindow *>(w) != nullptr;
    })));
  };
  User().Then(seen).Then(seen).Then(seen).Then(seen);
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_EQ(titles, (std::vector<std::string>{"FormSpis", "FormNova", "FormSpis", "FormSpis"}));
  EXPECT_EQ(alive, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Value(a, "КОЛ"), "2");
  EXPECT_EQ(Value(a, "СНЧ"), "300.00");
  EXPECT_EQ(Value(b, "КОЛ"), "1");
  EXPECT_EQ(Value(b, "ЧК"), "1000.00");
  EXPECT_EQ(Value(c, "КОЛ"), "2");
  EXPECT_EQ(Value(c, "СНЧ"), "10.00");
  EXPECT_EQ(Value(c, "НУП"), "0.75");
  EXPECT_EQ(Value(d, "КОЛ"), "1");
  EXPECT_EQ(Value(d, "СНЧ"), "200.00");
  EXPECT_EQ(Value(d, "НУП"), "15.00");
}

TEST_F(KardWindowTest, TheCommandsFollowTheSelectedPack) {
  const std::string big = Pack("00011", "СЗВ-6-1", "корректирующие");
  ASSERT_TRUE(Kard().CardValueUpdate(0, big, "КОЛ", "201"));
  const std::string debt = Pack("Dolg1", "СЗВ-6-2", "исходные");
  ASSERT_TRUE(Kard().CardValueUpdate(0, debt, "Долг", "1"));
  ASSERT_TRUE(Kard().CardValueUpdate(0, debt, "КОЛ", "300"));
  const std::string unknown = Pack("00013", "", "");
  // Copy, save, split by 200, restore, copy of the person file; then the group's caption.
  std::map<std::string, std::string> seen;
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    const auto state = [&w] {
      std::string s;
      for (QPushButton *b :
           {w.BitBtnCopy, w.BitBtnSave, w.BitBtnSplit200, w.BitBtnRest, w.BitBtnOpen})
        s += b->isEnabled() ? "1" : "0";
      return s + " " + QtToCp(w.GroupBoxPeriod->title());
    };
    for (const std::string &code : {big, debt, unknown}) {
      w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
      w.View->SelectionUpdate();
      seen[code] = state();
    }
    w.MenuServSpec->trigger();
    seen["spec"] = state();
    seen["unlock"] = QtToCp(w.CmdUnlock.Menu->text());
    // The keys of Выход, Исправить, Удалить and Работа с пачкой: the list's, then the search's.
    const auto keys = [&w] {
      std::string k;
      for (QAction *a : {w.CmdCancel.Menu, w.CmdEdit.Menu, w.CmdDel.Menu, w.CmdOK.Menu})
        k += a->shortcuts().isEmpty() ? "0" : "1";
      return k;
    };
    w.View->ListBox->setFocus();
    w.View->SelectionUpdate();
    seen["keys"] = keys();
    w.View->SearchOpen("И");
    w.ButtonsUpdate(w.View->ListTag);
    seen["search keys"] = keys();
    w.View->SearchClose();
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_EQ(seen[big], "11110  Корректирующие сведения за период ");
  EXPECT_EQ(seen[debt], "10010  Исходные сведения за период ");
  EXPECT_EQ(seen[unknown], "00010  Сведения за период ");
  EXPECT_EQ(seen["spec"], "00011  Сведения за период ");
  EXPECT_EQ(seen["unlock"], "Разрешить доступ к пачке");
  EXPECT_EQ(seen["keys"], "1111");
  EXPECT_EQ(seen["search keys"], "0000");
}

// "Копировать" whose person file another user holds: the copy fails, its new pack stays and
// the refresh after it gives the pack an empty person file.
TEST_F(KardWindowTest, AFailedCopyKeepsItsPackAndTheRefreshMakesItsPersonFile) {
  const std::string code = Pack("00011", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00011", TwoPersons());
  TLxFile held;
  held.FileNameSet(Edition.PathJob() + "00011Spis.LXB");
  held.Open();
  ASSERT_TRUE(held.Opened());
  std::vector<std::string> boxes;
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
    w.View->SelectionUpdate();
    ClickButton(d, "BitBtnCopy");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание").Then([&](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrOK);
  });
  User().In("Внимание").Then([&](QDialog *b) {
    boxes.push_back(BoxText(b));
    held.Close();
    b->done(mrCancel);
  });
  std::vector<std::string> lists;
  const auto seen = [&lists](QDialog *d) { lists.push_back(QtToCp(d->objectName())); };
  User().Then(seen).Then(seen);
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "\rКопирование НЕ выполнено\r");
  EXPECT_EQ(lists, (std::vector<std::string>{"FormSpis", "FormSpis"}));
  std::string made;
  ASSERT_TRUE(Kard().CodeOfValueFind(0, "ПАЧ", "00012", made));
  EXPECT_EQ(Value(made, "ФРМ"), "СЗВ-6-1");
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "00012Spis.LXB"));
  EXPECT_EQ(Value(code, "КОЛ"), "2");
}

// The 2013 register's "Копировать" logs its start before anything else and its end as the last
// step of the command, before the recount of every pack that follows it.
TEST_F(KardWindowTest, ACopyLogsItsEndBeforeEveryPackIsRecounted) {
  std::string tip;
  const std::string text = CopyLogged(tip);
  EXPECT_EQ(tip, "Копировать в новую пачку");
  EXPECT_EQ(
      TextsMissingInOrder(text, {"Копирование карточек в новую пачку...", " Пачка:00011",
                                 " Пачка (00012) создана", " Копирование выполнено",
                                 "Копирование карточек в новую пачку завершено",
                                 "Работа с пачкой \"00011\"...", "Работа с пачкой \"00012\"..."}),
      "")
      << text;
}

// The calculations' register logs the copy's end once every pack is recounted, and its
// "Копировать" has no hint.
TEST_F(KardWindowTest, TheCalculationsCopyLogsItsEndAfterEveryPackIsRecounted) {
  Window = std::make_unique<TFormKard>(Edition, nullptr, CalcKardWindow());
  Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  std::string tip;
  const std::string text = CopyLogged(tip);
  EXPECT_EQ(tip, "");
  EXPECT_EQ(
      TextsMissingInOrder(text, {"Копирование карточек в новую пачку...", " Копирование выполнено",
                                 "Работа с пачкой \"00011\"...", "Работа с пачкой \"00012\"...",
                                 "Копирование карточек в новую пачку завершено"}),
      "")
      << text;
}

// The 2013 register's copy, split and restore end with every pack recounted, also when the user
// declines the copy, the pack needs no split or no saved pack is chosen: a pack's stale count
// is put right.
TEST_F(KardWindowTest, ADeclinedCopySplitOrRestoreStillRecountsEveryPack) {
  const std::string code = Pack("00011", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00011", TwoPersons());
  for (const char *button : {"BitBtnCopy", "BitBtnSplit200", "BitBtnRest"}) {
    ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "201")) << button;
    User().In("FormKard").Then([&](QDialog *d) {
      auto &w = *static_cast<TFormKard *>(d);
      w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
      w.View->SelectionUpdate();
      ClickButton(d, button);
      ClickButton(d, "BitBtnCancel");
    });
    std::string box;
    User().Then([&](QDialog *b) { // "Выполнить"/"Отменить", "не больше 200", or the saved packs
      const bool open = b->objectName() == QStringLiteral("OpenDialog1");
      box = open ? "OpenDialog1" : BoxText(b);
      open ? b->reject() : b->done(mrCancel);
    });
    std::vector<std::string> lists;
    User().Then([&](QDialog *d) { lists.push_back(QtToCp(d->objectName())); });
    EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
    EXPECT_FALSE(box.empty()) << button;
    EXPECT_EQ(lists, (std::vector<std::string>{"FormSpis"})) << button;
    EXPECT_EQ(Value(code, "КОЛ"), "2") << button;
    EXPECT_EQ(Kard().ItemCount(0), 1) << button;
  }
}

// Where the folder of saved packs cannot be made, "Корр. / Отм." does nothing: no dialog, no
// recount.
TEST_F(KardWindowTest, WithoutTheSavedPacksFolderTheRestoreDoesNothing) {
  const std::string code = Pack("00011", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00011", TwoPersons());
  ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "7"));
  std::string save = Edition.PathLog();
  ASSERT_TRUE(FolderResolve(save, "..", false, false));
  FileBytesWrite(save + "Temp", "in the way");
  User().In("FormKard").Then([&](QDialog *d) {
    ClickButton(d, "BitBtnRest");
    ClickButton(d, "BitBtnCancel");
  });
  std::vector<std::string> seen;
  User().Then([&](QDialog *d) {
    seen.push_back(QtToCp(d->objectName()));
    d->reject();
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Value(code, "КОЛ"), "7");
  EXPECT_EQ(Kard().ItemCount(0), 1);
  User().Reset();
}

// A calculation's document folder holds no Rekv.LXB: "Сохранить" saves the person file and the
// register and says the save is incomplete, and "Корр. / Отм." restores the pack from them.
TEST_F(KardWindowTest, ACalculationsPackSavedWithoutRekvIsRestored) {
  Window = std::make_unique<TFormKard>(Edition, nullptr, CalcKardWindow());
  Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  const std::string code = Pack("00011", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00011", TwoPersons());
  std::vector<std::string> boxes;
  const auto box = [&boxes](int Answer) {
    return [&boxes, Answer](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(Answer);
    };
  };
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
    w.View->SelectionUpdate();
    ClickButton(d, "BitBtnSave");
    ClickButton(d, "BitBtnRest");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Сообщение").Then(box(mrOK));
  User().In("OpenDialog1").Then([](QDialog *d) {
    auto *open = qobject_cast<QFileDialog *>(d);
    open->selectFile(open->directory().filePath(QStringLiteral("00011Spis.LXB")));
    d->accept();
  });
  User().In("Внимание").Then(box(mrYes));               // corrective
  User().In("Внимание").Then(box(mrCancel));            // the cards' sums left
  User().In("Сообщение").Then(box(mrOK));               // restored
  User().In("Внимание").Then(box(mrCancel));            // the saved pack kept
  User().Then([](QDialog *) {}).Then([](QDialog *) {}); // the two packs' lists, silent
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0], "\rСохранение пачки НЕ выполнено!\r");
  const std::string saved = PackSaveFolder(Edition);
  EXPECT_TRUE(OsFileExists(saved + "00011Spis.LXB"));
  EXPECT_TRUE(OsFileExists(saved + "00011Pachki.LXB"));
  EXPECT_FALSE(OsFileExists(saved + "00011Rekv.LXB"));
  EXPECT_EQ(boxes[3], "\rВосстановление пачки \"00012\" выполнено.\r");
  std::string made;
  ASSERT_TRUE(Kard().CodeOfValueFind(0, "ПАЧ", "00012", made));
  EXPECT_EQ(Value(made, "СВД"), "корректирующие");
  EXPECT_EQ(Value(made, "ГОД"), "2012");
  EXPECT_EQ(Value(made, "ПЕР"), "12");
  EXPECT_EQ(Value(made, "КОЛ"), "2");
}

TEST_F(KardWindowTest, ThePersonListsInventoryButtonAndItsSilentAndDebtRuns) {
  const std::string full = Pack("00011", "СЗВ-6-1", "исходные");
  const std::string part = Pack("00012", "СЗВ-6-2", "исходные");
  const std::string nova = Pack("00013", "СЗВ-6-4", "исходные", "2013");
  ASSERT_TRUE(Window->ListReload());
  const auto inventory = [&](const std::string &Code, const char *List, const char *Button) {
    bool on = false;
    User().In(List).Then([&](QDialog *d) {
      on = static_cast<QPushButton *>(ChildNamed(d, Button))->isEnabled();
      ClickButton(d, "BitBtnCancel");
    });
    Window->PackWork(Window->View->ItemCode.EntryFind(0, Code), false, false);
    return on;
  };
  EXPECT_TRUE(inventory(full, "FormSpis", "BitBtnADV63"));
  EXPECT_FALSE(inventory(part, "FormSpis", "BitBtnADV63"));
  EXPECT_TRUE(inventory(nova, "FormNova", "BitBtnADV65"));

  // A debt run asks first and closes by itself once the user agrees; a silent run at once.
  std::string question;
  User().In("FormSpis").Wait().In("Внимание!").Then([&](QDialog *d) {
    question = BoxText(d);
    d->done(mrOK);
  });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, full), false, true);
  EXPECT_NE(question.find("по пачке 00011: \"исходные\"-\"НР\"."), std::string::npos) << question;
  // The silent run shows the list and its close timer closes it at its next tick, not at once:
  // with the timer held, the list stays on the screen after its close was requested.
  bool requested = false, openWhenRequested = false;
  User().In("FormNova").Then([&](QDialog *d) {
    auto *list = static_cast<TPackListWindow *>(d);
    QTimer *timer = d->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    timer->stop();
    QTimer::singleShot(50, d, [&, list, timer] {
      requested = list->CloseRequested;
      openWhenRequested = list->isVisible() && !list->testAttribute(Qt::WA_DontShowOnScreen) &&
                          list->updatesEnabled();
      timer->start();
    });
  });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, nova), true, false);
  EXPECT_TRUE(requested);
  EXPECT_TRUE(openWhenRequested) << "the list closed before its timer's tick, or was not drawn";
  EXPECT_EQ(Value(nova, "КОЛ"), "<none>") << "an empty list counts no persons";
  EXPECT_EQ(Value(nova, "ЧК"), "0.00");
}

// "След. период" of an SZV-6-1 pack's person list: by its button, and by the register's run
// that asks first, collects the debts and closes; a pass that cannot finish says which pack
// and leaves the list open, with no debts collected.
TEST_F(KardWindowTest, ThePersonListsNextPeriod) {
  Edition.Rules.PersonListNextPeriod = true;
  Edition.Sums = {{"СНд", "1000.00"}, {"СУд", "400.00"}, {"ННд", "0.00"}, {"НУд", "0.00"}};
  const std::string full = Pack("00011", "СЗВ-6-1", "исходные");
  const std::string part = Pack("00012", "СЗВ-6-2", "исходные");
  Cards<TSpisUse>("00011", {{{"ТБН", "1"},
                             {"ФАМ", "ИВАНОВ"},
                             {"СРН", "1"},
                             {"ДСЧ", "100.00"},
                             {"ССЧ", "500.00"},
                             {"УСЧ", "450.00"},
                             {"С1", "20120101"}},
                            {{"ТБН", "2"}, {"ФАМ", "ПЕТРОВ"}, {"СРН", "1"}, {"ДСЧ", "5.00"}}});
  ASSERT_TRUE(Window->ListReload());
  const auto row = [&](const std::string &Code) {
    return Window->View->ItemCode.EntryFind(0, Code);
  };
  const auto card = [&](const char *Code, const char *Key) {
    TSpisUse use;
    use.FileNameSet(Edition.PathJob() + "00011Spis.LXB");
    TLxBase c;
    EXPECT_TRUE(use.CardGet(0, Code, c));
    return c.FieldGet(Key, "<none>");
  };
  // Only an SZV-6-1 pack's list offers it.
  for (const auto &[code, on] : {std::pair{full, true}, std::pair{part, false}}) {
    bool enabled = !on;
    User().In("FormSpis").Then([&](QDialog *d) {
      enabled = static_cast<QPushButton *>(ChildNamed(d, "BitBtnNext"))->isEnabled();
      ClickButton(d, "BitBtnCancel");
    });
    Window->PackWork(row(code), false, false);
    EXPECT_EQ(enabled, on) << code;
  }

  // The run declined: the pack unchanged, the list left open for the user.
  const TDebtLists &debts = Window->Debts;
  bool open = false;
  QPointer<QDialog> list;
  User().In("FormSpis").Then([&](QDialog *d) { list = d; });
  User().In("Внимание!").Then([&](QDialog *b) {
    ClickButton(b, "Cancel2Button");
    QTimer::singleShot(0, list, [&] {
      open = list->isVisible();
      ClickButton(list, "BitBtnCancel");
    });
  });
  EXPECT_FALSE(Window->PackWork(row(full), false, false, true));
  EXPECT_TRUE(open);
  EXPECT_EQ(card("1", "ДСЧ"), "100.00");
  EXPECT_TRUE(debts.Numbers().empty());

  // A file held elsewhere: after the storage's own boxes, the box names the pack; nothing is
  // written.
  std::string box;
  User().In("FormSpis").Then([&](QDialog *d) {
    NextPeriodOverHeldFile(d, Edition.PathJob() + "00011Spis.LXB", box);
    ClickButton(d, "BitBtnCancel");
  });
  Window->PackWork(row(full), false, false);
  EXPECT_NE(box.find("Пачка 00011: подготовка к следующему периоду"), std::string::npos) << box;
  EXPECT_EQ(card("1", "ДСЧ"), "100.00");

  // The run agreed: every card prepared, the debts of one number summed, the list closed.
  User().In("FormSpis").Wait().In("Внимание!").Press("OK2Button");
  EXPECT_TRUE(Window->PackWork(row(full), false, false, true));
  EXPECT_EQ(card("1", "ДСЧ"), "150.00");
  EXPECT_EQ(card("1", "УСЧ"), "60.00");
  EXPECT_EQ(card("1", "дСЧ"), "60.00");
  EXPECT_EQ(card("1", "ССЧ"), "0.00");
  EXPECT_EQ(card("1", "С1"), "<none>");
  EXPECT_EQ(card("2", "УСЧ"), "2.00");
  EXPECT_EQ(debts.Numbers(), std::vector<std::string>{"1"});
  EXPECT_EQ(debts.Insurance(), std::vector<std::string>{"155.00"});
}

// The register's "След. период": every pack through its person list, the SZV-6-2 pack too,
// the debts of a person in two packs summed; a pass stopped in a pack names it in the list's
// box and in the closing one, which then does not say the user may go on; a corrective pack
// refuses the run before any list opens.
TEST_F(KardWindowTest, TheRegistersNextPeriodRunsEveryPackAndTellsWhichStopped) {
  EXPECT_EQ(Window->BitBtnNext, nullptr) << "an edition without it";
  Edition.Rules.PersonListNextPeriod = true;
  Edition.Sums = {{"СНд", "1000.00"}, {"СУд", "400.00"}, {"ННд", "0.00"}, {"НУд", "0.00"}};
  Window = std::make_unique<TFormKard>(Edition);
  Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  ASSERT_NE(Window->BitBtnNext, nullptr);
  const std::string snils = "112-233-445 95";
  Pack("00011", "СЗВ-6-1", "исходные");
  Pack("00012", "СЗВ-6-2", "исходные");
  Cards<TSpisUse>("00011", {{{"ТБН", "1"},
                             {"ФАМ", "ИВАНОВ"},
                             {"СРН", snils},
                             {"ДСЧ", "100.00"},
                             {"ССЧ", "500.00"},
                             {"УСЧ", "450.00"},
                             {"С1", "20120101"}}});
  Cards<TSpisUse>("00012", {{{"ТБН", "1"}, {"ФАМ", "ИВАНОВ"}, {"СРН", snils}, {"ДСЧ", "5.00"}},
                            {{"ТБН", "2"}, {"ФАМ", "ПЕТРОВ"}, {"СРН", "2"}, {"ДСЧ", "1.00"}}});
  ASSERT_TRUE(Window->ListReload());
  const auto card = [&](const char *Pack, const char *Code, const char *Key) {
    TSpisUse use;
    use.FileNameSet(Edition.PathJob() + Pack + "Spis.LXB");
    TLxBase c;
    EXPECT_TRUE(use.CardGet(0, Code, c));
    return c.FieldGet(Key, "<none>");
  };
  std::string last;
  const auto closing = [&](const char *Caption) {
    User().In(Caption).Then([&](QDialog *b) {
      last = BoxText(b);
      b->done(mrOK);
    });
  };

  for (int pack = 0; pack < 2; ++pack)
    User().In("FormSpis").Wait().In("Внимание!").Press("OK2Button");
  closing("Сообщение");
  EXPECT_TRUE(Window->NextPeriodClick());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(last.find("то можно приступать \rк добавлению пачек нового отчета,"), std::string::npos)
      << last;
  EXPECT_EQ(card("00011", "1", "ДСЧ"), "150.00");
  EXPECT_EQ(card("00011", "1", "С1"), "<none>");
  EXPECT_EQ(card("00012", "1", "УСЧ"), "2.00") << "the SZV-6-2 pack is prepared as well";
  EXPECT_EQ(Window->Debts.Numbers(), (std::vector<std::string>{snils, "2"}));
  EXPECT_EQ(Window->Debts.Insurance(), (std::vector<std::string>{"155.00", "1.00"}));

  // Again, with ПЕТРОВ open in another user's editor: the pass stops at him.
  {
    TSpisUse use;
    use.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
    ASSERT_TRUE(use.CardValueUpdate(0, "2", "И", "1"));
  }
  std::string stop;
  QPointer<QDialog> list;
  User().In("FormSpis").Wait().In("Внимание!").Press("OK2Button");
  User().In("FormSpis").Then([&](QDialog *d) { list = d; });
  User().In("Внимание!").Press("OK2Button").In("Внимание!").Then([&](QDialog *b) {
    stop = BoxText(b);
    b->done(mrCancel);
    QTimer::singleShot(0, list, [&] { ClickButton(list, "BitBtnCancel"); });
  });
  closing("Внимание!");
  EXPECT_FALSE(Window->NextPeriodClick());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(stop.find("Пачка 00012: подготовка к следующему периоду"), std::string::npos) << stop;
  EXPECT_NE(stop.find("ПЕТРОВ"), std::string::npos) << stop;
  EXPECT_NE(last.find("\r00012\r"), std::string::npos) << last;
  EXPECT_EQ(last.find("можно приступать"), std::string::npos) << last;
  EXPECT_EQ(card("00012", "1", "ДСЧ"), "3.00") << "the card before him is prepared";
  EXPECT_EQ(card("00012", "2", "ДСЧ"), "1.00");
  // Gathered afresh, and not from the stopped pack.
  EXPECT_EQ(Window->Debts.Numbers(), std::vector<std::string>{snils});
  EXPECT_EQ(Window->Debts.Insurance(), std::vector<std::string>{"90.00"});

  Pack("00013", "СЗВ-6-1", "корректирующие");
  ASSERT_TRUE(Window->ListReload());
  closing("Внимание!");
  EXPECT_FALSE(Window->NextPeriodClick());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(last, "\rПеред переходом к следующему периоду нужно\rудалить \"корректирующие\" и "
                  "\"отменяющие\" пачки!\r");
  EXPECT_EQ(card("00011", "1", "ДСЧ"), "90.00");
}

// The personal records of 2013: the register's next period prepares the SZV-6-4 packs.
TEST_F(KardWindowTest, TheRecordsOf2013PrepareTheirSzv64PacksForTheNextPeriod) {
  Edition.Rules.PersonListNextPeriod = Edition.Rules.NextPeriodNova = true;
  Edition.Sums = {{"СНд", "1000.00"}, {"СУд", "400.00"}, {"ННд", "0.00"}, {"НУд", "0.00"}};
  Window = std::make_unique<TFormKard>(Edition);
  Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  Pack("00011", "СЗВ-6-4", "исходные", "2013");
  Cards<TNovaUse>("00011", {{{"ТБН", "1"},
                             {"ФАМ", "ИВАНОВ"},
                             {"СРН", "112-233-445 95"},
                             {"ДСЧ", "100.00"},
                             {"ССЧ", "500.00"},
                             {"УСЧ", "450.00"},
                             {"С1", "20130101"}}});
  ASSERT_TRUE(Window->ListReload());
  std::string last;
  User().In("FormNova").Wait().In("Внимание!").Press("OK2Button");
  User().In("Сообщение").Then([&](QDialog *b) {
    last = BoxText(b);
    b->done(mrOK);
  });
  EXPECT_TRUE(Window->NextPeriodClick());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(last.find("можно приступать"), std::string::npos) << last;
  TNovaUse use;
  use.FileNameSet(Edition.PathJob() + "00011Spis.LXB");
  TLxBase c;
  ASSERT_TRUE(use.CardGet(0, "1", c));
  EXPECT_EQ(c.FieldGet("ДСЧ", ""), "150.00");
  EXPECT_EQ(c.FieldGet("ССЧ", ""), "0.00");
  EXPECT_EQ(c.FieldGet("С1", "<none>"), "<none>");
}

// A next period whose first question the user cancels: that pack's list stays for the user,
// who types a start number and leaves; the next pack's list comes as new and is prepared.
TEST_F(KardWindowTest, ANextPeriodListTheUserWorkedInIsNotHandedOn) {
  Edition.Rules.PersonListNextPeriod = true;
  Window = std::make_unique<TFormKard>(Edition);
  Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  Pack("00011", "СЗВ-6-1", "исходные");
  Pack("00012", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00011", {TwoPersons()[0]});
  Cards<TSpisUse>("00012", {TwoPersons()[1]});
  ASSERT_TRUE(Window->ListReload());
  std::string second;
  QPointer<QDialog> first;
  User().In("FormSpis").Then([&](QDialog *d) { first = d; });
  User().In("Внимание!").Then([&](QDialog *b) {
    b->done(mrCancel);
    QTimer::singleShot(0, first, [&] {
      TypeInto(first, "EditRenum", "7");
      ClickButton(first, "BitBtnCancel");
    });
  });
  User().In("FormSpis").Then([&](QDialog *d) {
    second = TextOf(static_cast<TPackListWindow *>(d)->EditRenum);
  });
  User().In("Внимание!").Press("OK2Button").In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Window->NextPeriodClick());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(second, "1");
  EXPECT_EQ(Window->Debts.Numbers().size(), 1u) << "the second pack is prepared";
}

TEST_F(KardWindowTest, RefreshingAnEmptyRegisterOpensNothing) {
  User().In("FormKard").Then([](QDialog *d) {
    static_cast<TFormKard *>(d)->MenuServUpdate->trigger();
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_EQ(Kard().ItemCount(0), 0);
}

// The person list's commands over every card, from its buttons and its Сервис menu: the
// recalculation by the pack's sums, the renumbering in the order shown, the debts file that
// fails its check before any card changes, and the pack's file after the card check.
TEST_F(KardWindowTest, ThePersonListsCommandsWorkOnEveryCard) {
  const std::string code = CorrectivePackOfTwo();
  const std::string bad = Edition.PathJob() + "bad._dg";
  ASSERT_TRUE(DebtsFileWrite(bad, {"1=100.00;1", "2=сто;0"}));
  bool xmlShown = false;
  std::string offered;
  const std::string log = Edition.PathLog();
  LogFileDefine(log, "", 0, 0);
  LogFileEnable();
  {
    // Inside the list: each box of the command answered in turn.
    User().In("FormSpis").Then([&](QDialog *d) {
      auto &w = *static_cast<TPackListWindow *>(d);
      ClickButton(d, "BitBtnRecalc");
      TypeInto(d, "EditRenum", "10 и далее");
      ClickButton(d, "BitBtnRenum");
      w.findChild<QAction *>(QStringLiteral("MenuServDolgRead"))->trigger();
      ClickButton(d, "BitBtnXml");
      ClickButton(d, "BitBtnCancel");
    });
    User().In("Внимание").Press("OK2Button").In("Сообщение").Press("OKButton");
    User().In("Внимание").Then([](QDialog *d) {
      EXPECT_EQ(BoxText(d), "\rВыполнить перенумерацию карточек с номера \"10\"?\r");
      ClickButton(d, "OK2Button");
    });
    User().In("Сообщение").Press("OKButton");
    User().In("Внимание").Press("OK2Button").In("OpenDialog1").Then([&](QDialog *d) {
      auto *dialog = qobject_cast<QFileDialog *>(d);
      offered = QtToCp(d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
      dialog->selectFile(CpToQt(bad));
      static_cast<QDialog *>(dialog)->accept();
    });
    User().In("Ошибка").Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("Ошибка чтения файла долгов!"), std::string::npos);
      ClickButton(d, "CancelButton");
    });
    User().In("SpisXml").Then([&](QDialog *d) {
      xmlShown = true;
      ClickButton(d, "BitBtnCancel");
    });
  }
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  LogFileDisable();
  EXPECT_TRUE(xmlShown);
  EXPECT_EQ(offered, "00021");
  std::string text;
  for (const std::string &f : OsFolderList(log, false, true))
    text += FileBytes(log + f);
  EXPECT_NE(text.find(" Ошибка чтения файла \"" + bad + "\"\r\n"), std::string::npos) << text;
  TSpisUse use;
  use.FileNameSet(Edition.PathJob() + "00021Spis.LXB");
  TLxBase card;
  ASSERT_TRUE(use.CardGet(0, "1", card));
  EXPECT_EQ(card.FieldGet("уСЧ", ""), "50.00");
  EXPECT_EQ(card.FieldGet("ДСЧ", "<none>"), "<none>"); // the bad file changed nothing
  EXPECT_EQ(card.FieldGet("ТБН", ""), "11");
  ASSERT_TRUE(use.CardGet(0, "2", card));
  EXPECT_EQ(card.FieldGet("уСЧ", ""), "100.00");
  EXPECT_EQ(card.FieldGet("ТБН", ""), "10");
}

// The person list's tool bar and the list's pop-up menu: Выход, Да and the four card commands
// in one row, no separator between them.
TEST_F(KardWindowTest, ThePersonListsToolBarAndPopUpRunTheirSixCommandsInOneRow) {
  const std::string code = CorrectivePackOfTwo();
  std::vector<std::string> tool, popup;
  User().In("FormSpis").Then([&](QDialog *d) {
    auto &w = *static_cast<TPackListWindow *>(d);
    for (QAction *a : w.ToolBar->actions())
      tool.push_back(a->isSeparator() ? "|" : QtToCp(a->iconText()));
    for (QAction *a : w.PopupMenu->actions())
      popup.push_back(a->isSeparator() ? "|" : QtToCp(a->text()));
    ClickButton(d, "BitBtnCancel");
  });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  const std::vector<std::string> six = {"Выход",     "Да",      "Добавить",
                                        "Исправить", "Удалить", "Разблокировать"};
  EXPECT_EQ(tool, six);
  ASSERT_EQ(popup.size(), six.size()) << ::testing::PrintToString(popup);
  EXPECT_EQ(std::count(popup.begin(), popup.end(), "|"), 0);
}

// The person list's right panel from the top in the form's order: the edit buttons, "Импорт",
// "Очистить", "Перерасчет", the start number with its label, "Нумерация", "Печать долгов".
TEST_F(KardWindowTest, ThePersonListsRightPanelStandsInTheFormsOrder) {
  const std::string code = CorrectivePackOfTwo();
  std::vector<int> tops;
  std::string start;
  User().In("FormSpis").Then([&](QDialog *d) {
    for (const char *name : {"BitBtnAdd", "BitBtnEdit", "BitBtnDel", "BitBtnUnlock", "BitBtnImport",
                             "BitBtnZap", "BitBtnRecalc", "LabelRenum", "BitBtnRenum", "BitBtnPrn"})
      tops.push_back(ChildNamed(d, name)->y());
    EXPECT_EQ(ChildNamed(d, "EditRenum")->y(), ChildNamed(d, "LabelRenum")->y());
    start = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditRenum"))->text());
    ClickButton(d, "BitBtnCancel");
  });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  ASSERT_EQ(tops.size(), 10u);
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()) &&
              std::adjacent_find(tops.begin(), tops.end()) == tops.end())
      << ::testing::PrintToString(tops);
  EXPECT_EQ(start, "1");
}

// The person list's hints beside its inventory button and its start number, and a debts file
// offered under the pack's number and saved under a name typed without its extension: it gets
// "._dg", so the load's filter finds it.
TEST_F(KardWindowTest, ThePersonListsHintsAndADebtsFileTypedWithoutItsExtension) {
  const std::string code = CorrectivePackOfTwo();
  std::string renum, adv;
  User().In("FormSpis").Then([&](QDialog *d) {
    renum = QtToCp(ChildNamed(d, "EditRenum")->toolTip());
    adv = QtToCp(ChildNamed(d, "BitBtnADV63")->toolTip());
    d->findChild<QAction *>(QStringLiteral("MenuServDolgSave"))->trigger();
    ClickButton(d, "BitBtnCancel");
  });
  std::string offered;
  User().In("Внимание").Press("OK2Button").In("SaveDialog1").Then([&](QDialog *d) {
    auto *dialog = qobject_cast<QFileDialog *>(d);
    offered = QtToCp(d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
    dialog->selectFile(CpToQt(Edition.PathJob() + "typed"));
    static_cast<QDialog *>(dialog)->accept();
  });
  User().In("Сообщение").Press("OKButton");
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  EXPECT_EQ(renum, "Начальный номер карточек при перенумерации");
  EXPECT_EQ(adv, "Работать с выбранной пачкой");
  EXPECT_EQ(offered, "00021"); // the number alone, the extension the dialog's
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "typed._dg"));
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "typed"));
}

// The person list's Сервис items by the pack's type: the debts at the period's start are
// loaded into initial and corrective packs only (a pack without a type opens as initial); the
// changes at its end saved and the current sums copied for corrective and cancelling ones.
TEST_F(KardWindowTest, ThePersonListsServiceItemsFollowThePacksType) {
  struct {
    const char *Number, *Kind;
    bool Read, Corrective;
    std::string Code;
  } cases[] = {{"00021", "", true, false, ""}, // opened as an initial pack
               {"00022", "исходные", true, false, ""},
               {"00023", "корректирующие", true, true, ""},
               {"00024", "отменяющие", false, true, ""}};
  for (auto &c : cases)
    c.Code = Pack(c.Number, "СЗВ-6-1", c.Kind);
  ASSERT_TRUE(Window->ListReload());
  for (const auto &c : cases) {
    std::map<std::string, bool> on;
    User().In("FormSpis").Then([&on](QDialog *d) {
      for (const char *a : {"MenuServDolgSave", "MenuServDolgRead", "MenuServDolgizmRead",
                            "MenuServDolgizmSave", "MenuServToRan", "MenuServPrnRSV"})
        on[a] = d->findChild<QAction *>(QString::fromLatin1(a))->isEnabled();
      ClickButton(d, "BitBtnCancel");
    });
    const int row = Window->View->ItemCode.EntryFind(0, c.Code);
    ASSERT_GE(row, 0) << c.Number;
    Window->PackWork(row, false, false);
    EXPECT_TRUE(on["MenuServDolgSave"]) << c.Number;
    EXPECT_TRUE(on["MenuServPrnRSV"]) << c.Number;
    EXPECT_EQ(on["MenuServDolgRead"], c.Read) << c.Number;
    EXPECT_EQ(on["MenuServDolgizmRead"], c.Read) << c.Number;
    EXPECT_EQ(on["MenuServDolgizmSave"], c.Corrective) << c.Number;
    EXPECT_EQ(on["MenuServToRan"], c.Corrective) << c.Number;
  }
}

// The person list's card check names a pair of equal numbers in the order the cards were
// read, not as the list sorts them, and refuses the print.
TEST_F(KardWindowTest, ThePersonListsCheckTakesTheCardsInTheirReadOrder) {
  const std::string code = Pack("00031", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00031", {{{"ТБН", "9"}, {"ФАМ", "ИВАНОВ"}, {"СРН", "112-233-445 95"}},
                            {{"ТБН", "5"}, {"ФАМ", "АБРАМОВ"}, {"СРН", "112-233-445 95"}}});
  ASSERT_TRUE(Window->ListReload());
  std::string first, box;
  User().In("FormSpis").Then([&first](QDialog *d) {
    auto &w = *static_cast<TPackListWindow *>(d);
    w.View->CellGet(2, w.View->RowOfLine(0), "", first);
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Then([&box](QDialog *d) {
    box = BoxText(d);
    ClickButton(d, "OK2Button");
  });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  EXPECT_EQ(first, "АБРАМОВ") << "the list sorts by number";
  EXPECT_NE(box.find("\r(9) ИВАНОВ  \r(5) АБРАМОВ  \r"), std::string::npos) << box;
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "0031SZV6.rtf"));
}

// What a label shows each time the main loop comes round, until Stop.
struct TLabelLook {
  std::vector<std::string> Seen;
  QPointer<QLabel> Label;
  bool Stop = false;
};

void LabelLookPost(const std::shared_ptr<TLabelLook> &Look) {
  QMetaObject::invokeMethod(
      qApp,
      [Look] {
        if (Look->Label)
          Look->Seen.push_back(QtToCp(Look->Label->text()));
        if (!Look->Stop)
          LabelLookPost(Look);
      },
      Qt::QueuedConnection);
}

// A walk over the cards lets the main loop in after each card: a call that posts itself again
// each time it runs sees "Ожидайте..." and then every count of the walk in the label ("Очистить"
// counts the cards kept, its total falling by one for each card deleted); the numbering counts
// the list's lines alone.
TEST_F(KardWindowTest, AWalkOfACommandShowsEachCardsCount) {
  const std::string corrective = CorrectivePackOfTwo();
  const std::string initial = Pack("00022", "СЗВ-6-1", "исходные");
  Cards<TSpisUse>("00022", {{{"ТБН", "9"}, {"ФАМ", "ИВАНОВ"}, {"ССЧ", "100.00"}},
                            {{"ТБН", "7"}, {"ФАМ", "ПУСТОВ"}},
                            {{"ТБН", "5"}, {"ФАМ", "АБРАМОВ"}, {"С1", "20120101"}}});
  ASSERT_TRUE(Window->ListReload());
  struct TCase {
    const char *Button, *Answer;
    std::string Code;
    std::vector<std::string> Counts;
  } cases[] = {
      {"BitBtnRecalc", "Сообщение", corrective, {"Ожидайте...", "1 / 2", "2 / 2"}},
      {"BitBtnZap", "", initial, {"Ожидайте...", "1 / 3", "1 / 2", "2 / 2"}},
      // The numbering walks the list's lines: no waiting text before them.
      {"BitBtnRenum", "Сообщение", corrective, {"1 / 2", "2 / 2"}},
  };
  for (const TCase &c : cases) {
    // The looks share their state, and a look still queued when the list is gone sees no label:
    // the list now lives until its timer's tick, past this case's scope.
    const auto look = std::make_shared<TLabelLook>();
    User().In("FormSpis").Then([&](QDialog *d) {
      look->Label = d->findChild<QLabel *>(QStringLiteral("LabelProgress"));
      ClickButton(d, c.Button);
      look->Stop = true;
      ClickButton(d, "BitBtnCancel");
    });
    User().In("Внимание").Then([&](QDialog *d) {
      LabelLookPost(look);
      ClickButton(d, "OK2Button");
    });
    if (*c.Answer)
      User().In(c.Answer).Press("OKButton");
    Window->PackWork(Window->View->ItemCode.EntryFind(0, c.Code), false, false);
    QCoreApplication::processEvents();
    std::vector<std::string> counts;
    for (const std::string &text : look->Seen)
      if (!text.empty() && (counts.empty() || counts.back() != text))
        counts.push_back(text);
    EXPECT_EQ(counts, c.Counts) << c.Button;
  }
  TSpisUse use;
  use.FileNameSet(Edition.PathJob() + "00022Spis.LXB");
  EXPECT_EQ(use.CardCountGet(), 2) << "the empty card is deleted";
}

// "Документ" in the person list of an SZV-6-2 and of an SZV-6-4 corrective pack: the cards are
// checked, the register or the forms are printed in the order the list shows them, with the
// pack's category, corrected year and (SZV-6-4) corrected registration number, into the pack's
// own file handed to the viewer.
TEST_F(KardWindowTest, ThePersonListsDocumentPrintsThePackAsTheListShowsIt) {
  struct TCase {
    const char *Number, *Form, *Year, *List, *File;
    std::vector<std::string> Texts;
  };
  const TCase cases[] = {
      {"00031",
       "СЗВ-6-2",
       "2012",
       "FormSpis",
       "0031SZV6.rtf",
       {"Форма СЗВ-6-2", "РЕЕСТР", "087-001-000001", "НР", "- корректирующие", "2012",
        "АБРАМОВ ПЕТР", "222-222-222 22", "200.00", "01.10.2012", "31.12.2012", "ИВАНОВ ИВАН",
        "111-111-111 11", "100.00", "Всего по реестру:", "300.00"}},
      {"00032",
       "СЗВ-6-4",
       "2013",
       "FormNova",
       "0032_S64.rtf",
       {"Список застрахованных лиц",
        "АБРАМОВ ПЕТР",
        "ИВАНОВ ИВАН",
        "Форма СЗВ-6-4",
        "087-001-000001",
        "НР",
        "- корректирующая",
        "2013",
        "087-001-000009",
        "АБРАМОВ",
        "222-222-222 22",
        "2000.00",
        "200.00",
        "01.10.2013",
        "31.12.2013",
        "Форма СЗВ-6-4",
        "ИВАНОВ",
        "111-111-111 11",
        "1000.00",
        "100.00"}},
  };
  std::string novaCode;
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Number);
    const std::string code = Pack(c.Number, c.Form, "корректирующие", c.Year);
    if (PackIsNova(c.Form))
      novaCode = code;
    ASSERT_TRUE(Kard().CardValueUpdate(0, code, "РНРкп", "087-001-000009"));
    // Written in the other order than the list shows them.
    const std::vector<TCardItems> cards = {{{"ТБН", "2"},
                                            {"ФАМ", "ИВАНОВ"},
                                            {"ИМЯ", "ИВАН"},
                                            {"СРН", "111-111-111 11"},
                                            {"ССЧ", "100.00"},
                                            {"Ч1", "1000.00"},
                                            {"ЧК", "1000.00"},
                                            {"РГН", "ТУЛА"},
                                            {"ДГВ", "трудовой"},
                                            {"С1", std::string(c.Year) + "1001"}},
                                           {{"ТБН", "1"},
                                            {"ФАМ", "АБРАМОВ"},
                                            {"ИМЯ", "ПЕТР"},
                                            {"СРН", "222-222-222 22"},
                                            {"ССЧ", "200.00"},
                                            {"Ч1", "2000.00"},
                                            {"ЧК", "2000.00"},
                                            {"РГН", "ТУЛА"},
                                            {"ДГВ", "трудовой"},
                                            {"С1", std::string(c.Year) + "1001"}}};
    if (PackIsNova(c.Form))
      Cards<TNovaUse>(c.Number, cards);
    else
      Cards<TSpisUse>(c.Number, cards);
    ASSERT_TRUE(Window->ListReload());
    Edition.Viewer.Forget();
    User().In(c.List).Then([](QDialog *d) {
      ClickButton(d, "BButtonRTF");
      ClickButton(d, "BitBtnCancel");
    });
    Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
    ASSERT_EQ(User().Pending(), 0u);
    const std::string file = Edition.PathJob() + c.File;
    EXPECT_EQ(Edition.Viewer.Shown(), OsNativePath(file) + "\n");
    const std::string text = TOffice::Text(file);
    EXPECT_EQ(TextsMissingInOrder(text, c.Texts), "") << CpToQt(text).toStdString();
  }

  // A card whose contract differs from the pack's: the check asks, and "Остановить" prints
  // nothing.
  TNovaUse use;
  use.FileNameSet(Edition.PathJob() + "00032Spis.LXB");
  ASSERT_TRUE(use.CardValueUpdate(0, "2", "ДГВ", "подряд"));
  ASSERT_TRUE(OsFileDelete(Edition.PathJob() + "0032_S64.rtf"));
  std::string question;
  User().In("FormNova").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Then([&](QDialog *d) {
    question = BoxText(d);
    d->done(mrCancel);
  });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, novaCode), false, false);
  EXPECT_NE(question.find("\"Типа договора\""), std::string::npos)
      << CpToQt(question).toStdString();
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "0032_S64.rtf"));
}

// The SZV-6-4 list says "Ожидайте..." while the viewer of its statement and of its debt list
// starts (the statement's progress cleared before), and clears it afterwards; its summary for
// the RSV-1 calculation says nothing.
TEST_F(KardWindowTest, TheSzv64ListWaitsForTheViewerOfItsStatementAndDebts) {
  const std::string code = Pack("00032", "СЗВ-6-4", "корректирующие", "2013");
  Cards<TNovaUse>("00032", TwoPersons());
  ASSERT_TRUE(Window->ListReload());
  Edition.Viewer.Path = Edition.PathJob() + "missing/view";
  QLabel *progress = nullptr;
  std::vector<std::string> shown;
  User().In("FormNova").Then([&](QDialog *d) {
    progress = d->findChild<QLabel *>(QStringLiteral("LabelProgress"));
    ASSERT_NE(progress, nullptr);
    for (const char *button : {"BitBtnPrnVed", "BitBtnPrn"}) {
      ClickButton(d, button);
      shown.push_back(QtToCp(progress->text()));
    }
    QAction *rsv = d->findChild<QAction *>(QStringLiteral("MenuServPrnRSV"));
    ASSERT_NE(rsv, nullptr);
    rsv->trigger();
    shown.push_back(QtToCp(progress->text()));
    ClickButton(d, "BitBtnCancel");
  });
  for (int i = 0; i < 3; ++i)
    User().In("Внимание!").Then([&](QDialog *d) {
      shown.push_back(QtToCp(progress->text()));
      d->done(mrOK);
    });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  EXPECT_EQ(shown, (std::vector<std::string>{"Ожидайте...", "", "Ожидайте...", "", "", ""}));
  for (const char *file : {"0032Ved.rtf", "0032Dolg.rtf", "0032RSV1.rtf"})
    EXPECT_TRUE(OsFileExists(Edition.PathJob() + file)) << file;
}

// The SZV-6-4 list's "Документ" says "Ожидайте..." only once its forms are written and their
// viewer starts: a file that cannot be made shows its box without it.
TEST_F(KardWindowTest, TheSzv64ListWaitsOnlyForTheViewerOfAWrittenDocument) {
  const std::string code = Pack("00033", "СЗВ-6-4", "корректирующие", "2013");
  Cards<TNovaUse>("00033", {{{"ТБН", "1"}, {"ФАМ", "ИВАНОВ"}, {"СРН", "1"}, {"ДГВ", "трудовой"}},
                            {{"ТБН", "2"}, {"ФАМ", "ПЕТРОВ"}, {"СРН", "2"}, {"ДГВ", "трудовой"}}});
  ASSERT_TRUE(Window->ListReload());
  Edition.Viewer.Path = Edition.PathJob() + "missing/view";
  const std::string file = Edition.PathJob() + "0033_S64.rtf";
  ASSERT_TRUE(OsFolderCreate(file)); // held as a folder: the forms cannot be written
  QLabel *progress = nullptr;
  std::vector<std::string> shown, boxes;
  User().In("FormNova").Then([&](QDialog *d) {
    progress = d->findChild<QLabel *>(QStringLiteral("LabelProgress"));
    ASSERT_NE(progress, nullptr);
    ClickButton(d, "BButtonRTF");
    shown.push_back(QtToCp(progress->text()));
    ASSERT_TRUE(OsFolderDelete(file));
    ClickButton(d, "BButtonRTF");
    shown.push_back(QtToCp(progress->text()));
    ClickButton(d, "BitBtnCancel");
  });
  for (int i = 0; i < 2; ++i)
    User().In("Внимание!").Then([&](QDialog *d) {
      shown.push_back(QtToCp(progress->text()));
      boxes.push_back(BoxText(d));
      d->done(mrOK);
    });
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "", "Ожидайте...", ""}));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("Ошибка создания файла:"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[1].find("Ошибка создания файла:"), std::string::npos) << boxes[1];
  EXPECT_TRUE(OsFileExists(file));
}

// The SZV-6-4 list's "Документ" and "Файл (7.0)" log their start and their end, also when they
// refuse a pack of unpaid debts (its refusal logged between them); its inventory's refusal is
// not logged.
TEST_F(KardWindowTest, TheSzv64ListsOutputsLogTheirEndAlsoForARefusedDebtPack) {
  const std::string code = Pack("00035", "СЗВ-6-4", "корректирующие", "2013");
  ASSERT_TRUE(Kard().CardValueUpdate(0, code, "Долг", "1"));
  Cards<TNovaUse>("00035", {{{"ТБН", "1"}, {"ФАМ", "ИВАНОВ"}, {"СРН", "1"}}});
  ASSERT_TRUE(Window->ListReload());
  const std::string log = Edition.PathLog();
  LogFileDefine(log, "", 0, 0);
  LogFileEnable();
  User().In("FormNova").Then([&](QDialog *d) {
    for (const char *button : {"BButtonRTF", "BitBtnXml", "BitBtnADV65"})
      ClickButton(d, button);
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Сообщение").Answer(mrCancel).In("Сообщение").Answer(mrCancel);
  User().In("Сообщение").Answer(mrCancel);
  Window->PackWork(Window->View->ItemCode.EntryFind(0, code), false, false);
  LogFileDisable();
  EXPECT_EQ(User().Pending(), 0u);
  std::string text;
  for (const std::string &f : OsFolderList(log, false, true))
    text += FileBytes(log + f);
  const std::string refused = " Для пачки \"Неоплаченные долги\" не выполняется!";
  EXPECT_EQ(TextsMissingInOrder(
                text, {"Команда \"Документ\"...", refused, "Команда \"Документ\" завершена",
                       "Команда \"Файл (7.0)\"...", refused, "Команда \"Файл (7.0)\" завершена"}),
            "")
      << text;
  // The inventory's refusal is shown, not logged.
  EXPECT_EQ(text.find(refused, text.rfind("Команда \"Файл (7.0)\" завершена")), std::string::npos)
      << text;
}

} // namespace
} // namespace pfrlegacy::test
