// The windows of a report apart from the road: the pack header editor's checks and the
// renumbering of a pack's file, the ADV-11 row editor and statement, the person card's save
// check and the limit of its periods.
#include "forms/common/RowStore.h"
#include "forms/pfr-records/PersRecords4_06a/Adv.h"
#include "forms/pfr-records/PersRecords4_06a/KardJob.h"
#include "forms/pfr-records/PersRecords4_06a/PackList.h"
#include "forms/pfr-records/PersRecords4_06a/SpisJob.h"
#include "forms/pfr-records/PersRecords4_06a/SpisList.h"
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"
#include "testkit/TestKit.h"
#include "testkit/WindowFit.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>

namespace persrecords4_06a {
namespace {

class WindowsTest : public TSzv4Fixture {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open()); }
};

// A list's pictures as it draws them: column 0 marks every row, the Sorted columns show the
// sort marks, each a picture of the list's own.
void ListPicturesExpect(const TLxColLi &List, std::initializer_list<int> Sorted) {
  const auto drawn = [&List](int Image) {
    QPixmap *bitmap = nullptr;
    int transparent = 0;
    List.Images.ImageGet(Image, bitmap, transparent);
    return bitmap && !bitmap->isNull();
  };
  EXPECT_EQ(List.ColumnGet(0)->CellImage, ppNormal);
  EXPECT_TRUE(drawn(ppNormal));
  for (int col : Sorted) {
    SCOPED_TRACE(col);
    const TLxColLiItem &c = *List.ColumnGet(col);
    EXPECT_EQ(std::pair(c.ImageAsc, c.ImageDesc), std::pair(int(ppAsc), int(ppDesc)));
    EXPECT_TRUE(drawn(ppAsc) && drawn(ppDesc));
  }
}

TEST_F(WindowsTest, PackHeaderChecksInTheirOrder) {
  PackAdd("1", "НР", "СЗВ-4-1", "ИСХД");
  const std::string adv = PackAdd("2", "НР", "АДВ-11", "ИСХД");
  const struct {
    const char *Number;
    int Category, Form, Type;
    std::string Code; // the edited pack, empty for a new one
    const char *Box;  // the start of the refusal, "" none
  } cases[] = {
      {"0", 0, 1, 0, "", "\rНомер пачки должен быть указан обязательно!"},
      {"  ", 0, 1, 0, "", "\rНомер пачки должен быть указан обязательно!"},
      {"abc", 0, 1, 0, "", "\rНомер пачки должен быть указан обязательно!"},
      {"1/../x", 0, 1, 0, "", "\rНомер пачки содержит недопустимые символы!"},
      {"3\\x", 0, 1, 0, "", "\rНомер пачки содержит недопустимые символы!"},
      {" 1 ", 0, 2, 0, "", "\rПачка с номером 1 уже существует!"},
      {"5", 0, 0, 0, "", "\rИндивидуальные сведения должны состоять"},
      {"5", 1, 1, 0, "", "\r\"Категория плательщика\""},
      {"5", 0, 1, 3, "", "\r\"Тип сведений\""},
      {"5", 0, 1, -1, "", "\r\"Тип сведений\""},
      {"12abc", 0, 2, 0, "", ""},
      // The ADV-11 pack itself may be renumbered; 01 and 1 differ.
      {"7", 0, 0, 0, adv, ""},
      {"01", 0, 1, 0, "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Number);
    TFormKardJob f(Document(), *KardUse());
    f.Code = c.Code;
    TextSet(f.EditPach, c.Number);
    f.ComboBoxKt->setCurrentIndex(c.Category);
    f.ComboBoxFr->setCurrentIndex(c.Form);
    f.ComboBoxSv->setCurrentIndex(c.Type);
    TScriptedPrompt prompt;
    if (*c.Box)
      prompt.Answer(mrOK);
    EXPECT_EQ(f.DataCheck(), !*c.Box);
    if (*c.Box) {
      ASSERT_EQ(prompt.Calls.size(), 1u);
      EXPECT_EQ(prompt.Calls[0].Text.rfind(c.Box, 0), 0u) << prompt.Calls[0].Text;
    }
    // Stored as typed, trimmed.
    EXPECT_EQ(TextOf(f.EditPach), StrTrim(c.Number));
  }
}

// A new pack takes a file "Spis.LXB" left in the folder; when that cannot be, the pack keeps
// the number it was given: it has no old one.
TEST_F(WindowsTest, ANewPackKeepsItsNumberWhenALeftOverFileCannotBeTaken) {
  FileBytesWrite(Doc + "Spis.LXB", "left over");
  FileBytesWrite(Doc + "7Spis.LXB", "other");
  TKardJob job(Document());
  job.Use = KardUse();
  TFormKardJob f(Document(), *KardUse());
  TLxBase record;
  job.RecordToForm(0, record, &f, false);
  TextSet(f.EditPach, "7");
  f.ComboBoxFr->setCurrentIndex(2);
  f.ComboBoxSv->setCurrentIndex(0);
  TScriptedPrompt prompt;
  job.FormToRecord(0, record, &f, false);
  EXPECT_EQ(record.FieldGet("ПАЧ", "") + " " + record.FieldGet("ФРМ", ""), "7 СЗВ-4-2");
  EXPECT_TRUE(prompt.Calls.empty());
  EXPECT_EQ(FileBytes(Doc + "Spis.LXB"), "left over");
  EXPECT_EQ(FileBytes(Doc + "7Spis.LXB"), "other");
}

TEST_F(WindowsTest, RenumberingMovesThePersonFileOrKeepsTheOldNumber) {
  const struct {
    const char *Name;
    bool TargetThere, Held;
    const char *Stored;
  } cases[] = {
      {"moved", false, false, "7"},
      {"a file of the new number is there", true, false, "3"},
      {"another user holds the file", false, true, "3"},
  };
  TestHost().LogDefine();
  TestHost().LogEnable();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string from = Doc + "3Spis.LXB", to = Doc + "7Spis.LXB";
    OsFileDelete(to);
    FileBytesWrite(from, "cards");
    if (c.TargetThere)
      FileBytesWrite(to, "other");
    TLxFile held;
    held.FileNameSet(from);
    if (c.Held) {
      held.Open();
      ASSERT_TRUE(held.Opened());
    }
    TKardJob job(Document());
    job.Use = KardUse();
    TFormKardJob f(Document(), *KardUse());
    TLxBase record;
    record.FieldSet("ПАЧ", "3");
    record.FieldSet("КАТ", "НР");
    record.FieldSet("ФРМ", "СЗВ-4-2");
    record.FieldSet("СВД", "ИСХД");
    job.RecordToForm(0, record, &f, false);
    TextSet(f.EditPach, " 7 ");
    TScriptedPrompt prompt;
    if (std::string(c.Stored) == "3")
      prompt.Answer(mrCancel);
    job.FormToRecord(0, record, &f, false);
    held.Close();
    EXPECT_EQ(record.FieldGet("ПАЧ", ""), c.Stored);
    EXPECT_EQ(record.FieldGet("ФРМ", ""), "СЗВ-4-2");
    EXPECT_EQ(prompt.Pending(), 0u);
    if (std::string(c.Stored) == "7") {
      EXPECT_FALSE(OsFileExists(from));
      EXPECT_EQ(FileBytes(to), "cards");
    } else {
      EXPECT_EQ(FileBytes(from), "cards");
      EXPECT_EQ(OsFileExists(to), c.TargetThere);
      EXPECT_NE(prompt.Seen().find("Номер пачки оставлен прежним."), std::string::npos);
    }
    OsFileDelete(from);
  }
  TestHost().LogDisable();
  // The move's line names the old file bare, unquoted.
  const std::string log = LogText();
  EXPECT_NE(log.find("(0) - новый номер пачки (СЗВ-4-2): 7"), std::string::npos) << log;
  EXPECT_NE(log.find("(1) - \"" + Doc + "7Spis.LXB\" <= 3Spis.LXB\r"), std::string::npos) << log;
}

