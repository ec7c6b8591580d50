/*
 * Runs the card and group jobs of the organisations catalogue against a cloned data set, driving
 * the real editors through a script of simulated user actions. Each test puts records into the
 * store, queues handlers in TScriptedUser for the dialogs to come, calls the job, and then reads
 * the stored fields back through Card, Group or FileRecords. Handlers are queued before the call
 * because the job returns only once its dialog has closed, and they are used up in the order the
 * dialogs appear. Job and the checks share one Store, so a saved edit is visible to the next step
 * of the same test.
 */
#include "catalogues/orgs/Orgs08a/CardJob.h"
#include "catalogues/common/GroupEditor.h"
#include "catalogues/common/Groups.h"
#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/orgs/common/MainCard.h"
#include "catalogues/orgs/tests/OrgsCloneFiles.h"
#include "catalogues/orgs/tests/OrgsFiles.h"
#include "framework/modules/DllAddrDir08a.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowDump.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orgs08a;

namespace {

// Both overloads turn the widget's Qt string into the code page string that the literals and
// stored values are compared in.
std::string Text(const QLineEdit *Edit) { return QtToCp(Edit->text()); }
std::string Text(const QLabel *Label) { return QtToCp(Label->text()); }

// Common ground of the card and group tests: two groups, a job bound to the fixture's store, and
// helpers that run one editor session from opening to saving.
class CardJobTest : public TOrgsCloneTest {
protected:
  void SetUp() override {
    TOrgsCloneTest::SetUp();
    // Comes after the base SetUp so that Job works on the same store that the checks read.
    Job.Use = Store;
    // Group 5 starts with a claim count (В) of 1 and group 8 with none, and both hang under the
    // top group " ". Append writes a card without touching these counts, so the 1 stands for the
    // card a test puts into group 5. Later expectations count from here: one more member makes 2,
    // and releasing the only one leaves an empty value.
    Append({{{"Г", "5"}, {"Н", "Склады"}, {"П", " "}, {"В", "1"}},
            {{"Г", "8"}, {"Н", "Юг"}, {"П", " "}}});
  }
  // Edits the card in its editor: Edit acts on the shown editor, which then saves.
  bool CardEdit(const std::string &Code, std::function<void(TFormMainCard &)> Edit) {
    // A fresh editor for each call, so nothing typed in one session carries over to the next; a
    // second CardEdit sees only what was saved.
    TFormMainCard form;
    form.CloneBind(Clone);
    // Queued ahead of ItemEditForm, which blocks until the editor closes. Capturing by reference
    // is sound since the handler runs while this function is still waiting.
    TScriptedUser::Get().Then([&](QDialog *) {
      // Any box that Edit provokes needs its own handler, queued by Edit before the click that
      // opens it. The OK click below follows Edit in every case, so Edit may leave the editor open
      // after a refused save and correct the field.
      Edit(form);
      ClickButton(&form, "BitBtnOK");
    });
    std::string code = Code;
    int32_t error = 0;
    // The first argument picks the list: 0 for cards, 1 for groups. The result is true when the
    // card was saved and false when the editor was cancelled.
    return Job.ItemEditForm(0, code, error, &form);
  }
  // A card added without its editor, as the module's AddCard adds it.
  bool AutoAdd(const std::string &Group, const orgs::TMainAutoValues &Values, std::string &Code) {
    // NumberKey depends on the slot's NumberSuffix, so a test that checks the number sets the
    // suffix before calling this.
    return orgs::MainCardAddAuto(*Store, Group, Values, Slot->NumberKey(),
                                 orgs::TMainKppPlace::AfterINN, Code);
  }
  // A new card of group 5 added through the editor given these texts and saved: its code and
  // the record the file got last.
  std::pair<std::string, std::string>
  NewCard(const std::vector<std::pair<const char *, const char *>> &Typed) {
    TFormMainCard form;
    form.CloneBind(Clone);
    // The new card joins the job's current group, which is where the П=5 at the end of the
    // expected records comes from.
    Job.CurrentGroup = "5";
    TScriptedUser::Get().Then([&](QDialog *d) {
      for (const auto &[name, text] : Typed)
        TypeInto(d, name, text);
      ClickButton(d, "BitBtnOK");
    });
    std::string code;
    int32_t error = 0;
    EXPECT_TRUE(Job.ItemAddForm(0, code, error, &form));
    // The new card has to be the last record in the file for this to return it, so nothing else
    // may be appended between the save and this read.
    return {code, FileRecords(Name).back()};
  }
  TMainJob Job;
};

} // namespace

