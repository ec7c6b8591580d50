// The SZV-6-3 packs: a pack added by program, the header editor through the list view under
// the scripted user (numbering, checks, the year by the information type, renumbering and
// deleting with the person file), and what the list shows of a pack.
#include "forms/pfr-records/PersRecords63_11a/Packs63.h"
#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace persrecords63_11a {
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;

// Runs each test against a fresh pack list in the edition's job folder, for a 2012 report whose
// pack numbering starts at 5. Dialogs are modal, so a test first queues handlers through User()
// and then calls the view method that opens them. Handlers report back through captured variables
// or Boxes, and the stored cards are read through View.Use.
class PacksTest : public pfrlegacy::test::WindowTest {
protected:
  // The order of these three members matters: View is built from Panel and Edition, so both must
  // be declared before it and are destroyed after it.
  TWindowEdition Edition;
  QWidget Panel;
  TKardView View{&Panel, Edition};

  // The number base must be set before ListRead, because PackNumberMaxSet works from it. A test
  // that changes the base later has to recompute.
  void SetUp() override {
    Edition.Values.ReportYearSet("2012");
    Edition.Values.ReportPeriodSet("12");
    Edition.Values.PackNumberBase = "5";
    Edition.BooksLoad(true);
    View.Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
    ASSERT_TRUE(View.Use->BaseControl(true, true, true));
    View.ColumnsDefine();
    ListRead();
  }
  // Needed after any change to the base made outside the view, or the rows and the highest number
  // would stay those of the previous load.
  void ListRead() {
    View.ListLoad(false, true, true, true);
    View.PackNumberMaxSet();
  }
  // Adds a pack without the editor, with the contract "0" and the category НР fixed. Two calls
  // with the same arguments would be refused as a duplicate, so tests vary the number, the type or
  // the year. The check is EXPECT, not ASSERT, because the function returns a value.
  std::string Pack(const std::string &Number, const std::string &Svd = "исходные",
                   const std::string &Year = "2012") {
    std::string code;
    EXPECT_TRUE(PackCardAdd(*View.Use, code, {Year, "0", Svd, FormName, "НР", Number}));
    ListRead();
    return code;
  }
  std::string Value(const std::string &Code, const char *Key) {
    std::string v;
    View.Use->CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  // Number goes into the name as given, so callers pass all five digits: "00003" gives
  // 00003Spis.LXB.
  std::string File(const std::string &Number) { return Edition.PathJob() + Number + "Spis.LXB"; }
  // The cast is unchecked and holds only for a dialog caught under the name FormKardJob.
  static TFormKardJob &Job(QDialog *d) { return *static_cast<TFormKardJob *>(d); }
  // A box answered with Result, its text kept.
  void Box(const char *Caption, int Result) {
    // Call this before the action that raises the box. Result is captured by value because the
    // handler runs after Box has returned. The caption must match exactly: the editor's checks use
    // "Внимание!", the list's delete and rename boxes "Внимание".
    User().In(Caption).Then([this, Result](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(Result);
    });
  }
  // Selects the row of the pack number.
  void Select(const std::string &Number) {
    // The loop does not stop at a match, so of several packs with one number the last row ends up
    // selected. Without a match the selection stays as it was.
    for (int row = 0; row < View.ListBox->Lines.Count(); ++row)
      if (View.Cell(Kard63ColPack, row) == Number)
        View.RowSelect(row);
  }
  // Texts pile up in the order the boxes were answered, so a test that counts them per step clears
  // the vector between steps.
  std::vector<std::string> Boxes;
};

// SZV-6-3 marks the listed "ВЖ" and "ВП" categories only: one missing from its table expects
// the general 01 without "И" in 2012.
TEST(PersRecords63Tariffs, OnlyTheListedForeignWorkersCategoriesTakeTheMark) {
  // ВЖЗЗ is the category outside the table: 01 fits it and 01И does not. The listed ВЖЭД is the
  // reverse, taking 07И and 071И but not 07.
  pfrpacks::TPfrRecordsHead head;
  const pfrpacks::TPacksLegacy edition(head, Plugin63());
  for (const auto &[tariff, category, fits] :
       {std::tuple{"01", "ВЖЗЗ", true}, {"01И", "ВЖЗЗ", false}, {"07И", "ВЖЭД", true},
        {"071И", "ВЖЭД", true}, {"07", "ВЖЭД", false}, {"02И", "ВПСХ", true}})
    EXPECT_EQ(edition.TariffFits("2012", tariff, category), fits) << category << " " << tariff;
}

TEST(PackCardAdd, EqualInAllSixFieldsIsRefusedAnotherYearIsANewPack) {
  TWindowEdition edition;
  pfrlegacy::TKardUse use(PackFields63());
  use.FileNameSet(edition.PathJob() + "Pachki.LXB");
  const TPackNew63 pack{"2011", "0", "исходные", FormName, "СХ", "00003"};
  std::string first, code;
  ASSERT_TRUE(PackCardAdd(use, first, pack));
  // Each copy differs from the stored pack in one field. The changed year makes a new card, while
  // the emptied category is still refused.
  TPackNew63 otherYear = pack, noCategory = pack;
  otherYear.Year = "2010";
  noCategory.Category.clear();
  EXPECT_FALSE(PackCardAdd(use, code, pack));
  EXPECT_FALSE(PackCardAdd(use, code, noCategory));
  ASSERT_TRUE(PackCardAdd(use, code, otherYear));
  EXPECT_NE(code, first);
  // Two cards after four calls: neither refused call left one behind.
  EXPECT_EQ(use.CardCountGet(), 2);
  std::string value;
  use.CardValueDefGet(0, first, "ДГВ", "", value);
  EXPECT_EQ(value, "0");
  use.CardValueDefGet(0, first, "ФРМ", "", value);
  EXPECT_EQ(value, "СЗВ-6-3");
}

TEST_F(PacksTest, NumbersStartAtTheDocumentsNumberAndFollowTheHighest) {
  std::vector<std::string> proposed;
  // Both handlers are queued up front, and each CardAdd below uses one. The first editor proposes
  // the base, 00005; once that pack is stored, the second proposes 00006.
  for (int i = 0; i < 2; ++i)
    User().In("FormKardJob").Then([&](QDialog *d) {
      proposed.push_back(TextOf(Job(d).EditPach));
      TextSet(Job(d).EditKt, "НР");
      Job(d).ComboBoxDg->setCurrentIndex(0);
      ClickButton(d, "BitBtnOK");
    });
  View.CardAdd();
  View.CardAdd();
  EXPECT_EQ(proposed, (std::vector<std::string>{"00005", "00006"}));
  EXPECT_EQ(Edition.Values.PackNumberMax, "6");

  // The document's number stays the floor of LastPackNumber.
  const struct { const char *Base, *Last; } cases[] = {{"9", "9"}, {"4", "7"}};
  // A second, empty base keeps packs 00005 and 00006 out of the next cases.
  View.Use->FileNameSet(Edition.PathJob() + "Other.LXB");
  ASSERT_TRUE(View.Use->BaseControl(true, true, true));
  Pack("00003");
  Pack("00007");
  // The packs stay 00003 and 00007 while the base changes, so the result is the larger of base and
  // highest pack: 9 against 7 gives "9", 4 against 7 gives "7".
  for (const auto &c : cases) {
    Edition.Values.PackNumberBase = c.Base;
    View.PackNumberMaxSet();
    EXPECT_EQ(Edition.Values.PackNumberMax, c.Last) << c.Base;
  }
}

TEST_F(PacksTest, ADocumentWithoutANumberStartsWithPackOne) {
  Edition.Values.PackNumberBase = "";
  // SetUp has already computed the numbering from base 5, so it must be computed again once the
  // base is cleared.
  ListRead();
  std::string proposed;
  User().In("FormKardJob").Then([&](QDialog *d) {
    proposed = TextOf(Job(d).EditPach);
    ClickButton(d, "BitBtnCancel");
  });
  View.CardAdd();
  EXPECT_EQ(proposed, "00001");
}

TEST_F(PacksTest, ANewPackIsStoredAsTheEditorShowsIt) {
  std::string form, year;
  bool yearOpen = true;
  // The chooser's handler is queued inside the editor's, just before the click on ButtonKt,
  // because that click returns only after the chooser has closed.
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    form = QtToCp(f.ComboBoxFr->currentText());
    yearOpen = !f.EditYear->isReadOnly();
    year = TextOf(f.EditYear);
    // The chooser opens on the year's categories; its first row is НР.
    User().In("Категории (2012 год)").Then([](QDialog *c) {
      static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
      ClickButton(c, "BitBtnOK");
    });
    ClickButton(d, "ButtonKt");
    f.ComboBoxSv->setCurrentIndex(0);
    // The index in the contract box is what the card stores: the second entry is kept as "1" and
    // listed as "гражданско-правовой".
    f.ComboBoxDg->setCurrentIndex(1);
    ClickButton(d, "BitBtnOK");
  });
  View.CardAdd();
  EXPECT_EQ(form, "СЗВ-6-3");
  EXPECT_EQ(year, "2012");
  EXPECT_FALSE(yearOpen);
  std::string code;
  // The editor does not hand back the new card's code, so the card is found by the proposed
  // number.
  ASSERT_TRUE(View.Use->CodeOfValueDefFind(0, "ПАЧ", "00005", "", code));
  const std::pair<const char *, const char *> stored[] = {
      {"КАТ", "НР"}, {"ФРМ", "СЗВ-6-3"}, {"СВД", "исходные"}, {"ДГВ", "1"}, {"ГОД", "2012"}};
  for (const auto &[key, value] : stored)
    EXPECT_EQ(Value(code, key), value) << key;
  ASSERT_EQ(View.ListBox->Lines.Count(), 1);
  EXPECT_EQ(View.Cell(Kard63ColContract, 0), "гражданско-правовой");
}