TEST_F(WindowsTest, AdvRowCheck) {
  const struct {
    const char *Name;
    bool BySign;
    const char *Key, *S1, *S2, *S3;
    int Answer; // to the box shown, 0 none
    bool Ok;
    const char *Box, *KeyAfter;
  } cases[] = {
      {"an empty year", false, "", "5", "", "", mrOK, false, "\rГод не указан", "0"},
      {"a year of three digits", false, "0123", "5", "", "", mrOK, false, "\rГод не указан", "123"},
      {"all sums zero, returned", false, "2006", "", "0", "", mrOK, false, "\rВсе суммы нулевые!",
       "2006"},
      {"all sums zero, kept", false, "2006", "", "", "", mrCancel, true, "\rВсе суммы нулевые!",
       "2006"},
      {"a negative sum", false, "2006", "-500", "", "", 0, true, "", "2006"},
      {"no sign", true, "", "5", "", "", mrOK, false, "\rПризнак начисления не указан!", ""},
      {"any sign", true, "Х", "5", "", "", 0, true, "", "Х"},
  };
  // The row editor has the suite's bold font, as the framework's windows have.
  EXPECT_TRUE(TFormAdvStart().font().bold());
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TFormAdvStart f;
    (c.BySign ? f.Edit1 : f.Edit5)->setEnabled(false);
    TextSet(c.BySign ? f.Edit5 : f.Edit1, c.Key);
    TextSet(f.Edit2, c.S1);
    TextSet(f.Edit3, c.S2);
    TextSet(f.Edit4, c.S3);
    TScriptedPrompt prompt;
    if (c.Answer)
      prompt.Answer(c.Answer);
    EXPECT_EQ(f.RowCheck(), c.Ok);
    EXPECT_EQ(prompt.Pending(), 0u);
    if (*c.Box) {
      ASSERT_EQ(prompt.Calls.size(), 1u);
      EXPECT_EQ(prompt.Calls[0].Text.rfind(c.Box, 0), 0u) << prompt.Calls[0].Text;
    }
    EXPECT_EQ(TextOf(c.BySign ? f.Edit5 : f.Edit1), c.KeyAfter);
    EXPECT_EQ(TextOf(f.Edit3), "0");
  }
}

