// The pack operations of the 2010 form's register as the built module shows it under the
// scripted user: the copy, the move of the cards fit for SZV-6-2, the debt pack and the merge,
// with their boxes, logs and files.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <map>

namespace {

using pfrlegacy::test::TCardItems;

class PersRecords6Packs : public TPacksPluginFixture {
protected:
  PersRecords6Packs()
      : TPacksPluginFixture("PersRecords6_10a", "SZV6_1", true),
        Kard(persrecords6_10a::PackFields2010(), persrecords6_10a::PackAdd2010()) {
    Kard.FileNameSet(Doc + "Pachki.LXB");
  }
  // A pack of the register, initial, with its person file of these cards; its code.
  std::string Pack(const std::string &Number, const std::string &Form,
                   const std::vector<TCardItems> &Cards, const std::string &Category = "НР") {
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(pfrlegacy::PackRecordAdd(
        Kard, kind, code, {.Pach = Number, .Kat = Category, .Frm = Form, .Svd = "исходные"}));
    pfrlegacy::TSpisUse use;
    use.FileNameSet(Doc + Number + "Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(use, Cards);
    return code;
  }
  std::string Field(const std::string &Number, const char *Key) {
    std::string code, value = "<none>";
    if (Kard.CodeOfValueDefFind(0, "ПАЧ", Number, "", code))
      Kard.CardValueDefGet(0, code, Key, "<none>", value);
    return value;
  }
  std::vector<std::string> Persons(const std::string &Number) {
    return pfrlegacy::test::Surnames(Doc + Number + "Spis.LXB");
  }
  // The register of the document opened from the parameters window, Work run in it, then
  // closed.
  void InRegister(const std::function<void(pfrlegacy::TFormKard &)> &Work) {
    TDocValues values = {
        "СЗВ-6", Employer({{"РНР", "087-001-012345"}}), "2011", "03", "1", "20110415", "5"};
    Box("Внимание!", mrOK); // read carefully
    User().In("FormRekv").Then([&](QDialog *f) {
      User().In("FormKard").Then([&](QDialog *d) {
        Work(*static_cast<pfrlegacy::TFormKard *>(d));
        ClickButton(d, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
    ASSERT_TRUE(Form.Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
  }
  // The pack of the number selected in the register.
  static void Select(pfrlegacy::TFormKard &W, const std::string &Number) {
    for (int row = 0; row < W.View->ItemCode.Count(); ++row)
      if (W.View->Cell(persrecords6_10a::Kard2010ColPack, row) == Number) {
        W.View->RowSelect(row);
        W.View->SelectionUpdate();
        return;
      }
    ADD_FAILURE() << "no pack " << Number;
  }
  // The silent person lists of the recount after a command, one a pack.
  static void Recount(int Packs) {
    for (int i = 0; i < Packs; ++i)
      User().In("FormSpis").Wait();
  }

  pfrlegacy::TKardUse Kard;
};

// PersRecords6_10a's "Копировать": a declined copy and one that stops on a person file left at
// the next number log their end too; a copy made takes the next number after the document's
// counter with the cards; the left-over file is never replaced.
TEST_F(PersRecords6Packs, CopyDeclinedStoppedOrMadeLogsItsEnd) {
  Pack("00001", "СЗВ-6-1", {{{"ФАМ", "ИВАНОВ"}}, {{"ФАМ", "ПЕТРОВ"}}});
  InRegister([&](pfrlegacy::TFormKard &w) {
    Select(w, "00001");
    Box("Внимание", mrCancel); // declined
    Recount(1);
    ClickButton(&w, "BitBtnCopy");
    Select(w, "00001");
    Box("Внимание", mrOK);
    Box("Сообщение", mrOK);
    Recount(2);
    ClickButton(&w, "BitBtnCopy");
    // A person file of no pack at the next number.
    FileBytesWrite(Doc + "00007Spis.LXB", "kept");
    Select(w, "00001");
    Box("Внимание", mrOK);
    Box("Внимание", mrCancel);
    Recount(2);
    ClickButton(&w, "BitBtnCopy");
  });
  ASSERT_EQ(Boxes.size(), 6u);
  EXPECT_EQ(Boxes[1], "\rВыполнить копирование пачки (00001) в новую пачку?\r");
  EXPECT_EQ(Boxes[3], "\rКопирование в пачку \"00006\" выполнено.\r");
  EXPECT_EQ(Boxes[5], "\rФайл сведений пачки 00007 уже существует:\r\"00007Spis.LXB\"\r\r"
                      "Копирование отменено.\r");
  EXPECT_EQ(Persons("00006"), (std::vector<std::string>{"ИВАНОВ", "ПЕТРОВ"}));
  EXPECT_EQ(Field("00006", "СВД"), "исходные");
  EXPECT_EQ(Field("00007", "ФРМ"), "<none>");
  EXPECT_EQ(FileBytes(Doc + "00007Spis.LXB"), "kept");
  const std::string p = "PersRecords6_10a: (0) ";
  EXPECT_EQ(TextsMissingInOrder(LogText(),
                                {p + "Копирование карточек в новую пачку...", p + " Пачка:00001",
                                 p + "Копирование карточек в новую пачку завершено",
                                 p + " Пачка (00006) создана", p + " Копирование выполнено",
                                 p + "Копирование карточек в новую пачку завершено",
                                 p + " Копирование карточек в новую пачку ОТМЕНЕНО",
                                 p + "Копирование карточек в новую пачку завершено"}),
            "");
}

// PersRecords6_10a's register: the bottom row in its order, the card commands named by the
// pack's word forms with their keys (Space and Del while the list has the focus), and the
// period group naming the selected pack's type, period and year, read-only.
TEST_F(PersRecords6Packs, TheRegistersRowCommandsAndPeriodGroup) {
  Pack("00001", "СЗВ-6-1", {});
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(pfrlegacy::PackRecordAdd(
      Kard, kind, code, {.Pach = "00002", .Kat = "НР", .Frm = "СЗВ-6-2", .Svd = "корректирующие"}));
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "ГОД", "2010"));
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "ПЕР", "6"));
  std::string row, commands, groups, popup;
  InRegister([&](pfrlegacy::TFormKard &w) {
    for (int i = 0; i < w.ResultLayout->count(); ++i)
      if (QWidget *b = w.ResultLayout->itemAt(i)->widget())
        row += b->objectName().toStdString() + " ";
    for (const char *number : {"00001", "00002"}) {
      Select(w, number);
      auto *group = static_cast<QGroupBox *>(ChildNamed(&w, "GroupBoxPeriod"));
      groups += QtToCp(group->title()) + "|" + Text(&w, "EditYear") + "|";
      for (const char *box : {"CheckBox3", "CheckBox6", "CheckBox9", "CheckBox12"})
        groups += static_cast<QCheckBox *>(ChildNamed(&w, box))->isChecked() ? "1" : "0";
      groups += "\n";
    }
    // Read-only, not disabled: shown in the window's colours, taking neither clicks nor keys.
    auto *year = static_cast<QLineEdit *>(ChildNamed(&w, "EditYear"));
    groups += std::string(ChildNamed(&w, "GroupBoxPeriod")->isEnabled() ? "enabled" : "disabled") +
              (year->isEnabled() && year->isReadOnly() ? " year read-only" : " year editable");
    for (const char *box : {"CheckBox3", "CheckBox6", "CheckBox9", "CheckBox12"}) {
      QWidget *b = ChildNamed(&w, box);
      groups += b->isEnabled() && b->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                        b->focusPolicy() == Qt::NoFocus
                    ? " r"
                    : " x";
    }
    for (const char *name : {"MenuFileOK", "MenuFileCancel", "MenuEditAdd", "MenuEditEdit",
                             "MenuEditDel", "MenuEditUnlock", "MenuServSpec", "MenuServUpdate"}) {
      auto *a = w.findChild<QAction *>(QString::fromLatin1(name));
      commands += QtToCp(a->text()) + "|" + QtToCp(a->toolTip()) + "|" +
                  a->shortcut().toString().toStdString() + "\n";
    }
    for (const char *name : {"BitBtnAdd", "BitBtnEdit", "BitBtnDel", "BitBtnUnlock"}) {
      auto *b = static_cast<QPushButton *>(ChildNamed(&w, name));
      commands += QtToCp(b->text()) + "|" + QtToCp(b->toolTip()) + "\n";
    }
    for (const QAction *a : w.findChild<QMenu *>(QStringLiteral("PopupMenu"))->actions())
      popup += a->isSeparator() ? std::string("-\n")
                                : a->objectName().toStdString() + "|" + QtToCp(a->text()) + "|" +
                                      QtToCp(a->statusTip()) + "|" +
                                      (a->isVisible() && a->isEnabled() ? "on" : "off") + "\n";
  });
  EXPECT_EQ(row, "BitBtnOK BitBtnCopy BitBtnDolg BitBtnMove BitBtnSplit BitBtnXml BButtonRTF "
                 "LabelProgress BitBtnCancel ");
  EXPECT_EQ(groups, " Исходные сведения за период ||0000\n"
                    " Корректирующие сведения за период |2010|0100\n"
                    "enabled year read-only r r r r");
  EXPECT_EQ(commands, "Работа с пачкой|Работа с пачкой|Return\n"
                      "Выход|Выход|Esc\n"
                      "Добавить пачку|Добавить пачку|Ins\n"
                      "Исправить пачку|Исправить пачку|Space\n"
                      "Удалить пачку|Удалить пачку|Del\n"
                      "Разрешить доступ к пачке|Разрешить доступ к пачке|\n"
                      "Разрешить спец. режим|Разрешить спец. режим|\n"
                      "Обновить информацию по пачкам|Обновить информацию по пачкам|\n"
                      "Доба&вить|Добавить пачку\n"
                      "Ис&править|Исправить пачку\n"
                      "У&далить|Удалить пачку\n"
                      "Раз&блокировать|Разрешить доступ к пачке\n");
  // The pop-up menu: the same six commands and their states, with no separator.
  EXPECT_EQ(popup, "PopupMenuCancel|Выход||on\n"
                   "PopupMenuOK|Работа с пачкой|Работа с пачкой|on\n"
                   "PopupMenuAdd|Добавить пачку|Добавить пачку|on\n"
                   "PopupMenuEdit|Исправить пачку|Исправить пачку|on\n"
                   "PopupMenuDel|Удалить пачку|Удалить пачку|on\n"
                   "PopupMenuUnlock|Разрешить доступ к пачке|Разрешить доступ к пачке|on\n");
}

// PersRecords6_10a's "по 200" on a pack whose card beyond the first 200 cannot be read: the
// cards before it are in the new pack, it stays in its own, and the split says it stopped.
TEST_F(PersRecords6Packs, ASplitStopsAtACardItCannotReadAndSaysSo) {
  std::vector<TCardItems> cards;
  for (int i = 1; i <= 202; ++i)
    cards.push_back({{"ФАМ", i == 202 ? std::string(3000, 'Я') : "Ф" + std::to_string(i)}});
  const std::string code = Pack("00001", "СЗВ-6-1", cards);
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "КОЛ", "202"));
  // The long card's last slots are cut off the file.
  const std::string bytes = FileBytes(Doc + "00001Spis.LXB");
  FileBytesWrite(Doc + "00001Spis.LXB", bytes.substr(0, bytes.size() - 1000));
  InRegister([&](pfrlegacy::TFormKard &w) {
    Select(w, "00001");
    Box("Внимание", mrCancel);
    Recount(2);
    ClickButton(&w, "BitBtnSplit");
  });
  ASSERT_EQ(Boxes.size(), 2u); // the parameters' warning first
  EXPECT_EQ(Boxes[1], "\rКарточку пачки 00001 не удалось перенести!\r\r"
                      "Разделение пачки прекращено.\r");
  EXPECT_EQ(Persons("00006"), std::vector<std::string>{"Ф201"});
  EXPECT_EQ(Field("00006", "СВД"), "исходные");
  EXPECT_EQ(Persons("00001").size(), 200u);
}

// PersRecords6_10a's "Корр. / Отм." of a pack saved by "Сохранить": the corrective pack made
// takes the saved pack's year and period, though the register adds packs without them.
TEST_F(PersRecords6Packs, ARestoredPackTakesTheSavedYearAndPeriod) {
  const std::string code = Pack("00001", "СЗВ-6-1", {{{"ФАМ", "ИВАНОВ"}}});
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "ГОД", "2010"));
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "ПЕР", "12"));
  InRegister([&](pfrlegacy::TFormKard &w) {
    Select(w, "00001");
    Box("Сообщение", mrOK); // saved
    ClickButton(&w, "BitBtnSave");
    User().In("OpenDialog1").Then([](QDialog *d) {
      auto *open = qobject_cast<QFileDialog *>(d);
      open->selectFile(open->directory().filePath(QStringLiteral("00001Spis.LXB")));
      d->accept();
    });
    Box("Внимание", mrYes);    // corrective
    Box("Внимание", mrCancel); // the person sums left
    Box("Сообщение", mrOK);    // restored
    Box("Внимание", mrCancel); // the saved pack kept
    Recount(2);
    ClickButton(&w, "BitBtnRest");
  });
  EXPECT_EQ(Boxes.back().find("\rУдалить сохраненную пачку \"00001\"?\r"), 0u) << Boxes.back();
  EXPECT_EQ(Field("00006", "СВД"), "корректирующие");
  EXPECT_EQ(Field("00006", "ГОД"), "2010");
  EXPECT_EQ(Field("00006", "ПЕР"), "12");
  EXPECT_EQ(Persons("00006"), std::vector<std::string>{"ИВАНОВ"});
}