// The category, form, type and contract are open for a new pack only; "Разрешить исправление"
// opens them again for an existing one, all but the category box.
TEST_F(PacksTest, AnExistingPacksFixedFieldsStayGreyedButTheAllowedOnes) {
  // Writes each control as its object name with "+" for enabled or "-" for greyed, then the tick,
  // so one string comparison covers the whole state and a failure shows which control differs.
  const auto states = [](TFormKardJob &f) {
    std::string s;
    for (QWidget *w : std::initializer_list<QWidget *>{f.ButtonKt, f.EditKt, f.ComboBoxFr,
                                                       f.ComboBoxSv, f.ComboBoxDg})
      s += QtToCp(w->objectName()) + (w->isEnabled() ? "+ " : "- ");
    return s + (f.CheckBoxEn->isChecked() ? "ticked" : "unticked");
  };
  std::string added, edited, allowed;
  User().In("FormKardJob").Then([&](QDialog *d) {
    added = states(Job(d));
    ClickButton(d, "BitBtnCancel");
  });
  View.CardAdd();
  Pack("00003");
  Select("00003");
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    edited = states(f);
    // Ticking the box must take effect at once, as the second snapshot is taken in the same open
    // editor.
    f.CheckBoxEn->setChecked(true);
    allowed = states(f);
    ClickButton(d, "BitBtnCancel");
  });
  View.CardEdit();
  EXPECT_EQ(added, "ButtonKt+ EditKt+ ComboBoxFr+ ComboBoxSv+ ComboBoxDg+ ticked");
  EXPECT_EQ(edited, "ButtonKt- EditKt- ComboBoxFr- ComboBoxSv- ComboBoxDg- unticked");
  EXPECT_EQ(allowed, "ButtonKt+ EditKt- ComboBoxFr+ ComboBoxSv+ ComboBoxDg+ ticked");
}

