#pragma once
// A plug-in of the installed tree run through Execute over its own document, then over cut
// and overwritten copies of the document's file: each copy is either told (a box, and the
// window never opens) or opened showing what was saved; never as an empty new document.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"
#include "testkit/DiskFault.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

struct TDamagedDocCase {
  std::string Module;
  TDocValues Values;
  std::string Window; // the document's own window
  std::string Field;  // a field the user types and the card keeps
  std::string Typed;
  std::string File;                    // the document's file that keeps the card
  std::function<void(QDialog *)> Fill; // what else the edition's check asks for
  std::vector<std::string> Lists;      // windows run after the document's, cancelled
  int SaveAnswer;                      // the answer to the boxes of the save (the check's)
  // The window Execute shows and its button that opens the document's window, when that is
  // not the one Execute shows; the window is closed with "BitBtnCancel" after.
  std::string OpenerWindow = {}, OpenerButton = {};
  // Where the field is no line edit: how the user types the value into it, and what it shows.
  std::function<void(QDialog *, const std::string &)> Put = {};
  std::function<std::string(QDialog *)> Show = {};
};

// The tax declaration's place code: the item of ComboBoxKodPlace that starts with Code.
inline void DamagedPlacePick(QDialog *Window, const char *Code) {
  auto *place = Window->findChild<QComboBox *>(QStringLiteral("ComboBoxKodPlace"));
  place->setCurrentIndex(place->findText(QString::fromLatin1(Code), Qt::MatchStartsWith));
}

// A tax declaration's case: its window FormD060, the telephone typed, the card in Main.LXB,
// the place code Place and what else More fills; the check's warnings passed over.
inline TDamagedDocCase DamagedDeclCase(const std::string &Module, const TDocValues &Values,
                                       const char *Place,
                                       const std::function<void(QDialog *)> &More = {}) {
  return {.Module = Module,
          .Values = Values,
          .Window = "FormD060",
          .Field = "EditTel",
          .Typed = "4951111111",
          .File = "Main.LXB",
          .Fill =
              [Place, More](QDialog *d) {
                DamagedPlacePick(d, Place);
                if (More)
                  More(d);
              },
          .Lists = {},
          .SaveAnswer = mrCancel};
}

class TDamagedDocumentFixture : public TKitFixture {
protected:
  void TearDown() override { User().Reset(); }

