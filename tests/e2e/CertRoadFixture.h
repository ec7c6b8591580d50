#pragma once
// The roads of the 2-NDFL certificates share these steps: the document folders of the kinds,
// the register's kind change, a rate section typed in its editor, a code chosen from a book and
// a certificate locked as another program's editor locks it, the file built and saved and its
// XML read back.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace tolm::e2e {

// The edit lock of the first certificate, as an editor of another program sets and clears it.
inline void CertFirstLockSet(const std::string &People, const std::string &Lock) {
  TLxBase base;
  base.FileNameSet(People);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordNext() && base.Edit());
  base.FieldSet("И", Lock);
  ASSERT_TRUE(base.Update());
  ASSERT_TRUE(base.BaseClose());
}

// The file window's build waited for, its file saved and the window closed.
inline void CertFileSaved(QDialog *d) {
  ASSERT_TRUE(EFFileBuiltWait(d));
  ClickButton(d, "BitBtnSave");
  ClickButton(d, "BitBtnCancel");
}

// The findings window's text into Text, then its first button (Вернуться or Оставить так).
inline TScriptedUser::TStep FindingsRead(std::string &Text) {
  return [&Text](QDialog *f) {
    Text = QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(f, "MemoMain"))->toPlainText());
    ClickButton(f, "BitBtnCancel");
  };
}

// A protocol window's lines into Text once it is built, then the window closed.
inline TScriptedUser::TStep ProtocolRead(std::string &Text) {
  return [&Text](QDialog *d) {
    ASSERT_TRUE(EFFileBuiltWait(d));
    for (const std::string &line : static_cast<TFormEFFile *>(d)->Lines)
      Text += line + "\n";
    ClickButton(d, "BitBtnCancel");
  };
}

// The person picker: every person marked, then OK.
inline void AllPicked(QDialog *p) {
  ClickButton(p, "BitBtnSelectAll");
  ClickButton(p, "BitBtnOK");
}

// The save dialog's proposal accepted: its full name goes to Saved.
inline TScriptedUser::TStep ProposalTaken(std::string &Saved) {
  return ndfl2::SaveProposalTaken(Saved);
}

// A file dialog given File.
inline TScriptedUser::TStep FileChosen(const std::string &File) {
  return [File](QDialog *f) {
    static_cast<QFileDialog *>(f)->selectFile(CpToQt(File));
    f->accept();
  };
}

// The XML file passes xmllint and answers each XPath with its value.
inline void XmlValuesExpect(const std::string &File,
                            std::initializer_list<std::pair<const char *, const char *>> Values) {
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", File}, out), 0) << out;
  for (const auto &[path, value] : Values) {
    EXPECT_EQ(ToolRun({"xmllint", "--xpath", path, File}, out), 0) << path;
    EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt(value)) << path;
  }
}

// The file saved under the proposed name (to Saved), and its register made when asked.
inline void SavedWithRegister(TScriptedUser &U, std::string &Saved) {
  U.In("SaveDialog1")
      .Then(ProposalTaken(Saved))
      .In("Сообщение")
      .Answer(mrOK)
      .In("Внимание!") // Сформировать реестр сведений?
      .Answer(mrYes);
}

// The list's register and sums sheet printed from its RTF menu and read from Folder.
inline void RegisterAndSumsRead(QDialog *List, const std::string &Folder, std::string &Register,
                                std::string &Sums) {
  ClickButton(List, "BitBtnReestr");
  auto *menu = List->findChild<QMenu *>(QStringLiteral("PopupMenuRtf"));
  ASSERT_TRUE(menu);
  menu->findChild<QAction *>(QStringLiteral("MenuRtfReestr"))->trigger();
  Register = TOffice::Text(Folder + "Reestr.rtf");
  menu->findChild<QAction *>(QStringLiteral("MenuRtfOld"))->trigger();
  Sums = TOffice::Text(Folder + "Reestr.rtf");
  menu->close();
}

// The GUID that the built modules draw while the road runs (their stamp seam).
struct TRoadGuidFixed {
  explicit TRoadGuidFixed(const char *Guid) { setenv("TOLM_STAMP_GUID", Guid, 1); }
  ~TRoadGuidFixed() { unsetenv("TOLM_STAMP_GUID"); }
  TRoadGuidFixed(const TRoadGuidFixed &) = delete;
  TRoadGuidFixed &operator=(const TRoadGuidFixed &) = delete;
};

// A saved file as its golden file Golden: the name and every byte.
inline void GoldenExpect(const std::string &Saved, const std::string &Golden) {
  EXPECT_EQ(StrAfterLastChar(Saved, '/'), StrAfterLastChar(Golden, '/'));
  EXPECT_EQ(FileBytes(Saved), FileBytes(Golden));
}

// A dBase table of text fields of Width, one row a record (the payroll product's tables).
inline bool CertTableWrite(const std::string &File, const std::vector<std::string> &Fields,
                           const std::vector<std::vector<std::string>> &Rows, int Width = 10) {
  TDbfWriter t;
  for (const std::string &f : Fields)
    t.FieldAdd(f, 'C', uint8_t(Width));
  for (std::vector<std::string> r : Rows) {
    r.resize(Fields.size());
    t.RowAdd(r);
  }
  return t.Write(File);
}