// A pack whose contract was never chosen opens and is stored as "трудовой".
TEST_F(PacksTest, ANewSzv63PackOpensOnTheEmploymentContract) {
  std::string contract;
  // The handler reads ComboBoxDg but does not set it, so the stored "0" comes from the state in
  // which the editor opens.
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    contract = QtToCp(f.ComboBoxDg->currentText());
    User().In("Категории (2012 год)").Then([](QDialog *c) {
      static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
      ClickButton(c, "BitBtnOK");
    });
    ClickButton(d, "ButtonKt");
    f.ComboBoxSv->setCurrentIndex(0);
    ClickButton(d, "BitBtnOK");
  });
  View.CardAdd();
  EXPECT_EQ(contract, "трудовой");
  std::string code;
  ASSERT_TRUE(View.Use->CodeOfValueDefFind(0, "ПАЧ", "00005", "", code));
  EXPECT_EQ(Value(code, "ДГВ"), "0");
  ASSERT_EQ(View.ListBox->Lines.Count(), 1);
  EXPECT_EQ(View.Cell(Kard63ColContract, 0), "трудовой");
}

TEST_F(PacksTest, TheChecksKeepTheEditorOpenInTheirOrder) {
  // This pack is there for the duplicate case, where a typed "4" must be recognised as 00004.
  Pack("00004");
  const struct {
    const char *Number, *Kind, *Year, *Category, *Box, *Focus;
  } cases[] = {
      {"0", "исходные", "", "НР", "\rНомер пачки должен быть указан обязательно!\r", "EditPach"},
      {"4", "исходные", "", "НР",
       "\rПачка с номером 00004 уже существует!\r\rНомера пачек не должны совпадать!\r",
       "EditPach"},
      {"7", "корректирующие", "2009", "НР",
       "\rГод указан неверно: 2009!\r\rГод не может быть меньше 2010!\r", "EditYear"},
      {"7", "исходные", "", "",
       "\rНе указана \"Категория плательщика\"!\rВыберите ее из справокника.\r", "ButtonKt"},
      // АСБ is a category from 2012 on; its box leaves the focus on the button pressed.
      {"7", "корректирующие", "2011", "АСБ",
       "\rВыбранная категория плательщика (АСБ)\rВ 2011 году не действует!\r", "BitBtnOK"},
      {"7", "корректирующие", "2012", "НР",
       "\rГод указан неверно: 2012!\r\r\"Корректирующие\" и \"Отменяющие\" сведения\rмогут "
       "быть только за предыдущие годы!\r",
       "EditYear"},
  };
  // Each case breaks one rule and expects exactly one box, the editor still open and the focus as
  // listed.
  for (const auto &c : cases) {
    bool open = false;
    std::string focus;
    User().In("FormKardJob").Then([&](QDialog *d) {
      TFormKardJob &f = Job(d);
      TextSet(f.EditPach, c.Number);
      // The type is set before the year because choosing the initial type puts the report's year
      // back. An empty Year in a case leaves the year the editor chose.
      f.ComboBoxSv->setCurrentIndex(pfrlegacy::PackKindOfText(c.Kind));
      if (*c.Year)
        TextSet(f.EditYear, c.Year);
      TextSet(f.EditKt, c.Category);
      Box("Внимание!", mrOK);
      // As a mouse click does, the button takes the focus first.
      f.BitBtnOK->setFocus();
      ClickButton(d, "BitBtnOK");
      // Visibility and focus must be read before Cancel, which closes the editor and lets CardAdd
      // return.
      open = d->isVisible();
      if (QWidget *w = d->focusWidget())
        focus = w->objectName().toStdString();
      ClickButton(d, "BitBtnCancel");
    });
    View.CardAdd();
    EXPECT_TRUE(open) << c.Box;
    EXPECT_EQ(focus, c.Focus) << c.Box;
    ASSERT_EQ(Boxes.size(), 1u) << c.Box;
    EXPECT_EQ(Boxes[0], c.Box);
    Boxes.clear();
  }
  // Only 00004 is there: none of the refused packs was stored.
  EXPECT_EQ(View.Use->CardCountGet(), 1);

  // A corrective pack of an earlier year passes; back to initial, the year is the report's.
  std::string yearAfter;
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    f.ComboBoxSv->setCurrentIndex(1);
    TextSet(f.EditYear, "2011");
    f.ComboBoxSv->setCurrentIndex(0);
    yearAfter = TextOf(f.EditYear);
    // The pack finally stored is a cancelling one, index 2, so the search below goes by
    // "отменяющие". Its year is typed again because the switch to initial replaced it with 2012.
    f.ComboBoxSv->setCurrentIndex(2);
    TextSet(f.EditYear, "2011");
    TextSet(f.EditKt, "СХ");
    ClickButton(d, "BitBtnOK");
  });
  View.CardAdd();
  EXPECT_EQ(yearAfter, "2012");
  std::string code;
  ASSERT_TRUE(View.Use->CodeOfValueDefFind(0, "СВД", "отменяющие", "", code));
  EXPECT_EQ(Value(code, "ГОД"), "2011");
}