// Turns a stored legal entity into a person in the first session, then reopens it as a person in
// the second. Both sessions also try a bad date, to show that a refused save leaves the editor
// open and usable.
TEST_F(CardJobTest, APersonKeepsNoLegalFieldsButTheHeadAndAccountantStay) {
  Append({{{"К", "1"},
           {"Н", "Ромашка"},
           {"Тип", "0"},
           {"ЮН", "ООО Ромашка"},
           {"КПП", "770101001"},
           {"ДД", "Директор"},
           {"БФ", "Сидорова"},
           {"ЕНВДКПП", "770102001"},
           {"РНР", "087-001"},
           {"П", "5"}}});
  ASSERT_TRUE(CardEdit("1", [](TFormMainCard &f) {
    EXPECT_EQ(Text(f.Fields.Edit("EditUName")), "ООО Ромашка");
    EXPECT_EQ(Text(f.Fields.Edit("EditRNIP")), ""); // a legal entity shows no РНИП
    // From here the holder is a person, which is what makes the save drop ЮН and КПП.
    ClickButton(&f, "RadioGroupFace1");
    TypeInto(&f, "EditFName", "Иванов");
    // A day the calendar does not have is refused with the field's name, and the editor
    // goes back to it.
    TypeInto(&f, "EditBorn", "31.02.2000");
    // Queued from inside the running handler, so it is ready for the warning box that the OK click
    // below opens.
    TScriptedUser::Get().Then([](QDialog *d) {
      EXPECT_EQ(BoxFacts(d).Line(),
                "OK [none] \"Внимание!\" \"\\r\"Дата рождения\"\\rуказана неверно!\\r\" "
                "buttons=[Вернуться]");
      ClickButton(d, "OKButton");
    });
    // Leaves the main page on purpose: the check that the editor returns to TabSheetMain would
    // prove nothing if that page were already showing.
    f.PageControlMain->setCurrentWidget(f.TabSheetFSS);
    ClickButton(&f, "BitBtnOK");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.PageControlMain->currentWidget(), f.TabSheetMain);
    // 2000 is a leap year, so 29 February exists and the OK click made by CardEdit now succeeds.
    // The date is stored year first, as 20000229.
    TypeInto(&f, "EditBorn", "29.02.2000");
  }));
  EXPECT_EQ(Card("1", "Тип"), "1");
  // РНИП is still empty after this save, because the editor was loaded for a legal entity and its
  // field was blank. The value of РНР gets there only in the second session.
  for (const char *gone : {"ЮН", "КПП", "РНИП"})
    EXPECT_EQ(Card("1", gone), "") << gone;
  EXPECT_EQ(Card("1", "ФФ"), "Иванов");
  EXPECT_EQ(Card("1", "ДД"), "Директор");
  EXPECT_EQ(Card("1", "БФ"), "Сидорова");
  // The ЕНВД number outlives the change of holder even though the plain КПП does not.
  EXPECT_EQ(Card("1", "ЕНВДКПП"), "770102001");
  EXPECT_EQ(Card("1", "ФДр"), "20000229");
  // И is the busy mark the card carries while its editor is open; an empty value shows that saving
  // has cleared it.
  EXPECT_EQ(Card("1", "И"), "");

  // A person without РНИП shows the РНР there and stores it as РНИП.
  ASSERT_TRUE(CardEdit("1", [](TFormMainCard &f) {
    EXPECT_EQ(Text(f.Fields.Edit("EditRNIP")), "087-001");
    EXPECT_EQ(Text(f.Fields.Edit("EditBorn")), "29.02.2000");
    // The representative's document date is refused alike, on its own page.
    ClickButton(&f, "RadioButtonAgPFRF");
    // An all-zero date is refused like any other impossible one and is not taken as an empty
    // field.
    TypeInto(&f, "EditAgPFRDocD", "00.00.0000");
    TScriptedUser::Get().Then([](QDialog *d) {
      EXPECT_EQ(BoxText(d), "\r\"Дата выдачи\"\rуказана неверно!\r");
      ClickButton(d, "OKButton");
    });
    ClickButton(&f, "BitBtnOK");
    EXPECT_EQ(f.PageControlMain->currentWidget(), f.TabSheetPFR);
    TypeInto(&f, "EditAgPFRDocD", "01.03.2015");
  }));
  EXPECT_EQ(Card("1", "РНИП"), "087-001");
  EXPECT_EQ(Card("1", "ПфDocD"), "20150301");
}

