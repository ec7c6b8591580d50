// The reference books stand-in through the organisations catalogue's wrapper, and both
// wrappers without their modules.
#include "forms/common/DbfUse.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "outside/tests/OutsideFixture.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <cstring>

namespace {

const char *const OKOPFCaption = "Общероссийский классификатор организационно-правовых форм";
const char *const OKFSCaption = "Общероссийский классификатор форм собственности";

class TRefBooksTest : public TOutsideFixture {
protected:
  void Activate() {
    Bind(Books, "RefBooks10a.dll");
    Books.PathSystemSet(Tmp / "System/");
    ASSERT_EQ(Books.Alarm(), 1);
  }
  // What the user does in the next chooser: its selected code goes to OpenedOn and its codes to
  // Codes; Typed is searched and chosen, or the chooser cancelled when it is null.
  void ChooserStep(std::string &OpenedOn, std::vector<std::string> &Codes, const char *Typed,
                   const char *Screenshot = nullptr) {
    User.Then([&OpenedOn, &Codes, Typed, Screenshot](QDialog *d) {
      OpenedOn = SelectedCode(d);
      Codes = GridCodes(d);
      if (Typed)
        TypeInto(d, "EditSearch", Typed);
      if (Screenshot)
        SaveScreenshot(d, Screenshot);
      ClickButton(d, Typed ? "BitBtnOK" : "BitBtnCancel");
    });
  }
  static bool Has(const std::vector<std::string> &codes, const std::string &code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
  TDllRefBooks10a Books;
};

TEST_F(TRefBooksTest, FileGetters) {
  Bind(Books, "RefBooks10a.dll");
  Books.PathSystemSet(Tmp / "System/");
  std::string file = "старое";
  EXPECT_FALSE(Books.FileOKOPFGet(file)); // not activated
  EXPECT_EQ(file, "");
  file = "старое";
  EXPECT_FALSE(Books.FileNDFLTaxGet(file));
  EXPECT_EQ(file, "");
  ASSERT_EQ(Books.Alarm(), 1);
  EXPECT_TRUE(Books.FileOKOPFGet(file));
  EXPECT_EQ(file, Tmp / "System/OKOPF.RBK");
  EXPECT_TRUE(Books.FileNDFLTaxGet(file));
  EXPECT_EQ(file, Tmp / "System/NDFLTax.RBK");
  Books.FileOKFSGet(file);
  EXPECT_EQ(file, Tmp / "System/OKFS.RBK");
}

// Rows are keyed by period: a code is found at a date on which its row is still in force or
// later; the key leads back to the code.
TEST_F(TRefBooksTest, RowKeysByPeriod) {
  Activate();
  std::string okopf, okfs;
  Books.FileOKOPFGet(okopf);
  Books.FileOKFSGet(okfs);
  const struct {
    std::string File;
    const char *Date, *Code;
    bool Found;
  } cases[] = {
      {okopf, "20000101", "65", true},
      {okopf, "20121231", "65", true},
      {okopf, "20150101", "65", false}, // the 1999 edition ended in 2012
      {okopf, "20000101", "12300", true},
      {okopf, "20180101", "12300", true},
      {okopf, "20000101", "16", false}, // a code of the other book
      {okfs, "20000101", "16", true},
      {"/elsewhere/okfs.rbk", "20000101", "16", true},
      {Tmp / "System/OKATO.RBK", "20000101", "16", false},
      {okfs, "20000101", "", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.File + " " + c.Date + " " + c.Code);
    std::string k = "старое";
    EXPECT_EQ(Books.FindKOfPeriodKod(c.File, c.Date, c.Code, "нет", k), c.Found);
    std::string code = "старое";
    Books.FindKodOf(c.File, k, "нет", code);
    EXPECT_EQ(code, c.Found ? c.Code : "нет");
    if (!c.Found) {
      EXPECT_EQ(k, "нет");
    }
  }
}

// The choosers open on the current code and answer the chosen one; a cancel keeps it.
TEST_F(TRefBooksTest, Choosers) {
  Activate();
  const struct {
    bool OKOPF;
    const char *Code, *OpensOn, *Typed; // Typed null: cancel
    bool Chosen;
    const char *CodeOut, *Screenshot;
  } cases[] = {
      {true, "12300", "12300", "50102", true, "50102", "RefBooks10a-okopf"},
      {true, "65", "65", "общества с", true, "65", nullptr}, // the first match of the name
      {true, "12300", "12300", nullptr, false, "12300", nullptr},
      {true, "999", "", "Муниципальные к", true, "75404", nullptr},
      {false, "", "", "частн", true, "16", "RefBooks10a-okfs"},
      {false, "14", "14", nullptr, false, "14", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.OKOPF ? "OKOPF " : "OKFS ") + c.Code);
    std::string openedOn;
    std::vector<std::string> codes;
    ChooserStep(openedOn, codes, c.Typed, c.Screenshot);
    std::string code = c.Code;
    const bool chosen = c.OKOPF ? Books.OKOPFExecuteKod(OKOPFCaption, "20000101", code)
                                : Books.OKFSExecuteKod(OKFSCaption, "20000101", code);
    EXPECT_EQ(chosen, c.Chosen);
    EXPECT_EQ(code, c.CodeOut);
    EXPECT_EQ(openedOn, c.OpensOn);
    EXPECT_EQ(User.Captions.back(), c.OKOPF ? OKOPFCaption : OKFSCaption);
    // The early date offers both editions of the forms.
    EXPECT_TRUE(Has(codes, c.OKOPF ? "47" : "12"));
    EXPECT_TRUE(Has(codes, c.OKOPF ? "12300" : "49"));
    EXPECT_FALSE(Has(codes, c.OKOPF ? "16" : "12300"));
  }
}

TEST_F(TRefBooksTest, ChooserOffersTheRowsOfItsDate) {
  Activate();
  std::string file;
  Books.FileOKOPFGet(file);
  std::vector<std::string> codes;
  User.Then([&](QDialog *d) {
    codes = GridCodes(d);
    ClickButton(d, "BitBtnCancel");
  });
  std::string k = "12300.20130101";
  EXPECT_FALSE(Books.ExecutePeriodK("ОКОПФ", file, "20150101", k));
  EXPECT_EQ(k, "12300.20130101");
  EXPECT_FALSE(Has(codes, "65"));
  EXPECT_TRUE(Has(codes, "12300"));
  // A book the module does not hold shows nothing.
  EXPECT_FALSE(Books.ExecutePeriodK("ОКОПФ", Tmp / "System/OKATO.RBK", "20150101", k));
  EXPECT_EQ(User.Captions.size(), 1u);
}

// The books of the income tax, the identity documents and the payer categories: a code is
// found at the dates of its period only, and its key gives its name, remark and attributes,
// through the entry points and the wrapper's look-ups by code alike.
TEST_F(TRefBooksTest, BooksKeyTheirCodesByPeriod) {
  Activate();
  std::string tax, pro, ded;
  Books.FileNDFLTaxGet(tax);
  Books.FileNDFLProGet(pro);
  Books.FileNDFLDedGet(ded);
  EXPECT_EQ(tax, Tmp / "System/NDFLTax.RBK");
  EXPECT_EQ(pro, Tmp / "System/NDFLPro.RBK");
  EXPECT_EQ(ded, Tmp / "System/NDFLDed.RBK");
  const std::string docs = Tmp / "System/DocumFNS.LXB", cats = Tmp / "System/Category.LXB";
  const struct {
    std::string File;
    const char *Date, *Code;
    bool Found;
    const char *Name, *Rem, *Tax, *Red;
  } cases[] = {
      {tax, "20180101", "П", true, "13", "Налоговые резиденты", "", ""},
      {tax, "20140101", "Д", true, "9", "Дивиденды налоговых резидентов", "Д", ""},  // 2013 edition
      {tax, "20150101", "Д", true, "13", "Дивиденды налоговых резидентов", "Д", ""}, // 2015
      {tax, "20100101", "Д", true, "9", "Дивиденды налоговых резидентов", "Д", ""},
      {tax, "20140101", "п", true, "13", "Налоговые нерезиденты", "", ""},
      {tax, "20150101", "п", false, nullptr, "", "", ""},
      {tax, "20140101", "Ы", false, nullptr, "", "", ""},
      {tax, "20180101", "Ы", true, "15", "Дивиденды налоговых нерезидентов", "Д", ""},
      {pro, "20180101", "1010", true, "Дивиденды", "", "ДдЫ", "Д"},
      {pro, "20180101", "2000", true, nullptr, "", "ПНпБ", ""},
      {pro, "20180101", "2740", true, nullptr, "", "ВБ", "Р"},
      {pro, "20150101", "2012", false, nullptr, "", "", ""},
      {pro, "20160101", "2012", true, "Суммы отпускных выплат", "", "ПНпБ", ""},
      {pro, "20150101", "2300", false, nullptr, "", "", ""}, // from 2016
      {pro, "20160101", "2300", true, nullptr, "", "ПНпБ", ""},
      {pro, "20180101", "0000", false, nullptr, "", "", ""},
      {ded, "20110101", "103", true, nullptr, "", "П", "С"},
      {ded, "20120101", "103", false, nullptr, "", "", ""}, // the 400 roubles ended with 2011
      {ded, "20110101", "108", true, nullptr, "", "П", "С"},
      {ded, "20150101", "114", true, nullptr, "", "П", "С"},
      {ded, "20160101", "114", false, nullptr, "", "", ""},
      {ded, "20160101", "126", true, nullptr, "", "П", "С"},
      {ded, "20180101", "311", true, nullptr, "", "П", "И"},
      {ded, "20180101", "320", true, nullptr, "", "П", "Ц"},
      {ded, "20180101", "618", true, nullptr, "", "П", "Ф"},
      {ded, "20180101", "501", true, nullptr, "", "ПНпБ", "П"},
      {ded, "20180101", "601", true, nullptr, "", "ДдЫ", "Д"},
      {ded, "20180101", "1010", false, nullptr, "", "", ""}, // an income code
      {docs, "20180101", "21", true, "Паспорт гражданина Российской Федерации", "", "", ""},
      {docs, "20180101", "12", true, "Вид на жительство в Российской Федерации", "", "", ""},
      {docs, "20180101", "99", false, nullptr, "", "", ""},
      // The certificates of 2004 to 2010 name their documents too.
      {docs, "20100101", "21", true, "Паспорт гражданина Российской Федерации", "", "", ""},
      {docs, "20040101", "10", true, "Паспорт иностранного гражданина", "", "", ""},
      {docs, "20031231", "21", false, nullptr, "", "", ""},
      {cats, "20100101", "НР", true, "Наемный работник", "", "", ""},
      {cats, "20110101", "ВЖНР", false, nullptr, "", "", ""}, // foreigners are insured from 2012
      {cats, "20120101", "ВЖНР", true, nullptr, "", "", ""},
      {cats, "20170101", "КЛН", false, nullptr, "", "", ""},
      {cats, "20180101", "КЛН", true, nullptr, "", "", ""},
      {cats, "20180101", "нр", false, nullptr, "", "", ""}, // codes are exact
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.File + " " + c.Date + " " + c.Code);
    std::string k = "старое";
    ASSERT_EQ(Books.FindKOfPeriodKod(c.File, c.Date, c.Code, "нет", k), c.Found);
    std::string code, name, rem, taxes, red;
    Books.FindKodOf(c.File, k, "нет", code);
    Books.FindNameOf(c.File, k, "нет", name);
    Books.FindRemOf(c.File, k, "нет", rem);
    Books.FindTaxOf(c.File, k, "нет", taxes);
    Books.FindRedOf(c.File, k, "нет", red);
    if (!c.Found) {
      EXPECT_EQ(k + code + name + rem + taxes + red, "нетнетнетнетнетнет");
      continue;
    }
    EXPECT_EQ(code, c.Code);
    EXPECT_FALSE(name.empty());
    if (c.Name) {
      EXPECT_EQ(name, c.Name);
    }
    EXPECT_EQ(rem, c.Rem);
    EXPECT_EQ(taxes, c.Tax);
    EXPECT_EQ(red, c.Red);
    // The wrapper's look-ups by code read the same rows of the income tax books.
    std::string byCode = "старое";
    if (c.File == pro) {
      Books.NDFLProTaxOfKod(c.Date, c.Code, byCode);
      EXPECT_EQ(byCode, c.Tax);
      Books.NDFLProNameOfKod(c.Date, c.Code, byCode);
      EXPECT_EQ(byCode, name);
    } else if (c.File == ded) {
      Books.NDFLDedNameOfKod(c.Date, c.Code, byCode);
      EXPECT_EQ(byCode, name);
    }
  }
  // A code out of its period has no name by code either.
  std::string name = "старое";
  Books.NDFLDedNameOfKod("20120101", "103", name);
  EXPECT_EQ(name, "");
  Books.NDFLProNameOfKod("20180101", "501", name);
  EXPECT_EQ(name, "");
}