// PersRecords6_10a's "Корр. / Отм." as cancelling: the pack made is an SZV-6-2 one whatever the
// saved pack's form, an SZV-6-4 pack saved by the 2013 records in the shared folder too, and its
// cards' current sums become "0.00" while their debts stay.
TEST_F(PersRecords6Packs, ACancellingRestoreMakesAnSzv62PackOfEveryForm) {
  Pack("00001", "СЗВ-6-1", {{{"ФАМ", "ИВАНОВ"}, {"ССЧ", "500.00"}, {"ДСЧ", "100.00"}}});
  const char *const forms[] = {"СЗВ-6-1", "СЗВ-6-2", "СЗВ-6-4"};
  InRegister([&](pfrlegacy::TFormKard &w) {
    Select(w, "00001");
    Box("Сообщение", mrOK); // saved
    ClickButton(&w, "BitBtnSave");
    int packs = 1;
    for (const char *form : forms) {
      // The saved register's pack 00001 of the form of the case.
      User().In("OpenDialog1").Then([form](QDialog *d) {
        auto *open = qobject_cast<QFileDialog *>(d);
        pfrlegacy::TKardUse saved(persrecords6_10a::PackFields2010(),
                                  persrecords6_10a::PackAdd2010());
        saved.FileNameSet(QtToCp(open->directory().filePath(QStringLiteral("00001Pachki.LXB"))));
        std::string pack;
        ASSERT_TRUE(saved.CodeOfValueDefFind(0, "ПАЧ", "00001", "", pack));
        ASSERT_TRUE(saved.CardValueUpdate(0, pack, "ФРМ", form));
        open->selectFile(open->directory().filePath(QStringLiteral("00001Spis.LXB")));
        d->accept();
      });
      Box("Внимание", mrNo);     // not corrective
      Box("Внимание", mrYes);    // cancelling
      Box("Внимание", mrOK);     // the sums carried and zeroed
      Box("Сообщение", mrOK);    // restored
      Box("Внимание", mrCancel); // the saved pack kept for the next case
      Recount(++packs);
      ClickButton(&w, "BitBtnRest");
    }
  });
  for (const auto &[number, form] :
       {std::pair{"00006", forms[0]}, std::pair{"00007", forms[1]}, std::pair{"00008", forms[2]}}) {
    EXPECT_EQ(Field(number, "СВД"), "отменяющие") << form;
    EXPECT_EQ(Field(number, "ФРМ"), "СЗВ-6-2") << form;
    const auto card = FixtureCardRead(Doc + number + "Spis.LXB", "1");
    for (const auto &[key, value] : std::map<std::string, std::string>{
             {"ССЧ", "0.00"}, {"ыССЧ", "500.00"}, {"ДСЧ", "100.00"}, {"донС", "-500.00"}})
      EXPECT_EQ(card.count(key) ? card.at(key) : "<none>", value) << form << " " << key;
  }
  EXPECT_EQ(Field("00001", "ФРМ"), "СЗВ-6-1") << "the document's own pack as it was";
}