TEST_F(PacksTest, RenumberingMovesThePersonFileOrKeepsTheOldNumber) {
  const std::string code = Pack("00003");
  Pack("00006");
  // 00003 has a pack and its person file. 00005 has a file but no pack, so only a check of the
  // folder can refuse that number.
  FileBytesWrite(File("00003"), "cards");
  FileBytesWrite(File("00005"), "left over");
  // Refused: the editor's box, the editor cancelled; Failed: the rename's box after it.
  const auto renumber = [&](const char *Number, bool Refused, bool Failed = false) {
    Select("00003");
    User().In("FormKardJob").Then([&, Number, Refused](QDialog *d) {
      TextSet(Job(d).EditPach, Number);
      if (Refused) {
        Box("Внимание!", mrOK);
        ClickButton(d, "BitBtnOK");
        ClickButton(d, "BitBtnCancel");
      } else
        ClickButton(d, "BitBtnOK");
    });
    if (Failed)
      Box("Внимание", mrOK);
    View.CardEdit();
    ListRead();
  };
  // Onto another pack's number and onto a person file left behind: refused, nothing touched.
  renumber("6", true);
  renumber("5", true);
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0], "\rПачка с номером 00006 уже существует!\r\rНомера пачек не должны "
                      "совпадать!\r");
  EXPECT_EQ(Boxes[1], "\rФайл сведений пачки 00005 уже существует:\r\"00005Spis.LXB\"\r\r"
                      "Укажите другой номер пачки!\r");
  EXPECT_EQ(FileBytes(File("00005")), "left over");
  EXPECT_EQ(FileBytes(File("00003")), "cards");
  Boxes.clear();

  // While another user holds the file it cannot go: the pack keeps its number and its cards.
  {
    // The handle lives only in this block, and leaving it releases the file so that the same
    // renumbering can succeed further down.
    TLxFile held;
    held.FileNameSet(File("00003"));
    held.Open();
    ASSERT_TRUE(held.Opened());
    renumber("4", false, true);
  }
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0], "\rОшибка переименования файла:\r\"00003Spis.LXB\" в \"00004Spis.LXB\"!\r");
  // Number and file have to move together: a pack renumbered without its file would no longer lead
  // to its cards.
  EXPECT_EQ(Value(code, "ПАЧ"), "00003");
  EXPECT_FALSE(OsFileExists(File("00004")));

  TTempFolder logs;
  const std::string log = logs / "";
  // Logging is on only around the successful renumbering, so the text searched below belongs to
  // that one run.
  LogFileDefine(log, "PersRecords63_11a: ", 0, 20);
  LogFileEnable();
  renumber("4", false);
  LogFileDisable();
  EXPECT_EQ(Value(code, "ПАЧ"), "00004");
  EXPECT_EQ(FileBytes(File("00004")), "cards");
  EXPECT_FALSE(OsFileExists(File("00003")));
  // The move's line names the old file bare, unquoted.
  std::string text;
  // The log's file name is not assumed: whatever files the folder holds are joined and searched.
  for (const std::string &f : OsFolderList(log, false, true))
    text += FileBytes(log + f);
  EXPECT_NE(text.find("(0) - новый номер пачки (СЗВ-6-3): 00004"), std::string::npos) << text;
  EXPECT_NE(text.find("(1) - \"" + File("00004") + "\" <= 00003Spis.LXB\r"), std::string::npos)
      << text;
}