// Every deduction made from one kind of income pairs with an income code through its
// reduction letter, and every such letter of an income code names one of its deductions.
TEST_F(TRefBooksTest, IncomeAndDeductionCodesPairUp) {
  Activate();
  std::string pro, ded;
  Books.FileNDFLProGet(pro);
  Books.FileNDFLDedGet(ded);
  const std::pair<const char *, const char *> pairs[] = {
      {"1010", "601"}, {"2010", "403"}, {"2720", "501"}, {"2740", "505"},
      {"2760", "503"}, {"2762", "508"}, {"2770", "504"},
  };
  for (const auto &[income, deduction] : pairs) {
    SCOPED_TRACE(std::string(income) + " " + deduction);
    std::string k, incomeRed, dedRed, incomeTax, dedTax;
    ASSERT_TRUE(Books.FindKOfPeriodKod(pro, "20180101", income, "", k));
    Books.FindRedOf(pro, k, "", incomeRed);
    Books.FindTaxOf(pro, k, "", incomeTax);
    ASSERT_TRUE(Books.FindKOfPeriodKod(ded, "20180101", deduction, "", k));
    Books.FindRedOf(ded, k, "", dedRed);
    Books.FindTaxOf(ded, k, "", dedTax);
    EXPECT_EQ(incomeRed, dedRed);
    EXPECT_EQ(incomeTax, dedTax);
    // None of them is a class of the year's deductions.
    EXPECT_EQ(dedRed.find_first_of("СИФЦ"), std::string::npos);
  }
}

