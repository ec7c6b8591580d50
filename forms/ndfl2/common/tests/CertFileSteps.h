#pragma once
// The steps of the certificates' XML file through an edition's host, as the file tests of the
// sectioned forms take them, and the checks of the file saved.
#include "forms/ndfl2/common/CertFile.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "forms/ndfl2/common/tests/SectionedCards.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

namespace ndfl2 {

// The parameters accepted with inspection 7702 and the report's Sign, the file built from the
// list and saved where the save dialog proposes: its full name to Saved, the findings of the
// build to Findings, a line each. With Shown the final messages box is expected.
inline void CertFileSaveSteps(TScriptedUser &User, int Sign, bool Shown, std::string &Findings,
                              std::string &Saved) {
  User.In("FormI050Job")
      .Then([Sign](QDialog *w) {
        static_cast<QLineEdit *>(ChildNamed(w, "EditFNSK"))->setText(CpToQt("7702"));
        static_cast<QComboBox *>(ChildNamed(w, "ComboBoxPriznak"))->setCurrentIndex(Sign - 1);
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([&Findings](QDialog *d) {
        auto *w = static_cast<TFormEFFile *>(d);
        ASSERT_TRUE(EFFileBuiltWait(w));
        EXPECT_EQ(w->BuildState(), TFormEFFile::TBuild::Done);
        for (const std::string &line : static_cast<TFormCertFile *>(d)->Messages)
          Findings += line + "\n";
        ClickButton(d, "BitBtnSave");
        ClickButton(d, "BitBtnCancel");
      });
  if (Shown)
    User.In("Итоговые сообщения").Answer(mrOK);
  User.In("SaveDialog1").Then(SaveProposalTaken(Saved)).In("Сообщение").Answer(mrOK);
}

// The parameters accepted with inspection 7702 typed into Inspection, the file built twice from
// the list and cancelled: the ИдФайл of each build to Ids, in turn.
inline void CertFileTwiceSteps(TScriptedUser &User, const char *Inspection,
                               std::vector<std::string> &Ids) {
  const auto id = [&Ids](QDialog *d) {
    auto *w = static_cast<TFormEFFile *>(d);
    ASSERT_TRUE(EFFileBuiltWait(w));
    for (const std::string &line : w->Lines)
      if (const size_t at = line.find("ИдФайл=\""); at != std::string::npos)
        Ids.push_back(line.substr(at + 8, line.find('"', at + 8) - at - 8));
    ClickButton(d, "BitBtnCancel");
  };
  User.In("FormI050Job")
      .Then([Inspection](QDialog *w) {
        static_cast<QLineEdit *>(ChildNamed(w, Inspection))->setText(CpToQt("7702"));
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then(id)
      .In("Итоговые сообщения")
      .Answer(mrOK)
      .In("FormP050File")
      .Then(id)
      .In("Итоговые сообщения")
      .Answer(mrOK);
}

// What the file command left of the certificate list before, while and after its window
// built the file.
struct TListHeldSeen {
  bool SearchBefore = false, SearchDuring = true, EnabledDuring = true, EnabledAfter = false;
  int StopsBefore = -1, StopsDuring = -1, StopsAfter = -1;
};

// The parameters accepted with inspection 7702 typed into Inspection, the list's quick search
// opened and the file built from the list, then cancelled; with Shown the final messages box is
// expected.
inline void CertFileListHeldSteps(TScriptedUser &User, const char *Inspection, bool Shown,
                                  TListHeldSeen &Seen) {
  User.In("FormI050Job")
      .Then([Inspection](QDialog *w) {
        static_cast<QLineEdit *>(ChildNamed(w, Inspection))->setText(CpToQt("7702"));
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([&Seen](QDialog *w) {
        auto *list = static_cast<TFormP050 *>(w);
        list->View->SearchOpen("П");
        Seen.SearchBefore = list->View->SearchActive();
        Seen.StopsBefore = list->View->TimerStopCount;
        ClickButton(w, "BitBtnFile");
        Seen.StopsAfter = list->View->TimerStopCount;
        Seen.EnabledAfter = list->isEnabled();
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([&Seen](QDialog *d) {
        ASSERT_TRUE(EFFileBuiltWait(static_cast<TFormEFFile *>(d)));
        auto *list = static_cast<TFormP050 *>(d->parentWidget());
        Seen.SearchDuring = list->View->SearchActive();
        Seen.EnabledDuring = list->isEnabled();
        Seen.StopsDuring = list->View->TimerStopCount;
        ClickButton(d, "BitBtnCancel");
      });
  if (Shown)
    User.In("Итоговые сообщения").Answer(mrOK);
}

// The file command holds the list while its window builds the file: the quick search closed,
// the refresh timer stopped (the list's hold over the window's own stop) and the list window
// disabled; each given back after. Execute opens the document through the edition's host.
inline void ExpectListHeld(TScriptedUser &User, const char *Inspection, bool Shown,
                           const std::function<bool()> &Execute) {
  TListHeldSeen Seen;
  CertFileListHeldSteps(User, Inspection, Shown, Seen);
  ASSERT_TRUE(Execute());
  EXPECT_EQ(User.Pending(), 0u);
  EXPECT_TRUE(Seen.SearchBefore);
  EXPECT_FALSE(Seen.SearchDuring) << "the quick search closed";
  EXPECT_FALSE(Seen.EnabledDuring) << "the list window disabled";
  EXPECT_EQ(Seen.StopsDuring, Seen.StopsBefore + 2) << "the refresh timer stopped";
  EXPECT_TRUE(Seen.EnabledAfter);
  EXPECT_EQ(Seen.StopsAfter, Seen.StopsBefore);
}

// The parameters accepted by Params, the file built from the list and saved under the name
// "other.xml" typed in the save dialog: the box that puts the prescribed name back to Told, the
// register refused. With Shown the build's final messages box is expected.
inline void CertFileRenamedSteps(TScriptedUser &User, const std::function<void(QDialog *)> &Params,
                                 bool Shown, std::string &Told) {
  User.In("FormI050Job")
      .Then(Params)
      .In("FormP050")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([](QDialog *d) {
        ASSERT_TRUE(EFFileBuiltWait(d));
        ClickButton(d, "BitBtnSave");
        ClickButton(d, "BitBtnCancel");
      });
  if (Shown)
    User.In("Итоговые сообщения").Answer(mrOK);
  User.In("SaveDialog1")
      .Then([](QDialog *d) {
        static_cast<QFileDialog *>(d)->selectFile(QStringLiteral("other.xml"));
        d->accept();
      })
      .In("Внимание!")
      .Then([&Told](QDialog *b) {
        Told = BoxText(b);
        b->done(mrOK);
      })
      .In("Сообщение")
      .Answer(mrOK)
      .In("Внимание!") // Сформировать реестр сведений?
      .Answer(mrNo);
}

// The cards of an agent that withheld and transferred nothing: the tax computed stays as a debt.
inline std::vector<TCertCard> UnwithheldCards(std::vector<TCertCard> Cards) {
  for (TCertCard &card : Cards) {
    std::string computed;
    for (auto &[key, value] : card)
      if (key.ends_with("_НИ"))
        computed = value;
      else if (key.ends_with("_НУ") || key.ends_with("_НП"))
        value = "0";
      else if (key.ends_with("_НД+"))
        value = computed;
  }
  return Cards;
}

// The totals of a card's section Prefix ("" for a card of one rate, "0_" for its first
// section) taken away: the sums and taxes it lacks.
inline TCertCard TotalsErased(TCertCard Card, const std::string &Prefix) {
  std::erase_if(Card, [&Prefix](const auto &Item) {
    for (const char *key : {"УУ", "УО", "НИ", "НУ", "НП", "НД+", "НД-"})
      if (Item.first == Prefix + key)
        return true;
    return false;
  });
  return Card;
}

// The saved file passes xmllint and equals the golden file byte for byte.
inline void ExpectXmlGolden(const std::string &Saved, const std::string &Golden) {
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", Saved}, out), 0) << out;
  EXPECT_EQ(FileBytes(Saved), FileBytes(Golden));
}

// What xmllint answers for Path in File, trimmed, in cp1251.
inline std::string XmlXPath(const std::string &File, const std::string &Path) {
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", Path, File}, out), 0) << Path;
  return QtToCp(QString::fromStdString(out).trimmed());
}

// The parameters accepted with inspection 7702 typed into Inspection; the file asked for while
// another user holds People (the retry box given up), then again once it is free, and someone
// else's open of People tried while the window is shown (given up too). Seen: "box" for each
// retry box, "window" for the file window shown, "held" when People could not be opened while
// it was shown. With Shown the build's final messages box is expected; with Reread the list,
// read again as the command ends, meets the same hold (a second box).
// Params accepts the parameters window.
inline void CertFileHeldSteps(TScriptedUser &User, const std::function<void(QDialog *)> &Params,
                              bool Shown, bool Reread, const std::string &People,
                              std::vector<std::string> &Seen) {
  const auto box = [&Seen](QDialog *b) {
    Seen.push_back("box");
    b->done(mrAbort);
  };
  User.In("FormI050Job")
      .Then(Params)
      .In("FormP050")
      .Then([People](QDialog *w) {
        TLxBase other;
        other.FileNameSet(People);
        ASSERT_TRUE(other.BaseOpen());
        ClickButton(w, "BitBtnFile");
        other.BaseClose();
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("LxBase - Сообщение")
      .Then(box);
  if (Reread)
    User.In("LxBase - Сообщение").Then(box);
  User.In("FormP050File").Then([&Seen, People](QDialog *d) {
    Seen.push_back("window");
    EXPECT_TRUE(EFFileBuiltWait(static_cast<TFormEFFile *>(d)));
    TLxBase other;
    other.FileNameSet(People);
    if (!other.BaseOpen())
      Seen.push_back("held");
    else
      other.BaseClose();
    ClickButton(d, "BitBtnCancel");
  });
  if (Shown)
    User.In("Итоговые сообщения").Answer(mrOK);
  User.In("LxBase - Сообщение").Then(box);
}

inline void CertFileHeldSteps(TScriptedUser &User, const char *Inspection, bool Shown, bool Reread,
                              const std::string &People, std::vector<std::string> &Seen) {
  CertFileHeldSteps(
      User,
      [Inspection](QDialog *w) {
        static_cast<QLineEdit *>(ChildNamed(w, Inspection))->setText(CpToQt("7702"));
        ClickButton(w, "BitBtnOK");
      },
      Shown, Reread, People, Seen);
}

} // namespace ndfl2