// Every field of the card, opened in the editor and saved unchanged: what each holder and
// each kind of representative keeps, trimmed, with the single-valued keys' repeats dropped.
TEST_F(CardJobTest, EveryFieldComesBackOrGoesAsTheHolderAndRepresentativesAre) {
  // Set before the editor opens: the suffix selects the number key, here ДН2, and appears in
  // brackets in the label.
  Slot->NumberSuffix = "2";
  // Key, value stored, and whether a legal entity (representatives U) and a person
  // (representatives F) keep it.
  struct TRow {
    // Value is the trimmed form. The card is stored with a space on either side of it, so an equal
    // result also proves the trimming.
    const char *Key, *Value;
    bool Legal, Person;
  };
  // A row with true, false is dropped when a person is saved, and one with false, true when a
  // legal entity is. КПП, for example, survives on card 1 and comes back empty on card 2.
  const TRow rows[] = {
      {"ЮН", "ООО Ромашка", true, false},
      {"ФФ", "Иванов", false, true},
      {"ФИ", "Иван", false, true},
      {"ФО", "Иванович", false, true},
      {"Адр", "Москва, д. 1", true, true},
      {"ИНН", "7701234567", true, true},
      {"КПП", "770101001", true, false},
      {"ОГРН", "1027700000001", true, true},
      {"РНИП", "087-001-000001", false, true},
      {"РНР", "087-002-000002", true, true},
      {"ФОМС", "4500000000000001", true, true},
      {"ОКАТО", "45286560000", true, true},
      {"ОКВЭД", "01.11", true, true},
      {"ПФН", "112-233-445 95", false, true},
      {"ФДр", "19800102", false, true},
      {"ФМд", "паспорт 45 01", false, true},
      {"ФНС", "7701", true, true},
      {"ФНСн", "ИФНС N 1", true, true},
      {"ОД", "Инженер", true, true},
      {"ОФ", "Петров", true, true},
      {"ОИ", "Петр", true, true},
      {"ОО", "Петрович", true, true},
      {"ОТ", "495-1234567", true, true},
      {"ДД", "Директор", true, true},
      {"ДФ", "Сидоров", true, true},
      {"ДИ", "Сидор", true, true},
      {"ДО", "Сидорович", true, true},
      {"БД", "Главбух", true, true},
      {"БФ", "Орлова", true, true},
      {"БИ", "Ольга", true, true},
      {"БО", "Олеговна", true, true},
      {"ПрпД", "Директора", true, true},
      {"ПрпФ", "Сидорова", true, true},
      {"ПрпИ", "Сидора", true, true},
      {"ПрпО", "Сидоровича", true, true},
      {"ДН2", "17", true, true},
      {"OKPO", "12345678", true, true},
      {"OKOPF", "12300", true, true},
      {"OKFS", "16", true, true},
      {"OKOGU", "4210014", true, true},
      {"OKONH", "71100", true, true},
      {"ПЮ", "Фирма", true, false},
      {"ПД", "Юрист", true, true},
      {"ПФ", "Козлов", true, true},
      {"ПИ", "Кирилл", true, true},
      {"ПО", "Львович", true, true},
      {"ПМ", "Доверенность 5", true, true},
      {"ПЪ", "1", true, true},
      {"ПИНН", "500100732259", true, true},
      {"ПКПП", "770201001", true, false},
      {"ОКТМО", "45380000", true, true},
      {"ЕНВДКПП", "770102001", true, true},
      {"ПфЮ", "Агент", true, false},
      {"ПфФ", "Зайцев", true, true},
      {"ПфИ", "Захар", true, true},
      {"ПфО", "Ильич", true, true},
      {"ПфDoc1", "45", true, true},
      {"ПфDoc2", "01", true, true},
      {"ПфDocN", "123456", true, true},
      {"ПфDocD", "20100203", true, true},
      {"ПфDocF", "ОВД", true, true},
      {"ФсН", "7701234567", true, true},
      {"ФсД", "0987654321", true, true},
      {"ФсК", "77011", true, true},
      {"Фс1", "123", true, true},
      {"Фс2", "12", true, true},
      {"Фс3", "34", true, true},
  };
  for (const bool person : {false, true}) {
    SCOPED_TRACE(person ? "person" : "legal entity");
    const std::string code = person ? "2" : "1", type = person ? "1" : "0";
    // Both representatives get the same kind as the holder, so the two passes cover U with a legal
    // entity and F with a person. The document name is in lower case to show that saving puts it
    // in capitals, and П appears twice to show that both groups are kept.
    TItems card = {{"К", code},   {"Н", " Ромашка " + code},  {"Тип", type}, {"ПТ", type},
                   {"ПфТ", type}, {"ПфDoc", "военный билет"}, {"В", "3"},    {"П", "5"},
                   {"П", "8"}};
    for (const TRow &r : rows)
      card.push_back({r.Key, std::string(" ") + r.Value + " "});
    for (int i = 0; i < AddressPartCount; ++i)
      card.push_back({AddressPartKeys[size_t(i)], " ч" + std::to_string(i) + " "});
    // Repeats: the holder's numbers keep their first value only, a code like ОКАТО all.
    card.insert(card.end(), {{"ИНН", "0000000000"}, {"Тип", "7"}, {"ОКАТО", "1"}});
    Append({card});
    ASSERT_TRUE(CardEdit(code, [&](TFormMainCard &f) {
      EXPECT_EQ(Text(f.findChild<QLabel *>(QStringLiteral("LabelNumber"))), "Начальный номер (2)");
      EXPECT_EQ(Text(f.Fields.Edit("EditNumber")), "17");
      EXPECT_EQ(QtToCp(f.Fields.Combo("ComboBoxAgPFRDoc")->currentText()), "ВОЕННЫЙ БИЛЕТ");
      // The birth date is shown for a legal entity too, although its ФДр is dropped on saving.
      // РНИП, in contrast, is already blank on the screen.
      EXPECT_EQ(Text(f.Fields.Edit("EditBorn")), "02.01.1980");
      EXPECT_EQ(Text(f.Fields.Edit("EditRNIP")), person ? "087-001-000001" : "");
      EXPECT_EQ(Text(f.Fields.Edit("EditAgPFRDocD")), "03.02.2010");
    }));
    EXPECT_EQ(Card(code, "Н"), "Ромашка " + code);
    EXPECT_EQ(Card(code, "Тип"), type);
    EXPECT_EQ(Card(code, "ПТ"), type);
    EXPECT_EQ(Card(code, "ПфТ"), type);
    EXPECT_EQ(Card(code, "ПфDoc"), "ВОЕННЫЙ БИЛЕТ");
    EXPECT_EQ(Card(code, "В"), "3");
    // Card joins the values of a repeated key with commas, hence "5,8" here and "45286560000,1"
    // for ОКАТО below.
    EXPECT_EQ(Card(code, "П"), "5,8");
    EXPECT_EQ(Card(code, "ОКАТО"), "45286560000,1");
    // A person's head and accountant are not written but left as stored.
    const std::string asStored = " ДД ДФ ДИ ДО БД БФ БИ БО ";
    for (const TRow &r : rows) {
      // The spaces around the key make the search match whole keys only. For a person ДД is
      // expected as " Директор ", still padded, while a legal entity's is rewritten as "Директор".
      const bool left =
          person && asStored.find(" " + std::string(r.Key) + " ") != std::string::npos;
      const std::string value = left ? std::string(" ") + r.Value + " " : r.Value;
      // ОКАТО holds two values and was compared above; the single value in its row would not
      // match.
      if (std::string(r.Key) != "ОКАТО") {
        EXPECT_EQ(Card(code, r.Key), (person ? r.Person : r.Legal) ? value : "") << r.Key;
      }
    }
    for (int i = 0; i < AddressPartCount; ++i)
      EXPECT_EQ(Card(code, AddressPartKeys[size_t(i)]), "ч" + std::to_string(i)) << i;
  }
}