TEST_F(WindowsTest, AdvStatementTakesTheAccruedSumsComputesAndSaves) {
  TFormADV adv(Document());
  const std::string file = Doc + "2Adv.LXB";
  adv.FileNameSet(file);
  TScriptedPrompt prompt;
  prompt.Answer(mrOK); // the count of persons changed from nothing
  std::string date;
  User().In("FormADV").Then([&](QDialog *d) {
    auto &f = static_cast<TFormADV &>(*d);
    date = TextOf(f.EditVed);
    f.TableSet(AdvStart, {{"2008", {"100", "10", "0"}}});
    f.TableSet(AdvPaid, {{"2008", {"50", "0", "0"}}, {"2009", {"500", "0", "0"}}});
    ClickButton(d, "PanelNachKBMasterBitBtnNach");
    ClickButton(d, "PanelFinKBMasterBitBtnCalc");
    ClickButton(d, "BitBtnOK");
  });
  adv.Execute({"2", "НР", "", "300.50", "1234.49", "3", "1"});
  EXPECT_EQ(date, "31.12.2009");
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rИзменено число застрахованных лиц.\r\rПрежнее значение: "
                                  "\rЗначение из пачек: 3\r");
  const auto items = [&](const char *Key) { return FixtureCardItems(file, "АДВ-11", Key); };
  EXPECT_EQ(items("ДАТ"), (std::vector<std::string>{"20091231"}));
  EXPECT_EQ(items("ЧСЛ"), (std::vector<std::string>{"3"}));
  EXPECT_EQ(items("Т2П"), (std::vector<std::string>{"Р"}));
  EXPECT_EQ(items("Т2С"), (std::vector<std::string>{"1234"}));
  EXPECT_EQ(items("Т2Н"), (std::vector<std::string>{"301"}));
  // 2008: 100 - 50; 2009: 1234 - 500; the savings part 10 stays with 2008, 301 with 2009.
  EXPECT_EQ(items("Т4Г"), (std::vector<std::string>{"2008", "2009"}));
  EXPECT_EQ(items("Т4С"), (std::vector<std::string>{"50", "734"}));
  EXPECT_EQ(items("Т4Н"), (std::vector<std::string>{"10", "301"}));
  EXPECT_EQ(items("Т3Г"), (std::vector<std::string>{"2008", "2009"}));
}