// PersRecords6_10a's "След. период" of an SZV-6-1 pack's person list: a pass done writes no log
// line of its own; one stopped by the person file held elsewhere logs and shows that the pack
// was not prepared.
TEST_F(PersRecords6Packs, ThePersonListsNextPeriodLogsOnlyAStoppedPass) {
  const std::string code =
      Pack("00001", "СЗВ-6-1",
           {{{"ФАМ", "ИВАНОВ"}, {"ДСЧ", "100.00"}, {"ССЧ", "500.00"}, {"УСЧ", "450.00"}}});
  const std::string line = "PersRecords6_10a: (0)  Подготовка пачки 00001";
  std::string done, box;
  InRegister([&](pfrlegacy::TFormKard &w) {
    User().In("FormSpis").Then([&](QDialog *d) {
      Box("Внимание", mrOK);
      ClickButton(d, "BitBtnNext");
      done = LogText();
      pfrlegacy::test::NextPeriodOverHeldFile(d, Doc + "00001Spis.LXB", box);
      ClickButton(d, "BitBtnCancel");
    });
    w.PackWork(w.View->ItemCode.EntryFind(0, code), false, false);
  });
  EXPECT_EQ(FixtureCardRead(Doc + "00001Spis.LXB", "1").at("ДСЧ"), "150.00");
  EXPECT_EQ(done.find(line), std::string::npos) << done;
  EXPECT_NE(LogText().find(line + " НЕ выполнена"), std::string::npos) << LogText();
  EXPECT_EQ(box.find("\rПачка 00001: подготовка к следующему периоду\rне выполнена"), 0u) << box;
}