// Hands false to the base fixture, which leaves the address directory out. It also has no Job of
// its own, so the test below builds one and binds it to Store.
class CardJobAlone : public TOrgsCloneTest {
protected:
  CardJobAlone() : TOrgsCloneTest(false) {}
};

// Without the address directory the card still opens: the directory's box is shown as the
// card is loaded, the address lines stay as stored and the parts come back unchanged.
TEST_F(CardJobAlone, ACardLoadedWithoutTheAddressDirectorySaysSoAndKeepsItsAddress) {
  Append({{{"К", "1"},
           {"Н", "Ромашка"},
           {"ЮН", "ООО Ромашка"},
           {"Адр", "Москва"},
           {"РС", "643"},
           {"П", " "}}});
  TMainJob job;
  job.Use = Store;
  TFormMainCard form;
  form.CloneBind(Clone);
  // Two dialogs come one after the other: the warning while the card loads, then the editor
  // itself. Swapping the handlers would send the editor's checks to the warning box.
  TScriptedUser::Get()
      .Then([](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rВыполнение невозможно!\rНеобходим модуль \"AddrDir08a.dll\"."
                              "\r\rОбратитесь к обслуживающему персоналу.\r");
        // Cancelling the warning does not cancel the edit: the editor still opens, and the save
        // below succeeds.
        d->done(mrCancel);
      })
      .Then([&](QDialog *) {
        EXPECT_EQ(Text(form.Fields.Edit("EditAddress")), "Москва");
        EXPECT_EQ(Text(form.Fields.Edit("EditARus")), "");
        ClickButton(&form, "BitBtnOK");
      });
  std::string code = "1";
  int32_t error = 0;
  ASSERT_TRUE(job.ItemEditForm(0, code, error, &form));
  EXPECT_EQ(Card("1", "Адр"), "Москва");
  EXPECT_EQ(Card("1", "РС"), "643");
}