// The personal-card program in Year and the tax card of person 22: Income a month of income
// 2000 and Withheld a month.
inline bool CertTaxCardMake(const TProductsRoot &Root, const std::string &Year,
                            const std::string &Income, const std::string &Withheld) {
  std::vector<std::string> tax = {"CODE"}, profit = {"CODE", "PROFITC"};
  for (const char *prefix : {"INCOME", "INCINC", "INCDEP"})
    for (int m = 1; m <= 12; ++m)
      tax.push_back(prefix + std::to_string(m));
  for (int m = 1; m <= 12; ++m)
    profit.push_back("PROFIT" + std::to_string(m));
  std::vector<std::string> withheld(13, Withheld), income(14, Income);
  withheld[0] = income[0] = "22";
  income[1] = "2000";
  const std::string card = Root.Product("TaxCard");
  return CertTableWrite(Root.Product("People") + "People.ini", {"YEAR"}, {{Year}}) &&
         CertTableWrite(card + "Tax.dbf", tax, {withheld}) &&
         CertTableWrite(card + "Carry.dbf", {"CODE"}, {{"22"}}) &&
         CertTableWrite(card + "Profit.dbf", profit, {income}) &&
         CertTableWrite(card + "Deduct.dbf", {"CODE", "DEDUCTC", "DEDUCT1"}, {});
}

class TCertRoadTest : public TRoadTest {
protected:
  // A document Name dated Date (DD.MM.YYYY), the first of its kind, opened in its plug-in.
  void DocumentOpenOn(const char *Date, const std::string &Name,
                      const std::function<void(TScriptedUser &)> &PlugIn) {
    DocumentOpen(Name, PlugIn, true, Date);
  }
  // The folder of the document whose folder name begins with Prefix.
  std::string FolderOf(const std::string &Prefix) const {
    for (const std::string &f : OsFolderList(Work + "Data/NDFL2/", true, false))
      if (f.rfind(Prefix, 0) == 0)
        return Work + "Data/NDFL2/" + f + "/";
    return {};
  }
  // The register's kind change of its last document: Answers to the kinds offered in turn,
  // then the conversion's own boxes; the text of the box that tells how it went.
  std::string KindChangeTo(const std::vector<int> &Answers,
                           const std::function<void(TScriptedUser &)> &Conversion) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    for (int answer : Answers)
      User().In("Внимание").Answer(answer);
    Conversion(User());
    std::string told;
    User().In("Сообщение").Then([&told](QDialog *b) {
      told = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return told;
  }
  // A document Name of the register's current kind added, its folder created; not opened.
  void DocumentAdded(const char *Name) {
    User()
        .In(Register)
        .Then([](QDialog *r) {
          ClickButton(r, "BitBtnCardAdd");
          ClickButton(r, "BitBtnCancel");
        })
        .In(DocAdd)
        .Then([Name](QDialog *c) {
          TypeInto(c, "EditName", Name);
          ClickButton(c, "BitBtnOK");
        })
        .In(FolderBox)
        .Then(FolderCreate());
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // The exchange file Exchange loaded into a new document Name of the kind, opened with its
  // Params; the new document's People.LXB, beside the document folder Doc.
  std::string ExchangeLoaded(const char *Name, TScriptedUser::TStep Params,
                             const std::string &Exchange, const std::string &Doc) {
    DocumentOpen(
        Name,
        [&](TScriptedUser &U) {
          U.In("FormI050Job")
              .Then(Params)
              .In("FormP050")
              .Then([](QDialog *l) {
                l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
                ClickButton(l, "BitBtnCancel");
              })
              .In("OpenDialog1")
              .Then(FileChosen(Exchange))
              .In("Сообщение")
              .Answer(mrOK)
              .In("Внимание!") // the loaded file is kept
              .Answer(mrCancel);
        },
        false);
    for (const std::string &d : OsFolderList(Work + "Data/NDFL2/", true, false))
      if (Work + "Data/NDFL2/" + d + "/" != Doc)
        return Work + "Data/NDFL2/" + d + "/People.LXB";
    return {};
  }
  // The one-rate pages' actual values given their computed twins by "*", each on its page.
  static void ComputedTaken(QDialog *Editor, std::initializer_list<const char *> Edits) {
    auto *pages = static_cast<QTabWidget *>(ChildNamed(Editor, "PageControl1"));
    for (const char *name : Edits) {
      QWidget *e = ChildNamed(Editor, name);
      for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(e))
          pages->setCurrentIndex(i);
      e->setFocus();
      QTest::keyClicks(e, QStringLiteral("*"));
    }
  }
  // A rate section typed in its editor: the rate chosen by its key, then the sums.
  static TScriptedUser::TStep SectionTyped(const char *Lines, const char *Income, const char *Tax) {
    return [Lines, Income, Tax](QDialog *s) {
      ClickButton(s, "ButtonPDTax");
      ClickButton(s, Lines);
      for (const char *edit : {"EditSumFull", "EditSum"})
        static_cast<QLineEdit *>(ChildNamed(s, edit))->setText(CpToQt(Income));
      for (const char *edit : {"EditTaxCount", "EditTax", "EditTaxPerech"})
        static_cast<QLineEdit *>(ChildNamed(s, edit))->setText(CpToQt(Tax));
      ClickButton(s, "BitBtnOK");
    };
  }
  static TScriptedUser::TStep Chosen(const char *Search) {
    return [Search](QDialog *d) {
      TypeInto(d, "EditSearch", Search);
      ClickButton(d, "BitBtnOK");
    };
  }
};

} // namespace tolm::e2e