// PersRecords6_10a's moves through their buttons: "СЗВ-6-2" takes the cards of one plain period
// or none out of an SZV-6-1 pack into a new initial SZV-6-2 pack and is closed to an SZV-6-2
// pack; "Неоплаченные долги" turns a pack of debts only, SZV-6-2 too, whole into the SZV-6-1
// debt pack Dolg1, its person file renamed first (logged in the move's words alone). Each logs
// its end once, after every pack is recounted.
TEST_F(PersRecords6Packs, TheMovesOfThe2010Register) {
  Pack("00001", "СЗВ-6-1",
       {{{"ФАМ", "А"}, {"С1", "20110101"}, {"СТ", "27-1"}},
        {{"ФАМ", "Б"}, {"С1", "20110101"}},
        {{"ФАМ", "В"}}});
  Pack("00005", "СЗВ-6-2", {{{"ФАМ", "Г"}, {"ДСЧ", "100.00"}}});
  std::map<std::string, bool> moveOn;
  InRegister([&](pfrlegacy::TFormKard &w) {
    for (const char *number : {"00001", "00005"}) {
      Select(w, number);
      moveOn[number] = ChildNamed(&w, "BitBtnMove")->isEnabled();
    }
    Select(w, "00001");
    Box("Внимание", mrOK); // "Выполнить"
    Recount(3);
    ClickButton(&w, "BitBtnMove");
    Select(w, "00005");
    Box("Внимание", mrOK); // "Изменить"
    Box("Сообщение", mrOK);
    Recount(3);
    ClickButton(&w, "BitBtnDolg");
  });
  EXPECT_EQ(moveOn, (std::map<std::string, bool>{{"00001", true}, {"00005", false}}));
  ASSERT_EQ(Boxes.size(), 4u);
  EXPECT_EQ(Boxes[1], "\rВыполнить перемещение подходящих карточек\rв новую пачку СЗВ-6-2?\r");
  EXPECT_EQ(Boxes[2], "\rВсе карточки текущей пачки (00005)\rподходят для пачки \"Неоплаченные "
                      "долги\".\r\rИзменить тип формы пачки на \"Неоплаченные долги\"?\r");
  EXPECT_EQ(Boxes[3], "\rТип формы пачки (00005) изменен на \"Неоплаченные долги\".\r");
  EXPECT_EQ(Persons("00001"), std::vector<std::string>{"А"});
  EXPECT_EQ(Persons("00006"), (std::vector<std::string>{"Б", "В"}));
  EXPECT_EQ(Field("00006", "ФРМ"), "СЗВ-6-2");
  EXPECT_EQ(Field("00006", "СВД"), "исходные");
  EXPECT_EQ(Field("00006", "КОЛ"), "2");
  EXPECT_EQ(Field("Dolg1", "ФРМ"), "СЗВ-6-1");
  EXPECT_EQ(Field("Dolg1", "Долг"), "1");
  EXPECT_EQ(Field("Dolg1", "СВД"), "<none>");
  EXPECT_EQ(Persons("Dolg1"), std::vector<std::string>{"Г"});
  EXPECT_FALSE(OsFileExists(Doc + "00005Spis.LXB"));
  const std::string p = "PersRecords6_10a: (0) ";
  EXPECT_EQ(
      TextsMissingInOrder(
          LogText(),
          {p + "Перемещение подходящих карточек в пачку СЗВ-6-2...",
           p + " Анализ пачки (00001) завершен=успешно", p + " Записей=3 СЗВ-6-1=есть СЗВ-6-2=есть",
           p + " Пачка СЗВ-6-2 (6) создана", p + " Перемещение карточек в пачку СЗВ-6-2 завершено",
           p + "Работа с пачкой \"00006\"...",
           p + "Перемещение подходящих карточек в пачку СЗВ-6-2 завершено",
           p + "Перемещение подходящих карточек в пачку \"Неоплаченные долги\"...",
           p + " Записей=1 ОСТАВИТЬ=НЕТ ПЕРЕМЕЩАТЬ=есть",
           p + " Переименование \"" + Doc + "00005Spis.LXB\" => \"" + Doc +
               "Dolg1Spis.LXB\" выполнено",
           p + " Замена типа формы на \"Неоплаченные долги\" выполнена",
           p + "Работа с пачкой \"Dolg1\"...",
           p + "Перемещение подходящих карточек в пачку \"Неоплаченные долги\" завершено"}),
      "");
  const std::string log = LogText();
  for (const std::string end : {"Перемещение подходящих карточек в пачку СЗВ-6-2 завершено",
                                "Перемещение подходящих карточек в пачку \"Неоплаченные долги\" "
                                "завершено"})
    EXPECT_EQ(log.find(end), log.rfind(end)) << end;
  // The person file's rename is logged once, in the move's own words.
  EXPECT_EQ(log.find("Dolg1Spis.LXB\" <= "), std::string::npos) << log;
}