// A card added through the editor keeps its fields in the editor's order, its group last.
TEST_F(CardJobTest, ANewCardIsWrittenInTheOrderOfItsFieldsWithItsGroupsLast) {
  const auto [code, record] = NewCard({{"EditName", "Ромашка"},
                                       {"EditUName", "ООО Ромашка"},
                                       {"EditINN", "7701234567"},
                                       {"EditOKTMO", "45380000"}});
  // Тип=0 is written though nobody chose a holder, so an untouched new card is a legal entity.
  // Fields left blank produce no entry in the record.
  EXPECT_EQ(record,
            "К=" + code + " Н=Ромашка Тип=0 ЮН=ООО Ромашка ИНН=7701234567 ОКТМО=45380000 П=5");
}

// A claim typed into a new card stands after its name, before its other fields.
TEST_F(CardJobTest, ATypedClaimOfANewCardFollowsItsName) {
  const auto [code, record] =
      NewCard({{"EditName", "Ромашка"}, {"EditUName", "ООО Ромашка"}, {"EditClaim", "4"}});
  EXPECT_EQ(record, "К=" + code + " Н=Ромашка В=4 Тип=0 ЮН=ООО Ромашка П=5");
}

// Three sessions on one card, each starting from what the previous one saved: representative U
// becomes F, then loses its ИНН block while the ПФР representative is removed, and finally goes
// altogether.
TEST_F(CardJobTest, RepresentativesKeepOnlyWhatTheirKindHas) {
  Append({{{"К", "1"},
           {"Н", "Ромашка"},
           {"ЮН", "ООО Ромашка"},
           {"ПТ", "0"},
           {"ПЮ", "Фирма"},
           {"ПФ", "Петров"},
           {"ПЪ", "1"},
           {"ПИНН", "500100732259"},
           {"ПКПП", "770101001"},
           {"ПфТ", "1"},
           {"ПфФ", "Орлов"},
           {"ПфDoc", "паспорт россии"},
           {"ПфDocD", "20200115"},
           {"П", "5"}}});
  ASSERT_TRUE(CardEdit("1", [](TFormMainCard &f) {
    EXPECT_TRUE(f.findChild<QRadioButton *>(QStringLiteral("RadioButtonAgentU"))->isChecked());
    EXPECT_EQ(QtToCp(f.Fields.Combo("ComboBoxAgPFRDoc")->currentText()), "ПАСПОРТ РОССИИ");
    EXPECT_EQ(Text(f.Fields.Edit("EditAgPFRDocD")), "15.01.2020");
    ClickButton(&f, "RadioButtonAgentF");
  }));
  // Changing U to F drops ПЮ and ПКПП, which belong to a firm, and keeps the personal name and
  // ПИНН. The ПФР representative is a separate choice and is not affected.
  const std::pair<const char *, const char *> asF[] = {{"ПТ", "1"},
                                                       {"ПЮ", ""},
                                                       {"ПФ", "Петров"},
                                                       {"ПЪ", "1"},
                                                       {"ПИНН", "500100732259"},
                                                       {"ПКПП", ""},
                                                       {"ПфDoc", "ПАСПОРТ РОССИИ"},
                                                       {"ПфDocD", "20200115"}};
  for (const auto &[key, value] : asF)
    EXPECT_EQ(Card("1", key), value) << key;

  ASSERT_TRUE(CardEdit("1", [](TFormMainCard &f) {
    // ПЪ is stored as 1, so the box is ticked when the editor opens and this click clears it. The
    // save then drops ПИНН along with the flag.
    f.Fields.Check("CheckBoxAgentINNKPP")->click();
    ClickButton(&f, "RadioButtonAgPFRNo");
  }));
  for (const char *gone : {"ПЪ", "ПИНН", "ПфТ", "ПфФ", "ПфDoc", "ПфDocD"})
    EXPECT_EQ(Card("1", gone), "") << gone;
  // The representative's name does not depend on the ИНН box, so it stays until the kind itself is
  // set to none.
  EXPECT_EQ(Card("1", "ПФ"), "Петров");

  ASSERT_TRUE(CardEdit("1", [](TFormMainCard &f) { ClickButton(&f, "RadioButtonAgentNo"); }));
  for (const char *gone : {"ПТ", "ПД", "ПФ", "ПМ"})
    EXPECT_EQ(Card("1", gone), "") << gone;
}