// The System folder's tables are made from the same code lists: every row of theirs is found
// in the module's book at a date of its period, with the same name and a rate letter among
// the module's attribute (of a rate: its percent, and whom it taxes as the remark).
TEST_F(TRefBooksTest, SystemFolderTablesAgreeWithTheBooks) {
  Activate();
  std::string tax, pro, ded;
  Books.FileNDFLTaxGet(tax);
  Books.FileNDFLProGet(pro);
  Books.FileNDFLDedGet(ded);
  const struct {
    const char *Table, *Key;
    std::string Book;
  } tables[] = {{"Profit.mod", "CODE", pro},
                {"Deduct.mod", "CODE", ded},
                {"IncomTax.mod", "INFO", tax},
                {"Document.cod", "CODE", Tmp / "System/DocumFNS.LXB"}};
  for (const auto &t : tables) {
    TDBF_Use table;
    table.FileNameSet(TreeFolderCopy("System/") + t.Table);
    int rows = 0;
    table.OnScanRecord = [&](TRERuve &r) {
      ++rows;
      const std::string code = r.FieldValue(t.Key), start = r.FieldValue("START"),
                        finish = r.FieldValue("FINISH");
      SCOPED_TRACE(std::string(t.Table) + " " + code);
      const std::string date = !start.empty() ? start : !finish.empty() ? finish : "20180101";
      std::string k, name, rem, taxes;
      ASSERT_TRUE(Books.FindKOfPeriodKod(t.Book, date, code, "", k)) << date;
      Books.FindNameOf(t.Book, k, "", name);
      Books.FindRemOf(t.Book, k, "", rem);
      Books.FindTaxOf(t.Book, k, "", taxes);
      if (t.Book == tax) {
        EXPECT_EQ(name, r.FieldValue("TAXVAL"));
        EXPECT_EQ(rem, r.FieldValue("NAME"));
        return;
      }
      EXPECT_EQ(name, r.FieldValue("NAME"));
      for (const char *letter : {"NDFLRUS", "NDFLNOT"}) {
        if (r.FieldNumberFind(letter)) {
          EXPECT_NE(taxes.find(r.FieldValue(letter)), std::string::npos) << letter;
        }
      }
    };
    table.Scan();
    EXPECT_GT(rows, 0) << t.Table;
  }
}