// PersRecords6_10a's "Объединить" with no SZV-6-1 or 6-2 pack listed says so in its words.
TEST_F(PersRecords6Packs, AMergeWithoutItsFormsSaysSo) {
  InRegister([&](pfrlegacy::TFormKard &w) {
    Box("Сообщение", mrCancel);
    ClickButton(&w, "BitBtnMerge");
  });
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\rНет пачек \"СЗВ-6-1\" или \"СЗВ-6-2\"!\r");
}

// PersRecords6_10a's "След. период" of the register prepares each SZV-6-1/6-2 pack in its
// person list, and names a pack it left unprepared (here one of the 2013 form, restored) in
// place of the box of a pass done.
TEST_F(PersRecords6Packs, TheRegistersNextPeriodNamesAPackItLeftUnprepared) {
  Pack("00001", "СЗВ-6-1", {{{"ФАМ", "А"}, {"ДСЧ", "100.00"}, {"ССЧ", "50.00"}}});
  Pack("00002", "СЗВ-6-4", {{{"ФАМ", "Б"}}});
  InRegister([&](pfrlegacy::TFormKard &w) {
    User().In("FormSpis").Wait();
    Box("Внимание!", mrOK); // the person list's own question: "Продолжить"
    Box("Внимание!", mrCancel);
    ClickButton(&w, "BitBtnNext");
  });
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_NE(Boxes[1].find("\rСейчас будет произведен расчет задолженности\rпо пачке 00001"),
            std::string::npos)
      << Boxes[1];
  EXPECT_EQ(Boxes[2], "\rНе подготовлены к следующему периоду пачки:\r00002\r");
  EXPECT_EQ(FixtureCardRead(Doc + "00001Spis.LXB", "1").at("ДСЧ"), "150.00");
}