// Two marks are followed here: З on the group and И on the card, set while the editor is open, and
// the claim count В, which changes only on a successful save.
TEST_F(CardJobTest, GroupsAreBusyWhileTheEditorIsOpenAndClaimsMoveOnlyWithASavedCard) {
  Append({{{"К", "1"}, {"Н", "Ромашка"}, {"ЮН", "ООО Ромашка"}, {"П", "5"}}});
  TFormMainCard form;
  form.CloneBind(Clone);
  std::string code = "1";
  int32_t error = 0;
  TScriptedUser::Get().Then([&](QDialog *) {
    // These checks must run inside the handler, as both marks are gone once the editor closes.
    EXPECT_EQ(Group("5", "З"), "1");
    EXPECT_EQ(Card("1", "И"), "1");
    std::string name;
    form.Panel->List->CellGet(1, 0, "", name);
    EXPECT_EQ(name, "Склады");
    ClickButton(&form, "BitBtnCancel");
  });
  EXPECT_FALSE(Job.ItemEditForm(0, code, error, &form));
  // Cancelling removes the busy marks and leaves the claim count as it was.
  EXPECT_EQ(Group("5", "В"), "1");
  EXPECT_EQ(Group("5", "З"), "");
  EXPECT_EQ(Card("1", "И"), "");

  // Moving the card from group 5 to group 8.
  ASSERT_TRUE(CardEdit("1", [](TFormMainCard &f) {
    // Qt gives a widget the keyboard focus only when its window is active, and the setFocus call
    // further down relies on that.
    WindowActivate(&f);
    TGrpPanel &panel = *f.Panel;
    panel.GroupAddStart();
    for (int i = 0; i < panel.ComboBoxSelect->count(); ++i)
      if (QtToCp(panel.ComboBoxSelect->itemText(i)) == "Юг")
        panel.ComboBoxSelect->setCurrentIndex(i);
    // Moving the focus to the list completes the choice made in the combo box; the row count of 2
    // that follows confirms that the second group was added.
    panel.List->ListBox->setFocus();
    // A failed ASSERT leaves only this lambda, not the test; CardEdit would still go on to click
    // OK.
    ASSERT_EQ(panel.RowCount(), 2);
    panel.List->RowSelect(0);
    // Queued before GroupRemove, which asks for confirmation. Row 0 is the old group 5; the new
    // one is added before it is removed, so the card is never without a group.
    TScriptedUser::Get().Press("YesButton");
    panel.GroupRemove();
  }));
  EXPECT_EQ(Card("1", "П"), "8");
  // Group 5 goes from 1 to no value at all, not to "0", and group 8 from no value to 1.
  EXPECT_EQ(Group("5", "В"), "");
  EXPECT_EQ(Group("8", "В"), "1");
  EXPECT_EQ(Group("5", "З"), "");
  EXPECT_EQ(Group("8", "З"), "");
}