// The income and deduction choosers offer the codes of their rate and reduction classes at
// their date, open on the current code and answer the chosen one; a cancel keeps it.
TEST_F(TRefBooksTest, NdflChoosersFilterByRateAndClass) {
  Activate();
  const std::vector<std::string> yearDeductions2018 = {"104", "105", "126", "127", "128", "129",
                                                       "311", "312", "320", "321", "324", "618"};
  const struct {
    bool Income;
    const char *Date, *Rate, *Red, *Code;
    std::vector<std::string> Offered;
    const char *OpensOn, *Typed; // Typed null: cancel
    bool Chosen;
    const char *CodeOut;
  } cases[] = {
      {true, "20180101", "Д", "", "", {"1010"}, "", "1010", true, "1010"},
      {true, "20180101", "В", "", "2740", {"2740"}, "2740", nullptr, false, "2740"},
      {true, "20180101", "Ц", "", "2000", {}, "", nullptr, false, "2000"},
      {true,
       "20150101",
       "П",
       "",
       "2000",
       {"1400", "2000", "2010", "2720", "2760", "2762", "2770", "4800"}, // 2300 since 2016
       "2000",
       "2760",
       true,
       "2760"},
      {false, "20180101", "П", "СИФЦ", "311", yearDeductions2018, "311", "126", true, "126"},
      {false,
       "20140101",
       "П",
       "СИФ",
       "",
       {"104", "105", "114", "115", "116", "117", "311", "312"},
       "",
       "117",
       true,
       "117"},
      {false, "20180101", "П", "М", "", {"503"}, "", "503", true, "503"},
      {false, "20180101", "Д", "Д", "601", {"601"}, "601", nullptr, false, "601"},
      {false, "20180101", "П", "Д", "", {}, "", nullptr, false, ""},       // not at this rate
      {false, "20180101", "П", "?", "104", {}, "", nullptr, false, "104"}, // no class at all
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Income ? "income " : "deduction ") + c.Date + " " + c.Rate + " " +
                 c.Red + " " + c.Code);
    std::string openedOn = "-";
    std::vector<std::string> codes;
    ChooserStep(openedOn, codes, c.Typed);
    std::string code = c.Code;
    const bool chosen =
        c.Income ? Books.NDFLProExecuteKod("Виды доходов...", c.Date, c.Rate, code)
                 : Books.NDFLDedExecuteKod("Виды вычетов...", c.Date, c.Rate, c.Red, code);
    EXPECT_EQ(chosen, c.Chosen);
    EXPECT_EQ(code, c.CodeOut);
    EXPECT_EQ(openedOn, c.OpensOn);
    EXPECT_EQ(codes, c.Offered);
    EXPECT_EQ(User.Captions.back(), c.Income ? "Виды доходов..." : "Виды вычетов...");
  }
}