// PersRecords6_10a's "Объединить" with a corrective pack listed refuses with its box and logs
// nothing after its start; no pack is recounted.
TEST_F(PersRecords6Packs, AMergeRefusedForACorrectivePackLogsOnlyItsStart) {
  const std::string code = Pack("00001", "СЗВ-6-1", {{{"ФАМ", "А"}}});
  Pack("00002", "СЗВ-6-1", {{{"ФАМ", "Б"}}});
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "СВД", "корректирующие"));
  std::string log;
  InRegister([&](pfrlegacy::TFormKard &w) {
    Box("Внимание!", mrCancel);
    ClickButton(&w, "BitBtnMerge");
    log = LogText();
  });
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\rПеред объединением пачек нужно удалить\r\"корректирующие\" и "
                      "\"отменяющие\" пачки!\r");
  EXPECT_NE(log.find("PersRecords6_10a: (0) Объединение пачек..."), std::string::npos) << log;
  EXPECT_EQ(log.find("Объединение пачек завершено"), std::string::npos) << log;
  EXPECT_EQ(Persons("00001"), (std::vector<std::string>{"А"}));
}

// PersRecords6_10a's moves with no card to move ("СЗВ-6-2" on a pack whose one card has a
// special condition, "Неоплаченные долги" on one whose card has a service period) show their box
// first and log the no-card line after it.
TEST_F(PersRecords6Packs, AMoveWithNoCardToMoveLogsItAfterItsBox) {
  Pack("00001", "СЗВ-6-1", {{{"ФАМ", "А"}, {"С1", "20110101"}, {"СТ", "27-1"}, {"ДСЧ", "5"}}});
  const std::string p = "PersRecords6_10a: (0) ";
  for (const auto &[button, line] :
       {std::pair{"BitBtnMove", p + " НЕТ карточек для пачки СЗВ-6-2"},
        std::pair{"BitBtnDolg", p + " НЕТ карточек для пачки \"Неоплаченные долги\""}}) {
    SCOPED_TRACE(button);
    Boxes.clear();
    std::string atBox;
    InRegister([&](pfrlegacy::TFormKard &w) {
      Select(w, "00001");
      User().In("Внимание").Then([&](QDialog *d) {
        Boxes.push_back(BoxText(d));
        atBox = LogText();
        d->done(mrOK);
      });
      Recount(1);
      ClickButton(&w, button);
    });
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1], "\rНи одной карточки текущей пачки (00001)\rперемещать не нужно.\r");
    const std::string log = LogText();
    ASSERT_EQ(log.substr(0, atBox.size()), atBox);
    EXPECT_EQ(atBox.find(line), std::string::npos) << atBox;
    EXPECT_NE(log.find(line, atBox.size()), std::string::npos) << log;
    EXPECT_EQ(Persons("00001"), std::vector<std::string>{"А"});
  }
}