TEST_F(CardJobTest, DeletingACardReleasesTheClaimsOnItsGroups) {
  Append({{{"К", "1"}, {"Н", "Ромашка"}, {"П", "5"}, {"П", "8"}}});
  // Gives group 8 a second claim, so the test covers both outcomes: 5 drops from 1 to empty, and 8
  // from 2 to 1.
  ASSERT_TRUE(Store->CardValueUpdate(1, "8", "В", "2"));
  TScriptedUser::Get().Press("YesButton");
  int32_t error = 0;
  EXPECT_TRUE(Job.ItemDelete(0, "1", error));
  // Card answers "-" for a record that is gone, which differs from the "" it gives for an empty
  // field of an existing card.
  EXPECT_EQ(Card("1", "Н"), "-");
  EXPECT_EQ(Group("5", "В"), "");
  EXPECT_EQ(Group("8", "В"), "1");
}

// The first handler works the editor; the other two answer the boxes its first two OK clicks open.
// Those boxes run inside ClickButton, so the first handler resumes with the next name once each is
// closed.
TEST_F(CardJobTest, AGroupIsEditedWithItsNameClaimAndParents) {
  TFormMainGrp form;
  form.StoreSet(Store);
  std::string code;
  int32_t error = 0;
  Job.CurrentGroup = "5";
  TScriptedUser::Get()
      .Then([&](QDialog *d) {
        // A name made only of spaces counts as missing, and " Север " below is stored without its
        // spaces.
        TypeInto(d, "EditName", "  ");
        ClickButton(d, "BitBtnOK"); // no name
        TypeInto(d, "EditName", "Юг");
        ClickButton(d, "BitBtnOK"); // the name is taken
        TypeInto(d, "EditName", " Север ");
        ClickButton(d, "BitBtnOK");
      })
      .Then([](QDialog *d) {
        EXPECT_EQ(QtToCp(d->windowTitle()), "Внимание!");
        EXPECT_EQ(BoxText(d), "\rНе указано наименование группы!\r\r"
                              "Наименование должно быть указано обязательно.\r");
        EXPECT_EQ(QtToCp(static_cast<QPushButton *>(ChildNamed(d, "OKButton"))->text()),
                  "Вернуться");
        d->done(mrOK);
      })
      .Then([](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rГруппа с наименованием\r\"Юг\"\rуже существует!\r\r"
                              "Измените наименование группы.\r");
        d->done(mrOK);
      });
  ASSERT_TRUE(Job.ItemAddForm(1, code, error, &form));
  EXPECT_EQ(Group(code, "Н"), "Север");
  EXPECT_EQ(Group(code, "П"), "5");
  // The new group is itself a member of group 5, so it adds a claim there just as a card would: 1
  // becomes 2.
  EXPECT_EQ(Group("5", "В"), "2");
}