// The category chooser in the pension fund's presentation lists code and name only, the
// plain chooser the periods too; both offer the categories of their year.
TEST_F(TRefBooksTest, CategoryChooserOfTheYear) {
  Activate();
  const std::string cats = Tmp / "System/Category.LXB";
  for (const bool pfr : {true, false}) {
    SCOPED_TRACE(pfr ? "PFRExecutePeriodK" : "ExecutePeriodK");
    int columns = 0;
    std::vector<std::string> codes;
    User.Then([&](QDialog *d) {
      columns = Grid(d)->columnCount();
      codes = GridCodes(d);
      if (pfr)
        SaveScreenshot(d, "RefBooks10a-category");
      TypeInto(d, "EditSearch", "ВПНР");
      ClickButton(d, "BitBtnOK");
    });
    std::string k;
    ASSERT_TRUE(Books.FindKOfPeriodKod(cats, "20120101", "НР", "", k));
    const bool chosen = pfr ? Books.PFRExecutePeriodK("Категории (2012 год)", cats, "20120101", k)
                            : Books.ExecutePeriodK("Категории (2012 год)", cats, "20120101", k);
    ASSERT_TRUE(chosen);
    std::string code;
    Books.FindKodOf(cats, k, "", code);
    EXPECT_EQ(code, "ВПНР");
    EXPECT_EQ(columns, pfr ? 2 : 4);
    EXPECT_TRUE(Has(codes, "АСБ"));
    EXPECT_TRUE(Has(codes, "ВЖЭС"));
    EXPECT_FALSE(Has(codes, "ТОР"));
    EXPECT_FALSE(Has(codes, "ВЖТР"));
  }
}