// PersRecords6_10a's pack editor: the information type's rules compute the shares of the sums
// they set again (a pack without type or an initial one: the current sums and the previous
// report's zeros), while a corrective pack shows the shares it holds; its "=" and "Стр."
// buttons leave the focus where it is.
TEST_F(PersRecords6Packs, ThePackEditorsTypeRecomputesOnlyTheSharesOfTheSumsItSets) {
  const std::string initial = Pack("00001", "СЗВ-6-1", {{{"ФАМ", "ИВАНОВ"}}});
  const std::string corrective = Pack("00002", "СЗВ-6-1", {{{"ФАМ", "ПЕТРОВ"}}});
  // Shares that their sums no longer give; the previous report's sums already the zeros the
  // editor writes there.
  using TValues = std::vector<std::pair<const char *, const char *>>;
  const TValues initialValues = {{"ПС", "7.000000000000"},  {"ыСН", "0.00"},  {"ыСУ", "0.00"},
                                 {"ыНН", "0.00"},           {"ыНУ", "0.00"},  {"ыСНд", "0.00"},
                                 {"ыСУд", "0.00"},          {"ыННд", "0.00"}, {"ыНУд", "0.00"},
                                 {"ыПС", "10.000000000000"}};
  const TValues correctiveValues = {
      {"СВД", "корректирующие"}, {"ГОД", "2010"},  {"ПЕР", "12"},
      {"СН", "100.00"},          {"СУ", "50.00"},  {"ПС", "1.000000000000"},
      {"ыСН", "200.00"},         {"ыСУ", "50.00"}, {"ыПС", "10.000000000000"}};
  for (const auto &[code, values] :
       {std::pair{initial, initialValues}, std::pair{corrective, correctiveValues}})
    for (const auto &[key, value] : values)
      ASSERT_TRUE(Kard.CardValueUpdate(0, code, key, value)) << key;
  std::map<std::string, std::string> shares;
  std::string focus;
  InRegister([&](pfrlegacy::TFormKard &w) {
    for (const char *number : {"00001", "00002"}) {
      Select(w, number);
      User().In("FormKardJob").Then([&, number](QDialog *j) {
        auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
        shares[number] = TextOf(e.Pages[0].Edits["ПС"]) + "|" + TextOf(e.Pages[1].Edits["ПС"]);
        if (std::string(number) == "00002")
          for (QPushButton *b :
               {e.Pages[0].ButtonSEq, e.Pages[0].ButtonNEq, e.Pages[0].ButtonSDist}) {
            b->setFocus();
            b->click();
            focus += (j->focusWidget() == b ? "kept" : "moved") + std::string("|");
          }
        ClickButton(j, "BitBtnCancel");
      });
      ClickButton(&w, "BitBtnEdit");
    }
  });
  EXPECT_EQ(shares["00001"], "0.000000000000|0.000000000000");
  EXPECT_EQ(shares["00002"], "1.000000000000|10.000000000000");
  EXPECT_EQ(focus, "kept|kept|kept|");
}

TEST_F(PersRecords6Packs, ThePackEditorsTypeOpensThePeriodBoxesAndYearNotTheirLabel) {
  const std::string initial = Pack("00001", "СЗВ-6-1", {{{"ФАМ", "ИВАНОВ"}}});
  const std::string corrective = Pack("00002", "СЗВ-6-1", {{{"ФАМ", "ПЕТРОВ"}}});
  for (const auto &[key, value] :
       {std::pair{"СВД", "корректирующие"}, {"ГОД", "2010"}, {"ПЕР", "12"}})
    ASSERT_TRUE(Kard.CardValueUpdate(0, corrective, key, value)) << key;
  ASSERT_FALSE(initial.empty());
  // Label, year, first box: enabled (1) or not (0).
  std::map<std::string, std::string> enabled;
  InRegister([&](pfrlegacy::TFormKard &w) {
    for (const char *number : {"00001", "00002"}) {
      Select(w, number);
      User().In("FormKardJob").Then([&, number](QDialog *j) {
        auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
        for (QWidget *c : {static_cast<QWidget *>(e.LabelYear), static_cast<QWidget *>(e.EditYear),
                           static_cast<QWidget *>(e.CheckBoxPeriod[0])})
          enabled[number] += c->isEnabled() ? "1" : "0";
        ClickButton(j, "BitBtnCancel");
      });
      ClickButton(&w, "BitBtnEdit");
    }
  });
  EXPECT_EQ(enabled["00001"], "100");
  EXPECT_EQ(enabled["00002"], "111");
}

