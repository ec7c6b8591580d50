#pragma once
// A plug-in of the installed tree run through Execute while the disk fails at each step of an
// operation in turn (a save, a next period, a kind change, an exchange file), of both kinds,
// each run from the same files: after each failed run the document reads as before the
// operation or as after a sound run of it, never anything else, and a run that left it as
// before was told in a box the sound run does not show.
#include "forms/common/tests/KitFixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"
#include "testkit/DiskFault.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

class TFaultedDocumentFixture : public TKitFixture {
protected:
  TFaultedDocumentFixture() { Settings.LogLevel = -1; } // the log's writes are not the document's
  void TearDown() override { User().Reset(); }

  using TWindowStep = std::function<void(QDialog *)>;

  // Every window the plug-in shows: a window named in Windows goes to its step; any other is a
  // box, noted and answered as Answers gives its caption, else with BoxAnswer.
  void Watch() {
    User().Then([this](QDialog *d) {
      Watch();
      const std::string name = d->objectName().toStdString();
      if (auto it = Windows.find(name); it != Windows.end()) {
        ++Opened[name];
        it->second(d);
        if (d->isVisible()) // a window its step left open is closed past its own rules
          d->QDialog::done(mrCancel);
      } else {
        const std::string caption = QtToCp(d->windowTitle());
        Boxes.push_back(caption + "|" + BoxText(d));
        const auto answer = Answers.find(caption);
        d->done(answer == Answers.end() ? BoxAnswer : answer->second);
      }
    });
  }
  // The plug-in run over the document with Steps at its windows; the boxes it showed.
  std::vector<std::string> Run(const std::map<std::string, TWindowStep> &Steps) {
    Windows = Steps;
    Opened.clear();
    Boxes.clear();
    Watch();
    TDocValues v = Values;
    Form.Execute(v);
    User().Reset();
    Windows.clear();
    return Boxes;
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
  // The exchange file window's steps: once its lines are built, its "Сохранить" (the save
  // dialog's proposal taken) run while the disk fails at each step, the document folder read as
  // State; the number of failed runs goes to Failed.
  std::map<std::string, TWindowStep> FileSteps(const std::string &Window, int &Failed) {
    return {{Window,
             [this, &Failed](QDialog *d) {
               ASSERT_TRUE(EFFileBuiltWait(d));
               Failed = EveryFaultBeforeOrAfter(
                   [&] {
                     Boxes.clear();
                     ClickButton(d, "BitBtnSave");
                     return Boxes;
                   },
                   [&] { return FolderShown(Job); });
               ClickButton(d, "BitBtnCancel");
             }},
            {"SaveDialog1", [](QDialog *d) { d->accept(); }}};
  }
  // The files of a folder by name, the bytes of those that are no record files.
  static std::string FolderShown(const std::string &Folder) {
    std::string shown;
    for (const std::string &f : OsFolderList(Folder, false, true)) {
      const bool record = f.size() > 4 && f.substr(f.size() - 4) == ".LXB";
      shown += f + (record ? "\n" : ":" + FileBytes(Folder + f) + "\n");
    }
    return shown;
  }
  // The fields of the window named Window as the document opens, one line each.
  std::string Shown(const std::string &Window, const std::vector<std::string> &Fields,
                    std::map<std::string, TWindowStep> Before = {}) {
    std::string shown;
    Before[Window] = [&](QDialog *d) {
      for (const std::string &f : Fields)
        shown += f + "=" + FieldText(d, f) + "\n";
      ClickButton(d, "BitBtnCancel");
    };
    Run(Before);
    return shown.empty() ? "(not opened)" : shown;
  }

  // The files of the installation's data folder, its document folder's among them.
  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    for (const std::string &folder : {Data, Job})
      for (const std::string &f : OsFolderList(folder, false, true))
        files[folder + f] = FileBytes(folder + f);
    return files;
  }
  void DataFilesPut(const std::map<std::string, std::string> &Files) const {
    for (const std::string &folder : {Data, Job})
      for (const std::string &f : OsFolderList(folder, false, true))
        if (!Files.count(folder + f))
          OsFileDelete(folder + f);
    for (const auto &[name, bytes] : Files)
      if (!OsFileExists(name) || FileBytes(name) != bytes) // the files a window holds stay
        FileBytesWrite(name, bytes);
  }

  // Operation run with the disk failing at each step in turn, of both kinds, each run from
  // the files as they stand now; State reads the document back with the disk sound. The
  // number of failed runs; the texts of the boxes that told them go to Told.
  int EveryFaultBeforeOrAfter(const std::function<std::vector<std::string>()> &Operation,
                              const std::function<std::string()> &State) {
    const std::map<std::string, std::string> files = DataFiles();
    const std::string before = State();
    const std::vector<std::string> sound = Operation();
    const std::string after = State();
    EXPECT_NE(before, after) << "the operation changes nothing";
    int failed = 0;
    for (const TDiskFaultKind kind : {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError}) {
      SCOPED_TRACE("kind " + std::to_string(int(kind)));
      DataFilesPut(files);
      std::vector<std::string> boxes;
      const int steps = DiskFault::EveryStep(
          kind, [&] { boxes = Operation(); },
          [&](int k) {
            SCOPED_TRACE(k);
            ++failed;
            std::vector<std::string> own;
            for (const std::string &b : boxes)
              if (std::find(sound.begin(), sound.end(), b) == sound.end())
                own.push_back(b);
            const std::string state = State();
            EXPECT_TRUE(state == before || state == after) << Utf8OfCp1251(state);
            if (state != after) {
              EXPECT_FALSE(own.empty()) << "a failed run not told";
            }
            Told.insert(own.begin(), own.end());
            DataFilesPut(files);
          });
      EXPECT_GT(steps, 0);
      EXPECT_EQ(State(), after);
    }
    DataFilesPut(files);
    EXPECT_GT(failed, 2);
    return failed;
  }

  TDocValues Values;
  std::map<std::string, TWindowStep> Windows;
  std::map<std::string, int> Opened;
  int BoxAnswer = mrOK;
  std::map<std::string, int> Answers; // by the box's caption, where it is not BoxAnswer
  std::vector<std::string> Boxes;
  std::set<std::string> Told;
};