// The entry points keep to their buffers' capacity and answer false, writing nothing, for an
// instance that is not active, an unknown book or key.
TEST_F(TRefBooksTest, EntriesKeepToTheirBuffers) {
  Activate();
  auto field = Books.Entry<TLxFuncCloneStr2Buf>("FindNameOf");
  auto key = Books.Entry<TLxFuncCloneStr3Buf>("FindKOfPeriodKod");
  ASSERT_TRUE(field && key);
  const std::string pro = Tmp / "System/NDFLPro.RBK";
  char k[64] = {};
  int32_t len = 63;
  ASSERT_EQ(key(Books.Clone(), pro.c_str(), "20180101", "2000", k, &len), 1);

  char buf[16];
  std::memset(buf, '#', sizeof buf);
  len = 5;
  EXPECT_EQ(field(Books.Clone(), pro.c_str(), k, buf, &len), 1);
  EXPECT_EQ(len, 5);
  EXPECT_EQ(std::string(buf), "Возна");
  EXPECT_EQ(buf[6], '#'); // five characters and the NUL, nothing past them

  const struct {
    int32_t Clone;
    std::string File, Key;
  } refused[] = {
      {Books.Clone() + 1000, pro, k},
      {-1, pro, k},
      {Books.Clone(), Tmp / "System/NDFL.RBK", k},
      {Books.Clone(), pro, "2000.20100101"},
      {Books.Clone(), pro, ""},
  };
  for (const auto &c : refused) {
    SCOPED_TRACE(c.File + " " + c.Key);
    std::memset(buf, '#', sizeof buf);
    len = 15;
    EXPECT_EQ(field(c.Clone, c.File.c_str(), c.Key.c_str(), buf, &len), 0);
    EXPECT_EQ(std::string(buf, sizeof buf), std::string(sizeof buf, '#'));
    EXPECT_EQ(len, 15);
  }
  // After the last Retreat the instance answers nothing.
  Books.Retreat();
  len = 15;
  EXPECT_EQ(field(Books.Clone(), pro.c_str(), k, buf, &len), 0);
}