  // Every window the plug-in shows: the document's window goes to OnForm; a list it runs
  // after the parameters is cancelled; each box is noted and answered with BoxAnswer.
  void Watch(const TDamagedDocCase &Case) {
    User().Then([this, Case](QDialog *d) {
      Watch(Case);
      const std::string name = WindowName(d);
      if (!Case.OpenerWindow.empty() && name == Case.OpenerWindow) {
        ClickButton(d, Case.OpenerButton);
        Press(d, "BitBtnCancel");
      } else if (name == Case.Window) {
        ++Opened;
        OnForm(d);
      } else if (std::find(Case.Lists.begin(), Case.Lists.end(), name) != Case.Lists.end()) {
        Press(d, "BitBtnCancel");
      } else {
        Boxes.push_back(QtToCp(d->windowTitle()) + "|" + BoxText(d));
        d->done(BoxAnswer);
      }
    });
  }
  // A window's object name, else its class's without namespace and leading T.
  static std::string WindowName(QDialog *d) {
    std::string name = d->objectName().toStdString();
    if (!name.empty())
      return name;
    name = d->metaObject()->className();
    name = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    return name.size() > 1 && name[0] == 'T' ? name.substr(1) : name;
  }
  static std::string Shown(const TDamagedDocCase &Case, QDialog *d) {
    return Case.Show ? Case.Show(d) : FieldText(d, Case.Field);
  }
  static std::string FieldText(QDialog *d, const std::string &Name) {
    auto *e = d->findChild<QLineEdit *>(QString::fromStdString(Name));
    return e ? QtToCp(e->text()) : "(no field " + Name + ")";
  }
  static void Type(QDialog *d, const std::string &Name, const std::string &Text) {
    auto *e = d->findChild<QLineEdit *>(QString::fromStdString(Name));
    ASSERT_NE(e, nullptr) << Name;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, CpToQt(Text));
    e->clearFocus();
    QTest::qWait(0);
  }
  // A button of the window pressed; a window it left open is closed past its own rules, so
  // that a refusal fails the test rather than hanging it.
  static bool Press(QDialog *d, const char *Button) {
    if (auto *b = d->findChild<QPushButton *>(QString::fromLatin1(Button)))
      b->click();
    if (!d->isVisible())
      return true;
    d->QDialog::done(mrCancel);
    return false;
  }

  // The document saved through its window with the field typed; what the field showed.
  std::string Saved(const TDamagedDocCase &Case, bool MustSave = true) {
    std::string shown;
    Opened = 0;
    Boxes.clear();
    BoxAnswer = Case.SaveAnswer;
    OnForm = [&](QDialog *d) {
      if (Case.Fill)
        Case.Fill(d);
      if (Case.Put)
        Case.Put(d, Case.Typed);
      else
        Type(d, Case.Field, Case.Typed);
      shown = Shown(Case, d);
      if (!Press(d, "BitBtnOK") && MustSave) {
        std::string told;
        for (const std::string &b : Boxes)
          told += Utf8OfCp1251(b) + "\n";
        ADD_FAILURE() << "not saved: " << told;
      }
    };
    Watch(Case);
    TDocValues v = Case.Values;
    Form.Execute(v);
    User().Reset();
    if (MustSave) {
      EXPECT_EQ(Opened, 1) << (Boxes.empty() ? "no box" : Utf8OfCp1251(Boxes.back()))
                           << Utf8OfCp1251(LogText());
    }
    Opened = 0;
    return shown;
  }

  // Each damaged copy of the document's file opened: told or shown as it was. The number told.
  int DamagedCopiesOpened(const TDamagedDocCase &Case, const std::string &Stored) {
    const std::string name = Settings.PathJob + Case.File, whole = FileBytes(name);
    EXPECT_GT(whole.size(), 200u) << Case.Module;
    std::vector<TDamagedCopy> copies;
    for (const TDamagedCopy &damage : DamagedCopies(whole, std::string("X\xFF\0", 3)))
      // Zeros up to the file's end make its last record's tail the NUL a record ends with: a
      // shorter record, as sound as one written so.
      if (damage.Bytes.size() <= whole.size() || damage.Bytes.back() != '\0')
        copies.push_back(damage);
    // A card with zeros over its bytes has lost values, whichever field shows: it is told.
    return CopiesOpened(Case, Stored, copies, false) +
           CopiesOpened(Case, Stored, CardZeroedCopies(name), true);
  }
  // The document's card (the file's first record after its dictionary) with zeros written over
  // its key, its first slot's data, its whole first slot, and a middle slot's data and whole.
  static std::vector<TDamagedCopy> CardZeroedCopies(const std::string &Name) {
    const std::string whole = FileBytes(Name);
    std::vector<int32_t> chain;
    std::string key;
    int32_t size = 0;
    {
      TLxBase base;
      base.FileNameSet(Name);
      EXPECT_TRUE(base.BaseOpen());
      EXPECT_TRUE(base.RecordGo(2) && base.FieldReadFirstOf(std::string("К\0", 2), key, key));
      for (bool more = true; more && base.Error.Ok(); more = base.SlotNext())
        chain.push_back(base.Pos);
      size = base.RecordSize;
      base.BaseClose();
    }
    auto zeroed = [&](int32_t Slot, int32_t From, size_t N) {
      std::string bytes = whole;
      bytes.replace(size_t(LxBaseHeaderSize + Slot + From), N, N, '\0');
      return bytes;
    };
    // Its first group: "К", NUL, the code, NUL and the NUL that ends the group.
    const size_t keySize = 2 + key.size() + 2;
    std::vector<TDamagedCopy> copies = {
        {"its card's key zeroed", zeroed(chain.front(), LxBaseLinkSize, keySize)},
        {"its card's first slot's data zeroed",
         zeroed(chain.front(), LxBaseLinkSize, size_t(size - LxBaseLinkSize))},
        {"its card's first slot zeroed", zeroed(chain.front(), 0, size_t(size))}};
    if (chain.size() >= 3) {
      const int32_t middle = chain[chain.size() / 2];
      copies.push_back({"a middle slot's data of its card zeroed",
                        zeroed(middle, LxBaseLinkSize, size_t(size - LxBaseLinkSize))});
      copies.push_back({"a middle slot of its card zeroed", zeroed(middle, 0, size_t(size))});
    }
    return copies;
  }
  // Each copy opened: told, or (unless MustTell) shown as it was. The number told.
  int CopiesOpened(const TDamagedDocCase &Case, const std::string &Stored,
                   const std::vector<TDamagedCopy> &Copies, bool MustTell) {
    const std::string name = Settings.PathJob + Case.File, whole = FileBytes(name);
    int told = 0;
    for (const TDamagedCopy &damage : Copies) {
      SCOPED_TRACE(Case.Module + ": " + damage.What);
      FileBytesWrite(name, damage.Bytes);
      const std::string shown = OpenedOnce(Case);
      if (Opened) {
        EXPECT_FALSE(MustTell) << "opened showing " << Utf8OfCp1251(shown);
        EXPECT_EQ(shown, Stored) << "shown as a new document";
      } else {
        ++told;
        if (Boxes.empty()) {
          ADD_FAILURE() << "refused without a word";
          continue;
        }
        // The engine's read box names the file; the check of a file's structure gives its
        // reason in a box of its own.
        if (damage.Bytes.size() >= 48 && Boxes.back().rfind("Системная ошибка|", 0) != 0) {
          EXPECT_NE(Boxes.back().find(name), std::string::npos) << Utf8OfCp1251(Boxes.back());
        }
      }
    }
    FileBytesWrite(name, whole);
    return told;
  }

  // The whole road over Case: saved by the window, then its cut and overwritten copies (at
  // least LeastOpened of them showing what was saved, or told), then every slot damaged.
  void EveryDamageTold(const TDamagedDocCase &Case, int LeastOpened = 8) {
    const std::string stored = Saved(Case);
    ASSERT_FALSE(stored.empty());
    EXPECT_GE(DamagedCopiesOpened(Case, stored), LeastOpened);
    SlotDamagesTold(Case, stored);
  }

  // The document's card laid out with its key group first, then with it last (a search then
  // reads the whole card before it knows it found it); for each, the file cut to nothing and at
  // the boundary before each slot the open reads (the system slot, the dictionary's, the card's)
  // and each of those slots overwritten in turn. Every copy is told in a box that names the file,
  // the document's window does not open, and the file is left as it was: only the header's change
  // stamp may move, which the structure check of every open renews.
  void SlotDamagesTold(const TDamagedDocCase &Case, const std::string &Stored) {
    const std::string name = Settings.PathJob + Case.File, saved = FileBytes(name);
    for (const bool keyFirst : {true, false}) {
      SCOPED_TRACE(Case.Module + (keyFirst ? ": key group first" : ": key group last"));
      std::vector<int32_t> places;
      int32_t size = 0;
      ASSERT_NO_FATAL_FAILURE(KeyGroupPut(name, keyFirst, places, size));
      ASSERT_EQ(Reopened(Case), Stored) << "the card laid out anew reads otherwise";
      const std::string whole = FileBytes(name);
      std::vector<TDamagedCopy> copies = {{"cut to nothing", ""}};
      for (const int32_t slot : places) {
        const size_t at = size_t(LxBaseHeaderSize + slot);
        copies.push_back({"cut before the slot at " + std::to_string(slot), whole.substr(0, at)});
        std::string bytes = whole;
        for (size_t i = 0; i < size_t(size); ++i)
          bytes[at + i] = char(i * 37 + 11 + size_t(slot)); // no link lands on a slot
        copies.push_back({"the slot at " + std::to_string(slot) + " overwritten", bytes});
      }
      for (const TDamagedCopy &damage : copies) {
        SCOPED_TRACE(damage.What);
        FileBytesWrite(name, damage.Bytes);
        const std::string shown = OpenedOnce(Case);
        EXPECT_EQ(Opened, 0) << "opened showing \"" << Utf8OfCp1251(shown) << "\"";
        EXPECT_TRUE(std::any_of(Boxes.begin(), Boxes.end(), [&](const std::string &b) {
          return b.find(name) != std::string::npos;
        })) << (Boxes.empty() ? "refused without a word" : Utf8OfCp1251(Boxes.back()));
        std::string after = FileBytes(name), before = damage.Bytes;
        for (std::string *bytes : {&after, &before})
          if (bytes->size() >= 46)
            bytes->replace(40, 6, 6, '\0');
        EXPECT_TRUE(after == before) << "the damaged file was written to";
      }
      FileBytesWrite(name, whole);
    }
    FileBytesWrite(name, saved);
  }
  // The card (the file's record after its dictionary) rewritten with the items of its key
  // group first or last, into a file of its records alone (no free slots); the positions of the
  // slots an open reads, and the slot size.
  static void KeyGroupPut(const std::string &Name, bool First, std::vector<int32_t> &Places,
                          int32_t &Size) {
    {
      TLxBase base;
      base.FileNameSet(Name);
      ASSERT_TRUE(base.BaseOpen());
      ASSERT_TRUE(base.RecordGo(2) && base.Edit());
      std::vector<std::pair<std::string, std::string>> items, keys;
      for (const auto &item : base.Items())
        (item.Name == "К" ? keys : items).push_back({item.Name, item.Value});
      ASSERT_FALSE(keys.empty());
      items.insert(First ? items.begin() : items.end(), keys.begin(), keys.end());
      base.ItemsClear();
      for (const auto &[n, v] : items)
        base.ItemAdd(n, v);
      ASSERT_TRUE(base.Update());
      ASSERT_TRUE(base.CopyToFile(Name + ".copy"));
      ASSERT_TRUE(base.BaseClose());
    }
    FileBytesWrite(Name, FileBytes(Name + ".copy"));
    OsFileDelete(Name + ".copy");
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    Places = {0};
    for (int32_t n : {1, 2}) {
      ASSERT_TRUE(base.RecordGo(n));
      for (bool more = true; more; more = base.SlotNext())
        Places.push_back(base.Pos);
    }
    ASSERT_TRUE(base.Error.Ok());
    Size = base.RecordSize;
    ASSERT_TRUE(base.BaseClose());
    ASSERT_GE(Places.size(), 4u);
  }

  // The document saved with Before, then saved with After while the disk fails at each step
  // in turn, of each kind: every failed run is told (a box, or the window left open with a
  // box), and the document then reopens showing Before or After, never anything else.
  void FaultedSavesTold(const TDamagedDocCase &Case, const std::string &Before,
                        const std::string &After) {
    Settings.LogLevel = -1; // the log's own writes are not the save's
    Form.SettingsHand(Settings);
    TDamagedDocCase before = Case, after = Case;
    before.Typed = Before;
    after.Typed = After;
    const std::string first = Saved(before);
    ASSERT_FALSE(first.empty());
    std::string shownAfter;
    for (const TDiskFaultKind kind : {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError}) {
      SCOPED_TRACE(Case.Module + ", kind " + std::to_string(int(kind)));
      int faults = 0;
      DiskFault::EveryStep(
          kind,
          [&] {
            // What the window showed typed; a run the fault stopped before it shows nothing.
            if (const std::string shown = Saved(after, false); !shown.empty())
              shownAfter = shown;
          },
          [&](int k) {
            SCOPED_TRACE(k);
            ++faults;
            const bool told = !Boxes.empty();
            const std::string shown = Reopened(Case);
            EXPECT_TRUE(shown == first || shown == shownAfter) << shown;
            // A fault that kept the save from taking effect was told.
            if (shown != shownAfter) {
              EXPECT_TRUE(told) << "a failed save not told";
            }
          });
      EXPECT_GT(faults, 2);
      EXPECT_EQ(Reopened(Case), shownAfter);
      Saved(before);
    }
  }
  // The document opened once and closed untouched: what the field showed ("" when it did not
  // open); Opened and Boxes tell the rest.
  std::string OpenedOnce(const TDamagedDocCase &Case) {
    std::string shown;
    Opened = 0;
    Boxes.clear();
    OnForm = [&](QDialog *d) {
      shown = Shown(Case, d);
      Press(d, "BitBtnCancel");
    };
    BoxAnswer = mrCancel;
    Watch(Case);
    TDocValues v = Case.Values;
    Form.Execute(v);
    User().Reset();
    return shown;
  }
  // The same, the document expected to open.
  std::string Reopened(const TDamagedDocCase &Case) {
    const std::string shown = OpenedOnce(Case);
    EXPECT_EQ(Opened, 1) << (Boxes.empty() ? "" : Utf8OfCp1251(Boxes.back()));
    return shown;
  }

  std::function<void(QDialog *)> OnForm;
  int BoxAnswer = mrCancel;
  int Opened = 0;
  std::vector<std::string> Boxes;
};