TEST_F(WindowsTest, AdvStatementThatCannotBeSavedStaysOpen) {
  TFormADV adv(Document());
  const std::string file = Doc + "2Adv.LXB";
  adv.FileNameSet(file);
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  bool openAfterOK = false;
  std::string kept;
  User().In("FormADV").Then([&](QDialog *d) {
    auto &f = static_cast<TFormADV &>(*d);
    f.TableSet(AdvPaid, {{"2009", {"7", "0", "0"}}});
    TLxFile held;
    held.FileNameSet(file);
    held.Open();
    // The record file's retries give up.
    for (int i = 0; i < 6; ++i)
      prompt.Then(PromptGivingUpResult);
    ClickButton(d, "BitBtnOK");
    held.Close();
    openAfterOK = d->isVisible();
    kept = f.Table(AdvPaid).empty() ? "" : f.Table(AdvPaid)[0].Sums[0];
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute({"2", "НР", "", "", "", "0", "0"});
  EXPECT_TRUE(openAfterOK);
  EXPECT_EQ(kept, "7");
  EXPECT_EQ(FixtureCardItems(file, "АДВ-11", "Т3Г"), (std::vector<std::string>{"-"}));
}

TEST_F(WindowsTest, AdvStatementCheckStopsAtTheDateAndTheYearRules) {
  TFormADV adv(Document());
  adv.FileNameSet(Doc + "2Adv.LXB");
  TextSet(adv.EditVed, "31.02.2009");
  {
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    EXPECT_FALSE(adv.StatementCheck());
    EXPECT_NE(prompt.Seen().find("...по состоянию на дату"), std::string::npos);
  }
  TextSet(adv.EditVed, " 31.12.2009 ");
  adv.TableSet(AdvStart, {{"2010", {"1", "0", "0"}}});
  {
    TScriptedPrompt prompt;
    prompt.Answer(mrCancel); // "Оставить так"
    EXPECT_TRUE(adv.StatementCheck());
    EXPECT_EQ(TextOf(adv.EditVed), "31.12.2009");
  }
  {
    TScriptedPrompt prompt;
    prompt.Answer(mrOK); // "Вернуться"
    EXPECT_FALSE(adv.StatementCheck());
    EXPECT_EQ(adv.PageControl1->currentIndex(), AdvStart);
  }
}

// Add and Edit of a statement table through its buttons: the editor's key edit that the table
// does not use is disabled on the button face's colour, every edit has its named label, and the
// row added or edited is the one selected afterwards.
TEST_F(WindowsTest, AdvRowEditorFromTheTablesButtons) {
  TFormADV adv(Document());
  adv.FileNameSet(Doc + "2Adv.LXB");
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  std::vector<std::string> seen;
  const auto editor = [&](const char *Key, const char *Sum) {
    User().In("FormAdvStart").Then([&seen, Key, Sum](QDialog *e) {
      auto &r = static_cast<TFormAdvStart &>(*e);
      QLineEdit *off = r.Edit1->isEnabled() ? r.Edit5 : r.Edit1;
      seen.push_back(off->objectName().toStdString() +
                     (off->palette().color(QPalette::Base) == off->palette().color(QPalette::Button)
                          ? " grey"
                          : " white"));
      for (const auto &[label, text] : {std::pair{"Label5", "Признак начисления"},
                                        {"Label1", "Год"},
                                        {"Label2", "Сумма стр.части"},
                                        {"Label3", "Сумма нак.части"},
                                        {"Label4", "Сумма по доп.тарифу"}}) {
        auto *l = e->findChild<QLabel *>(QString::fromLatin1(label));
        EXPECT_TRUE(l && QtToCp(l->text()) == text) << label;
      }
      TextSet(r.Edit1->isEnabled() ? r.Edit1 : r.Edit5, Key);
      TextSet(r.Edit2, Sum);
      ClickButton(e, "BitBtnOK");
    });
  };
  std::string added, edited;
  User().In("FormADV").Then([&](QDialog *d) {
    auto &f = static_cast<TFormADV &>(*d);
    f.TableSet(AdvStart, {{"2005", {"1", "0", "0"}}, {"2007", {"3", "0", "0"}}});
    TLxColLi &l = *f.Masters[AdvStart]->ColLi;
    const auto selectedKey = [&f, &l] {
      return f.Tables[AdvStart]->Value(l.RowSelected(), AdvTableKeys[AdvStart][0]);
    };
    l.RowSelect(1);
    editor("2006", "5");
    f.Masters[AdvStart]->BitBtnAdd->click();
    added = selectedKey();
    editor("2004", "6");
    f.Masters[AdvStart]->BitBtnEdit->click();
    edited = selectedKey();
    editor("Р", "7");
    f.PageControl1->setCurrentIndex(AdvAccrued);
    f.Masters[AdvAccrued]->BitBtnAdd->click();
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute({"2", "НР", "", "", "", "0", "0"});
  EXPECT_EQ(seen, (std::vector<std::string>{"Edit5 grey", "Edit5 grey", "Edit1 grey"}));
  EXPECT_EQ(added, "2006");
  EXPECT_EQ(edited, "2004");
}

// The widget lies whole inside each of its parents up to the window.
bool WholeInView(QWidget *Widget, QWidget *Window) {
  for (QWidget *w = Widget; w != Window; w = w->parentWidget())
    if (!w->parentWidget() || !w->parentWidget()->rect().contains(
                                  QRect(w->mapTo(w->parentWidget(), QPoint(0, 0)), w->size())))
      return false;
  return true;
}

// The visible controls of a window that overlap another one, as "name/name".
std::vector<std::string> Overlaps(QWidget *Window) {
  std::vector<QWidget *> shown;
  for (QWidget *w : Window->findChildren<QWidget *>())
    if (w->isVisible() &&
        (qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w) ||
         qobject_cast<QLabel *>(w) || qobject_cast<QTabBar *>(w) ||
         (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parent()))))
      shown.push_back(w);
  const auto at = [Window](QWidget *w) { return QRect(w->mapTo(Window, QPoint(0, 0)), w->size()); };
  std::vector<std::string> found;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (!shown[i]->isAncestorOf(shown[j]) && !shown[j]->isAncestorOf(shown[i]) &&
          at(shown[i]).intersects(at(shown[j])))
        found.push_back(shown[i]->objectName().toStdString() + "/" +
                        shown[j]->objectName().toStdString());
  return found;
}

// The statement opens at 767 x 344 within a 1366 x 768 screen; on every tab its table shows
// several rows and the totals row, its buttons beside it ("Начислено" and "Расчет" under
// "Удалить"), and no control lies over another; the tabs scroll with their captions whole.
TEST_F(WindowsTest, AdvStatementWindowShowsRowsTotalsAndButtonsApart) {
  TFormADV adv(Document());
  adv.FileNameSet(Doc + "2Adv.LXB");
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  User().In("FormADV").Then([&](QDialog *d) {
    auto &f = static_cast<TFormADV &>(*d);
    EXPECT_EQ(d->size(), QSize(767, 344));
    EXPECT_LE(d->frameGeometry().width(), 1366);
    EXPECT_LE(d->frameGeometry().height(), 768);
    // The values from the packs on grey, still editable.
    for (QLineEdit *e : {f.EditPachCount, f.EditPeopCount, f.EditKod}) {
      EXPECT_EQ(e->palette().color(QPalette::Base), e->palette().color(QPalette::Button));
      EXPECT_FALSE(e->isReadOnly());
    }
    EXPECT_NE(f.EditVed->palette().color(QPalette::Base),
              f.EditVed->palette().color(QPalette::Button));
    EXPECT_TRUE(f.PageControl1->usesScrollButtons());
    EXPECT_EQ(f.PageControl1->elideMode(), Qt::ElideNone);
    const TAdvTable five = {{"2005", {"1", "0", "0"}},
                            {"2006", {"2", "0", "0"}},
                            {"2007", {"3", "0", "0"}},
                            {"2008", {"4", "0", "0"}},
                            {"2009", {"5", "0", "0"}}};
    for (int t = 0; t < AdvTableCount; ++t) {
      SCOPED_TRACE(t);
      f.TableSet(t, five);
      f.PageControl1->setCurrentIndex(t);
      QCoreApplication::processEvents();
      TLxColLi &l = *f.Masters[size_t(t)]->ColLi;
      EXPECT_GE(l.ListBox->viewport()->height() / l.ListBox->ItemHeight, 5);
      // The totals row is on the screen, whole, under the rows.
      EXPECT_TRUE(l.HeaderDown->isVisible());
      EXPECT_TRUE(WholeInView(l.HeaderDown, d));
      EXPECT_GT(l.HeaderDown->height(), 10);
      EXPECT_EQ(l.TotalGet(2), "15");
      for (QPushButton *b : f.Masters[size_t(t)]->PanelButton->findChildren<QPushButton *>())
        if (b->isVisible()) {
          EXPECT_TRUE(WholeInView(b, d)) << b->objectName().toStdString();
        }
      EXPECT_EQ(Overlaps(d), std::vector<std::string>{});
      EXPECT_EQ(CutTexts(d), std::vector<std::string>{});
    }
    EXPECT_TRUE(f.BitBtnNach->isVisible() || f.PageControl1->currentIndex() != AdvAccrued);
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute({"2", "НР", "", "", "", "0", "0"});
}

class CardTest : public WindowsTest {
protected:
  TSpisUse Use;
  void SetUp() override {
    WindowsTest::SetUp();
    Use.FileNameSet(Doc + "1Spis.LXB");
    ASSERT_TRUE(Use.BaseControl(true, true, true));
  }
};

// A person's service list and the statement's four tables draw the card picture in the first
// column of their rows, and their Добавить, Исправить and Удалить carry the card pictures.
TEST_F(CardTest, MasterListsCarryTheirRowAndButtonPictures) {
  TFormSpisJob job(Document(), Use);
  TFormADV adv(Document());
  std::vector<std::string> seen = {kit::MasterPicturesSeen(*job.StagMaster)};
  for (const auto &m : adv.Masters)
    seen.push_back(kit::MasterPicturesSeen(*m));
  EXPECT_EQ(seen, std::vector<std::string>(1 + AdvTableCount, "1111"));
}

TEST_F(CardTest, SaveCheckOfTheMainData) {
  const struct {
    const char *Name;
    const char *Snils, *Db, *Mb, *Gb;
    bool Address;
    bool Ok;
    const char *Box;
    const char *Leave; // years.months.days after the check
  } cases[] = {
      {"an empty number", "", "", "", "", true, false,
       "\rОшибка в номере свидетельства ПФ:\rНеверная длина!", ".."},
      {"a letter at position 5", "112-А33-445 95", "", "", "", true, false,
       "\rОшибка в номере свидетельства ПФ:\rНеверный символ \"А\" в позиции: 5!", ".."},
      {"sick leave carried", " 112-233-445 95 ", "45", "13", "0", true, true, "", "1.2.15"},
      {"sick leave of two years", "112-233-445 95", "30", "11", "1", true, false,
       "\rНеправильно указано количество больничных дней!", ".."},
      {"no address", "112 233 445 95", "", "", "", false, false,
       "\rНе указан адрес застрахованного лица!", ".."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TFormSpisJob f(Document(), Use);
    f.TextPut("EditPFN", c.Snils);
    f.TextPut("EditDb", c.Db);
    f.TextPut("EditMb", c.Mb);
    f.TextPut("EditGb", c.Gb);
    f.TextPut("EditSct", "12.34");
    if (c.Address) {
      f.AddressParts[10] = "ТУЛА";
      f.AddressShow();
    }
    TScriptedPrompt prompt;
    if (*c.Box)
      prompt.Answer(mrOK);
    EXPECT_EQ(f.CardCheck(), c.Ok);
    if (*c.Box) {
      ASSERT_EQ(prompt.Calls.size(), 1u);
      EXPECT_EQ(prompt.Calls[0].Text.rfind(c.Box, 0), 0u) << prompt.Calls[0].Text;
    }
    if (std::string(c.Leave) != "..") {
      EXPECT_EQ(f.Text("EditGb") + "." + f.Text("EditMb") + "." + f.Text("EditDb"), c.Leave);
    }
    // The number is trimmed in its edit, the sums are normalised, whatever the outcome.
    EXPECT_EQ(f.Text("EditPFN"), StrTrim(c.Snils));
    EXPECT_EQ(f.Text("EditSct"), "12.34");
    EXPECT_EQ(f.Text("EditSnk"), "0.00");
  }
}

TEST_F(CardTest, ADuplicateNumberMayBeKept) {
  {
    TLxBase base;
    base.FileNameSet(Use.FileName());
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.FieldSet("К", "9");
    base.FieldSet("ТБН", "4");
    base.FieldSet("ФАМ", "ПЕТРОВ");
    base.FieldSet("СРН", "112-233-445 95");
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  TFormSpisJob f(Document(), Use);
  f.TextPut("EditPFN", "112-233-445 95");
  f.AddressParts[10] = "ТУЛА";
  f.AddressShow();
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  EXPECT_TRUE(f.CardCheck());
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rДублирование номера свидетельства ПФ\r\"112-233-445 "
                                  "95\"\rЭтот же номер указан у застрахованного лица:\r(4) "
                                  "ПЕТРОВ  !\r");
  // The card itself is no duplicate of its own.
  f.Code = "9";
  EXPECT_TRUE(f.CardCheck());
}

TEST_F(CardTest, AnSzv42CardHoldsOnePeriod) {
  Use.FormSet("СЗВ-4-2");
  TFormSpisJob f(Document(), Use);
  f.StagLists->Add({"20090101", "20091231"});
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  f.StagAdd();
  EXPECT_EQ(f.StagLists->Count(), 1);
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rДобавление записи о стаже невозможно!\r\rРазрешенное для "
                                  "данной пачки\rколичество записей о стаже: 1\r");
}

// Add offers the selected period's thirteen values; only a latest end moves its dates, so
// where none is known (an open period and no valid end of the report's period) the selected
// period's own dates are offered.
TEST_F(CardTest, AddOffersTheSelectedPeriod) {
  TDllServicePeriods07a &periods = *DllServicePeriods07aAlarm();
  const THeadVar &g = Document().G();
  periods.CandidatesSysAdd(g.PathSysDll, g.PathApplication, "ServicePeriods07a.dll");
  ASSERT_TRUE(periods.LoadWarn());
  periods.PathSysDllSet(g.PathSysDll);
  periods.Alarm();
  TFormSpisJob f(Document(), Use);
  f.StagLists->Add({"20090301", "", "РКС"});
  f.StagMaster->ColLi->RowSelect(0);
  const auto offered = [&f, this](const std::string &End) {
    Document().PeriodEnd = End;
    std::string seen;
    User().In("FormPeriod").Then([&seen](QDialog *p) {
      for (const char *name : {"EditStart", "EditFinish", "EditTer"})
        seen += TextOf(p->findChild<QLineEdit *>(QString::fromLatin1(name))) + "|";
      p->done(mrCancel);
    });
    f.StagAdd();
    return seen;
  };
  EXPECT_EQ(offered(""), "01.03.2009||РКС|");
  // With the report's end known, the open period ends there and the next starts the day after.
  EXPECT_EQ(offered("20091231"), "01.01.2010|31.12.2009|РКС|");
  EXPECT_EQ(f.StagLists->Count(), 1);
  periods.Retreat();
  periods.Unload();
  DllServicePeriods07aRetreat();
}

TEST_F(CardTest, ThePeriodsListAndTheStatementTablesDrawTheirMarks) {
  TFormSpisJob f(Document(), Use);
  ListPicturesExpect(*f.StagMaster->ColLi, {1, 2});
  TFormADV adv(Document());
  for (int t = 0; t < AdvTableCount; ++t) {
    SCOPED_TRACE(t);
    ListPicturesExpect(*adv.Masters[size_t(t)]->ColLi, {1});
  }
}

// A cancelling pack's sums are empty and disabled on opening, and saved as "0.00".
TEST_F(CardTest, ACancellingPackEmptiesAndDisablesTheSums) {
  TFormSpisJob f(Document(), Use);
  f.PackInfoType = "ИСХД-ОТМН";
  f.TextPut("EditSct", "5");
  User().In("FormSpisJob").Then([](QDialog *d) {
    auto &w = static_cast<TFormSpisJob &>(*d);
    EXPECT_EQ(w.Text("EditSct"), "");
    EXPECT_FALSE(w.Edit("EditSnk")->isEnabled());
    w.TextPut("EditPFN", "112-233-445 95");
    w.AddressParts[10] = "ТУЛА";
    w.AddressShow();
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_EQ(UiModalShow(&f), mrOK);
  TSpisJob job(Document());
  TLxBase card;
  job.FormToRecord(0, card, &f, false);
  EXPECT_EQ(card.FieldGet("ССЧ", "?"), "0.00");
  EXPECT_EQ(card.FieldGet("СНЧ", "?"), "0.00");
}

// Leaving a sum keeps it as typed; the save check makes it two decimals, cutting the rest.
TEST_F(CardTest, TheSumsAreNormalisedByTheSaveCheckNotOnLeaving) {
  TFormSpisJob f(Document(), Use);
  f.TextPut("EditSnk", "12.349");
  for (const char *name : {"EditSct", "EditSnk"})
    EditExitRun(f.Edit(name));
  EXPECT_EQ(f.Text("EditSct"), "");
  EXPECT_EQ(f.Text("EditSnk"), "12.349");
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  f.CardCheck();
  EXPECT_EQ(f.Text("EditSct"), "0.00");
  EXPECT_EQ(f.Text("EditSnk"), "12.34");
}

// The main data tab as the card reads: the accrued contributions in their group, each leave's
// label over its "год, мес., дн.", the height fixed, and nothing cut off at the opening size.
TEST_F(CardTest, TheMainDataTabAsTheCardReads) {
  TFormSpisJob f(Document(), Use);
  auto *group = f.findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(QtToCp(group->title()), " &4. Сумма начисленных страховых взносов ");
  EXPECT_EQ(QtToCp(group->toolTip()), "Сумма начисленных страховых взносов");
  EXPECT_EQ(f.Edit("EditSct")->parentWidget(), group);
  EXPECT_EQ(f.Edit("EditSnk")->parentWidget(), group);
  const std::pair<const char *, const char *> labels[] = {
      {"Label7", "страховая часть"},
      {"Label8", "накопительная часть"},
      {"Label9", "по временной нетрудоспособности"},
      {"Label4", "год, мес., дн."},
      {"Label10", "отпуск без сохранения заработной платы"},
      {"Label11", "год, мес., дн."}};
  for (const auto &[name, text] : labels) {
    auto *label = f.findChild<QLabel *>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(QtToCp(label->text()), text) << name;
  }
  EXPECT_EQ(f.minimumHeight(), 380);
  EXPECT_EQ(f.maximumHeight(), 380);
  EXPECT_GE(f.minimumWidth(), 600);
  User().In("FormSpisJob").Then([](QDialog *d) {
    auto &w = static_cast<TFormSpisJob &>(*d);
    const QRect tab = w.TabSheet1->rect();
    for (QWidget *c : w.TabSheet1->findChildren<QWidget *>()) {
      if (!c->isVisible())
        continue;
      const QRect at(c->mapTo(w.TabSheet1, QPoint(0, 0)), c->size());
      EXPECT_TRUE(tab.contains(at)) << QtToCp(c->objectName());
      if (auto *label = qobject_cast<QLabel *>(c)) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << QtToCp(c->objectName());
      }
    }
    SaveScreenshot(&w, "szv4-card");
    ClickButton(d, "BitBtnCancel");
  });
  UiModalShow(&f);
}

// The pack list's "Работа с пачкой" and "Выход" with their hints; the person list's "Да" and
// "Выход", opened maximised.
TEST_F(WindowsTest, TheListsNameTheirChooseAndLeave) {
  TFormKard packs(Document());
  EXPECT_EQ(QtToCp(packs.BitBtnOK->text()), "Работа с пачкой");
  EXPECT_EQ(QtToCp(packs.BitBtnOK->toolTip()), "Работать с выбранной пачкой");
  EXPECT_EQ(QtToCp(packs.BitBtnCancel->text()), "Выход");
  EXPECT_EQ(QtToCp(packs.BitBtnCancel->toolTip()), "Выход из отчета");
  EXPECT_EQ(QtToCp(packs.CmdOK.Menu->text()), "Работа с пачкой");
  EXPECT_EQ(QtToCp(packs.CmdOK.Menu->toolTip()), "Выбрать карточку");
  EXPECT_EQ(QtToCp(packs.CmdCancel.Menu->text()), "Выход");
  EXPECT_EQ(QtToCp(packs.CmdCancel.Popup->text()), "Выход");
  EXPECT_EQ(QtToCp(packs.CmdCancel.Menu->toolTip()), "Выход из отчета");
  EXPECT_EQ(QtToCp(packs.PanelMain->toolTip()), "Список карточек");
  // The list box's pop-up menu is PopupMenu1.
  EXPECT_NE(packs.findChild<QMenu *>(QStringLiteral("PopupMenu1")), nullptr);
  // Работа с пачкой and the split on the left, Выход on the right.
  EXPECT_EQ(packs.ResultLayout->indexOf(packs.BitBtnOK), 0);
  EXPECT_EQ(packs.ResultLayout->indexOf(packs.BitBtnSplit), 1);
  EXPECT_EQ(packs.ResultLayout->indexOf(packs.BitBtnCancel), packs.ResultLayout->count() - 1);

  TSpisUse use;
  use.FileNameSet(Doc + "1Spis.LXB");
  TFormSpis persons(Document(), use, {"1", "НР", "СЗВ-4-2", "ИСХД"});
  EXPECT_EQ(QtToCp(persons.BitBtnOK->text()), "Да");
  EXPECT_EQ(QtToCp(persons.BitBtnCancel->text()), "Выход");
  EXPECT_EQ(QtToCp(persons.BitBtnCancel->toolTip()), "Завершить работу с пачкой");
  EXPECT_EQ(QtToCp(persons.CmdCancel.Tool->toolTip()), "Завершить работу с пачкой");
  EXPECT_EQ(QtToCp(persons.CmdOK.Menu->toolTip()), "Выбрать карточку");
  EXPECT_TRUE(persons.windowState() & Qt::WindowMaximized);
}

// "Работа с пачкой" follows whether a pack can be worked with: while the window is disabled
// (as during a split) its menu and pop-up items are hidden and the button and tool button
// disabled; "Добавить пачку" is only disabled.
TEST_F(WindowsTest, WorkWithThePackIsHiddenWhileItCannotRun) {
  TFormKard packs(Document());
  const auto state = [&packs] {
    return std::vector<bool>{packs.CmdOK.Menu->isVisible(), packs.CmdOK.Popup->isVisible(),
                             packs.CmdOK.Menu->isEnabled(), packs.CmdOK.Tool->isEnabled(),
                             packs.BitBtnOK->isEnabled(),   packs.CmdAdd.Menu->isVisible(),
                             packs.CmdAdd.Menu->isEnabled()};
  };
  packs.setEnabled(false);
  packs.ButtonsRefresh(KindNone, true);
  EXPECT_EQ(state(), std::vector<bool>({false, false, false, false, false, true, false}));
  EXPECT_EQ(QtToCp(packs.CmdOK.Menu->text()), "Работа с пачкой");
  packs.setEnabled(true);
  packs.ButtonsRefresh(KindNone, true);
  EXPECT_EQ(state(), std::vector<bool>({true, true, true, true, true, true, true}));
}

// The report parameters at their opening size: the long captions and the check texts beside
// their fields stand whole.
TEST_F(WindowsTest, TheParametersShowTheirCaptionsWhole) {
  std::vector<std::string> cut;
  User().In("FormRekv").Then([&cut](QDialog *d) {
    for (const char *name : {"LabelName", "LabelShortName", "LabelINNInfo", "LabelRNRInfo"}) {
      auto *l = d->findChild<QLabel *>(QString::fromLatin1(name));
      if (!l || l->width() < l->fontMetrics().horizontalAdvance(l->text()))
        cut.push_back(name);
    }
    auto *inn = d->findChild<QLabel *>(QStringLiteral("LabelINNInfo"));
    if (inn &&
        inn->width() < inn->fontMetrics().horizontalAdvance(CpToQt("Неверная контрольная сумма")))
      cut.push_back("the longest check text");
    // The period of service: "Начало" and "Конец" under "Стаж".
    for (const auto &[name, text] : {std::pair{"LabelStag", "Стаж"}, {"LabelStag1", "Начало"}}) {
      auto *l = d->findChild<QLabel *>(QString::fromLatin1(name));
      if (!l || QtToCp(l->text()) != text)
        cut.push_back(name);
    }
    d->done(mrCancel);
  });
  UiModalShow(Rekv.get());
  EXPECT_EQ(cut, std::vector<std::string>{});
}

} // namespace
} // namespace persrecords4_06a

namespace persrecords4_06a {
namespace {

// A box as the user meets it: its text, its one button pressed.
TScriptedUser::TStep BoxExpect(const std::string &Text, const std::string &Button) {
  return [Text, Button](QDialog *d) {
    const TBoxFacts box = BoxFacts(d);
    EXPECT_EQ(box.Text, Text);
    EXPECT_EQ(box.Buttons, std::vector<std::string>{Button});
    if (!box.ButtonNames.empty())
      ClickButton(d, box.ButtonNames[0]);
  };
}

// The person list as the pack list runs it: both outside modules loaded while it is shown, a
// pack of 200 cards writes its file, one of 201 refuses it with the split message and warns
// again, without the way to split, when the window closes.
TEST_F(WindowsTest, ThePackOfMoreThanTwoHundredCardsIsRefusedItsFiles) {
  const std::string count = "\rДокументов в пачке: 201\rПачка должна быть разделена на "
                            "несколько!\r(По 200 документов в каждой)\r";
  for (int cards : {200, 201}) {
    SCOPED_TRACE(cards);
    TSpisUse use;
    use.FileNameSet(Doc + StrOfInt(cards) + "Spis.LXB");
    PersonFileMake(use, std::vector<TFixtureItems>(size_t(cards), {{"ФАМ", "Ф"}}));
    TFormSpis persons(Document(), use, {StrOfInt(cards), "НР", "СЗВ-4-2", "ИСХД"});
    bool loaded = false;
    User().In("FormSpis").Then([&loaded](QDialog *d) {
      loaded = !DllServicePeriods07a()->NotLoaded() && !DllAddrDir07a()->NotLoaded();
      ClickButton(d, "BitBtnXml");
      ClickButton(d, "BitBtnCancel");
    });
    if (cards == 200)
      User().In("FormEFFile").Answer(mrCancel);
    else
      User()
          .In("Внимание!")
          .Then(BoxExpect(count + "\rДля этого нужно завершить рабюоту с пачкой\rи нажать кнопку "
                                  "\"Разделить по 200\".\r",
                          "Да"))
          .In("Внимание!")
          .Then(BoxExpect(count, "Да"));
    EXPECT_EQ(persons.ExecuteEdit(true, true, true), mrCancel);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(DllServicePeriods07a()->NotLoaded() && DllAddrDir07a()->NotLoaded());
    EXPECT_EQ(User().Pending(), 0u);
  }
}

// Without the address directory the window does not open and the periods module, loaded
// first, is let go again; with it, a pack opened for the first time gets its empty file.
TEST_F(WindowsTest, WithoutTheAddressDirectoryThePersonListStaysShut) {
  const std::string module = SysDll + "AddrDir07a.so", aside = Tmp / "AddrDir07a.so";
  std::filesystem::rename(module, aside);
  TestHost().LogDefine();
  TestHost().LogEnable();
  TSpisUse use;
  use.FileNameSet(Doc + "1Spis.LXB");
  {
    TFormSpis persons(Document(), use, {"1", "НР", "СЗВ-4-1", "ИСХД"});
    User()
        .In("Внимание!")
        .Then(BoxExpect("\rВыполнение невозможно!\rНеобходим модуль "
                        "\"AddrDir07a.dll\".\r\rОбратитесь к обслуживающему "
                        "персоналу.\r",
                        "Отмена"));
    EXPECT_EQ(persons.ExecuteEdit(true, true, true), 0);
    EXPECT_TRUE(DllServicePeriods07a()->NotLoaded());
    EXPECT_FALSE(OsFileExists(use.FileName()));
  }
  std::filesystem::rename(aside, module);
  TFormSpis persons(Document(), use, {"1", "НР", "СЗВ-4-1", "ИСХД"});
  int lines = -1;
  User().In("FormSpis").Then([&](QDialog *d) {
    lines = persons.PersonView->ListBox->Lines.Count();
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_EQ(persons.ExecuteEdit(true, true, true), mrCancel);
  EXPECT_EQ(lines, 0);
  EXPECT_TRUE(OsFileExists(use.FileName()));
  EXPECT_EQ(TextsMissingInOrder(LogText(), {"Загрузка модулей...", "Выгрузка модулей завершена",
                                            "Загрузка модулей...", "Загрузка модулей завершена",
                                            "Подготовка БД", "Стартовое чтение картотеки завершено",
                                            "Работа с пачкой...", "Работа с пачкой завершена",
                                            "Выгрузка модулей...", "Выгрузка модулей завершена"}),
            "");
  LogFileDisable();
}

} // namespace
} // namespace persrecords4_06a