TEST_F(PacksTest, DeletingAPackOffersToDeleteItsPersonFile) {
  // Both boxes carry the same caption, so the order of queueing decides which gets which answer:
  // first the deletion is confirmed, then the question about the file gets the answer under test.
  for (const auto &[answer, kept] : {std::pair{mrNo, true}, {mrYes, false}}) {
    Pack("00003");
    FileBytesWrite(File("00003"), "cards");
    Select("00003");
    Box("Внимание", mrYes);
    Box("Внимание", answer);
    View.CardDelete();
    ListRead();
    EXPECT_EQ(View.ListBox->Lines.Count(), 0);
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1], "\rПачка удалена из списка.\rУдалить файл, содержащий сведения пачки?\r");
    EXPECT_EQ(OsFileExists(File("00003")), kept);
    Boxes.clear();
    // After the answer "no" the file is still there, so it is removed before the next round.
    OsFileDelete(File("00003"));
  }
  // Two packs of one number share the file: deleting one keeps it for the other, unasked.
  Pack("00003");
  // The type and the year differ, so this is not a duplicate although the number is the same.
  Pack("00003", "корректирующие", "2011");
  FileBytesWrite(File("00003"), "cards");
  Select("00003");
  Box("Внимание", mrYes);
  View.CardDelete();
  ListRead();
  EXPECT_EQ(View.ListBox->Lines.Count(), 1);
  // Only the confirmation came up; a question about the file would have added a second text.
  EXPECT_EQ(Boxes.size(), 1u);
  EXPECT_TRUE(OsFileExists(File("00003")));
}