TEST_F(PersRecords6Packs, AHeldPacksFormListStaysClosedAlsoForTheFirstQuarterOf2013) {
  // A pack of 2013's first quarter, as a restored pack of the next form's years may hold it.
  const std::string held = Pack("00001", "СЗВ-6-1", {{{"ФАМ", "ИВАНОВ"}}});
  for (const auto &[key, value] :
       {std::pair{"СВД", "корректирующие"}, {"ГОД", "2013"}, {"ПЕР", "3"}})
    ASSERT_TRUE(Kard.CardValueUpdate(0, held, key, value)) << key;
  std::string shown;
  InRegister([&](pfrlegacy::TFormKard &w) {
    Select(w, "00001");
    User().In("FormKardJob").Then([&](QDialog *j) {
      auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
      shown = TextOf(e.EditYear) + (e.CheckBoxPeriod[0]->isChecked() ? "|3|" : "|-|") +
              (e.ComboBoxFr->isEnabled() ? "open" : "closed");
      ClickButton(j, "BitBtnCancel");
    });
    ClickButton(&w, "BitBtnEdit");
  });
  EXPECT_EQ(shown, "2013|3|closed");
}

// The register's "Фа&йл (АДВ-6-2)" of the 2010 form: a debt pack starts a group of its own
// category (its subtotal of zeros takes a number), a pack whose type the list cannot show
// counts as an initial one, and the progress names the row just done and the last row, both
// counted from 0, in both walks.
TEST_F(PersRecords6Packs, TheInventoryFileGroupsDebtAndUntypedPacksAsThe2010FormDoes) {
  Pack("00001", "СЗВ-6-1", {});
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(pfrlegacy::PackRecordAdd(
      Kard, kind, code,
      {.Pach = "Dolg1", .Kat = "ХО", .Frm = "СЗВ-6-1", .Svd = "исходные", .Debt = true}));
  Pack("00002", "СЗВ-6-1", {});
  // A type in other letters: the list shows no type for it.
  ASSERT_TRUE(pfrlegacy::PackRecordAdd(
      Kard, kind, code, {.Pach = "00003", .Kat = "НР", .Frm = "СЗВ-6-1", .Svd = "Исходные"}));
  ASSERT_TRUE(pfrlegacy::PackRecordAdd(
      Kard, kind, code, {.Pach = "00004", .Kat = "НР", .Frm = "СЗВ-6-1", .Svd = "корректирующие"}));
  std::string file, progress;
  InRegister([&](pfrlegacy::TFormKard &w) {
    User().In("ADV62Xml").Then([&](QDialog *x) {
      file = Adv62FileWatched(x, progress);
      ClickButton(x, "BitBtnCancel");
    });
    ClickButton(&w, "BitBtnXml");
  });
  const auto rows = [&file](const char *Block) {
    std::vector<std::string> found;
    const std::string open = std::string("<") + Block + ">";
    for (size_t at = file.find(open); at != std::string::npos; at = file.find(open, at + 1)) {
      const size_t end = file.find(std::string("</") + Block + ">", at);
      const std::string block = file.substr(at, end - at);
      const auto value = [&block](const std::string &Tag) {
        const size_t from = block.find("<" + Tag + ">");
        if (from == std::string::npos)
          return std::string();
        const size_t start = from + Tag.size() + 2;
        return " " + block.substr(start, block.find('<', start) - start);
      };
      // A pack's own count is its record's, as stored; the sums' counts are added up.
      const std::string type = value("ТипСтрокиОсведениях");
      found.push_back(value("ПорядковыйНомер") + type + value("КодКатегории") + value("Начислено") +
                      (type == " ПО ПАЧКЕ" ? "" : value("КоличествоЗЛ")));
    }
    return found;
  };
  EXPECT_EQ(rows("СведенияОбИсходныхСведениях"),
            (std::vector<std::string>{" 1 ПО ПАЧКЕ НР 0.00", " 2 ПО КАТЕГОРИИ НР 0.00 0",
                                      " 3 ПО КАТЕГОРИИ ХО 0.00 0", " 4 ПО ПАЧКЕ НР 0.00",
                                      " 5 ПО ПАЧКЕ НР 0.00", " 6 ПО КАТЕГОРИИ НР 0.00 0",
                                      " 7 ПО СТРАХОВАТЕЛЮ 0.00 0"}))
      << file;
  EXPECT_EQ(
      rows("СведенияОкорректирующихСведениях"),
      (std::vector<std::string>{" 1 ПО ПАЧКЕ НР", " 2 ПО КАТЕГОРИИ НР 0", " 3 ПО СТРАХОВАТЕЛЮ 0"}))
      << file;
  EXPECT_EQ(progress, " 0/4 1/4 2/4 3/4 4/4 0/4 1/4 2/4 3/4 4/4");
}

} // namespace