TEST_F(CardJobTest, AnAutomaticCardGetsItsNameNumberAndGroupClaim) {
  Slot->NumberSuffix = "2";
  // Starts with a value that is no code, to show that a successful add overwrites it.
  std::string code = "нет";
  ASSERT_TRUE(AutoAdd("5", {"0", "", "", "", "", "7707083893", "", ""}, code));
  // With no name among the values, the card gets this fixed one. The second card below has a
  // surname and a patronymic but no first name, and the two spaces in "Иванов  Петрович" are the
  // gap left by the empty part.
  EXPECT_EQ(Card(code, "Н"), "Автодобавление при импорте документов");
  EXPECT_EQ(Card(code, "ДН2"), "1");
  EXPECT_EQ(Card(code, "ИНН"), "7707083893");
  EXPECT_EQ(Card(code, "ЮН"), "");
  EXPECT_EQ(Card(code, "П"), "5");
  EXPECT_EQ(Group("5", "В"), "2");
  EXPECT_EQ(Group("5", "З"), "");

  const std::string first = code;
  ASSERT_TRUE(AutoAdd("", {"1", "", "Иванов", "", "Петрович", "", "", ""}, code));
  EXPECT_NE(code, first);
  EXPECT_EQ(Card(code, "Н"), "Иванов  Петрович");
  // An empty group argument places the card in the top group, whose code is a single space.
  EXPECT_EQ(Card(code, "П"), " ");
  EXPECT_EQ(Group(" ", "В"), "2");
}

TEST_F(CardJobTest, AnAutomaticCardThatCannotBeWrittenClaimsNoGroup) {
  TOsFile holder;
  // Holding the file open has to come before AutoAdd, since this is what makes each attempt to
  // open it fail.
  ASSERT_TRUE(holder.OpenReadWrite(OsNativePath(Name)));
  auto &user = TScriptedUser::Get();
  // The file cannot be opened: neither to make sure of it before the claim, nor in the add,
  // nor for the write.
  for (int i = 0; i < 3; ++i)
    user.Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("Ошибка открытия Базы Данных!"), std::string::npos);
      ClickButton(d, "AbortButton");
    });
  // The fourth box comes last, after the three failed openings, and reports that no code could be
  // made. Each box is answered with Abort, and the add then returns false.
  user.Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Невозможно сформировать код организации!"), std::string::npos);
    ClickButton(d, "AbortButton");
  });
  std::string code = "нет";
  EXPECT_FALSE(AutoAdd("5", {"0", "ООО", "", "", "", "", "", ""}, code));
  // A failed add clears the code, so the caller is not left with the old "нет".
  EXPECT_EQ(code, "");
  holder.Close();
  // Still the 1 from SetUp: the failed add left no claim behind on group 5.
  EXPECT_EQ(Group("5", "В"), "1");
}

TEST_F(CardJobTest, ClaimsMadeWhileTheEditorIsOpenStandUnlessTheCounterIsChanged) {
  struct TCase {
    // Null and "" are different cases: null skips the typing, while "" empties the field and so
    // counts as a change.
    const char *Typed; // what the user leaves in EditClaim; null: as shown
    const char *Stored;
  };
  for (const TCase c : {TCase{nullptr, "3"}, TCase{"7", "7"}, TCase{"", ""}}) {
    // Puts the count back to 1 for each round, because the round before has left its own result in
    // the store.
    ASSERT_TRUE(Store->CardValueUpdate(1, "5", "В", "1"));
    TFormMainGrp form;
    form.StoreSet(Store);
    TScriptedUser::Get().Then([&](QDialog *d) {
      EXPECT_EQ(QtToCp(form.EditClaim->text()), "1");
      // Changes the store behind the open editor, which still shows 1. Left untouched, the save
      // keeps the 3 and does not write the stale 1 back; a typed 7 or an emptied field replaces
      // the 3.
      ASSERT_TRUE(Store->CardValueUpdate(1, "5", "В", "3")); // a card of another user joins
      if (c.Typed)
        TypeInto(d, "EditClaim", c.Typed);
      ClickButton(d, "BitBtnOK");
    });
    std::string code = "5";
    int32_t error = 0;
    ASSERT_TRUE(Job.ItemEditForm(1, code, error, &form));
    EXPECT_EQ(Group("5", "В"), c.Stored) << (c.Typed ? c.Typed : "as shown");
  }
}
