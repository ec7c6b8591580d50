#pragma once
// A 2013-form declaration as its editor hands it to the file: an organisation in liquidation
// in the first quarter of Year, one page of household services with two service codes typed
// with blanks and a trailing comma, one of parking with a service code the file must leave
// out, both in Municipal; Sections 3 and 1 computed from them.
#include "forms/envd/common/D060File.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"

namespace envd {

inline TPage13 Page13Of(const std::string &Code, const std::string &Okun,
                        const std::string &Municipal, const std::string &Yield,
                        const std::string &Indicator, const std::string &K1,
                        const std::string &Year) {
  TPage13 p;
  p.Okun = Okun;
  TPage &v = p.Page;
  v[pvCode] = Code;
  v[pvOktmo] = Municipal;
  v[pvBaseYield] = Yield;
  v[pvK1] = K1;
  v[pvK2] = "1";
  v[pvInd1] = v[pvInd2] = v[pvInd3] = Indicator;
  PageDaysSet(v, Year, "1", false);
  v[pvBase] = PageTaxBase13(v);
  v[pvTax] = PageTax13(v[pvBase]);
  v[pvAddress + 3] = "77";
  return p;
}

inline TDecl13Values Liquidation13(const std::string &Year, const std::string &K1,
                                   const std::string &Municipal) {
  TDecl13Values d;
  fns::TTaxSenderValues &s = d.Head.Sender;
  s.OfficeK = s.OfficeA = "7707";
  s.Type = "1";
  s.NameUL = "ООО \"Ромашка & Сын\"";
  s.INN = "7707083893";
  s.KPP = "770701001";
  s.OKVED = "93.02";
  s.Tel = "495-1234567";
  s.ReorgCode = "0";
  s.Signer = "1";
  s.SignerName0 = "Петров";
  s.SignerName1 = "Петр";
  s.SignerName2 = "Петрович";
  d.Head.Date = "18.04." + Year;
  d.Head.PeriodText = "51 - 1 квартал при реорганизации (ликвидации) организации";
  d.Head.Year = Year;
  d.Head.Num = "0";
  d.Head.PlaceText = "214 - По месту нахождения российской организации, не являющейся "
                     "крупнейшим налогоплательщиком";
  d.Kbk = "182 1 05 02010 02 1000 110 - Единый налог на вмененный доход для отдельных видов "
          "деятельности";
  TPage13 a = Page13Of("01", " 012345 , 016000 ,", Municipal, "7500", "2", K1, Year);
  a.Page[pvAddress + 16] = "Тверская";
  a.Page[pvAddress + 17] = "ул";
  a.Page[pvAddress + 18] = "7";
  TPage13 b = Page13Of("04", "012345", Municipal + " ", "50", "100", K1, Year);
  b.Page[pvAddress + 16] = "Ленина";
  b.Page[pvAddress + 17] = "ул";
  d.Pages = {a, b};
  const std::string l010 = NumStrAdd(a.Page[pvBase], b.Page[pvBase]);
  const std::string l020 = NumStrAdd(a.Page[pvTax], b.Page[pvTax]);
  d.R3 = {l010, l020, "2000", "", "2000", NumStrSub(l020, "2000")};
  d.Section1 = {{Municipal, d.R3[5]}};
  return d;
}

// One move of an edition's next-period table; an empty Next: there is none.
struct TNextCase {
  std::string Period;
  int Year;
  std::string Next;
  int NextYear;
};
inline void NextPeriodsExpect(const std::vector<TPeriodStep> &Steps,
                              const std::vector<TNextCase> &Cases) {
  for (const TNextCase &c : Cases) {
    TPeriodPoint to;
    const bool found = PeriodNextFind(Steps, {.Code = c.Period, .Year = c.Year}, to);
    EXPECT_EQ(found, !c.Next.empty()) << c.Period << "/" << c.Year;
    if (found) {
      EXPECT_EQ(to.Code, c.Next) << c.Period << "/" << c.Year;
      EXPECT_EQ(to.Year, c.NextYear) << c.Period << "/" << c.Year;
    }
  }
}

// The 2013 file of an edition written quietly into the document folder by its file window.
class TDecl13FileFixture : public fns::TTaxFileFixture<THeadVarDecl, TFormD060File13> {
protected:
  TDecl13FileFixture(const TD060Edition &Edition, const std::string &DataFolder,
                     const std::string &Today)
      : TTaxFileFixture(DataFolder, Today), Edition(Edition) {}
  // The file's name.
  std::string Written(const TDecl13Values &Values) {
    TFormD060File13 w = Window(Values);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId + ".xml";
  }
  std::string Text(const TDecl13Values &Values) { return FileBytes(Doc + Written(Values)); }
  // The written file is its golden one and passes xmllint; the barcode program gets it with an
  // empty "/N:".
  void GoldenAndBarcodeExpect(const TDecl13Values &Values, const std::string &Name) {
    ASSERT_EQ(Written(Values), Name);
    EXPECT_EQ(FileBytes(Doc + Name), Golden(Name));
    EXPECT_TRUE(XmlValid(Doc + Name));
    TFormD060File13 w = Window(Values);
    w.FileBuild();
    BarcodeHandOffCheck(w, Golden(Name), "/N:\n");
  }

private:
  TFormD060File13 Window(const TDecl13Values &Values) {
    return TFormD060File13(
        nullptr, Edition, [Values] { return Values; }, fns::TaxFileGuid, Globals);
  }
  const TD060Edition &Edition;
};

} // namespace envd