TEST_F(PacksTest, TheListShowsTheTypeContractAndCounts) {
  const struct {
    const char *Svd, *Dgv, *Kind, *Shown, *Initial, *Corrective, *Contract;
  } cases[] = {
      {"", "0", "0", "ИСХ", " ", " ", "трудовой"},
      {"исходные", "1", "0", "ИСХ", "1", " ", "гражданско-правовой"},
      {"корректирующие", "", "1", "КОР", " ", "1", ""},
      {"отменяющие", "0", "2", "ОТМ", " ", "1", "трудовой"},
      {"Исходные", "7", "", "", "", "", ""},
  };
  // The cards are written straight into the base to get values such as the type "Исходные" and the
  // contract "7", which the list must show as empty.
  TLxBase base;
  base.FileNameSet(View.Use->FileName());
  ASSERT_TRUE(base.BaseOpen());
  int n = 0;
  for (const auto &c : cases) {
    // Without clearing, fields of the previous card could carry over into the next.
    base.ItemsClear();
    base.FieldSet("К", StrOfInt(++n));
    base.FieldSet("ПАЧ", StrPadLeft(StrOfInt(n), '0', 5));
    base.FieldSet("СВД", c.Svd);
    base.FieldSet("ДГВ", c.Dgv);
    base.FieldSet("КОЛ", "2");
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
  ListRead();
  ASSERT_EQ(View.ListBox->Lines.Count(), 5);
  for (int row = 0; row < 5; ++row) {
    // The rows need not stand in the order of writing, so the pack number leads back to the case:
    // 00003 is cases[2].
    const auto &c = cases[IntOfStr(View.Cell(Kard63ColPack, row)) - 1];
    std::string shown;
    // The cell holds the type's code and the displayed text is derived from it, for example "0"
    // shown as "ИСХ", so both are checked.
    View.CellTextGet(Kard63ColKind, row, shown, "");
    EXPECT_EQ(View.Cell(Kard63ColKind, row), c.Kind) << c.Svd;
    EXPECT_EQ(shown, c.Shown) << c.Svd;
    EXPECT_EQ(View.Cell(Kard63ColInitial, row), c.Initial) << c.Svd;
    EXPECT_EQ(View.Cell(Kard63ColCorrective, row), c.Corrective) << c.Svd;
    EXPECT_EQ(View.Cell(Kard63ColContract, row), c.Contract) << c.Svd;
  }
  // Only the second card counts as initial, since the one with an empty type shows "ИСХ" but is
  // left out of the count. The third and fourth make 2 corrective, and five cards of 2 persons
  // make 10.
  EXPECT_EQ(View.TotalGet(Kard63ColInitial), "1");
  EXPECT_EQ(View.TotalGet(Kard63ColCorrective), "2");
  EXPECT_EQ(View.TotalGet(Kard63ColCount), "10");
  EXPECT_EQ(View.Use->WordFormGet(0, 2), "пачке");
}

} // namespace
} // namespace persrecords63_11a