// Without their modules both wrappers load quietly and answer false or their defaults,
// changing nothing and showing nothing.
TEST_F(TRefBooksTest, MissingModules) {
  TDllAddrDir08a addr;
  addr.CandidatesSysAdd(Tmp / "SysDll/", Tmp / "Tolm/", "AddrDir08a.dll");
  Books.CandidatesSysAdd(Tmp / "SysDll/", Tmp / "Tolm/", "RefBooks10a.dll");
  EXPECT_FALSE(addr.LoadQuiet());
  EXPECT_FALSE(Books.LoadQuiet());
  EXPECT_TRUE(addr.NotLoaded());
  EXPECT_EQ(addr.Alarm(), 0);
  EXPECT_EQ(Books.Alarm(), 0);
  addr.PathSystemSet(Tmp / "System/");
  Books.PathSystemSet(Tmp / "System/");

  TAddressParts parts;
  parts.fill("было");
  EXPECT_FALSE(addr.Execute("Адрес в России", "Адрес в России", "", parts));
  EXPECT_EQ(parts[0], "было");
  EXPECT_EQ(parts[20], "было");
  std::vector<std::string> messages = {"junk"};
  EXPECT_FALSE(addr.Verify(messages, parts));
  EXPECT_TRUE(messages.empty());
  std::string code = "643", name = "РОССИЯ";
  EXPECT_FALSE(addr.CountryExecuteKod("Страны", code, name));
  EXPECT_EQ(code + name, "643РОССИЯ");
  addr.CountryNameOfKod("643", "по умолчанию", name);
  EXPECT_EQ(name, "по умолчанию");

  std::string file = "старое", k = "старое";
  Books.FileOKOPFGet(file);
  EXPECT_EQ(file, "");
  EXPECT_FALSE(Books.FindKOfPeriodKod("OKOPF.RBK", "20000101", "65", "нет", k));
  EXPECT_EQ(k, "нет");
  Books.FindKodOf("OKOPF.RBK", "65.20000101", "нет", code);
  EXPECT_EQ(code, "нет");
  Books.FindNameOf("NDFLPro.RBK", "2000.20110101", "нет", code);
  EXPECT_EQ(code, "нет");
  Books.FindRedOf("NDFLPro.RBK", "2000.20110101", "нет", code);
  EXPECT_EQ(code, "нет");
  Books.NDFLProNameOfKod("20180101", "2000", code);
  EXPECT_EQ(code, "");
  k = "НР.20100101";
  EXPECT_FALSE(Books.PFRExecutePeriodK("Категории", "Category.LXB", "20180101", k));
  EXPECT_EQ(k, "НР.20100101");
  code = "2000";
  EXPECT_FALSE(Books.NDFLProExecuteKod("Виды доходов...", "20180101", "П", code));
  EXPECT_FALSE(Books.NDFLDedExecuteKod("Виды вычетов...", "20180101", "П", "СИФЦ", code));
  EXPECT_EQ(code, "2000");
  code = "12300";
  EXPECT_FALSE(Books.OKOPFExecuteKod(OKOPFCaption, "20000101", code));
  EXPECT_FALSE(Books.OKFSExecuteKod(OKFSCaption, "20000101", code));
  EXPECT_EQ(code, "12300");
  EXPECT_TRUE(Prompt.Calls.empty());
  EXPECT_TRUE(User.Captions.empty());

  // The catalogue's missing-module box names the file.
  Prompt.Answer(mrCancel);
  Books.MissingMessageShow();
  EXPECT_NE(Prompt.Seen().find("\"RefBooks10a.dll\""), std::string::npos) << Prompt.Seen();
}

} // namespace
